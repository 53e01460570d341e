// Arena tricks that move things: belts, trolleys, cage lifts, vents and their flights, water.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/cage_queries.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Plays the game tick by tick on small arenas and checks where sticks, players and vehicles stand
// after an exact number of ticks. A typical test places its pieces by hand, advances the state
// with `steps` or `ticks_until`, and compares positions in units, 256 to a cell; a few call a rule
// directly without playing a tick. `steps` drops the events of the ticks it plays, so a test that
// asks when something was announced uses `ticks_until` or a loop of its own. Both helpers advance
// the same state, so tick counts add up through a test and an inserted step shifts the
// expectations after it.
void steps(GameState& g, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        step_game(g);
        g.events.clear();
    }
}

// The first tick (from now) whose events hold `kind`; 0 when none within `limit`.
uint32_t ticks_until(GameState& g, EventKind kind, uint32_t limit) {
    // Counts from 1, so a result of 1 means the very next tick. On return the tick that held the
    // event has been played and its events cleared; without a hit the state is `limit` ticks
    // further on.
    for (uint32_t i = 1; i <= limit; ++i) {
        step_game(g);
        const bool seen = count_events(g.events, kind) > 0;
        g.events.clear();
        if (seen) return i;
    }
    return 0;
}

// One open chain of four belts carrying right, (3, 5) to (6, 5).
constexpr std::string_view BELT_CHAIN = R"(###############
#1___________3#
#_____________#
#_____________#
#_____________#
#__>>>>_______#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#4___________2#
###############
)";

TEST(Belts, CarryALaidStickFromTheSameTickToTheFirstCellPastTheChain) {
    DrawnArena arena(BELT_CHAIN, ArenaIndex::Britagem);
    GameState& g = arena.game;
    const int32_t id = add_stick(g, 3, 5, 0);
    // Called by hand so that the belt has the stick before the first tick, which then already
    // moves it 8 units.
    bomb_trick_effects(g, id);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::OnBelt);
    steps(g, 1);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(3) + 8);
    // Four cells at 8 units a tick.
    steps(g, 127);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(7));
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
    steps(g, 10);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(7));
}

TEST(Belts, ReversedChainTurnsAtTheNextCentreAndDropsTheStickBehindTheFirstBelt) {
    DrawnArena arena(BELT_CHAIN, ArenaIndex::Britagem);
    GameState& g = arena.game;
    // The fuse of 500 outlasts the 160 ticks played below.
    bomb_trick_effects(g, add_stick(g, 5, 5, 0, 2, 500));
    steps(g, 8);
    // Eight ticks have taken the stick 64 units past the centre of (5, 5), so the reversal comes
    // in mid-cell, and a turn on the spot would show up in the next check.
    std::get<BeltsState>(g.map).reversed = 1;
    steps(g, 24);  // on to the centre of (6, 5), where it turns
    EXPECT_EQ(g.dynamite[0].x, cell_centre(6));
    steps(g, 1);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(6) - 8);
    // Together with the tick before, 128 ticks: four cells left of (6, 5), one beyond the belt at
    // (3, 5).
    steps(g, 4 * 32 - 1);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(2));
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
}

TEST(Belts, WaitWhileTheCellAheadIsTaken) {
    DrawnArena arena(BELT_CHAIN, ArenaIndex::Britagem);
    GameState& g = arena.game;
    bomb_trick_effects(g, add_stick(g, 3, 5, 0));
    put_player(g, 1, 4, 5);
    g.players[1].bombs = 0;
    steps(g, 1);
    // The player is pushed on, the stick follows one tick behind at most.
    EXPECT_EQ(g.players[1].x, cell_centre(4) + 8);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(3));
    // Being held up leaves the stick on the belt; it does not come to rest.
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::OnBelt);
}

TEST(Belts, PushPlayersExceptThoseCrossingOffTheCentreLine) {
    struct Case {
        const char* name;
        int32_t dy;  // off the belt's centre line
        uint8_t input;
        // Both results are distances from the centre of (4, 5) after a single tick.
        int32_t dx_after;
        int32_t dy_after;
    };
    // Off the line the push first lines the player up with the lane, as walking does.
    const Case cases[] = {
        {"standing", 0, 0, 8, 0},
        {"standing off the line", -40, 0, 0, -32},
        {"walking along", 0, INPUT_RIGHT, 11 + 8, 0},
        {"crossing off the line", -40, INPUT_DOWN, 0, -29},
    };
    // The push is 8 units and a walking step 11. Along the lane they add up to 19. From 40 units
    // off it, a standing player spends the whole push on closing in, -40 to -32, while one walking
    // down gets the step alone, -40 to -29.
    for (const Case& c : cases) {
        DrawnArena arena(BELT_CHAIN, ArenaIndex::Britagem);
        GameState& g = arena.game;
        put_player(g, 0, 4, 5);
        g.players[0].y += c.dy;
        g.players[0].input = c.input;
        steps(g, 1);
        EXPECT_EQ(g.players[0].x - cell_centre(4), c.dx_after) << c.name;
        EXPECT_EQ(g.players[0].y - cell_centre(5), c.dy_after) << c.name;
    }
}

