// The editor document: its tools and strokes, the history, the overlay, the selection, the
// brush and the palette, the crate sample and the actor tools. Every grid write of a tool goes
// through the core's cell-edit helpers; only replayed changes are written directly.
#include <algorithm>
#include <cmath>

#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/look.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using core::TrickKind;

// Applies tools, history and selection to an editor document. A press enters through
// apply_editor_tool_at, moves go to extend_editor_stroke, and finish_editor_stroke turns the
// gesture into one undo entry, while cancel_pending_edit puts the old state back. Brush strokes
// write the grid at once; lines and rectangles stay in the overlay until release. Actor drags take
// the same path with a saved copy of the challenge part. Dirty cells and revision counters record
// what changed. Problems, tape state and tricks in use date from the last refresh_document_checks,
// which the edits do not call.
core::SymmetryMode symmetry_of(const EditorDocument& doc) {
    return static_cast<core::SymmetryMode>(doc.symmetry);
}

bool is_challenge(const EditorDocument& doc) {
    return doc.map.kind == core::CustomMapKind::Desafio;
}

// The layer flag alone is not enough, as it counts only while the map is a challenge.
bool actor_mode(const EditorDocument& doc) {
    return doc.actor_layer && is_challenge(doc);
}

// Writes a recorded character back; cells outside the grid or past its cells are skipped.
void write_back(EditorDocument& doc, int32_t x, int32_t y, char32_t c) {
    if (!doc.map.inside(x, y)) return;
    // Cells are stored row by row: on a map 15 wide, (3, 2) is index 3 + 15 * 2 = 33.
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(doc.map.width) * y;
    if (index < doc.map.cells.size()) doc.map.cells[index] = c;
}

// Only notes the cells; the caller has written the grid or is about to. The revision rises once
// per call, however many cells there are.
void mark_dirty(EditorDocument& doc, std::span<const CellChange> changes) {
    for (const CellChange& c : changes) doc.dirty_cells.push_back({c.x, c.y});
    ++doc.paint_revision;
}

// The pointer points into the actor list, so it must not be used after the list is changed.
const core::DocActor* actor_on(const core::DesafioPart& part, CellXY cell) {
    for (const core::DocActor& a : part.atores)
        if (a.x == cell.x && a.y == cell.y) return &a;
    return nullptr;
}

void drop_edit_and_overlay(EditorDocument& doc) {
    // Cancelling an actor drag, or having no stroke at all, returns before the overlay is cleared,
    // so the overlay is emptied separately below.
    cancel_pending_edit(doc);
    doc.paste_mode = false;
    replace_editor_overlay(doc, {});
}

bool turns(char32_t c) {
    return c == U'/' || c == U'\\' || tile_family(c) == U'>' || tile_family(c) == U'n';
}

// The tiles the brush steps through; with every turn of the arrows and vents spelled out.
std::vector<char32_t> brush_candidates(core::CustomMapKind kind, bool every_turn) {
    std::vector<char32_t> out;
    for (const PaletteEntry& e : editor_palette_groups(kind)) {
        out.push_back(e.tile);
        if (!every_turn) continue;
        // The turns follow their first tile directly, so stepping passes through all four
        // directions before it reaches the next palette entry.
        if (e.tile == U'>') out.insert(out.end(), {U'v', U'<', U'^'});
        if (e.tile == U'n') out.insert(out.end(), {U'e', U's', U'w'});
    }
    return out;
}

void step_brush(EditorDocument& doc, int32_t step, bool every_turn) {
    if (actor_mode(doc)) {
        const auto* enemies = inputs::enemy_table();
        if (enemies == nullptr || enemies->empty()) return;
        const auto n = static_cast<int64_t>(enemies->size());
        // The stored index is first brought within the table. The remainder keeps the sign of a
        // negative step: with 5 enemies, index 0 and step -1 give -1, which the next line turns
        // into 4.
        const int64_t next = (static_cast<int64_t>(doc.actor_kind % enemies->size()) + step) % n;
        doc.actor_kind = static_cast<size_t>(next < 0 ? next + n : next);
        return;
    }
    const std::vector<char32_t> list = brush_candidates(doc.map.kind, every_turn);
    if (list.empty()) return;
    // The palette holds one tile per family, so a brush of '^' is looked up as '>' unless every
    // turn is listed.
    const char32_t wanted = every_turn ? doc.brush : tile_family(doc.brush);
    const auto at = std::ranges::find(list, wanted);
    const auto len = static_cast<int64_t>(list.size());
    // A brush that is not in the list counts as position 0, so a step of 1 takes the second entry.
    int64_t pos = at == list.end() ? 0 : at - list.begin();
    // Blocked tiles are passed over by stepping again, at most once per list entry. If each tile
    // tried is blocked, the brush stays as it was.
    for (int64_t i = 0; i < len; ++i) {
        // The second remainder brings negative positions back into range: in a list of 20,
        // position 0 and step -1 give 19.
        pos = ((pos + step) % len + len) % len;
        const char32_t candidate = list[static_cast<size_t>(pos)];
        if (trick_blocked(doc.tricks_in_use, candidate) == TrickKind::None) {
            doc.brush = candidate;
            break;
        }
    }
}

