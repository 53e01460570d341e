// The menu stage through the world: its six entities coming and going with the menu state, the
// lighting, backdrop and logo, the hero on its pedestal, and the spark and ember streams and
// their release in the pulse's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::menu_scene {
namespace {

namespace engine = dunavrel_engine;
namespace render = engine::render;
using common::AppState;
using render::Transform;
using render::Visibility;

// Every page with a handle of its own, as the loaded game has them.
assets::GameAssets fake_assets() {
    assets::GameAssets game;
    // Handles that differ from page to page are enough here, since these tests compare handles and
    // draw nothing.
    for (uint32_t p = 0; p < assets::PAGE_COUNT; ++p)
        game.pages.push_back({{p, 1}, {p, 1}, 0.25f, 1.0f});
    // Two different handles, so that a test can tell which of the two pictures the backdrop shows.
    game.lobby_background = {100, 1};
    game.lobby_background_mobile = {101, 1};
    return game;
}

template <class M>
size_t count_of(engine::World& world) {
    return world.query<const M>().count();
}

// This is a sum over six marker types. A doubled entity could hide a missing one, so the first
// test also checks that each count is 1.
size_t stage_entities(engine::World& world) {
    return count_of<MenuStageBackdrop>(world) + count_of<Logo>(world) +
           count_of<PedestalShadow>(world) + count_of<HeroPedestal>(world) +
           count_of<HeroShadow>(world) + count_of<HeroFigure>(world);
}

TEST(MenuStageLife, EnteringTheMenuGivesSixEntitiesAndLeavingTakesThemAndTheParticles) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(AppState::Menu);
    // The app starts in the menu state, so the first update already builds the stage, and the
    // pictures have to be there by then.
    app.insert_resource(fake_assets());
    app.add_plugins<&plugin>();
    app.update();
    engine::World& world = app.world();
    ASSERT_EQ(stage_entities(world), 6u);
    for (size_t n : {count_of<MenuStageBackdrop>(world), count_of<Logo>(world),
                     count_of<PedestalShadow>(world), count_of<HeroPedestal>(world),
                     count_of<HeroShadow>(world), count_of<HeroFigure>(world)})
        EXPECT_EQ(n, 1u);
    EXPECT_EQ(world.resource<HeroCheer>().seconds, 0.0f);
    // The entity itself is kept, to show later that re-entering the menu builds new entities and
    // does not bring old ones back.
    const auto first_backdrop = std::get<0>(*world.query<const MenuStageBackdrop>().single());

    {
        // The spark is queued on the commands and exists only after the flush. The block ends the
        // use of the commands before the world is flushed.
        engine::Commands commands = world.commands();
        spawn_menu_spark(commands, world.resource<assets::GameAssets>(), 7, 0.0f, 0.0f);
    }
    world.flush();
    ASSERT_EQ(count_of<fx::Particle>(world), 1u);

    // Setting NextState only asks for the change. The update that follows carries it out, and with
    // it the clearing of the stage.
    world.resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
    app.update();
    EXPECT_EQ(stage_entities(world), 0u);
    EXPECT_EQ(count_of<fx::Particle>(world), 0u) << "every spark and ember goes with the menu";

    world.resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    app.update();
    EXPECT_EQ(stage_entities(world), 6u);
    // The count of six alone would also hold if the old stage had been kept, so the old entity has
    // to be gone as well.
    EXPECT_FALSE(world.alive(first_backdrop)) << "a fresh stage, none of the old one";
}

