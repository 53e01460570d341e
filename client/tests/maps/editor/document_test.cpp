// The editor document: a new document's values, strokes and their undo steps, taking a drag
// back, the history's limit, the two-trick rule, the brush and the palette, turning a selection,
// the read-only guards, the mirror refusal and the crate sample.
#include <gtest/gtest.h>

#include <set>

#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"

namespace dunavrel_client::editor {
namespace {

using testing::at;
using testing::blank_doc;
using testing::doc_of;
namespace core = dunavrel_core;

// The view centre is the exact middle, 15 / 2 = 7.5 and 13 / 2 = 6.5, while the cursor is a cell
// and rounds down to (7, 6). Both revision counters start at 1, which later tests count from.
TEST(EditorDocument, ANewFifteenByThirteenStartsWithTheBrushInTheMiddle) {
    const EditorDocument doc = blank_doc(15, 13);
    EXPECT_EQ(doc.brush, U'#');
    EXPECT_EQ(doc.secondary, U'.');
    EXPECT_EQ(doc.tool, EditorTool::Brush);
    EXPECT_EQ(doc.zoom, 16.0f);
    EXPECT_EQ(doc.view_centre, (std::array<float, 2>{7.5f, 6.5f}));
    EXPECT_EQ(doc.cursor, (CellXY{7, 6}));
    EXPECT_EQ(doc.edit_revision, 1u);
    EXPECT_EQ(doc.crate_sample_counter, 1u);
    EXPECT_EQ(doc.actor_min_players, 1);
    EXPECT_TRUE(doc.scene_dirty);
    EXPECT_TRUE(doc.rect_filled);
}

struct StrokeCase {
    const char* name;
    char32_t brush;
    std::vector<CellXY> path;  // pressed at the first, dragged through the rest
    size_t stroke_changes;     // cells recorded in the drag
    size_t undo_entries;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

// Follows the calls the canvas makes: a press that opens the stroke, a drag through each point,
// then the finish that turns it into an undo entry.
TEST_P(Strokes, RecordEachCellOnceAndMakeOneStepOfARealChange) {
    const StrokeCase& c = GetParam();
    EditorDocument doc = blank_doc();
    doc.brush = c.brush;
    ASSERT_TRUE(apply_editor_tool_at(doc, c.path.front(), false));
    for (size_t i = 1; i < c.path.size(); ++i) extend_editor_stroke(doc, c.path[i]);
    ASSERT_TRUE(doc.stroke);
    // Copied while the stroke is still open, because finishing hands its changes over to the
    // history.
    std::vector<CellChange> recorded = doc.stroke->changes;
    finish_editor_stroke(doc);
    // A stroke may also hold cells it passed without altering them. They are dropped here, so that
    // the count covers real changes alone.
    std::erase_if(recorded, [](const CellChange& ch) { return ch.old_char == ch.new_char; });
    EXPECT_EQ(recorded.size(), c.stroke_changes);
    ASSERT_EQ(doc.undo.size(), c.undo_entries);
    // The revision rises by one for each entry and stays put for a stroke that changed nothing.
    EXPECT_EQ(doc.edit_revision, 1 + c.undo_entries);
    if (c.undo_entries == 1) {
        EXPECT_EQ(std::get<CellsEntry>(doc.undo[0]).changes.size(), c.stroke_changes);
    }
}

// A drag fills the cells between its points: Long covers five cells from (2, 2) to (6, 2), then
// two more down to (6, 4), 7 in all. NoChange paints '.' over '.', so it must leave no step
// behind.
INSTANTIATE_TEST_SUITE_P(
    Table, Strokes,
    ::testing::Values(
        // (3, 3) is crossed three times: one change for it.
        StrokeCase{"ThreeCrossings", U'#', {{3, 3}, {4, 3}, {3, 3}, {4, 3}, {3, 3}}, 2, 1},
        StrokeCase{"Long", U'#', {{2, 2}, {6, 2}, {6, 4}}, 7, 1},
        StrokeCase{"NoChange", U'.', {{3, 3}, {5, 3}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The drag comes back to its first cell after painting it. The character to restore there is the
// '.' from before the press, not the 'o' it met on the second visit.
TEST(EditorDocument, CancellingAStrokeGivesEveryCellItsCharacterFromBefore) {
    EditorDocument doc = doc_of({U"#####", U"#.b_#", U"#####"});
    const core::CustomMapDoc before = doc.map;
    doc.brush = U'o';
    ASSERT_TRUE(apply_editor_tool_at(doc, {1, 1}, false));  // A
    extend_editor_stroke(doc, {2, 1});                      // B
    extend_editor_stroke(doc, {1, 1});                      // A again
    extend_editor_stroke(doc, {3, 1});
    ASSERT_EQ(at(doc, 2, 1), U'o');
    const uint64_t painted = doc.paint_revision;
    cancel_pending_edit(doc);
    EXPECT_EQ(doc.map, before);
    EXPECT_FALSE(doc.stroke);
    EXPECT_TRUE(doc.undo.empty());
    // Cancelling rewrites cells, so paint_revision must rise for the picture to follow.
    // edit_revision stays at 1, since no step was made.
    EXPECT_GT(doc.paint_revision, painted);
    EXPECT_EQ(doc.edit_revision, 1u);
}

TEST(EditorDocument, TheHistoryKeepsTwoHundredAndAnyPushEmptiesRedo) {
    EditorDocument doc = blank_doc();
    // Every entry has its own cell, so the oldest one left can be recognised by its x.
    for (int32_t i = 0; i < 201; ++i)
        push_undo_entry(doc, CellsEntry{{CellChange{U'.', U'#', i % 15, i / 15}}});
    ASSERT_EQ(doc.undo.size(), UNDO_LIMIT);
    // The first entry went; the second is now the oldest.
    EXPECT_EQ(std::get<CellsEntry>(doc.undo.front()).changes[0].x, 1);
    // 1 at the start plus 201 pushes: the entry that fell off the history still counts as an edit.
    EXPECT_EQ(doc.edit_revision, 202u);

    undo_edit(doc);
    ASSERT_EQ(doc.redo.size(), 1u);
    EXPECT_EQ(doc.undo.size(), UNDO_LIMIT - 1);
    // A new edit after an undo makes the undone entry out of date, as it was recorded against a
    // map that no longer exists.
    push_undo_entry(doc, CellsEntry{{CellChange{U'.', U'b', 1, 1}}});
    EXPECT_TRUE(doc.redo.empty());
}

// (3, 2) lies between the two points given, so the filled-in cells must be undone too. Redo moves
// the entry back to the undo list instead of adding another.
TEST(EditorDocument, UndoAndRedoReplayAStroke) {
    EditorDocument doc = blank_doc();
    ASSERT_TRUE(apply_editor_tool_at(doc, {2, 2}, false));
    extend_editor_stroke(doc, {4, 2});
    finish_editor_stroke(doc);
    const core::CustomMapDoc painted = doc.map;
    undo_edit(doc);
    EXPECT_EQ(at(doc, 3, 2), U'.');
    redo_edit(doc);
    EXPECT_EQ(doc.map, painted);
    EXPECT_EQ(doc.undo.size(), 1u);
    EXPECT_TRUE(doc.redo.empty());
}

TEST(EditorDocument, TwoTricksInUseRefuseAThirdUntilOneIsGone) {
    EditorDocument doc = doc_of({U"#######", U"#.o.~.#", U"#######"});
    // The 'o' brings in Paiol and the '~' Alagada, already known when the document is made. '/'
    // would be a third trick, so it is refused with notice 1 and the old brush stays; '~' belongs
    // to a trick in use and is allowed.
    ASSERT_EQ(doc.tricks_in_use,
              (std::vector<core::TrickKind>{core::TrickKind::Paiol, core::TrickKind::Alagada}));
    set_editor_brush(doc, U'/');
    EXPECT_EQ(doc.notices, (std::vector<uint8_t>{1}));
    EXPECT_EQ(doc.brush, U'#');
    set_editor_brush(doc, U'~');
    EXPECT_EQ(doc.brush, U'~');
    // The fill, line and rectangle ask the same rule.
    doc.tool = EditorTool::Fill;
    // Set directly, past the check in set_editor_brush, so the refusal below must come from the
    // tool itself.
    doc.brush = U'/';
    EXPECT_FALSE(apply_editor_tool_at(doc, {1, 1}, false));
    EXPECT_EQ(doc.notices.back(), 1);

    doc.tool = EditorTool::Brush;
    ASSERT_TRUE(apply_editor_tool_at(doc, {2, 1}, true));  // the eraser over the 'o'
    finish_editor_stroke(doc);
    // Has to come before the brush is chosen again: it brings tricks_in_use up to date with the
    // erased 'o', leaving one trick and room for another.
    refresh_document_checks(doc);
    doc.notices.clear();
    set_editor_brush(doc, U'/');
    EXPECT_TRUE(doc.notices.empty());
    EXPECT_EQ(doc.brush, U'/');
}

struct BrushCase {
    const char* name;
    char32_t brush;
    char32_t chosen;
    char32_t result;
};

class ChoosingTheBrush : public ::testing::TestWithParam<BrushCase> {};

// Choosing a tile of the family already in hand turns the held tile one step instead of taking the
// one chosen.
TEST_P(ChoosingTheBrush, TurnsAFamilyChosenAgain) {
    EditorDocument doc = blank_doc();
    doc.brush = GetParam().brush;
    set_editor_brush(doc, GetParam().chosen);
    EXPECT_EQ(doc.brush, GetParam().result);
}

// With 'v' in hand, choosing '>' gives '<', the turn after 'v'. With 'w', the last of the vents,
// the turn wraps round to 'n'. From another family the chosen tile itself is taken, and '/' chosen
// again stays '/', since the crystals don't turn.
INSTANTIATE_TEST_SUITE_P(Table, ChoosingTheBrush,
                         ::testing::Values(BrushCase{"ArrowsAgain", U'v', U'>', U'<'},
                                           BrushCase{"VentAfterArrow", U'v', U'n', U'n'},
                                           BrushCase{"VentsAgain", U'w', U'n', U'n'},
                                           BrushCase{"CrystalIsNoFamily", U'/', U'/', U'/'},
                                           BrushCase{"Plain", U'#', U'b', U'b'}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the change of tool, the next press would go on erasing although a tile has just been
// picked.
TEST(EditorDocument, ChoosingATileLeavesTheEraserForTheBrush) {
    EditorDocument doc = blank_doc();
    doc.tool = EditorTool::Eraser;
    set_editor_brush(doc, U'b');
    EXPECT_EQ(doc.tool, EditorTool::Brush);
}

// every_turn selects step_brush_all_tiles, which visits each direction; otherwise
// step_brush_in_palette is used, where a family has a single entry.
struct StepCase {
    const char* name;
    core::CustomMapKind kind;
    char32_t brush;
    int32_t step;
    bool every_turn;
    char32_t result;
};

class SteppingThePalette : public ::testing::TestWithParam<StepCase> {};

TEST_P(SteppingThePalette, WrapsAndStartsAnArrowAtItsFamily) {
    const StepCase& c = GetParam();
    EditorDocument doc = blank_doc(15, 13, c.kind);
    doc.brush = c.brush;
    if (c.every_turn) {
        step_brush_all_tiles(doc, c.step);
    } else {
        step_brush_in_palette(doc, c.step);
    }
    EXPECT_EQ(doc.brush, c.result);
}

// The palette depends on the map's kind: stepping back from '#' ends on '~' in an Arena and on 'C'
// in a Desafio, and 'P' is the last in a Br. '<' counts as its family's entry, so the next is 'L'
// and not another arrow. A brush outside the palette counts as the first tile, so one step on
// gives '.'.
INSTANTIATE_TEST_SUITE_P(
    Table, SteppingThePalette,
    ::testing::Values(
        StepCase{"LastWrapsToFirst", core::CustomMapKind::Arena, U'~', 1, false, U'#'},
        StepCase{"FirstBackToLast", core::CustomMapKind::Arena, U'#', -1, false, U'~'},
        StepCase{"ArrowFromItsEntry", core::CustomMapKind::Arena, U'<', 1, false, U'L'},
        StepCase{"EveryTurn", core::CustomMapKind::Arena, U'v', 1, true, U'<'},
        StepCase{"ChallengeEndsOnCart", core::CustomMapKind::Desafio, U'#', -1, false, U'C'},
        StepCase{"RoyaleEndsOnWell", core::CustomMapKind::Br, U'P', 1, false, U'#'},
        StepCase{"UnknownStartsAtFirst", core::CustomMapKind::Arena, U'Q', 1, false, U'.'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorDocument, SteppingSkipsTilesTheTwoTrickRuleRefuses) {
    // Paiol and Alagada are both in use, so no piece of another trick may become the brush.
    EditorDocument doc = doc_of({U"#######", U"#.o.~.#", U"#######"});
    doc.brush = U'4';
    step_brush_in_palette(doc, 1);
    EXPECT_EQ(doc.brush, U'o');
    step_brush_in_palette(doc, 1);
    EXPECT_EQ(doc.brush, U'~');  // cristal to termal are refused
}

TEST(EditorDocument, TurningASelectionIsOneStepAndBlanksWhatItLeaves) {
    EditorDocument doc = blank_doc(12, 10);
    doc.secondary = U'_';
    // A 3 x 2 block at (4, 4): top row "b#o", bottom row "..b".
    doc.map.cells[4 + 12 * 4] = U'b';
    doc.map.cells[5 + 12 * 4] = U'#';
    doc.map.cells[6 + 12 * 4] = U'o';
    doc.map.cells[6 + 12 * 5] = U'b';
    // The corners are given bottom right first on purpose: the selection that comes back has its
    // top left corner first.
    doc.selection = Selection{{6, 5}, {4, 4}};
    // Turn 0 is clockwise and keeps the top left corner, so the 3 by 2 block becomes 2 wide and 3
    // high. A cell at (x, y) in the block goes to (1 - y, x): the 'o' at (2, 0) lands on (1, 2),
    // which is (5, 6) on the map.
    transform_selection(doc, 0);
    ASSERT_EQ(doc.selection, (Selection{{4, 4}, {5, 6}}));
    ASSERT_EQ(doc.undo.size(), 1u);
    // Turned clockwise: the left column comes from the bottom row.
    EXPECT_EQ(at(doc, 4, 4), U'.');
    EXPECT_EQ(at(doc, 5, 4), U'b');
    EXPECT_EQ(at(doc, 5, 5), U'#');
    EXPECT_EQ(at(doc, 4, 6), U'b');
    EXPECT_EQ(at(doc, 5, 6), U'o');
    // Column 6 belonged to the old block but not to the turned one, so its two cells take the
    // secondary tile. Otherwise copies of the old characters would stay there.
    EXPECT_EQ(at(doc, 6, 4), U'_');
    EXPECT_EQ(at(doc, 6, 5), U'_');
    undo_edit(doc);
    EXPECT_EQ(at(doc, 6, 4), U'o');
    EXPECT_EQ(at(doc, 4, 4), U'b');

    doc.selection.reset();
    // With nothing selected the action gives a notice and leaves the map alone.
    transform_selection(doc, 1);
    EXPECT_EQ(doc.notices.back(), NOTICE_NO_SELECTION);
}

struct GuardCase {
    const char* name;
    EditorTool tool;
    bool acts;
};

class ReadOnlyDocuments : public ::testing::TestWithParam<GuardCase> {};

// The press is on the 'b' and the brush starts as 'o', so each tool that may act leaves its own
// trace: Select a selection, Pick a brush of 'b'. The map and the history must stay untouched for
// every tool.
TEST_P(ReadOnlyDocuments, OnlySelectAndPickAct) {
    EditorDocument doc = doc_of({U"#####", U"#.b.#", U"#####"});
    doc.read_only = true;
    doc.tool = GetParam().tool;
    doc.brush = U'o';
    const core::CustomMapDoc before = doc.map;
    // A tool may refuse the press, and then there is no stroke to drag or finish.
    if (apply_editor_tool_at(doc, {2, 1}, false)) {
        extend_editor_stroke(doc, {3, 1});
        finish_editor_stroke(doc);
    }
    EXPECT_EQ(doc.map, before);
    EXPECT_TRUE(doc.undo.empty());
    const bool acted = doc.selection.has_value() || doc.brush == U'b';
    EXPECT_EQ(acted, GetParam().acts);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadOnlyDocuments,
                         ::testing::Values(GuardCase{"Brush", EditorTool::Brush, false},
                                           GuardCase{"Eraser", EditorTool::Eraser, false},
                                           GuardCase{"Fill", EditorTool::Fill, false},
                                           GuardCase{"Line", EditorTool::Line, false},
                                           GuardCase{"Rect", EditorTool::Rect, false},
                                           GuardCase{"Select", EditorTool::Select, true},
                                           GuardCase{"Pick", EditorTool::Pick, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Actors are kept in the challenge part and not in the cells, so guarding the painting tools alone
// would not protect them.
TEST(EditorDocument, ReadOnlyChallengeKeepsItsActors) {
    EditorDocument doc = testing::blank_doc(9, 9, core::CustomMapKind::Desafio);
    ASSERT_TRUE(doc.map.desafio);
    doc.read_only = true;
    doc.actor_layer = true;
    EXPECT_FALSE(apply_editor_tool_at(doc, {3, 3}, false));
    EXPECT_TRUE(doc.map.desafio->atores.empty());
}

// In a map 15 wide, column 7 is its own mirror image, 14 - 7 = 7. The mirrored '<' would have to
// be a '>' in the same cell, which can't be, so the whole write is dropped.
TEST(EditorDocument, AMirroredWriteThatBreaksTheSymmetryIsRefusedWithNotice9) {
    EditorDocument doc = blank_doc(15, 13);
    doc.symmetry = static_cast<uint8_t>(core::SymmetryMode::BothMirrors);
    doc.brush = U'<';
    const core::CustomMapDoc before = doc.map;
    // The press still returns true: the refusal is told by the notice, not by this result.
    ASSERT_TRUE(apply_editor_tool_at(doc, {7, 3}, false));  // on the middle column
    finish_editor_stroke(doc);
    EXPECT_EQ(doc.notices, (std::vector<uint8_t>{NOTICE_MIRROR}));
    EXPECT_EQ(doc.map, before);
    EXPECT_TRUE(doc.undo.empty());
}

TEST(EditorDocument, LineAndRectanglePreviewInTheOverlayThenPaintOnRelease) {
    EditorDocument doc = blank_doc();
    doc.tool = EditorTool::Rect;
    doc.rect_filled = false;
    ASSERT_TRUE(apply_editor_tool_at(doc, {2, 2}, false));
    extend_editor_stroke(doc, {4, 4});
    // The outline of a 3 by 3 square is 9 - 1 = 8 cells. Until the release they exist only in the
    // overlay, which is why the map still reads '.' here; the middle cell stays '.' even
    // afterwards.
    EXPECT_EQ(doc.overlay.size(), 8u);
    EXPECT_EQ(at(doc, 2, 2), U'.');
    finish_editor_stroke(doc);
    EXPECT_TRUE(doc.overlay.empty());
    EXPECT_EQ(at(doc, 2, 2), U'#');
    EXPECT_EQ(at(doc, 3, 3), U'.');
    EXPECT_EQ(doc.undo.size(), 1u);
}

TEST(EditorDocument, ThePastePreviewFollowsTheHoverClippedToTheGrid) {
    EditorDocument doc = blank_doc(6, 5);
    doc.tool = EditorTool::Select;
    doc.paste_mode = true;
    doc.clipboard = core::MapRegion{{U'b', U'#', U'o', U'b'}, 2, 2};
    // (5, 4) is the last cell of a 6 by 5 grid, so the other three cells of the 2 by 2 clipboard
    // would fall at x 6 or y 5 and are left out.
    set_hover_cell(doc, CellXY{5, 4});
    EXPECT_EQ(doc.overlay, (Overlay{{{5, 4}, U'b'}}));
    // Clearing the overlay also leaves paste mode; otherwise the next hover would bring the
    // preview back.
    clear_editor_overlay(doc);
    EXPECT_TRUE(doc.overlay.empty());
    EXPECT_FALSE(doc.paste_mode);
}

// Just the '.' cells can take a crate, eight of them here. 50 is a chance for each cell and not a
// share of the total: one sample fills four and the next five. The exact sets also pin the
// generator, its seeding and the order in which the cells draw.
TEST(EditorDocument, TheCrateSampleIsTheSeededDrawOfTheCrateChance) {
    EditorDocument doc = doc_of({U"#.#.#", U"..._.", U"#.b.#"});
    doc.map.caixotes = 50;
    // The counter starts at 1, so the first new sample is number 2.
    EXPECT_EQ(new_crate_sample(doc), 2u);
    EXPECT_EQ(*doc.crate_sample, (std::set<CellXY>{{3, 0}, {0, 1}, {2, 1}, {4, 1}}));
    EXPECT_EQ(new_crate_sample(doc), 3u);
    EXPECT_EQ(*doc.crate_sample, (std::set<CellXY>{{1, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(doc.crate_sample_number, 3u);
    EXPECT_TRUE(doc.scene_dirty);
}

TEST(EditorDocument, TheTricksOfAMapAreFoundCharacterByCharacter) {
    // trick_of_char shortens the view it is given: the first call passes '#' and '.', answers for
    // the 'o' and leaves the '~' for the next. None means that the end was reached, so a caller
    // can loop until it comes.
    std::u32string_view rest = U"#.o~";
    EXPECT_EQ(trick_of_char(rest), core::TrickKind::Paiol);
    EXPECT_EQ(trick_of_char(rest), core::TrickKind::Alagada);
    EXPECT_EQ(trick_of_char(rest), core::TrickKind::None);
    EXPECT_TRUE(rest.empty());
}

// Each character of the legend that builds a trick's piece names that trick, and nothing else
// does: the palette's two-trick rule stands on this.
TEST(EditorDocument, EachTrickPieceOfTheLegendNamesItsTrick) {
    using core::TrickKind;
    // Only the characters listed here are checked, so a new trick piece needs a place in one of
    // these rows.
    const std::vector<std::pair<std::u32string_view, TrickKind>> table = {
        {U"o", TrickKind::Paiol},     {U"/\\", TrickKind::Cristal}, {U"<>^vL", TrickKind::Britagem},
        {U"E", TrickKind::Escorada},  {U"=@", TrickKind::Ramal},    {U"AB", TrickKind::Gaiolas},
        {U"nsew", TrickKind::Termal}, {U"~", TrickKind::Alagada},   {U"#.b_12?", TrickKind::None},
    };
    for (const auto& [chars, trick] : table)
        for (const char32_t c : chars)
            EXPECT_EQ(trick_of_tile(c), trick) << static_cast<uint32_t>(c);
}

}  // namespace
}  // namespace dunavrel_client::editor
