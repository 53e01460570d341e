// The camera rig under a real (virtual) display: a frame through the three passes, and texels
// of the light map and of the composite against a CPU reference of the two shaders.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/tests/support/scene_window.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::camera {
namespace {

using render::linear_to_srgb;
using Rgb = std::array<float, 3>;

// What the test's feeder writes into the lighting every frame.
struct Scenario {
    Lighting lighting;
    std::optional<float> fade_age;  // seconds since a fade started
    bool flat_scene = true;
};

void feed_scenario(dunavrel_engine::SystemCtx& ctx) {
    const Scenario& s = ctx.resource<Scenario>();
    *ctx.resource_mut<Lighting>() = s.lighting;
    auto clock = ctx.resource_mut<FadeClock>();
    clock->start = s.fade_age ? clock.get().now - *s.fade_age : -10.0f;
}

// Bloom would add light to bright references; the composite is compared without it.
void no_bloom(dunavrel_engine::SystemCtx& ctx) {
    ctx.world().query<const ScreenCamera, render::Bloom>().each(
        [](const ScreenCamera&, dunavrel_engine::Mut<render::Bloom> b) { b->intensity = 0.0f; });
}

uint8_t byte_of(float linear) {
    return static_cast<uint8_t>(std::lround(linear_to_srgb(std::clamp(linear, 0.0f, 1.0f)) * 255));
}
// A light-map byte holds its value as it is.
uint8_t plain_byte_of(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The light map's shader at light-map point p: rgb (light / 2) and glow.
std::array<float, 4> lit_reference(const Params& P, float px, float py) {
    Rgb light{P.ambient[0], P.ambient[1], P.ambient[2]};
    float glow = 0;
    const float dx = std::max(std::max(P.arena[0] - px, px - P.arena[2]), 0.0f);
    const float dy = std::max(std::max(P.arena[1] - py, py - P.arena[3]), 0.0f);
    const float dist = std::hypot(dx, dy);
    if (dist > 0) {
        const float below = py >= P.arena[3] ? 1.45f : 1.0f;
        const float contact = 1 - 0.56f * std::exp(-std::pow(dist / (11 * below), 1.35f));
        const float falloff = 1.0f + (0.42f - 1.0f) * smoothstep(6, 130, dist);
        for (float& c : light) c *= P.ambient[3] * contact * falloff;
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(P.effects[1]); ++i) {
        const Vec4& l = P.lights[i];
        const Vec4& c = P.colors[i];
        const float t = std::hypot(px - l[0], (py - l[1]) * c[3]) / std::max(l[2], 0.001f);
        if (t >= 1) continue;
        const float k = 1 - t;
        for (int ch = 0; ch < 3; ++ch) light[ch] += c[ch] * (k * k * l[3]);
        glow += (c[0] * 0.333f + c[1] * 0.333f + c[2] * 0.334f) * (k * k * k * l[3]);
    }
    return {std::clamp(light[0] * 0.5f, 0.0f, 1.0f), std::clamp(light[1] * 0.5f, 0.0f, 1.0f),
            std::clamp(light[2] * 0.5f, 0.0f, 1.0f), std::clamp(glow, 0.0f, 1.0f)};
}

// The composite's shader for one fragment, the light map as stored (plain bytes).
Rgb screen_reference(const ScreenParams& S, Rgb base, std::array<uint8_t, 4> lm, float u, float v) {
    Rgb color;
    for (int c = 0; c < 3; ++c)
        color[c] = base[c] * (lm[c] / 255.0f) * 2 + S.glow_tint[c] * (lm[3] / 255.0f * S.fx[2]);
    const float gray = color[0] * 0.3f + color[1] * 0.59f + color[2] * 0.11f;
    for (float& c : color) c = gray + (c - gray) * S.fx[1];
    const float aspect = S.sizes[0] / std::max(S.sizes[1], 1.0f);
    const float r = std::hypot((u - 0.5f) * aspect, v - 0.5f);
    const float vig = 1 - S.fx[0] * smoothstep(0.5f, 1.15f, r);
    for (int c = 0; c < 3; ++c) {
        color[c] *= vig;
        color[c] = color[c] + (S.flash[c] - color[c]) * S.flash[3];
    }
    const float fade = S.fx[3];
    if (fade > 0) {
        const float edge = smoothstep(fade * 1.15f - 0.15f, fade * 1.15f, r);
        for (float& c : color) c *= 1 - fade * (1 - edge * 0.45f);
    }
    return color;
}

// The test may read the scene in its own way: the sampler it names replaces the rig's.
struct SceneSamplerOverride {
    std::optional<render::Sampler> sampler;
};

void override_scene_sampler(dunavrel_engine::SystemCtx& ctx) {
    const auto& wanted = ctx.resource<SceneSamplerOverride>().sampler;
    if (!wanted) return;
    auto images = ctx.resource_mut<render::Assets<render::Image>>();
    const auto scene = ctx.resource<RenderTargets>().scene;
    if (images.get().get(scene)->sampler != *wanted)
        images.bypass().get_mut(scene)->sampler = *wanted;
}

struct CameraGl : ::testing::Test {
    explicit CameraGl(uint32_t width = 1440, uint32_t height = 810) {
        dunavrel_client::testing::insert_fixed_window(app, width, height);
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                        &render::render_plugin>();
        // Of the game's assets the camera shows only the cave texture.
        assets::GameAssets game;
        game.cave_texture = assets::cave_texture::load(
            app.world().resource_mut<render::Assets<render::Image>>().bypass());
        app.insert_resource(std::move(game));
        app.add_plugins<&plugin>();
        app.insert_resource(Scenario{});
        app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&feed_scenario>());
        app.add_systems(dunavrel_engine::PostUpdate,
                        dunavrel_engine::system<&no_bloom>().after<&update_bloom>());
        app.insert_resource(SceneSamplerOverride{});
        app.add_systems(dunavrel_engine::PostUpdate,
                        dunavrel_engine::system<&override_scene_sampler>().after<&update_bloom>());
    }
    bool ready() { return app.world().contains_resource<render::RendererState>(); }
    Scenario& scenario() { return app.world().resource_mut<Scenario>().bypass(); }

    // A flat colour over the whole canvas, so that the scene is the same at every pixel.
    void flat_scene(Rgb color) {
        auto images = app.world().resource_mut<render::Assets<render::Image>>();
        render::Sprite s;
        s.image = images->add(render::Image::filled(2, 2, {255, 255, 255, 255}));
        s.custom_size = render::Vec2{4000, 4000};
        s.color = {color[0], color[1], color[2], 1};
        app.world().spawn(s, render::Transform{});
        base = color;
    }
    // A checker of single texels, one scene pixel each, over a 64 x 64 pixel square at the
    // world's origin, read by its sprite without filtering.
    void checker_scene() {
        auto images = app.world().resource_mut<render::Assets<render::Image>>();
        render::Image image = render::Image::filled(64, 64, {0, 0, 0, 255});
        for (uint32_t y = 0; y < 64; ++y)
            for (uint32_t x = 0; x < 64; ++x)
                if ((x + y) % 2 == 0) image.set_pixel(x, y, {230, 200, 170, 255});
        image.sampler = render::Sampler::nearest();
        render::Sprite s;
        s.image = images->add(std::move(image));
        s.custom_size = render::Vec2{16, 16};
        app.world().spawn(s, render::Transform{});
    }
    render::CapturedImage capture(render::RenderTarget source) {
        app.world().resource_mut<render::Screenshots>()->capture(source);
        app.update();
        auto shots = app.world().resource_mut<render::Screenshots>();
        EXPECT_EQ(shots->captured.size(), 1u);
        render::CapturedImage shot = shots->captured.back();
        shots->captured.clear();
        return shot;
    }
    static std::array<uint8_t, 4> texel(const render::CapturedImage& shot, uint32_t x, uint32_t y) {
        const size_t i = (size_t{y} * shot.width + x) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
    }
    const Params& params() {
        return app.world()
            .resource<render::Assets<LitMaterial>>()
            .get(app.world().resource<RenderTargets>().lit_material)
            ->params;
    }
    const ScreenParams& screen_params() {
        return app.world()
            .resource<render::Assets<ScreenMaterial>>()
            .get(app.world().resource<RenderTargets>().screen_material)
            ->params;
    }
    // World point of the centre of light-map texel (i, j).
    std::array<float, 2> world_of(float lx, float ly) {
        const auto origin = app.world().resource<RenderTargets>().light_origin;
        return {lx + origin[0], origin[1] - ly};
    }

    // Checks light-map texels and window pixels (at light-map texel centres) against the
    // reference of the two shaders.
    void expect_matches(const char* what, std::initializer_list<std::array<uint32_t, 2>> at) {
        expect_matches(what, std::vector<std::array<uint32_t, 2>>(at));
    }
    void expect_matches(const char* what, const std::vector<std::array<uint32_t, 2>>& at) {
        const render::CapturedImage lm = capture(
            render::RenderTarget::to_image(app.world().resource<RenderTargets>().light_map));
        const render::CapturedImage window = capture(render::RenderTarget::window());
        ASSERT_EQ(lm.width, 480u);
        ASSERT_EQ(window.width, 1440u);
        for (const auto [i, j] : at) {
            const auto want = lit_reference(params(), i + 0.5f, j + 0.5f);
            const auto got = texel(lm, i, j);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[c], plain_byte_of(want[c]), 1)
                    << what << " light map " << i << "," << j << " channel " << c;
            EXPECT_NEAR(got[3], plain_byte_of(want[3]), 1) << what << " glow";

            const uint32_t x = 3 * i + 1;
            const uint32_t y = 3 * j + 1;
            const Rgb out =
                screen_reference(screen_params(), base, got, (x + 0.5f) / 1440, (y + 0.5f) / 810);
            const auto pixel = texel(window, x, y);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(pixel[c], byte_of(out[c]), 2)
                    << what << " composite " << x << "," << y << " channel " << c;
        }
    }