std::vector<CellXY> shape_cells(const Stroke& s, bool filled) {
    return s.kind == StrokeKind::Line ? core::line_cells(s.start, s.end)
                                      : core::rect_cells(s.start, s.end, filled);
}

// Every direction character counts as itself; the spawn digits swap under a mirror, so any
// digit stands for any other.
bool same_under_symmetry(char32_t a, char32_t b) {
    const auto digit = [](char32_t c) { return c >= U'1' && c <= U'4'; };
    return a == b || (digit(a) && digit(b));
}

// The turned character of each cell must match the one at the cell's image, so a shape in the
// right place but facing the wrong way also fails.
bool grid_keeps(const core::CustomMapDoc& map, core::CellTransform t) {
    for (int32_t y = 0; y < map.height; ++y) {
        for (int32_t x = 0; x < map.width; ++x) {
            const CellXY image = core::transform_cell(t, map.width, map.height, {x, y});
            const char32_t mirrored = core::transform_char(t, map.char_at(x, y));
            if (!same_under_symmetry(mirrored, map.char_at(image.x, image.y))) return false;
        }
    }
    return true;
}

// 0 a mirrored arena, 1 a half-turned one, 2 neither (and every other kind of map).
uint8_t map_symmetry(const core::CustomMap& built) {
    const core::CustomMapDoc& map = built.doc;
    if (built.kind != core::CustomMapKind::Arena) return 2;
    if (grid_keeps(map, core::CellTransform::MirrorLeftRight) ||
        grid_keeps(map, core::CellTransform::MirrorTopBottom))
        return 0;
    if (grid_keeps(map, core::CellTransform::HalfTurn)) return 1;
    return 2;
}

}  // namespace

// '>' and 'n' stand for their four directions. Everything else is its own family, so '/' and '\'
// remain two separate palette tiles although the brush can turn one into the other.
char32_t tile_family(char32_t c) {
    switch (c) {
        case U'<':
        case U'>':
        case U'^':
        case U'v':
            return U'>';
        case U'n':
        case U'e':
        case U's':
        case U'w':
            return U'n';
        default:
            return c;
    }
}

// 0 means not a challenge or no tape, 1 a tape that carries the id of the map as it is now, 2 a
// tape that fails its check, names no map or names another. An edit that changes the map's id
// therefore moves 1 to 2 at the next check.
uint8_t draft_publish_state(const EditorDocument& doc) {
    if (!is_challenge(doc) || doc.tape.empty()) return 0;
    const auto tape = core::check_tape(doc.tape);
    if (!tape || !tape->mapa) return 2;
    return *tape->mapa == core::custom_map_id(doc.map) ? 1 : 2;
}

TrickKind trick_of_tile(char32_t c) {
    // The legend says what a character builds and the layout rules which trick that kind needs.
    const std::optional<core::LayoutCell> cell = core::legend_char_cell(c);
    return cell ? core::trick_kind_of(core::layout_cell_trick(cell->kind)) : TrickKind::None;
}

// Consumes the view it is given, so repeated calls walk through the text. With trick characters at
// positions 3 and 7, the first call leaves the view starting at 4, the second at 8, and the third
// returns None with the view empty.
TrickKind trick_of_char(std::u32string_view& rest) {
    while (!rest.empty()) {
        const TrickKind k = trick_of_tile(rest.front());
        rest.remove_prefix(1);
        if (k != TrickKind::None) return k;
    }
    return TrickKind::None;
}

EditorDocument new_editor_document(uint64_t draft_id, std::string name, std::string description,
                                   core::CustomMapDoc map) {
    EditorDocument doc;
    doc.draft_id = draft_id;
    doc.name = std::move(name);
    doc.description = std::move(description);
    // The cursor and the centre are taken from the map before it is moved into the document. A
    // width of 15 gives cursor column 7 and centre 7.5.
    doc.cursor = {map.width / 2, map.height / 2};
    doc.view_centre = {static_cast<float>(map.width) * 0.5f, static_cast<float>(map.height) * 0.5f};
    doc.map = std::move(map);
    refresh_document_checks(doc);
    return doc;
}