TEST(Trolleys, WaitAtTheStationWarnAndRunTheLoopClockwise) {
    GameState g = cleared_arena(ArenaIndex::Ramal);
    put_player(g, 1, 13, 1);
    // The lambda returns a copy, so each call reads the trolleys as they are after the latest
    // tick.
    const auto& trolleys = [&] { return std::get<TrolleysState>(g.map).trolleys; };
    ASSERT_EQ(trolleys().size(), 2u);
    // The warning comes at tick 30, 60 ticks ahead of the departure at tick 90.
    EXPECT_EQ(ticks_until(g, EventKind::TrolleyDeparts, 100), 30u);
    steps(g, 59);
    EXPECT_EQ(trolleys()[0].x, cell_centre(7));
    steps(g, 1);  // the countdown runs out and the trolley leaves in the same tick
    EXPECT_EQ(trolleys()[0].x, cell_centre(7) + 16);
    steps(g, 15);
    EXPECT_EQ(trolleys()[0].x, cell_centre(8));
    EXPECT_EQ(trolleys()[1].x, cell_centre(6));  // the bottom one runs left
    // Half the rectangle of rails, 14 cells, then the other station.
    steps(g, 14 * 16 - 17);
    EXPECT_EQ(trolleys()[0].countdown, 0);
    steps(g, 1);
    EXPECT_EQ(trolleys()[0].x, cell_centre(7));
    EXPECT_EQ(trolleys()[0].y, cell_centre(9));
    EXPECT_EQ(trolleys()[0].countdown, 90);
    EXPECT_EQ(trolleys()[1].y, cell_centre(3));
}

TEST(Trolleys, PickUpSticksAndRunPlayersOverWithinHalfACell) {
    GameState g = cleared_arena(ArenaIndex::Ramal);
    put_player(g, 0, 10, 3);
    add_stick(g, 9, 3, 1, 2, 500);
    // Leaves at tick 90; 16 units a tick from (7, 3).
    steps(g, 89 + 24);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
    EXPECT_EQ(ticks_until(g, EventKind::BombBoarded, 1), 1u);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::OnTrolley);
    // Now 40 moves are made and the trolley is exactly 128 units short of the player at (10, 3),
    // who still lives. The move after that leaves 112 and kills.
    steps(g, 15);
    EXPECT_TRUE(g.players[0].alive);
    steps(g, 1);
    EXPECT_FALSE(g.players[0].alive);
    EXPECT_EQ(g.players[0].death_cause.kind, DeathCauseKind::Trolley);
    EXPECT_EQ(g.dynamite[0].x, std::get<TrolleysState>(g.map).trolleys[0].x);
}

TEST(Trolleys, StopForGoodAtAWallAndLoseTheirSticksInOne) {
    GameState g = cleared_arena(ArenaIndex::Ramal);
    // Cells are stored row by row, so (x, y) is at x + y * width.
    g.cells[static_cast<size_t>(9 + 3 * g.width)] = Cell::wall();
    add_stick(g, 8, 3, 1, 2, 500);
    // Sixteen moves end on the centre of (8, 3) in tick 105. Tick 106 finds the wall ahead and
    // sets `stopped`.
    steps(g, 90 + 16);
    auto& t = std::get<TrolleysState>(g.map).trolleys[0];
    EXPECT_EQ(t.stopped, 1);
    EXPECT_EQ(t.x, cell_centre(8));
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::OnTrolley);
    // The wall now goes onto the trolley's own cell, and the next tick removes the stick it
    // carries.
    g.cells[static_cast<size_t>(8 + 3 * g.width)] = Cell::wall();
    steps(g, 1);
    EXPECT_TRUE(g.dynamite.empty());
    EXPECT_EQ(count_events(g.events, EventKind::Explosion), 0);
}

