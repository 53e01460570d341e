// The demo scene on its pools and the step rows: the scene clock and its fixed-time switch, the
// step that is lit, the items drawn on reused nodes (skipped past a pool's end, leftovers
// hidden), nothing touched while the pages are closed, and the hopping icons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "client/src/match/tutorial/scene_pools.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using engine::Entity;
using engine::transform::Visibility;

// Checks the tutorial's demo scene at two levels: the pure functions of time (scene second, step,
// icon lift) against tables, and the systems that put them on screen through VignetteRig. The rig
// builds the pools, step rows and one icon, then runs one frame for each chosen clock value. Tests
// call at() first and then read nodes back with lit(), shown() and sprite_state(). The pool test
// goes round the clock and hands item lists straight to draw_scene_items, so it controls which
// item meets which pool.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// Scene time is the real clock less page_shown_at, held at zero from below: 6.5 - 4.0 gives 2.5,
// while 3.0 - 4.0 gives 0. A finite fixed time replaces the result outright and is not counted
// from page_shown_at, so 2.5 stays 2.5 at real second 9.
TEST(TutorialClock, SceneTimeFromTheClockOrTheSwitch) {
    Tutorial shown;
    shown.page_shown_at = 4.0f;
    const struct {
        const char* name;
        float real;
        std::optional<float> fixed;
        float want;
    } cases[] = {
        {"the clock since the page was shown", 6.5f, std::nullopt, 2.5f},
        {"the frame the page is shown", 4.0f, std::nullopt, 0.0f},
        {"never negative", 3.0f, std::nullopt, 0.0f},
        {"the fixed time", 9.0f, 2.5f, 2.5f},
        {"a fixed time that is no number uses the clock", 6.5f, NOT_A_NUMBER, 2.5f},
        {"so does an endless one", 6.5f, std::numeric_limits<float>::infinity(), 2.5f},
    };
    for (const auto& c : cases) EXPECT_EQ(scene_time(shown, c.real, c.fixed), c.want) << c.name;
}