void refresh_document_checks(EditorDocument& doc) {
    static const core::ChallengeEnemies NO_CATALOGUE =
        std::unexpected(std::string("no campaign catalogue"));
    const auto& catalogue = core::campaign_catalog().enemies;
    // Without a catalogue the build still runs, with an error value in its place, so the document
    // gets a list of problems either way.
    const auto built = core::build_custom_map(doc.map, catalogue ? catalogue : NO_CATALOGUE);
    // Validation needs a built map. When the build fails, its own errors become the list.
    doc.problems = built ? core::validate_custom_map(inputs::campaign(), *built) : built.error();
    doc.warning_count = static_cast<uint64_t>(
        std::ranges::count_if(doc.problems, [](const core::MapIssue& p) { return p.warning; }));
    // The two counts always add up to the list's size: 5 problems with 2 warnings leave 3 errors.
    doc.error_count = doc.problems.size() - doc.warning_count;
    doc.symmetric_badge = built && map_symmetry(*built) != 2;
    doc.tape_state = draft_publish_state(doc);
    // Indexed by the value of TrickKind, so these values must stay below 8.
    std::array<bool, 8> used{};
    std::u32string_view rest(doc.map.cells.data(), doc.map.cells.size());
    for (TrickKind k = trick_of_char(rest); k != TrickKind::None; k = trick_of_char(rest))
        used[static_cast<size_t>(k)] = true;
    // Each kind enters the list once, in the order of its value. trick_blocked relies on this, as
    // it takes the list's size as the number of different tricks.
    doc.tricks_in_use.clear();
    for (size_t k = 0; k < used.size(); ++k)
        if (used[k]) doc.tricks_in_use.push_back(static_cast<TrickKind>(k));
}

// A map may use two different tricks. With fewer in use any tile passes; with two, only tiles of
// those two or tiles without a trick do. The result is the refused kind, or None if the tile may
// be used.
TrickKind trick_blocked(std::span<const TrickKind> tricks_in_use, char32_t tile) {
    const TrickKind k = trick_of_tile(tile);
    if (k == TrickKind::None || tricks_in_use.size() < 2) return TrickKind::None;
    return std::ranges::find(tricks_in_use, k) != tricks_in_use.end() ? TrickKind::None : k;
}

std::vector<PaletteEntry> editor_palette_groups(core::CustomMapKind kind) {
    // The order of the entries is also the order in which step_brush walks the tiles.
    std::vector<PaletteEntry> out = {{U'#', 8}, {U'.', 8}, {U'_', 8}, {U'b', 8}};
    if (kind == core::CustomMapKind::Br) {
        out.push_back({U'P', 12});
        return out;
    }
    out.insert(out.end(), {{U'1', 9},
                           {U'2', 9},
                           {U'3', 9},
                           {U'4', 9},
                           {U'o', 0},
                           {U'/', 1},
                           {U'\\', 1},
                           {U'>', 2},
                           {U'L', 2},
                           {U'E', 3},
                           {U'=', 4},
                           {U'@', 4},
                           {U'A', 5},
                           {U'B', 5},
                           {U'n', 6},
                           {U'~', 7}});
    if (kind == core::CustomMapKind::Desafio) {
        for (const char32_t c : U"XSDKRTNGC") {
            // The loop runs over the literal's whole array, including its closing zero, which must
            // not become a tile.
            if (c != 0) out.push_back({c, 11});
        }
    }
    return out;
}

// ---- Strokes ---------------------------------------------------------------------------------

