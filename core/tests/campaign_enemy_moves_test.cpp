// The planned moves (the frog's jump, the spider's drop, the echo's replay, the stowaway's ride),
// the nests, the grease trail and the geyser's heat.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/trick_state.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

using enum EventKind;
using S = EnemyState;

// Places enemies by hand on small fixture levels, steps the game and checks state, timer,
// position, events and the number of random draws. Many tests overwrite the state and set the
// timer to 1, so that the very next step takes the decision under test. The saved rng is read just
// before that step, and draws_between counts from there, which pins when chance is used as well as
// what comes out. The kinds have the fixture's own numbers, not the built-in campaign's: a landed
// `sapo` idles 20 ticks here, against a built-in `pausa_passos` of 60.
uint8_t st(S s) {
    return static_cast<uint8_t>(s);
}

// Drops the offset inside the cell, for checks where only the cell matters; exact positions are
// compared with cell_centre instead.
CellXY cell(const Enemy& e) {
    return {cell_of(e.x), cell_of(e.y)};
}

// A jump covers two cells, over whatever lies between. A crate beside the frog outranks the free
// hops, so in the first case it goes right although other sides are open. Walls cannot be jumped,
// and with four of them there is no plan at all.
TEST(EnemyFrog, PlansObstacleJumpsFirst) {
    struct Case {
        const char* name;
        std::vector<CellXY> walls;
        std::vector<CellXY> crates;
        S state;
        uint16_t timer;
        Direction dir;
    };
    const Case cases[] = {
        {"a crate to the right: only that jump, never a free hop",
         {},
         {{6, 5}},
         S::Crouch,
         10,
         Direction::Right},
        {"a crate below, walls round the rest",
         {{5, 4}, {4, 5}, {6, 5}},
         {{5, 6}},
         S::Crouch,
         10,
         Direction::Down},
        {"boxed in: idles pausa_passos / 2",
         {{5, 4}, {5, 6}, {4, 5}, {6, 5}},
         {},
         S::Roam,
         10,
         Direction::Up},
    };
    for (const Case& c : cases) {
        // Several seeds, because the direction must follow from the surroundings: with a single
        // obstacle jump on offer, no seed may change it.
        for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
            EnemyScene s("sala.toml", 1, seed);
            s.put_player(0, 13, 11);
            for (const CellXY w : c.walls) s.set_cell(w.x, w.y, Cell::wall());
            for (const CellXY w : c.crates) s.set_cell(w.x, w.y, Cell::empty_crate());
            s.spawn("sapo", 5, 5).timer = 1;
            const uint64_t before = s.game.rng;
            s.step();
            const Enemy& frog = s.enemy();
            EXPECT_EQ(frog.state, st(c.state)) << c.name;
            EXPECT_EQ(frog.timer, c.timer) << c.name;
            EXPECT_EQ(frog.dir, c.dir) << c.name << " seed " << seed;
            const uint64_t draws = draws_between(before, s.game.rng);
            // The first draw is a coin, and a second follows only when it says to choose at
            // random. With one candidate both ways end in the same jump, so the count depends on
            // the seed and the direction does not.
            if (c.state == S::Crouch) {
                EXPECT_TRUE(draws == 1 || draws == 2) << c.name << ": " << draws;
                // The goal is fixed while crouching, two cells from the start: Right from (5, 5)
                // gives (7, 5), Down gives (5, 7).
                EXPECT_EQ((CellXY{frog.goal_col, frog.goal_row}),
                          (CellXY{5 + 2 * dir_dx(c.dir), 5 + 2 * dir_dy(c.dir)}))
                    << c.name;
            } else {
                // With nothing to choose the generator is left alone; a wasted draw here would
                // shift every later random result of the game.
                EXPECT_EQ(draws, 0u) << c.name;
            }
        }
    }
}

