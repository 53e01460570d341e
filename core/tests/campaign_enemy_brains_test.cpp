// The enemy step, brain by brain: each row sets one enemy up on a fixture level, steps it and
// checks the state, timer, cell and events of one transition of its cycle; then the movement
// rules and the number of draws each decision takes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

using enum EventKind;
using S = EnemyState;
using Setup = std::function<void(EnemyScene&)>;

// One transition of one enemy: the first fields set the scene up, the fields after ticks say what
// must hold once those ticks have run. The timer and the events are compared in each row, so a
// transition without events needs an explicit empty list.
struct Row {
    std::string name;
    CellXY at;
    Direction dir;
    Setup setup;  // after the spawn; the enemy is s.enemy()
    int ticks;
    // Expected after the last tick, not at the start; a starting state is given through setup.
    S state;
    uint16_t timer;
    CellXY cell;
    std::vector<EventKind> events;
    // Left unset, the number of draws is not checked. A value of 0 is a real check: the random
    // generator must not have moved.
    std::optional<uint64_t> draws{};
};

// Builds a fresh scene for each row, so no row can affect the next. The order matters: player and
// enemy are placed first and the row's setup runs last, which lets it move the player, change the
// enemy or rewrite its definition over these defaults.
void run_rows(const char* level, const char* kind, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        EnemyScene s(level);
        // The default place is far from the usual spawn at (5, 5) and shares neither its row nor
        // its column. Rows that need a player nearby move this one with player_at.
        s.put_player(0, 13, 11);
        s.spawn(kind, r.at.x, r.at.y, r.dir);
        if (r.setup) r.setup(s);
        // Read after the setup, so only draws taken by the step itself are counted.
        const uint64_t before = s.game.rng;
        const std::vector<GameEvent> events = s.step(r.ticks);
        const Enemy& e = s.enemy();
        // Kind and row name go into each failure message, since all rows of a table fail on the
        // same source lines.
        const std::string at = std::string(kind) + ": " + r.name;
        EXPECT_EQ(e.state, static_cast<uint8_t>(r.state)) << at;
        EXPECT_EQ(e.timer, r.timer) << at;
        // Only the whole cell is compared, so movement that stays inside a cell passes here; the
        // EnemyMovement tests check exact fixed-point positions.
        EXPECT_EQ((CellXY{cell_of(e.x), cell_of(e.y)}), r.cell) << at;
        EXPECT_EQ(kinds_of(events), r.events) << at;
        if (r.draws) {
            EXPECT_EQ(draws_between(before, s.game.rng), *r.draws) << at;
        }
    }
}

// Puts the enemy straight into a state. Most rows pass a timer of 1: it runs out within the one
// tick stepped, so the row sees the change of state and the full starting timer of the next one,
// for example Rest with 1 becoming Roam with 0.
Setup state(S st, uint16_t timer) {
    return [=](EnemyScene& s) {
        s.enemy().state = static_cast<uint8_t>(st);
        s.enemy().timer = timer;
    };
}

// Setups are chained through then, which runs after the walls are in place, so a later setup can
// put another cell over one of them. The lambda copies its captures because it is called long
// after this function has returned; an empty then is skipped.
Setup walls(std::vector<CellXY> cells, Setup then = {}) {
    return [=](EnemyScene& s) {
        for (const CellXY c : cells) s.set_cell(c.x, c.y, Cell::wall());
        if (then) then(s);
    };
}

// Places player 0 again, replacing the default position from run_rows, and then runs the next
// setup.
Setup player_at(CellXY c, Setup then = {}) {
    return [=](EnemyScene& s) {
        s.put_player(0, c.x, c.y);
        if (then) then(s);
    };
}

// Edits the kind's definition after the enemy has been spawned, so it suits values that the step
// reads from the definition, such as pausa, alcance or reto.
Setup def_change(const char* kind, std::function<void(EnemyDef&)> change, Setup then = {}) {
    return [=](EnemyScene& s) {
        change(s.def(kind));
        if (then) then(s);
    };
}

// A corridor along row 5 from column 2 to 12: walls above and below.
std::vector<CellXY> corridor_row5() {
    std::vector<CellXY> out;
    // Walls go in at rows 4 and 6 for columns 1 to 13. Inside, an enemy on row 5 can only go on or
    // turn back, which removes side turns and the draws they would cost.
    for (int32_t x = 1; x <= 13; ++x) {
        out.push_back({x, 4});
        out.push_back({x, 6});
    }
    return out;
}

// Closes the four cells an enemy could step into and leaves the diagonals as the level has them.
std::vector<CellXY> box_around(CellXY c) {
    return {{c.x, c.y - 1}, {c.x, c.y + 1}, {c.x - 1, c.y}, {c.x + 1, c.y}};
}