bool apply_editor_tool_at(EditorDocument& doc, CellXY cell, bool secondary) {
    // The secondary button erases whatever the chosen tool. The result is true only when a gesture
    // stays open for extend_editor_stroke and finish_editor_stroke; work that is refused or done
    // at once gives false.
    const EditorTool t = secondary ? EditorTool::Eraser : doc.tool;
    const bool inside = doc.map.inside(cell.x, cell.y);
    // Only a primary press with Select may start outside the map, since a selection is clamped
    // into it and a paste may begin off its edge.
    if (!inside && (secondary || doc.tool != EditorTool::Select)) return false;
    if (doc.read_only) {
        if (doc.pending_item || actor_mode(doc)) return false;
        if (t != EditorTool::Select && t != EditorTool::Pick) return false;
    }
    if (doc.pending_item) {
        // The index is copied before the reset destroys it. The pending item is used up by this
        // press even if it cannot be placed.
        const size_t item = *doc.pending_item;
        doc.pending_item.reset();
        if (inside && doc.map.desafio && item < ITEM_COUNT) {
            commit_challenge_edit(doc, [&](core::DesafioPart& part) {
                // An item already fixed at the cell is removed first, so the new one replaces it.
                std::erase_if(part.itens_fixos,
                              [&](const core::DocFixedItem& f) { return f.em == cell; });
                part.itens_fixos.push_back({std::string(ITEM_NAMES[item]), cell});
            });
        }
        return false;
    }
    if (actor_mode(doc)) {
        if (!inside || !doc.map.desafio) return false;
        switch (t) {
            case EditorTool::Pick:
                select_actor_at(doc, cell);
                finish_pick(doc);
                return false;
            case EditorTool::Eraser: {
                // The copy is taken before the first change: finish compares against it and cancel
                // restores it.
                core::DesafioPart saved = *doc.map.desafio;
                remove_actors_at(doc, cell);
                doc.pending_challenge_edit = ChallengeDrag{std::move(saved), cell, 1};
                return true;
            }
            case EditorTool::Brush: {
                core::DesafioPart saved = *doc.map.desafio;
                // A press on an actor adds nothing and takes hold of that actor; on a free cell it
                // places one, which the same drag can then move.
                if (actor_on(*doc.map.desafio, cell) == nullptr) {
                    doc.map.desafio->atores.push_back({enemy_name_at(doc.actor_kind), cell.x,
                                                       cell.y, doc.actor_hard_only,
                                                       doc.actor_min_players});
                    ++doc.paint_revision;
                }
                doc.selected_actor = cell;
                // Kind 0 marks a drag that moves an actor, kind 1 one that erases.
                doc.pending_challenge_edit = ChallengeDrag{std::move(saved), cell, 0};
                return true;
            }
            default:
                return false;
        }
    }
    // Erasing is painting with the secondary tile, so it follows the same path as the brush from
    // here on.
    const char32_t tile = t == EditorTool::Eraser ? doc.secondary : doc.brush;
    const core::SymmetryMode mode = symmetry_of(doc);
    if (t == EditorTool::Select) {
        if (doc.paste_mode) {
            // The pressed cell is the top left corner of the paste. Paste mode stays on, so
            // further presses paste again, each with its own undo entry.
            if (doc.clipboard)
                record_cell_changes(doc, core::paste_region(doc.map, *doc.clipboard, cell, mode));
            return false;
        }
        // A press at column 20 of a map 15 wide starts the selection at column 14.
        const CellXY c = clamp_cell_to_map(doc.map.width, doc.map.height, cell);
        doc.selection = Selection{c, c};
        doc.stroke = Stroke{{}, {}, c, c, tile, StrokeKind::Selection};
        return true;
    }
    if (t == EditorTool::Pick) {
        pick_tile_at(doc, cell);
        finish_pick(doc);
        return false;
    }
    if (t != EditorTool::Eraser) {
        const TrickKind blocked = trick_blocked(doc.tricks_in_use, tile);
        if (blocked != TrickKind::None) {
            // Trick values and the notice constants share this list, so their numbers must not
            // overlap.
            doc.notices.push_back(static_cast<uint8_t>(blocked));
            return false;
        }
    }
    if (t == EditorTool::Line || t == EditorTool::Rect) {
        const StrokeKind kind = t == EditorTool::Line ? StrokeKind::Line : StrokeKind::Rect;
        // The grid is not touched yet; the shape shows in the overlay until the stroke is
        // finished.
        doc.stroke = Stroke{{}, {}, cell, cell, tile, kind};
        refresh_shape_preview(doc);
        return true;
    }
    if (t == EditorTool::Fill) {
        // The area is found before anything is painted, and symmetry is applied to it afterwards
        // by paint_cells.
        const std::vector<CellXY> area = core::flood_fill_cells(doc.map, cell);
        record_cell_changes(doc, core::paint_cells(doc.map, area, tile, mode));
        return false;
    }
    // A failed check only adds a notice; the cell is painted all the same.
    if (!core::symmetry_check(mode, doc.map.width, doc.map.height, cell, tile))
        doc.notices.push_back(NOTICE_MIRROR);
    const CellXY one[] = {cell};
    const std::vector<CellChange> changes = core::paint_cells(doc.map, one, tile, mode);
    mark_dirty(doc, changes);
    Stroke stroke{{},   {},   cell,
                  cell, tile, t == EditorTool::Eraser ? StrokeKind::Eraser : StrokeKind::Brush};
    // The changes are gathered in the stroke and not recorded yet, so the whole drag becomes a
    // single undo step.
    merge_stroke_changes(stroke, changes);
    doc.stroke = std::move(stroke);
    return true;
}

void extend_editor_stroke(EditorDocument& doc, CellXY cell) {
    if (doc.pending_challenge_edit) {
        ChallengeDrag& drag = *doc.pending_challenge_edit;
        if (drag.last == cell || !doc.map.desafio) return;
        if (drag.kind == 1) {
            // The pointer can jump several cells between two calls. Moving from column 2 to column
            // 5 must also clear 3 and 4.
            for (const CellXY c : core::line_cells(drag.last, cell)) remove_actors_at(doc, c);
            drag.last = cell;
            return;
        }
        auto& actors = doc.map.desafio->atores;
        const auto mover = std::ranges::find_if(actors, [&](const core::DocActor& a) {
            return a.x == drag.last.x && a.y == drag.last.y;
        });
        // On a taken cell or outside the map the actor stays put and so does the drag's last cell.
        // The drag therefore keeps its hold and goes on once the pointer reaches a free cell.
        if (!doc.map.inside(cell.x, cell.y) || actor_on(*doc.map.desafio, cell) != nullptr ||
            mover == actors.end())
            return;
        mover->x = cell.x;
        mover->y = cell.y;
        doc.selected_actor = cell;
        ++doc.paint_revision;
        drag.last = cell;
        return;
    }
    if (!doc.stroke || doc.stroke->end == cell) return;
    Stroke& s = *doc.stroke;
    switch (s.kind) {
        case StrokeKind::Brush:
        case StrokeKind::Eraser: {
            // The path starts at the last cell reached, so fast strokes have no gaps. Painting a
            // cell twice does no harm, because the merge keeps its first old character.
            const std::vector<CellXY> path = core::line_cells(s.end, cell);
            const std::vector<CellChange> changes =
                core::paint_cells(doc.map, path, s.tile, symmetry_of(doc));
            mark_dirty(doc, changes);
            merge_stroke_changes(s, changes);
            s.end = cell;
            break;
        }
        case StrokeKind::Line:
        case StrokeKind::Rect:
            s.end = cell;
            refresh_shape_preview(doc);
            break;
        case StrokeKind::Selection: {
            const CellXY c = clamp_cell_to_map(doc.map.width, doc.map.height, cell);
            s.end = c;
            if (doc.selection) doc.selection->end = c;
            break;
        }
    }
}

