// The camera plugin in a headless app: resources, the rig, the per-state resets, and the
// lighting upload that writes a material only when a value changes.
#include "client/src/match/camera/camera.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/params.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::camera {
namespace {

using common::AppState;
using dunavrel_engine::App;
using dunavrel_engine::Entity;

// A light feeder as the arena renderers are: pushes during Update.
struct FeedLights {
    // Copied into Lighting anew on every frame, so a test sets this once and the lights stay lit
    // until it clears the list.
    std::vector<Light> lights;
    float trauma = 0.0f;
};

// Appends and never clears, so it relies on Lighting being emptied between frames: the
// steady-frame test still counts one light after more than thirty updates.
void feed_lights(dunavrel_engine::SystemCtx& ctx) {
    const FeedLights& feed = ctx.resource<FeedLights>();
    auto lighting = ctx.resource_mut<Lighting>();
    for (const Light& l : feed.lights) lighting->lights.push_back(l);
    // Zero leaves ScreenShake alone, which lets the shake decay; a positive value is written again
    // each frame and would hold it up.
    if (feed.trauma > 0.0f) ctx.resource_mut<ScreenShake>()->trauma = feed.trauma;
}

struct CameraApp : ::testing::Test {
    CameraApp() {
        // Logical and physical sizes are equal, a scale factor of 1. The menu's canvas of 480 x
        // 270 units is then shown at 1440 / 480 = 3 pixels a unit, the ratio behind the numbers in
        // the tests below.
        dunavrel_engine::window::Window window;
        window.width = window.physical_width = 1440;
        window.height = window.physical_height = 810;
        app.insert_resource(window);
        app.add_plugins<&dunavrel_engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        app.insert_resource(FeedLights{});
        app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&feed_lights>());
    }
    dunavrel_engine::World& world() { return app.world(); }
    // The version rises when the material is written, so comparing two readings shows whether a
    // frame wrote it. Each test reads it only after an update has built the rig.
    uint64_t lit_version() {
        return world().resource<render::Assets<LitMaterial>>().version(
            world().resource<RenderTargets>().lit_material);
    }
    uint64_t screen_version() {
        return world().resource<render::Assets<ScreenMaterial>>().version(
            world().resource<RenderTargets>().screen_material);
    }
    // Setting NextState only asks for the change; the update applies it, so on return the effects
    // of entering the state can be checked.
    void enter(AppState state) {
        world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(state);
        app.update();
    }
    App app;
};

TEST_F(CameraApp, ThePluginInsertsTheSharedResources) {
    EXPECT_EQ(world().resource<View>(), View{});
    EXPECT_EQ(world().resource<Lighting>(), Lighting{});
    EXPECT_EQ(world().resource<ScreenShake>().strength, 1.0f);
    // Ten seconds before a clock at zero, long past the 0.4 seconds a fade lasts, so nothing is
    // faded before a state is entered.
    EXPECT_EQ(world().resource<FadeClock>().start, -10.0f);
    EXPECT_EQ(world().resource<CameraPunch>().value, 0.0f);
    EXPECT_EQ(world().resource<WorldRenderScale>().level, 0);
}

TEST_F(CameraApp, TheRigIsBuiltAtStartUp) {
    app.update();
    const RenderTargets& targets = world().resource<RenderTargets>();
    EXPECT_EQ(targets.canvas, (std::array<uint32_t, 2>{480, 270}));
    // The scene as large as the 1440 x 810 window shows the canvas.
    EXPECT_EQ(targets.scene_size, (std::array<uint32_t, 2>{1440, 810}));
    const auto& images = world().resource<render::Assets<render::Image>>();
    EXPECT_EQ(images.get(targets.scene)->width, 1440u);
    EXPECT_EQ(images.get(targets.light_map)->format, render::ImageFormat::Rgba8Unorm);
    // One texel a canvas unit, a third of the scene's width.
    EXPECT_EQ(images.get(targets.light_map)->width, 480u);

    std::vector<int32_t> orders;
    world().query<const render::Camera>().each(
        [&](const render::Camera& c) { orders.push_back(c.order); });
    // Sorted so that the check does not depend on the order in which the query visits the
    // entities.
    std::ranges::sort(orders);
    EXPECT_EQ(orders, (std::vector<int32_t>{-2, -1, 0}));

    std::vector<uint64_t> bars;
    world().query<const Letterbox, const render::Visibility>().each(
        [&](const Letterbox& l, const render::Visibility& v) {
            EXPECT_EQ(v, render::Visibility::Hidden);
            bars.push_back(l.index);
        });
    std::ranges::sort(bars);
    EXPECT_EQ(bars, (std::vector<uint64_t>{0, 1, 2, 3}));

    // Placed for the menu at 1440 x 810: origin (-120, 43), the world camera at its centre.
    EXPECT_EQ(targets.light_origin, (std::array<float, 2>{-120.0f, 43.0f}));
    auto camera = world().query<const WorldCamera, const render::Transform>().single();
    ASSERT_TRUE(camera);
    // Element 0 is the entity and 1 the marker, so the transform is element 2. The centre is the
    // origin plus half the canvas, with y pointing up: -120 + 240 = 120 and 43 - 135 = -92.
    EXPECT_EQ(std::get<2>(*camera).translation, (render::Vec3{120.0f, -92.0f, 0.0f}));
    auto back = world().query<const CaveBackground, const render::Sprite>().single();
    ASSERT_TRUE(back);
    // Three tiles of 256. The backdrop moves in whole tiles, so it has to span the canvas and one
    // tile more: 480 + 256 = 736 fits in 768.
    EXPECT_EQ(std::get<2>(*back).custom_size, (render::Vec2{768.0f, 768.0f}));
    // The screen camera renders in HDR because bloom is on at the default level.
    auto screen = world().query<const ScreenCamera, const render::Bloom>().single();
    ASSERT_TRUE(screen);
    EXPECT_EQ(std::get<2>(*screen).intensity, 0.07f);
    app.update();
    EXPECT_TRUE(world().has<render::Hdr>(std::get<0>(*screen)));
}