// The stage's systems run one by one on a world whose clock the test sets.
struct Stage : ::testing::Test {
    // The systems run straight on a world without plugins, so the resources they work with are put
    // in by hand here, before the spawning system runs.
    Stage() {
        world.insert_resource(fake_assets());
        world.insert_resource(settings::Settings{});
        world.insert_resource(menu::MenuState{});
        world.insert_resource(menu::Net{});
        world.insert_resource(session::MatchSetup{});
        world.insert_resource(camera::Lighting{});
        world.insert_resource(HeroCheer{});
        world.insert_resource(engine::FrameTime{});
        camera::RenderTargets targets;
        targets.canvas = {480, 270};
        // The canvas's top left corner in world units. Together with 480 x 270 it gives the start
        // canvas of the layout tests, so the numbers worked out there hold here too.
        targets.light_origin = {-240.0f, 135.0f};
        world.insert_resource(targets);
        (void)world.run_system(world.register_system<&spawn_menu_scene>());
        // The spawned entities are queued until this flush. Without it the single() lookups in the
        // helpers would find nothing.
        world.flush();
        // Registered but not scheduled: a system runs when frame() is given its id, so a test can
        // drive one alone and choose the order.
        backdrop = world.register_system<&animate_menu_backdrop>();
        hero = world.register_system<&dress_menu_hero>();
        particles = world.register_system<&spawn_menu_particles>();
    }
    // One frame of the chain's system `id`, `dt` seconds long, ending at `elapsed`.
    void frame(engine::SystemId id, float dt, float elapsed) {
        auto t = world.resource_mut<engine::FrameTime>();
        t->delta = std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(dt));
        t->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(elapsed));
        // The systems add their lights to this list, so it is emptied before each run. Otherwise
        // the light counts in the tests would grow from frame to frame.
        world.resource_mut<camera::Lighting>()->lights.clear();
        // A failed ASSERT in a helper leaves the helper and not the test, so the test goes on
        // after it with the failure recorded. New particles are not flushed here; the tests that
        // count them flush themselves.
        ASSERT_TRUE(world.run_system(id).has_value());
    }
    void set_effects(settings::EffectsLevel level) {
        world.resource_mut<settings::Settings>()->effects = level;
    }
    void show(menu::ScreenKind kind) {
        world.resource_mut<menu::MenuState>()->screen.kind = menu::screen_number(kind);
    }
    // single() expects exactly one entity with the marker. The query's tuple starts with the
    // entity, so the component is at index 1.
    template <class M>
    Transform transform_of() {
        return std::get<1>(*world.query<const Transform>().with<M>().single());
    }
    template <class M>
    Visibility visibility_of() {
        return std::get<1>(*world.query<const Visibility>().with<M>().single());
    }
    // Sparks and embers are the same component and differ by depth: 26 for sparks, 10 for embers.
    // The depth is set and not computed, so an exact comparison works.
    std::vector<fx::Particle> particles_at(float z) {
        std::vector<fx::Particle> out;
        world.query<const fx::Particle, const Transform>().each(
            [&](const fx::Particle& p, const Transform& t) {
                if (t.translation.z == z) out.push_back(p);
            });
        return out;
    }
    const camera::Lighting& lighting() { return world.resource<camera::Lighting>(); }

    engine::World world;
    engine::SystemId backdrop, hero, particles;
};