void finish_editor_stroke(EditorDocument& doc) {
    if (doc.pending_challenge_edit) {
        // The drag is taken out of the document before anything else, so no way out of this branch
        // leaves it open.
        ChallengeDrag drag = std::move(*doc.pending_challenge_edit);
        doc.pending_challenge_edit.reset();
        if (!doc.map.desafio) return;
        // The part is put in order before the comparison, so what is compared is also what is
        // stored. An actor dragged away and back again leaves no undo entry.
        normalize_challenge(*doc.map.desafio);
        if (!challenge_equals(*doc.map.desafio, drag.saved)) {
            ++doc.paint_revision;
            push_undo_entry(doc, ChallengeEntry{std::move(drag.saved), *doc.map.desafio});
        }
        return;
    }
    if (!doc.stroke) return;
    Stroke s = std::move(*doc.stroke);
    doc.stroke.reset();
    switch (s.kind) {
        case StrokeKind::Brush:
        case StrokeKind::Eraser: {
            // Cells that end as they began, such as '#' painted over '#', are dropped. A stroke
            // made only of these adds no undo step and leaves the redo list alone.
            std::erase_if(s.changes, [](const CellChange& c) { return c.old_char == c.new_char; });
            if (!s.changes.empty()) push_undo_entry(doc, CellsEntry{std::move(s.changes)});
            break;
        }
        case StrokeKind::Line:
        case StrokeKind::Rect: {
            // The preview goes before the real cells are painted. The fill option is read at this
            // point, so a change made during the drag still counts.
            replace_editor_overlay(doc, {});
            const std::vector<CellXY> cells = shape_cells(s, doc.rect_filled);
            record_cell_changes(doc, core::paint_cells(doc.map, cells, s.tile, symmetry_of(doc)));
            break;
        }
        case StrokeKind::Selection:
            break;
    }
}

void cancel_pending_edit(EditorDocument& doc) {
    if (doc.pending_challenge_edit) {
        ChallengeDrag drag = std::move(*doc.pending_challenge_edit);
        doc.pending_challenge_edit.reset();
        // Restoring the saved copy brings back the list as it was before the press; no undo entry
        // is made.
        if (doc.map.desafio) doc.map.desafio = std::move(drag.saved);
        ++doc.paint_revision;
        return;
    }
    if (!doc.stroke) return;
    Stroke s = std::move(*doc.stroke);
    doc.stroke.reset();
    if (s.kind == StrokeKind::Brush || s.kind == StrokeKind::Eraser) {
        mark_dirty(doc, s.changes);
        // Runs from newest to oldest, so a cell listed twice would end with its earliest
        // character.
        for (auto c = s.changes.rbegin(); c != s.changes.rend(); ++c)
            write_back(doc, c->x, c->y, c->old_char);
    }
    // Lines and rectangles have written nothing to the grid, so removing their preview is all that
    // cancelling them takes.
    replace_editor_overlay(doc, {});
}

void refresh_shape_preview(EditorDocument& doc) {
    if (!doc.stroke ||
        (doc.stroke->kind != StrokeKind::Line && doc.stroke->kind != StrokeKind::Rect))
        return;
    Overlay next;
    // The preview shows the images under the current symmetry as well. The overlay is keyed by
    // cell, so images that fall on each other count once.
    for (const CellXY c : shape_cells(*doc.stroke, doc.rect_filled))
        for (const CellXY image :
             core::symmetric_cells(symmetry_of(doc), doc.map.width, doc.map.height, c))
            next[image] = doc.stroke->tile;
    replace_editor_overlay(doc, std::move(next));
}

void replace_editor_overlay(EditorDocument& doc, Overlay overlay) {
    // An unchanged overlay ends here, so moving the pointer within one cell causes no redraw.
    if (overlay == doc.overlay) return;
    // Cells of the old overlay must show the grid again and those of the new one their preview, so
    // both sets are marked before the old one is replaced.
    for (const auto& [cell, c] : doc.overlay) doc.dirty_cells.push_back(cell);
    ++doc.paint_revision;
    for (const auto& [cell, c] : overlay) doc.dirty_cells.push_back(cell);
    ++doc.paint_revision;
    doc.overlay = std::move(overlay);
    ++doc.overlay_revision;
}

void clear_editor_overlay(EditorDocument& doc) {
    doc.paste_mode = false;
    replace_editor_overlay(doc, {});
}

