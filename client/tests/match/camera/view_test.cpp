// The screen fit with its UI scale, the visible cells of large maps, spectating, the view
// following its player, the backdrop tint of the match and the letterbox bars.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/match/camera/params.hpp"
#include "client/src/match/camera/view.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/log_capture.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::camera {
namespace {

using common::AppState;
using dunavrel_core::GameState;
using dunavrel_core::Mode;
using dunavrel_core::PlayerState;
using dunavrel_engine::input::KeyCode;
namespace engine = dunavrel_engine;

// Player at the centre of cell (col, row).
PlayerState player_at(int32_t col, int32_t row, uint8_t team, bool alive = true) {
    PlayerState p;
    // A cell is 256 position steps wide, so adding 128 gives its middle: column 3 becomes 3 * 256
    // + 128 = 896. The view counts 16 units to a cell, which makes 16 steps a unit and puts that
    // player at 56 units.
    p.x = col * 256 + 128;
    p.y = row * 256 + 128;
    p.team = team;
    p.alive = alive;
    return p;
}

// A 63 x 63 battle royale in its playing phase. The players keep the order of the list, so the
// indices that the tests expect are positions in the argument.
GameState royale(std::vector<PlayerState> players) {
    GameState g;
    g.mode = Mode::BattleRoyale;
    g.width = 63;
    g.height = 63;
    // Slots are numbered by list index, and this must happen before the list is moved into the
    // game below. The counter is a uint8_t, so the list may hold at most 255 players.
    for (uint8_t i = 0; i < players.size(); ++i) players[i].slot = i;
    g.players = std::move(players);
    g.phase = dunavrel_core::MatchPhase::playing();
    return g;
}

// The headless app that the tests drive by hand. Nothing advances on its own: a test changes
// resources, calls frame() and reads the results. The window, environment, UI scale and key
// resources are all in place before the plugins are added, and the app starts in the menu state.
struct ViewApp : ::testing::Test {
    explicit ViewApp(std::map<std::string, std::string> vars = {}) {
        set_window(1440, 810, 1.0f);
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        app.insert_resource(engine::ui::UiScale{});
        app.insert_resource(engine::input::ButtonInput<KeyCode>{});
        app.add_plugins<&engine::headless_plugins, &plugin, &input::plugin>();
        app.init_state(AppState::Menu);
    }
    engine::World& world() { return app.world(); }
    // Replaces the whole window resource, so a resize is seen by the next frame(). The logical
    // size is the physical one divided by the scale factor and rounded: 1080 x 2340 at factor 3
    // gives 360 x 780.
    void set_window(uint32_t w, uint32_t h, float sf) {
        engine::window::Window window;
        window.physical_width = w;
        window.physical_height = h;
        window.width = static_cast<uint32_t>(std::lround(w / sf));
        window.height = static_cast<uint32_t>(std::lround(h / sf));
        window.scale_factor = sf;
        app.insert_resource(window);
    }
    // Setting the next state only requests the change; the frame run here carries it out.
    // Resources that the new state's systems should see must therefore be inserted before the
    // call.
    void enter(AppState state) {
        world().resource_mut<engine::NextState<AppState>>()->set(state);
        frame();
    }
    // Runs one update and then clears the key edges, so that a press made before the call is seen
    // by this update and not again by the following one.
    void frame() {
        app.update();
        world().resource_mut<engine::input::ButtonInput<KeyCode>>().bypass().clear();
    }
    // Presses and releases at once: the key is not held afterwards, but its press edge stays until
    // frame() clears it. The release lets the same key be pressed anew in the next step of a
    // script.
    void press(KeyCode key) {
        auto keys = world().resource_mut<engine::input::ButtonInput<KeyCode>>();
        keys.bypass().press(key);
        keys.bypass().release(key);
    }
    // Puts the match resources in place without touching the app state, so tests of the running
    // match also call enter(InMatch). The spectate record starts fresh, which means a test that
    // wants a certain target has to set it after this call.
    void start_match(GameState game, View view = View{}) {
        world().insert_resource(session::Match{std::move(game), {0}});
        world().insert_resource(RunningMatch{&session::read_running_match});
        world().insert_resource(view);
        world().insert_resource(Spectate{});
    }
    const RenderTargets& targets() { return world().resource<RenderTargets>(); }
    // The query result carries one element ahead of the two queried components, hence index 2 for
    // the transform. Without a single match a default vector comes back, and the caller's
    // comparison fails instead of the test crashing.
    render::Vec3 quad_scale() {
        auto q = world().query<const ScreenQuad, const render::Transform>().single();
        return q ? std::get<2>(*q).scale : render::Vec3{};
    }
    engine::App app;
};

// The canvas is the picture in view units, the scene its size in drawn pixels and the quad its
// size in logical window units. At 1280 x 1024 the 460 x 368 canvas is drawn at 3 pixels a unit,
// 1380 x 1104, and then shrunk to the window, so the UI scale is 1280 / 460 = 2.7826. At 3840 x
// 1080 it is drawn at 4, which gives 2592 pixels and leaves 624 free on each side.
TEST_F(ViewApp, ScreenFitTableWithItsUiScale) {
    struct Case {
        const char* name;
        uint32_t w, h;
        float sf;
        bool in_match, touch;
        uint32_t cols, rows;
        std::array<uint32_t, 2> canvas, scene;
        std::array<float, 2> quad;
        float ui;
    };
    const Case cases[] = {
        {"1440 x 810 match",
         1440,
         810,
         1,
         true,
         false,
         15,
         13,
         {480, 270},
         {1440, 810},
         {1440, 810},
         3.0f},
        {"1440 x 810 menu",
         1440,
         810,
         1,
         false,
         false,
         15,
         13,
         {480, 270},
         {1440, 810},
         {1440, 810},
         3.0f},
        {"1280 x 1024 menu",
         1280,
         1024,
         1,
         false,
         false,
         15,
         13,
         {460, 368},
         {1380, 1104},
         {1280, 1024},
         2.7826f},
        {"3840 x 1080 match",
         3840,
         1080,
         1,
         true,
         false,
         15,
         13,
         {648, 270},
         {2592, 1080},
         {2592, 1080},
         4.0f},
        {"phone upright",
         1080,
         2340,
         3,
         true,
         true,
         15,
         17,
         {248, 537},
         {992, 2148},
         {360, 779.52f},
         1.4516f},
    };
    // All cases run in one app, so each also checks the change from the window, state and input
    // mode of the case before it.
    for (const Case& c : cases) {
        set_window(c.w, c.h, c.sf);
        world().resource_mut<input::InputMode>().bypass() =
            c.touch ? input::InputMode::Touch : input::InputMode::KeyboardMouse;
        enter(c.in_match ? AppState::InMatch : AppState::Menu);
        // No match resource exists in this test; the cells to fit come straight from this
        // hand-made view, and the frame after its insertion works with them.
        View view;
        view.cols = c.cols;
        view.rows = c.rows;
        world().insert_resource(view);
        frame();
        EXPECT_EQ(targets().canvas, c.canvas) << c.name;
        // In a match the scene and the quad reach past the canvas by a margin, whole scene
        // pixels, when the picture fills the window.
        const uint32_t m = world().resource<PictureFrame>().margin;
        // Cross-multiplied integers compare the two aspect ratios exactly: 1440 * 270 equals 810 *
        // 480, so the canvas fills the window. The wide window and the phone in a match meet
        // neither branch, and their margin only enters the sums below.
        if (c.in_match && c.w * c.canvas[1] == c.h * c.canvas[0]) {
            EXPECT_GT(m, 6u) << c.name;
        } else if (!c.in_match) {
            EXPECT_EQ(m, 0u) << c.name;
        }
        // Converts the margin from units to scene pixels. With 7 units at 1440 / 480 = 3 pixels
        // each it is 21, so the scene grows by 42 both ways, to 1482 x 852.
        const uint32_t px = m * c.scene[0] / c.canvas[0];
        EXPECT_EQ(targets().scene_size,
                  (std::array<uint32_t, 2>{c.scene[0] + 2 * px, c.scene[1] + 2 * px}))
            << c.name;
        // The table holds the quad for the bare canvas. The margin lies on both sides, so the quad
        // grows by the ratio of the widened canvas to the canvas: 1440 * 494 / 480 = 1482.
        const auto grown = [&](size_t i) {
            return c.quad[i] * static_cast<float>(c.canvas[i] + 2 * m) /
                   static_cast<float>(c.canvas[i]);
        };
        EXPECT_NEAR(quad_scale().x, grown(0), 1e-3f) << c.name;
        // The looser tolerance covers the rounded table value of the phone: 537 * 360 / 248 is
        // 779.516, written as 779.52.
        EXPECT_NEAR(quad_scale().y, grown(1), 5e-3f) << c.name;
        // The UI scale follows the canvas without the margin, so it stays 3 at 1440 x 810 although
        // the quad has grown.
        EXPECT_NEAR(world().resource<engine::ui::UiScale>().factor, c.ui, 1e-4f) << c.name;
    }
}

TEST_F(ViewApp, TheOriginOfTheStandardArenaInAMatch) {
    start_match(GameState{});
    enter(AppState::InMatch);
    frame();
    // The corner of the scene and the light map: 7 units (21 scene pixels) past the canvas's.
    EXPECT_EQ(world().resource<PictureFrame>().margin, 7u);
    // The origin is the upper left corner, with y growing upward. Taking the margin off again puts
    // the canvas's corner at (-120, 43), and a canvas 480 wide then spans -120 to 360.
    EXPECT_EQ(targets().light_origin, (std::array<float, 2>{-127.0f, 50.0f}));
}

// The variable has to be handed to the base constructor, because the environment is inserted there
// before the plugins are added.
struct DebugUi : ViewApp {
    DebugUi() : ViewApp({{"KOVARN_DEBUG_UI", ""}}) {}
};

TEST_F(DebugUi, LogsEveryChangeOfTheUiScale) {
    // The capture must exist before the first frame, since that frame already logs the starting
    // scale.
    testing::LogCapture log("dunavrel_client::camera");
    frame();
    // Each size gets a second, unchanged frame. The exact comparison below allows one line per
    // size, so a line logged on every frame would fail it.
    frame();
    set_window(3840, 1080, 1.0f);
    frame();
    frame();
    EXPECT_EQ(log.text(),
              "info ui scale 3 logical Vec2(1440.0, 810.0) physical 1440x810 sf 1 canvas "
              "UVec2(480, 270) world UVec2(1440, 810)\n"
              "info ui scale 4 logical Vec2(3840.0, 1080.0) physical 3840x1080 sf 1 canvas "
              "UVec2(648, 270) world UVec2(2592, 1080)\n");
}

TEST_F(ViewApp, TheResolutionSettingAndTheRenderScaleDrawTheSceneCoarser) {
    // 1440 x 810 shows the canvas at 3 pixels a unit; each step takes its share of that.
    struct Case {
        std::optional<settings::ResolutionPreset> resolution;
        uint8_t level;
        std::array<uint32_t, 2> scene;
    };
    // Medium draws 3/4 of the full size, Low 1/2; level 1 takes 2/3 and level 2 takes 1/2, and the
    // two shares multiply. Low at level 2 is thus a quarter: 1440 / 4 = 360 and 810 / 4 = 202.5,
    // rounded up to 203. The app stays in the menu, where the margin is 0, so these are the bare
    // sizes.
    const Case cases[] = {
        {std::nullopt, 0, {1440, 810}},
        {settings::ResolutionPreset::Medium, 0, {1080, 608}},
        {settings::ResolutionPreset::Low, 0, {720, 405}},
        {settings::ResolutionPreset::High, 1, {960, 540}},
        {settings::ResolutionPreset::Low, 2, {360, 203}},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.resolution = c.resolution;
        world().insert_resource(s);
        world().resource_mut<WorldRenderScale>()->level = c.level;
        frame();
        EXPECT_EQ(targets().scene_size, c.scene) << static_cast<int>(c.level);
        // The recorded size alone would not prove a resize; the image behind the handle must have
        // the new width too.
        EXPECT_EQ(world().resource<render::Assets<render::Image>>().get(targets().scene)->width,
                  c.scene[0]);
        // The canvas, and with it the picture's framing and the UI, stays as it was.
        EXPECT_EQ(targets().canvas, (std::array<uint32_t, 2>{480, 270}));
    }
}

TEST_F(ViewApp, AResizeWhoseImageIsGoneIsRetried) {
    frame();
    // Only the image goes away; the render targets still hold its handle, so the coming resize
    // meets a handle that leads to nothing.
    world().resource_mut<render::Assets<render::Image>>()->remove(targets().light_map);
    set_window(3840, 1080, 1.0f);
    frame();
    // The scene has already taken the new size, 648 * 4 = 2592 pixels wide, but the recorded
    // canvas keeps the old one while the light map could not be resized. That difference is what
    // marks the resize as still to be done. The image is never put back here, so the next frame
    // ends the same way.
    EXPECT_EQ(targets().canvas, (std::array<uint32_t, 2>{480, 270}));
    EXPECT_EQ(targets().scene_size, (std::array<uint32_t, 2>{2592, 1080}));
    frame();
    EXPECT_EQ(targets().canvas, (std::array<uint32_t, 2>{480, 270}));
}

TEST(ViewArea, VisibleCellsByInputAndAspect) {
    struct Case {
        const char* name;
        Mode mode;
        int32_t w, h;
        bool touch;
        float aspect;
        std::optional<ViewCells> cells;
    };
    // An aspect of exactly 1.45 already gets the wide view and exactly 0.85 the square one. The
    // chosen cells are cut to the arena, 30 x 15 becoming 21 x 13 on a 21 x 13 map. Campaign maps
    // get a view area when they are large; the 15 x 13 campaign and classic boards get none.
    const Case cases[] = {
        {"touch upright", Mode::BattleRoyale, 63, 63, true, 0.46f, ViewCells{15, 17}},
        {"touch flat", Mode::BattleRoyale, 63, 63, true, 1.78f, ViewCells{19, 13}},
        {"wide", Mode::BattleRoyale, 63, 63, false, 1.78f, ViewCells{30, 15}},
        {"at 1.45", Mode::BattleRoyale, 63, 63, false, 1.45f, ViewCells{30, 15}},
        {"square", Mode::BattleRoyale, 63, 63, false, 1.0f, ViewCells{23, 19}},
        {"at 0.85", Mode::BattleRoyale, 63, 63, false, 0.85f, ViewCells{23, 19}},
        {"tall", Mode::BattleRoyale, 63, 63, false, 0.6f, ViewCells{19, 23}},
        {"clamped to the arena", Mode::BattleRoyale, 21, 13, false, 1.78f, ViewCells{21, 13}},
        {"wide campaign map", Mode::Campaign, 40, 30, false, 1.6f, ViewCells{30, 15}},
        {"campaign map of 15", Mode::Campaign, 15, 13, false, 1.6f, std::nullopt},
        {"classic", Mode::Classic, 15, 13, false, 1.6f, std::nullopt},
    };
    for (const Case& c : cases) {
        GameState g;
        g.mode = c.mode;
        g.width = c.w;
        g.height = c.h;
        EXPECT_EQ(view_area(g, c.touch, c.aspect), c.cells) << c.name;
    }
}

// The window stays at 1440 x 810, an aspect of 1.78, so the input mode alone switches between 19 x
// 13 and 30 x 15 cells. The switch has to work both ways in a running match.
TEST_F(ViewApp, ChoosingTheViewAreaFollowsTheInputMode) {
    start_match(royale({player_at(3, 3, 0)}), View{{}, {}, {}, 30, 15, true});
    enter(AppState::InMatch);
    world().resource_mut<input::InputMode>().bypass() = input::InputMode::Touch;
    frame();
    EXPECT_EQ(world().resource<View>().cols, 19u);
    EXPECT_EQ(world().resource<View>().rows, 13u);
    world().resource_mut<input::InputMode>().bypass() = input::InputMode::KeyboardMouse;
    frame();
    EXPECT_EQ(world().resource<View>().cols, 30u);
    EXPECT_EQ(world().resource<View>().rows, 15u);
}

TEST(Spectate, CandidatesByTheirOrderOfPreference) {
    using dunavrel_core::DeathCauseKind;
    struct Case {
        const char* name;
        std::vector<PlayerState> players;
        DeathCauseKind cause;
        uint8_t killer;
        std::optional<uint64_t> target;
        std::optional<uint64_t> want;
    };
    // Player 0 is the one who is out. A target still alive is kept first, then comes a living
    // teammate, then the killer, then the nearest living player, with the lower index on a tie.
    // Gas ignores the killer field, and a killer equal to the own index counts as none. In the tie
    // case both players are 2 columns and 2 rows away, so index 1 wins.
    const Case cases[] = {
        {"a teammate over a nearer enemy",
         {player_at(10, 10, 1, false), player_at(11, 10, 2), player_at(13, 10, 1)},
         DeathCauseKind::Flame,
         1,
         std::nullopt,
         2},
        {"the killer over a nearer player",
         {player_at(10, 10, 1, false), player_at(11, 10, 2), player_at(30, 30, 3)},
         DeathCauseKind::Flame,
         2,
         std::nullopt,
         2},
        {"a collapse names the killer too",
         {player_at(10, 10, 1, false), player_at(11, 10, 2), player_at(30, 30, 3)},
         DeathCauseKind::Collapse,
         2,
         std::nullopt,
         2},
        {"gas has no killer: the nearest",
         {player_at(10, 10, 1, false), player_at(14, 14, 2), player_at(12, 8, 3)},
         DeathCauseKind::Gas,
         1,
         std::nullopt,
         2},
        {"a tie goes to the lower index",
         {player_at(10, 10, 1, false), player_at(12, 12, 2), player_at(8, 8, 3)},
         DeathCauseKind::Gas,
         0,
         std::nullopt,
         1},
        {"a self-kill: the nearest",
         {player_at(10, 10, 1, false), player_at(30, 10, 2), player_at(12, 10, 3)},
         DeathCauseKind::Flame,
         0,
         std::nullopt,
         2},
        {"an alive target stays",
         {player_at(10, 10, 1, false), player_at(11, 10, 1), player_at(30, 30, 3)},
         DeathCauseKind::Gas,
         0,
         2,
         2},
        {"an out target is replaced",
         {player_at(10, 10, 1, false), player_at(11, 10, 1), player_at(30, 30, 3, false)},
         DeathCauseKind::Gas,
         0,
         2,
         1},
        {"nobody alive",
         {player_at(10, 10, 1, false), player_at(11, 10, 1, false)},
         DeathCauseKind::Gas,
         0,
         1,
         std::nullopt},
    };
    for (const Case& c : cases) {
        GameState g = royale(c.players);
        // The cause is set on player 0 because the spectate record below names 0 as the own
        // player.
        g.players[0].death_cause = {c.cause, c.killer};
        EXPECT_EQ(spectate_candidate(g, Spectate{c.target, 0}), c.want) << c.name;
    }
}

// The one rule of whom the view and the overlays show, and the followed player's extra test.
TEST(Spectate, TheViewedPlayer) {
    struct Case {
        const char* name;
        uint16_t own_dead_ticks;  // 0 with the own player alive
        uint64_t own;
        std::optional<uint64_t> target;
        uint64_t viewed;
    };
    // The own player is shown while alive and for the first 59 steps after going out; from step 60
    // the watched one takes over, provided that index exists. An own index outside the list goes
    // to the watched player at once. With nobody watched the own index comes back unchanged, even
    // 5 in a list of two, so callers must check the range.
    const Case cases[] = {
        {"alive: the own player", 0, 0, 1, 0},
        {"59 steps out: still the own player", 59, 0, 1, 0},
        {"60 steps out: the watched player", 60, 0, 1, 1},
        {"60 steps out, nobody watched", 60, 0, std::nullopt, 0},
        {"60 steps out, the watched index names nobody", 60, 0, 9, 0},
        {"an own index past the players: the watched player", 0, 5, 1, 1},
        {"an own index past the players and nobody watched", 0, 5, std::nullopt, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = royale({player_at(3, 3, 0, c.own_dead_ticks == 0), player_at(9, 9, 1)});
        g.players[0].dead_ticks = c.own_dead_ticks;
        const Spectate s{c.target, c.own};
        EXPECT_EQ(viewed_player(g, s), c.viewed);
        // An index past the list can be the viewed player but never the followed one: 5 with two
        // players gives no value.
        const bool placed = c.viewed < g.players.size();
        EXPECT_EQ(followed_player(g, s), placed ? std::optional<uint64_t>(c.viewed) : std::nullopt);
    }
    // The viewed player without a place on the board is shown but not followed.
    GameState g = royale({player_at(3, 3, 0), player_at(9, 9, 1)});
    g.players[0].x = OFF_BOARD_X;
    // The own player is alive, so the watched player 1 does not step in, although player 0 has no
    // place on the board.
    EXPECT_EQ(viewed_player(g, Spectate{1, 0}), 0u);
    EXPECT_EQ(followed_player(g, Spectate{1, 0}), std::nullopt);
}

TEST_F(ViewApp, BombAndDetonateStepThroughTheAlivePlayers) {
    std::vector<PlayerState> players;
    // Every player gets a team of their own, so the preference for teammates cannot influence the
    // target.
    for (int i = 0; i < 8; ++i) players.push_back(player_at(i, 0, static_cast<uint8_t>(i), false));
    for (int i : {1, 4, 6}) players[i].alive = true;
    start_match(royale(players));
    // Must come after start_match(), which replaces the spectate record. Player 4 is alive, so
    // entering the match keeps the choice.
    world().resource_mut<Spectate>()->target = 4;
    enter(AppState::InMatch);
    EXPECT_EQ(world().resource<Spectate>().target, 4u);
    struct Step {
        std::vector<KeyCode> keys;
        uint64_t target;
    };
    // The living players are 1, 4 and 6. Space steps forward from 4 to 6 and then wraps to 1; E
    // steps back from 1 and wraps to 6. Both in one frame cancel out, and a frame without keys
    // changes nothing.
    const Step script[] = {{{KeyCode::Space}, 6},
                           {{KeyCode::Space}, 1},
                           {{KeyCode::KeyE}, 6},
                           {{KeyCode::Space, KeyCode::KeyE}, 6},
                           {{}, 6}};
    for (const Step& s : script) {
        for (KeyCode k : s.keys) press(k);
        frame();
        EXPECT_EQ(world().resource<Spectate>().target, s.target);
        // The presses were the spectate control's, not the next step's.
        EXPECT_EQ(world().resource<input::PressLatch>().latched[0], 0);
    }
    // The own player back in play: nobody is watched.
    world().resource_mut<session::Match>()->game.players[0].alive = true;
    frame();
    EXPECT_EQ(world().resource<Spectate>().target, std::nullopt);
}

TEST(Follow, TheViewEasesAfterItsPlayerWithADeadZone) {
    GameState g = royale({player_at(20, 20, 0)});
    // The view spans 30 x 15 cells of 16 units, 480 x 240, so its centre lies 240 right of and 120
    // below the scroll. With the scroll at (80, 200) that is (320, 320).
    View view{0, {80.0f, 200.0f}, {80.0f, 200.0f}, 30, 15, true};
    const float centre = 80.0f + 240.0f;
    const float dt = 1.0f / 60.0f;
    // The share of the remaining distance covered in one step of 1/60 second at a rate of 10 a
    // second: 1 - exp(-10 / 60), about 0.154.
    const float k = 1.0f - std::exp(-1.0f / 6.0f);

    // 12 units right of the centre: no horizontal move; vertically it always eases.
    g.players[0].x = static_cast<int32_t>((centre + 12.0f) * 16.0f);
    // The player stands 40 units below the centre, so the smooth position moves by 40 * 0.154 to
    // about 206.14, and the scroll snaps to the nearest quarter, 206.25.
    g.players[0].y = static_cast<int32_t>((200.0f + 120.0f + 40.0f) * 16.0f);
    FollowStep step = follow_step(view, g, 0, dt, 0.25f);
    EXPECT_FLOAT_EQ(step.smooth[0], 80.0f);
    EXPECT_NEAR(step.smooth[1], 200.0f + 40.0f * k, 1e-3f);
    EXPECT_EQ(step.scroll[1], std::round(step.smooth[1] * 4.0f) / 4.0f);
    // Guards the test itself: if the smooth value happened to lie on a quarter, the snapping check
    // above would prove nothing.
    EXPECT_NE(step.scroll[1], step.smooth[1]);
    // Snapped to whole scene pixels of the step; a step that is no size takes quarter units.
    struct Snap {
        float step;
        float per_unit;
    };
    for (const Snap& c :
         {Snap{1.0f / 3.0f, 3.0f}, Snap{0.5f, 2.0f}, Snap{0.0f, 4.0f}, Snap{std::nanf(""), 4.0f}}) {
        const FollowStep snapped = follow_step(view, g, 0, dt, c.step);
        // Snapping touches the scroll alone. The smooth position must not depend on the step, or
        // rounding would build up from frame to frame and slow moves could stall.
        EXPECT_EQ(snapped.smooth, step.smooth) << c.step;
        EXPECT_EQ(snapped.scroll[1], std::round(step.smooth[1] * c.per_unit) / c.per_unit)
            << c.step;
    }

    // 20 units right: the centre eases toward 16 units left of the player.
    g.players[0].x = static_cast<int32_t>((centre + 20.0f) * 16.0f);
    step = follow_step(view, g, 0, dt, 0.25f);
    EXPECT_NEAR(step.smooth[0], 80.0f + 4.0f * k, 1e-4f);

    // Another player: one jump, no dead zone.
    view.follow = 5;
    step = follow_step(view, g, 0, dt, 0.25f);
    EXPECT_FLOAT_EQ(step.smooth[0], centre + 20.0f - 240.0f);
    EXPECT_FLOAT_EQ(step.smooth[1], 240.0f);

    // An arena the view covers keeps the scroll at 0.
    g.width = 30;
    g.height = 15;
    step = follow_step(view, g, 0, dt, 0.25f);
    EXPECT_EQ(step.scroll, (std::array<float, 2>{0.0f, 0.0f}));
}

TEST_F(ViewApp, TheViewTurnsToTheWatchedPlayerAfterSixtySteps) {
    std::vector<PlayerState> players{player_at(5, 5, 0, false), player_at(40, 40, 1)};
    // One step short of the switch: the target is already chosen, yet the view still follows the
    // own player. The test sets the counter by hand.
    players[0].dead_ticks = 59;
    start_match(royale(players), View{{}, {}, {}, 30, 15, true});
    enter(AppState::InMatch);
    frame();
    EXPECT_EQ(world().resource<Spectate>().target, 1u);
    EXPECT_EQ(world().resource<View>().follow, 0u);
    world().resource_mut<session::Match>()->game.players[0].dead_ticks = 60;
    frame();
    const View& v = world().resource<View>();
    EXPECT_EQ(v.follow, 1u);
    // The centre of cell 40 is at 40 * 16 + 8 = 648 units, so the scroll is (408, 528). It is
    // reached within one frame, because a change of player jumps instead of easing.
    EXPECT_EQ(v.scroll, (std::array<float, 2>{40 * 16 + 8 - 240.0f, 40 * 16 + 8 - 120.0f}));
}

TEST_F(ViewApp, TheBackdropTakesTheMatchTheme) {
    auto tint = [&] {
        auto back = world().query<const CaveBackground, const render::Sprite>().single();
        return back ? std::get<2>(*back).color : render::LinearColor{};
    };
    GameState termal;
    termal.arena = dunavrel_core::ArenaIndex::Termal;
    start_match(termal);
    // The match is already there but the state is still the menu, so the theme must not show yet.
    frame();
    EXPECT_EQ(tint(), render::LinearColor::white()) << "outside the match state";
    enter(AppState::InMatch);
    EXPECT_EQ(tint(), render::LinearColor::srgb(1.16f, 0.86f, 0.78f));
    // The arena changes under a running match, without a new state, so the tint has to be derived
    // again and not only on entering.
    world().resource_mut<session::Match>()->game.arena = dunavrel_core::ArenaIndex::Galeria;
    frame();
    EXPECT_EQ(tint(), render::LinearColor::white());
}

TEST(Letterbox, BarsAroundTheVisibleCells) {
    // At scroll (0, 0) the cells cover x from 0 to 480 and y from 0 down to -240. The canvas below
    // covers x from -60 to 540 and y from 24 to -240.
    const View view{{}, {0.0f, 0.0f}, {0.0f, 0.0f}, 30, 15, true};
    const std::array<uint32_t, 2> canvas{600, 264};
    const std::array<float, 2> origin{-60.0f, 24.0f};
    struct Case {
        uint64_t index;
        std::array<float, 4> rect;
    };
    // Each rectangle is left, right, bottom, top, and reaches 8 units past the canvas: -60 - 8 =
    // -68 and 24 + 8 = 32. The side bars take the full height, the other two only the width of the
    // cells. The lower bar remains 8 units high although canvas and cells end together at -240.
    // Index 7 gives the same bar as 3.
    const Case cases[] = {{0, {-68, 0, -248, 32}},
                          {1, {480, 548, -248, 32}},
                          {2, {0, 480, 0, 32}},
                          {3, {0, 480, -248, -240}},
                          {7, {0, 480, -248, -240}}};
    for (const Case& c : cases)
        EXPECT_EQ(letterbox_rect(c.index, view, canvas, origin), c.rect) << c.index;
}

// Counts the bars whose visibility, transform or sprite changed since its last run.
struct BarWrites {
    int count = 0;
};
void count_bar_writes(engine::SystemCtx& ctx) {
    // The three queries add up, so a bar with both its transform and its sprite changed counts
    // twice. For the tests only zero or not matters.
    int n = 0;
    ctx.world().query<const Letterbox>().changed<render::Transform>().each(
        [&](const Letterbox&) { ++n; });
    ctx.world().query<const Letterbox>().changed<render::Sprite>().each(
        [&](const Letterbox&) { ++n; });
    ctx.world().query<const Letterbox>().changed<render::Visibility>().each(
        [&](const Letterbox&) { ++n; });
    ctx.resource_mut<BarWrites>()->count = n;
}

TEST_F(ViewApp, TheBarsShowWithAnExactFitAndRestWhenNothingMoves) {
    world().insert_resource(BarWrites{});
    // Runs in the last schedule, so that the bar writes of the same update are counted.
    app.add_systems(engine::Last, engine::system<&count_bar_writes>());
    frame();
    frame();
    // The count is overwritten on each run, so this reads the second frame alone, after the bars
    // were set up.
    EXPECT_EQ(world().resource<BarWrites>().count, 0);
    struct Bar {
        render::Vec3 at;
        std::optional<render::Vec2> size;
        render::Visibility visibility = render::Visibility::Inherited;
    };
    auto bars = [&] {
        std::vector<Bar> out(4);
        world()
            .query<const Letterbox, const render::Transform, const render::Sprite,
                   const render::Visibility>()
            .each([&](const Letterbox& l, const render::Transform& t, const render::Sprite& s,
                      const render::Visibility& v) {
                // Sorted by the bar's own index, because the query's order is not to be relied on;
                // the index must be below 4. A bar that is missing leaves an entry without a size,
                // which the comparison of sizes catches.
                out[l.index] = {t.translation, s.custom_size, v};
            });
        return out;
    };
    // 30 x 15 cells at scroll (0, 0) on a 600 x 264 canvas with its corner at (-60, 24); the
    // scene reaches 7 units past it on each side, and the bars cover that too.
    set_window(1500, 660, 1.0f);
    start_match(royale({player_at(3, 3, 0)}), View{{}, {}, {}, 30, 15, true});
    enter(AppState::InMatch);
    ASSERT_EQ(targets().canvas, (std::array<uint32_t, 2>{600, 264}));
    ASSERT_EQ(world().resource<PictureFrame>().margin, 7u);
    ASSERT_EQ(targets().light_origin, (std::array<float, 2>{-67.0f, 31.0f}));
    // The player in cell (3, 3) stands at 56 units, and centring there would ask for a negative
    // scroll; the edge of the arena holds it at 0.
    ASSERT_EQ(world().resource<View>().scroll, (std::array<float, 2>{0.0f, 0.0f}));
    const auto shown = bars();
    // Centre and size, reaching 8 units past the scene and not just the canvas. The left bar runs
    // from -67 - 8 = -75 to 0, so it is 75 wide around -37.5. The height runs from 31 + 8 = 39
    // down to -240 - 7 - 8 = -255, which is 294 around -108.
    const Bar want[] = {
        {{-37.5f, -108.0f, 50.0f}, render::Vec2{75.0f, 294.0f}},
        {{517.5f, -108.0f, 50.0f}, render::Vec2{75.0f, 294.0f}},
        {{240.0f, 19.5f, 50.0f}, render::Vec2{480.0f, 39.0f}},
        {{240.0f, -247.5f, 50.0f}, render::Vec2{480.0f, 15.0f}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].visibility, render::Visibility::Inherited) << i;
        EXPECT_EQ(shown[i].at, want[i].at) << i;
        EXPECT_EQ(shown[i].size, want[i].size) << i;
    }
    frame();
    frame();
    // Visible bars must rest as well: writing equal values again on every frame would mark them as
    // changed and show up here.
    EXPECT_EQ(world().resource<BarWrites>().count, 0);

    // Without the exact fit the bars are hidden through their visibility alone; place and size
    // keep their last values.
    world().resource_mut<View>()->fit_exact = false;
    frame();
    const auto hidden = bars();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(hidden[i].visibility, render::Visibility::Hidden) << i;
        EXPECT_EQ(hidden[i].at, shown[i].at) << i;
        EXPECT_EQ(hidden[i].size, shown[i].size) << i;
    }
}

}  // namespace
}  // namespace dunavrel_client::camera