TEST_F(CameraApp, TouchModeFollowsTheSwitch) {
    struct Case {
        std::optional<std::string> value;
        bool touch;
    };
    const Case cases[] = {
        {std::nullopt, false}, {"0", false}, {"1", true}, {"", true}, {"yes", true}};
    for (const Case& c : cases) {
        std::map<std::string, std::string> vars;
        // A case without a value leaves the key out of the table, so unset is tested as truly
        // absent.
        if (c.value) vars["KOVARN_TOUCH"] = *c.value;
        EXPECT_EQ(touch_mode(dunavrel_core::env::Environment::from_table(vars)), c.touch)
            << c.value.value_or("unset");
    }
}

TEST_F(CameraApp, ASteadyFrameRewritesNeitherMaterial) {
    world().resource_mut<FeedLights>()->lights = {
        {0.0f, -50.0f, 40.0f, 1.0f, {1.0f, 0.7f, 0.4f}, 1.0f}};
    app.update();
    app.update();
    // Let the fade of entering the menu run out.
    for (int i = 0; i < 30; ++i) app.update();
    const uint64_t lit = lit_version();
    const uint64_t screen = screen_version();
    app.update();
    EXPECT_EQ(lit_version(), lit);
    EXPECT_EQ(screen_version(), screen);
    const Params& p = world()
                          .resource<render::Assets<LitMaterial>>()
                          .get(world().resource<RenderTargets>().lit_material)
                          ->params;
    EXPECT_EQ(p.effects[1], 1.0f);
    // The light in light-map units, from the origin (-120, 43) with y turned downwards: 0 + 120 =
    // 120 and 43 + 50 = 93.
    EXPECT_EQ(p.lights[0], (Vec4{120.0f, 93.0f, 40.0f, 1.0f}));

    world().resource_mut<FeedLights>()->lights[0].intensity = 2.0f;
    app.update();
    EXPECT_GT(lit_version(), lit);
    // The composite's block carries no light list, so a brighter light must not cause it to be
    // written.
    EXPECT_EQ(screen_version(), screen);
}

TEST_F(CameraApp, EnteringAStateFadesAndLeavingAMatchResetsItsEffects) {
    app.update();
    EXPECT_EQ(world().resource<FadeClock>().start, 0.0f);
    // Moves the clock off zero, so that a fade started by the match can be told from the menu's,
    // which started at 0.
    for (int i = 0; i < 3; ++i) app.update();
    enter(AppState::InMatch);
    const FadeClock clock = world().resource<FadeClock>();
    EXPECT_GT(clock.start, 0.0f);
    EXPECT_EQ(clock.start, clock.now);

    world().resource_mut<FeedLights>()->lights.assign(
        150, {0.0f, 0.0f, 10.0f, 1.0f, {1.0f, 1.0f, 1.0f}, 1.0f});
    world().resource_mut<FeedLights>()->trauma = 0.8f;
    world().resource_mut<CameraPunch>()->value = 0.5f;
    world().resource_mut<Lighting>()->vignette = 0.1f;
    app.update();
    // Lighting keeps all 150; the cap of 96 applies only when build_params fills the block.
    EXPECT_EQ(world().resource<Lighting>().lights.size(), 150u);
    EXPECT_GT(world().resource<ScreenShake>().trauma, 0.0f);

    // The feeder also runs in the frame that leaves the match, so it must be silent or it could
    // refill what the reset clears.
    world().resource_mut<FeedLights>()->lights.clear();
    world().resource_mut<FeedLights>()->trauma = 0.0f;
    world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::Menu);
    app.update();
    EXPECT_EQ(world().resource<Lighting>(), Lighting{});
    EXPECT_EQ(world().resource<ScreenShake>().trauma, 0.0f);
    // Decay alone could not do this: at 0.28 a second a punch of 0.5 needs about 1.8 seconds, and
    // only two frames have passed.
    EXPECT_EQ(world().resource<CameraPunch>().value, 0.0f);

    // The editor neither fades nor touches the view.
    world().resource_mut<View>()->cols = 20;
    const float start = world().resource<FadeClock>().start;
    enter(AppState::Editor);
    EXPECT_EQ(world().resource<FadeClock>().start, start);
    EXPECT_EQ(world().resource<View>().cols, 20u);
    enter(AppState::CampaignMap);
    EXPECT_EQ(world().resource<View>(), View{});
}

