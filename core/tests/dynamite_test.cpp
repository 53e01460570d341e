// Dynamite: laying limits, kicks and slides, lifts and throws, flight, fuses, the detonator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Looks a stick up by id, because its index can shift when others are added or removed. The
// reference points into g.dynamite, so tests fetch it again after a step instead of keeping it. A
// missing id is recorded as a failure and index 0 is used, which needs a list that is not empty.
Dynamite& stick_with_id(GameState& g, int32_t id) {
    const auto index = find_dynamite(g, id);
    EXPECT_TRUE(index.has_value());
    return g.dynamite[index.value_or(0)];
}

// Steps until an event of `kind` appears; gives the step count (1 = the next step), or -1.
int steps_until(GameState& g, EventKind kind, int limit, std::vector<GameEvent>* seen = nullptr) {
    for (int n = 1; n <= limit; ++n) {
        const auto ev = step_events(g);
        // Events are stored before the check, so `seen` also holds those of the step that ends the
        // search.
        if (seen) seen->insert(seen->end(), ev.begin(), ev.end());
        if (count_events(ev, kind) > 0) return n;
    }
    // No expected step count is negative, so running out of steps shows up as a mismatch in the
    // caller.
    return -1;
}

// The player lifts the stick lying under him on one step and throws it on the next.
void lift_and_throw(GameState& g, size_t player, Direction facing) {
    PlayerState& p = g.players[player];
    p.glove = 1;
    p.facing = facing;
    // The stick goes under the player's own cell and belongs to his slot, which lets the glove
    // take it on the next press.
    add_stick(g, cell_of(p.x), cell_of(p.y), p.slot);
    p.input = INPUT_ACTION;
    const auto lifted = step_events(g);
    // In a helper, ASSERT leaves only the helper; the calling test carries on.
    ASSERT_EQ(count_events(lifted, EventKind::BombLifted), 1);
    // The throw itself is left to the caller's next step, so steps_until counts that step as 1.
    g.players[player].input = 0;
}

}  // namespace

// Calls lay_dynamite directly on a player with two bombs and checks the returned id, the list and
// the event together. Resting, held and flying sticks of the same owner all count towards the
// limit: one resting and one held make two, so a third is refused. With one of the two marked as a
// barrel's, only one counts and the lay succeeds.
TEST(Dynamite, LayLimitsAndRefusals) {
    struct Case {
        const char* name;
        void (*setup)(GameState&);
        bool lays;
    };
    const Case cases[] = {
        {"a free floor cell", [](GameState&) {}, true},
        {"one resting and one held stick out of two",
         [](GameState& g) {
             add_stick(g, 5, 1, 0);
             // back() is the stick just added, so its kind has to be changed before the next
             // add_stick.
             g.dynamite.back().kind = DynamiteKind::Held;
             add_stick(g, 4, 1, 0);
         },
         false},
        {"one resting and one flying stick out of two",
         [](GameState& g) {
             add_stick(g, 5, 1, 0);
             g.dynamite.back().kind = DynamiteKind::FlyLeft;
             add_stick(g, 4, 1, 0);
         },
         false},
        {"a barrel's stick does not count",
         [](GameState& g) {
             add_stick(g, 5, 1, 0);
             g.dynamite.back().barrel = 1;
             add_stick(g, 4, 1, 0);
         },
         true},
        {"another player's sticks do not count",
         [](GameState& g) {
             add_stick(g, 5, 1, 1);
             add_stick(g, 4, 1, 1);
         },
         true},
        {"no dynamite at all", [](GameState& g) { g.players[0].bombs = 0; }, false},
        {"a stick already on the cell", [](GameState& g) { add_stick(g, 1, 1, 1); }, false},
        {"an item cell", [](GameState& g) { g.cells[1 + 1 * 7] = Cell::item(ItemKind::Kick); },
         false},
        {"a gold cell", [](GameState& g) { g.cells[1 + 1 * 7] = Cell::gold(2); }, true},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({
            "#######",
            "#0....#",
            "#1....#",
            "#######",
        });
        // Set before the case's setup, so that the row without dynamite can lower it to 0.
        g.players[0].bombs = 2;
        c.setup(g);
        // Counted after the setup, which may already have put sticks on the board.
        const size_t before = g.dynamite.size();
        const auto id = lay_dynamite(g, 0);
        EXPECT_EQ(id.has_value(), c.lays) << c.name;
        EXPECT_EQ(g.dynamite.size(), before + (c.lays ? 1 : 0)) << c.name;
        // No step runs here, so the event is read straight from g.events.
        EXPECT_EQ(count_events(g.events, EventKind::BombPlaced), c.lays ? 1 : 0) << c.name;
    }
}

