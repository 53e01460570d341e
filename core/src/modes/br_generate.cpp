// Battle-royale arena generation: rooms, corridors, walls, crates, start cells and zone chain.
#include "core/src/modes/br_generate.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Builds a square battle-royale arena for a player count, with the random helpers drawing from one
// shared rng, so the order of the steps is part of the result. generate_br_layout sizes the grid,
// places a central room and others around it, reserves corridors in a mask, then adds and removes
// walls on a lattice of pillars. Rooms start on odd coordinates and pillars stand on even ones,
// which keeps the lanes between doors open. wall_allowed reads grid, mask and rooms together, so
// they must be ready before walls are tried. Starts, crates and the zone chain follow once the
// walls are final.
struct Vec {
    int32_t dx;
    int32_t dy;
};

// Directions are in hundredths of a unit vector, so a table entry times the ring radius must be
// divided by 100 to give cells.
constexpr std::array<Vec, 4> DIAGONALS = {{{71, 71}, {-71, 71}, {-71, -71}, {71, -71}}};
constexpr std::array<Vec, 4> AXES = {{{100, 0}, {0, 100}, {-100, 0}, {0, -100}}};
constexpr std::array<Vec, 6> SIX = {
    {{100, 0}, {50, 87}, {-50, 87}, {-100, 0}, {-50, -87}, {50, -87}}};
constexpr std::array<Vec, 7> SEVEN = {
    {{100, 0}, {62, 78}, {-22, 97}, {-90, 43}, {-90, -43}, {-22, -97}, {62, -78}}};

// Percent chances, indexed by the theme number 0 to 2 of the nearest region.
constexpr std::array<uint32_t, 3> CRATE_CHANCE_BY_THEME = {64, 56, 65};
constexpr std::array<uint32_t, 3> JOIN_CHANCE_BY_THEME = {18, 3, 7};
constexpr uint32_t CORRIDOR_CRATE_CHANCE = 20;
// Both the queue length and the give-up point of the search in wall_allowed. The search window has
// 121 cells, more than this, so the cap can really be reached.
constexpr size_t WALL_SEARCH_CAP = 64;
constexpr int32_t WALL_SEARCH_REACH = 5;

// Right, left, down, up: the order of the wall test's neighbours and search.
constexpr std::array<Vec, 4> WALL_TEST_STEPS = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Clamps first, then moves an even value up by one, or down when up would pass hi: with lo 3 and
// hi 6, a 6 becomes 5. An odd lo is needed for the downward step to stay in range; if hi is below
// lo the result starts from lo.
int32_t make_odd(int32_t v, int32_t lo, int32_t hi) {
    v = std::clamp(v, lo, std::max(lo, hi));
    if (v % 2 == 0) v = v + 1 <= hi ? v + 1 : v - 1;
    return v;
}

// A room's left (or top) edge placed near `v`, odd, keeping the edge margin on both sides.
int32_t room_edge(int32_t v, int32_t side, int32_t margin, int32_t size) {
    // The last start that leaves the margin on the far side. Side 31, margin 3 and size 5 give 22,
    // lowered to 21, so the room covers 21 to 25.
    int32_t hi = side - 1 - margin - size;
    if (hi % 2 == 0) --hi;
    if (hi <= margin) return margin;
    return make_odd(v, margin, hi);
}

// Gives -2, 0 or 2. An even shift keeps the parity of the coordinate it is added to, so room_edge
// need not correct it afterwards.
int32_t jitter(uint64_t& rng) {
    return 2 * static_cast<int32_t>(below(rng, 3)) - 2;
}

bool coin(uint64_t& rng) {
    return (next_u64(rng) & 1u) != 0;
}

bool in_rect(const ZoneRect& r, int32_t x, int32_t y) {
    return x >= r.x && x <= r.x + r.w - 1 && y >= r.y && y <= r.y + r.h - 1;
}