// A shake and a punch leave the world camera and the light map at rest and move the picture in
// the composite: by whole scene pixels, every frame the composite's block changes, and both die
// away in real time.
TEST_F(CameraApp, AShakeAndAPunchMoveThePictureInTheCompositeAndDieAway) {
    world().resource_mut<FeedLights>()->lights = {
        {0.0f, -50.0f, 40.0f, 1.0f, {1.0f, 0.7f, 0.4f}, 1.0f}};
    for (int i = 0; i < 30; ++i) app.update();
    const uint64_t lit = lit_version();
    const auto camera = [&] {
        auto c = world()
                     .query<const WorldCamera, const render::Transform,
                            const render::OrthographicProjection>()
                     .single();
        // Returned by value, so the resting pose stays comparable after later frames change the
        // components.
        return std::pair{std::get<2>(*c).translation, std::get<3>(*c).scale};
    };
    const auto rest = camera();
    const auto screen = [&]() -> const ScreenParams& {
        return world()
            .resource<render::Assets<ScreenMaterial>>()
            .get(world().resource<RenderTargets>().screen_material)
            ->params;
    };
    world().resource_mut<FeedLights>()->trauma = 1.0f;
    world().resource_mut<CameraPunch>()->value = 0.05f;
    uint64_t screen_seen = screen_version();
    for (int i = 0; i < 8; ++i) {
        app.update();
        const RenderTargets& t = world().resource<RenderTargets>();
        const PictureFrame& f = world().resource<PictureFrame>();
        EXPECT_EQ(t.light_origin, (std::array<float, 2>{-120.0f, 43.0f})) << i;
        EXPECT_EQ(camera(), rest) << i;
        EXPECT_EQ(lit_version(), lit) << i;
        for (const float v : f.shake) {
            EXPECT_LE(std::abs(v), 6.0f);
            // The rest scale is units per scene pixel, here 1/3, so a shake of 2 units is 6 whole
            // pixels.
            EXPECT_FLOAT_EQ(v / t.world_rest_scale, std::round(v / t.world_rest_scale));
        }
        const ScreenParams& p = screen();
        EXPECT_EQ(p.sizes[2], f.shake[0] / static_cast<float>(f.light_size[0])) << i;
        // The sign flips because world y points up and texture y down.
        EXPECT_EQ(p.sizes[3], -f.shake[1] / static_cast<float>(f.light_size[1])) << i;
        // The reciprocal of the magnification: a punch of 0.25 gives 0.8.
        EXPECT_EQ(p.glow_tint[3], 1.0f / (1.0f + world().resource<CameraPunch>().value)) << i;
        EXPECT_GT(screen_version(), screen_seen) << i << ": written every frame it moves";
        screen_seen = screen_version();
        // Trauma is fed for the first frame only; fed again, it would return to 1 and never decay.
        world().resource_mut<FeedLights>()->trauma = 0.0f;
    }
    EXPECT_NEAR(world().resource<CameraPunch>().value, 0.05f - 8 * 0.28f / 60.0f, 1e-5f);
    EXPECT_NEAR(world().resource<ScreenShake>().trauma, 1.0f - 8 * 1.6f / 60.0f, 1e-5f);
    // From 1, trauma needs 37.5 frames at 1.6 a second, and the punch about 11, so 48 in all bring
    // both to exactly zero.
    for (int i = 0; i < 40; ++i) app.update();
    EXPECT_EQ(world().resource<ScreenShake>().trauma, 0.0f);
    EXPECT_EQ(world().resource<CameraPunch>().value, 0.0f);
    EXPECT_EQ(world().resource<PictureFrame>().shake, (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_EQ(screen().sizes, (Vec4{480.0f / 270.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(screen().glow_tint[3], 1.0f);
    EXPECT_EQ(camera(), rest);
    // At rest an unchanged frame writes the composite's block no more.
    const uint64_t settled = screen_version();
    app.update();
    EXPECT_EQ(screen_version(), settled);
}

}  // namespace
}  // namespace dunavrel_client::camera