// The stick copies its fuse, power and remote flag from the player as he is when he lays it. The
// short fuse wins over the detonator, and the drill cancels the remote flag.
TEST(Dynamite, LaidSticksTakeThePlayersPowers) {
    struct Case {
        const char* name;
        void (*setup)(PlayerState&);
        uint16_t fuse;
        uint8_t power;
        uint8_t remote;
    };
    const Case cases[] = {
        {"plain", [](PlayerState&) {}, 150, 2, 0},
        {"detonator", [](PlayerState& p) { p.remote = 1; }, 150, 2, 1},
        {"detonator and drill: no remote", [](PlayerState& p) { p.remote = p.pierce = 1; }, 150, 2,
         0},
        {"short fuse: 60, never remote",
         [](PlayerState& p) {
             p.remote = 1;
             p.curse = CurseKind::ShortFuse;
         },
         60, 2, 0},
        {"short fire", [](PlayerState& p) { p.curse = CurseKind::ShortFire; }, 150, 1, 0},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({"#####", "#0.1#", "#####"});
        c.setup(g.players[0]);
        // Some protection must be running, or the check that laying ends it would pass on its own.
        g.players[0].shield_ticks = 50;
        // Tests that an id came back, not what the id is.
        ASSERT_TRUE(lay_dynamite(g, 0)) << c.name;
        const Dynamite& d = g.dynamite.back();
        EXPECT_EQ(d.fuse, c.fuse) << c.name;
        EXPECT_EQ(d.power, c.power) << c.name;
        EXPECT_EQ(d.remote, c.remote) << c.name;
        // A cell is 256 units wide, so the centre of column 1 is 256 + 128 = 384.
        EXPECT_EQ(d.x, 1 * 256 + 128) << c.name;
        EXPECT_EQ(g.players[0].shield_ticks, 0) << c.name << ": laying ends the protection";
    }
    GameState g = playing_on({"#####", "#0.1#", "#####"}, {.mode = Mode::BattleRoyale});
    // At 60 ticks a second, five seconds are 300 ticks: tick 299 is the last refused and tick 300
    // the first allowed. Both tries share one state, so a stick laid by the first would block the
    // cell for the second.
    g.tick = 299;
    EXPECT_FALSE(lay_dynamite(g, 0)) << "battle royale: no dynamite in the first 5 seconds";
    g.tick = 300;
    EXPECT_TRUE(lay_dynamite(g, 0));
}

// Here the button is read by a whole match step rather than by a direct call, since that is where
// the curse and the input meet. One step is enough: a stick laid in it is still on the board when
// the list is counted.
TEST(Dynamite, CursesOnTheActionButton) {
    struct Case {
        const char* name;
        CurseKind curse;
        uint8_t input;
        bool lays;
    };
    const Case cases[] = {
        {"a press lays", CurseKind::None, INPUT_ACTION, true},
        {"no press, no stick", CurseKind::None, 0, false},
        {"auto bomb lays unpressed", CurseKind::AutoBomb, 0, true},
        {"auto bomb while walking", CurseKind::AutoBomb, INPUT_RIGHT, true},
        {"no bombs refuses a press", CurseKind::NoBombs, INPUT_ACTION, false},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({"#######", "#0....#", "#1....#", "#######"});
        g.players[0].curse = c.curse;
        g.players[0].input = c.input;
        step_match(g);
        EXPECT_EQ(g.dynamite.size(), c.lays ? 1u : 0u) << c.name;
    }
}

