// The boss body in the arena: its cells and back edge, moving and crushing, the rock rule's
// blocked rows, the phase's display form and the record's guarded pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/tests/support/stub_boss.hpp"

namespace dunavrel_core {
namespace {

using testing::StubBossScene;

// Makes a boss from its centre in map units and its size in cells; fields not set here keep their
// defaults. A cell is 256 units wide, so the centre of cell 7 is 7 * 256 + 128 = 1920.
BossState body_at(int32_t x, int32_t y, int32_t w, int32_t h, Direction heading = Direction::Down) {
    BossState b;
    b.x = x;
    b.y = y;
    b.width = w;
    b.height = h;
    b.heading = heading;
    return b;
}

// The back edge is the side of the body opposite its heading, so the four 3 x 3 cases share one
// body and differ in the heading alone.
TEST(BossBody, CellsAndBackEdges) {
    struct Case {
        const char* name;
        BossState boss;
        std::vector<CellXY> body;  // empty: not checked
        std::vector<CellXY> back;
    };
    const int32_t c7 = cell_centre(7);
    const int32_t c3 = cell_centre(3);
    // A cell belongs to the body when the rectangle overlaps it, and the far edge is not part of
    // the rectangle. Width 4 at x = 1024 spans 512 to 1536: columns 2 to 5, not 6. A 1 x 1 body at
    // -100 spans -228 to 28, so it touches cells -1 and 0 on both axes, which takes rounding down
    // and not towards zero.
    const Case cases[] = {
        {"3 x 3 on (7, 3) heading Up",
         body_at(c7, c3, 3, 3, Direction::Up),
         {{6, 2}, {7, 2}, {8, 2}, {6, 3}, {7, 3}, {8, 3}, {6, 4}, {7, 4}, {8, 4}},
         {{6, 4}, {7, 4}, {8, 4}}},
        {"heading Down: the top row",
         body_at(c7, c3, 3, 3, Direction::Down),
         {},
         {{6, 2}, {7, 2}, {8, 2}}},
        {"heading Left: the right column",
         body_at(c7, c3, 3, 3, Direction::Left),
         {},
         {{8, 2}, {8, 3}, {8, 4}}},
        {"heading Right: the left column",
         body_at(c7, c3, 3, 3, Direction::Right),
         {},
         {{6, 2}, {6, 3}, {6, 4}}},
        {"width 4 on the corner x = 1024",
         body_at(1024, c3, 4, 1, Direction::Up),
         {{2, 3}, {3, 3}, {4, 3}, {5, 3}},
         {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"a negative centre rounds down",
         body_at(-100, -100, 1, 1),
         {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}},
         {{-1, -1}, {0, -1}}},
        {"no size, no cells", body_at(c7, c3, 0, 3), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list means "not checked", except for the body of width 0, where the empty list
        // is the expected answer itself.
        if (!c.body.empty() || c.boss.width < 1) {
            EXPECT_EQ(boss_body_cells(c.boss), c.body);
        }
        EXPECT_EQ(boss_back_cells(c.boss), c.back);
    }
}

// A move is cut into steps of at most 64 units and each step is taken whole or not at all, so a
// stopped body can rest short of the wall instead of touching it.
TEST(BossBody, MovesInStepsAndStopsShortOfWalls) {
    StubBossScene s;
    GameState& g = s.scene.game;
    g.cells[cell_index(5, 5, g.width)] = Cell::wall();
    g.cells[cell_index(5, 8, g.width)] = Cell::barrel();
    g.cells[cell_index(5, 9, g.width)] = Cell::empty_crate();
    struct Case {
        const char* name;
        int32_t x, y;  // centre of a 1 x 1 body
        Direction dir;
        int32_t distance;
        bool stopped;
        int32_t x_after;
    };
    // The wall starts at x = 1280; a body whose right edge is 40 units short of it.
    const Case cases[] = {
        {"a wall 40 units ahead of a 100-unit move: the 64-unit step is not taken", 1112,
         cell_centre(5), Direction::Right, 100, true, 1112},
        {"a wall 100 units ahead: the whole move", 1052, cell_centre(5), Direction::Right, 100,
         false, 1152},
        {"a barrel stops it too", 1112, cell_centre(8), Direction::Right, 100, true, 1112},
        {"a crate does not", 1112, cell_centre(9), Direction::Right, 100, false, 1212},
        {"no distance, no move", 1112, cell_centre(5), Direction::Right, 0, false, 1112},
        {"the grid's edge stops it", cell_centre(1) - 100, cell_centre(3), Direction::Left, 100,
         true, cell_centre(1) - 100},
    };
    // From 1112 the first step would put the right edge at 1112 + 64 + 128 = 1304, past 1280, so
    // the body stays at 1112. From 1052 the full 100 units put it at exactly 1280: touching a wall
    // is not overlapping it, so the move completes and reports no stop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossState b = body_at(c.x, c.y, 1, 1);
        // The border wall of column 0: inside the grid, so the last case is a wall, not the edge;
        // the edge itself is the next check.
        EXPECT_EQ(boss_move_step(g, b, c.dir, c.distance), c.stopped);
        EXPECT_EQ(b.x, c.x_after);
        EXPECT_EQ(b.y, c.y);
    }
    BossState off = body_at(cell_centre(0), cell_centre(3), 1, 1);
    // The border cell becomes floor so that no wall can be what stops the body. Its left edge is
    // already at x = 0, and a move of 10 would take it to -10.
    g.cells[cell_index(0, 3, g.width)] = Cell::floor();
    EXPECT_TRUE(boss_move_step(g, off, Direction::Left, 10)) << "a rectangle leaving the grid";
    EXPECT_EQ(off.x, cell_centre(0));
}

// The body covers columns 6 to 8 and rows 4 to 6, so both crates and the first two sticks lie
// under it, while the third stick, in column 2, shows that the rest of the grid is left alone.
TEST(BossBody, CrushBreaksCratesAndSetsOffSticks) {
    StubBossScene s;
    GameState& g = s.scene.game;
    const BossState b = body_at(cell_centre(7), cell_centre(5), 3, 3);
    g.cells[cell_index(6, 4, g.width)] = Cell{0x00030005};
    g.cells[cell_index(8, 6, g.width)] = Cell{0x0000FF05};
    Dynamite left;
    left.id = 9;
    left.x = cell_centre(6);
    left.y = cell_centre(5);
    left.fuse = 100;
    // The copy keeps id 9, so two sticks share an id here and both must still be set off: a crush
    // that stopped at the first match by id would leave this one burning.
    Dynamite right = left;
    right.x = cell_centre(8);
    Dynamite away = left;
    away.id = 10;
    away.x = cell_centre(2);
    g.dynamite = {left, right, away};
    boss_body_crush(g, b);
    // In both results the two middle bytes of the crate's word sit one byte lower, beneath 0x14:
    // 0x0000FF05 becomes 0x001400FF.
    EXPECT_EQ(g.cells[cell_index(6, 4, g.width)].bits, 0x00140300u);
    EXPECT_EQ(g.cells[cell_index(8, 6, g.width)].bits, 0x001400FFu);
    // The whole list is compared, so the order of the events counts, and setting off the sticks
    // must add no event of its own.
    EXPECT_EQ(g.events, (std::vector<GameEvent>{GameEvent::at(EventKind::BlockDestroyed, 6, 4),
                                                GameEvent::at(EventKind::BlockDestroyed, 8, 6)}));
    EXPECT_EQ(g.dynamite[0].fuse, 0);
    EXPECT_EQ(g.dynamite[1].fuse, 0);
    EXPECT_EQ(g.dynamite[2].fuse, 100);
    // A breaking crate is no crate: a second crush says nothing.
    g.events.clear();
    boss_body_crush(g, b);
    EXPECT_TRUE(g.events.empty());
}

// The row asked about is row + dy, and a blocker in the column on either side closes it. With dy =
// 0 the cell's own content is ignored; with dy = -1 or 1 the cell above or below counts as well.
TEST(BossBody, RowsARockWouldClose) {
    StubBossScene s;  // its body covers columns 6-8, rows 4-6
    GameState& g = s.scene.game;
    struct Case {
        const char* name;
        int32_t col, row, dy;
        CellXY crate;  // (0, 0): none
        bool blocked;
    };
    // From (5, 3) going down, row 4 has the body's column 6 beside it, so it is blocked. From (9,
    // 2) the row reached is 3, one above the body's top row, so column 8 is still free.
    const Case cases[] = {
        {"beside the border wall", 1, 5, 0, {}, true},
        {"open floor", 3, 5, 0, {}, false},
        {"a crate beside it", 3, 5, 0, {4, 5}, true},
        {"a crate on the cell itself, same row", 3, 5, 0, {3, 5}, false},
        {"a crate on the cell's row above", 3, 5, -1, {3, 4}, true},
        {"the body beside the row below", 5, 3, 1, {}, true},
        {"the body out of reach", 9, 2, 1, {}, false},
        {"off the grid", 0, 0, -1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one grid, so the crate of the previous case has to go before the next
        // one is placed.
        for (Cell& cell : g.cells) {
            if (cell.kind() == CELL_CRATE) cell = Cell::floor();
        }
        if (c.crate != CellXY{})
            g.cells[cell_index(c.crate.x, c.crate.y, g.width)] = Cell::empty_crate();
        EXPECT_EQ(boss_row_blocked(g, s.boss(), c.col, c.row, c.dy), c.blocked);
    }
}

// The display form prints just the fields that matter to its phase: Roam drops its 7 ticks and
// Intro shows no total. The name is a separate lower-case word for the tag.
TEST(BossRecord, DisplayFormsAndNames) {
    BossPhase warn{BossPhaseTag::Aviso, 40, 105};
    warn.dir = Direction::Up;
    warn.speed = 32;
    BossPhase aim{BossPhaseTag::Mira, 240};
    aim.target = 1;
    BossPhase stunned{BossPhaseTag::Atordoada, 2, 240};
    stunned.rear = Direction::Left;
    BossPhase charge{BossPhaseTag::Investida};
    charge.dir = Direction::Right;
    charge.speed = 32;
    const struct {
        BossPhase phase;
        const char* display;
        const char* name;
    } cases[] = {
        {warn, "Warn { ticks: 40, total: 105, dir: Up, speed: 32 }", "aviso"},
        {aim, "Aim { ticks: 240, target: 1 }", "mira"},
        {stunned, "Stunned { ticks: 2, total: 240, rear: Left }", "atordoada"},
        {charge, "Charge { dir: Right, speed: 32 }", "investida"},
        {{BossPhaseTag::Entrada, 150}, "Intro { ticks: 150 }", "entrada"},
        {{BossPhaseTag::Anda, 7}, "Roam", "anda"},
        {{BossPhaseTag::Braco, 3, 9}, "Arm { ticks: 3, total: 9 }", "braco"},
        {{static_cast<BossPhaseTag>(66), 3}, "Unknown(66)", ""},
    };
    // Tag 66 matches no named phase. The display form still shows its number, and the name comes
    // back empty.
    for (const auto& c : cases) {
        EXPECT_EQ(boss_phase_display(c.phase), c.display);
        EXPECT_EQ(boss_phase_name(c.phase.tag), c.name);
    }
}

TEST(BossRecord, HiddenBodiesAndGuardedPieces) {
    BossState b = body_at(cell_centre(7), cell_centre(3), 3, 3);
    EXPECT_TRUE(boss_body_covers_unless_hidden(b, 6, 2));
    EXPECT_FALSE(boss_body_covers_unless_hidden(b, 5, 2));
    // Hiding changes one of the two questions: the plain cover test goes by position and size
    // alone and still says yes at the centre.
    b.hidden = true;
    EXPECT_FALSE(boss_body_covers_unless_hidden(b, 7, 3));
    EXPECT_TRUE(boss_body_covers(b, 7, 3));
    // A record from the network may hold fewer pieces than its boss made.
    EXPECT_EQ(boss_piece(b, 0), nullptr);
    b.pieces.push_back({1, 2, 3, 4});
    ASSERT_NE(boss_piece(b, 0), nullptr);
    EXPECT_EQ(boss_piece(b, 0)->c, 3);
    EXPECT_EQ(boss_piece(b, 1), nullptr);
}

TEST(BossRecord, OneAccessorForTheLevelsBoss) {
    StubBossScene s;
    const auto boss = level_boss(s.scene.game);
    ASSERT_TRUE(boss.has_value());
    EXPECT_EQ(boss->behaviour, &s.stub);
    // Comparing addresses shows that def() points at the level's own definition, not at a copy.
    EXPECT_EQ(boss->def(), &*s.scene.def().boss);
    EXPECT_FALSE(boss->active()) << "in its intro";
    s.boss().phase.tag = BossPhaseTag::Pausa;
    EXPECT_TRUE(level_boss(s.scene.game)->active());
    s.scene.def().boss.reset();
    // The accessor is fetched again after each change. With the definition gone there is still a
    // boss, but def() is null; with the boss itself gone the optional is empty.
    EXPECT_EQ(level_boss(s.scene.game)->def(), nullptr);
    s.scene.level().boss.reset();
    EXPECT_FALSE(level_boss(s.scene.game).has_value());
}

}  // namespace
}  // namespace dunavrel_core
