// The flat marks over the canvas: the mirror axes, the selected creature's cell, the selection,
// the cursor and the cells with problems.
#include <algorithm>
#include <cmath>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/canvas/geometry.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/look.hpp"

namespace dunavrel_client::editor {
namespace {

using dunavrel_engine::render::LinearColor;

const LinearColor AXIS = LinearColor::srgb(1.0f, 0.4f, 0.9f, 0.8f);
const LinearColor WARNING = LinearColor::srgb(1.0f, 0.8f, 0.2f, 1.0f);
const LinearColor ERROR = LinearColor::srgb(1.0f, 0.25f, 0.25f, 1.0f);
// Shared by the selected creature's cell and the selection, so the two look alike.
const LinearColor SELECTED = LinearColor::srgb(0.4f, 0.9f, 1.0f, 1.0f);
const LinearColor CURSOR = LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.85f);

float or_other(float v, float other) {
    return std::isnan(v) ? other : v;
}

}  // namespace

// Builds the list afresh from the document on each call. With pad set, the cursor mark follows
// doc.cursor, otherwise the hovered cell, which may be absent.
std::vector<TintedRect> editor_view_marks(const EditorDocument& doc, const ScreenRect& canvas,
                                          bool pad) {
    std::vector<TintedRect> marks;
    const canvas::SceneGeometry g = canvas::geometry_of(doc, canvas, {0.0f, 0.0f});
    const float z = doc.zoom;
    const float w = static_cast<float>(doc.map.width);
    const float h = static_cast<float>(doc.map.height);
    // An eighth of the zoom, held between 1 and 2: zoom 12 gives 1.5, while 8 or less gives 1 and
    // 16 or more gives 2.
    const float t = std::clamp(z * 0.125f, 1.0f, 2.0f);
    const std::array<float, 2> p0 = g.screen_point({0.0f, 0.0f});
    const std::array<float, 2> p1 = g.screen_point({w, h});
    // lo and hi bound the part of the map that shows on the canvas. A NaN canvas edge gives way to
    // the map's own edge.
    const std::array<float, 2> lo{std::max(p0[0], or_other(canvas.min_x, p0[0])),
                                  std::max(p0[1], or_other(canvas.min_y, p0[1]))};
    const std::array<float, 2> hi{std::min(p1[0], or_other(canvas.max_x, p1[0])),
                                  std::min(p1[1], or_other(canvas.max_y, p1[1]))};
    // The comparisons are strict, so a rectangle that merely touches the canvas edge does not
    // count. One partly inside does, and its outline is pushed whole, not clipped.
    const auto on_canvas = [&](const ScreenRect& r) {
        return std::min(r.max_x, canvas.max_x) > std::max(r.min_x, canvas.min_x) &&
               std::min(r.max_y, canvas.max_y) > std::max(r.min_y, canvas.min_y);
    };
    const auto cell_rect = [&](int32_t col, int32_t row) {
        const std::array<float, 2> a =
            g.screen_point({static_cast<float>(col), static_cast<float>(row)});
        return ScreenRect{a[0], a[1], a[0] + z, a[1] + z};
    };

    const uint8_t mirror = doc.symmetry;
    // Axes are skipped when no part of the map is visible.
    if (hi[0] > lo[0] && hi[1] > lo[1]) {
        // Modes 1, 3, 4 and 5 have the vertical axis; 2, 3, 4 and 5 have the horizontal one.
        if (mirror == 1 || mirror == 3 || mirror == 4 || mirror == 5) {
            // The middle comes from the whole map, not its visible part, so the axis stays on the
            // true centre as the view scrolls; lo and hi only trim its length. On a map 5 wide it
            // runs through the middle of column 2.
            const float cx = (p0[0] + p1[0]) * 0.5f;
            if (canvas.min_x <= cx && cx < canvas.max_x)
                marks.push_back(
                    {AXIS, {cx - 0.5f, std::min(lo[1], hi[1]), cx + 0.5f, std::max(lo[1], hi[1])}});
        }
        if (mirror == 2 || mirror == 3 || mirror == 4 || mirror == 5) {
            const float cy = (p0[1] + p1[1]) * 0.5f;
            if (canvas.min_y <= cy && cy < canvas.max_y)
                marks.push_back(
                    {AXIS, {std::min(lo[0], hi[0]), cy - 0.5f, std::max(lo[0], hi[0]), cy + 0.5f}});
        }
    }

    // The creature cell, the selection and the cursor come before the problems, so that a long
    // problem list never pushes them out of the pool.
    if (doc.actor_layer && doc.map.kind == dunavrel_core::CustomMapKind::Desafio &&
        doc.selected_actor) {
        const ScreenRect r = cell_rect(doc.selected_actor->x, doc.selected_actor->y);
        // At least 1.5 thick, so at low zoom it stays heavier than a problem outline, which can go
        // down to 1.
        if (on_canvas(r)) push_rect_outline(r, SELECTED, marks, std::max(t, 1.5f));
    }
    if (doc.selection) {
        const CellXY a = doc.selection->start;
        const CellXY b = doc.selection->end;
        // The two ends may come in any order, so the corners are sorted per axis. From (5,2) to
        // (3,4) the outline covers columns 3 to 5 and rows 2 to 4, both ends included, and a
        // selection of one cell still gets a full cell.
        const ScreenRect top_left = cell_rect(std::min(a.x, b.x), std::min(a.y, b.y));
        const ScreenRect bottom_right = cell_rect(std::max(a.x, b.x), std::max(a.y, b.y));
        const ScreenRect r{top_left.min_x, top_left.min_y, bottom_right.max_x, bottom_right.max_y};
        if (on_canvas(r)) push_rect_outline(r, SELECTED, marks, std::max(t, 1.5f));
    }
    const std::optional<CellXY> cursor = pad ? std::optional<CellXY>(doc.cursor) : doc.hover;
    // Below zoom 6 the cursor outline is left out, as it is for a position outside the map.
    if (cursor && doc.map.inside(cursor->x, cursor->y) && z >= 6.0f) {
        const ScreenRect r = cell_rect(cursor->x, cursor->y);
        if (on_canvas(r)) push_rect_outline(r, CURSOR, marks, 1.0f);
    }

    size_t outlined = 0;
    for (const dunavrel_core::MapIssue& issue : doc.problems) {
        if (!issue.cell) continue;
        // The old count is compared, so exactly PROBLEM_MARKS_MAX problems get through and the
        // next one ends the loop. Problems without a cell are not counted, but those off the
        // canvas are, so they use up the limit without adding a mark.
        if (outlined++ == PROBLEM_MARKS_MAX) break;
        const ScreenRect r = cell_rect(issue.cell->x, issue.cell->y);
        if (on_canvas(r)) push_rect_outline(r, issue.warning ? WARNING : ERROR, marks, t);
    }
    return marks;
}

}  // namespace dunavrel_client::editor