// A stick kicked from column 2 must come to rest in column 5, whatever stands in column 6. The
// kicked stick belongs to the rival, so a kick does not depend on ownership.
TEST(Dynamite, KickedStickStopsInFrontOfObstacles) {
    struct Case {
        const char* name;
        char obstacle;  // drawn at (6, 1)
        bool stick_obstacle;
    };
    const Case cases[] = {
        {"an item", 'i', false},
        {"a crate", 'b', false},
        {"another stick", '.', true},
        {"a standing player", '1', false},
    };
    for (const Case& c : cases) {
        std::string row = "#0....X.#";
        // Index 6 of the string is column 6, where the X only keeps the place.
        row[6] = c.obstacle;
        GameState g = playing_on({"#########", row, "#.....1.#", "#########"});
        // In this case the map draws '1' twice, in rows 1 and 2, so the player's row is set by
        // hand to make him stand in the stick's way.
        if (c.obstacle == '1') g.players[1].y = 1 * 256 + 128;
        // The id is kept because one case puts a second stick on the board.
        const int32_t kicked = add_stick(g, 2, 1, 1);
        if (c.stick_obstacle) add_stick(g, 6, 1, 1);
        g.players[0].kick = 1;
        g.players[0].input = INPUT_RIGHT;
        const auto first = step_events(g);
        ASSERT_EQ(count_events(first, EventKind::BombKicked), 1) << c.name;
        EXPECT_EQ(first[0], GameEvent::at(EventKind::BombKicked, 2, 1)) << c.name;
        // Without this the player would go on walking after the stick.
        g.players[0].input = 0;
        // Three cells are 768 units; at 24 units a tick the slide takes 32 ticks, so 40 steps
        // leave room for it to end.
        for (int i = 0; i < 40; ++i) step_match(g);
        const Dynamite& d = stick_with_id(g, kicked);
        EXPECT_EQ(d.kind, DynamiteKind::AtRest) << c.name;
        EXPECT_EQ(d.x, 5 * 256 + 128) << c.name << ": stops on the centre before the obstacle";
    }
}

// A slide that is blocked between centres stops where it is and is not pulled back to the cell's
// centre: x stays at 2 * 256 + 128 + 24 = 664.
TEST(Dynamite, SlidingStickStopsOffCentreWhenTheWayCloses) {
    GameState g = playing_on({"#########", "#0......#", "#1......#", "#########"});
    const int32_t id = add_stick(g, 2, 1, 1);
    g.players[0].kick = 1;
    g.players[0].input = INPUT_RIGHT;
    step_match(g);  // kicked, and slides 24 units past the centre in the same tick
    g.players[0].input = 0;
    EXPECT_EQ(stick_with_id(g, id).x, 2 * 256 + 128 + 24);
    g.players[1].x = 3 * 256 + 128;  // a player steps into the next cell
    g.players[1].y = 1 * 256 + 128;
    step_match(g);
    EXPECT_EQ(stick_with_id(g, id).kind, DynamiteKind::AtRest);
    EXPECT_EQ(stick_with_id(g, id).x, 2 * 256 + 128 + 24);
}

// The same push as in the kick tests, but without the power: no event, the stick stays at rest,
// and the player does not move from his cell's centre.
TEST(Dynamite, WithoutKickAStickBlocks) {
    GameState g = playing_on({"#######", "#0....#", "#1....#", "#######"});
    add_stick(g, 2, 1, 1);
    g.players[0].input = INPUT_RIGHT;
    const auto ev = step_events(g);
    EXPECT_EQ(count_events(ev, EventKind::BombKicked), 0);
    EXPECT_EQ(g.players[0].x, 1 * 256 + 128);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
}

