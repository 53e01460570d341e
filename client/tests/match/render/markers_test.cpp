// The arena's marker layers: warning tiles around canary carriers, gold-drop dust, dig cracks
// and respawn markers.
#include <gtest/gtest.h>

#include <string>

#include "client/src/match/render/markers.hpp"
#include "client/src/match/render/player_colours.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/tests/match/render/render_app.hpp"
#include "core/src/rules/danger_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using test_support::ChainApp;
namespace er = dunavrel_engine::render;

// Puts the arena chain into one known warning scene, so each test changes a single condition and
// renders another frame. lit_row only prepares the state; the tiles follow it once frame() has
// run.
struct Markers : ChainApp {
    // Row 1 all floor, player 0 on (1, 1) with the canary and a stick there that reaches far
    // along the row.
    void lit_row(uint16_t fuse = 30, uint8_t remote = 0) {
        start(core::Mode::Classic);
        // Columns 1 to width - 2 become floor, so no crate or pillar can cut the blast short along
        // the row. The border columns stay as they are.
        for (int32_t c = 1; c < game().width - 1; ++c)
            game().cells[core::cell_index(c, 1, game().width)] = core::Cell::floor();
        core::PlayerState& p = game().players[0];
        p.x = core::cell_centre(1);
        p.y = core::cell_centre(1);
        p.alive = true;
        p.canary = 1;
        core::Dynamite stick;
        stick.id = 1;
        stick.x = core::cell_centre(1);
        stick.y = core::cell_centre(1);
        stick.fuse = fuse;
        // A reach of 12 is far beyond the 4 cells a viewer is warned about, so where the tiles end
        // along the row is set by the viewer's range and not by the blast.
        stick.power = 12;
        stick.remote = remote;
        // Assigning the list, not appending to it, leaves exactly one stick however often a test
        // calls lit_row.
        game().dynamite = {stick};
    }
    // The tile's colour: the warning orange at an opacity.
    void expect_warn_colour(engine::Entity e, float alpha) {
        // Both sides go through the same srgb conversion, so red, green and blue can be compared
        // exactly. Opacity is computed from the danger ticks and gets a small tolerance.
        const er::LinearColor want = er::LinearColor::srgb(1.0f, 0.56f, 0.22f, alpha);
        const er::LinearColor got = world().get<sprites::Sprite>(e)->color;
        EXPECT_EQ(got.r, want.r);
        EXPECT_EQ(got.g, want.g);
        EXPECT_EQ(got.b, want.b);
        EXPECT_NEAR(got.a, alpha, 1e-6f);
    }
    // Counts the tiles that are not hidden, wherever they are, so a test can claim that no tile at
    // all is lit without naming cells.
    size_t warn_shown() {
        size_t n = 0;
        world().query<const engine::transform::Visibility>().with<WarnTile>().each(
            [&](const engine::transform::Visibility& v) {
                n += v != engine::transform::Visibility::Hidden;
            });
        return n;
    }
};

