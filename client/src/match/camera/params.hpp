// The camera module's arithmetic, free of the world: fade and bloom levels, the two uniform
// blocks built from the lighting, the canvas fit, the world origin with its shake, and the
// backdrop's grid-aligned geometry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "client/src/match/camera/camera.hpp"
#include "client/src/match/camera/inputs.hpp"

namespace dunavrel_client::camera {

using settings::EffectsLevel;
using settings::ResolutionPreset;

// Half-way cases away from zero.
float round_half_away(float v);
// round(4v) / 4: one scene pixel at the default render scale.
float snap_quarter(float v);

// The fade of the composite: none at "Minimal", else 1 when a fade starts, gone after 0.4 s.
float fade_value(const FadeClock& clock, EffectsLevel effects);
// Bloom by effects level ("Minimal" 0, "Low" 0.07, "High" 0.12); 0 in touch mode.
float bloom_intensity(EffectsLevel effects, bool touch);

// The arena rectangle in light-map coordinates: the whole canvas without a match, else the
// visible cells of `view` raised by 4 units at the top.
Vec4 arena_rect(const View* match_view, std::array<uint32_t, 2> canvas,
                std::array<float, 2> origin);

// The light map's block: the first 96 lights whose square touches the map, in list order.
void build_params(const Lighting& lighting, std::array<uint32_t, 2> canvas,
                  std::array<float, 2> origin, const Vec4& arena, float fade, Params& out);
// Fills the block's tile lists from its canvas, lights and count: each tile lists every light
// whose reach (its radius across, radius / flatten down) comes within a texel of the tile, so
// that a texel adding up its tile's lights lights as one adding up all of them.
void list_tile_lights(Params& p);
// The picture beyond the canvas, a resource of the rig. In a match the scene and the light map
// reach `margin` world units past the canvas on each side (`RenderTargets::light_origin` is
// then the corner of that larger area), where a shaken picture shows at the window's edge. The
// world camera and the light map stay at rest through a shake and a punch: the composite moves
// the picture by `shake` (world units, y up, whole scene pixels) and magnifies the scene by the
// punch.
struct PictureFrame {
    std::array<uint32_t, 2> light_size{480, 270};  // light-map texels (world units), margin in
    uint32_t margin = 0;
    std::array<float, 2> shake{0.0f, 0.0f};
    // The resting picture is moved: the composite is drawn whole each such frame.
    [[nodiscard]] bool moved(float punch) const {
        return shake[0] != 0.0f || shake[1] != 0.0f || punch > 0.0f;
    }
};
// The composite's block. Its `sizes` hold the quad's extent in canvas heights (x, y: the
// vignette's and the fade's scale) and the shake's move of the scene and the light map (z, w,
// texture units); `glow_tint.w` is 1 / the punch's magnification of the scene about its centre.
ScreenParams build_screen_params(const Lighting& lighting, std::array<uint32_t, 2> canvas,
                                 const PictureFrame& frame, float punch, float fade);

// Scene pixels per world unit of a render scale level at the finest: the sprites' own texels.
float render_scale(uint8_t level);
// The share of the shown size at which a resolution setting draws (none counts as High).
float resolution_share(std::optional<settings::ResolutionPreset> preset);

struct CanvasFit {
    std::array<uint32_t, 2> canvas;
    std::array<uint32_t, 2> scene;
    float scale;  // scene pixels per world unit, after the 4096 cap
};
// The canvas and scene sizes for a physical window of width x height pixels. The scene is as
// large as the window shows the canvas when that is a whole number of pixels a world unit, at
// most `render_scale(0)`; otherwise the next whole number of pixels a unit up, at most
// `render_scale(0)`. The render scale level
// takes it down by render_scale(level) / render_scale(0), the resolution setting by its share.
CanvasFit fit_canvas(uint32_t width, uint32_t height, bool touch, bool in_match, const View& view,
                     uint8_t scale_level, std::optional<settings::ResolutionPreset> resolution);
// The farthest a shake moves the picture, world units along each axis (full trauma, the
// strongest setting).
inline constexpr float MAX_SHAKE = 6.0f;
// The margin (world units) the scene and the light map of `fit` reach beyond the canvas on each
// side: the fewest over `MAX_SHAKE` that are a whole number of scene pixels, so that the margin
// keeps the scene's pixels on the light map's texels; 0 when none up to four times as many is,
// or when the scene is not a whole number of pixels a unit or would grow past 4096 pixels.
uint32_t picture_margin(const CanvasFit& fit);
// The screen quad's size in logical window pixels, keeping the canvas's shape.
std::array<float, 2> screen_quad_size(float logical_width, float logical_height,
                                      std::array<uint32_t, 2> canvas);

// The canvas's top-left corner in world units before the shake, snapped to quarter units; a
// view following a player moves it by its scroll exactly.
std::array<float, 2> canvas_origin(const View& view, std::array<uint32_t, 2> canvas, bool in_match,
                                   bool touch);
// The shake offset at `elapsed` real-time seconds, each axis snapped to quarter units and then
// to the nearest whole `step` (one scene pixel), at least one step when the quarter is not 0.
std::array<float, 2> shake_offset(float trauma, float strength, float elapsed, float step);

struct BackdropGeometry {
    std::array<float, 3> translation;
    render::Vec2 size;
};
// The cave backdrop covering the canvas, its corner on the 256-unit grid.
BackdropGeometry backdrop_geometry(std::array<float, 2> origin, std::array<uint32_t, 2> canvas);
// The backdrop's sRGB tint for a scenery theme; none for the default theme (white).
std::optional<std::array<float, 3>> theme_tint(uint8_t theme);

}  // namespace dunavrel_client::camera