bool in_any(std::span<const ZoneRect> regions, int32_t x, int32_t y) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const ZoneRect& r) { return in_rect(r, x, y); });
}

// Like in_any, but with each room grown by one cell on all sides, so the ring of cells that
// touches a room, corners included, also counts.
bool br_near_any(std::span<const ZoneRect> regions, int32_t x, int32_t y) {
    return std::any_of(regions.begin(), regions.end(), [&](const ZoneRect& r) {
        return x >= r.x - 1 && x <= r.x + r.w && y >= r.y - 1 && y <= r.y + r.h;
    });
}

// The region with the smallest squared distance to the cell; the first wins ties.
size_t nearest_region(std::span<const ZoneRect> regions, int32_t x, int32_t y) {
    size_t best = 0;
    int64_t best_d = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < regions.size(); ++i) {
        const ZoneRect& r = regions[i];
        // The distance along an axis is zero while the cell lies within the room's span, so a cell
        // inside a room has distance 0 to it.
        const int64_t dx = std::max({r.x - x, x - (r.x + r.w - 1), 0});
        const int64_t dy = std::max({r.y - y, y - (r.y + r.h - 1), 0});
        const int64_t d = dx * dx + dy * dy;
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// Two rooms pass only with at least gap free cells between them on one axis. If r covers 5 to 9
// and gap is 3, a c starting at 12 still overlaps and one starting at 13 does not.
bool overlaps_grown(const ZoneRect& c, const ZoneRect& r, int32_t gap) {
    return c.x <= r.x + r.w - 1 + gap && c.x + c.w - 1 >= r.x - gap && c.y <= r.y + r.h - 1 + gap &&
           c.y + c.h - 1 >= r.y - gap;
}

struct Grid {
    std::vector<Cell> cells;
    int32_t side = 0;

    // Cells outside the grid count as walls, so callers may look past the edge. idx and set make
    // no such check and need coordinates inside the grid.
    [[nodiscard]] bool wall(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= side || y >= side) return true;
        return cells[idx(x, y)].kind() == CELL_WALL;
    }
    [[nodiscard]] size_t idx(int32_t x, int32_t y) const {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(side);
    }
    void set(int32_t x, int32_t y, Cell c) { cells[idx(x, y)] = c; }
};

// Larger arenas get more directions and so more possible rooms. Only sides from 34 to 47 take a
// draw here, so moving a threshold also shifts the later random results for the sides affected.
std::span<const Vec> ring_directions(uint64_t& rng, int32_t side) {
    if (side < 34) return DIAGONALS;
    if (side < 48) return coin(rng) ? std::span<const Vec>(AXES) : std::span<const Vec>(DIAGONALS);
    if (side < 58) return SIX;
    return SEVEN;
}

int32_t ring_radius(int32_t side) {
    if (side < 34) return 12;
    if (side < 48) return 15;
    if (side < 58) return 18;
    return 21;
}

// Below side 34 the room is a centred 5 x 5 and takes no draws; from 34 to 47 it is 7 x 7. From 48
// one draw picks the shape: 9 x 7, 7 x 9 or 7 x 7 up to 57, and 9 x 9, 9 x 7 or 7 x 9 from 58.
ZoneRect central_room(uint64_t& rng, int32_t side, int32_t margin) {
    int32_t w = 5;
    int32_t h = 5;
    if (side >= 34 && side < 48) {
        w = 7;
        h = 7;
    } else if (side >= 48) {
        const uint64_t c = below(rng, 3);
        if (side >= 58) {
            w = c == 2 ? 7 : 9;
            h = c == 1 ? 7 : 9;
        } else {
            w = c == 1 ? 7 : 9;
            h = c == 0 ? 7 : 9;
            if (c == 2) w = h = 7;
        }
    }
    int32_t jx = 0;
    int32_t jy = 0;
    if (side >= 34) {
        jx = jitter(rng);
        jy = jitter(rng);
    }
    return {room_edge((side - w) / 2 + jx, side, margin, w),
            room_edge((side - h) / 2 + jy, side, margin, h), w, h};
}

