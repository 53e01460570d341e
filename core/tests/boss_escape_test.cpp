// The fair-warning test of planned boss moves: walking times off the struck cells on plain,
// slow and belt cells, cells with no way out, and clashes with the boss's own dynamite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "core/tests/support/stub_boss.hpp"

namespace dunavrel_core {
namespace {

using testing::DrawnArena;
using testing::layout_with_row;

// A pocket at (5, 5): walls above, below and to the left; `right` is the cell to its right.
std::string pocket_layout(char right) {
    // Rows 0 to 3 of a 15 by 13 arena: the border, then open floor with player starts 1 and 3 in
    // the corners.
    std::string text = "###############\n#1___________3#\n#_____________#\n#_____________#\n";
    text += "#____#________#\n";
    // The left part must be a std::string: a bare literal plus a char would move the pointer
    // instead of appending.
    text += std::string("#___#_") + right + "_______#\n";
    text += "#____#________#\n";
    for (int r = 7; r < 11; ++r) text += "#_____________#\n";
    text += "#4___________2#\n###############\n";
    return text;
}

// Both corners are included and cells come out row by row, so rect(1, 1, 13, 4) starts at (1, 1).
// The expected first problem relies on that order.
std::vector<CellXY> rect(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    std::vector<CellXY> out;
    for (int32_t r = r0; r <= r1; ++r) {
        for (int32_t c = c0; c <= c1; ++c) out.push_back({c, r});
    }
    return out;
}

// With no cell blocked by a boss, the timing cases depend on terrain and the struck cells alone.
const BlockedCell NOTHING = [](int32_t, int32_t) { return false; };

// A walk is in time when its ticks do not exceed the warning less a slack of 30, held at 0. A
// plain cell costs 24, so a warning of 105 allows 75: three cells take 72 and pass, four take 96
// and fail. In the four-row case only the 13 cells of row 1 are that far from row 5, hence 13
// problems.
TEST(BossEscapeCheck, WalkingTimesAgainstTheWarning) {
    struct Case {
        const char* name;
        std::string layout;
        // Cases with a slow cell or a belt name the arena trick that goes with it; plain floor
        // uses NO_TRICK.
        ArenaIndex trick;
        std::vector<CellXY> cells;
        uint16_t warning;
        // One problem for each struck cell that fails, so 0 means the move is fair.
        size_t problems;
        std::string first;  // the first problem's text, when any
    };
    const std::string open = layout_with_row("#_____________#");
    // In the last case the walk may cross other struck cells: (5, 5) to (6, 5), (6, 4) and (6, 3)
    // is three cells, 72 ticks against the 270 allowed.
    const Case cases[] = {
        {"105 ticks, 3 plain cells to walk", open, NO_TRICK, rect(1, 1, 13, 3), 105, 0, ""},
        {"105 ticks, 4 plain cells", open, NO_TRICK, rect(1, 1, 13, 4), 105, 13,
         "célula (1, 1): fuga em 96 passos, aviso permite 75 (aviso 105 − folga 30)"},
        {"20 ticks: any struck floor cell fails; walls are not asked",
         open,
         NO_TRICK,
         {{7, 7}, {0, 7}},
         20,
         1,
         "célula (7, 7): fuga em 24 passos, aviso permite 0 (aviso 20 − folga 30)"},
        {"a slow cell costs 37: just in time",
         pocket_layout('~'),
         ArenaIndex::Alagada,
         {{5, 5}},
         67,
         0,
         ""},
        {"a slow cell costs 37: a tick short",
         pocket_layout('~'),
         ArenaIndex::Alagada,
         {{5, 5}},
         66,
         1,
         "célula (5, 5): fuga em 37 passos, aviso permite 36 (aviso 66 − folga 30)"},
        {"a belt running the way out",
         pocket_layout('>'),
         ArenaIndex::Britagem,
         {{5, 5}},
         49,
         0,
         ""},
        {"a belt running against it",
         pocket_layout('<'),
         ArenaIndex::Britagem,
         {{5, 5}},
         49,
         1,
         "célula (5, 5): fuga em 55 passos, aviso permite 19 (aviso 49 − folga 30)"},
        {"the pocket's way out struck too",
         pocket_layout('_'),
         NO_TRICK,
         {{5, 5}, {6, 5}, {7, 5}, {6, 4}, {6, 6}},
         300,
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnArena arena(c.layout, c.trick);
        std::vector<MoveProblem> problems;
        const bool fair =
            boss_move_escape_check(arena.game, {c.cells, c.warning}, NOTHING, &problems);
        EXPECT_EQ(fair, c.problems == 0);
        // An assertion here, not an expectation: a wrong count stops the test before problems[0]
        // is read.
        ASSERT_EQ(problems.size(), c.problems);
        if (!problems.empty()) {
            EXPECT_EQ(problems[0].message, c.first);
            EXPECT_EQ(problems[0].kind, PROBLEM_ESCAPE);
        }
    }
}

// Blocked cells count in two ways: as obstacles on the walk out, and as struck cells that need no
// walk at all.
TEST(BossEscapeCheck, NoWayOutAndTheBossesOwnCells) {
    DrawnArena arena(pocket_layout('_'), NO_TRICK);
    GameState& g = arena.game;
    const std::vector<CellXY> pocket{{5, 5}};
    // The boss's own cells are not walked through: with its body on (6, 5) the pocket is shut.
    const BlockedCell body = [](int32_t col, int32_t row) { return col == 6 && row == 5; };
    std::vector<MoveProblem> problems;
    // 300 ticks would be ample for the walk, so the failure can only come from the missing way
    // out, which has its own message without times.
    EXPECT_FALSE(boss_move_escape_check(g, {pocket, 300}, body, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "célula (5, 5): sem saída");
    // A struck cell under the boss is not a cell a player stands on.
    const BlockedCell under = [](int32_t col, int32_t row) { return col == 5 && row == 5; };
    // A warning of 20 allows 0 ticks and would fail any cell that was walked from, so passing
    // shows that (5, 5) was skipped. The problem list is optional.
    EXPECT_TRUE(boss_move_escape_check(g, {pocket, 20}, under));
}

// The strike lands at tick 105 and clashes with a blast fewer than 90 ticks away on either side:
// fuses of 16 and 194 clash, 195 does not. Each struck cell within the blast gets its own problem.
TEST(BossEscapeCheck, ClashesWithUnownedDynamite) {
    struct Case {
        const char* name;
        uint8_t owner;
        uint8_t barrel;
        // Ticks left on the stick, written as the move's warning of 105 plus or minus the gap.
        uint16_t fuse;
        bool clash;
    };
    const Case cases[] = {
        {"89 ticks after the strike", ENEMY_OWNER, 0, 105 + 89, true},
        {"89 ticks before it", ENEMY_OWNER, 0, 105 - 89, true},
        {"90 ticks after: ignored", ENEMY_OWNER, 0, 105 + 90, false},
        {"a player's stick is never compared", 0, 0, 105, false},
        {"a barrel's charge is never compared", ENEMY_OWNER, 1, 105, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnArena arena(layout_with_row("#_____________#"), NO_TRICK);
        Dynamite d;
        d.id = 5;
        d.x = cell_centre(7);
        d.y = cell_centre(7);
        d.power = 2;
        d.owner = c.owner;
        d.barrel = c.barrel;
        d.fuse = c.fuse;
        arena.game.dynamite = {d};
        // From (7, 7) a power of 2 reaches (7, 5) and (9, 7) but not (7, 4), three cells up. Each
        // cell has unstruck floor one step away, 24 ticks against 75, so no escape problem mixes
        // with the clashes.
        const std::vector<CellXY> move{{7, 4}, {7, 5}, {9, 7}};
        std::vector<MoveProblem> problems;
        const bool fair = boss_move_escape_check(arena.game, {move, 105}, NOTHING, &problems);
        EXPECT_EQ(fair, !c.clash);
        if (c.clash) {
            ASSERT_EQ(problems.size(), 2u) << "(7, 4) lies past the blast's reach";
            EXPECT_EQ(problems[0].message,
                      "célula (7, 5): o golpe novo cai junto com a dinamite de (7, 7)");
            EXPECT_EQ(problems[0].kind, PROBLEM_DYNAMITE);
            EXPECT_EQ(problems[1].message,
                      "célula (9, 7): o golpe novo cai junto com a dinamite de (7, 7)");
        } else {
            EXPECT_TRUE(problems.empty());
        }
    }
}

// Walks one scene through the conditions for a boss to count as active; each 0 must come from the
// gate, since the fake reaches every cell.
TEST(BossQueries, NeutralWithoutAnActiveBoss) {
    testing::StubBossScene s;
    GameState& g = s.scene.game;
    // The stub threatens nothing by default; a fake boss reaching every cell shows the gate.
    testing::FakeBoss reach;
    // Locals are destroyed in reverse order, so the fake outlives the installation that points at
    // it.
    const testing::InstalledBoss installed(s.scene.source.bosses, BossKind::Estopim, &reach);
    // The running boss and its definition both change kind, so that the two agree on the installed
    // fake.
    s.boss().kind = BossKind::Estopim;
    s.scene.def().boss->kind = BossKind::Estopim;
    EXPECT_EQ(boss_threatens_cell(g, 3, 3, 10), 0) << "in its intro";
    s.boss().phase.tag = BossPhaseTag::Pausa;
    EXPECT_EQ(boss_threatens_cell(g, 3, 3, 10), 1);
    s.boss().phase.tag = BossPhaseTag::Morte;
    EXPECT_EQ(boss_threatens_cell(g, 3, 3, 10), 0) << "dying";
    // Back to a phase that answered 1 above, so the next 0 is due to the missing definition and
    // not to dying.
    s.boss().phase.tag = BossPhaseTag::Pausa;
    s.scene.def().boss.reset();
    EXPECT_EQ(boss_threatens_cell(g, 3, 3, 10), 0) << "no definition";
    EXPECT_FALSE(boss_warning_cells(g).has_value());
    s.scene.level().boss.reset();
    EXPECT_EQ(boss_threatens_cell(g, 3, 3, 10), 0) << "no record";
}

}  // namespace
}  // namespace dunavrel_core