// The grid must already hold the new characters, as this only records them. Changes without effect
// are dropped first, so they neither add an undo step nor clear the redo list.
void record_cell_changes(EditorDocument& doc, std::vector<CellChange> changes) {
    std::erase_if(changes, [](const CellChange& c) { return c.old_char == c.new_char; });
    if (changes.empty()) return;
    mark_dirty(doc, changes);
    push_undo_entry(doc, CellsEntry{std::move(changes)});
}

void push_undo_entry(EditorDocument& doc, UndoEntry entry) {
    doc.undo.push_back(std::move(entry));
    // Past the limit the oldest entry is lost, so undo reaches back at most UNDO_LIMIT steps.
    if (doc.undo.size() > UNDO_LIMIT) doc.undo.erase(doc.undo.begin());
    // The redo entries describe steps from a state that the new edit has just left, so they can no
    // longer be replayed.
    doc.redo.clear();
    ++doc.edit_revision;
}

void merge_stroke_changes(Stroke& stroke, std::span<const CellChange> changes) {
    for (const CellChange& c : changes) {
        const CellXY cell{c.x, c.y};
        const auto found = stroke.change_index.find(cell);
        if (found != stroke.change_index.end()) {
            // Only the new character is replaced. '.' to '#' followed by '#' to 'b' becomes '.' to
            // 'b', which is what undo needs. The index holds positions in the change list, so
            // nothing may be erased from that list while the stroke is open.
            stroke.changes[found->second].new_char = c.new_char;
        } else {
            stroke.change_index.emplace(cell, stroke.changes.size());
            stroke.changes.push_back(c);
        }
    }
}

// ---- History ---------------------------------------------------------------------------------

namespace {

void replay(EditorDocument& doc, const UndoEntry& entry, bool backwards) {
    if (const auto* cells = std::get_if<CellsEntry>(&entry)) {
        mark_dirty(doc, cells->changes);
        if (backwards) {
            for (auto c = cells->changes.rbegin(); c != cells->changes.rend(); ++c)
                write_back(doc, c->x, c->y, c->old_char);
        } else {
            for (const CellChange& c : cells->changes) write_back(doc, c.x, c.y, c.new_char);
        }
    } else if (const auto* map = std::get_if<MapEntry>(&entry)) {
        // The whole map is swapped and its size may differ, so the reset below has to come after
        // the assignment to clamp against the new size.
        doc.map = backwards ? map->old_map : map->new_map;
        ++doc.paint_revision;
        reset_after_reshape(doc);
    } else if (const auto* part = std::get_if<ChallengeEntry>(&entry)) {
        doc.map.desafio = backwards ? part->old_part : part->new_part;
        doc.pending_item.reset();
        // The selection survives only if the restored part still has an actor on that cell.
        if (doc.selected_actor && actor_on(*doc.map.desafio, *doc.selected_actor) == nullptr)
            doc.selected_actor.reset();
        ++doc.paint_revision;
    }
}

}  // namespace

void undo_edit(EditorDocument& doc) {
    // An open gesture is not in the history yet, so it is rolled back before an older entry is
    // replayed over the same cells. The last recorded entry is then undone as well.
    cancel_pending_edit(doc);
    if (doc.undo.empty()) return;
    UndoEntry entry = std::move(doc.undo.back());
    doc.undo.pop_back();
    replay(doc, entry, true);
    doc.redo.push_back(std::move(entry));
    ++doc.edit_revision;
}

void redo_edit(EditorDocument& doc) {
    cancel_pending_edit(doc);
    if (doc.redo.empty()) return;
    UndoEntry entry = std::move(doc.redo.back());
    doc.redo.pop_back();
    replay(doc, entry, false);
    // Pushed directly, because push_undo_entry would clear the remaining redo steps. Undo and redo
    // only pass entries between the two lists, so the limit needs no check here.
    doc.undo.push_back(std::move(entry));
    ++doc.edit_revision;
}

// ---- Brush -----------------------------------------------------------------------------------

void set_editor_brush(EditorDocument& doc, char32_t tile) {
    if (actor_mode(doc)) return;
    const TrickKind blocked = trick_blocked(doc.tricks_in_use, tile);
    if (blocked != TrickKind::None) {
        doc.notices.push_back(static_cast<uint8_t>(blocked));
        return;
    }
    // Choosing '>' or 'n' while the brush is already in that family turns it a step further. Any
    // other direction, such as 'v', is set directly below.
    if (tile_family(doc.brush) == tile_family(tile) && turns(doc.brush) &&
        (tile == U'>' || tile == U'n')) {
        turn_brush(doc);
        return;
    }
    doc.brush = tile;
    // These two tools do not draw with the brush, so choosing a tile switches to one that does.
    // Line, rectangle and fill stay selected.
    if (doc.tool == EditorTool::Eraser || doc.tool == EditorTool::Pick) {
        drop_edit_and_overlay(doc);
        doc.tool = EditorTool::Brush;
    }
}

void turn_brush(EditorDocument& doc) {
    if (turns(doc.brush)) doc.brush = core::rotate_char(doc.brush, 1);
}