TEST(EnemyFrog, JumpsTowardsTheNearestPlayerOnAnEvenDraw) {
    // Of the four free hops, the one whose landing is nearest the player, unless the coin says
    // to draw again.
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        EnemyScene s("sala.toml", 1, seed);
        s.put_player(0, 9, 5);
        s.spawn("sapo", 5, 5).timer = 1;
        // A copy of the generator. next_u64 advances it, so after the coin is read `replay` stands
        // where the game's own generator will stand after its coin, and the count below shows only
        // what was drawn beyond that.
        uint64_t replay = s.game.rng;
        const bool towards = (next_u64(replay) & 1) == 0;
        s.step();
        // Right lands on (7, 5), two cells from the player at (9, 5); the other three hops land
        // six away. On an odd coin the second draw may pick any hop, Right included, so the
        // direction is left unchecked.
        if (towards) {
            EXPECT_EQ(s.enemy().dir, Direction::Right) << seed;
        }
        EXPECT_EQ(draws_between(replay, s.game.rng), towards ? 0u : 1u) << seed;
    }
}

TEST(EnemyFrog, LeapsLandsAndSplashes) {
    EnemyScene s("obras.toml");
    s.put_player(0, 8, 3);  // in the pool, beside the landing cell
    Enemy& frog = s.spawn("sapo", 6, 2, Direction::Right);
    frog.state = st(S::Crouch);
    frog.timer = 1;
    frog.goal_col = 8;
    frog.goal_row = 2;
    EXPECT_EQ(kinds_of(s.step()), std::vector{FrogLeaped});
    EXPECT_EQ(s.enemy().timer, 16);
    s.step(8);  // 8 of 16 ticks left: halfway over the two cells
    EXPECT_EQ(s.enemy().x, cell_centre(7));
    EXPECT_EQ(s.enemy().state, st(S::Leap));
    // Sticks are added in mid-leap, and their order gives the indices checked below. The first
    // lies one column right and one row up of the landing (8, 2) and ends in column 10: a diagonal
    // neighbour moves sideways, not up.
    add_stick(s.game, 9, 1, 0);  // above-right of the landing: pushed sideways
    add_stick(s.game, 8, 1, 0);  // straight above: pushed up, into the wall, so it stays
    EXPECT_EQ(kinds_of(s.step(8)), std::vector{FrogSplash});
    EXPECT_EQ(s.enemy().state, st(S::Landed));
    EXPECT_EQ(s.enemy().timer, 24);
    EXPECT_EQ(cell(s.enemy()), (CellXY{8, 2}));
    // The timers are per player. Player 0 stands at (8, 3), right below the landing, and is slowed
    // for 60 ticks.
    EXPECT_EQ(s.level().slow_timers[0], 60);
    EXPECT_EQ(s.game.dynamite[0].x, cell_centre(10));
    EXPECT_EQ(s.game.dynamite[1].y, cell_centre(1));
    // Cuts the 24 ticks of rest short, so that one step shows what follows them.
    s.enemy().timer = 1;
    s.step();
    EXPECT_EQ(s.enemy().state, st(S::Roam));
    EXPECT_EQ(s.enemy().timer, 20) << "landed frogs idle for pausa_passos";
}

TEST(EnemySpider, NoLandingCellTriesAgainIn30) {
    EnemyScene s("sala.toml");
    s.def("aranha").alcance = 1;  // reach 2 at least
    s.put_player(0, 1, 1);
    // These are the open cells two steps from the player in the corner. (2, 1) and (1, 2) stay
    // open and still do not help, so a cell right beside the player is no landing place.
    for (const CellXY w : {CellXY{3, 1}, {2, 2}, {1, 3}}) s.set_cell(w.x, w.y, Cell::wall());
    s.spawn("aranha", 7, 7).timer = 1;
    const uint64_t before = s.game.rng;
    EXPECT_TRUE(s.step().empty());
    EXPECT_EQ(s.enemy().state, st(S::Ceiling));
    EXPECT_EQ(s.enemy().timer, 30);
    EXPECT_EQ(draws_between(before, s.game.rng), 1u) << "the player was drawn";
}