TEST(TutorialClock, TheStepPlayingAtATime) {
    const struct {
        uint8_t scene, variant;
        float t;
        uint64_t step;
    } cases[] = {
        {0, 0, 1.34f, 0}, {0, 0, 1.35f, 1}, {0, 0, 3.59f, 1}, {0, 0, 3.6f, 2},
        {0, 0, 10.9f, 3}, {0, 0, 11.5f, 0}, {0, 0, -0.5f, 3},  // wrapped into the loop
        {6, 0, 9.45f, 2}, {6, 0, 9.55f, 0},                    // goal 0 loops at 9.5 s
        {6, 8, 1.0f, 1},  {6, 4, 6.0f, 1},  {4, 0, 7.0f, 3},  {7, 0, 2.4f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(current_scene_step(c.scene, c.variant, c.t), c.step)
            << int{c.scene} << "/" << int{c.variant} << " at " << c.t;
}

TEST(TutorialClock, IconsHopByWholePixels) {
    const struct {
        float phase, t, lift;
    } cases[] = {
        {0.0f, 0.0f, 0.0f},
        {std::numbers::pi_v<float> / 2.0f, 0.0f, 2.0f},
        {std::asin(0.3f), 0.0f, 1.0f},
        {std::asin(0.2f), 0.0f, 0.0f},
        {0.0f, std::numbers::pi_v<float> / 6.0f, 2.0f},
        {0.7f, std::numbers::pi_v<float> / 3.0f, bob_lift(0.7f, 0.0f)},  // repeats every pi/3
    };
    for (const auto& c : cases) EXPECT_EQ(bob_lift(c.phase, c.t), c.lift) << c.phase << " " << c.t;
}

// The three systems over a vignette, its step rows and a hopping icon, on a clock set by hand.
struct VignetteRig {
    explicit VignetteRig(uint8_t scene = 0, ScenePoolSizes sizes = {}, uint8_t rows = 0) {
        auto& app = ui_app.app;
        // With a manual step of zero the frame adds no time of its own, so the elapsed time
        // written by at() is the time the systems see.
        app.world().resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
        // The page counts as shown at second 0 and open, so the seconds given to at() are also the
        // scene's seconds.
        app.world().insert_resource(Tutorial{{{scene, 0}}, 0, 0.0f, true});
        app.world().insert_resource(common::env::TutorialSwitches{});
        app.add_systems(engine::Update, engine::chain(engine::system<&update_tutorial_vignette>(),
                                                      engine::system<&animate_step_lights>(),
                                                      engine::system<&bob_tutorial_icons>()));
        const auto* assets = &ui_app.world().resource<assets::GameAssets>();
        ui_app.build(ui::Node{}, [&](engine::ChildCommands& c) {
            auto clip = c.spawn(ui::Node{});
            // The id is kept before the component exists: v() looks the Vignette up on this node,
            // and it is only inserted once the pools have been spawned under it.
            vignette = clip.id();
            Vignette v = spawn_scene_pools(clip, assets, false, sizes);
            v.scene = scene;
            clip.insert(std::move(v));
            // Each row gets a text, a badge and a separate StepLight node that ties the two to
            // step i. The badge starts on picture 141, so lit() is false until the light system
            // changes it to 139.
            for (uint8_t i = 0; i < rows; ++i) {
                const Entity text = c.spawn(ui::Node{}, ui::Text{}).id();
                const Entity badge = c.spawn(ui::Node{}, assets::atlas_image(*assets, 141)).id();
                c.spawn(ui::Node{}, StepLight{text, badge, i, scene, 0});
                steps.push_back({text, badge});
            }
            // The phase 0.7 is the one the tests pass to bob_lift when they work out the expected
            // lift.
            icon = c.spawn(ui::Node{}, ui::UiTransform{}, Bob{0.7f}).id();
        });
    }
    engine::World& world() { return ui_app.world(); }
    const Vignette& v() { return *world().get<Vignette>(vignette); }
    // Runs one frame at the given real second. The switch is written on every call, so leaving out
    // the second argument also clears a fixed time set by an earlier call.
    void at(float real_secs, std::optional<float> fixed = std::nullopt) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(real_secs));
        world().resource_mut<common::env::TutorialSwitches>()->time_override = fixed;
        ui_app.app.update();
    }
    // Both signs must agree, white text and badge picture 139, so a row that changed only one of
    // them counts as unlit. The row must be below the count given to the constructor.
    bool lit(std::size_t row) {
        return world().get<ui::Text>(steps[row].first)->color ==
                   engine::render::LinearColor::white() &&
               ui_app.shows(steps[row].second, 139);
    }
    // Reads the node's own flag only; a hidden parent does not make this false.
    bool shown(Entity e) { return *world().get<Visibility>(e) == Visibility::Inherited; }
    // Place, size, picture and visibility of every sprite node.
    std::vector<std::string> sprite_state() {
        // Each node becomes one string, so two frames compare with a plain vector comparison and a
        // failure prints readable values. Background colours are not part of it.
        std::vector<std::string> out;
        for (const Entity e : v().sprites) {
            const auto& n = *world().get<ui::Node>(e);
            const auto& image = *world().get<ui::ImageNode>(e);
            // A node without an atlas, such as one showing a plain rectangle, is written with
            // index 99999 to tell it from a node showing a picture.
            out.push_back(::testing::PrintToString(
                std::tuple{shown(e), n.left.value, n.top.value, n.width.value, n.height.value,
                           image.atlas ? image.atlas->index : 99999u, image.flip_x}));
        }
        return out;
    }

    test_support::UiApp ui_app;
    Entity vignette;
    Entity icon;
    std::vector<std::pair<Entity, Entity>> steps;
};

// Sprites and rectangles are counted together because they draw on the same pool; balloons and
// texts have pools of their own.
std::size_t count_drawn(const std::vector<SceneItem>& items) {
    std::size_t n = 0;
    for (const SceneItem& item : items)
        n += scene_item_kind(item) == SceneItemKind::Sprite ||
             scene_item_kind(item) == SceneItemKind::Rect;
    return n;
}