TEST(WarnAlpha, ByTicksToTheBlast) {
    struct Case {
        std::string name;
        uint16_t danger;
        float alpha;
    };
    for (const Case& c : std::vector<Case>{{"due", 0, 0.95f},
                                           {"30 ticks", 30, 0.83f},
                                           {"150 ticks", 150, 0.35f},
                                           {"beyond 150", 600, 0.35f},
                                           {"remote only", core::DANGER_REMOTE, 0.65f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(warn_alpha(c.danger), c.alpha, 1e-6f);
    }
}

TEST_F(Markers, WarningTilesReachFourCellsFromTheViewer) {
    lit_row();
    frame();
    // The blast's cells in the view: (1, 1) and along the row, plus whatever it reaches
    // downwards; only those within 4 cells of the viewer show.
    EXPECT_TRUE(shown(at<WarnTile>(5, 1)));
    // Column 6 is 5 cells from the viewer on column 1, one past the limit, while column 5 above is
    // exactly 4 away and still shows.
    EXPECT_FALSE(shown(at<WarnTile>(6, 1)));
    EXPECT_FALSE(shown(at<WarnTile>(9, 1)));
    const engine::Entity own = at<WarnTile>(1, 1);
    EXPECT_TRUE(shown(own));
    expect_warn_colour(own, 0.83f);
    // With 16 units to a cell, x is the middle of column 1, 16 + 8 = 24, and y is the lower edge
    // of row 1, -(1 + 1) * 16 = -32.
    EXPECT_EQ(world().get<Transform>(own)->translation,
              (engine::transform::Vec3{24.0f, -32.0f, 2.4f}));
    // Tiles over cells outside the arena stay hidden.
    world().resource_mut<camera::View>()->scroll = {-32.0f, -32.0f};
    frame();
    // WarnTile indices count from the corner of the view, not of the arena. A scroll of -32 moves
    // the view by two cells, so tile (0, 0) now lies over cell (-2, -2).
    EXPECT_FALSE(shown(at<WarnTile>(0, 0)));
    EXPECT_TRUE(shown(at<WarnTile>(3, 3)));  // cell (1, 1)
}

TEST_F(Markers, WarningTilesNeedALivingCanaryCarrierAndDynamite) {
    struct Case {
        std::string name;
        void (*change)(core::GameState&);
    };
    for (const Case& c : std::vector<Case>{
             {"no dynamite", [](core::GameState& g) { g.dynamite.clear(); }},
             {"a dead viewer", [](core::GameState& g) { g.players[0].alive = false; }},
             {"no canary", [](core::GameState& g) { g.players[0].canary = 0; }},
             {"canary on a player who is not local", [](core::GameState& g) {
                  g.players[0].canary = 0;
                  g.players[1].canary = 1;
                  // Player 1 stands exactly where the viewer does, so distance cannot be what
                  // hides the tiles; only the carrier not being local can.
                  g.players[1].x = g.players[0].x;
                  g.players[1].y = g.players[0].y;
              }}}) {
        SCOPED_TRACE(c.name);
        // Each change spoils the scene, so lit_row restores player 0's life, canary and stick
        // before the next case.
        lit_row();
        frame();
        // Without this check a case would also pass if the tiles had never been lit.
        EXPECT_GT(warn_shown(), 0u);
        c.change(game());
        frame();
        EXPECT_EQ(warn_shown(), 0u);
    }
}

TEST_F(Markers, OnlineOnlyTheOwnSlotWarns) {
    lit_row();
    // Seat 1 is now the local one, so player 0's canary no longer counts although player 0 is
    // alive beside the stick.
    world().resource_mut<session::Match>()->online = session::OnlineSeat{1, false};
    frame();
    EXPECT_EQ(warn_shown(), 0u);
    game().players[1].canary = 1;
    game().players[1].x = game().players[0].x;
    game().players[1].y = game().players[0].y;
    frame();
    EXPECT_GT(warn_shown(), 0u);
}

TEST_F(Markers, ARemoteStickWarnsAtAConstantOpacity) {
    // The fuse of 30 would give 0.83 on an ordinary stick. Expecting 0.65 shows that the remote
    // flag overrides the fuse.
    lit_row(30, 1);
    frame();
    expect_warn_colour(at<WarnTile>(2, 1), 0.65f);
}

TEST(DustPicture, StepsAsTheDropComesNear) {
    struct Case {
        uint32_t ticks_left;
        uint64_t picture;
    };
    // The picture changes below 40 and below 20 ticks: 40 still gives 94 and 39 gives 95, 20 still
    // gives 95 and 19 gives 96.
    for (const Case& c : std::vector<Case>{
             {200, 94}, {60, 94}, {40, 94}, {39, 95}, {20, 95}, {19, 96}, {1, 96}, {0, 96}}) {
        SCOPED_TRACE(c.ticks_left);
        EXPECT_EQ(dust_picture(c.ticks_left), c.picture);
    }
}

TEST_F(Markers, DustMarksTheDropCellsOfAGoldRushOnly) {
    start(core::Mode::GoldRush);
    auto& gold = std::get<core::GoldRushState>(game().mode_state);
    gold.cave_in_targets = {{3, 3}, {5, 7}};
    // 19 ticks left is the largest count that already shows the last picture, 96.
    gold.next_cave_in = game().tick + 19;
    frame();
    EXPECT_TRUE(shown(layer<DustSprite>(0)));
    EXPECT_TRUE(shown(layer<DustSprite>(1)));
    // Only two cells are listed, so sprite 0 and sprite 1 take them in list order and the spare
    // sprites stay hidden.
    EXPECT_FALSE(shown(layer<DustSprite>(2)));
    EXPECT_FALSE(shown(layer<DustSprite>(3)));
    EXPECT_EQ(shown_cell(layer<DustSprite>(1)), atlas_cell(96));
    EXPECT_EQ(world().get<Transform>(layer<DustSprite>(1))->translation,
              (engine::transform::Vec3{88.0f, -128.0f, 20.0f}));
    gold.next_cave_in = game().tick + 50;
    frame();
    EXPECT_EQ(shown_cell(layer<DustSprite>(0)), atlas_cell(94));
    // After the drop the list is empty.
    gold.cave_in_targets.clear();
    frame();
    EXPECT_FALSE(shown(layer<DustSprite>(0)));
    // Another mode shows none.
    start(core::Mode::Classic);
    frame();
    for (size_t n = 0; n < 4; ++n) EXPECT_FALSE(shown(layer<DustSprite>(n)));
}

TEST_F(Markers, CracksFollowTheDigCounter) {
    start(core::Mode::Classic);
    // The cracks need a crate in the dug cell; on plain floor the layer hides, as the last case
    // further down checks.
    game().cells[core::cell_index(3, 3, game().width)] = core::Cell::empty_crate();
    core::PlayerState& p = game().players[0];
    p.dig_cell = core::CellXY{3, 3};
    struct Case {
        uint16_t counter;
        uint64_t picture;
    };
    // A new picture comes every 15 ticks: 14 / 15 = 0 gives 2414, 15 / 15 = 1 gives 2415, 30 / 15
    // = 2 gives 2416. Higher counts such as 99 stay on the third.
    for (const Case& c :
         std::vector<Case>{{1, 2414}, {14, 2414}, {15, 2415}, {29, 2415}, {30, 2416}, {99, 2416}}) {
        SCOPED_TRACE(c.counter);
        game().players[0].dig_ticks = c.counter;
        frame();
        const engine::Entity e = layer<CrackSprite>(0);
        EXPECT_TRUE(shown(e));
        EXPECT_EQ(shown_cell(e), atlas_cell(c.picture));
        EXPECT_EQ(world().get<Transform>(e)->translation,
                  (engine::transform::Vec3{56.0f, -64.0f, 10.0f + 64.5f / 8192.0f}));
    }
    struct Gone {
        std::string name;
        void (*change)(core::PlayerState&, core::GameState&);
    };
    for (const Gone& g : std::vector<Gone>{
             {"counter 0", [](core::PlayerState& q, core::GameState&) { q.dig_ticks = 0; }},
             {"dead", [](core::PlayerState& q, core::GameState&) { q.alive = false; }},
             {"no target", [](core::PlayerState& q, core::GameState&) { q.dig_cell.reset(); }},
             {"outside",
              [](core::PlayerState& q, core::GameState&) { q.dig_cell = core::CellXY{-1, 3}; }},
             {"not a crate", [](core::PlayerState&, core::GameState& s) {
                  s.cells[core::cell_index(3, 3, s.width)] = core::Cell::floor();
              }}}) {
        SCOPED_TRACE(g.name);
        core::PlayerState& q = game().players[0];
        // A fresh player undoes what the previous case did to life, target and counter. The crate
        // is put back below for the same reason.
        q = core::PlayerState{};
        q.dig_cell = core::CellXY{3, 3};
        q.dig_ticks = 20;
        game().cells[core::cell_index(3, 3, game().width)] = core::Cell::empty_crate();
        frame();
        ASSERT_TRUE(shown(layer<CrackSprite>(0)));
        g.change(game().players[0], game());
        frame();
        EXPECT_FALSE(shown(layer<CrackSprite>(0)));
    }
    EXPECT_FALSE(shown(layer<CrackSprite>(5)));  // no such player
}

TEST(RespawnPicture, BlinksFasterInTheLastTwentyTicks) {
    struct Case {
        uint32_t step;
        uint16_t countdown;
        uint64_t picture;
    };
    // From a countdown of 20 up the picture swaps every 6 steps, below 20 every 3. Step 6 tells
    // them apart: 6 / 6 = 1 is odd and gives 98 at 20, while 6 / 3 = 2 is even and gives 97 at 10.
    for (const Case& c : std::vector<Case>{{0, 25, 97},
                                           {5, 25, 97},
                                           {6, 25, 98},
                                           {12, 25, 97},
                                           {0, 20, 97},
                                           {6, 20, 98},
                                           {2, 10, 97},
                                           {3, 10, 98},
                                           {6, 10, 97},
                                           {9, 19, 98}}) {
        SCOPED_TRACE(std::to_string(c.step) + " / " + std::to_string(c.countdown));
        EXPECT_EQ(respawn_picture(c.step, c.countdown), c.picture);
    }
}

TEST(PlayerColourRow, ByModeAndTeams) {
    core::GameState g;
    g.players.resize(8);
    // The team is set from the start, yet the classic and teamless checks expect rows by index; it
    // counts only once br_team_size is 2.
    g.players[5].team = 2;
    EXPECT_EQ(player_colour_row(g, 5), 3u);  // classic: slots from 3 on share row 3
    EXPECT_EQ(player_colour_row(g, 1), 1u);
    g.mode_state = core::BattleRoyaleState{};
    EXPECT_EQ(player_colour_row(g, 5), 5u);
    // There are eight rows, so index 13 wraps to 13 - 8 = 5.
    EXPECT_EQ(player_colour_row(g, 13), 5u);
    std::get<core::BattleRoyaleState>(g.mode_state).br_team_size = 2;
    EXPECT_EQ(player_colour_row(g, 5), 2u);
    EXPECT_EQ(player_colour_row(g, 13), 5u);  // no such player: by index
}

TEST_F(Markers, RespawnMarkersShowTheDeadPlayersComingBack) {
    start(core::Mode::Classic);
    core::PlayerState& p = game().players[1];
    p.alive = false;
    p.respawn_cell = core::CellXY{4, 5};
    p.respawn_ticks = 25;
    // With 25 ticks to go the slow blink applies, and 6 / 6 = 1 is odd, hence picture 98 below.
    game().steps = 6;
    frame();
    const engine::Entity e = layer<RespawnMarker>(1);
    EXPECT_TRUE(shown(e));
    EXPECT_EQ(shown_cell(e), atlas_cell(98));
    EXPECT_EQ(world().get<Transform>(e)->translation,
              (engine::transform::Vec3{72.0f, -96.0f, 3.0f}));
    const auto& blue = PLAYER_COLOURS[1];
    // The tint is one fifth player colour and four fifths white, so a channel at 0 still comes out
    // as 0.8 and the marker stays pale.
    EXPECT_EQ(world().get<sprites::Sprite>(e)->color,
              er::LinearColor::srgb(0.2f * blue[0] + 0.8f, 0.2f * blue[1] + 0.8f,
                                    0.2f * blue[2] + 0.8f, 1.0f));
    EXPECT_FALSE(shown(layer<RespawnMarker>(0)));  // alive
    // A living player never shows one, even with a respawn cell still recorded.
    game().players[1].alive = true;
    frame();
    EXPECT_FALSE(shown(e));
}

}  // namespace
}  // namespace dunavrel_client::render
