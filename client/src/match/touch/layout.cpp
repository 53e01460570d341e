// The geometry of the on-screen controls: the arena's rectangle on the canvas and where each
// control stands around it.
#include <algorithm>
#include <cmath>

#include "client/src/match/touch/touch.hpp"

namespace dunavrel_client::touch {
namespace {

// Logical-pixel sizes of the controls; the layout divides them by the UI scale.
constexpr float MARGIN = 14.0f;
constexpr float SMALL_RADIUS = 20.0f;
constexpr float BOMB_RADIUS = 48.0f;
constexpr float DETONATE_RADIUS = 36.0f;
constexpr float ROYALE_RADIUS = 28.0f;
constexpr float BUTTON_GAP = 8.0f;
constexpr float STICK_RADIUS = 64.0f;
constexpr float KNOB_RADIUS = 30.0f;

// The HUD's share of a portrait screen: above the arena (8 when the canvas fits the cells
// exactly, else 58) and below it.
constexpr float PORTRAIT_TOP = 58.0f;
constexpr float PORTRAIT_TOP_EXACT = 8.0f;
constexpr float PORTRAIT_BELOW = 132.0f;

}  // namespace

ArenaRect arena_rect(uint32_t cols, uint32_t rows, bool fit_exact, float w, float h) {
    const float aw = static_cast<float>(cols) * 16.0f;
    const float ah = static_cast<float>(rows) * 16.0f + 24.0f;
    float y0 = 0.0f;
    if (w >= h) {
        y0 = std::round((h - ah) * 0.5f);
    } else {
        const float top = fit_exact ? PORTRAIT_TOP_EXACT : PORTRAIT_TOP;
        y0 = std::round(std::max(h - PORTRAIT_BELOW - top - ah, 0.0f) * 0.5f) + top;
    }
    const float x0 = std::round((w - aw) * 0.5f);
    return {std::min(x0, x0 + aw), std::min(y0, y0 + ah), std::max(x0, x0 + aw),
            std::max(y0, y0 + ah)};
}

TouchLayout compute_touch_layout(const ArenaRect& arena, bool compact, float w, float h, float s) {
    s = std::max(s, 0.01f);
    const float m = MARGIN / s;
    const float r = SMALL_RADIUS / s;
    TouchLayout l;
    l.small_radius = r;
    if (compact && h > w)
        l.pause = {w - m - r, std::max(arena.top - r - 2.0f, r)};
    else if (compact)
        l.pause = {w - m - r, m + r};
    else
        l.pause = {arena.right - r, std::max(arena.top + 10.0f, r)};
    l.top_limit = h > w ? arena.bottom - 4.0f : 0.0f;

    l.bomb_radius = BOMB_RADIUS / s;
    l.bomb = {w - m - l.bomb_radius, h - m - l.bomb_radius};
    l.detonate_radius = DETONATE_RADIUS / s;
    const float d = l.bomb_radius + l.detonate_radius + BUTTON_GAP / s;
    l.detonate = {l.bomb.x - 0.78f * d, l.bomb.y - 0.62f * d};
    l.royale_radius = ROYALE_RADIUS / s;
    l.royale = {
        std::min(w - m - l.royale_radius, l.bomb.x),
        std::min(l.detonate.y - l.detonate_radius - BUTTON_GAP / s - l.royale_radius, l.bomb.y)};

    // The emote panel hangs down from its toggle, left of the pause button.
    const float g = std::max(2.0f * r + BUTTON_GAP / s, 2.6f * r + 1.0f);
    l.emote_toggle = {l.pause.x - g, l.pause.y};
    for (std::size_t k = 0; k < l.emote_slots.size(); ++k)
        l.emote_slots[k] = {l.pause.x - g, l.pause.y + static_cast<float>(k + 1) * g};

    l.stick_radius = STICK_RADIUS / s;
    l.knob_radius = KNOB_RADIUS / s;
    l.stick_rest = {m + STICK_RADIUS / s, h - m - STICK_RADIUS / s};
    l.half_width = w / 2.0f;
    return l;
}

}  // namespace dunavrel_client::touch
