// The menu stage's arithmetic: every value the stage systems compute from their inputs.
#include "client/src/shell/menu_scene/layout.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/src/shell/menu_scene/inputs.hpp"

namespace dunavrel_client::menu_scene {
namespace {

// Turns the canvas, the clock, the settings and a seed into the numbers the stage systems draw
// with. The functions keep no state between calls, so equal arguments give equal results and both
// systems that place the logo agree on its spark point. Canvas measures go through the fits and
// places, times through the bob and the poses, and seeds through the xorshift steps into particle
// draws. World y points up, so heights are taken downwards from the canvas top.
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr float LANDSCAPE_ASPECT = 16.0f / 9.0f;
constexpr float PORTRAIT_ASPECT = 0.5625f;
constexpr float CHEER_SECONDS = 1.05f;
constexpr float IDLE_LOOP_SECONDS = 1.35f;

// Frames of a hero entry: eight idle, then six cheering.
constexpr uint32_t IDLE_FRAMES = 8;
constexpr uint32_t RACE_FIGURE_FRAMES = 14;
// Where a look sheet's cheering frames start.
constexpr uint32_t LOOK_CHEER_FRAME = 54;

// Indexed by theme number, so the order matters. `inputs::choice_theme` drops numbers above 8, so
// a tenth entry needs that limit raised too.
constexpr std::array<ThemeColours, 9> THEMES = {{
    {{1.10f, 0.93f, 0.84f}, {1.0f, 0.67f, 0.27f}},
    {{0.82f, 1.04f, 1.15f}, {0.35f, 0.78f, 0.94f}},
    {{0.95f, 0.98f, 1.06f}, {1.0f, 0.75f, 0.24f}},
    {{1.08f, 0.95f, 0.84f}, {1.0f, 0.71f, 0.35f}},
    {{0.90f, 0.96f, 1.10f}, {1.0f, 0.31f, 0.27f}},
    {{0.88f, 1.02f, 0.94f}, {0.75f, 0.88f, 1.0f}},
    {{1.16f, 0.86f, 0.78f}, {1.0f, 0.47f, 0.16f}},
    {{0.80f, 1.00f, 1.08f}, {0.43f, 1.0f, 0.71f}},
    {{1.05f, 0.86f, 1.14f}, {1.0f, 0.86f, 0.35f}},
}};
constexpr ThemeColours NO_THEME = {{1.0f, 1.0f, 1.0f}, {1.0f, 0.72f, 0.38f}};

}  // namespace

float nearest(float v) {
    return std::round(v);
}

float snap_quarter(float v) {
    return nearest(4.0f * v) / 4.0f;
}

// The negated test also sends NaN to 0. Both bounds are checked before the cast, which is
// undefined for values outside the range.
uint32_t to_u32(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

// Zero maps to zero, so callers must start from a nonzero value.
uint32_t xorshift_step(uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and rounding cannot
// reach 1.
float unit_of(uint32_t r) {
    return static_cast<float>(r & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

bool portrait_touch(const StageCanvas& c) {
    return c.touch_layout && c.width < c.height;
}

// Unlike `portrait_touch`, the picture's choice ignores the touch layout; a square canvas takes
// the landscape one.
BackdropFit backdrop_fit(const StageCanvas& c) {
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    BackdropFit fit;
    fit.portrait = h > w;
    const float aspect = fit.portrait ? PORTRAIT_ASPECT : LANDSCAPE_ASPECT;
    // Covers the canvas by matching one side and overflowing the other: 600 by 270 gives 600 by
    // 337.5, cut by 33.75 at top and bottom.
    fit.size =
        w / std::max(h, 1.0f) >= aspect ? std::array{w, w / aspect} : std::array{aspect * h, h};
    fit.translation = {c.left + 0.5f * w, c.top - 0.5f * h, -5.0f};
    return fit;
}

// The two parts add up to intensity times flicker: 0.72 at flicker 0.88 gives 0.6768 and -0.0432,
// together 0.6336.
TorchLights torch_lights(float intensity, float flicker) {
    return {intensity * TorchLights::MEAN, intensity * (flicker - TorchLights::MEAN)};
}

// Level 0 keeps the defaults on every screen: no lights, haze or vignette, and full brightness. At
// level 1 the brightness is 0.98 at home and 0.84 elsewhere.
StageLevels stage_levels(uint8_t effects, bool home) {
    StageLevels l;
    if (effects == 0) return l;
    l = effects == 1 ? StageLevels{0.45f, 0.94f, 0.04f, 0.18f}
                     : StageLevels{0.80f, 0.88f, 0.08f, 0.28f};
    if (home) {
        l.brightness = std::min(l.brightness + 0.04f, 1.0f);
    } else {
        l.brightness -= 0.10f;
        l.vignette = std::max(l.vignette, 0.24f);
    }
    return l;
}

std::array<float, 4> stage_ambient(float brightness) {
    return {std::min(0.96f * brightness, 1.0f), std::min(0.93f * brightness, 1.0f),
            std::min(1.04f * brightness, 1.0f), 1.0f};
}

// A missing or out-of-range theme falls back to the neutral colours.
ThemeColours theme_colours(std::optional<uint8_t> theme) {
    return theme && *theme < THEMES.size() ? THEMES[*theme] : NO_THEME;
}

std::array<float, 3> dimmed_tint(std::optional<uint8_t> theme) {
    const std::array<float, 3> t = theme_colours(theme).tint;
    return {0.44f * t[0], 0.46f * t[1], 0.54f * t[2]};
}

// The peak of 1.2 snaps to 1.25, as 4.8 rounds to 5 quarters.
float logo_bob(float t) {
    return snap_quarter(1.2f * std::sin(1.8f * t));
}

LogoPlace logo_place(const StageCanvas& c, float t) {
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    const bool portrait = portrait_touch(c);
    // Landscape canvases lower than 262 tighten the margin, by 4.8 at most: a height of 246 gives
    // 28.2.
    const float top_margin =
        portrait ? 50.0f : 33.0f - 0.3f * std::min(16.0f, std::max(0.0f, 262.0f - h));
    const float stage_height = portrait ? 516.0f : 270.0f;
    const float logo_drop = portrait ? 54.0f : 46.98f;
    // Centres the stage on taller canvases, less 8 units: a landscape height of 300 drops it by 7.
    // `stage_line` repeats this term, so change both together or the logo and the hero drift
    // apart.
    const float extra_drop = nearest(std::max(0.0f, (h - stage_height) * 0.5f - 8.0f));
    LogoPlace place;
    place.scale = portrait ? 1.0f : 0.87f;
    place.anchor_x = snap_quarter(0.5f * w + c.left);
    place.anchor_y = (c.top - top_margin - extra_drop - logo_drop) + logo_bob(t);
    return place;
}

// On the default 480 by 270 canvas the line is at 135 - 158 = -23. Low landscape canvases raise it
// by up to 16 units.
StageLine stage_line(const StageCanvas& c) {
    const float h = static_cast<float>(c.height);
    const float w = static_cast<float>(c.width);
    float y0 = 0.0f;
    if (portrait_touch(c))
        y0 = c.top - nearest(std::max(0.0f, (h - 516.0f) * 0.5f - 8.0f)) - 198.0f;
    else
        y0 = c.top - nearest(std::max(0.0f, (h - 270.0f) * 0.5f - 8.0f)) - 158.0f +
             std::min(16.0f, std::max(0.0f, 262.0f - h));
    return {snap_quarter(0.5f * w + c.left), snap_quarter(y0)};
}

HeroPose cheer_pose(float cheer) {
    const float p = std::clamp(1.0f - cheer / CHEER_SECONDS, 0.0f, 1.0f);
    const float a = std::abs(std::sin(TAU * p));
    const float q = 2.0f * p - std::trunc(2.0f * p);
    HeroPose pose;
    pose.cheering = true;
    pose.hop = 7.5f * a;
    pose.breath = 0.96f + 0.08f * a;
    pose.frame = q < 0.12f ? 0 : q < 0.30f ? 1 : q < 0.54f ? 2 : q < 0.76f ? 3 : q < 0.90f ? 4 : 5;
    return pose;
}

HeroPose idle_pose(float idle_time) {
    const float loops = idle_time / IDLE_LOOP_SECONDS;
    const float phase = loops - std::floor(loops);
    HeroPose pose;
    pose.breath = 1.0f + 0.011f * std::sin(TAU * phase);
    // The cap keeps the frame among the eight idle pictures even for a phase of 1. Half a loop,
    // 0.675 seconds, gives frame 4.
    pose.frame = std::min(static_cast<uint32_t>(8.0f * phase), IDLE_FRAMES - 1);
    return pose;
}

// Slots past the last sheet show the last one, and races wrap at four. Race 2 in cheer frame 3 is
// 28 + 8 + 3 = 39 frames past `HERO_FIRST`.
uint32_t hero_frame(std::optional<uint16_t> look_slot, uint8_t race, const HeroPose& pose) {
    if (look_slot) {
        const uint32_t m = std::min<uint32_t>(*look_slot, inputs::LOOK_SHEETS - 1);
        const uint32_t first = inputs::LOOK_FIRST + inputs::LOOK_FRAMES * m;
        return first + (pose.cheering ? LOOK_CHEER_FRAME : 0) + pose.frame;
    }
    const uint32_t first = inputs::HERO_FIRST + RACE_FIGURE_FRAMES * (race % 4u);
    return first + (pose.cheering ? IDLE_FRAMES : 0) + pose.frame;
}

SparkDraw spark_draw(uint32_t seed) {
    SparkDraw d;
    // Setting the low bit keeps the generator off zero, where it would stay; seeds 6 and 7
    // therefore give the same spark.
    uint32_t x = seed | 1u;
    for (size_t i = 0; i < 4; ++i) {
        x = xorshift_step(x);
        d.r[i] = x;
        d.u[i] = unit_of(x);
    }
    d.sprite = d.u[3] < 0.4f ? inputs::SPARK_ROUND : inputs::SPARK_DROP;
    d.life = 0.2f + 0.24999999f * d.u[2];
    d.velocity = {60.0f * d.u[0] - 30.0f, 40.0f * d.u[1] + 10.0f};
    return d;
}

EmberDraw ember_draw(uint32_t k, uint32_t ms, const StageCanvas& c) {
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    EmberDraw d;
    // The multiplier is odd, so different counts within one millisecond give different values.
    d.s = (k * 0x61C88647u) ^ ms;
    const float j = static_cast<float>(d.s % 23u) / 100.0f;
    // Embers alternate between the sides by count, leaving the middle free: even ones start at
    // 0.04 to 0.26 of the width, odd ones at 0.74 to 0.96.
    d.fx = k % 2 == 0 ? j + 0.04f : 0.96f - j;
    d.fy = static_cast<float>((d.s >> 5) % 62u) / 100.0f + 0.14f;
    d.point = {c.left + d.fx * w, c.top - h * (1.0f - d.fy)};
    uint32_t x = d.s | 1u;
    for (size_t i = 0; i < 4; ++i) {
        x = xorshift_step(x);
        d.u[i] = unit_of(x);
    }
    d.colour = k % 3 == 0 ? std::array{1.4f, 2.4f, 2.8f} : std::array{2.6f, 2.0f, 0.6f};
    d.sprite = d.u[3] < 0.35f ? inputs::SPARK_ROUND : inputs::SPARK_DROP;
    d.velocity = {10.0f * d.u[0] - 5.0f, 8.0f * d.u[1] + 6.0f};
    // The factor is the single-precision difference, 1.1999999.
    constexpr float LONGEST = 2.8f, SHORTEST = 1.6f;
    d.life = SHORTEST + d.u[2] * (LONGEST - SHORTEST);
    return d;
}

}  // namespace dunavrel_client::menu_scene