// The two players stand on different rows and columns, so the echo's position tells whose path it
// replays. Past positions are in position_rings, one ring per player with the oldest entry first.
class EchoScene : public ::testing::Test {
  protected:
    EchoScene() : s("sala.toml", 2) {
        s.put_player(0, 2, 9);
        s.put_player(1, 12, 2);
    }
    // Player p walked right along its row, 64 units a tick, for `n` ticks up to now.
    void walked(size_t p, int n) {
        auto& ring = s.level().position_rings[p];
        const PlayerState& pl = s.game.players[p];
        // Counts down so that the oldest, leftmost position goes in first. The current position is
        // left out, as the next step appends it.
        for (int i = n; i > 0; --i) ring.push_back({pl.x - 64 * i, pl.y});
    }
    EnemyScene s;
};

TEST_F(EchoScene, AppearsWhereItsPlayerWasAtraso_TicksAgo) {
    Enemy& echo = s.spawn("eco", 5, 5);
    EXPECT_EQ(echo.state, st(S::EchoWait));
    // From (5, 5) player 0 at (2, 9) is 7 cells away by rows and columns, player 1 at (12, 2) is
    // 10.
    EXPECT_EQ(echo.target, 0) << "the nearest standing player at spawn";
    std::vector<GameEvent> events;
    // The echo reads the entry ten before the newest, so it needs eleven and shows up on the
    // eleventh step. The player moves before each step because the step records where it stands.
    for (int t = 0; t < 11; ++t) {
        s.game.players[0].x += 64;
        const auto e = s.step();
        events.insert(events.end(), e.begin(), e.end());
    }
    // The history's first entry is the position after the first move.
    EXPECT_EQ(kinds_of(events), std::vector{EchoAppeared});
    EXPECT_EQ(s.enemy().state, st(S::Roam));
    EXPECT_EQ(s.enemy().x, cell_centre(2) + 64);
    EXPECT_EQ(s.level().position_rings[0].size(), 11u);
    EXPECT_EQ(s.level().position_rings[1].size(), 11u) << "every player's history is fed";
}

TEST_F(EchoScene, SwitchesToTheLivingPlayerInTheSameTick) {
    walked(0, 30);
    walked(1, 30);
    Enemy& echo = s.spawn("eco", 5, 5);
    echo.state = st(S::Roam);
    s.game.players[0].alive = false;
    s.step();
    const auto& ring = s.level().position_rings[1];
    EXPECT_EQ(s.enemy().target, 1);
    // The step made it 31 entries, so this is entry 20, the position ten ticks before the newest:
    // 640 units left of player 1. No new wait is needed, since that player's history was kept all
    // along.
    EXPECT_EQ(s.enemy().x, ring[ring.size() - 11].x);
    EXPECT_EQ(s.enemy().y, ring[ring.size() - 11].y);
    EXPECT_EQ(s.enemy().dir, Direction::Right);

    s.game.players[1].alive = false;
    // A copy, not a reference, because the step changes the enemy in place.
    const Enemy before = s.enemy();
    s.step();
    EXPECT_EQ(s.enemy().x, before.x) << "no living player: it stays put";
    EXPECT_EQ(s.enemy().target, -1);
}

TEST_F(EchoScene, StepsAreReportedEvery45Ticks) {
    walked(0, 30);
    Enemy& echo = s.spawn("eco", 5, 5);
    echo.state = st(S::Roam);
    echo.target = 0;
    // The first step brings the age to 44 and stays silent; the second reaches 45 and reports.
    echo.age = 43;
    EXPECT_TRUE(s.step().empty());
    EXPECT_EQ(kinds_of(s.step()), std::vector{EchoStep});
}