TEST_F(Stage, TheBackdropCoversTheCanvasAndTheLogoHangsAtHome) {
    set_effects(settings::EffectsLevel::High);
    frame(backdrop, 0.016f, 0.0f);
    const auto [e, sprite, t] =
        *world.query<const render::Sprite, const Transform>().with<MenuStageBackdrop>().single();
    EXPECT_EQ(sprite.custom_size, (render::Vec2{480.0f, 270.0f}));
    EXPECT_EQ(sprite.image, world.resource<assets::GameAssets>().lobby_background);
    EXPECT_EQ(t.translation, (render::Vec3{0.0f, 0.0f, -5.0f}));
    EXPECT_EQ(sprite.color, render::LinearColor::white());
    const Transform logo = transform_of<Logo>();
    EXPECT_NEAR(logo.translation.y, 55.02f, 1e-3f);
    EXPECT_EQ(logo.translation.z, 30.0f);
    EXPECT_EQ(logo.scale, (render::Vec3{0.87f, 0.87f, 1.0f}));
    EXPECT_EQ(visibility_of<Logo>(), Visibility::Inherited);
    // Five stage lights at home, each torch drawn as its steady part and its flicker's swing.
    ASSERT_EQ(lighting().lights.size(), 7u);
    EXPECT_NEAR(lighting().lights[6].x, 46.284f, 1e-3f) << "the last at the logo's spark point";
    // The light's own strength of 0.85 times High's light level of 0.80.
    EXPECT_NEAR(lighting().lights[6].intensity, 0.85f * 0.80f, 1e-5f);
    for (const size_t torch : {0u, 2u}) {
        const camera::Light& steady = lighting().lights[torch];
        const camera::Light& swing = lighting().lights[torch + 1];
        EXPECT_EQ(steady.x, swing.x);
        EXPECT_EQ(steady.y, swing.y);
        EXPECT_EQ(steady.radius, 125.0f);
        EXPECT_LT(swing.radius, steady.radius);
        // At the flame the two add up to the torch at its flicker (at t = 0, 0.94).
        EXPECT_NEAR(steady.intensity + swing.intensity, 0.72f * 0.94f * 0.80f, 1e-5f);
    }
    EXPECT_NEAR(lighting().ambient[0], 0.8832f, 1e-4f);
    EXPECT_EQ(lighting().light_steps, 0.0f);

    // A portrait canvas swaps to the portrait picture.
    world.resource_mut<camera::RenderTargets>()->canvas = {270, 480};
    frame(backdrop, 0.016f, 0.0f);
    EXPECT_EQ(
        std::get<1>(*world.query<const render::Sprite>().with<MenuStageBackdrop>().single()).image,
        world.resource<assets::GameAssets>().lobby_background_mobile);
}

TEST_F(Stage, OtherScreensDimTheStageInTheMapsColoursAndHideTheLogo) {
    struct Case {
        const char* name;
        menu::ScreenKind screen;
        dunavrel_core::MapChoice map;
        std::array<float, 3> tint;
        std::array<float, 3> light;
    };
    using dunavrel_core::ArenaIndex;
    using dunavrel_core::MapChoiceTag;
    // A map colours the stage on the screens that deal with that match. The shop and a room lobby
    // without a room have the Cristal choice set as well, and still get the colours for no theme.
    const std::vector<Case> cases = {
        {"a new match on Cristal",
         menu::ScreenKind::NewMatchScreen,
         {MapChoiceTag::Fixed, ArenaIndex::Cristal, {}},
         {0.3608f, 0.4784f, 0.621f},
         {0.35f, 0.78f, 0.94f}},
        {"the rules of a Galeria match",
         menu::ScreenKind::RulesScreen,
         {},
         {0.44f, 0.46f, 0.54f},
         {1.0f, 0.72f, 0.38f}},
        {"the shop has no theme",
         menu::ScreenKind::ShopScreen,
         {MapChoiceTag::Fixed, ArenaIndex::Cristal, {}},
         {0.44f, 0.46f, 0.54f},
         {1.0f, 0.72f, 0.38f}},
        {"a room lobby without a room",
         menu::ScreenKind::RoomLobbyScreen,
         {MapChoiceTag::Fixed, ArenaIndex::Cristal, {}},
         {0.44f, 0.46f, 0.54f},
         {1.0f, 0.72f, 0.38f}},
    };
    set_effects(settings::EffectsLevel::Low);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.screen);
        world.resource_mut<session::MatchSetup>()->maps[dunavrel_core::Mode::Classic] = c.map;
        frame(backdrop, 0.016f, 0.0f);
        // The table's tints are sRGB values while a sprite's colour is linear, so they are
        // converted before the comparison.
        const render::LinearColor want = render::LinearColor::srgb(c.tint[0], c.tint[1], c.tint[2]);
        const render::LinearColor got =
            std::get<1>(*world.query<const render::Sprite>().with<MenuStageBackdrop>().single())
                .color;
        EXPECT_NEAR(got.r, want.r, 1e-4f);
        EXPECT_NEAR(got.g, want.g, 1e-4f);
        EXPECT_NEAR(got.b, want.b, 1e-4f);
        // Off the home screen there are two entries, one steady light for each torch. The
        // flicker's swing and the other three lights are left out.
        ASSERT_EQ(lighting().lights.size(), 2u);
        for (const camera::Light& l : lighting().lights)
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(l.color[k], c.light[k], 1e-5f);
        // The dimmed stage's torches hold the flicker's mean whatever the time.
        frame(backdrop, 0.016f, 0.35f);
        for (const camera::Light& l : lighting().lights)
            EXPECT_NEAR(l.intensity, 0.38f * 0.94f * 0.45f, 1e-6f);
        EXPECT_EQ(visibility_of<Logo>(), Visibility::Hidden);
        // Low's vignette away from home; at home it would be 0.18.
        EXPECT_NEAR(lighting().vignette, 0.24f, 1e-6f);
    }
    show(menu::ScreenKind::HomeScreen);
    frame(backdrop, 0.016f, 0.0f);
    EXPECT_EQ(visibility_of<Logo>(), Visibility::Inherited) << "back home the logo shows";
    set_effects(settings::EffectsLevel::Minimal);
    frame(backdrop, 0.016f, 0.0f);
    EXPECT_TRUE(lighting().lights.empty()) << "no light at Minimal";
}

