// The hub's labels and layout: map kinds, modes, ratings, counts, dates and facts as texts, the
// colours of styles and kinds, and the measures and areas of a hub build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::editor::hub {

inline constexpr uint8_t KIND_UNKNOWN = 255;
// "arena" 0, "desafio" 1, "br" 2, anything else KIND_UNKNOWN.
[[nodiscard]] uint8_t kind_of_tipo(std::string_view tipo);
// "classic" 0, "deathmatch" 1, "gold" 2, "paint" 3, "br" 4, "campaign" 5, else 255.
[[nodiscard]] uint8_t mode_from_name(std::string_view name);
// A mode's name by its number from `mode_from_name`; empty for 255.
[[nodiscard]] std::string_view hub_mode_name(texts::Language lang, uint8_t mode);
// Whether a map has votes enough to show an average: three or more.
[[nodiscard]] bool is_rated(int32_t votes);
// The average in tenths rounded half up ("4,3"; "4.3" in English), or "New" under three votes.
[[nodiscard]] std::string rating_text(texts::Language lang, int32_t votes, int32_t star_sum);
// The five stars of a map page, lit while the average less a quarter is above their number.
[[nodiscard]] std::array<bool, 5> rating_stars(int32_t votes, int32_t star_sum);
// 999, "1,9 mil" / "1.9k", "10 mil" / "10k".
[[nodiscard]] std::string format_count_short(texts::Language lang, int32_t count);
// The UTC date of seconds since 1970: "1970-01-01".
[[nodiscard]] std::string hub_date_text(int64_t secs);
// A map's description as one line of text `size` that fits `width`: its line breaks become
// blanks, and a description too long for the line is cut and ends with "…".
[[nodiscard]] std::string description_line(std::string_view text, float width, float size);
// One row of a map's facts: its label in capitals and its value.
struct InfoRow {
    std::string label;
    std::string value;
    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};
// Adds the row unless the value is empty.
void push_info_row(std::vector<InfoRow>& rows, texts::Language lang, texts::MapsText label,
                   std::string value);
// The facts of a map page, in their order.
[[nodiscard]] std::vector<InfoRow> map_fact_rows(texts::Language lang, const api::LevelCard& card);
// The map page's action grid: 3 columns from 250 wide, else 2.
[[nodiscard]] uint32_t action_columns(float width);
// The border and fill colour of a picture's arena style (255: no style, or no picture).
[[nodiscard]] dunavrel_engine::render::LinearColor arena_style_colour(uint8_t style);
// The colour of a map kind's chip; the unknown kind's is muted.
[[nodiscard]] dunavrel_engine::render::LinearColor kind_colour(uint8_t kind);
// The picture's scale in a box: the fitting scale, whole when at least 1.
[[nodiscard]] float fitted_picture_scale(float box_width, float box_height, uint32_t width,
                                         uint32_t height);

// ---- The hub's layout.

// The measures of one hub build, worked out from the window.
struct GridMetrics {
    float window_w = 0.0f;
    float window_h = 0.0f;
    uint32_t columns = 2;
    float card_w = 0.0f;
    float card_h = 77.0f;
    float content_left = 0.0f;
    float content_w = 0.0f;
    float tabs_top = 31.0f;
    float tabs_h = 16.0f;
    float content_top = 0.0f;
    float content_bottom = 0.0f;
    float detail_w = 0.0f;
    float list_w = 0.0f;
    float gap = 4.0f;
    float thumb_h = 44.0f;
    float chip_h = 13.0f;
    float button_h = 18.0f;
    float text_size = 6.0f;
    bool touch = false;
    bool narrow = false;
    friend bool operator==(const GridMetrics&, const GridMetrics&) = default;
};
inline constexpr float HUB_NARROW_BELOW = 400.0f;
inline constexpr float HUB_CONTENT_MAX = 560.0f;
inline constexpr float HUB_TOP = 31.0f;
// The hub's measures for a window of w x h.
[[nodiscard]] GridMetrics hub_grid_metrics(float w, float h, bool touch);
// The width of one hub tab button; `create_tab` spreads them over the whole content.
[[nodiscard]] float hub_tab_width(const GridMetrics& m, bool create_tab);
struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
// The Explore tab's two areas: the list and the selected map's panel, beside it on wide windows
// and above it (92 high) on narrow ones; `list_top` is where the list starts below the sort row.
struct ExploreAreas {
    Rect list;
    Rect detail;
    friend bool operator==(const ExploreAreas&, const ExploreAreas&) = default;
};
[[nodiscard]] ExploreAreas explore_areas(const GridMetrics& m, float below_sort_row);
// The My maps tab's two areas from the top of its content.
[[nodiscard]] ExploreAreas my_maps_areas(const GridMetrics& m, float top);
// The detail preview's frame in a panel: its size and what it shows.
struct PreviewFit {
    float width = 0.0f;
    float height = 0.0f;
    bool thumbnail = false;  // the rendered thumbnail rather than the picture
    friend bool operator==(const PreviewFit&, const PreviewFit&) = default;
};
[[nodiscard]] PreviewFit detail_preview_fit(const Rect& rect, float bottom_margin, bool touch,
                                            bool has_thumbnail);
// The My maps selection the tab shows: the stored one while it exists, else the first draft,
// else the first published map, else none. The stored selection is not changed.
[[nodiscard]] std::optional<HubEntry> shown_my_maps_entry(const std::optional<HubEntry>& stored,
                                                          std::span<const Draft> drafts,
                                                          size_t published);
// The key hints bar is drawn, except with the touch layout.
[[nodiscard]] inline bool hub_key_hints_shown(const GridMetrics& m) {
    return !m.touch;
}

}  // namespace dunavrel_client::editor::hub