TEST(EnemyStepHistory, FedOnlyWhileAnEchoExists) {
    EnemyScene s("sala.toml");
    s.spawn("toupeira", 5, 5);
    s.step(3);
    EXPECT_TRUE(s.level().position_rings[0].empty());
    s.spawn("eco", 7, 7);
    // 205 ticks with the echo present record 205 positions, and the five oldest are dropped.
    s.step(205);
    EXPECT_EQ(s.level().position_rings[0].size(), 200u) << "the oldest go beyond 200";
}

// One trolley under way at (4, 5), its countdown at 0, and the player far off, so that boarding is
// not mixed with a jump at a player. It replaces the level's own map state, which makes it trolley
// 0, the index a rider keeps in `target`.
class StowawayScene : public ::testing::Test {
  protected:
    StowawayScene() : s("obras.toml") {
        s.put_player(0, 13, 11);
        Trolley t;
        t.x = cell_centre(4);
        t.y = cell_centre(5);
        t.countdown = 0;
        t.dir = Direction::Right;
        s.game.map = TrolleysState{{t}};
    }
    // std::get throws std::bad_variant_access unless the map state holds TrolleysState, which the
    // constructor sees to.
    Trolley& trolley() { return std::get<TrolleysState>(s.game.map).trolleys[0]; }
    EnemyScene s;
};

TEST_F(StowawayScene, BoardsRidesAndGetsOffWhenTheTrolleyGoes) {
    // 100 units off the centre: being in the trolley's cell is enough to board, and boarding moves
    // the enemy onto the trolley's x.
    s.spawn("clandestino", 4, 5, Direction::Up).x += 100;
    EXPECT_EQ(kinds_of(s.step()), std::vector{StowawayBoarded});
    EXPECT_EQ(s.enemy().state, st(S::Riding));
    EXPECT_EQ(s.enemy().timer, 900);
    EXPECT_EQ(s.enemy().target, 0);
    EXPECT_EQ(s.enemy().x, trolley().x);
    trolley().x += 40;
    s.step();
    EXPECT_EQ(s.enemy().x, cell_centre(4) + 40) << "it follows its trolley";
    trolley().stopped = 1;
    s.step();
    EXPECT_EQ(s.enemy().state, st(S::Roam));
    EXPECT_EQ(s.enemy().x, cell_centre(4)) << "off at the centre of its cell";
    EXPECT_EQ(s.enemy().ride_cooldown, 50);
}

TEST_F(StowawayScene, AWaitingTrolleyIsNotBoarded) {
    trolley().countdown = 30;
    s.spawn("clandestino", 4, 5);
    s.step();
    EXPECT_NE(s.enemy().state, st(S::Riding));
}

TEST_F(StowawayScene, JumpsAtAPlayerAndWaitsOutItsJump) {
    s.put_player(0, 4, 7);
    Enemy& rider = s.spawn("clandestino", 4, 5);
    rider.state = st(S::Riding);
    rider.timer = 500;
    rider.target = 0;
    s.step();
    EXPECT_EQ(s.enemy().state, st(S::JumpWarn));
    EXPECT_EQ((CellXY{s.enemy().goal_col, s.enemy().goal_row}), (CellXY{4, 7}));
    EXPECT_EQ(s.enemy().timer, 10);
    trolley().stopped = 1;  // the trolley vanishes under it
    // The jump is already decided, so losing the trolley does not cancel it, whereas a plain rider
    // gets off. Nine steps use up all but one of the ten warning ticks and the tenth jumps.
    s.step(9);
    EXPECT_EQ(s.enemy().state, st(S::JumpWarn));
    EXPECT_EQ(cell(s.enemy()), (CellXY{4, 5}));
    EXPECT_EQ(kinds_of(s.step()), std::vector{StowawayJumped});
    EXPECT_EQ(s.enemy().state, st(S::Landed));
    EXPECT_EQ(cell(s.enemy()), (CellXY{4, 7}));
}

