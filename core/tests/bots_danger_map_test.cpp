// The danger map: fuse times over blast cells, chains settling to the earliest time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/rules/danger_map.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Floor runs from column 1 to 9 with walls directly above and below, so blasts spread along row 1
// alone and one line of text describes the result.
GameState open_row() {
    return playing_on({"###########", "#.........#", "###########"});
}

// The defaults describe a timed stick at rest, so a case spells out remote or kind just where it
// matters.
struct StickAt {
    int32_t x;
    uint8_t power;
    uint16_t fuse;
    bool remote = false;
    DynamiteKind kind = DynamiteKind::AtRest;
};

// Row 1 of the map, one entry per column: '.' none, 'R' remote, else the time.
std::string row_text(const GameState& g, const std::vector<uint16_t>& map) {
    std::string out;
    for (int32_t x = 0; x < g.width; ++x) {
        const uint16_t v = map[cell_index(x, 1, g.width)];
        if (!out.empty()) out += ' ';
        out += v == DANGER_NONE ? "." : v == DANGER_REMOTE ? "R" : std::to_string(v);
    }
    return out;
}

}  // namespace

TEST(DangerMap, Cases) {
    struct Case {
        const char* name;
        std::vector<StickAt> sticks;
        std::string row;
    };
    // In "A at 10 chains B at 100", A at column 2 with power 3 covers columns 1 to 5 and reaches B
    // at 4, so B's blast also counts from 10. With the fuses swapped, B at power 1 covers 3 to 5
    // and misses A, which keeps 100 on columns 1 and 2. The three-stick cases repeat one chain in
    // different list orders: the 5 must pass through the middle stick to the last one whichever is
    // stored first.
    const Case cases[] = {
        {"no dynamite", {}, ". . . . . . . . . . ."},
        {"40 ticks at power 2", {{5, 2, 40}}, ". . . 40 40 40 40 40 . . ."},
        {"A at 10 chains B at 100", {{2, 3, 10}, {4, 1, 100}}, ". 10 10 10 10 10 . . . . ."},
        {"B first in the list", {{4, 1, 100}, {2, 3, 10}}, ". 10 10 10 10 10 . . . . ."},
        {"A at 100 keeps its time", {{2, 3, 100}, {4, 1, 10}}, ". 100 100 10 10 10 . . . . ."},
        {"remote alone", {{5, 1, 0, true}}, ". . . . R R R . . . ."},
        {"remote chained by a timed stick",
         {{5, 1, 0, true}, {3, 2, 20}},
         ". 20 20 20 20 20 20 . . . ."},
        {"smallest of two blasts", {{3, 1, 50}, {5, 1, 30}}, ". . 50 50 30 30 30 . . . ."},
        {"three-stick chain A B C", {{1, 2, 5}, {3, 2, 90}, {5, 2, 80}}, ". 5 5 5 5 5 5 5 . . ."},
        {"three-stick chain C B A", {{5, 2, 80}, {3, 2, 90}, {1, 2, 5}}, ". 5 5 5 5 5 5 5 . . ."},
        {"three-stick chain B A C", {{3, 2, 90}, {1, 2, 5}, {5, 2, 80}}, ". 5 5 5 5 5 5 5 . . ."},
        {"flying", {{5, 2, 40, false, DynamiteKind::FlyRight}}, ". . . . . . . . . . ."},
        {"lifted", {{5, 2, 40, false, DynamiteKind::Held}}, ". . . . . . . . . . ."},
        {"on a trolley", {{5, 2, 40, false, DynamiteKind::OnTrolley}}, ". . . . . . . . . . ."},
        {"in a cage", {{5, 2, 40, false, DynamiteKind::InCage}}, ". . . . . . . . . . ."},
        {"sliding and on a belt count",
         {{2, 1, 40, false, DynamiteKind::Sliding}, {7, 1, 30, false, DynamiteKind::OnBelt}},
         ". 40 40 40 . . 30 30 30 . ."},
    };
    for (const Case& c : cases) {
        GameState g = open_row();
        for (const StickAt& s : c.sticks) {
            add_stick(g, s.x, 1, 0, s.power, s.fuse);
            // Remote and kind are set on the last entry, which relies on add_stick appending; this
            // has to happen before the next stick is added.
            g.dynamite.back().remote = s.remote ? 1 : 0;
            g.dynamite.back().kind = s.kind;
        }
        const std::vector<uint16_t> map = danger_map(g);
        // row_text indexes the map by cell, so a wrong size must end the test before the text is
        // built.
        ASSERT_EQ(map.size(), g.cells.size()) << c.name;
        EXPECT_EQ(row_text(g, map), c.row) << c.name;
        // Walls above and below are never in a blast.
        for (int32_t x = 0; x < g.width; ++x)
            EXPECT_EQ(map[cell_index(x, 0, g.width)], DANGER_NONE) << c.name;
    }
}

// Power 3 would carry each arm three cells from (2, 2), but the walls cut it to one. The expected
// cross also shows that the room's corners, diagonal to the stick, stay out of the blast.
TEST(DangerMap, ArmsStopAtWallsInTwoDimensions) {
    GameState g = playing_on({"#####", "#...#", "#...#", "#...#", "#####"});
    add_stick(g, 2, 2, 0, 3, 40);
    const std::vector<uint16_t> map = danger_map(g);
    std::string text;
    for (int32_t y = 0; y < g.height; ++y) {
        for (int32_t x = 0; x < g.width; ++x)
            text += map[cell_index(x, y, g.width)] == DANGER_NONE ? '.' : 'x';
        text += '\n';
    }
    EXPECT_EQ(text, ".....\n..x..\n.xxx.\n..x..\n.....\n");
}