// Roaming kinds. A pausa of 100 forces the rest and still costs one draw, while a pausa of 0 takes
// no draw at all, which is why the corridor and boxed-in rows can demand exactly 0. The boxed-in
// row runs five ticks to show that the enemy stays in Roam on its cell and does not get stuck in
// another state.
TEST(EnemyBrains, Vagueia) {
    // clang-format off
    run_rows("sala.toml", "toupeira",
             {
                 {"rests on a centre by chance", {5, 5}, Direction::Right,
                  def_change("toupeira", [](EnemyDef& d) { d.pausa = 100; }), 1, S::Rest, 40,
                  {5, 5}, {}, 1},
                 {"the rest runs out", {5, 5}, Direction::Right, state(S::Rest, 1), 1, S::Roam, 0,
                  {5, 5}, {}, 0},
                 {"in a corridor it goes on without a draw", {5, 5}, Direction::Right,
                  def_change("toupeira", [](EnemyDef& d) { d.pausa = 0; },
                             walls(corridor_row5())),
                  16, S::Roam, 0, {6, 5}, {}, 0},
                 {"boxed in it stays", {5, 5}, Direction::Right,
                  def_change("toupeira", [](EnemyDef& d) { d.pausa = 0; },
                             walls(box_around({5, 5}))),
                  5, S::Roam, 0, {5, 5}, {}, 0},
             });
    // clang-format on
    // clang-format off
    run_rows("sala.toml", "cupim",
             {
                 {"a crate ahead: it eats", {5, 5}, Direction::Right,
                  [](EnemyScene& s) { s.set_cell(6, 5, Cell::empty_crate()); }, 1, S::Eating, 30,
                  {5, 5}, {TermiteEating}},
                 {"done eating: the crate is floor", {5, 5}, Direction::Right,
                  [](EnemyScene& s) {
                      // The crate must be on the cell the enemy faces, and a timer of 1 ends the
                      // meal within the tick. This table sees only the enemy and its event; the
                      // change of the crate's cell is checked in VagueiaCellEffects.
                      s.set_cell(6, 5, Cell::empty_crate());
                      state(S::Eating, 1)(s);
                  },
                  1, S::Roam, 0, {5, 5}, {TermiteAte}},
                 {"a prop with no escorada trick stands", {5, 5}, Direction::Right,
                  [](EnemyScene& s) {
                      s.set_cell(6, 5, Cell::prop());
                      state(S::Eating, 1)(s);
                  },
                  1, S::Roam, 0, {5, 5}, {TermiteAte}},
             });
    // clang-format on
    // clang-format off
    run_rows("sala.toml", "vagalume",
             {
                 {"the barrel lit, it flies on", {5, 5}, Direction::Up, state(S::Igniting, 1), 1,
                  S::Roam, 0, {5, 5}, {}},
             });
    // clang-format on
    // clang-format off
    run_rows("sala.toml", "clandestino",
             {
                 {"landed, a stowaway cools down before boarding again", {5, 5}, Direction::Up,
                  state(S::Landed, 1), 1, S::Roam, 0, {5, 5}, {}},
             });
    // clang-format on
}

// Covers what run_rows does not look at: the level's cells and the dynamite list after an enemy
// has acted on them.
TEST(EnemyBrains, VagueiaCellEffects) {
    EnemyScene s("sala.toml");
    s.set_cell(6, 5, Cell::empty_crate());
    // Facing right from (5, 5) makes (6, 5) the cell being eaten; with the timer at 1 the next
    // step finishes it.
    s.spawn("cupim", 5, 5, Direction::Right).state = static_cast<uint8_t>(S::Eating);
    s.enemy().timer = 1;
    s.step();
    EXPECT_EQ(s.game.cell_at(6, 5), Cell::floor());

    EnemyScene f("sala.toml");
    // The barrel is above while the enemy is spawned heading right, so the Up expected below shows
    // that it turns to the barrel. The barrel's cell becomes floor and a stick of dynamite takes
    // over, owned by ENEMY_OWNER and not by a player. The state's timer of 24 starts four ticks
    // above the fuse of 20.
    f.set_cell(5, 4, Cell::barrel());
    f.spawn("vagalume", 5, 5, Direction::Right);
    EXPECT_EQ(kinds_of(f.step()), (std::vector{BarrelLit, EnemyIgnited}));
    EXPECT_EQ(f.enemy().state, static_cast<uint8_t>(S::Igniting));
    EXPECT_EQ(f.enemy().timer, 24);
    EXPECT_EQ(f.enemy().dir, Direction::Up);
    EXPECT_EQ(f.game.cell_at(5, 4), Cell::floor());
    // An ASSERT, because the next lines index element 0 and must not run on an empty list.
    ASSERT_EQ(f.game.dynamite.size(), 1u);
    EXPECT_EQ(f.game.dynamite[0].owner, ENEMY_OWNER);
    EXPECT_EQ(f.game.dynamite[0].fuse, 20);
}