void place_ring_rooms(uint64_t& rng, int32_t side, int32_t margin, int32_t gap,
                      std::vector<ZoneRect>& regions) {
    const std::span<const Vec> table = ring_directions(rng, side);
    const int32_t radius = ring_radius(side);
    // One draw orients the whole ring: bit 2 mirrors it left to right and the two low bits choose
    // the number of quarter turns. The mirror is applied before the turn.
    const uint64_t turn = next_u64(rng);
    for (Vec dir : table) {
        if ((turn >> 2) & 1u) dir.dx = -dir.dx;
        switch (turn % 4) {
            case 1:
                dir = {-dir.dy, dir.dx};
                break;
            case 2:
                dir = {-dir.dx, -dir.dy};
                break;
            case 3:
                dir = {dir.dy, -dir.dx};
                break;
            default:
                break;
        }
        int32_t w = 5;
        int32_t h = 5;
        if (side >= 34 && side < 48) {
            const uint64_t c = below(rng, 3);
            w = c == 1 ? 5 : 7;
            h = c == 0 ? 5 : 7;
        } else if (side >= 48) {
            w = 5 + 2 * static_cast<int32_t>(below(rng, side >= 61 ? 3 : 2));
            h = 5 + 2 * (coin(rng) ? 1 : 0);
        }
        if (side - 1 - margin - h < margin || side - 1 - margin - w < margin) continue;
        int32_t jx = 0;
        int32_t jy = 0;
        if (side >= 34) {
            jx = jitter(rng);
            jy = jitter(rng);
        }
        // Centre plus scaled direction minus half the room. For side 31, radius 12 and dx 71 this
        // is 852 / 100 = 8, plus 15, minus 2, so 21; dx -71 gives 5, because the division rounds
        // toward zero on both sides.
        const int32_t bx =
            room_edge(dir.dx * radius / 100 + side / 2 - w / 2 + jx, side, margin, w);
        const int32_t by =
            room_edge(dir.dy * radius / 100 + side / 2 - h / 2 + jy, side, margin, h);
        const auto fits = [&](const ZoneRect& c) {
            return std::none_of(regions.begin(), regions.end(),
                                [&](const ZoneRect& r) { return overlaps_grown(c, r, gap); });
        };
        // Runs the shifted position through room_edge again, so a tried offset can neither break
        // the margin nor land on an even coordinate.
        const auto at = [&](int32_t ox, int32_t oy) {
            return ZoneRect{room_edge(bx + ox, side, margin, w),
                            room_edge(by + oy, side, margin, h), w, h};
        };
        if (const ZoneRect c = at(0, 0); fits(c)) {
            regions.push_back(c);
            continue;
        }
        bool placed = false;
        // Looks for a free place at shifts of 2, 4 and so on up to 12 cells, straight directions
        // before diagonal ones. If none fits the room is dropped, so regions may hold fewer rooms
        // than the table has directions.
        for (int32_t k = 1; k <= 6 && !placed; ++k) {
            const int32_t s = 2 * k;
            const std::array<Vec, 8> offsets = {
                {{s, 0}, {-s, 0}, {0, s}, {0, -s}, {s, s}, {-s, s}, {s, -s}, {-s, -s}}};
            for (const Vec& o : offsets) {
                if (const ZoneRect c = at(o.dx, o.dy); fits(c)) {
                    regions.push_back(c);
                    placed = true;
                    break;
                }
            }
        }
    }
}

// The cell nearest the middle with both coordinates odd. A room at x 13 with width 7 gives 16,
// moved to 17. Corridors between such cells run on odd rows and columns and so miss the lattice
// pillars.
CellXY door_of(const ZoneRect& r) {
    return {make_odd(r.x + r.w / 2, r.x, r.x + r.w - 1),
            make_odd(r.y + r.h / 2, r.y, r.y + r.h - 1)};
}