// Leaves the tool as it is, unlike step_brush_all_tiles.
void step_brush_in_palette(EditorDocument& doc, int32_t step) {
    step_brush(doc, step, false);
}

void step_brush_all_tiles(EditorDocument& doc, int32_t step) {
    step_brush(doc, step, true);
    // In the actor layer the step changed the enemy kind and not the tile, so the tool is not
    // switched.
    if (actor_mode(doc)) return;
    if (doc.tool == EditorTool::Eraser || doc.tool == EditorTool::Pick) {
        drop_edit_and_overlay(doc);
        doc.tool = EditorTool::Brush;
    }
}

void pick_tile_at(EditorDocument& doc, CellXY cell) {
    if (actor_mode(doc)) {
        select_actor_at(doc, cell);
        return;
    }
    if (!doc.map.inside(cell.x, cell.y)) return;
    const size_t index = static_cast<size_t>(cell.x) + static_cast<size_t>(doc.map.width) * cell.y;
    // A cell inside the map but past the stored characters reads as '#'.
    doc.brush = index < doc.map.cells.size() ? doc.map.cells[index] : U'#';
    if (doc.tool == EditorTool::Eraser) doc.tool = EditorTool::Brush;
}

void finish_pick(EditorDocument& doc) {
    // With the brush already chosen, nothing is cancelled and the overlay stays.
    if (doc.tool == EditorTool::Brush) return;
    drop_edit_and_overlay(doc);
    doc.tool = EditorTool::Brush;
}

// ---- View ------------------------------------------------------------------------------------

CellXY clamp_cell_to_map(int32_t width, int32_t height, CellXY cell) {
    // The upper bound is held at 0 because std::clamp needs its bounds in order; a width of 0
    // would otherwise give -1.
    return {std::clamp(cell.x, 0, std::max(width - 1, 0)),
            std::clamp(cell.y, 0, std::max(height - 1, 0))};
}

namespace {

float clamp_coordinate(float v, int32_t size) {
    // NaN is tested by name, since it fails every comparison and std::min would pass it on. The
    // upper end is the size itself, not the last cell: the centre may lie on the far edge, at 15.0
    // for a width of 15.
    if (std::isnan(v) || v < 0.0f) return 0.0f;
    return std::min(v, static_cast<float>(size));
}

}  // namespace

void clamp_editor_view(EditorDocument& doc) {
    // fmax and fmin prefer a number to NaN, so a NaN zoom becomes MIN_ZOOM; std::clamp would let
    // it through.
    doc.zoom = std::fmin(std::fmax(doc.zoom, MIN_ZOOM), MAX_ZOOM);
    doc.view_centre = {clamp_coordinate(doc.view_centre[0], doc.map.width),
                       clamp_coordinate(doc.view_centre[1], doc.map.height)};
}

// Drops whatever refers to cells of the previous map and clamps the rest, so the document must
// already hold its new map.
void reset_after_reshape(EditorDocument& doc) {
    doc.scene_dirty = true;
    doc.selection.reset();
    doc.selected_actor.reset();
    doc.crate_sample.reset();
    doc.cursor = clamp_cell_to_map(doc.map.width, doc.map.height, doc.cursor);
    doc.view_centre = {clamp_coordinate(doc.view_centre[0], doc.map.width),
                       clamp_coordinate(doc.view_centre[1], doc.map.height)};
}

uint64_t new_crate_sample(EditorDocument& doc) {
    constexpr uint64_t GOLDEN = 0x9E3779B97F4A7C15ull;
    // The counter is the seed: each call draws a new sample, while the same number on the same map
    // gives the same one. The unsigned products wrap around by definition.
    const uint64_t n = ++doc.crate_sample_counter;
    uint64_t state = n * GOLDEN;
    std::set<CellXY> sample;
    for (int32_t y = 0; y < doc.map.height; ++y) {
        for (int32_t x = 0; x < doc.map.width; ++x) {
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(doc.map.width) * y;
            // Only stored '.' cells take a draw, so adding or removing one shifts the draws of
            // those after it.
            if (index >= doc.map.cells.size() || doc.map.cells[index] != U'.') continue;
            state += GOLDEN;
            uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            // The remainder runs from 0 to 99, which makes caixotes a percentage: 0 picks no cell,
            // 70 picks remainders 0 to 69, and 100 picks every candidate.
            if (z % 100 < doc.map.caixotes) sample.insert({x, y});
        }
    }
    doc.crate_sample = std::move(sample);
    doc.crate_sample_number = n;
    doc.scene_dirty = true;
    return n;
}