// The charge cycle: ChargeWarn for 10, Charge until something blocks the way, Stunned for 75, then
// Roam with 90 during which it does not look for players. The first row spawns the enemy facing up
// with the player to its right, so sight does not depend on the heading.
TEST(EnemyBrains, Investe) {
    // clang-format off
    run_rows("sala.toml", "rato",
             {
                 {"sees a player three cells right", {5, 5}, Direction::Up, player_at({8, 5}), 1,
                  S::ChargeWarn, 10, {5, 5}, {}, 0},
                 {"a crate between hides the player", {5, 5}, Direction::Up,
                  player_at({8, 5}, walls({{5, 4}, {5, 6}, {4, 5}},
                                          [](EnemyScene& s) {
                                              // Placed after the walls, the crate closes the last
                                              // open side as well as the line of sight, so the
                                              // enemy has nowhere to go and the row can expect
                                              // cell (5, 5).
                                              s.set_cell(6, 5, Cell::empty_crate());
                                          })),
                  1, S::Roam, 0, {5, 5}, {}},
                 {"a shielded player goes unseen", {5, 5}, Direction::Up,
                  player_at({8, 5}, walls({{5, 4}, {5, 6}, {4, 5}}, [](EnemyScene& s) {
                                // The player stands in plain line here, with no crate between, so
                                // the shield alone must account for the enemy staying in Roam.
                                s.game.players[0].shield_ticks = 30;
                            })),
                  1, S::Roam, 0, {5, 5}, {}},
                 {"the warning runs out: it charges next tick", {5, 5}, Direction::Right,
                  state(S::ChargeWarn, 1), 1, S::Charge, 0, {5, 5}, {}},
                 {"the charge runs at the attack speed", {5, 5}, Direction::Right,
                  state(S::Charge, 0), 2, S::Charge, 0, {6, 5}, {}},
                 {"a wall at a centre: stunned, facing on", {13, 5}, Direction::Right,
                  state(S::Charge, 0), 1, S::Stunned, 75, {13, 5}, {EnemyBump}},
                 {"the stun runs out: it roams blind for 90", {5, 5}, Direction::Right,
                  state(S::Stunned, 1), 1, S::Roam, 90, {5, 5}, {}},
             });
    // clang-format on
}

// The flying kinds. The same crate that would stop a walker is crossed here: after 16 ticks the
// enemy is in cell (6, 5), where the crate lies. The nuvem row sets Roam with timer 0 itself, so
// that it does not depend on the timer a spawn leaves; after a scald that timer starts again at
// 60.
TEST(EnemyBrains, Sobrevoa) {
    // clang-format off
    run_rows("sala.toml", "morcego",
             {
                 {"flies over a crate in a corridor", {5, 5}, Direction::Right,
                  walls(corridor_row5(),
                        [](EnemyScene& s) { s.set_cell(6, 5, Cell::empty_crate()); }),
                  16, S::Roam, 0, {6, 5}, {}, 0},
             });
    // clang-format on
    // clang-format off
    run_rows("sala.toml", "nuvem",
             {
                 {"stops to scald by chance", {5, 5}, Direction::Right,
                  def_change("nuvem", [](EnemyDef& d) { d.pausa = 100; }, state(S::Roam, 0)), 1,
                  S::ScaldWarn, 10, {5, 5}, {}, 1},
                 {"the hiss", {5, 5}, Direction::Right, state(S::ScaldWarn, 1), 1, S::Scald, 30,
                  {5, 5}, {CloudHisses}},
                 {"the scald ends", {5, 5}, Direction::Right, state(S::Scald, 1), 1, S::Roam, 60,
                  {5, 5}, {}},
             });
    // clang-format on
}

