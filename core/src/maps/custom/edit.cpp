// Editing a custom map document: symmetric writes, painting, flood fill, lines, rectangles,
// resizing and actors.
#include "core/src/maps/custom/edit.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "core/src/maps/custom/compile.hpp"

namespace dunavrel_core {
namespace {

// Changes a custom map document and reports the differences cell by cell. Painting goes from
// paint_cells through set_cell_char, which works out the symmetric images of a cell, to
// CellEdit::write, which changes the document at once and merges repeated writes to a cell into
// one record. The flood fill, line and rectangle functions only compute lists of cells and change
// nothing. Resizing builds a new grid outside CellEdit and moves actors, fixed items and switches
// along with it. Cells are indexed row by row, and a symmetry mode is a list of transforms applied
// to the same source cell.
std::span<const CellTransform> mode_transforms(SymmetryMode mode) {
    using enum CellTransform;
    // Identity leads each list: where two images fall on one cell the first is kept, so the
    // painted cell gets the character as asked. The arrays are static because the returned span
    // only points at them.
    static constexpr CellTransform NONE[] = {Identity};
    static constexpr CellTransform LEFT_RIGHT[] = {Identity, MirrorLeftRight};
    static constexpr CellTransform TOP_BOTTOM[] = {Identity, MirrorTopBottom};
    static constexpr CellTransform BOTH[] = {Identity, MirrorLeftRight, MirrorTopBottom, HalfTurn};
    static constexpr CellTransform HALF[] = {Identity, HalfTurn};
    static constexpr CellTransform QUARTERS[] = {Identity, QuarterClockwise, HalfTurn,
                                                 QuarterAnticlockwise};
    switch (mode) {
        case SymmetryMode::LeftRight:
            return LEFT_RIGHT;
        case SymmetryMode::TopBottom:
            return TOP_BOTTOM;
        case SymmetryMode::BothMirrors:
            return BOTH;
        case SymmetryMode::HalfTurn:
            return HALF;
        case SymmetryMode::QuarterTurns:
            return QUARTERS;
        case SymmetryMode::None:
            break;
    }
    return NONE;
}

bool is_spawn_digit(char32_t c) {
    return c >= U'1' && c <= U'4';
}

char32_t swap_pair(char32_t c, char32_t a, char32_t b) {
    // Any other character passes through, so calls on separate pairs can be nested in any order.
    return c == a ? b : c == b ? a : c;
}

// The digit a spawn takes at its image: the mirrors and the half turn renumber the corners.
char32_t renumber_spawn(CellTransform t, char32_t d) {
    switch (t) {
        case CellTransform::MirrorLeftRight:
            // The three renumberings agree with each other: left-right takes 1 to 3, top-bottom
            // takes 3 to 2, and the half turn takes 1 straight to 2.
            return swap_pair(swap_pair(d, U'1', U'3'), U'2', U'4');
        case CellTransform::MirrorTopBottom:
            return swap_pair(swap_pair(d, U'1', U'4'), U'2', U'3');
        case CellTransform::HalfTurn:
            return swap_pair(swap_pair(d, U'1', U'2'), U'3', U'4');
        default:
            return d;
    }
}

// A spawn's horizontal and vertical exits, towards the middle of the map.
std::array<CellXY, 2> spawn_exits(int32_t width, int32_t height, CellXY c) {
    // The middle column of an odd width counts as the right half: with width 15, x = 7 exits to 6,
    // not 8. Rows work the same way.
    return {CellXY{c.x < width / 2 ? c.x + 1 : c.x - 1, c.y},
            CellXY{c.x, c.y < height / 2 ? c.y + 1 : c.y - 1}};
}

int64_t floor_div2(int64_t v) {
    // Rounds down for negative values too, where plain division rounds towards zero: -3 gives -2,
    // not -1.
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// Moves each item with `moved` and keeps, in order, those it reports as still on the map.
template <class T, class F>
void keep_moved(std::vector<T>& items, F moved) {
    std::vector<T> kept;
    kept.reserve(items.size());
    for (T& item : items) {
        // `moved` changes the item in place before the item is taken over, so the kept copy has
        // its new position.
        if (moved(item)) kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

int sign(int64_t v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

char32_t rotate_char(char32_t c, int k) {
    // Brings negative turns into 0-3: k = -1 gives 3, one anticlockwise turn.
    const int turns = ((k % 4) + 4) % 4;
    // Each pass is one clockwise quarter turn. Slashes return after two passes, arrows and
    // direction letters after four: '^' with k = 2 goes through '>' to 'v'.
    for (int i = 0; i < turns; ++i) {
        switch (c) {
            case U'/':
                c = U'\\';
                break;
            case U'\\':
                c = U'/';
                break;
            case U'^':
                c = U'>';
                break;
            case U'>':
                c = U'v';
                break;
            case U'v':
                c = U'<';
                break;
            case U'<':
                c = U'^';
                break;
            case U'n':
                c = U'e';
                break;
            case U'e':
                c = U's';
                break;
            case U's':
                c = U'w';
                break;
            case U'w':
                c = U'n';
                break;
            default:
                break;
        }
    }
    return c;
}

// Only slashes, arrows and direction letters change. Spawn digits and the cage letters come back
// as they are; set_cell_char handles those itself.
char32_t transform_char(CellTransform t, char32_t c) {
    switch (t) {
        case CellTransform::MirrorLeftRight:
            return swap_pair(swap_pair(swap_pair(c, U'/', U'\\'), U'<', U'>'), U'e', U'w');
        case CellTransform::MirrorTopBottom:
            return swap_pair(swap_pair(swap_pair(c, U'/', U'\\'), U'^', U'v'), U'n', U's');
        case CellTransform::HalfTurn:
            // Slashes are left out because a half turn maps each onto itself.
            return swap_pair(swap_pair(swap_pair(swap_pair(c, U'<', U'>'), U'^', U'v'), U'e', U'w'),
                             U'n', U's');
        case CellTransform::QuarterClockwise:
            return rotate_char(c, 1);
        case CellTransform::QuarterAnticlockwise:
            return rotate_char(c, 3);
        case CellTransform::Identity:
            break;
    }
    return c;
}

// The quarter turns give coordinates in a grid with width and height exchanged. On a map that is
// not square the image can lie outside: at 15 by 13, cell (14, 0) turns clockwise to (12, 14).
// CellEdit::write ignores such cells.
CellXY transform_cell(CellTransform t, int32_t width, int32_t height, CellXY c) {
    switch (t) {
        case CellTransform::MirrorLeftRight:
            return {width - 1 - c.x, c.y};
        case CellTransform::MirrorTopBottom:
            return {c.x, height - 1 - c.y};
        case CellTransform::HalfTurn:
            return {width - 1 - c.x, height - 1 - c.y};
        case CellTransform::QuarterClockwise:
            return {height - 1 - c.y, c.x};
        case CellTransform::QuarterAnticlockwise:
            return {c.y, width - 1 - c.x};
        case CellTransform::Identity:
            break;
    }
    return c;
}

std::vector<CellXY> symmetric_cells(SymmetryMode mode, int32_t width, int32_t height, CellXY cell) {
    std::vector<CellXY> out;
    for (const CellTransform t : mode_transforms(mode)) {
        const CellXY image = transform_cell(t, width, height, cell);
        // A cell on an axis has fewer images: under BothMirrors a cell in the middle column, off
        // the middle row, gives two cells instead of four. Images outside the grid are not
        // filtered out.
        if (std::find(out.begin(), out.end(), image) == out.end()) out.push_back(image);
    }
    return out;
}

// Tells whether a character can be placed with all its images consistent. Only BothMirrors and
// HalfTurn are tested; the other modes accept everything.
bool symmetry_check(SymmetryMode mode, int32_t width, int32_t height, CellXY cell, char32_t c) {
    if (mode != SymmetryMode::BothMirrors && mode != SymmetryMode::HalfTurn) return true;
    for (const CellTransform t : mode_transforms(mode)) {
        if (t == CellTransform::Identity) continue;
        const CellXY image = transform_cell(t, width, height, cell);
        if (!is_spawn_digit(c)) {
            // A cell that is its own image must keep its character under the transform.
            if (image == cell && transform_char(t, c) != c) return false;
            continue;
        }
        // A spawn on its own image would need two different digits in one cell.
        if (image == cell) return false;
        std::array<CellXY, 2> moved = spawn_exits(width, height, cell);
        for (CellXY& e : moved) e = transform_cell(t, width, height, e);
        std::array<CellXY, 2> own = spawn_exits(width, height, image);
        std::sort(moved.begin(), moved.end());
        std::sort(own.begin(), own.end());
        // The exits of the image must be the images of the exits. At 15 by 13 under HalfTurn, a
        // spawn at (7, 1) exits to (6, 1) and (7, 2), which map to (8, 11) and (7, 10); its image
        // (7, 11) exits to (6, 11) and (7, 10), so it is refused.
        if (moved != own) return false;
    }
    return true;
}

std::vector<CellChange> CellEdit::changes() const {
    std::vector<CellChange> out;
    for (const CellChange& r : records_) {
        // A cell painted and then restored, '.' to '#' to '.', still has a record, but its two
        // characters are equal and it is left out.
        if (r.old_char != r.new_char) out.push_back(r);
    }
    return out;
}

// Changes the document immediately, so later reads in the same edit see the new character. The
// first write that alters a cell fixes its old character; later ones only replace the new one,
// which leaves one record per cell.
void CellEdit::write(CellXY cell, char32_t c) {
    if (!doc_.inside(cell.x, cell.y)) return;
    const size_t i =
        static_cast<size_t>(cell.y) * static_cast<size_t>(doc_.width) + static_cast<size_t>(cell.x);
    if (i >= doc_.cells.size()) return;
    const char32_t old = doc_.cells[i];
    if (const auto it = index_.find(cell); it != index_.end()) {
        records_[it->second].new_char = c;
    } else if (c != old) {
        index_.emplace(cell, records_.size());
        records_.push_back(CellChange{old, c, cell.x, cell.y});
    }
    doc_.cells[i] = c;
}

// Applies neither symmetry nor the spawn rules.
void edit_write_cell(CellEdit& edit, CellXY cell, char32_t c) {
    edit.write(cell, c);
}

// Writes a character and its images under the mode. A cell outside the grid or a placement that
// symmetry_check refuses leaves the document untouched. All targets are worked out before the
// first write, and spawn digits then take a longer path that moves them instead of copying them.
void set_cell_char(CellEdit& edit, CellXY cell, char32_t c, SymmetryMode mode) {
    CustomMapDoc& doc = edit.doc();
    const int32_t w = doc.width;
    const int32_t h = doc.height;
    if (!doc.inside(cell.x, cell.y) || !symmetry_check(mode, w, h, cell, c)) return;

    struct Target {
        CellXY cell;
        char32_t c;
    };
    std::vector<Target> targets;
    for (const CellTransform t : mode_transforms(mode)) {
        const CellXY image = transform_cell(t, w, h, cell);
        if (std::any_of(targets.begin(), targets.end(),
                        [&](const Target& x) { return x.cell == image; })) {
            continue;
        }
        char32_t tc = 0;
        if (is_spawn_digit(c)) {
            tc = renumber_spawn(t, c);
        } else if ((c == U'A' || c == U'B') && mode == SymmetryMode::BothMirrors) {
            // The two cage letters pair up, so both mirrors place two of each.
            const bool swaps = t == CellTransform::MirrorTopBottom || t == CellTransform::HalfTurn;
            // Painting 'A' gives 'A' at the cell and its left-right image, and 'B' at the other
            // two.
            tc = swaps ? swap_pair(c, U'A', U'B') : c;
        } else {
            tc = transform_char(t, c);
        }
        targets.push_back({image, tc});
    }

    if (!is_spawn_digit(c)) {
        for (const Target& t : targets) edit.write(t.cell, t.c);
        return;
    }

    // Spawn digits keep to one cell each: the digits written take their places, and a digit
    // written over another sends that one where the written digit stood.
    std::vector<char32_t> new_digits;
    for (const Target& t : targets) {
        if (std::find(new_digits.begin(), new_digits.end(), t.c) == new_digits.end()) {
            new_digits.push_back(t.c);
        }
    }
    const auto is_new = [&](char32_t d) {
        return std::find(new_digits.begin(), new_digits.end(), d) != new_digits.end();
    };
    const auto is_target = [&](CellXY p) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const Target& t) { return t.cell == p; });
    };
    std::vector<char32_t> displaced;
    // Collected before any write, since the digits underneath are about to be overwritten. A digit
    // that is itself being written is not displaced, because it gets its own target.
    for (const Target& t : targets) {
        if (!doc.inside(t.cell.x, t.cell.y)) continue;
        const char32_t there = doc.char_at(t.cell.x, t.cell.y);
        if (is_spawn_digit(there) && !is_new(there)) displaced.push_back(there);
    }
    std::vector<CellXY> old_cells;
    // Scans the whole grid, so every earlier copy of a written digit is cleared, not just the
    // first.
    for (const char32_t d : new_digits) {
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                if (doc.char_at(x, y) == d) old_cells.push_back({x, y});
            }
        }
    }
    std::vector<CellXY> stale;
    for (const CellXY& p : old_cells) {
        if (!is_target(p)) stale.push_back(p);
    }

