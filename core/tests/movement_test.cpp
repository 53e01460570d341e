// Player movement: direction priority, lanes, corner help, the early turn, sub-steps, curses.
#include <gtest/gtest.h>

#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/players.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// A cell is 256 units wide, so this is 896. In the scenes that use it slot 0 starts in column 3
// and row 3, so it serves for both x and y.
constexpr int32_t C3 = 3 * 256 + 128;  // centre of cell 3

// An open room with a wall above the player's cell; cell (4, 2) above-right is open.
GameState room_with_wall_above() {
    // Digits place the player slots and # is wall. Cells are stored row by row, seven to a row, so
    // the tests reach the wall at (3, 2) as 3 + 2 * 7.
    return playing_on({
        "#######",
        "#.....#",
        "#..#..#",
        "#..0..#",
        "#.....#",
        "#1....#",
        "#######",
    });
}

}  // namespace

TEST(Movement, DirectionPriority) {
    struct Case {
        const char* name;
        uint8_t prev;
        uint8_t input;
        bool right_blocked;
        // last_dir is the newest key, facing the way actually taken. They part when the newest key
        // is blocked: Right stays newest while the player goes and faces Up.
        Direction last_dir;
        Direction facing;
        // One tick's walk is 11 units in these scenes. y grows downwards, so a step up is
        // negative.
        int32_t dx;
        int32_t dy;
    };
    const Case cases[] = {
        {"both pressed in one tick: the higher number is newest", 0, INPUT_UP | INPUT_RIGHT, false,
         Direction::Right, Direction::Right, 11, 0},
        {"right pressed last is tried first", INPUT_UP, INPUT_UP | INPUT_RIGHT, false,
         Direction::Right, Direction::Right, 11, 0},
        {"up pressed last is tried first", INPUT_RIGHT, INPUT_UP | INPUT_RIGHT, false,
         Direction::Up, Direction::Up, 0, -11},
        {"blocked newest falls back to the other held key", INPUT_UP, INPUT_UP | INPUT_RIGHT, true,
         Direction::Right, Direction::Up, 0, -11},
        {"no key: no move, the newest key is kept", INPUT_UP, 0, false, Direction::Up,
         Direction::Down, 0, 0},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({
            "#######",
            "#.....#",
            "#.....#",
            "#..0..#",
            "#.....#",
            "#1....#",
            "#######",
        });
        // The cell to the right of slot 0, (3, 3).
        if (c.right_blocked) g.cells[4 + 3 * 7] = Cell::wall();
        PlayerState& p = g.players[0];
        // The older key went down on an earlier tick.
        p.last_dir = c.prev == INPUT_UP      ? Direction::Up
                     : c.prev == INPUT_RIGHT ? Direction::Right
                                             : Direction::None;
        // Makes the older key count as held already, so that only the other key is a new press in
        // this step. It has to agree with last_dir, as it would after a real earlier tick.
        p.prev_input = c.prev;
        p.input = c.input;
        step_game(g);
        EXPECT_EQ(g.players[0].last_dir, c.last_dir) << c.name;
        EXPECT_EQ(g.players[0].facing, c.facing) << c.name;
        EXPECT_EQ(g.players[0].x - C3, c.dx) << c.name;
        EXPECT_EQ(g.players[0].y - C3, c.dy) << c.name;
        EXPECT_EQ(g.players[0].moved, c.dx != 0 || c.dy != 0) << c.name;
        EXPECT_EQ(g.players[0].prev_input, c.input) << c.name;
    }
}