TEST_F(StowawayScene, AShutLandingMeansGettingOff) {
    Enemy& rider = s.spawn("clandestino", 4, 5);
    rider.state = st(S::JumpWarn);
    rider.timer = 1;
    rider.goal_col = 4;
    rider.goal_row = 7;
    // The landing is tested again when the warning ends, as the cell may have closed since it was
    // chosen. The stowaway then gets off without a jump event.
    s.set_cell(4, 7, Cell::wall());
    EXPECT_TRUE(s.step().empty());
    EXPECT_EQ(s.enemy().state, st(S::Roam));
    EXPECT_EQ(s.enemy().ride_cooldown, 50);
}

TEST(EnemyNests, ChildrenLimitsAndDraws) {
    struct Case {
        const char* name;
        const char* nest;
        S state;
        int children;  // of this nest, already about
        int others;    // other enemies, to reach the limit
        S state_after;
        uint16_t timer_after;
        size_t spawned;
        uint64_t draws;
        std::vector<EventKind> events;
    };
    // The draw counts show the order of the checks. A nest whose kinds do not exist gives up
    // before drawing, while one stopped by the limit of 24 (the nest and 23 others) has already
    // made its two draws.
    const Case cases[] = {
        {"max_gerados 0 counts as 1: it starts spawning",
         "ninho",
         S::Roam,
         0,
         0,
         S::NestSpawn,
         40,
         0,
         0,
         {NestSpawning}},
        {"one child is the limit: it waits 60", "ninho", S::Roam, 1, 0, S::Roam, 60, 0, 0, {}},
        {"spawns beside itself", "ninho", S::NestSpawn, 0, 0, S::Roam, 50, 1, 2, {}},
        {"the limit of 24 enemies: waits 30", "ninho", S::NestSpawn, 0, 23, S::Roam, 30, 0, 2, {}},
        {"no kind of gera exists: waits 30 without a draw",
         "ninho_vazio",
         S::NestSpawn,
         0,
         0,
         S::Roam,
         30,
         0,
         0,
         {}},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        s.game.players[0].alive = false;  // no tower takes aim
        Enemy& nest = s.spawn(c.nest, 5, 5);
        nest.state = st(c.state);
        nest.timer = 1;
        // Copied before more enemies are added: `nest` refers into the enemy list, and a growing
        // list can move its elements.
        const uint16_t serial = nest.serial;
        for (int i = 0; i < c.children; ++i) {
            Enemy& child = s.spawn("toupeira", 9, 9);
            // The nest counts children by these two fields, the same ones it sets on a child it
            // spawns. Without them the second case would find no child and start spawning.
            child.origin = 1;
            child.parent = serial;
            child.state = st(S::Rest);
            child.timer = 500;
        }
        for (int i = 0; i < c.others; ++i) {
            // Fills row 11 from column 1 to 13, then row 10, so that the cells beside the nest at
            // (5, 5) stay free.
            s.spawn("olho", 1 + i % 13, 11 - i / 13);
        }
        const size_t count = s.level().enemies.size();
        const uint64_t before = s.game.rng;
        const std::vector<GameEvent> events = s.step();
        EXPECT_EQ(s.enemy().state, st(c.state_after)) << c.name;
        EXPECT_EQ(s.enemy().timer, c.timer_after) << c.name;
        EXPECT_EQ(s.level().enemies.size() - count, c.spawned) << c.name;
        EXPECT_EQ(draws_between(before, s.game.rng), c.draws) << c.name;
        EXPECT_EQ(kinds_of(events), c.events) << c.name;
        if (c.spawned == 1) {
            const Enemy& child = s.level().enemies.back();
            EXPECT_EQ(child.origin, 1) << c.name;
            EXPECT_EQ(child.parent, serial) << c.name;
            EXPECT_EQ(manhattan(cell(child), {5, 5}), 1) << c.name;
            EXPECT_EQ(child.age, 0u) << c.name << ": it acts from the next tick";
        }
    }
}