// The planting cycle: PlantWarn for 24, then Flee from 194, then Roam with 100. A nearby player
// triggers it with no draw. With no one near, one draw is taken even at a pausa of 0, unlike
// toupeira, where a pausa of 0 skips the draw.
TEST(EnemyBrains, Bombardeia) {
    // Two enemy sticks already lie on the level, neither on row 5 nor on column 5. With them in
    // place the end of PlantWarn gives Roam with 50 and no EnemyPlanted; the row without them
    // gives Flee with 194.
    const auto two_enemy_sticks = [](EnemyScene& s) {
        add_stick(s.game, 1, 11, ENEMY_OWNER);
        add_stick(s.game, 13, 1, ENEMY_OWNER);
        state(S::PlantWarn, 1)(s);
    };
    // clang-format off
    run_rows("sala.toml", "sapador",
             {
                 {"a player near: it plants without a draw", {5, 5}, Direction::Up,
                  player_at({7, 7}, state(S::Roam, 0)), 1, S::PlantWarn, 24, {5, 5}, {}, 0},
                 {"no one near: one draw, and no plant below pausa 0", {5, 5}, Direction::Right,
                  def_change("sapador", [](EnemyDef& d) { d.pausa = 0; },
                             walls(corridor_row5(), state(S::Roam, 0))),
                  1, S::Roam, 0, {5, 5}, {}, 1},
                 {"the stick goes down and it flees", {5, 5}, Direction::Up,
                  state(S::PlantWarn, 1), 1, S::Flee, 194, {5, 5}, {EnemyPlanted}},
                 {"an unsafe spot at planting time", {5, 5}, Direction::Up, two_enemy_sticks, 1,
                  S::Roam, 50, {5, 5}, {}},
                 {"the flight ends", {5, 5}, Direction::Up, state(S::Flee, 1), 1, S::Roam, 100,
                  {5, 5}, {}},
                 {"out of danger a fleeing sapper stands", {5, 5}, Direction::Up,
                  state(S::Flee, 100), 3, S::Flee, 97, {5, 5}, {}, 0},
             });
    // clang-format on
    EnemyScene s("sala.toml");
    // The table above shows that a fleeing enemy out of danger stands still. This scene is the
    // opposite case: a stick on its own cell must drive it away. Only leaving the cell is checked,
    // since the way out is open on several sides.
    s.put_player(0, 13, 11);
    s.spawn("sapador", 5, 5).state = static_cast<uint8_t>(S::Flee);
    s.enemy().timer = 100;
    add_stick(s.game, 5, 5, ENEMY_OWNER);
    s.step(20);
    EXPECT_NE((CellXY{cell_of(s.enemy().x), cell_of(s.enemy().y)}), (CellXY{5, 5}))
        << "it runs from its own stick";
}

// The firing cycle: Aim for 20, Fire for 10, then Roam with 60 before it can aim again. A player
// at (5, 8) shares the column and is aimed at; one at (8, 8) is on a diagonal and does not count
// as in line. The reto flag changes only the event, from RayFired to WhipCracked; state and timer
// stay the same.
TEST(EnemyBrains, Torre) {
    // clang-format off
    run_rows("sala.toml", "olho",
             {
                 {"a player in line: it aims", {5, 5}, Direction::Up, player_at({5, 8}), 1, S::Aim,
                  20, {5, 5}, {RayAiming}},
                 {"no one in line", {5, 5}, Direction::Up, player_at({8, 8}), 1, S::Roam, 0,
                  {5, 5}, {}},
                 {"fires its ray", {5, 5}, Direction::Up, state(S::Aim, 1), 1, S::Fire, 10, {5, 5},
                  {RayFired}},
                 {"a straight whip cracks", {5, 5}, Direction::Up,
                  def_change("olho", [](EnemyDef& d) { d.reto = true; }, state(S::Aim, 1)), 1,
                  S::Fire, 10, {5, 5}, {WhipCracked}},
                 {"rests after firing", {5, 5}, Direction::Up, state(S::Fire, 1), 1, S::Roam, 60,
                  {5, 5}, {}},
             });
    // clang-format on
}

// The enemy follows the wall on its right. It decides on a centre from the cells around it and
// takes no draw, so each case has exactly one right answer after a single tick.
TEST(EnemyBrains, Patrulha) {
    struct Case {
        const char* name;
        CellXY at;
        Direction dir;
        std::vector<CellXY> walls;
        Direction turns_to;
    };
    // Heading up from (5, 5), the right side is (6, 5) and behind-right is (6, 6). A wall at (6,
    // 6) with (6, 5) open means the followed wall has just ended, so it turns right. With both
    // open there is no wall to follow and it goes straight on. At (13, 1) ahead and right are both
    // closed, which leaves left; turning back is the last choice.
    const Case cases[] = {
        {"open all round: straight on", {5, 5}, Direction::Up, {}, Direction::Up},
        {"a wall on its right: straight on", {13, 5}, Direction::Up, {}, Direction::Up},
        {"the wall behind-right ends: turns right round it",
         {5, 5},
         Direction::Up,
         {{6, 6}},
         Direction::Right},
        {"a corner: turns left", {13, 1}, Direction::Up, {}, Direction::Left},
        {"a dead end: back", {5, 5}, Direction::Up, {{5, 4}, {4, 5}, {6, 5}}, Direction::Down},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        s.put_player(0, 13, 11);
        for (const CellXY w : c.walls) s.set_cell(w.x, w.y, Cell::wall());
        s.spawn("roda", c.at.x, c.at.y, c.dir);
        const uint64_t before = s.game.rng;
        s.step();
        EXPECT_EQ(s.enemy().dir, c.turns_to) << c.name;
        EXPECT_EQ(draws_between(before, s.game.rng), 0u) << c.name;
    }
    // clang-format off
    run_rows("sala.toml", "roda",
             {{"boxed in it stands", {5, 5}, Direction::Up, walls(box_around({5, 5})), 4, S::Roam,
               0, {5, 5}, {}, 0}});
    // clang-format on
}