TEST(Movement, LaneAndCornerHelp) {
    struct Case {
        const char* name;
        // The offsets stay under half a cell, 128, so the player starts in column 3; positive is
        // towards column 4.
        int32_t off_x;  // units right of the lane centre
        // With the wall, the way up is in the next lane, through (4, 2); without it, in the
        // player's own lane. A held Right therefore points to the way up in one case and away from
        // it in the other.
        bool wall_above;
        uint8_t hint;
        uint8_t input;
        bool moves;
        int32_t end_dx;
        int32_t end_dy;
    };
    // Lining up and going on share the 100 units asked for: 40 off the lane costs 40 and leaves 60
    // upwards, and 70, forced, leaves 30. Towards the next lane all 100 go sideways, from 90 to
    // 190, still short of that lane's centre at 256. Unasked help is refused at 90 and given at
    // 100.
    const Case cases[] = {
        {"40 off the lane towards an open cell: line up, then go on", 40, false, MOVE_HINT_NONE,
         INPUT_UP, true, 0, -60},
        {"40 off the lane towards a wall: no help", 40, true, MOVE_HINT_NONE, INPUT_UP, false, 40,
         0},
        {"100 towards the next lane: helped unasked", 100, true, MOVE_HINT_NONE, INPUT_UP, true,
         200, 0},
        {"90 towards the next lane: no help without a hint", 90, true, MOVE_HINT_NONE, INPUT_UP,
         false, 90, 0},
        {"90 with the turn hint on that side: helped", 90, true,
         static_cast<uint8_t>(Direction::Right), INPUT_UP, true, 190, 0},
        {"90 with the perpendicular key on that side: helped", 90, true, MOVE_HINT_NONE,
         INPUT_UP | INPUT_RIGHT, true, 190, 0},
        {"100 with the key away from that side: refused", 100, true, MOVE_HINT_NONE,
         INPUT_UP | INPUT_LEFT, false, 100, 0},
        {"70 off an open lane with the key away from it: refused", 70, false, MOVE_HINT_NONE,
         INPUT_UP | INPUT_RIGHT, false, 70, 0},
        {"70 off an open lane, forced: lines up anyway", 70, false, MOVE_HINT_FORCED,
         INPUT_UP | INPUT_RIGHT, true, 0, -30},
    };
    for (const Case& c : cases) {
        GameState g = room_with_wall_above();
        if (!c.wall_above) g.cells[3 + 2 * 7] = Cell::floor();
        g.players[0].x = C3 + c.off_x;
        // Calling move_player directly fixes the distance at 100 units, where a whole tick would
        // walk 11.
        const bool moved = move_player(g, 0, Direction::Up, 100, true, c.hint, c.input);
        EXPECT_EQ(moved, c.moves) << c.name;
        EXPECT_EQ(g.players[0].x - C3, c.end_dx) << c.name;
        EXPECT_EQ(g.players[0].y - C3, c.end_dy) << c.name;
    }
}

TEST(Movement, EarlyTurnKeepsRunningToTheOpening) {
    struct Case {
        const char* name;
        // The row just above the player's lane. He stands in column 3, and the opening is in
        // column 4 or 5.
        const char* row_above;
        bool turns;
    };
    const Case cases[] = {
        {"opening in the next column", "####.####", true},
        {"opening two columns further", "#####.###", false},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({
            "#########",
            "#.......#",
            c.row_above,
            "#..0....#",
            "#1......#",
            "#########",
        });
        PlayerState& p = g.players[0];
        p.x = C3 - 50;  // before the centre of its cell, running right
        // Together with last_move_step this describes a player who is running right at this
        // moment, which is what lets him keep going when Up is blocked.
        p.last_move_dir = Direction::Right;
        p.last_move_step = g.steps;
        p.input = INPUT_UP;
        const int32_t x0 = p.x;
        step_match(g);
        // Two columns away is too far for an early turn: Up is blocked, so he stops at once, and
        // the checks of the turn further down do not apply.
        if (!c.turns) {
            EXPECT_EQ(g.players[0].x, x0) << c.name << ": the player stops";
            EXPECT_FALSE(g.players[0].moved) << c.name;
            continue;
        }
        EXPECT_EQ(g.players[0].x, x0 + 11) << c.name << ": keeps running right";
        EXPECT_EQ(g.players[0].facing, Direction::Right) << c.name;
        // From 846 to the lane at 1152 is 306 units, or 28 ticks at 11 units. The first step and
        // these 40 leave 13 ticks for the climb.
        for (int i = 0; i < 40; ++i) step_match(g);
        EXPECT_EQ(g.players[0].x, 4 * 256 + 128) << c.name << ": in the opening's lane";
        EXPECT_LT(g.players[0].y, C3) << c.name << ": gone up";
        EXPECT_EQ(g.players[0].facing, Direction::Up) << c.name;
    }
}

TEST(Movement, AtMostEightSubStepsATick) {
    GameState g = playing_on({
        "###############",
        "#0............#",
        "#1............#",
        "###############",
    });
    const int32_t x0 = g.players[0].x;
    // Twelve open cells lie ahead, 3072 units, so the wall is not what stops him. Of the 5000
    // units asked for, 8 * 256 = 2048 are walked and the rest is dropped.
    EXPECT_TRUE(move_player(g, 0, Direction::Right, 5000, true, MOVE_HINT_NONE, INPUT_RIGHT));
    EXPECT_EQ(g.players[0].x - x0, 8 * 256) << "one cell per sub-step, eight sub-steps";
}