// Here c and r are offsets inside the room, and since rooms start on odd coordinates the pillars
// sit at odd offsets. Style 0 keeps four corner pillars in rooms of at least 7 x 7, style 1 keeps
// none, and the last style depends on the shape: a 9 x 7 room keeps two pillars on row 3, a 7 x 9
// room two in column 3.
bool pillar_kept(int32_t style, int32_t w, int32_t h, int32_t c, int32_t r) {
    const bool corner = (c == 1 || c == w - 2) && (r == 1 || r == h - 2);
    switch (style) {
        case 0:
            return w >= 7 && h >= 7 && corner;
        case 1:
            return false;
        default:
            if (w <= 6 && h <= 6) return false;
            if (w <= 6) return corner;
            if (h == 7) return (c == 1 || c == w - 2) && r == 3;
            if (w == 7 && h >= 8) return c == 3 && (r == 1 || r == h - 2);
            return corner;
    }
}

void room_interiors(uint64_t& rng, Grid& grid, std::span<const ZoneRect> regions) {
    for (size_t i = 0; i < regions.size(); ++i) {
        const ZoneRect& room = regions[i];
        int32_t style = 0;
        // The central room has style 0 without a draw, and 5 x 5 rooms are cleared without one.
        // Only the remaining rooms advance the generator.
        if (i > 0) {
            style = room.w < 6 && room.h < 6 ? 1 : static_cast<int32_t>(below(rng, 3));
        }
        for (int32_t y = room.y; y < room.y + room.h; ++y) {
            for (int32_t x = room.x; x < room.x + room.w; ++x) {
                if (x % 2 != 0 || y % 2 != 0) continue;
                if (!pillar_kept(style, room.w, room.h, x - room.x, y - room.y)) {
                    grid.set(x, y, Cell::floor());
                }
            }
        }
    }
}

}  // namespace

// Climbs in steps of two while the next odd side brings the area strictly closer to the target.
// For 9 players the target is 1125: 33 x 33 = 1089 is 36 away and 35 x 35 = 1225 is 100 away, so
// the side is 33. A tie keeps the smaller side.
int32_t br_side_for(uint8_t players) {
    const int64_t target = int64_t{125} * players;
    int64_t s = 31;
    while (std::llabs((s + 2) * (s + 2) - target) < std::llabs(s * s - target)) s += 2;
    return static_cast<int32_t>(s);
}

bool spawn_room_fits(std::span<const Cell> cells, int32_t width, int32_t height, int32_t x,
                     int32_t y) {
    // Tests with a team of four whatever the rules say, so the candidate cells do not depend on
    // the team size.
    const TeamRoom team = cells_toward_centre(width, height, x, y, 4);
    return std::all_of(team.room.begin(), team.room.end(), [&](const CellXY& c) {
        if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return false;
        const size_t i =
            static_cast<size_t>(c.x) + static_cast<size_t>(c.y) * static_cast<size_t>(width);
        return i < cells.size() && cells[i].kind() != CELL_WALL;
    });
}

// best[i] holds the squared distance from point i to its nearest pick, and each round takes a
// point where that is largest. For x values 1, 3 and 9 with 1 picked first, best is 0, 4, 64, so 9
// comes next and then 3. After that all values are 0 and points repeat. Ties are settled by a
// draw, which is taken even for a single candidate; an empty list takes none.
std::vector<CellXY> spread_pick(uint64_t& rng, std::span<const CellXY> points, size_t k) {
    std::vector<CellXY> picked;
    if (points.empty()) return picked;
    std::vector<uint64_t> best(points.size(), std::numeric_limits<uint64_t>::max());
    std::vector<size_t> ties;
    for (size_t n = 0; n < k; ++n) {
        size_t chosen = 0;
        if (n == 0) {
            chosen = static_cast<size_t>(below(rng, points.size()));
        } else {
            const uint64_t m = *std::max_element(best.begin(), best.end());
            ties.clear();
            for (size_t i = 0; i < best.size(); ++i) {
                if (best[i] == m) ties.push_back(i);
            }
            chosen = ties[static_cast<size_t>(below(rng, ties.size()))];
        }
        const CellXY c = points[chosen];
        picked.push_back(c);
        for (size_t i = 0; i < points.size(); ++i) {
            const int64_t dx = int64_t{points[i].x} - c.x;
            const int64_t dy = int64_t{points[i].y} - c.y;
            best[i] = std::min(best[i], static_cast<uint64_t>(dx * dx + dy * dy));
        }
    }
    return picked;
}

