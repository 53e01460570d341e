// The marks over the canvas: outline thickness by zoom, the cursor's zoom floor, the mirror
// axes, and a long problem list that never hides the selection or the cursor.
#include <gtest/gtest.h>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::render::LinearColor;

// The middle is (200, 150), the offset in the pixel positions worked out below.
const ScreenRect CANVAS{0, 0, 400, 300};

// The view is centred on the 21x13 map, so only the zoom differs between the tests that use it.
EditorDocument marked_doc(float zoom) {
    EditorDocument doc = testing::blank_doc(21, 13);
    doc.view_centre = {10.5f, 6.5f};
    doc.zoom = zoom;
    return doc;
}

// A problem tied to one cell. As a warning it is drawn in yellow.
core::MapIssue problem(int32_t x, int32_t y, bool warning = false) {
    core::MapIssue issue =
        core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "", core::CellXY{x, y});
    issue.warning = warning;
    return issue;
}

struct ThicknessCase {
    float zoom;
    float strip;
};

// The strip is an eighth of the zoom, kept between 1 and 2: 12 gives 1.5, 16 gives 2, 40 would
// give 5 and is held at 2.
TEST(EditorMarks, OutlineThicknessFollowsTheZoom) {
    const ThicknessCase cases[] = {{2, 1.0f}, {4, 1.0f}, {12, 1.5f}, {16, 2.0f}, {40, 2.0f}};
    for (const ThicknessCase& c : cases) {
        EditorDocument doc = marked_doc(c.zoom);
        doc.problems = {problem(10, 6, true)};
        const std::vector<TintedRect> marks = editor_view_marks(doc, CANVAS, false);
        ASSERT_EQ(marks.size(), 4u) << c.zoom;
        // The first strip of an outline is the top one, so its height is the thickness.
        EXPECT_FLOAT_EQ(marks[0].rect.max_y - marks[0].rect.min_y, c.strip) << c.zoom;
        EXPECT_EQ(marks[0].colour, LinearColor::srgb(1.0f, 0.8f, 0.2f, 1.0f));
    }
}

// Below 6 pixels a cell the outline is left out: 5.9 gives no strips and 6.0 gives four.
TEST(EditorMarks, TheCursorNeedsZoomSix) {
    for (const float zoom : {5.9f, 6.0f}) {
        EditorDocument doc = marked_doc(zoom);
        doc.hover = CellXY{3, 3};
        EXPECT_EQ(editor_view_marks(doc, CANVAS, false).size(), zoom >= 6.0f ? 4u : 0u) << zoom;
    }
    // A pad follows its own cell, not the pointer; a cell outside the map shows nothing.
    EditorDocument doc = marked_doc(16);
    doc.hover = CellXY{-1, 3};
    EXPECT_TRUE(editor_view_marks(doc, CANVAS, false).empty());
    // The last argument picks the pad's cell, so the outline appears although the pointer is still
    // off the map.
    doc.cursor = {10, 6};
    const std::vector<TintedRect> pad = editor_view_marks(doc, CANVAS, true);
    ASSERT_EQ(pad.size(), 4u);
    // Column 10 starts at (10 - 10.5) * 16 + 200 = 192. The cursor's strip is 1 thick here, where
    // a problem at the same zoom has 2.
    EXPECT_FLOAT_EQ(pad[0].rect.min_x, 192.0f);
    EXPECT_FLOAT_EQ(pad[0].rect.max_y - pad[0].rect.min_y, 1.0f);
}

// Mirror 3 draws both axes, each one pixel wide and as long as the map: 13 * 10 = 130 down and 21
// * 10 = 210 across.
TEST(EditorMarks, MirrorAxesCrossAtTheMapCentre) {
    EditorDocument doc = marked_doc(10);
    doc.symmetry = 3;
    const std::vector<TintedRect> marks = editor_view_marks(doc, CANVAS, false);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].rect, (ScreenRect{199.5f, 85, 200.5f, 215}));
    EXPECT_EQ(marks[1].rect, (ScreenRect{95, 149.5f, 305, 150.5f}));
    // The vertical centre line panned off the canvas: no vertical bar.
    doc.symmetry = 1;
    // The map's middle line now falls at (10.5 - 40) * 10 + 200 = -95, left of the canvas.
    doc.view_centre = {40.0f, 6.5f};
    EXPECT_TRUE(editor_view_marks(doc, CANVAS, false).empty());
}

// Problems come last in the list and only they are cut off at a limit, so the axes, the selection
// and the cursor keep their places at the front.
TEST(EditorMarks, ManyProblemsNeverHideTheSelectionOrTheCursor) {
    EditorDocument doc = marked_doc(14);
    doc.symmetry = 3;
    for (int32_t i = 0; i < 60; ++i) doc.problems.push_back(problem(i % 21, i / 21));
    // A problem without a cell among the first ones. It draws nothing and must not use up one of
    // the 48 places.
    doc.problems.insert(doc.problems.begin() + 3,
                        core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, ""));
    // The corners are given in reverse. The outline has to run from cell 2 to cell 4 with both
    // included, which is the three cells checked below.
    doc.selection = Selection{{4, 4}, {2, 2}};
    doc.hover = CellXY{8, 8};
    const std::vector<TintedRect> marks = editor_view_marks(doc, CANVAS, false);
    // Two axes, the selection, the cursor, then 48 problem cells at most.
    ASSERT_EQ(marks.size(), 2u + 4u + 4u + 48u * 4u);
    const LinearColor selected = LinearColor::srgb(0.4f, 0.9f, 1.0f, 1.0f);
    const LinearColor cursor = LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.85f);
    for (size_t i = 2; i < 6; ++i) EXPECT_EQ(marks[i].colour, selected);
    for (size_t i = 6; i < 10; ++i) EXPECT_EQ(marks[i].colour, cursor);
    // The selection spans the ordered corners' cells, at least 1.5 thick.
    const float left = (2.0f - 10.5f) * 14.0f + 200.0f;
    const float top = (2.0f - 6.5f) * 14.0f + 150.0f;
    EXPECT_EQ(marks[2].rect.min_x, left);
    EXPECT_EQ(marks[2].rect.min_y, top);
    EXPECT_EQ(marks[2].rect.max_x, left + 3 * 14.0f);
    EXPECT_FLOAT_EQ(marks[2].rect.max_y - marks[2].rect.min_y, 1.75f);
}

// The selected creature is marked only while its layer is open. The strip is 1.5 thick even at
// zoom 4, where a problem's strip is 1.
TEST(EditorMarks, TheSelectedCreatureCellOnTheCreatureLayer) {
    EditorDocument doc = testing::blank_doc(21, 13, core::CustomMapKind::Desafio);
    doc.view_centre = {10.5f, 6.5f};
    doc.zoom = 4.0f;
    doc.selected_actor = CellXY{1, 1};
    EXPECT_TRUE(editor_view_marks(doc, CANVAS, false).empty());
    doc.actor_layer = true;
    const std::vector<TintedRect> marks = editor_view_marks(doc, CANVAS, false);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_FLOAT_EQ(marks[0].rect.max_y - marks[0].rect.min_y, 1.5f);
}

}  // namespace
}  // namespace dunavrel_client::editor
