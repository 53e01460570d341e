// Paint: claims and counts, paint waiting on crates, the roller, kill splashes, the bots' gain.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/modes/paint.hpp"
#include "core/src/modes/pick_up.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// The numbers serve both as colours, indexing painted_count, and as the slots of the two players
// who own sticks and kills here.
constexpr uint8_t RED = 0;
constexpr uint8_t BLUE = 1;

// An open field of 15 by 13 cells with a wall around it and no crates, so a test knows which cells
// can take paint and places any crate itself.
GameState paint_field() {
    TestMatch m;
    m.mode = Mode::Paint;
    std::vector<std::string> rows(13, "#.............#");
    rows.front() = rows.back() = std::string(15, '#');
    return playing_on(rows, m);
}

// std::get throws when the match is in another mode, so this works only on states such as those
// from paint_field.
PaintState& paint(GameState& g) {
    return std::get<PaintState>(g.mode_state);
}

size_t at(int32_t x, int32_t y) {
    // Row by row, 15 cells to a row, as wide as the rows of paint_field: (6, 3) is 6 + 3 * 15 =
    // 51.
    return static_cast<size_t>(x + y * 15);
}

TEST(PaintClaims, CountsFollowTheOwners) {
    PaintState p;
    for (const int32_t x : {1, 2, 3}) claim_cell(p, at(x, 1), BLUE);
    EXPECT_EQ(p.painted_count[BLUE], 3);
    // Red takes three cells from blue and two that nobody held, so its count reaches 5 while
    // blue's falls from 3 to 0. A claim has to lower the old owner's count as well as raise the
    // new one's.
    for (const int32_t x : {1, 2, 3, 4, 5}) claim_cell(p, at(x, 1), RED);
    EXPECT_EQ(p.painted_count[RED], 5);
    EXPECT_EQ(p.painted_count[BLUE], 0);
    claim_cell(p, at(1, 1), RED);
    EXPECT_EQ(p.painted_count[RED], 5) << "red over red changes nothing";
    claim_cell(p, ARENA_CELLS, RED);
    EXPECT_EQ(p.painted_count[RED], 5) << "an index past the list is ignored";
}

TEST(PaintClaims, ABlastPaintsItsFloorForTheOwner) {
    GameState g = paint_field();
    // Both players stand in the bottom corners, out of reach of the blast, because a death could
    // add a splash of its own and spoil the counts.
    g.players[0].x = cell_centre(1);
    g.players[0].y = cell_centre(11);
    g.players[1].x = cell_centre(13);
    g.players[1].y = cell_centre(11);
    for (const int32_t x : {4, 5, 6}) claim_cell(paint(g), at(x, 3), BLUE);
    // One step is enough to set this stick off, and it reaches one cell each way.
    add_stick(g, 5, 3, RED, 1, 1);
    step_events(g);
    // Centre, up, down, left, right: five cells, three of them blue before.
    EXPECT_EQ(paint(g).painted_count[RED], 5);
    EXPECT_EQ(paint(g).painted_count[BLUE], 0);
}

TEST(PendingPaint, ACrateTakesItsColourWhenItOpens) {
    // Crates with and without an item must both hold the paint back.
    for (const bool holds_item : {true, false}) {
        GameState g = paint_field();
        g.players[0].x = cell_centre(1);
        g.players[0].y = cell_centre(11);
        g.players[1].x = cell_centre(13);
        g.players[1].y = cell_centre(11);
        g.cells[at(6, 3)] =
            holds_item ? Cell::crate_with_item(ItemKind::Kick) : Cell::empty_crate();
        add_stick(g, 5, 3, BLUE, 1, 1);
        step_events(g);
        EXPECT_EQ(paint(g).pending_paint[at(6, 3)], (PaintCell{1, BLUE}));
        EXPECT_EQ(paint(g).painted_cells[at(6, 3)].owned, 0) << "not when the blast happens";
        // Long enough for the crate to finish opening. The colour then moves from pending_paint to
        // painted_cells, and the pending entry is cleared.
        for (int t = 0; t < 40; ++t) step_events(g);
        EXPECT_EQ(paint(g).painted_cells[at(6, 3)], (PaintCell{1, BLUE}));
        EXPECT_EQ(paint(g).pending_paint[at(6, 3)].owned, 0);
    }
}

TEST(Roller, PaintsEachNewCellWhileItRuns) {
    GameState g = paint_field();
    g.players[0].x = cell_centre(1);
    g.players[0].y = cell_centre(1);
    g.players[1].x = cell_centre(13);
    g.players[1].y = cell_centre(11);
    g.cells[at(1, 1)] = Cell::item(ItemKind::Roller);
    // Called directly, with no step run, so the roller still has its full 480 ticks when it is
    // checked.
    pick_up_at_player(g, 0);
    EXPECT_EQ(g.players[0].roller_ticks, 480);
    EXPECT_EQ(paint(g).painted_cells[at(1, 1)], (PaintCell{1, RED}));
    for (int t = 0; t < 100; ++t) step_events(g);
    EXPECT_EQ(paint(g).painted_count[RED], 1) << "standing still paints nothing more";
    g.players[0].input = INPUT_RIGHT;
    // With the 100 steps spent standing, this makes 140, well under 480, so the roller is still
    // running during the walk.
    for (int t = 0; t < 40; ++t) step_events(g);
    EXPECT_GE(paint(g).painted_count[RED], 3);
    // Ended by hand instead of waiting it out. The player then turns down, towards cells not yet
    // painted, so a roller still at work would raise the count.
    g.players[0].roller_ticks = 0;
    const uint16_t before = paint(g).painted_count[RED];
    g.players[0].input = INPUT_DOWN;
    for (int t = 0; t < 40; ++t) step_events(g);
    EXPECT_EQ(paint(g).painted_count[RED], before) << "a spent roller paints nothing";
}

TEST(Splash, ARivalsKillPaintsTheFallensCross) {
    GameState g = paint_field();
    // In the corner, the cells above and to the left of the fallen player are wall.
    g.players[1].x = cell_centre(1);
    g.players[1].y = cell_centre(1);
    kill_player(g, 1, DeathCause{DeathCauseKind::Flame, RED});
    // Only (1, 1), (1, 2) and (2, 1): the others are walls.
    EXPECT_EQ(paint(g).painted_count[RED], 3);
    // The splash is the last event that the kill queues.
    EXPECT_EQ(g.events.back(), GameEvent::splashed(RED, 1, 1));

    // Here the killer is the fallen player's own colour, so there is neither paint nor an event.
    GameState own = paint_field();
    kill_player(own, 1, DeathCause{DeathCauseKind::Flame, BLUE});
    EXPECT_EQ(paint(own).painted_count[BLUE], 0);
    EXPECT_EQ(count_events(own.events, EventKind::Splashed), 0);
}

TEST(PaintGain, CountsCellsTheColourDoesNotHold) {
    GameState g = paint_field();
    // Of the nine cells around the corner (1, 1), five are wall, which leaves 4 to gain.
    EXPECT_EQ(paint_gain_3x3(g, paint(g).painted_cells, RED, 1, 1), 4);
    EXPECT_EQ(paint_gain_3x3(g, paint(g).painted_cells, RED, 5, 5), 9);
    // Red's own cell stops counting, while blue's still does because red can take it over: 9 - 1 =
    // 8.
    claim_cell(paint(g), at(5, 5), RED);
    claim_cell(paint(g), at(6, 5), BLUE);
    EXPECT_EQ(paint_gain_3x3(g, paint(g).painted_cells, RED, 5, 5), 8);
}

}  // namespace