bool wall_allowed(std::span<const Cell> cells, std::span<const uint8_t> corridor,
                  std::span<const ZoneRect> regions, int32_t width, int32_t height, int32_t x,
                  int32_t y) {
    // Must come first: it also keeps the corridor lookup below inside the mask. The two outermost
    // rows and columns on each side are refused.
    if (x < 2 || x > width - 3 || y < 2 || y > height - 3) return false;
    const auto at = [&](int32_t cx, int32_t cy) {
        return static_cast<size_t>(cx) + static_cast<size_t>(cy) * static_cast<size_t>(width);
    };
    const auto wall = [&](int32_t cx, int32_t cy) {
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) return true;
        return cells[at(cx, cy)].kind() == CELL_WALL;
    };
    if (wall(x, y) || corridor[at(x, y)] != 0 || in_any(regions, x, y)) return false;
    // Visits the four 2 x 2 blocks that contain the cell. Three walls among the other cells mean
    // the new wall would complete a solid block.
    for (const int32_t sx : {-1, 0}) {
        for (const int32_t sy : {-1, 0}) {
            int walls = 0;
            for (int32_t qy = y + sy; qy <= y + sy + 1; ++qy) {
                for (int32_t qx = x + sx; qx <= x + sx + 1; ++qx) {
                    if ((qx != x || qy != y) && wall(qx, qy)) ++walls;
                }
            }
            if (walls == 3) return false;
        }
    }
    std::array<CellXY, 4> open{};
    size_t open_count = 0;
    for (const Vec& s : WALL_TEST_STEPS) {
        const int32_t nx = x + s.dx;
        const int32_t ny = y + s.dy;
        if (wall(nx, ny)) continue;
        // Counts the ways out of the neighbour apart from the cell to be walled. Fewer than two
        // would turn the neighbour into a dead end.
        int exits = 0;
        for (const Vec& t : WALL_TEST_STEPS) {
            const int32_t mx = nx + t.dx;
            const int32_t my = ny + t.dy;
            if ((mx != x || my != y) && !wall(mx, my)) ++exits;
        }
        if (exits < 2) return false;
        open[open_count++] = {nx, ny};
    }
    // With no open neighbour or just one, the new wall cannot separate neighbours from each other,
    // so the search is skipped.
    if (open_count < 2) return true;
    // A bounded search in the 11 x 11 window around the cell keeps the test local and cheap.
    constexpr int32_t win = 2 * WALL_SEARCH_REACH + 1;
    std::array<uint8_t, win * win> seen{};
    const auto seen_at = [&](int32_t cx, int32_t cy) -> uint8_t& {
        return seen[static_cast<size_t>((cx - x + WALL_SEARCH_REACH) +
                                        (cy - y + WALL_SEARCH_REACH) * win)];
    };
    std::array<CellXY, WALL_SEARCH_CAP> queue{};
    size_t head = 0;
    size_t tail = 0;
    queue[tail++] = open[0];
    seen_at(open[0].x, open[0].y) = 1;
    // Marking the cell itself as seen makes the search treat it as already walled.
    seen_at(x, y) = 1;
    size_t reached = 1;
    while (head < tail) {
        const CellXY c = queue[head++];
        for (const Vec& s : WALL_TEST_STEPS) {
            const int32_t nx = c.x + s.dx;
            const int32_t ny = c.y + s.dy;
            if (std::abs(nx - x) > WALL_SEARCH_REACH || std::abs(ny - y) > WALL_SEARCH_REACH)
                continue;
            if (seen_at(nx, ny) || wall(nx, ny)) continue;
            seen_at(nx, ny) = 1;
            for (size_t i = 1; i < open_count; ++i) {
                if (open[i].x == nx && open[i].y == ny) ++reached;
            }
            if (reached == open_count) return true;
            queue[tail++] = {nx, ny};
            // Refuses the wall when the queue is full, before another push could run past its end.
            // Neighbours joined only by a long detour are therefore treated as cut off.
            if (tail == WALL_SEARCH_CAP) return false;
        }
    }
    return false;
}

