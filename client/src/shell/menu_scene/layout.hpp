// The menu stage's arithmetic, apart from the world: quarter-unit snapping, the cover fit of the
// backdrop, the lighting by effects level and screen, the theme colours, the logo's and the
// hero's places, the hero's poses and pictures, and the spark and ember draws. Private to the
// module; its systems and tests use it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace dunavrel_client::menu_scene {

// Rounds to the nearest integer, halves away from zero.
[[nodiscard]] float nearest(float v);
// nearest(4 v) / 4: positions on the stage are quarter units.
[[nodiscard]] float snap_quarter(float v);
// A float seconds count as u32, truncated: negative gives 0, past the range the largest value.
[[nodiscard]] uint32_t to_u32(float v);

// One step of the 32-bit xorshift generator (shifts 13, 17, 5).
[[nodiscard]] uint32_t xorshift_step(uint32_t x);
// (r AND 0xFFFFFF) / 2^24, in [0, 1).
[[nodiscard]] float unit_of(uint32_t r);

// The canvas in world units (one per canvas pixel, y up).
struct StageCanvas {
    uint32_t width = 480;
    uint32_t height = 270;
    float left = -240.0f;
    float top = 135.0f;
    bool touch_layout = false;
    friend bool operator==(const StageCanvas&, const StageCanvas&) = default;
};
// The touch layout on a canvas taller than wide.
[[nodiscard]] bool portrait_touch(const StageCanvas& c);

// ---- Backdrop and lighting.

struct BackdropFit {
    bool portrait = false;  // the 9:16 picture, else the 16:9 one
    std::array<float, 2> size{0.0f, 0.0f};
    std::array<float, 3> translation{0.0f, 0.0f, 0.0f};
};
[[nodiscard]] BackdropFit backdrop_fit(const StageCanvas& c);

// The light level, brightness, haze and vignette of an effects level (0 to 2) on the home screen
// or another one.
struct StageLevels {
    float light = 0.0f;
    float brightness = 1.0f;
    float haze = 0.0f;
    float vignette = 0.0f;
};
[[nodiscard]] StageLevels stage_levels(uint8_t effects, bool home);
// A home-screen torch of full intensity `intensity` and flicker factor `flicker` (0.88 to 1)
// as two lights at the same point: the steady part at the flicker's mean over the torch's whole
// radius, and the flicker's swing (negative below the mean) as a smaller light. The swing moves
// a pixel by a level or two in 255 at most, near the flame, and by no more than a level past
// the smaller radius (where the swing's falloff over the whole radius would leave it), so only
// that part of the light map, a third of a torch's width across, is lit again as it flickers.
struct TorchLights {
    static constexpr float MEAN = 0.94f;
    static constexpr float FLICKER_RADIUS = 44.0f;
    float steady = 0.0f;
    float flicker = 0.0f;
};
[[nodiscard]] TorchLights torch_lights(float intensity, float flicker);
// The ambient colour of a brightness, each channel at most 1, and the outside multiplier 1.
[[nodiscard]] std::array<float, 4> stage_ambient(float brightness);

// The backdrop tint (sRGB) and stage light colour of a scenery theme 0 to 8, or none.
struct ThemeColours {
    std::array<float, 3> tint;
    std::array<float, 3> light;
};
[[nodiscard]] ThemeColours theme_colours(std::optional<uint8_t> theme);
// The backdrop's sRGB colour off the home screen.
[[nodiscard]] std::array<float, 3> dimmed_tint(std::optional<uint8_t> theme);

// ---- The logo.

struct LogoPlace {
    float anchor_x = 0.0f;
    float anchor_y = 0.0f;  // the bob included
    float scale = 1.0f;
    [[nodiscard]] std::array<float, 2> spark_point() const {
        return {anchor_x + 53.2f * scale, anchor_y + 45.8f * scale};
    }
};
// The logo's slow bob at `t` seconds: quarter units between -1.25 and 1.25.
[[nodiscard]] float logo_bob(float t);
[[nodiscard]] LogoPlace logo_place(const StageCanvas& c, float t);

// ---- The hero.

struct StageLine {
    float anchor_x = 0.0f;
    float stage_y = 0.0f;  // where the pedestal stands
};
[[nodiscard]] StageLine stage_line(const StageCanvas& c);

struct HeroPose {
    float hop = 0.0f;     // world units above the stance
    float breath = 1.0f;  // b: the figure's height factor, its width divided by its root
    uint32_t frame = 0;   // idle frame 0-7 or cheer frame 0-5
    bool cheering = false;
};
// Cheering with `cheer` seconds left of 1.05.
[[nodiscard]] HeroPose cheer_pose(float cheer);
// Breathing `idle_time` seconds into the idle loop.
[[nodiscard]] HeroPose idle_pose(float idle_time);
// The atlas frame of the pose: of look slot `look_slot` when a character look is worn, else of
// race `race`'s figure.
[[nodiscard]] uint32_t hero_frame(std::optional<uint16_t> look_slot, uint8_t race,
                                  const HeroPose& pose);

// ---- Particles.

struct SparkDraw {
    std::array<uint32_t, 4> r{};
    std::array<float, 4> u{};
    uint32_t sprite = 0;
    std::array<float, 2> velocity{0.0f, 0.0f};
    float life = 0.0f;
};
[[nodiscard]] SparkDraw spark_draw(uint32_t seed);

struct EmberDraw {
    uint32_t s = 0;
    float fx = 0.0f;  // the fractions of the canvas: across from the left, up from the bottom
    float fy = 0.0f;
    std::array<float, 2> point{0.0f, 0.0f};
    std::array<float, 4> u{};
    std::array<float, 3> colour{0.0f, 0.0f, 0.0f};
    uint32_t sprite = 0;
    std::array<float, 2> velocity{0.0f, 0.0f};
    float life = 0.0f;
};
// Ember `k` (counted from 1) of a frame whose clock reads `ms` milliseconds.
[[nodiscard]] EmberDraw ember_draw(uint32_t k, uint32_t ms, const StageCanvas& c);

}  // namespace dunavrel_client::menu_scene