// Checks the prediction and the flight against the same numbers: ray_cells must name the landing
// cell and tick, and the stepped match must then land there at that tick. A flight takes 11 ticks
// a cell, so three cells over open floor take 33.
TEST(Dynamite, ThrowLandsWhereTheFlightRulesSay) {
    struct Case {
        const char* name;
        Mode mode;
        CellXY from;
        Direction dir;
        CellXY lands;
        int ticks;
    };
    const Case cases[] = {
        {"open floor: three cells ahead in 33 ticks",
         Mode::Classic,
         {1, 1},
         Direction::Right,
         {4, 1},
         33},
        {"classic wraps from the top edge to the bottom",
         Mode::Classic,
         {3, 1},
         Direction::Up,
         {3, 4},
         33},
        {"battle royale comes down before the edge",
         Mode::BattleRoyale,
         {3, 2},
         Direction::Up,
         {3, 1},
         22},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        GameState g = playing_on(
            {
                "#######",
                "#.....#",
                "#.....#",
                "#.....#",
                "#.....#",
                "#....1#",
                "#######",
            },
            m);
        // The map draws no '0', so the thrower is put on the case's start cell by hand.
        g.players[0].x = cell_centre(c.from.x);
        g.players[0].y = cell_centre(c.from.y);
        lift_and_throw(g, 0, c.dir);
        // Asked between the lift and the throw, so the ray sees the board that the flight is about
        // to cross.
        const RayLanding ray = ray_cells(g, c.from.x, c.from.y, c.dir, 3, 0, 0);
        EXPECT_EQ(ray, (RayLanding{c.lands.x, c.lands.y, c.ticks})) << c.name;
        const int n = steps_until(g, EventKind::BombLanded, 60);
        EXPECT_EQ(n, c.ticks) << c.name << ": the throw step counts as the first";
        ASSERT_EQ(g.dynamite.size(), 1u) << c.name;
        EXPECT_EQ(cell_of(g.dynamite[0].x), c.lands.x) << c.name;
        EXPECT_EQ(cell_of(g.dynamite[0].y), c.lands.y) << c.name;
        EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest) << c.name;
    }
}

// Crates stand in columns 4 and 5 and the rival in column 6. The stick comes down on column 4
// after 33 ticks, bounces on to 5 at 44 and to 6 at 55, where it stuns the rival, and finds free
// floor in column 7 at 66.
TEST(Dynamite, ThrowBouncesOverCratesAndStunsTheRivalItFallsOn) {
    GameState g = playing_on({
        "##########",
        "#0..bb1..#",
        "#........#",
        "##########",
    });
    lift_and_throw(g, 0, Direction::Right);
    const RayLanding ray = ray_cells(g, 1, 1, Direction::Right, 3, 0, 0);
    EXPECT_EQ(ray, (RayLanding{7, 1, 66}));
    std::vector<GameEvent> seen;
    EXPECT_EQ(steps_until(g, EventKind::BombLanded, 80, &seen), 66);
    EXPECT_EQ(count_events(seen, EventKind::PlayerStunned), 1);
    // The stun starts at 90 and runs down during the last hop of 11 ticks, which leaves 79.
    EXPECT_EQ(g.players[1].stun_ticks, 90 - 11) << "stunned 11 ticks before the landing";
    EXPECT_EQ(cell_of(g.dynamite[0].x), 7);
}

// Beyond the thrower the row holds nothing but crates, so no bounce finds a free cell. The flight
// is cut off after 40 cells at 11 ticks each, 440 ticks, and the stick explodes without a landing
// event.
TEST(Dynamite, AStickThatFindsNoPlaceDropsAfter40CellsAndExplodes) {
    GameState g = playing_on({
        "###############",
        "#0bbbbbbbbbbbb#",
        "#1............#",
        "###############",
    });
    lift_and_throw(g, 0, Direction::Right);
    const RayLanding ray = ray_cells(g, 1, 1, Direction::Right, 3, 0, 0);
    EXPECT_EQ(ray.y, 1);
    EXPECT_EQ(ray.ticks, 11 * 40);
    std::vector<GameEvent> seen;
    EXPECT_EQ(steps_until(g, EventKind::Explosion, 500, &seen), 11 * 40)
        << "explodes in the tick it drops";
    EXPECT_EQ(count_events(seen, EventKind::BombLanded), 0);
    EXPECT_EQ(seen[0], GameEvent::of_player(EventKind::BombThrown, 0));
    // The explosion has to be in the column the ray foretold; the column itself is not written out
    // here.
    for (const GameEvent& e : seen) {
        if (e.kind == EventKind::Explosion) {
            EXPECT_EQ(e.x, ray.x);
        }
    }
}