TEST_F(Stage, TheHeroStandsOnItsPedestalAndCheers) {
    set_effects(settings::EffectsLevel::Low);
    frame(hero, 0.016f, 1.0f);
    // The stage line of the start canvas is -23, and the parts stand on it at fixed heights: the
    // pedestal's shadow 5.5 up, the hero 6.5 and the hero's shadow 9.25. The depths 25.5, 26, 26.5
    // and 27 stack them from the pedestal's shadow to the hero in front.
    EXPECT_EQ(transform_of<HeroPedestal>().translation, (render::Vec3{0.0f, -23.0f, 26.0f}));
    EXPECT_EQ(transform_of<HeroPedestal>().scale, (render::Vec3{1.36f, 0.76f, 1.0f}));
    EXPECT_EQ(transform_of<PedestalShadow>().translation, (render::Vec3{0.0f, -17.5f, 25.5f}));
    EXPECT_EQ(transform_of<HeroShadow>().translation, (render::Vec3{0.0f, -13.75f, 26.5f}));
    EXPECT_EQ(transform_of<HeroFigure>().translation, (render::Vec3{0.0f, -16.5f, 27.0f}));
    ASSERT_EQ(lighting().lights.size(), 2u);
    // The two hero lights hang 44 and 12 units above the stage line.
    EXPECT_EQ(lighting().lights[0].y, 21.0f);
    EXPECT_EQ(lighting().lights[1].y, -11.0f);

    // A frame of 0.2 s takes 0.05 s of cheering only; the cheer's sparks fly from above the head.
    world.resource_mut<HeroCheer>()->seconds = 1.05f;
    frame(hero, 0.2f, 3.0f);  // 180 frames in: a multiple of 3
    // The step is capped at 0.05 s, so 1.05 goes down to 1.0 and not to 0.85. A long frame cannot
    // swallow a piece of the cheer.
    EXPECT_NEAR(world.resource<HeroCheer>().seconds, 1.0f, 1e-6f);
    world.flush();
    const std::vector<fx::Particle> sparks = particles_at(26.0f);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].pos.x, 0.0f);
    // The spark starts 52 above the stage line: -23 + 52 = 29.
    EXPECT_EQ(sparks[0].pos.y, 29.0f);
    // At 3.0 s the seed is 3 x 997 = 2991, so the spark's life can be worked out from spark_draw
    // and compared exactly.
    EXPECT_EQ(sparks[0].life, spark_draw(2991).life) << "seeded by t x 997";
    frame(hero, 0.016f, 3.02f);  // 181 frames: no spark
    world.flush();
    EXPECT_EQ(particles_at(26.0f).size(), 1u);

    // At Minimal the hero is placed as usual, without lights or sparks.
    set_effects(settings::EffectsLevel::Minimal);
    // The cheer is still running and 3.05 s is about frame 183, again a multiple of 3. A spark
    // would be due, so the unchanged count comes from the effects level.
    frame(hero, 0.016f, 3.05f);
    world.flush();
    EXPECT_TRUE(lighting().lights.empty());
    EXPECT_EQ(particles_at(26.0f).size(), 1u);
}