TEST(CageLifts, TakePlayersWithinSixtyThreeUnitsOfTheCentre) {
    // 63 is the last distance that counts: the player is pulled to the centre of (7, 2). At 64 the
    // position stays as it was.
    for (const int32_t off : {63, 64}) {
        GameState g = cleared_arena(ArenaIndex::Gaiolas);
        put_player(g, 0, 7, 2);
        g.players[0].x += off;
        steps(g, 1);
        EXPECT_EQ(g.players[0].ground, off == 63 ? Ground::InCage : Ground::OnFloor) << off;
        EXPECT_EQ(g.players[0].x, off == 63 ? cell_centre(7) : cell_centre(7) + off) << off;
    }
}

TEST(CageLifts, RideSixtyTicksAfterTheEntryAndNeedAStepOffBeforeTheNext) {
    GameState g = cleared_arena(ArenaIndex::Gaiolas);
    put_player(g, 0, 7, 2);
    EXPECT_EQ(ticks_until(g, EventKind::CageClosed, 1), 1u);
    // This ends tick 15 with one tick left in `ride_a` and all 45 in `ride_b`, which gives the 46
    // ticks to the arrival in tick 61.
    steps(g, 14);
    EXPECT_EQ(g.players[0].ride.ride_a, 1);
    EXPECT_EQ(g.players[0].ride.ride_b, 45);
    EXPECT_EQ(ticks_until(g, EventKind::CageArrived, 100), 46u);
    EXPECT_EQ(g.players[0].ground, Ground::OnFloor);
    EXPECT_EQ(g.players[0].x, cell_centre(7));
    EXPECT_EQ(g.players[0].y, cell_centre(10));
    // The lift is ready again after its cooldown, but the rider has not stepped off.
    steps(g, 200);
    EXPECT_EQ(g.players[0].ground, Ground::OnFloor);
    // Walking off the cell and back lets the lift take the player again, which standing on it for
    // 200 ticks did not.
    g.players[0].input = INPUT_LEFT;
    steps(g, 30);
    g.players[0].input = INPUT_RIGHT;
    steps(g, 30);
    g.players[0].input = 0;
    EXPECT_EQ(g.players[0].ground, Ground::InCage);
}

TEST(CageLifts, WaitForAStickOnTheArrivalCellAndLightIt) {
    GameState g = cleared_arena(ArenaIndex::Gaiolas);
    put_player(g, 0, 7, 2);
    add_stick(g, 7, 10, 1, 2, 500);
    // Set so that the check below can see the lift clear it. With the arrival cell free, the rider
    // would be out by tick 61, as in the test above.
    g.dynamite[0].remote = 1;
    steps(g, 61);
    EXPECT_EQ(g.players[0].ground, Ground::InCage);
    EXPECT_EQ(g.dynamite[0].remote, 0);
    EXPECT_EQ(std::get<CagesState>(g.map).lifts[0].state, CageLoad::Player);
}

TEST(CageLifts, PieceStateByCellAsTheDoorsAndLampsShowIt) {
    CageLift base;
    base.ends = {CellXY{2, 3}, CellXY{9, 3}};
    // Works on a copy of the idle lift, so a change made for one case cannot reach another.
    const auto lift = [&](auto change) {
        CageLift l = base;
        change(l);
        return l;
    };
    const struct {
        CageLift lift;
        CellXY cell;
        CagePieceState want;
    } cases[] = {
        {base, {2, 3}, {0, 0}},
        {base, {9, 3}, {0, 0}},
        {base, {5, 3}, {NO_CAGE_PIECE, 0}},
        {lift([](CageLift& l) { l.cooldown = 20; }), {9, 3}, {3, 20}},
        {lift([](CageLift& l) { l.broken = 1, l.cooldown = 20; }), {2, 3}, {4, 0}},
        {lift([](CageLift& l) { l.state = CageLoad::Player, l.origin = {2, 3}, l.ride_a = 15; }),
         {2, 3},
         {1, 15}},
        {lift([](CageLift& l) { l.state = CageLoad::Player, l.origin = {2, 3}, l.ride_a = 15; }),
         {9, 3},
         {2, 0}},
        {lift([](CageLift& l) { l.state = CageLoad::Dynamite, l.origin = {2, 3}; }),
         {2, 3},
         {2, 0}},
    };
    // The cases fix which condition wins: a broken lift reports 4 with no count even while
    // `cooldown` is 20. During a player's ride the origin reports 1 with `ride_a` as its count and
    // the other end 2, while a stick's ride gives 2 at the origin as well.
    for (const auto& c : cases) {
        CagesState cages;
        cages.lifts = {c.lift};
        EXPECT_EQ(piece_state_at(cages, c.cell.x, c.cell.y), c.want)
            << c.cell.x << "," << c.cell.y << " code " << c.want.code;
    }
    // The first lift that has the cell answers.
    CagesState two;
    // Both lifts have the same ends, so 4 instead of the idle 0 shows that the order in `lifts`
    // decides.
    two.lifts = {lift([](CageLift& l) { l.broken = 1; }), base};
    EXPECT_EQ(piece_state_at(two, 9, 3).code, 4);
    EXPECT_EQ(piece_state_at(CagesState{}, 2, 3).code, NO_CAGE_PIECE);
}