// The ceiling cycle: Ceiling, Shadow for 10, Falling for 16, Landed for 24, then Roam. The landing
// cell is drawn at random, so its row closes cells until only (1, 3) is left and can then name the
// cell whatever the two draws give. Once walking, a wall ahead costs a draw only when both sides
// are open; a single open side is taken without one.
TEST(EnemyBrains, CaiDoTeto) {
    // Being dead is enough to rule the player out; the position does not matter. With nobody left
    // the enemy stays in Ceiling, sets its timer to 30 and takes no draw.
    const auto dead_player = [](EnemyScene& s) {
        s.game.players[0].alive = false;
        state(S::Ceiling, 1)(s);
    };
    // clang-format off
    run_rows("sala.toml", "aranha",
             {
                 {"no one to drop on: tries again in 30", {5, 5}, Direction::Up, dead_player, 1,
                  S::Ceiling, 30, {5, 5}, {}, 0},
                 {"its shadow falls near the player, on the one cell left", {5, 5},
                  Direction::Up,
                  def_change("aranha", [](EnemyDef& d) { d.alcance = 1; },
                             player_at({1, 1}, walls({{3, 1}, {2, 2}}, state(S::Ceiling, 1)))),
                  1, S::Shadow, 10, {1, 3}, {SpiderShadow}, 2},
                 {"the shadow turns into a fall", {5, 5}, Direction::Up, state(S::Shadow, 1), 1,
                  S::Falling, 16, {5, 5}, {}},
                 {"lands", {5, 5}, Direction::Up, state(S::Falling, 1), 1, S::Landed, 24, {5, 5},
                  {SpiderLanded}},
                 {"walks off", {5, 5}, Direction::Up, state(S::Landed, 1), 1, S::Roam, 0, {5, 5},
                  {}},
                 {"a wall ahead, both sides open: one draw", {5, 5}, Direction::Up,
                  walls({{5, 4}}, state(S::Roam, 0)), 1, S::Roam, 0, {5, 5}, {}, 1},
                 {"a wall ahead, one side open: no draw", {5, 5}, Direction::Up,
                  walls({{5, 4}, {4, 5}}, state(S::Roam, 0)), 1, S::Roam, 0, {5, 5}, {}, 0},
             });
    // clang-format on
}

// The rail cycle: Whistle for 10, Chase for 60, then Roam with 30. A draw is taken at a station
// and not along plain rail. A chase is free to leave the rail: from (4, 8), facing up, the enemy
// turns down towards the player at (4, 11), and 16 ticks later it is at (4, 9) with its timer down
// from 50 to 34.
TEST(EnemyBrains, AndaNoTrilho) {
    // clang-format off
    run_rows("obras.toml", "freio",
             {
                 {"a player two steps off: whistles", {4, 5}, Direction::Right,
                  player_at({6, 5}), 1, S::Whistle, 10, {4, 5}, {RailWhistle}, 0},
                 {"runs on along the rail", {3, 5}, Direction::Right, {}, 16, S::Roam, 0, {4, 5},
                  {}, 0},
                 {"a station: one draw", {7, 5}, Direction::Right, {}, 1, S::Roam, 0, {7, 5}, {},
                  1},
                 {"off the rail it heads back to it", {4, 8}, Direction::Left, {}, 16, S::Roam, 0,
                  {4, 7}, {}, 0},
                 {"the whistle ends: the chase", {4, 5}, Direction::Right, state(S::Whistle, 1), 1,
                  S::Chase, 60, {4, 5}, {}},
                 {"the chase ends", {4, 5}, Direction::Right, state(S::Chase, 1), 1, S::Roam, 30,
                  {4, 5}, {}},
                 {"the chase runs at the player", {4, 8}, Direction::Up,
                  player_at({4, 11}, state(S::Chase, 50)), 16, S::Chase, 34, {4, 9}, {}, 0},
             });
    // clang-format on
    // With a reach of 0 it whistles only at a player on its own cell.
    for (const auto& [player, whistles] : {std::pair{CellXY{4, 5}, true}, {CellXY{5, 5}, false}}) {
        EnemyScene s("obras.toml");
        // A player on (4, 5) is 0 steps away, which still counts as within a reach of 0; one on
        // (5, 5) is 1 step away and does not.
        s.def("freio").alcance = 0;
        s.put_player(0, player.x, player.y);
        s.spawn("freio", 4, 5, Direction::Right);
        s.step();
        // Comparing two bools lets one line check both the case that whistles and the case that
        // does not.
        EXPECT_EQ(s.enemy().state == static_cast<uint8_t>(S::Whistle), whistles);
    }
}