// The time from laying to the second press decides what that press does. Twelve steps of walking
// and two of waiting put it on the 15th step after the lay, within 18, so the stick is lifted.
// With ten steps of waiting it falls on the 23rd and lays a new charge.
TEST(Dynamite, GloveDoublePressPicksUpTheChargeJustLaid) {
    struct Case {
        const char* name;
        int wait_steps;  // between moving off and the second press
        EventKind second;
    };
    const Case cases[] = {
        {"within 18 steps: lifted", 2, EventKind::BombLifted},
        {"after 18 steps: a new charge", 10, EventKind::BombPlaced},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({"#######", "#0....#", "#1....#", "#######"});
        PlayerState& p = g.players[0];
        p.glove = 1;
        // Two bombs, so that the late press is not refused for reaching the limit while the first
        // stick still lies there.
        p.bombs = 2;
        p.input = INPUT_ACTION;
        ASSERT_EQ(count_events(step_events(g), EventKind::BombPlaced), 1) << c.name;
        g.players[0].input = INPUT_RIGHT;  // off the stick's cell, within 256 units of it
        for (int i = 0; i < 12; ++i) step_match(g);
        g.players[0].input = 0;
        for (int i = 0; i < c.wait_steps; ++i) step_match(g);
        // Back on the first cell a new charge would be refused, because a stick already lies on
        // it.
        ASSERT_EQ(cell_of(g.players[0].x), 2) << c.name;
        g.players[0].input = INPUT_ACTION;
        const auto ev = step_events(g);
        EXPECT_EQ(count_events(ev, c.second), 1) << c.name;
        // One event in all: a press never both lifts and lays.
        EXPECT_EQ(ev.size(), 1u) << c.name;
    }
}

// One press fires one charge, the one added first. The two lie three cells apart, and the later
// stick must still be there, still remote, after the first blast.
TEST(Dynamite, DetonatorFiresTheOldestChargePerPress) {
    GameState g = playing_on({"#########", "#0.....1#", "#.......#", "#########"});
    g.players[0].remote = 1;
    const int32_t oldest = add_stick(g, 3, 2, 0);
    const int32_t newer = add_stick(g, 6, 2, 0);
    // The flag sits on each stick, so the player's own detonator does not turn sticks added by
    // hand into remote ones.
    for (Dynamite& d : g.dynamite) d.remote = 1;
    g.players[0].input = INPUT_DETONATOR;
    auto ev = step_events(g);
    ASSERT_EQ(count_events(ev, EventKind::Explosion), 1) << "fired and exploded in the same tick";
    EXPECT_EQ(ev[0], GameEvent::at(EventKind::Explosion, 3, 2));
    EXPECT_FALSE(find_dynamite(g, oldest));
    EXPECT_EQ(stick_with_id(g, newer).remote, 1);
    ev = step_events(g);  // still held: no new press
    EXPECT_EQ(count_events(ev, EventKind::Explosion), 0);
    g.players[0].input = 0;
    // One step with the button up is needed before the next press counts as new.
    step_match(g);
    g.players[0].input = INPUT_DETONATOR;
    ev = step_events(g);
    EXPECT_EQ(count_events(ev, EventKind::Explosion), 1);
    EXPECT_FALSE(find_dynamite(g, newer));
}