    dunavrel_engine::App app;
    Rgb base{0, 0, 0};
};

TEST_F(CameraGl, AFrameShowsTheLitCaveThroughTheThreePasses) {
    ASSERT_TRUE(ready());
    Light lamp;
    lamp.radius = 120;
    lamp.intensity = 1.5f;
    lamp.color = {1.0f, 0.7f, 0.4f};
    scenario().lighting.lights = {lamp};
    for (int i = 0; i < 3; ++i) app.update();
    const render::CapturedImage shot = capture(render::RenderTarget::window());
    const auto& stats = app.world().resource<render::RenderStats>();
    EXPECT_EQ(stats.cameras, 3u);
    EXPECT_EQ(stats.meshes, 2u);
    EXPECT_EQ(stats.meshes_not_ready, 0u);
    // The rock shows: neither black nor flat, and brighter under the lamp at the centre.
    uint32_t lo = 255, hi = 0;
    for (uint32_t x = 200; x < 400; ++x) {
        const auto p = texel(shot, x, 405);
        lo = std::min<uint32_t>(lo, p[0]);
        hi = std::max<uint32_t>(hi, p[0]);
    }
    EXPECT_GT(hi, 40u);
    EXPECT_GT(hi - lo, 20u);
    const auto centre = texel(shot, 720, 405);
    const auto corner = texel(shot, 20, 20);
    EXPECT_GT(centre[0] + centre[1] + centre[2], corner[0] + corner[1] + corner[2]);
}

