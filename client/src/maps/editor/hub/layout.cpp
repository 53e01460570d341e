// The hub's measures: the content column, the tab row, the card grid and the areas of the
// Explore and My maps tabs, the detail preview's frame and the My maps selection shown.
#include <algorithm>
#include <cmath>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/layout.hpp"

namespace dunavrel_client::editor::hub {

GridMetrics hub_grid_metrics(float w, float h, bool touch) {
    GridMetrics m;
    m.window_w = w;
    m.window_h = h;
    m.touch = touch;
    m.narrow = w < HUB_NARROW_BELOW;
    const float margin = m.narrow ? 10.0f : 12.0f;
    m.content_w = std::floor(std::min(w - margin, HUB_CONTENT_MAX));
    m.content_left = std::floor((w - m.content_w) / 2.0f);
    if (m.narrow) {
        m.detail_w = m.content_w;
        m.list_w = m.content_w;
    } else {
        m.detail_w = touch ? 160.0f : 152.0f;
        m.list_w = m.content_w - m.detail_w - 6.0f;
    }
    m.gap = touch ? 5.0f : 4.0f;
    const float least = touch || m.narrow ? 78.0f : 68.0f;
    // Since n cards need n * least + (n - 1) * gap, one gap is added to the room before dividing.
    // A window 640 wide without touch has list_w 402, so floor(400 / 72) = 5 columns. The minimum
    // of two applies before the cast, so a negative value never reaches the unsigned type.
    m.columns = static_cast<uint32_t>(
        std::max(2.0f, std::floor((m.list_w - 6.0f + m.gap) / (m.gap + least))));
    const auto n = static_cast<float>(m.columns);
    // Shares the spare room among the cards, in that window floor((396 - 16) / 5) = 76. In a very
    // narrow list the forced two columns can come out narrower than `least`.
    m.card_w = std::floor((m.list_w - 6.0f - (n - 1.0f) * m.gap) / n);
    m.card_h = touch ? 92.0f : 77.0f;
    m.tabs_top = HUB_TOP;
    m.tabs_h = m.narrow ? 30.0f : (touch ? 24.0f : 16.0f);
    m.content_top = HUB_TOP + m.tabs_h + 4.0f;
    m.content_bottom = h - (touch ? 15.0f : 32.0f);
    m.thumb_h = touch ? 48.0f : 44.0f;
    m.chip_h = touch ? 22.0f : 13.0f;
    m.button_h = touch ? 24.0f : 18.0f;
    m.text_size = 6.0f;
    return m;
}

float hub_tab_width(const GridMetrics& m, bool create_tab) {
    if (m.narrow) return std::floor((m.content_w - 6.0f) / 3.0f);
    const float across = create_tab ? m.content_w : m.list_w;
    return std::min(m.touch ? 100.0f : 86.0f, std::floor((across - 6.0f) / 3.0f));
}

namespace {

constexpr float NARROW_PANEL_H = 92.0f;

ExploreAreas areas_from(const GridMetrics& m, float top) {
    ExploreAreas a;
    const float left = m.content_left;
    if (m.narrow) {
        a.detail = {left, top, left + m.content_w, top + NARROW_PANEL_H};
        a.list = {left, top + NARROW_PANEL_H + 4.0f, left + m.list_w, m.content_bottom};
    } else {
        a.list = {left, top, left + m.list_w, m.content_bottom};
        // On wide windows the panel starts level with the tab row, not below it; `my_maps_areas`
        // moves its top down afterwards.
        a.detail = {a.list.right + 6.0f, HUB_TOP, a.list.right + 6.0f + m.detail_w,
                    m.content_bottom};
    }
    // Keeps the list at least 20 high in a short window, even if it then runs past content_bottom.
    a.list.bottom = std::max(a.list.bottom, a.list.top + 20.0f);
    return a;
}

}  // namespace

ExploreAreas explore_areas(const GridMetrics& m, float below_sort_row) {
    return areas_from(m, below_sort_row);
}

ExploreAreas my_maps_areas(const GridMetrics& m, float top) {
    ExploreAreas a = areas_from(m, top);
    if (!m.narrow) a.detail.top = top;
    return a;
}

PreviewFit detail_preview_fit(const Rect& rect, float bottom_margin, bool touch,
                              bool has_thumbnail) {
    const float h = rect.height() - bottom_margin - (touch ? 16.0f : 0.0f);
    const float w = rect.width() - 10.0f;
    PreviewFit fit;
    fit.width = std::min(w, 142.0f);
    // The frame stays 36 high even when the panel leaves less, while the width has only an upper
    // limit. A 152 x 200 panel with a margin of 70 gives 142 x 126, or 142 x 114 with touch, the
    // least height that still takes the thumbnail.
    fit.height = std::clamp(h, 36.0f, 126.0f);
    fit.thumbnail = has_thumbnail && h >= 114.0f && w >= 130.0f;
    return fit;
}

std::optional<HubEntry> shown_my_maps_entry(const std::optional<HubEntry>& stored,
                                            std::span<const Draft> drafts, size_t published) {
    if (stored) {
        // For kind 0 the id is a draft's own id and is searched for; for kind 1 it is a position
        // among the published maps, valid only below their count.
        if (stored->kind == 0 &&
            std::ranges::any_of(drafts, [&](const Draft& d) { return d.id == stored->id; }))
            return stored;
        if (stored->kind == 1 && stored->id < published) return stored;
    }
    if (!drafts.empty()) return HubEntry{0, drafts.front().id};
    if (published > 0) return HubEntry{1, 0};
    return std::nullopt;
}

}  // namespace dunavrel_client::editor::hub