    // Clearing comes before writing: an old cell may also be a target, and clearing it later would
    // erase the new digit.
    for (const CellXY& p : old_cells) edit.write(p, U'.');
    std::vector<CellXY> written;
    for (const Target& t : targets) {
        edit.write(t.cell, t.c);
        if (doc.inside(t.cell.x, t.cell.y)) written.push_back(t.cell);
    }
    // Writing '1' over a '2' puts the '2' where the '1' stood. If no vacated cell is left, the
    // displaced digit disappears from the map; vacated cells left over stay '.'.
    for (size_t k = 0; k < stale.size() && k < displaced.size(); ++k) {
        edit.write(stale[k], displaced[k]);
        written.push_back(stale[k]);
    }
    // Exits are opened only after all digits are in place, so the digit test sees the final
    // positions and no spawn is overwritten by '_'.
    for (const CellXY& p : written) {
        for (const CellXY& exit : spawn_exits(w, h, p)) {
            if (doc.inside(exit.x, exit.y) && !is_spawn_digit(doc.char_at(exit.x, exit.y))) {
                edit.write(exit, U'_');
            }
        }
    }
}

std::vector<CellChange> paint_cells(CustomMapDoc& doc, std::span<const CellXY> cells, char32_t c,
                                    SymmetryMode mode) {
    // One CellEdit covers the whole stroke, so overlapping images yield a single change per cell,
    // from its character before the stroke to its last one.
    CellEdit edit(doc);
    for (const CellXY& cell : cells) set_cell_char(edit, cell, c, mode);
    return edit.changes();
}

// Finds the cells joined to the start by sides, not diagonals, that hold the same character. A
// start outside the grid gives an empty list.
std::vector<CellXY> flood_fill_cells(const CustomMapDoc& doc, CellXY start) {
    std::vector<CellXY> out;
    if (!doc.inside(start.x, start.y)) return out;
    const char32_t c = doc.char_at(start.x, start.y);
    const auto index = [&](CellXY p) {
        return static_cast<size_t>(p.y) * static_cast<size_t>(doc.width) + static_cast<size_t>(p.x);
    };
    std::vector<bool> marked(static_cast<size_t>(doc.width) * static_cast<size_t>(doc.height));
    std::deque<CellXY> queue{start};
    marked[index(start)] = true;
    while (!queue.empty()) {
        const CellXY p = queue.front();
        queue.pop_front();
        out.push_back(p);
        const CellXY next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const CellXY& n : next) {
            if (!doc.inside(n.x, n.y) || marked[index(n)] || doc.char_at(n.x, n.y) != c) continue;
            // Marked when queued rather than when taken out, so a cell reached from two neighbours
            // enters the queue once.
            marked[index(n)] = true;
            queue.push_back(n);
        }
    }
    // The search yields cells by distance from the start; sorting puts them in row-major order.
    std::sort(out.begin(), out.end(),
              [](CellXY a, CellXY b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

// Joins two cells by single horizontal or vertical steps, both ends included, so neighbours in the
// list always share a side. The list has nx + ny + 1 cells.
std::vector<CellXY> line_cells(CellXY from, CellXY to) {
    const int64_t nx = std::llabs(int64_t{to.x} - from.x);
    const int64_t ny = std::llabs(int64_t{to.y} - from.y);
    const int sx = sign(int64_t{to.x} - from.x);
    const int sy = sign(int64_t{to.y} - from.y);
    std::vector<CellXY> out{from};
    CellXY p = from;
    int64_t i = 0;
    int64_t j = 0;
    while (i < nx || j < ny) {
        // Steps along the axis whose next cell border the ideal line crosses first, compared by
        // cross-multiplying so a zero nx or ny needs no special case. From (0, 0) to (2, 1) the
        // tests are 1 >= 2, 3 >= 2 and 3 >= 6, giving (1, 0), (1, 1), (2, 1). Ties step
        // vertically, so a diagonal drawn backwards can take other cells.
        if (ny * (2 * i + 1) >= nx * (2 * j + 1)) {
            p.y += sy;
            ++j;
        } else {
            p.x += sx;
            ++i;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<CellXY> rect_cells(CellXY corner_a, CellXY corner_b, bool filled) {
    const int32_t left = std::min(corner_a.x, corner_b.x);
    const int32_t right = std::max(corner_a.x, corner_b.x);
    const int32_t top = std::min(corner_a.y, corner_b.y);
    const int32_t bottom = std::max(corner_a.y, corner_b.y);
    std::vector<CellXY> out;
    // The counters are 64-bit so that stepping past the largest 32-bit coordinate still ends the
    // loop.
    for (int64_t y = top; y <= bottom; ++y) {
        const bool whole = filled || y == top || y == bottom;
        for (int64_t x = left; x <= right; ++x) {
            if (whole || x == left || x == right) {
                out.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
            }
        }
    }
    return out;
}

// Resizes around the centre. The returned changes cover the new grid only; cells cut off are not
// listed, nor are the moves of actors, items and switches.
std::vector<CellChange> resize_custom_map(CustomMapDoc& doc, int32_t new_width,
                                          int32_t new_height) {
    const int64_t w = doc.width;
    const int64_t h = doc.height;
    const int64_t nw = new_width;
    const int64_t nh = new_height;
    // Offset from new to old coordinates: 15 to 11 columns gives 2, so new x = 3 takes old x = 5.
    // Growing by one column gives -1, which adds it on the left.
    const int64_t ox = floor_div2(w - nw);
    const int64_t oy = floor_div2(h - nh);

    std::vector<char32_t> grid;
    // A size of zero or less leaves the grid empty, and the loops below then do nothing.
    if (nw > 0 && nh > 0) {
        grid.assign(static_cast<size_t>(nw * nh), U'.');
        for (int64_t y = 0; y < nh; ++y) {
            for (int64_t x = 0; x < nw; ++x) {
                char32_t& c = grid[static_cast<size_t>(y * nw + x)];
                const int64_t sx = x + ox;
                const int64_t sy = y + oy;
                if (x == 0 || y == 0 || x == nw - 1 || y == nh - 1) {
                    // The new edge is always '#'. Only the old interior is copied, so when the map
                    // grows its former border becomes '.' instead of a ring inside.
                    c = U'#';
                } else if (sx >= 1 && sx <= w - 2 && sy >= 1 && sy <= h - 2) {
                    c = doc.char_at(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
                }
            }
        }
    }

    std::vector<CellChange> changes;
    for (int64_t y = 0; y < nh; ++y) {
        for (int64_t x = 0; x < nw; ++x) {
            const auto cx = static_cast<int32_t>(x);
            const auto cy = static_cast<int32_t>(y);
            // Compares the same coordinates, not the same content, and needs the old size still in
            // place. Beyond the old grid char_at gives '#', so a new edge cell there is no change.
            const char32_t before = doc.char_at(cx, cy);
            const char32_t after = grid[static_cast<size_t>(y * nw + x)];
            if (before != after) changes.push_back(CellChange{before, after, cx, cy});
        }
    }

    if (doc.desafio) {
        // Whatever stands on a cell moves with the cell, and goes with it when it falls off.
        const auto move = [&](int32_t& x, int32_t& y) {
            const int64_t mx = x - ox;
            const int64_t my = y - oy;
            // Landing on the new border still counts as on the map.
            if (mx < 0 || my < 0 || mx >= nw || my >= nh) return false;
            x = static_cast<int32_t>(mx);
            y = static_cast<int32_t>(my);
            return true;
        };
        DesafioPart& part = *doc.desafio;
        keep_moved(part.atores, [&](DocActor& a) { return move(a.x, a.y); });
        keep_moved(part.itens_fixos, [&](DocFixedItem& i) { return move(i.em.x, i.em.y); });
        // No other objective holds cells.
        if (auto* o = std::get_if<DocInterruptores>(&part.objetivo)) {
            keep_moved(o->voltam, [&](CellXY& c) { return move(c.x, c.y); });
        }
    }

    doc.width = new_width;
    doc.height = new_height;
    doc.cells = std::move(grid);
    return changes;
}

// Appends an actor, or returns false and changes nothing when the map has no challenge part or the
// actor would exceed the kind limit. Its position and name are not checked.
bool add_actor(CustomMapDoc& doc, DocActor actor) {
    if (!doc.desafio) return false;
    std::vector<DocActor>& actors = doc.desafio->atores;
    const bool known_kind = std::any_of(actors.begin(), actors.end(), [&](const DocActor& a) {
        return a.tipo == actor.tipo && a.a_partir_de == actor.a_partir_de &&
               a.so_dificil == actor.so_dificil;
    });
    // The limit counts kinds, not actors: with 62 kinds present, another actor of one of them is
    // still accepted.
    if (!known_kind && actor_kind_count(doc) >= MAX_ACTOR_KINDS) return false;
    actors.push_back(std::move(actor));
    return true;
}

}  // namespace dunavrel_core