TEST_F(CameraGl, PureAmbientLightLeavesTheScene) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    scenario().lighting.vignette = 0;
    app.update();
    expect_matches("ambient", {{0, 0}, {240, 135}, {479, 269}});
    EXPECT_EQ(params().effects[1], 0.0f);
}

TEST_F(CameraGl, ALightReachesNothingAtItsRadius) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    app.update();
    const auto at = world_of(100.5f, 50.5f);
    Lighting& l = scenario().lighting;
    l.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    l.vignette = 0.35f;
    l.haze = 0.5f;
    l.lights = {{at[0], at[1], 10.0f, 2.0f, {1.0f, 0.5f, 0.25f}, 1.0f}};
    app.update();
    EXPECT_EQ(params().lights[0][0], 100.5f);
    expect_matches("light", {{110, 50}, {90, 50}, {105, 50}, {100, 50}, {103, 53}});
    // At its radius the texel keeps the ambient light only.
    const render::CapturedImage lm =
        capture(render::RenderTarget::to_image(app.world().resource<RenderTargets>().light_map));
    EXPECT_EQ(texel(lm, 110, 50), texel(lm, 200, 200));
}

TEST_F(CameraGl, ManyLightsLightEveryTexelAsTheirSumDoes) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    app.update();
    Lighting& l = scenario().lighting;
    l.ambient = {0.1f, 0.1f, 0.1f, 1.0f};
    l.vignette = 0;
    // Lights of every size and flatten over the map, a crowd over one spot (more than a tile
    // lists) and one reaching down its whole column.
    for (int i = 0; i < 80; ++i) {
        const auto at = world_of(static_cast<float>((i * 37) % 480) + 0.25f,
                                 static_cast<float>((i * 53) % 270) + 0.75f);
        l.lights.push_back({at[0],
                            at[1],
                            6.0f + static_cast<float>(i % 7) * 11.0f,
                            0.12f,
                            {0.3f + 0.1f * (i % 5), 0.4f, 0.5f},
                            0.5f + 0.25f * (i % 4)});
    }
    for (int i = 0; i < 14; ++i) {
        const auto at = world_of(300.0f + 0.5f * i, 60.0f);
        l.lights.push_back({at[0], at[1], 20.0f, 0.05f, {1.0f, 0.6f, 0.2f}, 1.0f});
    }
    const auto column = world_of(120.5f, 10.5f);
    l.lights.push_back({column[0], column[1], 4.0f, 0.3f, {0.2f, 0.9f, 0.4f}, 0.0f});
    app.update();
    ASSERT_EQ(params().effects[1], 95.0f);
    std::vector<std::array<uint32_t, 2>> texels;
    for (uint32_t j = 0; j < 270; j += 7)
        for (uint32_t i = 0; i < 480; i += 5) texels.push_back({i, j});
    for (uint32_t j = 0; j < 270; j += 3) texels.push_back({120, j});
    expect_matches("many lights", texels);
}