void carve_corridor(std::vector<uint8_t>& mask, int32_t width, int32_t height, CellXY from,
                    CellXY to, bool horizontal_first) {
    const auto mark = [&](int32_t x, int32_t y) {
        if (x <= 0 || y <= 0 || x >= width - 1 || y >= height - 1) return;
        mask[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)] = 1;
    };
    const auto row = [&](int32_t y, int32_t ax, int32_t bx) {
        for (int32_t x = std::min(ax, bx); x <= std::max(ax, bx); ++x) mark(x, y);
    };
    const auto column = [&](int32_t x, int32_t ay, int32_t by) {
        for (int32_t y = std::min(ay, by); y <= std::max(ay, by); ++y) mark(x, y);
    };
    // The flag chooses the elbow. From (5, 7) to (15, 23), horizontal first marks row 7 from x 5
    // to 15 and then column 15 down to 23; otherwise column 5 comes first and then row 23. Marks
    // are only added, so crossing corridors merge.
    if (horizontal_first) {
        row(from.y, from.x, to.x);
        column(to.x, from.y, to.y);
    } else {
        column(from.x, from.y, to.y);
        row(to.y, from.x, to.x);
    }
}

std::vector<ItemKind> crate_item_list(uint64_t& rng, size_t crate_count, const Rules& rules) {
    const std::vector<ItemKind> bag = item_pool(item_tables::BATTLE_ROYALE, rules);
    std::vector<ItemKind> items;
    if (bag.empty()) return items;
    // Multiplies before dividing, so the count rounds down once. With 200 crates and a bag of 50,
    // n is 72: one whole copy and the first 22 items of a shuffled one. The remainder is less than
    // a bag, so the iterator below stays in range.
    const size_t n = crate_count * bag.size() * 24 / 3300;
    for (size_t copy = 0; copy < n / bag.size(); ++copy)
        items.insert(items.end(), bag.begin(), bag.end());
    std::vector<ItemKind> shuffled = bag;
    shuffle(rng, std::span<ItemKind>(shuffled));
    items.insert(items.end(), shuffled.begin(),
                 shuffled.begin() + static_cast<std::ptrdiff_t>(n - items.size()));
    return items;
}

void fill_crates(uint64_t& rng, std::vector<Cell>& cells, std::vector<size_t> crates,
                 const Rules& rules) {
    const std::vector<ItemKind> items = crate_item_list(rng, crates.size(), rules);
    shuffle(rng, std::span<size_t>(crates));
    // Bounded by both lists. Crates left over when the items run out keep the content they had.
    for (size_t k = 0; k < items.size() && k < crates.size(); ++k) {
        cells[crates[k]] = Cell::crate_with_item(items[k]);
    }
}

