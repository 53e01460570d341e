// The hub's screen: its context, its tabs, the Explore query and filter panel, the dialogs, the
// building blocks and the map cards and page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/layout.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::map_thumb {
struct MapThumbs;
}

namespace dunavrel_client::editor::hub {

// The pictures worked out first, then the hub built: what the editor's panels call while no map
// is open.
void spawn_editor_hub(dunavrel_engine::World& world, dunavrel_engine::ChildCommands& root,
                      bool gamepad);

// ---- The hub's screen.

// What one build of the hub reads; every pointer may be null (an empty store or table).
struct HubContext {
    const Editor* editor = nullptr;
    const community::CommunityState* community = nullptr;
    const Drafts* drafts = nullptr;
    const hub_art::Thumbs* thumbs = nullptr;
    const map_thumb::MapThumbs* map_thumbs = nullptr;
    const dunavrel_core::CustomMapSet* known_maps = nullptr;
    const assets::GameAssets* assets = nullptr;
    const icons::Icons* icons = nullptr;
    texts::Language lang = texts::Language::Pt;
    GridMetrics grid;
    bool gamepad = false;  // key glyphs of the pad
    bool drafts_file_broken = false;
    float scroll = 0.0f;
    const menu::TextEdit* text_edit = nullptr;  // the field being typed into, if any
    // The view frame's top bar and control heights, and whether the window is taller than wide.
    float top_bar = 28.0f;
    float control_h = 26.0f;
    bool portrait = false;
};
// The context of the world as it stands, for a window of the frame's size.
[[nodiscard]] HubContext hub_context(const dunavrel_engine::World& world, bool gamepad);

// The whole hub under the editor's panel root: the top bar, the tabs and the current tab or the
// opened map's page, the toast and the key hints. It only reads.
void build_map_browser(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
void build_my_maps(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
void build_create_tab(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
// The map texts of the Create tab's three cards: the map Create map would make now for the chosen
// kind, the fixed samples for the others.
[[nodiscard]] std::array<std::string, 3> create_card_texts(const Editor& editor);
// The arena sample with its belts, shown on the Arena card while another kind is chosen.
[[nodiscard]] dunavrel_core::CustomMapDoc sample_arena_map();
// The Explore tab's content below its sort row.
void build_explore_tab(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       float below_sort_row);
// The opened community map's page.
void build_map_page(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);

// ---- The Explore tab's query: the search field, the Filters button, the sort tabs with the
// period chips, the paging footer and the filter panel.

// How many filters are set: a mode, a type, any difficulty, any tag, any trick, symmetric only,
// slots, minimum stars and not played yet count one each; sort, period and search never count.
[[nodiscard]] uint32_t active_filter_count(const community::BrowseFilter& filter);
// The filter panel's sections that depend on the type filter.
struct FilterSections {
    bool mode = false;    // no type, or arena
    bool tricks = false;  // no type, or arena
    bool people = false;  // a challenge
    bool slots = false;   // a battle royale
    friend bool operator==(const FilterSections&, const FilterSections&) = default;
};
[[nodiscard]] FilterSections filter_sections(const community::BrowseFilter& filter);
// The Filters button's label: "Filters", or "Filters (3)" while three are set.
[[nodiscard]] std::string filters_label(texts::Language lang, uint32_t count);
// The footer's line: "Showing 12 of 40 maps".
[[nodiscard]] std::string showing_text(texts::Language lang, size_t shown, uint64_t total);
// The labels of the sort tabs (0-5) and of the period chips (0-2), in the keys' order.
extern const std::array<texts::MapsText, 6> SORT_LABELS;
extern const std::array<texts::MapsText, 3> PERIOD_LABELS;
// The height kept for the sort row `row_width` wide: each chip estimated at its characters x its
// text size x 0.55 + 15 and the divider at 9, their sum over the width rounded up to whole lines
// (at least one) of chip height, 3 apart.
[[nodiscard]] float sort_row_height(const GridMetrics& m, texts::Language lang,
                                    std::string_view order, float row_width);
// The header row: in the top bar at its right on wide windows, the content's first line on
// narrow ones.
[[nodiscard]] Rect explore_header_rect(const GridMetrics& m);
// Where the sort row starts: the content's top, or 4 under the header row on narrow windows.
[[nodiscard]] float sort_row_top(const GridMetrics& m);
// The search field, the clear-search tile and the Filters button.
void spawn_explore_header(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// The sort tabs, and under the most played order the divider and the period chips, in one row
// that wraps; gives the bottom of the room kept for it.
float spawn_sort_row(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// Under a list that holds maps: how many of how many, and Show more while pages are left.
void spawn_paging_footer(dunavrel_engine::ChildCommands& parent, const HubContext& ctx);
// The filter panel on its backdrop.
void spawn_filter_panel(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// ---- The hub's dialogs.

// The Challenge play card shown now: the dialog's, whatever the tab; none without one.
[[nodiscard]] const community::ChallengePlayCard* shown_challenge_card(const HubContext& ctx);
// Where the Challenge card stands: a bottom sheet in a portrait window, else a side panel at
// the right edge, min(max(0.46 w, 180), 230) wide, under the top bar.
[[nodiscard]] Rect challenge_card_rect(const HubContext& ctx);
void spawn_challenge_card(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                          const community::ChallengePlayCard& card);
// The confirmation of deleting a draft, named after it (nameless when it is gone).
void spawn_delete_confirmation(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                               uint64_t draft);
void spawn_unpublish_confirmation(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
void spawn_report_dialog(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
void spawn_rating_dialog(dunavrel_engine::ChildCommands& root, const HubContext& ctx,
                         const rate::RateQuestion& question);
// The overlays of the hub in their order: the Challenge card, the filter panel (Explore), the
// delete confirmation (My maps), the opened map's report or unpublish dialog and its rating.
void spawn_hub_dialogs(dunavrel_engine::ChildCommands& root, const HubContext& ctx);
// Whether a modal panel covers the hub: the opened map's report, unpublish or rating dialog, else
// the filter panel on Explore or the delete confirmation on My maps.
[[nodiscard]] bool hub_modal_open(const HubContext& ctx);

// A caption over a wrapping row that `filler` puts its chips in.
void spawn_filter_row(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                      std::string_view caption,
                      const std::function<void(dunavrel_engine::ChildCommands&)>& filler,
                      float size);
// The filter panel's rows of chips, each chip carrying the command that changes its filter.
void fill_type_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_mode_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_difficulty_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_min_star_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
void fill_count_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx,
                      std::span<const uint8_t> values, float size);
// The tags the type filter allows (all 14 without one).
void fill_tag_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);
// The eight tricks, then symmetric only.
void fill_trick_chips(dunavrel_engine::ChildCommands& row, const HubContext& ctx, float size);

// The building blocks.
inline constexpr uint64_t FRAME_NORMAL = 138;
inline constexpr uint64_t FRAME_SELECTED = 139;
inline constexpr uint64_t FRAME_PRIMARY = 2465;
inline constexpr uint64_t FRAME_DISABLED = 2467;
inline constexpr uint64_t FRAME_CHIP = 2470;
inline constexpr uint64_t TOGGLE_OFF = 2468;
inline constexpr uint64_t TOGGLE_ON = 2469;
inline constexpr uint64_t PLAYERS_SPRITE = 2480;
inline constexpr float DISABLED_ALPHA = 0.45f;
// The frame sprite of a button style, drawn disabled without an action.
[[nodiscard]] uint64_t hub_button_frame(uint8_t style, bool has_action);
// Makes the node a control of the hub: it carries the action for the focus and queues it when
// activated; an inert action (code 255) makes it neither.
void attach_hub_action(dunavrel_engine::EntityCommands& node, const EditorAction& action);
dunavrel_engine::Entity spawn_hub_panel(dunavrel_engine::ChildCommands& parent, const Rect& rect,
                                        std::optional<dunavrel_engine::render::LinearColor> accent);
void show_pick_map_hint(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                        const Rect& rect);
dunavrel_engine::EntityCommands spawn_hub_button(dunavrel_engine::ChildCommands& parent,
                                                 const HubContext& ctx, uint8_t icon,
                                                 std::string_view label, float height, float width,
                                                 uint8_t style, const EditorAction& action,
                                                 dunavrel_engine::render::LinearColor colour);
void spawn_hub_icon(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t icon,
                    dunavrel_engine::render::LinearColor tint, float size);
void spawn_title_block(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       std::string_view title, std::optional<std::string_view> subtitle,
                       float width);
// A wrapped or one-line text at a size before the large-text rule.
void spawn_hub_text(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    std::string_view text, dunavrel_engine::render::LinearColor colour, float size,
                    std::optional<float> wrap_width = std::nullopt);
dunavrel_engine::EntityCommands spawn_check_toggle(dunavrel_engine::ChildCommands& parent,
                                                   const HubContext& ctx,
                                                   dunavrel_engine::ui::Node layout, bool on,
                                                   const EditorAction& action);
void spawn_color_caption(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         std::string_view text, dunavrel_engine::render::LinearColor colour);
// The padding of a modal panel and the gap between its rows: 9 and 5, or 6 and 3 in a window
// less than 260 high.
struct ModalSpacing {
    float padding = 9.0f;
    float gap = 5.0f;
};
[[nodiscard]] ModalSpacing modal_spacing(const GridMetrics& m);
inline constexpr uint64_t FRAME_DIALOG = 137;
// The dimmed cover of the whole window that a modal panel stands on, its content centred; it
// takes the pointer, so nothing behind it is pressed.
dunavrel_engine::EntityCommands spawn_hub_backdrop(dunavrel_engine::ChildCommands& root,
                                                   const HubContext& ctx);
// A modal panel `width` wide over a backdrop that covers the window: the dialog frame, the
// spacing above, at most the window's height less 8, and a navigation scope. Returns the panel,
// for the caller's rows.
dunavrel_engine::EntityCommands spawn_modal_panel(dunavrel_engine::ChildCommands& root,
                                                  const HubContext& ctx, float width);
// A filter chip of the hub: lit with a check when selected, dimmed without an action.
void spawn_hub_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    std::string_view text, const EditorAction& action, bool selected,
                    dunavrel_engine::render::LinearColor colour, float size);

// The map cards and the page's parts.
void spawn_star_icon(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, bool lit,
                     float size);
void spawn_kind_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t kind,
                     bool overlay);
void spawn_map_thumb(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                     const std::optional<hub_art::MapArt>& art, bool selected, float width,
                     float height);
// What a preview frame shows: a rendered thumbnail, a picture, or nothing.
using PreviewShown =
    std::variant<std::monostate, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>,
                 hub_art::MapArt>;
struct Badge {
    std::string text;
    dunavrel_engine::render::LinearColor colour;
};
void spawn_preview_frame(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         uint8_t style, const PreviewShown& shown,
                         const std::optional<Badge>& badge, float width, float height);
void spawn_detail_preview(
    dunavrel_engine::ChildCommands& parent, const HubContext& ctx, uint8_t style, const Rect& rect,
    float bottom_margin,
    std::optional<dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> thumbnail,
    const std::optional<hub_art::MapArt>& art, const std::optional<Badge>& badge);
void spawn_map_card(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                    const api::LevelCard& card, bool selected, float width, float height,
                    float thumb_height, const EditorAction& action);
void spawn_map_stats_row(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                         const api::LevelCard& card, float width);
void spawn_rating_tag_chip(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                           std::string_view text);
void spawn_primary_button(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                          uint8_t icon, std::string_view label, float width, float height,
                          const EditorAction& action, float label_size = 7.5f);
void spawn_map_header(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                      const api::LevelDetail& map, float width);
void spawn_rating_line(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       const api::LevelDetail& map, float width);
void spawn_map_facts(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                     const api::LevelDetail& map, float width);
void spawn_map_actions(dunavrel_engine::ChildCommands& parent, const HubContext& ctx,
                       const api::LevelDetail& map, float width);
// The first six features of a registered map as the map page lists them: icon and name.
struct FeatureLine {
    uint64_t sprite = 0;
    std::string name;
    friend bool operator==(const FeatureLine&, const FeatureLine&) = default;
};
[[nodiscard]] std::vector<FeatureLine> map_page_features(texts::Language lang,
                                                         const dunavrel_core::CustomMap* map);

}  // namespace dunavrel_client::editor::hub