TEST_F(CameraGl, AFullFlashReplacesThePicture) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    scenario().lighting.flash = {0.9f, 0.2f, 0.1f, 1.0f};
    scenario().lighting.vignette = 0.35f;
    app.update();
    expect_matches("flash", {{0, 0}, {240, 135}, {400, 30}});
    const render::CapturedImage window = capture(render::RenderTarget::window());
    const auto p = texel(window, 5, 800);
    EXPECT_NEAR(p[0], byte_of(0.9f), 1);
    EXPECT_NEAR(p[1], byte_of(0.2f), 1);
    EXPECT_NEAR(p[2], byte_of(0.1f), 1);
}

TEST_F(CameraGl, AHalfFadeDarkensTheCentreMostOfAll) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    scenario().lighting.vignette = 0;
    scenario().fade_age = 0.2f;
    app.update();
    EXPECT_NEAR(screen_params().fx[3], 0.5f, 1e-4f);
    EXPECT_NEAR(params().extra[1], 0.5f, 1e-4f);
    expect_matches("fade", {{240, 135}, {0, 0}, {479, 135}, {300, 200}});
}

// The largest difference between two pictures of one size, in bytes.
int worst_difference(const render::CapturedImage& a, const render::CapturedImage& b) {
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    int worst = 0;
    for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
        worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    return worst;
}

struct CameraGlFullHd : CameraGl {
    CameraGlFullHd() : CameraGl(1920, 1080) {}
};

TEST_F(CameraGlFullHd, AWindowAsLargeAsTheSceneShowsItTexelForPixelAsFilteringWould) {
    ASSERT_TRUE(ready());
    checker_scene();
    scenario().lighting.vignette = 0;
    app.update();
    const render::CapturedImage scene =
        capture(render::RenderTarget::to_image(app.world().resource<RenderTargets>().scene));
    const render::CapturedImage shown = capture(render::RenderTarget::window());
    ASSERT_EQ(scene.width, 1920u);
    ASSERT_EQ(shown.width, 1920u);
    // Under pure ambient light each pixel is its own texel, up to the stored light's rounding.
    EXPECT_LE(worst_difference(scene, shown), 2);
    // Read with filtering, the same picture.
    app.world().resource_mut<SceneSamplerOverride>()->sampler = render::Sampler::linear();
    app.update();
    EXPECT_LE(worst_difference(shown, capture(render::RenderTarget::window())), 1);
}