TEST(EnemyNests, NoFreeSideCellWaits30) {
    EnemyScene s("sala.toml");
    s.put_player(0, 5, 4);
    // Each side is blocked in its own way: the player above, walls below and to the left, another
    // enemy to the right. That one is spawned first, so the nest is enemy 1.
    for (const CellXY w : {CellXY{5, 6}, {4, 5}}) s.set_cell(w.x, w.y, Cell::wall());
    s.spawn("olho", 6, 5);
    Enemy& nest = s.spawn("ninho", 5, 5);
    nest.state = st(S::NestSpawn);
    nest.timer = 1;
    s.step();
    EXPECT_EQ(s.enemy(1).timer, 30);
    EXPECT_EQ(s.level().enemies.size(), 2u);
}

TEST(EnemyGrease, TrailsAreSharedAndKeptShort) {
    EnemyScene s("sala.toml");
    s.put_player(0, 13, 11);
    s.spawn("lesma", 5, 5, Direction::Right);
    s.spawn("lesma", 5, 5, Direction::Right);
    EXPECT_EQ(kinds_of(s.step()), std::vector{GreaseLaid}) << "one entry for the cell";
    ASSERT_EQ(s.level().slow_cells.size(), 1u);
    // The entry carries the first slug's serial; the second finds the cell already greased and
    // adds neither an entry nor an event.
    EXPECT_EQ(s.level().slow_cells[0], (SlowCell{5, 5, 100, s.enemy(0).serial}));
    s.level().slow_cells[0].ticks_left = 7;
    s.step();
    EXPECT_EQ(s.level().slow_cells[0].ticks_left, 100) << "refreshed, not laid again";

    // Alone in a corridor, a slug keeps its last two cells.
    EnemyScene t("sala.toml");
    t.put_player(0, 13, 11);
    for (int32_t x = 1; x <= 13; ++x) {
        t.set_cell(x, 4, Cell::wall());
        t.set_cell(x, 6, Cell::wall());
    }
    t.spawn("lesma", 2, 5, Direction::Right);
    // At 16 ticks a cell the slug goes from column 2 to column 6 and greases five cells, the
    // starting one included. The walls leave it no side turning. Only the last two, 5 and 6,
    // remain, oldest first.
    const auto events = t.step(16 * 4);
    EXPECT_EQ(std::ranges::count(kinds_of(events), GreaseLaid), 5);
    ASSERT_EQ(t.level().slow_cells.size(), 2u);
    EXPECT_EQ(t.level().slow_cells[0].x, 5);
    EXPECT_EQ(t.level().slow_cells[1].x, 6);
}

TEST(EnemyHeat, GeysersHeatAndTheHeatFades) {
    EnemyScene s("obras.toml");
    s.put_player(0, 13, 11);
    // Walls on all four sides keep the salamander on the geyser's cell, so that the second step
    // finds it there too.
    for (const CellXY w : {CellXY{3, 6}, {3, 8}, {2, 7}, {4, 7}})
        s.set_cell(w.x, w.y, Cell::wall());
    s.spawn("salamandra", 3, 7);
    EXPECT_EQ(kinds_of(s.step()), std::vector{EnemyHeated});
    EXPECT_EQ(s.enemy().hot, 30);
    EXPECT_TRUE(s.step().empty()) << "still hot: no new event";
    s.enemy().x = cell_centre(5);
    s.step(3);
    // One unit of heat goes per tick, 30 to 27. It counts from 30, not 29, because the second step
    // on the geyser renewed the heat without an event.
    EXPECT_EQ(s.enemy().hot, 27);

    EnemyScene br("obras.toml");
    br.spawn("salamandra", 3, 7);
    // The same cell heats nothing in this mode. It is set before the only step, so no heat is left
    // over from another mode.
    br.game.mode = Mode::BattleRoyale;
    EXPECT_TRUE(br.step().empty());
    EXPECT_EQ(br.enemy().hot, 0);
}

}  // namespace
