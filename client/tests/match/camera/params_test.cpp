// The camera's arithmetic: the two uniform blocks, the light cap, the arena rectangle, fade
// and bloom levels, the canvas fit, the world origin with its shake, and the backdrop.
#include "client/src/match/camera/params.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace dunavrel_client::camera {
namespace {

float float_at(std::span<const std::byte> bytes, size_t offset) {
    float v = 0.0f;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

Light light_at(float x, float y, float radius) {
    return {x, y, radius, 1.0f, {1.0f, 0.5f, 0.25f}, 2.0f};
}

TEST(CameraParams, LitBlockLaysOutTheLightingAsTheShaderReadsIt) {
    Lighting lighting;
    lighting.flash = {0.9f, 0.8f, 0.7f, 0.6f};
    lighting.ambient = {0.5f, 0.4f, 0.3f, 0.2f};
    lighting.vignette = 0.25f;
    lighting.saturation = 0.75f;
    lighting.light_steps = 3.0f;
    lighting.haze = 0.125f;
    lighting.lights = {{-100.0f, 30.0f, 16.0f, 1.5f, {0.1f, 0.2f, 0.3f}, 1.25f}};
    LitMaterial material;
    build_params(lighting, {480, 270}, {-120.0f, 43.0f}, {1, 2, 3, 4}, 0.5f, material.params);
    const auto bytes = material.uniform_bytes();
    ASSERT_EQ(bytes.size(), 10848u);

    struct Field {
        size_t offset;
        float value;
    };
    const Field fields[] = {
        {0, 480.0f}, {4, 270.0f},  {8, 0.0f},     {16, 0.5f},   {28, 0.2f},
        {32, 1.0f},  {44, 4.0f},   {48, 0.25f},   {52, 1.0f},   {56, 3.0f},
        {60, 0.75f}, {64, 0.9f},   {76, 0.6f},    {80, 0.125f}, {84, 0.5f},
        {88, 0.0f},  {96, 20.0f},  {100, 13.0f},  {104, 16.0f}, {108, 1.5f},
        {112, 0.0f}, {1632, 0.1f}, {1644, 1.25f}, {1648, 0.0f}, {3164, 0.0f},
    };
    for (const Field& f : fields) EXPECT_EQ(float_at(bytes, f.offset), f.value) << f.offset;

    // A picture shaken right and down by 3.875 and 1.9375 units over a light map 8 units wider
    // than the canvas on each side, the scene magnified by a punch of 0.25.
    ScreenMaterial screen;
    PictureFrame frame;
    frame.light_size = {496, 286};
    frame.margin = 8;
    frame.shake = {3.875f, -1.9375f};
    screen.params = build_screen_params(lighting, {480, 270}, frame, 0.25f, 0.5f);
    const auto sbytes = screen.uniform_bytes();
    ASSERT_EQ(sbytes.size(), 64u);
    const Field screen_fields[] = {
        {0, 496.0f / 270.0f}, {4, 286.0f / 270.0f}, {8, 3.875f / 496.0f}, {12, 1.9375f / 286.0f},
        {16, 0.25f},          {20, 0.75f},          {24, 0.125f},         {28, 0.5f},
        {32, 0.9f},           {44, 0.6f},           {48, 1.0f},           {52, 0.78f},
        {56, 0.48f},          {60, 0.8f},
    };
    for (const Field& f : screen_fields) EXPECT_EQ(float_at(sbytes, f.offset), f.value) << f.offset;
    EXPECT_TRUE(frame.moved(0.0f));
    // At rest the composite reads the scene and the light map where the window shows them.
    const ScreenParams rest = build_screen_params(lighting, {480, 270}, PictureFrame{}, 0.0f, 0.5f);
    EXPECT_EQ(rest.sizes, (Vec4{480.0f / 270.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(rest.glow_tint[3], 1.0f);
    EXPECT_FALSE(PictureFrame{}.moved(0.0f));
    EXPECT_TRUE(PictureFrame{}.moved(0.01f));
}

TEST(CameraParams, KeepsTheFirst96LightsThatTouchTheMap) {
    // Canvas 480 x 270 with its corner at (0, 0): light-map x = world x, y = -world y.
    Lighting lighting;
    lighting.lights.push_back(light_at(-500.0f, -100.0f, 10.0f));  // off the map: no slot
    lighting.lights.push_back(light_at(-10.0f, -100.0f, 10.0f));   // lx + r = 0: a slot
    lighting.lights.push_back(light_at(100.0f, 11.0f, 10.0f));     // above the top edge
    for (int i = 0; i < 147; ++i) lighting.lights.push_back(light_at(10.0f + i, -50.0f, 4.0f));
    Params p;
    build_params(lighting, {480, 270}, {0.0f, 0.0f}, {}, 0.0f, p);
    EXPECT_EQ(p.effects[1], 96.0f);
    EXPECT_EQ(p.lights[0], (Vec4{-10.0f, 100.0f, 10.0f, 1.0f}));
    EXPECT_EQ(p.colors[0], (Vec4{1.0f, 0.5f, 0.25f, 2.0f}));
    EXPECT_EQ(p.lights[1][0], 10.0f);
    EXPECT_EQ(p.lights[95][0], 104.0f);

    lighting.lights.resize(3);
    build_params(lighting, {480, 270}, {0.0f, 0.0f}, {}, 0.0f, p);
    EXPECT_EQ(p.effects[1], 1.0f);
    for (size_t i = 1; i < MAX_LIGHTS; ++i) {
        EXPECT_EQ(p.lights[i], Vec4{}) << i;
        EXPECT_EQ(p.colors[i], Vec4{}) << i;
    }
    lighting.lights.clear();
    build_params(lighting, {480, 270}, {0.0f, 0.0f}, {}, 0.0f, p);
    EXPECT_EQ(p.effects[1], 0.0f);
}

// The lights a tile lists, or none with `all` when it sends its texels through every light.
struct TileList {
    bool all = false;
    std::vector<uint32_t> lights;
};

TileList tile_list(const Params& p, size_t tile) {
    const auto byte = [&](size_t k) { return (p.tiles[tile][k / 4] >> (8 * (k % 4))) & 255u; };
    TileList out;
    const uint32_t n = byte(0);
    out.all = n == ALL_LIGHTS;
    if (!out.all)
        for (size_t k = 1; k <= n; ++k) out.lights.push_back(byte(k));
    return out;
}

// Whether the shader's light loop adds light `i` at light-map point (x, y).
bool reaches(const Params& p, size_t i, float x, float y) {
    const Vec4& l = p.lights[i];
    const float dx = x - l[0];
    const float dy = (y - l[1]) * p.colors[i][3];
    return std::sqrt(dx * dx + dy * dy) / std::max(l[2], 0.001f) < 1.0f;
}

TEST(CameraParams, EveryTileListsTheLightsThatReachItsTexels) {
    struct Case {
        const char* what;
        std::vector<Light> lights;
        std::array<uint32_t, 2> canvas;
    };
    const auto at = [](float x, float y, float radius, float flatten = 1.0f) {
        return Light{x, -y, radius, 1.0f, {1.0f, 1.0f, 1.0f}, flatten};
    };
    std::vector<Light> crowd;  // 40 lights over one spot: more than a tile lists
    for (int i = 0; i < 40; ++i) crowd.push_back(at(100.0f + 0.1f * i, 100.0f, 5.0f));
    crowd.push_back(at(400.0f, 200.0f, 10.0f));
    std::vector<Light> spread;
    for (int i = 0; i < 96; ++i)
        spread.push_back(at(static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 270),
                            4.0f + static_cast<float>(i % 9) * 9.0f, 0.5f + 0.25f * (i % 4)));
    const Case cases[] = {
        {"one light on a tile's corner", {at(48.0f, 45.0f, 10.0f)}, {480, 270}},
        {"a light on a tile's edge, its reach ending on the next",
         {at(24.0f, 10.0f, 24.0f)},
         {480, 270}},
        {"flattened, reaching further down", {at(240.0f, 135.0f, 20.0f, 0.25f)}, {480, 270}},
        {"no flatten: its whole column", {at(300.0f, 100.0f, 8.0f, 0.0f)}, {480, 270}},
        {"a radius that is not a number", {at(50.0f, 50.0f, NAN)}, {480, 270}},
        {"half off the map", {at(-5.0f, 268.0f, 30.0f)}, {480, 270}},
        {"a crowd", crowd, {480, 270}},
        {"96 lights on another canvas", spread, {600, 264}},
    };
    for (const Case& c : cases) {
        Lighting lighting;
        lighting.lights = c.lights;
        Params p;
        build_params(lighting, c.canvas, {0.0f, 0.0f}, {}, 0.0f, p);
        const auto count = static_cast<size_t>(p.effects[1]);
        ASSERT_GT(count, 0u) << c.what;
        // Every texel centre, and points half a texel outside the map, as the shader finds
        // their tile.
        for (float y = -0.5f; y <= static_cast<float>(c.canvas[1]) + 0.5f; y += 1.0f)
            for (float x = -0.5f; x <= static_cast<float>(c.canvas[0]) + 0.5f; x += 1.0f) {
                const auto cell = [](float v, float size, size_t tiles) {
                    return static_cast<size_t>(
                        std::clamp(std::floor(v / size * static_cast<float>(tiles)), 0.0f,
                                   static_cast<float>(tiles - 1)));
                };
                const size_t tile =
                    cell(y, static_cast<float>(c.canvas[1]), LIGHT_TILES_Y) * LIGHT_TILES_X +
                    cell(x, static_cast<float>(c.canvas[0]), LIGHT_TILES_X);
                const TileList list = tile_list(p, tile);
                if (list.all) continue;
                ASSERT_TRUE(std::ranges::is_sorted(list.lights)) << c.what;
                for (size_t i = 0; i < count; ++i) {
                    const bool listed = std::ranges::find(list.lights, i) != list.lights.end();
                    const bool unbounded = std::isnan(p.lights[i][2]);
                    ASSERT_TRUE(listed || (!unbounded && !reaches(p, i, x, y)))
                        << c.what << ": light " << i << " at " << x << "," << y;
                }
            }
    }
}

TEST(CameraParams, TilesListOnlyTheLightsNearThemAndCrowdedTilesTakeEveryLight) {
    Lighting lighting;
    for (int i = 0; i < 40; ++i)
        lighting.lights.push_back({100.0f, -100.0f, 5.0f, 1.0f, {1.0f, 1.0f, 1.0f}, 1.0f});
    lighting.lights.push_back({400.0f, -200.0f, 10.0f, 1.0f, {1.0f, 1.0f, 1.0f}, 1.0f});
    Params p;
    build_params(lighting, {480, 270}, {0.0f, 0.0f}, {}, 0.0f, p);
    // Tiles of 24 by 22.5 texels: the crowd's tile (4, 4) takes every light, the lone light's
    // tile (16, 8) lists it alone, a tile far from both lists none.
    EXPECT_TRUE(tile_list(p, 4 * LIGHT_TILES_X + 4).all);
    const TileList lone = tile_list(p, 8 * LIGHT_TILES_X + 16);
    EXPECT_FALSE(lone.all);
    EXPECT_EQ(lone.lights, std::vector<uint32_t>{40});
    const TileList empty = tile_list(p, 0);
    EXPECT_FALSE(empty.all);
    EXPECT_TRUE(empty.lights.empty());
}

TEST(CameraParams, ArenaIsTheWholeCanvasWithoutAMatchElseTheVisibleCells) {
    EXPECT_EQ(arena_rect(nullptr, {480, 270}, {-120.0f, 43.0f}), (Vec4{0, 0, 480, 270}));
    View view;
    EXPECT_EQ(arena_rect(&view, {480, 270}, {-120.0f, 43.0f}), (Vec4{120, 39, 360, 251}));
    view.cols = 30;
    view.rows = 15;
    view.scroll = {16.0f, 32.0f};
    EXPECT_EQ(arena_rect(&view, {600, 264}, {-60.0f, 24.0f}), (Vec4{76, 52, 556, 296}));
}

TEST(CameraParams, FadeAndBloomFollowTheEffectsLevel) {
    struct Case {
        FadeClock clock;
        EffectsLevel effects;
        float fade;
    };
    const Case fades[] = {
        {{-10.0f, 0.0f}, EffectsLevel::High, 0.0f},  {{5.0f, 5.0f}, EffectsLevel::High, 1.0f},
        {{5.0f, 5.2f}, EffectsLevel::Low, 0.5f},     {{5.0f, 5.4f}, EffectsLevel::High, 0.0f},
        {{5.0f, 9.0f}, EffectsLevel::High, 0.0f},    {{9.0f, 5.0f}, EffectsLevel::High, 1.0f},
        {{5.0f, 5.0f}, EffectsLevel::Minimal, 0.0f}, {{5.0f, 5.2f}, EffectsLevel::Minimal, 0.0f},
    };
    for (const Case& c : fades)
        EXPECT_NEAR(fade_value(c.clock, c.effects), c.fade, 1e-5f)
            << c.clock.start << " " << c.clock.now;

    EXPECT_EQ(bloom_intensity(EffectsLevel::Minimal, false), 0.0f);
    EXPECT_EQ(bloom_intensity(EffectsLevel::Low, false), 0.07f);
    EXPECT_EQ(bloom_intensity(EffectsLevel::High, false), 0.12f);
    EXPECT_EQ(bloom_intensity(EffectsLevel::High, true), 0.0f);
}

TEST(CameraParams, CanvasFitsTheWindow) {
    struct Case {
        uint32_t w, h;
        float scale_factor;
        bool touch, in_match;
        uint32_t cols, rows;
        uint8_t level;
        std::optional<ResolutionPreset> resolution;
        std::array<uint32_t, 2> canvas, scene;
        std::array<float, 2> quad;
        uint32_t margin;  // units beyond the canvas, a whole number of scene pixels
    };
    constexpr auto HIGH = ResolutionPreset::High;
    constexpr auto MEDIUM = ResolutionPreset::Medium;
    constexpr auto LOW = ResolutionPreset::Low;
    // The scene as large as the window shows the canvas when that is a whole number of pixels a
    // unit, up to 4; the next whole number up between whole numbers, up to 4; then the render
    // scale level and the resolution setting take shares of that.
    const Case cases[] = {
        {1440, 810, 1, false, true, 15, 13, 0, {}, {480, 270}, {1440, 810}, {1440, 810}, 7},
        {1440, 810, 1, false, false, 15, 13, 0, HIGH, {480, 270}, {1440, 810}, {1440, 810}, 7},
        {1920, 1080, 1, false, true, 15, 13, 0, {}, {480, 270}, {1920, 1080}, {1920, 1080}, 7},
        {3840, 2160, 1, false, false, 15, 13, 0, {}, {480, 270}, {1920, 1080}, {3840, 2160}, 7},
        {1280, 1024, 1, false, false, 15, 13, 0, {}, {460, 368}, {1380, 1104}, {1280, 1024}, 7},
        {2880, 1620, 1, false, false, 15, 13, 0, {}, {480, 270}, {1920, 1080}, {2880, 1620}, 7},
        {960, 540, 1, false, true, 15, 13, 0, {}, {480, 270}, {960, 540}, {960, 540}, 7},
        {1024, 768, 1, false, true, 15, 13, 0, LOW, {405, 304}, {608, 456}, {1023.16f, 768}, 0},
        {3840, 1080, 1, false, true, 15, 13, 0, {}, {648, 270}, {2592, 1080}, {2592, 1080}, 7},
        {1080, 2340, 3, true, true, 15, 17, 0, {}, {248, 537}, {992, 2148}, {360, 779.516f}, 7},
        {1440, 810, 1, false, true, 15, 13, 1, {}, {480, 270}, {960, 540}, {1440, 810}, 7},
        {1440, 810, 1, false, true, 15, 13, 2, {}, {480, 270}, {720, 405}, {1440, 810}, 8},
        {1440, 810, 1, false, true, 15, 13, 0, MEDIUM, {480, 270}, {1080, 608}, {1440, 810}, 0},
        {1440, 810, 1, false, true, 15, 13, 0, LOW, {480, 270}, {720, 405}, {1440, 810}, 8},
        {1440, 810, 1, false, true, 15, 13, 2, LOW, {480, 270}, {360, 203}, {1440, 810}, 0},
        {1920, 1080, 1, false, true, 15, 13, 1, MEDIUM, {480, 270}, {960, 540}, {1920, 1080}, 7},
        // A campaign level 21 cells wide, its canvas shown 2.55 pixels a unit, draws 3.
        {1440, 810, 1, false, true, 21, 13, 0, {}, {564, 317}, {1692, 951}, {1440, 809.36f}, 7},
    };
    for (const Case& c : cases) {
        View view;
        view.cols = c.cols;
        view.rows = c.rows;
        const CanvasFit fit =
            fit_canvas(c.w, c.h, c.touch, c.in_match, view, c.level, c.resolution);
        EXPECT_EQ(fit.canvas, c.canvas) << c.w << "x" << c.h;
        EXPECT_EQ(fit.scene, c.scene) << c.w << "x" << c.h;
        const auto quad = screen_quad_size(c.w / c.scale_factor, c.h / c.scale_factor, fit.canvas);
        EXPECT_NEAR(quad[0], c.quad[0], 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(quad[1], c.quad[1], 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(picture_margin(fit), c.margin) << c.w << "x" << c.h;
        EXPECT_GT(static_cast<float>(c.margin) + 0.5f, c.margin > 0 ? MAX_SHAKE : 0.0f);
    }
    // A scene capped at 4096 pixels keeps no margin beyond it.
    EXPECT_EQ(picture_margin(CanvasFit{{1024, 270}, {4096, 1080}, 4.0f}), 0u);
}

TEST(CameraParams, OriginShakeAndBackdropPlaceTheWorld) {
    const View view;
    for (const bool in_match : {true, false}) {
        const auto origin = canvas_origin(view, {480, 270}, in_match, false);
        EXPECT_EQ(origin, (std::array<float, 2>{-120.0f, 43.0f})) << in_match;
    }
    const BackdropGeometry back = backdrop_geometry({-120.0f, 43.0f}, {480, 270});
    EXPECT_EQ(back.translation, (std::array<float, 3>{128.0f, -128.0f, -10.0f}));
    EXPECT_EQ(back.size, (render::Vec2{768.0f, 768.0f}));
    // Crossing a multiple of 256 moves the backdrop by exactly one tile.
    const BackdropGeometry next = backdrop_geometry({-120.0f + 256.0f, 43.0f}, {480, 270});
    EXPECT_EQ(next.translation[0], back.translation[0] + 256.0f);

    // Portrait touch in a match keeps room for the controls.
    View tall;
    tall.rows = 17;
    const auto portrait = canvas_origin(tall, {248, 537}, true, true);
    // The area's top edge is at y = 24 (the strip above the cells).
    EXPECT_GE(portrait[1] - 24.0f, 58.0f);

    // A view following its player stands where a still view would at quarter units, and moves
    // the canvas by exactly its scroll at whole pixels of a third of a unit, which quarter
    // units would round away.
    View followed;
    followed.cols = 30;
    followed.rows = 15;
    View still = followed;
    followed.follow = 0;
    for (const float x : {0.0f, 100.25f, 37.5f}) {
        followed.scroll = still.scroll = {x, x + 0.5f};
        EXPECT_EQ(canvas_origin(followed, {480, 270}, true, false),
                  canvas_origin(still, {480, 270}, true, false))
            << x;
    }
    followed.scroll = {0.0f, 0.0f};
    const auto base = canvas_origin(followed, {480, 270}, true, false);
    for (const int n : {1, 2, 301, 1000}) {
        followed.scroll = {static_cast<float>(n) / 3.0f, static_cast<float>(2 * n) / 3.0f};
        const auto moved = canvas_origin(followed, {480, 270}, true, false);
        EXPECT_NEAR((moved[0] - base[0]) * 3.0f, static_cast<float>(n), 1e-3f) << n;
        EXPECT_NEAR((base[1] - moved[1]) * 3.0f, static_cast<float>(2 * n), 1e-3f) << n;
    }

    // Whole scene pixels of 1/3, 1/4 and 2/3 units, never past the farthest shake; the frames
    // that move are those a quarter-unit shake moves, by the nearest whole pixel to its quarter.
    for (const float per_unit : {3.0f, 4.0f, 1.5f})
        for (const float trauma : {1.0f, 0.3f})
            for (int frame = 0; frame < 200; ++frame) {
                const float t = frame / 60.0f;
                const auto offset = shake_offset(trauma, 1.0f, t, 1.0f / per_unit);
                const auto quarters = shake_offset(trauma, 1.0f, t, 0.25f);
                for (size_t i = 0; i < 2; ++i) {
                    const float v = offset[i];
                    EXPECT_LE(std::abs(v), MAX_SHAKE);
                    EXPECT_FLOAT_EQ(v * per_unit, std::round(v * per_unit));
                    EXPECT_EQ(v == 0.0f, quarters[i] == 0.0f) << per_unit << " " << frame;
                    EXPECT_LE(std::abs(v - quarters[i]), 1.0f / per_unit) << per_unit;
                }
            }
    EXPECT_EQ(shake_offset(0.0f, 1.0f, 3.0f, 0.25f), (std::array<float, 2>{0.0f, 0.0f}));

    EXPECT_FALSE(theme_tint(255).has_value());
    EXPECT_EQ(theme_tint(6), (std::array<float, 3>{1.16f, 0.86f, 0.78f}));
}

TEST(CameraParams, ALightsChangeLightsTheMapOnlyWithinItsReach) {
    Params before;
    before.canvas = {480, 270, 0, 0};
    before.ambient = {0.2f, 0.2f, 0.2f, 1};
    before.effects = {0.35f, 2, 0, 1};
    before.lights[0] = {100, 50, 10, 2};
    before.colors[0] = {1, 0.5f, 0.25f, 1};
    before.lights[1] = {300, 200, 20, 1};
    before.colors[1] = {1, 1, 1, 0.5f};
    using Box = std::array<float, 4>;
    // A box of light-map texels, one wider on each side, as texture coordinates.
    const auto box = [](float x0, float y0, float x1, float y1) {
        return Box{(x0 - 1) / 480, (y0 - 1) / 270, (x1 + 1) / 480, (y1 + 1) / 270};
    };
    struct Case {
        const char* what;
        void (*change)(Params&);
        std::optional<std::vector<Box>> want;
    };
    const Case cases[] = {
        {"nothing", [](Params&) {}, std::vector<Box>{}},
        {"a light moved", [](Params& p) { p.lights[0][0] = 120; },
         std::vector<Box>{box(90, 40, 110, 60), box(110, 40, 130, 60)}},
        {"a flattened light dimmed: its reach is taller than wide",
         [](Params& p) { p.lights[1][3] = 0.5f; },
         std::vector<Box>{box(280, 160, 320, 240), box(280, 160, 320, 240)}},
        {"the last light gone", [](Params& p) { p.effects[1] = 1; },
         std::vector<Box>{box(280, 160, 320, 240)}},
        {"a light come",
         [](Params& p) {
             p.effects[1] = 3;
             p.lights[2] = {10, 10, 4, 1};
             p.colors[2] = {1, 1, 1, 1};
         },
         std::vector<Box>{box(6, 6, 14, 14)}},
        {"a light gone from before the last: the last moves along the list",
         [](Params& p) {
             p.effects[1] = 1;
             p.lights[0] = p.lights[1];
             p.colors[0] = p.colors[1];
         },
         std::vector<Box>{box(90, 40, 110, 60)}},
        {"a light come first: the others move along the list",
         [](Params& p) {
             p.effects[1] = 3;
             for (size_t i : {2u, 1u}) {
                 p.lights[i] = p.lights[i - 1];
                 p.colors[i] = p.colors[i - 1];
             }
             p.lights[0] = {10, 10, 4, 1};
             p.colors[0] = {1, 1, 1, 1};
         },
         std::vector<Box>{box(6, 6, 14, 14)}},
        {"the flash, which only the composite shows", [](Params& p) { p.flash = {1, 1, 1, 0.5f}; },
         std::vector<Box>{}},
        {"the ambient light", [](Params& p) { p.ambient[0] = 0.3f; }, std::nullopt},
        {"the fade", [](Params& p) { p.extra[1] = 0.5f; }, std::nullopt},
        {"a light without a flatten reaches every row", [](Params& p) { p.colors[0][3] = 0; },
         std::nullopt},
        {"a count that is no number", [](Params& p) { p.effects[1] = NAN; }, std::nullopt},
    };
    for (const Case& c : cases) {
        Params now = before;
        c.change(now);
        const auto got = lit_changed_part(before, now);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (!got) continue;
        ASSERT_EQ(got->size(), c.want->size()) << c.what;
        for (size_t i = 0; i < got->size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ((*got)[i][k], (*c.want)[i][k]) << c.what << " box " << i;
    }
}

}  // namespace
}  // namespace dunavrel_client::camera