TEST_F(CameraGl, AWindowSmallerThanTheSpritesTexelsGetsASceneOfItsOwnSize) {
    ASSERT_TRUE(ready());
    checker_scene();
    scenario().lighting.vignette = 0;
    app.update();
    // 1440 x 810 shows the 480 x 270 canvas at 3 pixels a unit: the scene is drawn at that
    // size, not at the sprites' 4 texels a unit and filtered down, and each window pixel shows
    // its own scene pixel.
    const render::CapturedImage scene =
        capture(render::RenderTarget::to_image(app.world().resource<RenderTargets>().scene));
    const render::CapturedImage shown = capture(render::RenderTarget::window());
    ASSERT_EQ(scene.width, 1440u);
    ASSERT_EQ(scene.height, 810u);
    ASSERT_EQ(shown.width, 1440u);
    EXPECT_LE(worst_difference(scene, shown), 2);
}

// A frame in which only lights changed is drawn and shown around them; what it shows is what
// the whole frame drawn again shows.
TEST_F(CameraGl, ALightsChangeIsDrawnAroundItAsTheWholeFrameWouldDrawIt) {
    ASSERT_TRUE(ready());
    flat_scene({0.4f, 0.3f, 0.2f});
    app.update();
    const auto a = world_of(100.5f, 50.5f);
    const auto b = world_of(300.0f, 200.0f);
    Lighting& l = scenario().lighting;
    l.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    l.vignette = 0.35f;
    l.haze = 0.5f;
    l.lights = {{a[0], a[1], 10.0f, 2.0f, {1.0f, 0.5f, 0.25f}, 1.0f},
                {b[0], b[1], 20.0f, 1.0f, {0.6f, 0.8f, 1.0f}, 0.5f}};
    app.update();
    app.update();
    struct Case {
        const char* what;
        void (*change)(Lighting&);
        bool around_it;
    };
    const Case cases[] = {
        {"a light moved", [](Lighting& l) { l.lights[0].x += 15.0f; }, true},
        {"a flattened light dimmed", [](Lighting& l) { l.lights[1].intensity = 0.4f; }, true},
        {"a light gone", [](Lighting& l) { l.lights.pop_back(); }, true},
        {"the ambient light", [](Lighting& l) { l.ambient[1] = 0.3f; }, false},
    };
    const auto& stats = app.world().resource<render::RenderStats>();
    const uint64_t window = 1440u * 810u;
    // A new image draws the next frame whole.
    const auto drawn_whole = [&] {
        app.world().resource_mut<render::Assets<render::Image>>()->add(
            render::Image::filled(1, 1, {0, 0, 0, 255}));
        return capture(render::RenderTarget::window());
    };
    for (const Case& c : cases) {
        // Another window of the display going away uncovers this one, which is then drawn and
        // shown whole: a case such a redraw fell into is tried again from where it began.
        for (int attempt = 0;; ++attempt) {
            const Lighting start = scenario().lighting;
            const uint64_t redraws = stats.redraw_requests;
            // After a frame shown whole the window shows the next one whole too; from then on
            // the back buffer holds the picture and a frame drawn in part is shown in part.
            scenario().lighting.lights[0].intensity += 0.25f;
            app.update();
            c.change(scenario().lighting);
            const uint64_t partial = stats.partial_frames;
            const uint64_t shown = stats.presented_pixels;
            const render::CapturedImage part = capture(render::RenderTarget::window());
            if (stats.redraw_requests != redraws && attempt < 3) {
                scenario().lighting = start;
                drawn_whole();
                continue;
            }
            EXPECT_EQ(stats.partial_frames, partial + 1) << c.what;
            const uint64_t area = stats.presented_pixels - shown;
            if (c.around_it)
                EXPECT_LT(area, window / 20) << c.what;
            else
                EXPECT_EQ(area, window) << c.what;
            EXPECT_EQ(worst_difference(part, drawn_whole()), 0) << c.what;
            break;
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::camera