TEST_F(Stage, AtHomeTheHeroAndTheLogoMoveOnlyOnThePulsesSteps) {
    set_effects(settings::EffectsLevel::Low);
    // What the player can see move: both places and the picture's number. The defaulted comparison
    // covers all three, so a change in one of them counts.
    struct Seen {
        Transform hero;
        Transform logo;
        std::optional<uint32_t> picture;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&] {
        const auto [e, sprite] = *world.query<const render::Sprite>().with<HeroFigure>().single();
        return Seen{transform_of<HeroFigure>(), transform_of<Logo>(),
                    sprite.atlas ? std::optional<uint32_t>(sprite.atlas->index) : std::nullopt};
    };
    const auto step_now = [&] {
        return menu_ui::pulse_step_time(
            engine::secs_f32(world.resource<engine::FrameTime>().elapsed));
    };
    // Four seconds at 50 frames a second, off the steps' edges: the idle loop (1.35 s) and the
    // logo's bob move on, but only in frames where the menus' pulse starts a new step.
    frame(backdrop, 0.02f, 0.003f);
    frame(hero, 0.02f, 0.003f);
    Seen last = seen();
    float last_step = step_now();
    size_t changes = 0;
    // The clock starts at 0.003 s, which keeps the frames off the steps' edges, where rounding
    // could put a frame on either side.
    for (int k = 1; k <= 200; ++k) {
        const float t = 0.003f + 0.02f * static_cast<float>(k);
        frame(backdrop, 0.02f, t);
        frame(hero, 0.02f, t);
        const Seen now = seen();
        // The rule is checked in one direction: a change needs a new step. A step without a change
        // is allowed, because the bob is snapped to quarters and can stay the same from one step
        // to the next.
        if (!(now == last)) {
            ++changes;
            EXPECT_NE(step_now(), last_step) << "a change inside a step, at " << t << " s";
        }
        last = now;
        last_step = step_now();
    }
    // Without a lower bound a stage that stands still would pass the loop above.
    EXPECT_GE(changes, 20u) << "the hero breathes and the logo bobs";
}

TEST_F(Stage, AtHomeTheTorchesFlickerInStepsOfTheirOwnAtHalfThePulsesRate) {
    set_effects(settings::EffectsLevel::High);
    // The torches' swings (the second light of each pair) over four seconds at 50 frames a
    // second: they move on only where a step of half the pulse's rate starts, and do move.
    const auto torch_step = [](float t) { return std::floor(t * menu_ui::PULSE_STEPS / 2.0f); };
    frame(backdrop, 0.02f, 0.003f);
    // Entries 1 and 3 are the swings of the two torches. Their steady parts do not follow the
    // flicker, so watching those would show nothing.
    auto last = std::pair{lighting().lights.at(1).intensity, lighting().lights.at(3).intensity};
    float last_t = 0.003f;
    size_t changes = 0;
    for (int k = 1; k <= 200; ++k) {
        const float t = 0.003f + 0.02f * static_cast<float>(k);
        frame(backdrop, 0.02f, t);
        const auto now =
            std::pair{lighting().lights.at(1).intensity, lighting().lights.at(3).intensity};
        if (now != last) {
            ++changes;
            EXPECT_NE(torch_step(t), torch_step(last_t)) << "a flicker inside its step, at " << t;
        }
        EXPECT_EQ(now.first, now.second) << "both torches flicker alike";
        last = now;
        last_t = t;
    }
    EXPECT_GE(changes, 12u) << "the torches flicker";
    // Sixteen changes in four seconds are four a second. The lower bound leaves room for steps
    // where the flicker happens to keep its strength.
    EXPECT_LE(changes, 16u) << "at half the pulse's rate";
}