// The pools are sized for this very scene, so no item is skipped and the visible nodes must equal
// the items drawn. Second 2.5 lies between the boundaries 1.35 and 3.6, hence row 1, whatever the
// real clock says.
TEST(TutorialVignette, TheFixedTimeHoldsEverySceneAndStepRow) {
    const ScenePoolSizes sizes = scene_pool_sizes(0, 0, ControlLabels{});
    VignetteRig rig(0, sizes, 4);
    rig.at(1.0f, 2.5f);
    const auto held = rig.sprite_state();
    rig.at(7.0f, 2.5f);
    EXPECT_EQ(rig.sprite_state(), held);
    for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(rig.lit(row), row == 1) << row;
    std::size_t visible = 0;
    for (const Entity e : rig.v().sprites) visible += rig.shown(e);
    EXPECT_EQ(visible, count_drawn(build_tutorial_scene(0, 0, ControlLabels{}, 2.5f)));

    // Without it the clock runs: the rows follow the scene.
    rig.at(1.0f, NOT_A_NUMBER);
    // A switch that is no number counts as none, so real second 1.0 applies, before the first
    // boundary at 1.35.
    EXPECT_TRUE(rig.lit(0));
    rig.at(6.0f, NOT_A_NUMBER);
    EXPECT_TRUE(rig.lit(3));
    rig.at(11.2f, NOT_A_NUMBER);
    EXPECT_TRUE(rig.lit(0)) << "the first row again once the loop restarts";
}

TEST(TutorialVignette, ARowPastTheScenesStepsIsNeverLit) {
    // Rows 3 and 4 are spare: their index matches no step at whichever time is tried.
    VignetteRig rig(1, {}, 5);  // deathmatch has three steps
    for (const float t : {0.0f, 4.5f, 8.0f, 10.9f}) {
        rig.at(t);
        EXPECT_FALSE(rig.lit(3)) << t;
        EXPECT_FALSE(rig.lit(4)) << t;
    }
}