void set_hover_cell(EditorDocument& doc, std::optional<CellXY> hover) {
    doc.hover = hover;
    if (doc.paste_mode && doc.tool == EditorTool::Select && doc.clipboard && hover) {
        const core::MapRegion& clip = *doc.clipboard;
        Overlay next;
        for (int32_t ry = 0; ry < clip.height; ++ry) {
            for (int32_t rx = 0; rx < clip.width; ++rx) {
                const CellXY at{hover->x + rx, hover->y + ry};
                const size_t index = static_cast<size_t>(rx) + static_cast<size_t>(clip.width) * ry;
                // Parts of the clip that hang over the map's edge are left out of the preview.
                if (doc.map.inside(at.x, at.y) && index < clip.cells.size())
                    next[at] = clip.cells[index];
            }
        }
        replace_editor_overlay(doc, std::move(next));
    } else if (!doc.stroke && !doc.overlay.empty()) {
        // Reached only without a stroke, because line and rectangle previews share this overlay
        // and a hover would wipe them.
        replace_editor_overlay(doc, {});
    }
}

namespace {

// 0 rotates, 1 and 2 mirror; the caller has already refused larger values.
core::MapRegion transformed(const core::MapRegion& region, uint8_t op) {
    if (op == 0) return core::rotate_region(region);
    return core::mirror_region(region, op == 1);
}

}  // namespace

void transform_selection(EditorDocument& doc, uint8_t op) {
    if (doc.read_only || op > 2) return;
    if (doc.paste_mode) {
        if (!doc.clipboard) return;
        // In paste mode the clip is transformed and the map is not, so no undo entry is made. The
        // hover call then redraws the preview, at the cursor if the pointer is off the canvas.
        doc.clipboard = transformed(*doc.clipboard, op);
        set_hover_cell(doc, doc.hover ? doc.hover : std::optional<CellXY>(doc.cursor));
        return;
    }
    if (!doc.selection) {
        doc.notices.push_back(NOTICE_NO_SELECTION);
        return;
    }
    const CellXY a = doc.selection->start;
    const CellXY b = doc.selection->end;
    // The drag may have run in any direction: from (5, 4) to (2, 1) gives the corners (2, 1) and
    // (5, 4).
    const CellXY top_left{std::min(a.x, b.x), std::min(a.y, b.y)};
    const CellXY bottom_right{std::max(a.x, b.x), std::max(a.y, b.y)};
    // The copy must come before the area is blanked, or it would hold only the secondary tile.
    const core::MapRegion region =
        transformed(core::copy_region(doc.map, top_left, bottom_right), op);
    Stroke merged;
    const std::vector<CellXY> blank = core::rect_cells(top_left, bottom_right, true);
    merge_stroke_changes(
        merged, core::paint_cells(doc.map, blank, doc.secondary, core::SymmetryMode::None));
    // Blanking and pasting merge into one list, so undo goes straight back to the original
    // characters. Both ignore symmetry, which keeps the change to the selected area and the turned
    // region.
    merge_stroke_changes(merged,
                         core::paste_region(doc.map, region, top_left, core::SymmetryMode::None));
    record_cell_changes(doc, std::move(merged.changes));
    // A rotation swaps the sides: a region 4 wide and 2 high at (2, 1) becomes 2 by 4, and the
    // selection then ends at (3, 4).
    doc.selection =
        Selection{top_left, {top_left.x + region.width - 1, top_left.y + region.height - 1}};
}

// ---- Actors ----------------------------------------------------------------------------------

void select_actor_at(EditorDocument& doc, CellXY cell) {
    if (!doc.map.desafio) return;
    const core::DocActor* actor = actor_on(*doc.map.desafio, cell);
    if (actor == nullptr) return;
    if (const auto* enemies = inputs::enemy_table()) {
        // A type missing from the enemy table leaves the current kind as it was.
        if (const auto kind = core::enemy_index(*enemies, actor->tipo)) doc.actor_kind = *kind;
    }
    // The actor's settings become the current ones, so the next actor placed takes them over.
    doc.actor_min_players = actor->a_partir_de;
    doc.actor_hard_only = actor->so_dificil;
    doc.selected_actor = cell;
}

// Makes no undo entry; the caller must hold a copy of the part from before, as the erasing drag
// does.
void remove_actors_at(EditorDocument& doc, CellXY cell) {
    if (!doc.map.desafio) return;
    std::erase_if(doc.map.desafio->atores,
                  [&](const core::DocActor& a) { return a.x == cell.x && a.y == cell.y; });
    if (doc.selected_actor == cell) doc.selected_actor.reset();
    ++doc.paint_revision;
}

void enter_actor_layer(EditorDocument& doc) {
    // Toggling a layer that is already on would switch it off, hence the check.
    if (!is_challenge(doc) || doc.actor_layer) return;
    toggle_actor_layer(doc);
}

void commit_challenge_part(EditorDocument& doc, core::DesafioPart changed) {
    if (!doc.map.desafio) return;
    normalize_challenge(changed);
    // An edit that changes nothing ends here and keeps the redo list.
    if (challenge_equals(changed, *doc.map.desafio)) return;
    core::DesafioPart old = std::move(*doc.map.desafio);
    // Copied and not moved, because the undo entry below still needs the new part.
    doc.map.desafio = changed;
    ++doc.paint_revision;
    push_undo_entry(doc, ChallengeEntry{std::move(old), std::move(changed)});
}

}  // namespace dunavrel_client::editor