TEST(Movement, ReverseCurseSwapsDirectionsOnly) {
    GameState g = room_with_wall_above();
    // The cell below, where a reversed Up leads. Above him is wall, so without the swap he would
    // not move at all.
    g.cells[3 + 4 * 7] = Cell::floor();
    PlayerState& p = g.players[0];
    p.curse = CurseKind::Reverse;
    p.input = INPUT_UP | INPUT_ACTION;
    step_game(g);
    EXPECT_EQ(g.players[0].y - C3, 11) << "up moves down";
    EXPECT_EQ(g.players[0].facing, Direction::Down);
    // The swap comes before the newest key is remembered, so last_dir holds the direction after
    // the swap, while prev_input keeps the raw byte.
    EXPECT_EQ(g.players[0].last_dir, Direction::Down);
    EXPECT_EQ(g.dynamite.size(), 1u) << "the action button is not remapped";
    EXPECT_EQ(g.players[0].prev_input, INPUT_UP | INPUT_ACTION) << "the stored byte is unchanged";
}

TEST(Movement, StunnedDisconnectedAndOffTheGroundDoNotMove) {
    struct Case {
        const char* name;
        void (*setup)(PlayerState&);
    };
    const Case cases[] = {
        {"stunned", [](PlayerState& p) { p.stun_ticks = 5; }},
        {"disconnected", [](PlayerState& p) { p.disconnected = 1; }},
        {"in a cage lift", [](PlayerState& p) { p.ground = Ground::InCage; }},
    };
    for (const Case& c : cases) {
        GameState g = room_with_wall_above();
        PlayerState& p = g.players[0];
        c.setup(p);
        // Set beforehand so that false afterwards proves the step cleared it. The cell to the left
        // is open and the action button is held, so standing still and laying no stick both come
        // from the condition under test.
        p.moved = true;
        p.input = INPUT_LEFT | INPUT_ACTION;
        step_game(g);
        EXPECT_EQ(g.players[0].x, C3) << c.name;
        EXPECT_FALSE(g.players[0].moved) << c.name;
        EXPECT_TRUE(g.dynamite.empty()) << c.name;
    }
    GameState g = room_with_wall_above();
    // No key is held: the stun runs down by one in a step whatever the input.
    g.players[0].stun_ticks = 5;
    step_game(g);
    EXPECT_EQ(g.players[0].stun_ticks, 4);
}

TEST(Movement, WhoMayEnterACell) {
    GameState g = playing_on({
        "#######",
        "#0.bgi#",
        "#1....#",
        "#######",
    });
    // Puts a stick on (2, 1). In the scene b is a crate, g gold and i an item, in columns 3, 4 and
    // 5.
    add_stick(g, 2, 1, 1);
    struct Case {
        const char* name;
        int32_t x;
        int32_t y;
        bool boots;
        bool enters;
    };
    // Boots let a player onto dynamite. The outside cases wear them to show that they do not open
    // the map's edge: x = -1 is left of it, and y = 4 is just below rows 0 to 3.
    const Case cases[] = {
        {"dynamite", 2, 1, false, false}, {"dynamite with boots", 2, 1, true, true},
        {"crate", 3, 1, false, false},    {"gold", 4, 1, false, true},
        {"item", 5, 1, false, true},      {"wall", 0, 1, false, false},
        {"outside", -1, 1, true, false},  {"outside below", 1, 4, true, false},
    };
    for (const Case& c : cases) {
        g.players[0].boots = c.boots ? 1 : 0;
        EXPECT_EQ(player_can_enter(g, 0, c.x, c.y), c.enters) << c.name;
    }
}

TEST(Movement, RecentreDirection) {
    struct Case {
        Direction dir;
        int32_t dx;
        int32_t dy;
        // An offset has to be greater than this, not equal: 4 against 4 gives None. Even at 0, an
        // offset of 1 still counts as centred, and 2 is the first to give a push.
        int32_t threshold;
        // The way back to the cell's centre, so opposite to the offset: 20 to the right gives
        // Left, and 20 too high gives Down.
        Direction out;
    };
    const Case cases[] = {
        {Direction::Left, 50, 0, 4, Direction::Left},
        {Direction::None, -20, 3, 4, Direction::Right},
        {Direction::None, 20, 3, 4, Direction::Left},
        {Direction::None, 3, -20, 4, Direction::Down},
        {Direction::None, 3, 20, 4, Direction::Up},
        {Direction::None, 4, 4, 4, Direction::None},
        {Direction::None, 1, 0, 0, Direction::None},
        {Direction::None, 2, 0, 0, Direction::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recentre_direction(c.dir, C3 + c.dx, C3 + c.dy, c.threshold), c.out)
            << c.dx << "," << c.dy;
    }
    // x is -158, which lies in cell -1 with its centre at -128, so the offset is -30 and the push
    // goes right. y is exactly on a centre.
    EXPECT_EQ(recentre_direction(Direction::None, -256 + 128 - 30, 128, 4), Direction::Right)
        << "negative positions use the floor cell";
}