GeneratedBrArena generate_br_layout(uint64_t& rng, uint8_t players, const Rules& rules,
                                    std::vector<uint8_t>* corridor_out) {
    const int32_t side = br_side_for(players);
    // Both margins are odd, which room_edge relies on, since it returns the margin itself as a
    // room's start when space is tight.
    const int32_t margin = side >= 48 ? 5 : 3;
    const int32_t gap = side >= 34 ? 4 : 3;

    std::vector<ZoneRect> regions{central_room(rng, side, margin)};
    place_ring_rooms(rng, side, margin, gap, regions);

    Grid grid{
        std::vector<Cell>(static_cast<size_t>(side) * static_cast<size_t>(side), Cell::floor()),
        side};
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            // The side is odd, so the last row and column are even and the lattice meets the
            // border evenly, leaving one-cell lanes between the pillars.
            const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            if (border || (x % 2 == 0 && y % 2 == 0)) grid.set(x, y, Cell::wall());
        }
    }

    std::vector<uint8_t> corridor(grid.cells.size(), 0);
    const size_t n = regions.size();
    const CellXY hub = door_of(regions[0]);
    for (size_t i = 1; i < n; ++i) {
        carve_corridor(corridor, side, side, door_of(regions[i]), hub, !coin(rng));
        // Besides the spoke to the hub, each outer room is linked to the next, and the last one
        // back to room 1. With a single outer room the next would be the room itself, so that link
        // is left out.
        if (n > 2) {
            const size_t next = i + 1 < n ? i + 1 : 1;
            carve_corridor(corridor, side, side, door_of(regions[i]), door_of(regions[next]),
                           !coin(rng));
        }
    }

    // The mask does not carve anything; it only bars later walls. Pillars inside rooms go now, so
    // that the exit counts in wall_allowed see the real room interiors.
    room_interiors(rng, grid, regions);

    const auto try_wall = [&](int32_t x, int32_t y) {
        if (wall_allowed(grid.cells, corridor, regions, side, side, x, y))
            grid.set(x, y, Cell::wall());
    };
    for (const ZoneRect& r : regions) {
        // The eight tries are the cells just outside the room beside its corners, each in a slot
        // between two lattice pillars. Each wall set here is already seen by the next test.
        try_wall(r.x, r.y - 1);
        try_wall(r.x + r.w - 1, r.y - 1);
        try_wall(r.x, r.y + r.h);
        try_wall(r.x + r.w - 1, r.y + r.h);
        try_wall(r.x - 1, r.y);
        try_wall(r.x - 1, r.y + r.h - 1);
        try_wall(r.x + r.w, r.y);
        try_wall(r.x + r.w, r.y + r.h - 1);
    }

    const auto t3 = static_cast<uint32_t>(below(rng, 3));
    std::vector<uint8_t> themes(n);
    // Themes rotate from a random start, so consecutive regions differ: a start of 2 gives 2, 0,
    // 1, 2.
    for (size_t i = 0; i < n; ++i) themes[i] = static_cast<uint8_t>((t3 + i) % 3);
    const auto theme_at = [&](int32_t x, int32_t y) {
        return themes[nearest_region(regions, x, y)];
    };

    for (int32_t y = 2; y <= side - 3; y += 2) {
        for (int32_t x = 2; x <= side - 3; x += 2) {
            if (!grid.wall(x, y) || br_near_any(regions, x, y) || theme_at(x, y) != 1) continue;
            if (grid.wall(x + 1, y) || grid.wall(x - 1, y) || grid.wall(x, y + 1) ||
                grid.wall(x, y - 1)) {
                continue;
            }
            const int far_walls = int{grid.wall(x + 2, y)} + int{grid.wall(x - 2, y)} +
                                  int{grid.wall(x, y + 2)} + int{grid.wall(x, y - 2)};
            // Of the values 0 to 99, 22 remove the pillar. The draw is taken only when at least
            // three of the four pillars two cells away still stand, and a removal counts at once
            // for the pillars visited later.
            if (far_walls >= 3 && below(rng, 100) <= 21) grid.set(x, y, Cell::floor());
        }
    }

    std::vector<CellXY> gaps;
    for (int32_t y = 2; y <= side - 3; ++y) {
        for (int32_t x = 2; x <= side - 3; ++x) {
            const bool across =
                y % 2 == 0 && x % 2 != 0 && grid.wall(x - 1, y) && grid.wall(x + 1, y);
            const bool down =
                y % 2 != 0 && x % 2 == 0 && grid.wall(x, y - 1) && grid.wall(x, y + 1);
            if (across || down) gaps.push_back({x, y});
        }
    }
    // Each wall added can make wall_allowed refuse a later one, so a fixed scan order would favour
    // the top rows.
    shuffle(rng, std::span<CellXY>(gaps));
    for (const CellXY& g : gaps) {
        if (br_near_any(regions, g.x, g.y)) continue;
        const uint32_t p = JOIN_CHANCE_BY_THEME[theme_at(g.x, g.y)];
        // The chance is drawn before the wall test, so the share of gaps actually closed can be
        // lower than the table's percentage.
        if (below(rng, 100) < p) try_wall(g.x, g.y);
    }

    const uint8_t team = rules.team_size == 0 ? 1 : rules.team_size;
    // Rounds up: 10 players in teams of four make 3 teams, and surplus starts are cut off below.
    const size_t teams = (size_t{players} + team - 1) / team;
    std::vector<CellXY> candidates;
    const auto scan = [&](bool outside_rooms) {
        candidates.clear();
        for (int32_t y = 1; y <= side - 2; y += 2) {
            for (int32_t x = 1; x <= side - 2; x += 2) {
                if (outside_rooms && in_any(regions, x, y)) continue;
                if (spawn_room_fits(grid.cells, side, side, x, y)) candidates.push_back({x, y});
            }
        }
    };
    scan(true);
    // When the cells outside rooms are too few for all teams, the list is rebuilt from scratch
    // with room cells included.
    if (candidates.size() < teams) scan(false);

    GeneratedBrArena out;
    std::vector<uint8_t> protected_cells(grid.cells.size(), 0);
    for (const CellXY& spawn : spread_pick(rng, candidates, teams)) {
        const TeamRoom room = cells_toward_centre(side, side, spawn.x, spawn.y, team);
        out.starts.insert(out.starts.end(), room.starts.begin(), room.starts.end());
        for (const CellXY& c : room.room) {
            if (c.x >= 0 && c.y >= 0 && c.x < side && c.y < side)
                protected_cells[grid.idx(c.x, c.y)] = 1;
        }
    }
    if (out.starts.size() > players) out.starts.resize(players);

    std::vector<size_t> crates;
    std::vector<uint8_t> corridor_crate(grid.cells.size(), 0);
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const size_t i = grid.idx(x, y);
            if (grid.wall(x, y) || in_any(regions, x, y) || protected_cells[i]) continue;
            uint32_t p = 0;
            if (corridor[i]) {
                // Crates never sit side by side along a corridor.
                if ((x > 0 && corridor_crate[i - 1]) ||
                    (y > 0 && corridor_crate[i - static_cast<size_t>(side)])) {
                    continue;
                }
                p = CORRIDOR_CRATE_CHANCE;
            } else {
                p = CRATE_CHANCE_BY_THEME[theme_at(x, y)];
            }
            if (below(rng, 100) < p) {
                grid.cells[i] = Cell::empty_crate();
                if (corridor[i]) corridor_crate[i] = 1;
                crates.push_back(i);
            }
        }
    }
    fill_crates(rng, grid.cells, std::move(crates), rules);

    // Needs the final walls, and must run before grid.cells is moved out below.
    out.zone_rects = outward_zone_chain(rng, side, grid.cells);
    if (corridor_out) *corridor_out = std::move(corridor);
    out.cells = std::move(grid.cells);
    out.regions = std::move(regions);
    out.width = side;
    out.height = side;
    return out;
}

}  // namespace dunavrel_core