// The cycle between Roam and Vanished. Coming back has two conditions: the timer has run out and
// no player is beside the cell. While a player blocks it the timer rests at 0; the three-tick row
// shows that it neither starts again nor wraps round below zero.
TEST(EnemyBrains, Atravessa) {
    // clang-format off
    run_rows("sala.toml", "alma",
             {
                 {"vanishes when its time is out", {5, 5}, Direction::Up, state(S::Roam, 1), 1,
                  S::Vanished, 20, {5, 5}, {GhostVanished}},
                 {"a player beside it keeps it hidden", {5, 5}, Direction::Up,
                  player_at({5, 6}, state(S::Vanished, 1)), 3, S::Vanished, 0, {5, 5}, {}},
                 {"a carried player beside it too", {5, 5}, Direction::Up,
                  player_at({5, 6},
                            [](EnemyScene& s) {
                                // A player held in a cage still occupies the place, so being off
                                // the ground must not let the enemy reappear there.
                                s.game.players[0].ground = Ground::InCage;
                                state(S::Vanished, 1)(s);
                            }),
                  1, S::Vanished, 0, {5, 5}, {}},
                 {"comes back where no one stands", {5, 5}, Direction::Up, state(S::Vanished, 1),
                  1, S::Roam, 40, {5, 5}, {GhostAppeared}},
             });
    // clang-format on
}

// The water cycle: Submerged until a player is on the bank, Surfaced for 10, Biting for 20, then
// Submerged with 30 before the next attack.
TEST(EnemyBrains, Nada) {
    // clang-format off
    run_rows("obras.toml", "enguia",
             {
                 {"a player on the bank: it surfaces", {8, 3}, Direction::Up,
                  player_at({8, 4}, state(S::Submerged, 0)), 1, S::Surfaced, 10, {8, 3},
                  {EelSurfaced}},
                 {"bites", {8, 3}, Direction::Up, state(S::Surfaced, 1), 1, S::Biting, 20, {8, 3},
                  {EelBit}},
                 {"dives again", {8, 3}, Direction::Up, state(S::Biting, 1), 1, S::Submerged, 30,
                  {8, 3}, {}},
             });
    // clang-format on
    EnemyScene s("obras.toml");
    // With the player far from the pool nothing makes the enemy surface, so the loop below watches
    // its swimming alone.
    s.put_player(0, 13, 11);
    s.spawn("enguia", 8, 2);
    for (int t = 0; t < 600; ++t) {
        s.step();
        const CellXY c{cell_of(s.enemy().x), cell_of(s.enemy().y)};
        // Checked after each of the 600 ticks, and as an ASSERT, so the run stops at the first
        // step outside columns 7 to 9 and rows 1 to 3 and the message names that tick.
        ASSERT_TRUE(c.x >= 7 && c.x <= 9 && c.y >= 1 && c.y <= 3) << "left the pool at " << t;
    }
    // A lambda called on the spot keeps this second scene apart from the one above. The timer is
    // cleared so that the enemy can surface in the very first tick.
    const std::vector<GameEvent> surfaced = [] {
        EnemyScene e("obras.toml");
        e.put_player(0, 8, 4);
        e.spawn("enguia", 8, 3).timer = 0;
        return e.step();
    }();
    ASSERT_EQ(surfaced.size(), 1u);
    // The event carries two cells, first the enemy's own at (8, 3) and then the player's at (8,
    // 4). The table compares only kinds, so their order is checked here.
    EXPECT_EQ(surfaced[0], GameEvent::eel_surfaced(8, 3, 8, 4));
}

// The first two rows set no state, so they also show that a spawned falso starts out Disguised.
// One cell away wakes it and two cells away does not, even after three ticks; Waking then lasts
// 20.
TEST(EnemyBrains, Imita) {
    // clang-format off
    run_rows("sala.toml", "falso",
             {
                 {"a player one cell away wakes it", {5, 5}, Direction::Up, player_at({5, 6}), 1,
                  S::Waking, 20, {5, 5}, {MimicWoke}},
                 {"two cells away it sleeps on", {5, 5}, Direction::Up, player_at({5, 7}), 3,
                  S::Disguised, 0, {5, 5}, {}},
                 {"awake: it roams", {5, 5}, Direction::Up, state(S::Waking, 1), 1, S::Roam, 0,
                  {5, 5}, {}},
             });
    // clang-format on
}