TEST_F(Stage, ALookOfTheCatalogueDressesTheHeroAndAnythingElseShowsTheRace) {
    struct Case {
        const char* name;
        std::optional<std::string> skin;
        settings::Race race;
        uint32_t frame;
        float y;
    };
    // 9519 is the first picture of look slot 67 in the layout tests. The race pictures are 10544
    // plus 14 times the race: 10558 for Goblin, 10572 for Anao, 10586 for Esqueleto. The look
    // stands at -38, which is 21.5 lower than the race figures at -16.5.
    const std::vector<Case> cases = {
        {"the last character look", "explorador_trilha", settings::Race::Humano, 9519, -38.0f},
        {"no look, race 3", std::nullopt, settings::Race::Esqueleto, 10586, -16.5f},
        {"a dynamite is no look", "dinamite_melancia", settings::Race::Goblin, 10558, -16.5f},
        {"an unknown id is no look", "ninguem", settings::Race::Anao, 10572, -16.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = world.resource_mut<settings::Settings>();
        s->looks.skin = c.skin;
        s->looks.race = c.race;
        frame(hero, 0.016f, 1.0f);
        const auto [e, sprite, t] =
            *world.query<const render::Sprite, const Transform>().with<HeroFigure>().single();
        ASSERT_TRUE(sprite.atlas.has_value());
        // The sprite holds the index within its atlas, so the picture's overall number is turned
        // into that index before comparing.
        EXPECT_EQ(sprite.atlas->index, assets::sprite_entry(c.frame).sub);
        EXPECT_EQ(t.translation.y, c.y);
    }
}

TEST_F(Stage, OffTheHomeScreenTheHeroHidesAndKeepsItsLastPicture) {
    frame(hero, 0.016f, 1.0f);
    const Transform home_at = transform_of<HeroFigure>();
    show(menu::ScreenKind::OptionsScreen);
    // A cheer is started while the hero is hidden, to show that its clock runs on. Coming back
    // later must not replay it from the start.
    world.resource_mut<HeroCheer>()->seconds = 1.05f;
    frame(hero, 0.016f, 1.2f);
    EXPECT_EQ(visibility_of<HeroFigure>(), Visibility::Hidden);
    EXPECT_EQ(visibility_of<HeroPedestal>(), Visibility::Hidden);
    EXPECT_EQ(visibility_of<HeroShadow>(), Visibility::Hidden);
    EXPECT_EQ(visibility_of<PedestalShadow>(), Visibility::Hidden);
    // The hidden hero is not moved either, although the cheer now running would have lifted it off
    // its pedestal.
    EXPECT_EQ(transform_of<HeroFigure>(), home_at);
    EXPECT_LT(world.resource<HeroCheer>().seconds, 1.05f) << "the cheer counts down unseen";
    show(menu::ScreenKind::HomeScreen);
    frame(hero, 0.016f, 1.3f);
    EXPECT_EQ(visibility_of<HeroFigure>(), Visibility::Inherited);
}

TEST_F(Stage, ParticlesFollowTheirClocks) {
    set_effects(settings::EffectsLevel::High);
    // One second at High, from clocks at 0 and the clock at 0 ms: 28 sparks from one point with
    // the seeds 7919 k, and 7 embers.
    frame(particles, 1.0f, 0.0f);
    world.flush();
    const std::vector<fx::Particle> sparks = particles_at(26.0f);
    ASSERT_EQ(sparks.size(), 28u);
    EXPECT_EQ(particles_at(10.0f).size(), 7u);
    std::vector<float> lives, want;
    for (const fx::Particle& p : sparks) {
        EXPECT_NEAR(p.pos.x, 46.284f, 1e-3f);
        EXPECT_NEAR(p.pos.y, 94.866f, 1e-3f);
        lives.push_back(p.life);
    }
    // The seed counts up by 7919 from spark to spark, so 28 sparks from one point still look
    // different. Both lists are sorted because a query promises no order of spawning.
    for (uint32_t k = 1; k <= 28; ++k) want.push_back(spark_draw(7919u * k).life);
    std::sort(lives.begin(), lives.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(lives, want);
    EXPECT_EQ(spark_draw(7919u * 2).r, spark_draw(15838).r);

    // Minimal and other screens spawn nothing and leave the clocks where they were: a short
    // frame afterwards still spawns nothing.
    set_effects(settings::EffectsLevel::Minimal);
    // Five seconds here and five more in the shop would owe well over a hundred sparks if the
    // clocks ran on, and the next home frame would let them out in one burst.
    frame(particles, 5.0f, 6.0f);
    set_effects(settings::EffectsLevel::High);
    show(menu::ScreenKind::ShopScreen);
    frame(particles, 5.0f, 11.0f);
    show(menu::ScreenKind::HomeScreen);
    world.flush();
    const size_t before = world.query<const fx::Particle>().count();
    // A thousandth of a second is too short to earn a particle, so a new one could come only from
    // time gathered during the two blocked frames.
    frame(particles, 0.001f, 11.001f);
    world.flush();
    EXPECT_EQ(world.query<const fx::Particle>().count(), before);
}

TEST_F(Stage, TheStreamsReleaseOnlyInAStepsFirstFrameAndKeepTheirRate) {
    set_effects(settings::EffectsLevel::Low);
    const auto step_of = [](float t) { return menu_ui::pulse_step_time(t); };
    // Four seconds at 50 frames a second, off the steps' edges.
    frame(particles, 0.0f, 0.003f);
    world.flush();
    size_t last_count = world.query<const fx::Particle>().count();
    for (int k = 1; k <= 200; ++k) {
        const float t = 0.003f + 0.02f * static_cast<float>(k);
        frame(particles, 0.02f, t);
        world.flush();
        const size_t count = world.query<const fx::Particle>().count();
        // Only the spawning system runs in this test, so no particle ages or is removed. The count
        // can only grow, and a change in it means a release.
        if (count != last_count) {
            EXPECT_NE(step_of(t), step_of(t - 0.02f)) << "a release inside a step, at " << t;
        }
        last_count = count;
    }
    // The last frame starts a step, so everything owed is out: 4 s / 0.09 and 4 s / 0.34.
    EXPECT_EQ(particles_at(26.0f).size(), 44u);
    EXPECT_EQ(particles_at(10.0f).size(), 11u);
    for (const fx::Particle& p : particles_at(26.0f))
        EXPECT_EQ(p.step_rate, menu_ui::PULSE_STEPS) << "they move in the same steps";
}

TEST_F(Stage, AClockThatReachesItsPeriodExactlyWaits) {
    set_effects(settings::EffectsLevel::Low);
    // The comparison with the period is strict: 0.09 against 0.09 does not release, and the time
    // stays on the clock for the next frame.
    frame(particles, 0.09f, 0.0f);
    world.flush();
    EXPECT_EQ(particles_at(26.0f).size(), 0u) << "the spark clock equals its period";
    // The next frame starts the next step, and the clock is past its period.
    frame(particles, 0.0001f, 1.0f / menu_ui::PULSE_STEPS);
    world.flush();
    EXPECT_EQ(particles_at(26.0f).size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::menu_scene