TEST(Vents, EruptByPhaseAtTicksTwoFortyAndFourEighty) {
    GameState g = cleared_arena(ArenaIndex::Termal);
    put_player(g, 0, 1, 5);
    put_player(g, 1, 13, 5);
    // Keyed by tick, so that an eruption at an unexpected time shows up as an extra entry.
    std::map<uint32_t, std::vector<CellXY>> erupted;
    std::map<uint32_t, int> warned;
    // Runs past tick 720 to see the first group come round again after the second.
    while (g.tick < 730) {
        step_game(g);
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::VentErupted) erupted[g.tick].push_back({e.x, e.y});
            if (e.kind == EventKind::VentWarning) ++warned[g.tick];
        }
        g.events.clear();
    }
    // The comparison includes the order of the events: row by row from the top, left to right
    // within a row.
    const std::vector<CellXY> phase0 = {{6, 2}, {8, 2},  {3, 3},  {11, 3},
                                        {3, 9}, {11, 9}, {6, 10}, {8, 10}};
    const std::vector<CellXY> phase1 = {{7, 4}, {5, 6}, {9, 6}, {7, 8}};
    // Checked before the lookups below, because `operator[]` adds an empty entry for a tick that
    // is missing.
    ASSERT_EQ(erupted.size(), 3u);
    EXPECT_EQ(erupted[240], phase0);
    EXPECT_EQ(erupted[480], phase1);
    EXPECT_EQ(erupted[720], phase0);
    // Warnings come 60 ticks ahead of the eruption, one for each vent of the group.
    EXPECT_EQ(warned[180], 8);
    EXPECT_EQ(warned[420], 4);
}

TEST(Vents, ThrowAPlayerThreeCellsAndASticksFourOnTheirWay) {
    GameState g = cleared_arena(ArenaIndex::Termal);
    put_player(g, 0, 6, 2);  // a vent blowing left
    put_player(g, 1, 13, 5);
    add_stick(g, 8, 2, 1, 2, 1000);  // one blowing right
    // Stops one tick short of the eruption at 240, whatever tick the arena starts at.
    steps(g, 239 - g.tick);
    EXPECT_EQ(ticks_until(g, EventKind::PlayerLaunched, 1), 1u);
    EXPECT_EQ(g.players[0].ground, Ground::Launched);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::FlyRight);
    // The flight of three cells, 768 units, takes 32 ticks after the launch, 24 units a tick.
    // After 31 the player is still in the air.
    steps(g, 31);
    EXPECT_EQ(g.players[0].ground, Ground::Launched);
    steps(g, 1);
    EXPECT_EQ(g.players[0].ground, Ground::OnFloor);
    EXPECT_EQ(g.players[0].x, cell_centre(3));
    EXPECT_EQ(g.players[0].y, cell_centre(2));
    // Four cells on it would come down on the wall at (12, 2), so it flies one more.
    steps(g, 40);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(13));
}

// A vent-thrown player heading up from row 2 of an open arena.
GameState launched_up(DrawnArena& arena) {
    GameState& g = arena.game;
    put_player(g, 0, 7, 2);
    PlayerState& p = g.players[0];
    p.ground = Ground::Launched;
    p.ride.fly_left = 3;
    p.ride.fly_len = 3;
    p.ride.flown = 0;
    p.ride.dir = Direction::Up;
    p.ride.progress = 0;
    steps(g, 33);
    return g;
}

TEST(Vents, FlightsWrapRoundTheArenaExceptInBattleRoyale) {
    DrawnArena classic(BELT_CHAIN, ArenaIndex::Termal);
    const GameState wrapped = launched_up(classic);
    EXPECT_EQ(wrapped.players[0].ground, Ground::OnFloor);
    EXPECT_EQ(wrapped.players[0].x, cell_centre(7));
    // Row 11 is the lowest open row of the drawing, just inside the bottom wall.
    EXPECT_EQ(wrapped.players[0].y, cell_centre(11));
    EXPECT_TRUE(wrapped.players[0].alive);

    DrawnArena royale(BELT_CHAIN, ArenaIndex::Termal, Mode::BattleRoyale);
    const GameState stopped = launched_up(royale);
    EXPECT_EQ(stopped.players[0].ground, Ground::OnFloor);
    // Row 1 is the open row just inside the top wall: the flight ends at the border instead of
    // crossing it.
    EXPECT_EQ(stopped.players[0].y, cell_centre(1));
}