TEST(TutorialVignette, ItemsTakeTheirPoolsInOrderAndLeftoversHide) {
    // Two nodes for sprites and rectangles together, one balloon and one text, so the list below
    // overruns the first two pools by one item each.
    VignetteRig rig(0, {2, 1, 1});
    // Scene units to interface pixels: the sprite at 10, 20 must stand at 20, 40.
    const float s = 2.0f;
    const Colour tint = srgb(0.5f, 0.25f, 1.0f, 0.75f);
    const std::vector<SceneItem> first = {
        SpriteItem{true, 1.0f, white(), 41, 10.0f, 20.0f},
        RectItem{4.0f, 5.0f, 6.0f, 2.0f, tint},
        RectItem{1.0f, 1.0f, 1.0f, 1.0f, tint},  // past the pool: skipped
        BalloonItem{true, 30.0f, 12.0f, ArrowLabel{90.0f}},
        BalloonItem{false, 50.0f, 12.0f, ControlLabel{"Z"}},  // skipped
        TextItem{tint, 60.0f, 30.0f, "+1"},
    };
    draw_scene_items(rig.world(), rig.v(), first);
    const auto& w = rig.world();
    // Where a pool node stands in the clipping node: its insets.
    const auto at = [&](Entity e) {
        const auto& n = *w.get<ui::Node>(e);
        return engine::render::Vec2{n.left.value, n.top.value};
    };
    // Nodes are handed out in list order across both kinds: the sprite takes node 0, the first
    // rectangle node 1, and the second rectangle finds none left.
    const Entity sprite = rig.v().sprites[0], rect = rig.v().sprites[1];
    EXPECT_TRUE(rig.ui_app.shows(sprite, 41));
    EXPECT_TRUE(w.get<ui::ImageNode>(sprite)->flip_x);
    const auto [sw, sh] = scene_sprite_size(41);
    EXPECT_EQ(w.get<ui::Node>(sprite)->width, ui::Val::px(sw * s));
    EXPECT_EQ(w.get<ui::Node>(sprite)->height, ui::Val::px(sh * s));
    EXPECT_EQ(at(sprite), (engine::render::Vec2{20.0f, 40.0f}));
    EXPECT_EQ(w.get<ui::Node>(rect)->width, ui::Val::px(12.0f));
    EXPECT_EQ(w.get<ui::BackgroundColor>(rect)->color,
              engine::render::LinearColor::srgb(0.5f, 0.25f, 1.0f, 0.75f));
    const auto [root, backing, label, arrow] = rig.v().balloons[0];
    EXPECT_TRUE(rig.shown(root));
    // 30 * 2 - 40 = 20 and 12 * 2 - 6 = 18. The balloon whose flag is false, drawn in the second
    // frame, stands one pixel higher at 17 and has a white backing.
    EXPECT_EQ(at(root), (engine::render::Vec2{30.0f * s - 40.0f, 12.0f * s - 6.0f}));
    EXPECT_EQ(w.get<ui::Text>(label)->text, "") << "an arrow balloon shows no text";
    EXPECT_EQ(w.get<ui::Node>(arrow)->display, ui::Display::Flex);
    // The item gives degrees and the node holds radians, so the comparison needs a small
    // tolerance.
    EXPECT_NEAR(w.get<ui::UiTransform>(arrow)->rotation, 90.0f * DEG, 1e-5f);
    EXPECT_EQ(w.get<ui::ImageNode>(backing)->color,
              engine::render::LinearColor::srgb(0.78f, 0.74f, 0.82f));
    const Entity tag = rig.v().texts[0];
    EXPECT_EQ(at(tag), (engine::render::Vec2{60.0f * s - 20.0f, 30.0f * s - 6.0f}));
    EXPECT_EQ(w.get<ui::Text>(rig.ui_app.child(tag, 0))->text, "+1");

    // The next frame: a rectangle on the node that showed a sprite, a named key, no text.
    const std::vector<SceneItem> second = {
        RectItem{0.0f, 0.0f, 3.0f, 3.0f, tint},
        BalloonItem{false, 30.0f, 12.0f, ControlLabel{"Q"}},
    };
    // The same nodes are drawn again without a reset, so whatever the first list left behind must
    // be overwritten or hidden by this call.
    draw_scene_items(rig.world(), rig.v(), second);
    const auto& plain = *w.get<ui::ImageNode>(sprite);
    EXPECT_FALSE(plain.atlas.has_value()) << "a plain rectangle, not the old sprite";
    EXPECT_FALSE(plain.flip_x);
    EXPECT_EQ(w.get<ui::BackgroundColor>(sprite)->color,
              engine::render::LinearColor::srgb(0.5f, 0.25f, 1.0f, 0.75f));
    EXPECT_FALSE(rig.shown(rect));
    EXPECT_EQ(w.get<ui::Text>(label)->text, "Q");
    EXPECT_EQ(w.get<ui::Node>(arrow)->display, ui::Display::None);
    EXPECT_EQ(at(root).y, 12.0f * s - 7.0f);
    EXPECT_EQ(w.get<ui::ImageNode>(backing)->color, engine::render::LinearColor::white());
    EXPECT_FALSE(rig.shown(tag));
}

TEST(TutorialVignette, ClosedPagesTouchNothing) {
    VignetteRig rig(0, scene_pool_sizes(0, 0, ControlLabels{}), 4);
    rig.at(6.0f);  // the fourth step, the icon lifted by bob_lift(0.7, 6)
    const auto drawn = rig.sprite_state();
    const float lift = rig.world().get<ui::UiTransform>(rig.icon)->translation.y;
    ASSERT_TRUE(rig.lit(3));
    rig.world().resource_mut<Tutorial>()->open = false;
    // Were the systems still working, second 2 would light row 1 and move the sprites; instead
    // everything must stay as drawn at second 6.
    rig.at(2.0f);
    EXPECT_EQ(rig.sprite_state(), drawn);
    EXPECT_TRUE(rig.lit(3));
    EXPECT_FALSE(rig.lit(1));
    EXPECT_EQ(rig.world().get<ui::UiTransform>(rig.icon)->translation.y, lift) << "the icons stop";
    rig.world().resource_mut<Tutorial>()->open = true;
    // The same second as while closed, so only the open flag can account for the change.
    rig.at(2.0f);
    EXPECT_NE(rig.sprite_state(), drawn);
    EXPECT_TRUE(rig.lit(1));
    // Up is negative in the node's translation, hence the minus sign.
    EXPECT_EQ(rig.world().get<ui::UiTransform>(rig.icon)->translation.y, -bob_lift(0.7f, 2.0f));
}

}  // namespace
}  // namespace dunavrel_client::tutorial