// The hunting cycle turns on the enemy's target. A player who is not yet the target sets off Growl
// first; one who already is gets chased at once, with the timer set to 15. The third row writes
// target 0, the index of the only player, to skip the growl.
TEST(EnemyBrains, Caca) {
    // clang-format off
    run_rows("sala.toml", "cao",
             {
                 {"a new quarry: it growls", {5, 5}, Direction::Up, player_at({9, 5}), 1, S::Growl,
                  5, {5, 5}, {HoundGrowled}, 0},
                 {"the growl ends", {5, 5}, Direction::Up, state(S::Growl, 1), 1, S::Roam, 0,
                  {5, 5}, {}},
                 {"its own quarry: it runs at it", {5, 5}, Direction::Up,
                  player_at({9, 5}, [](EnemyScene& s) { s.enemy().target = 0; }), 1, S::Roam, 15,
                  {5, 5}, {}, 0},
             });
    // clang-format on
    EnemyScene s("sala.toml");
    s.put_player(0, 9, 5);
    s.spawn("cao", 5, 5).target = 0;
    s.step();
    // The quarry is on the same row at column 9, so one step is enough to turn the enemy towards
    // it.
    EXPECT_EQ(s.enemy().dir, Direction::Right);
    // A new decision needs the timer at 0 and the enemy on a cell centre. Both are forced here;
    // otherwise it could keep running on its old choice and hold on to the target for now.
    s.game.players[0].alive = false;
    s.enemy().timer = 0;
    s.enemy().x = cell_centre(6);
    s.step();
    EXPECT_EQ(s.enemy().target, -1) << "no one to hunt";
}

// A tick's speed is a distance to spend, and a cell is 256 units wide. At 300 the enemy spends 256
// to reach the centre of column 4, decides again there and goes on for the remaining 44, with two
// draws. At exactly 256 it arrives with nothing left, so the decision on that centre waits for the
// next tick and only one draw is taken.
TEST(EnemyMovement, SpeedAbove256DecidesTwiceInATick) {
    struct Case {
        const char* name;
        int32_t speed;
        int32_t x_after;  // fixed point, from the centre of column 3
        uint64_t draws;   // a rest draw at each centre reached
    };
    const Case cases[] = {
        {"256 reaches the next centre with nothing left", 256, cell_centre(4), 1},
        {"300 decides there again", 300, cell_centre(4) + 44, 2},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        s.put_player(0, 13, 11);
        // The corridor leaves no side to choose, so the draws counted are the rest draws alone.
        for (const CellXY w : corridor_row5()) s.set_cell(w.x, w.y, Cell::wall());
        s.def("toupeira").speed = c.speed;
        s.def("toupeira").pausa = 1;  // a draw at each decision, almost never a rest
        s.spawn("toupeira", 3, 5, Direction::Right);
        const uint64_t before = s.game.rng;
        s.step();
        EXPECT_EQ(s.enemy().x, c.x_after) << c.name;
        EXPECT_EQ(draws_between(before, s.game.rng), c.draws) << c.name;
    }
}

TEST(EnemyMovement, ChargerBumps) {
    // Mid-cell: stunned and turned, back towards its own centre with the speed left.
    EnemyScene s("sala.toml");
    s.put_player(0, 13, 11);
    Enemy& e = s.spawn("rato", 12, 5, Direction::Right);
    e.state = static_cast<uint8_t>(S::Charge);
    // Ten units past the centre, the enemy is between cells when the crate at column 13 blocks it.
    // It turns left and covers those 10 units back, and must stop on the centre of column 12 even
    // if it has speed to spare.
    e.x = cell_centre(12) + 10;
    s.set_cell(13, 5, Cell::empty_crate());
    EXPECT_EQ(kinds_of(s.step()), std::vector{EnemyBump});
    EXPECT_EQ(s.enemy().state, static_cast<uint8_t>(S::Stunned));
    EXPECT_EQ(s.enemy().dir, Direction::Left);
    EXPECT_EQ(s.enemy().x, cell_centre(12)) << "back on its centre, where it stops";

    // At a centre: stunned, its heading kept.
    EnemyScene t("sala.toml");
    // Here the enemy starts exactly on a centre with the level's wall ahead, so there is no
    // distance to walk back: position and heading both stay.
    t.put_player(0, 13, 11);
    t.spawn("rato", 13, 5, Direction::Right).state = static_cast<uint8_t>(S::Charge);
    EXPECT_EQ(kinds_of(t.step()), std::vector{EnemyBump});
    EXPECT_EQ(t.enemy().dir, Direction::Right);
    EXPECT_EQ(t.enemy().x, cell_centre(13));
}