// A remote charge waits for its owner, so his death has to set it going. In the arena it then
// burns its whole fuse of 150 ticks; in a campaign level it is cut to 30.
TEST(Dynamite, RemoteChargeOfADeadOwner) {
    struct Case {
        const char* name;
        Mode mode;
        uint8_t players;
        int explodes_after;
    };
    const Case cases[] = {
        {"arena: burns the fuse it kept", Mode::Classic, 3, 150},
        {"campaign level: a short fuse at the end of the tick", Mode::Campaign, 1, 30},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        m.players = c.players;
        GameState g = playing_on({"#########", "#0......#", "#2.....1#", "#########"}, m);
        const int32_t id = add_stick(g, 5, 1, 0);
        stick_with_id(g, id).remote = 1;
        // Cells are stored row by row, so (1, 1) on a board nine wide is index 10.
        g.flames[1 + 1 * 9] = Flame{1u << 1, 10, 16, 1, 0};  // player 0 stands in a flame
        const auto death = step_events(g);
        ASSERT_EQ(count_events(death, EventKind::PlayerDied), 1) << c.name;
        // Counting starts with the step after the death, which is why the results equal the fuses
        // exactly.
        EXPECT_EQ(steps_until(g, EventKind::Explosion, 200), c.explodes_after) << c.name;
    }
}

// The stick still has 100 ticks of fuse, so an explosion on the very next step can come only from
// the flame on its cell.
TEST(Dynamite, StickInALiveFlameExplodesWithFuseLeft) {
    GameState g = playing_on({"#######", "#0....#", "#....1#", "#######"});
    add_stick(g, 4, 1, 1, 1, 100);
    g.flames[4 + 1 * 7].burn = 3;
    const auto ev = step_events(g);
    ASSERT_EQ(count_events(ev, EventKind::Explosion), 1);
    EXPECT_TRUE(g.dynamite.empty());
}

// The stick and the player record the carrying separately, the kind on one side and the tag with
// the id on the other, so the setup fills in both. The drop must clear the tag in either case,
// even when the stick is removed.
TEST(Dynamite, DropCarriedItem) {
    struct Case {
        const char* name;
        Cell under;
        bool kept;
    };
    for (const Case& c : {Case{"on floor: put down on the centre", Cell::floor(), true},
                          Case{"on a wall: removed unexploded", Cell::wall(), false}}) {
        GameState g = playing_on({"#####", "#0.1#", "#####"});
        const int32_t id = add_stick(g, 1, 1, 0);
        g.dynamite[0].kind = DynamiteKind::Held;
        g.players[0].holding = {1, id};
        // Off the centre by 40 units, to show that the stick is put on the cell's centre and not
        // at the player's position.
        g.players[0].x += 40;
        g.cells[1 + 1 * 5] = c.under;
        drop_carried_item(g, 0);
        EXPECT_EQ(g.players[0].holding.tag, 0u) << c.name;
        EXPECT_EQ(g.dynamite.size(), c.kept ? 1u : 0u) << c.name;
        if (c.kept) {
            EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest) << c.name;
            EXPECT_EQ(g.dynamite[0].x, 1 * 256 + 128) << c.name;
        }
        // A put-down reports nothing, neither a landing nor, on a wall, an explosion.
        EXPECT_TRUE(g.events.empty()) << c.name;
    }
}

// Sticks at rest, sliding or on a belt are found at their cell. Those in the air, in a player's
// hands, on a trolley or in a cage are not, although their coordinates lie in the same cell.
TEST(Dynamite, EntityAtCellSeesOnlySticksOnTheGround) {
    struct Case {
        DynamiteKind kind;
        bool seen;
    };
    const Case cases[] = {
        {DynamiteKind::AtRest, true},     {DynamiteKind::Sliding, true},
        {DynamiteKind::OnBelt, true},     {DynamiteKind::FlyUp, false},
        {DynamiteKind::FlyRight, false},  {DynamiteKind::Held, false},
        {DynamiteKind::OnTrolley, false}, {DynamiteKind::InCage, false},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({"#####", "#0.1#", "#####"});
        add_stick(g, 2, 1, 0);
        g.dynamite[0].kind = c.kind;
        // The centre of column 2 is 640, so the stick moves to 540, and the column starts at 512.
        g.dynamite[0].x -= 100;  // off centre, still in the cell
        EXPECT_EQ(entity_at_cell(g, 2, 1).has_value(), c.seen) << static_cast<int>(c.kind);
        // Player 0 stands on this cell, so the lookup does not report players.
        EXPECT_FALSE(entity_at_cell(g, 1, 1).has_value());
    }
}
