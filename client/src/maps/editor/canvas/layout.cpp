// The editor screen's layout: the top bar, the tool and palette bands or columns and the canvas,
// from the screen size, the UI scale and whether fingers are the input.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

// floor(v) as a count: nothing for a negative or undefined value, the largest for overflow;
// at least 1.
uint64_t tile_count(float v) {
    const float f = std::floor(v);
    // Written as a negated test so that NaN, which fails every comparison, also ends here with 1.
    // Callers divide by the result, so it must not be zero.
    if (!(f > 0.0f)) return 1;
    // The limit is 2^64. Converting a float that large to uint64_t is undefined, so it is caught
    // before the cast.
    if (f >= 18446744073709551616.0f) return std::numeric_limits<uint64_t>::max();
    return std::max<uint64_t>(static_cast<uint64_t>(f), 1);
}

// A NaN loses to the other value whichever side it is on; the result is NaN only when both are.
float pick_min(float a, float b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return std::min(a, b);
}
float pick_max(float a, float b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return std::max(a, b);
}

// Orders the corners, so min never exceeds max even when panels wider than the screen make the
// edges cross.
ScreenRect normalised(float x0, float y0, float x1, float y1) {
    return {pick_min(x0, x1), pick_min(y0, y1), pick_max(x0, x1), pick_max(y0, y1)};
}

}  // namespace

view::Frame measure_editor_frame(const FrameInputs& in) {
    view::Frame f;
    const float u = std::max(in.ui_scale, 0.01f);
    const float w = in.screen[0];
    const float h = in.screen[1];
    f.screen = in.screen;
    f.top_left = in.top_left;
    for (size_t k = 0; k < 2; ++k) {
        // Half of what the scaled screen leaves of the window, per axis: window 1920, screen 900
        // and scale 2 give 60. A negative or NaN result becomes 0.
        const float m = (in.window[k] - u * in.screen[k]) * 0.5f;
        f.margin[k] = m > 0.0f ? m : 0.0f;
    }
    f.touch = in.touch;
    // For touch the size shrinks as the scale grows, down to 24: scale 1 gives 44, scale 1.5 gives
    // 30, scale 2 gives 24.
    const float q =
        in.touch ? std::max(std::ceil(44.0f / std::max(in.ui_scale, 0.2f)), 24.0f) : 26.0f;
    const float s = q + 2.0f;
    const float t = in.touch ? std::max(s, 28.0f) : 28.0f;
    f.button = q;
    f.top_bar = t;
    f.ui_scale = u;
    f.portrait = h > w;
    if (f.portrait) {
        const uint64_t n = tile_count((w - 4.0f) / s);
        // Rounds 12 / n up: width 400 with s = 46 gives n = 8 and 2 rows. The n > 12 case also
        // keeps the sum from wrapping when n is the largest count.
        const uint64_t rows = n > 12 ? 1 : (12 + n - 1) / n;
        f.first_columns = n;
        f.second_columns = n;
        const float band = static_cast<float>(rows) * s;
        // Reserves the tool band and three more rows at the bottom, but leaves the canvas at least
        // 40 high. With h = 800, s = 46 and 2 rows, y is 561.
        const float y = std::max(h - (3.0f * s + 3.0f + (band + 3.0f) + 3.0f), t + 40.0f);
        f.canvas = normalised(0.0f, t, w, y);
        f.tools = normalised(0.0f, y, w, y + band + 6.0f);
        f.side = normalised(0.0f, y + band + 6.0f, w, h);
    } else {
        const uint64_t m = tile_count((h - t - 4.0f) / s);
        // The same rounding for 19 tools stacked downwards: 13 to a column need 2 columns, 24 need
        // 1.
        const uint64_t c = m > 19 ? 1 : (19 + m - 1) / m;
        const uint64_t p = in.touch ? 2 : 3;
        f.first_columns = c;
        f.second_columns = p;
        const float a = static_cast<float>(c) * s + 6.0f;
        const float b = static_cast<float>(p) * s + 6.0f;
        f.tools = normalised(0.0f, t, a, h);
        f.side = normalised(w - b, t, w, h);
        f.canvas = normalised(a, t, w - b, h);
    }
    return f;
}

// Compares just the fields copied or computed straight from the inputs; the rest of the frame
// follows from these. A new input that affects the layout must be added here, or its change goes
// unnoticed.
bool same_frame_inputs(const view::Frame& a, const view::Frame& b) {
    return a.screen == b.screen && a.top_left == b.top_left && a.ui_scale == b.ui_scale &&
           a.margin == b.margin && a.touch == b.touch;
}

void layout_editor_frame(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const std::optional<FrameInputs> in = inputs::frame_inputs(world);
    if (!in || !world.contains_resource<view::Frame>()) return;
    const view::Frame measured = measure_editor_frame(*in);
    // The stored frame is replaced only when an input differs.
    if (same_frame_inputs(world.resource<view::Frame>(), measured)) return;
    *world.resource_mut<view::Frame>() = measured;
}

}  // namespace dunavrel_client::editor