// Exact distances moved in one tick. The heat rows fit one and a half times the speed, rounded
// down: 5 gives 7 and 1 stays at 1. A wound changes the speed only for kinds that define
// velocidade_ferido, as besouro does with 5 becoming 10, and cao keeps its plain speed in spite of
// a wound.
TEST(EnemyMovement, HeatWoundsAndTheHoundsRamp) {
    struct Case {
        const char* name;
        const char* kind;
        int32_t speed;
        uint16_t hot;
        uint8_t health;
        int32_t moved;
    };
    const Case cases[] = {
        {"hot, 5 becomes 7", "toupeira", 5, 10, 1, 7},
        {"hot, 1 stays 1", "toupeira", 1, 10, 1, 1},
        {"wounded with velocidade_ferido", "besouro", 5, 0, 1, 10},
        {"wounded without it", "toupeira", 5, 0, 0, 5},
        {"a wounded hound ignores it", "cao", 5, 0, 1, 5},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        s.put_player(0, 13, 11);
        // Keeps the movement along x, so the distance can be read from x alone.
        for (const CellXY w : corridor_row5()) s.set_cell(w.x, w.y, Cell::wall());
        s.def(c.kind).speed = c.speed;
        s.def(c.kind).pausa = 0;
        // Takes the age ramp out of the measurement. At 0 it does not hold the speed down either:
        // the cao row still moves its full 5.
        s.def(c.kind).velocidade_max = 0;
        Enemy& e = s.spawn(c.kind, 5, 5, Direction::Right);
        e.hot = c.hot;
        e.health = c.health;
        e.target = -1;
        e.timer = 1;  // the hound keeps on straight while its timer runs
        s.step();
        EXPECT_EQ(s.enemy().x - cell_centre(5), c.moved) << c.name;
    }
    // The ramp: velocidade + age / rampa, up to velocidade_max.
    EnemyScene s("sala.toml");
    // With nobody alive to hunt, the enemy runs straight down the corridor and its x shows its
    // speed.
    s.game.players[0].alive = false;
    for (const CellXY w : corridor_row5()) s.set_cell(w.x, w.y, Cell::wall());
    Enemy& hound = s.spawn("cao", 2, 5, Direction::Right);
    hound.age = 99;  // 100 after this tick's raise: 16 + 100 / 10
    s.step();
    EXPECT_EQ(s.enemy().x - cell_centre(2), 26);
    // Raised to 1001 by the tick, this age would give 16 + 100 = 116 without the limit, far above
    // the 32 expected below.
    s.enemy().age = 1000;
    // The enemy is no longer on a centre after the first step, so the second distance is measured
    // from where it stands now.
    const int32_t x = s.enemy().x;
    s.step();
    EXPECT_EQ(s.enemy().x - x, 32) << "held at velocidade_max";
}

// The number of draws is part of the behaviour: one draw more or less would shift all random
// results after it. Going straight with both sides closed, or having only the way back, costs
// none. A wall ahead with one side open still costs one, unlike the aranha rows, where a single
// open side is free.
TEST(EnemyMovement, RandomStepDrawsNoneOneOrTwo) {
    struct Case {
        const char* name;
        std::vector<CellXY> walls;  // around (5, 5), heading right
        // A range, because the first draw decides whether the enemy turns off at all, and only
        // then is a second one taken to pick the side.
        uint64_t fewest, most;
    };
    const Case cases[] = {
        {"straight on, no side open", {{5, 4}, {5, 6}}, 0, 0},
        {"only back", {{5, 4}, {5, 6}, {6, 5}}, 0, 0},
        {"one side only", {{5, 4}, {6, 5}}, 1, 1},
        {"straight with a side: the chance, then perhaps the side", {{5, 4}}, 1, 2},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        s.put_player(0, 13, 11);
        for (const CellXY w : c.walls) s.set_cell(w.x, w.y, Cell::wall());
        // Removes the draw for resting, so what is counted belongs to the choice of direction.
        s.def("toupeira").pausa = 0;
        s.spawn("toupeira", 5, 5, Direction::Right);
        const uint64_t before = s.game.rng;
        s.step();
        const uint64_t draws = draws_between(before, s.game.rng);
        EXPECT_GE(draws, c.fewest) << c.name;
        EXPECT_LE(draws, c.most) << c.name;
    }
}

// An enemy whose kind has no entry in the table is passed over without stopping the step for the
// others: its timer stays at 9 and its age at 0, while the second enemy ages by one in each of the
// three ticks.
TEST(EnemyStep, BadDataAndOtherModes) {
    EnemyScene s("sala.toml");
    s.put_player(0, 13, 11);
    Enemy& stray = s.spawn("toupeira", 5, 5);
    stray.kind = 250;
    stray.timer = 9;
    s.spawn("toupeira", 8, 8);
    s.step(3);
    EXPECT_EQ(s.enemy(0).timer, 9) << "a kind off the table stands still, timers and all";
    EXPECT_EQ(s.enemy(0).age, 0u);
    EXPECT_EQ(s.enemy(1).age, 3u);
    EXPECT_EQ(s.level().enemies_held, 0u);

    // In a match the step must do nothing, so the whole state is compared with a copy taken before
    // it.
    GameState g = make_match(TestMatch{});
    const GameState before = g;
    step_enemies(g);
    EXPECT_EQ(g, before);
}

}  // namespace