TEST(Vents, LandingOnATakenCellStunsAndFliesOn) {
    DrawnArena arena(BELT_CHAIN, ArenaIndex::Termal);
    GameState& g = arena.game;
    add_stick(g, 7, 5, 1, 2, 1000);  // blocks the landing cell
    put_player(g, 1, 7, 5);
    put_player(g, 0, 7, 8);
    PlayerState& p = g.players[0];
    p.ground = Ground::Launched;
    // Positional values, so this line depends on the order in which the fields of the ride are
    // declared.
    p.ride = {0, 0, 0, 0, 3, 3, 0, Direction::Up, 0};
    steps(g, 33);
    EXPECT_EQ(g.players[1].stun_ticks, STUN_TICKS);
    EXPECT_EQ(g.players[0].ground, Ground::Launched);
    // One more cell at 24 units a tick takes 11 ticks, 256 / 24 rounded up, and ends on the free
    // cell (7, 4).
    steps(g, 11);
    EXPECT_EQ(g.players[0].ground, Ground::OnFloor);
    EXPECT_EQ(g.players[0].y, cell_centre(4));
}

TEST(Water, SlowsPlayersToTwoThirdsButNotBelowFive) {
    GameState g = cleared_arena(ArenaIndex::Alagada);
    put_player(g, 0, 5, 1);
    PlayerState& p = g.players[0];
    const struct {
        uint8_t speed;
        CurseKind curse;
        int32_t in_water;
    } cases[] = {{0, CurseKind::None, 7}, {1, CurseKind::None, 8}, {0, CurseKind::Slow, 5}};
    // Two thirds of the plain step of 11 is 7 in whole units. The slow curse brings the result
    // down to the floor of 5.
    for (const auto& c : cases) {
        p.speed = c.speed;
        p.curse = c.curse;
        EXPECT_EQ(player_speed_at(g, p), c.in_water) << int{c.speed};
    }
}

TEST(Water, SoaksAStickOnceOutsideBattleRoyale) {
    struct Case {
        const char* name;
        Mode mode;
        uint16_t fuse;
        uint8_t power;
        uint8_t remote;
        uint16_t fuse_after;
        uint8_t power_after;
    };
    // Water adds half the fuse, 120 to 180, and takes one from the power but never the last. 60000
    // + 30000 would not fit in 16 bits, so the fuse stops at 65535.
    const Case cases[] = {
        {"fuse and power", Mode::Classic, 120, 3, 0, 180, 2},
        {"power 1 stays", Mode::Classic, 120, 1, 0, 180, 1},
        {"remote keeps its fuse", Mode::Classic, 120, 3, 1, 120, 2},
        {"long fuse saturates", Mode::Classic, 60000, 3, 0, 65535, 2},
        {"not in battle royale", Mode::BattleRoyale, 120, 3, 0, 120, 3},
    };
    for (const Case& c : cases) {
        DrawnArena arena(R"(###############
#1___~~~_____3#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#_____________#
#4___________2#
###############
)",
                         ArenaIndex::Alagada, c.mode);
        GameState& g = arena.game;
        const int32_t id = add_stick(g, 5, 1, 0, c.power, c.fuse);
        g.dynamite[0].remote = c.remote;
        // No tick is played, so the fuse does not burn and the events of both calls stay in
        // `g.events`. The count of 1 below therefore shows that the second call was silent.
        bomb_trick_effects(g, id);
        bomb_trick_effects(g, id);  // a second landing changes nothing
        EXPECT_EQ(g.dynamite[0].fuse, c.fuse_after) << c.name;
        EXPECT_EQ(g.dynamite[0].power, c.power_after) << c.name;
        EXPECT_EQ(count_events(g.events, EventKind::BombWetted),
                  c.mode == Mode::BattleRoyale ? 0 : 1)
            << c.name;
    }
}

TEST(Water, StopsASlidingStick) {
    GameState g = cleared_arena(ArenaIndex::Alagada);
    put_player(g, 0, 1, 3);
    put_player(g, 1, 13, 8);
    add_stick(g, 2, 3, 0, 2, 500);
    kick_dynamite(g, 0, Direction::Right);
    steps(g, 40);
    // Row 3 is dry up to (5, 3).
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
    EXPECT_EQ(g.dynamite[0].x, cell_centre(5));
    // Stopped in the dynamite stage of tick 32, with 469 ticks of fuse left.
    EXPECT_EQ(g.dynamite[0].fuse, 469 + 469 / 2 - 9);
}

}  // namespace
