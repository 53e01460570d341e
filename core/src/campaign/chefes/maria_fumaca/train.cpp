// The train's geometry: all of it derived afresh from the trail, the route and the car records.
#include "core/src/campaign/chefes/maria_fumaca/train.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "core/src/state/arena.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// The longest route the search follows, start cell included.
constexpr size_t ROUTE_PATH_LIMIT = 17;
// Counted without the start cell, unlike ROUTE_PATH_LIMIT: a station one or two cells away is no
// destination.
constexpr size_t ROUTE_MIN_CELLS = 3;
// What the train reaches behind its last car, and its length with no car left.
constexpr int32_t TAIL_REACH = 640;
// Used for the warned track, whereas BARE_TAIL_CELLS serves the test of a route against the
// train's own body.
constexpr int32_t BARE_LOCOMOTIVE_LENGTH = 768;
constexpr size_t BARE_TAIL_CELLS = 6;

CellXY train_step(CellXY c, Direction d) {
    return {c.x + dir_dx(d), c.y + dir_dy(d)};
}

// The direction's enum value is its bit position in the mask.
bool connects(uint8_t mask, Direction d) {
    return (mask >> static_cast<uint8_t>(d) & 1) != 0;
}

// The distance of the last present car behind the locomotive's centre; none without cars.
std::optional<int32_t> last_car_distance(const BossState& boss) {
    std::optional<size_t> last;
    for (size_t k = 1; k <= TRAIN_CARS; ++k) {
        if (car_present(boss, k)) last = k;
    }
    if (!last) return std::nullopt;
    // Counts the present cars up to and including the last, so lost cars leave no hole. With slots
    // 1, 2 and 4 present the last rides at 3 * 768 = 2304 units, plus its gap and HALF_CELL. This
    // must stay the formula of `train_car_positions`, or tail length and warnings would disagree
    // with where the cars are.
    int32_t ahead = 1;
    for (size_t k = 1; k < *last; ++k) ahead += car_present(boss, k) ? 1 : 0;
    return CAR_SPACING * ahead + GAP_UNITS * boss.pieces[*last].d + HALF_CELL;
}

// The element's reach along its direction and whether it covers a point at (dx, dy) from its
// centre; `strict` for a touch, where the edge itself is outside.
bool within(const TrainElement& e, int32_t reach, int32_t dx, int32_t dy, bool strict) {
    const int32_t along = std::abs(runs_along_x(e.dir) ? dx : dy);
    const int32_t across = std::abs(runs_along_x(e.dir) ? dy : dx);
    // The sideways edge is outside in both modes; `strict` changes only the edge along the track.
    return across < HALF_CELL * 2 && (strict ? along < reach : along <= reach);
}

int32_t reach_of(size_t element) {
    return element == 0 ? LOCOMOTIVE_REACH : CAR_REACH;
}

bool in_list(std::span<const CellXY> list, CellXY c) {
    return std::ranges::find(list, c) != list.end();
}

}  // namespace

// Gold does not count as open here, although `route_danger_cells` does warn of it.
bool open_floor(const GameState& game, CellXY c) {
    const uint8_t k = game.cell_at(c.x, c.y).kind();
    return game.in_grid(c.x, c.y) && (k == CELL_FLOOR || k == CELL_ITEM);
}

// The long side follows the track, so the two values swap when the train turns.
PickupReach pickup_reach(const BossState& boss) {
    constexpr int32_t across = HALF_CELL * 2;
    return runs_along_x(boss.facing) ? PickupReach{LOCOMOTIVE_REACH, across}
                                     : PickupReach{across, LOCOMOTIVE_REACH};
}

// Remote sticks and barrels are left out. The stick's centre decides which cell it lies in.
bool stick_on_track(const Dynamite& d, const Rails& rails) {
    return is_blocking_dynamite(d) && d.remote == 0 && d.barrel == 0 &&
           rails.mask({cell_of(d.x), cell_of(d.y)}) != 0;
}

// Holds a plain pointer to the map definition and owns nothing. In a mode without layout features
// it is null, and then no cell has rail.
Rails Rails::of(const GameState& game) {
    return {mode_traits(game.mode).layout_features ? &game_map_def(game) : nullptr};
}

// Answers 0 outside the layout, so callers may ask about a neighbour beyond the edge without
// checking first.
uint8_t Rails::mask(CellXY c) const {
    if (!layout || c.x < 0 || c.y < 0 || c.x >= layout->width || c.y >= layout->height) return 0;
    const LayoutFeature& f = layout->features[cell_index(c.x, c.y, layout->width)];
    return f.tag == FeatureTag::Track ? static_cast<uint8_t>(f.a & 0x0f) : 0;
}

bool Rails::station(CellXY c) const {
    // Also covers a null layout and cells outside it, so the lookup below is within bounds.
    if (mask(c) == 0) return false;
    return (layout->features[cell_index(c.x, c.y, layout->width)].b & 1) != 0;
}

// A straight or a bend has two exits; a third makes a switch.
bool Rails::junction(CellXY c) const {
    return std::popcount(mask(c)) >= 3;
}

// Vertical only when the vertical distance is strictly larger: equal distances go sideways, and
// (0, 0) gives Right. Callers that need a real direction must rule out a zero distance themselves.
Direction dir_between(int32_t dx, int32_t dy) {
    if (std::abs(dx) < std::abs(dy)) return dy >= 0 ? Direction::Down : Direction::Up;
    return dx >= 0 ? Direction::Right : Direction::Left;
}

// Lays a trail behind a locomotive that has not moved yet, newest cell first as `advance_train`
// keeps it. Facing Right at (10,5) on straight track, it continues with (9,5), (8,5) and so on. It
// ends early where the rail does, so the result may be shorter than TRAIL_CELLS but always holds
// the start.
std::vector<CellXY> trace_rail(CellXY start, Direction facing, const Layout& layout) {
    const Rails rails{&layout};
    std::vector<CellXY> trail{start};
    // The side of the current cell that leads back towards the train, and so never an exit.
    Direction back = facing;
    while (trail.size() < TRAIL_CELLS) {
        const CellXY at = trail.back();
        const uint8_t mask = rails.mask(at);
        std::optional<Direction> exit;
        for (const Direction d : DIRECTIONS) {
            if (d == back || !connects(mask, d)) continue;
            if (!exit) exit = d;
            // Straight on wins over a bend; otherwise the first connected side in the order of
            // DIRECTIONS is kept.
            if (d == opposite(back)) {
                exit = d;
                break;
            }
        }
        if (!exit) break;
        const CellXY next = train_step(at, *exit);
        if (rails.mask(next) == 0) break;
        trail.push_back(next);
        // Leaving to the Left means the next cell is entered from its Right side.
        back = opposite(*exit);
    }
    return trail;
}

// Spends `budget` units along the route and returns true once no route is left. Every centre
// reached on the way is recorded in the trail, removed from the route and used to turn. With 100
// units to spend and 30 to the next centre, it moves 30, turns there and spends 70 on the next
// leg. Route cells must follow one another in straight lines, since each leg moves along a single
// axis.
bool advance_train(BossState& boss, int32_t budget) {
    while (true) {
        if (on_centre_line(boss.x) && on_centre_line(boss.y)) {
            const CellXY at{cell_of(boss.x), cell_of(boss.y)};
            // A train standing on a centre passes here on every call; without this test it would
            // fill its trail with the same cell and pull the cars up into it.
            if (boss.extras.empty() || boss.extras.front() != at) {
                boss.extras.insert(boss.extras.begin(), at);
                if (boss.extras.size() > TRAIL_CELLS) boss.extras.resize(TRAIL_CELLS);
            }
            if (boss.cells.empty()) return true;
            // The front cell may be the one just reached, or the one the train stands on as it
            // starts.
            if (boss.cells.front() == at) {
                boss.cells.erase(boss.cells.begin());
                if (boss.cells.empty()) return true;
            }
            const CellXY to = boss.cells.front();
            boss.facing = dir_between(cell_centre(to.x) - boss.x, cell_centre(to.y) - boss.y);
            boss.heading = boss.facing;
        }
        // Tested after the centre step, so a move that ends exactly on a centre records it and
        // turns in the same call.
        if (budget <= 0) return false;
        if (boss.cells.empty()) return true;
        const CellXY to = boss.cells.front();
        const int32_t left =
            std::abs(cell_centre(to.x) - boss.x) + std::abs(cell_centre(to.y) - boss.y);
        // Never past the next centre: the turn and the trail entry happen only there.
        const int32_t moved = std::min(budget, left);
        boss.x += dir_dx(boss.facing) * moved;
        boss.y += dir_dy(boss.facing) * moved;
        budget -= moved;
    }
}

// Places the cars by walking back along the trail from the locomotive. Absent cars, and all five
// elements of an unsound record, keep their default value, which callers skip by testing for
// Direction::None.
TrainPlacement train_car_positions(const BossState& boss) {
    TrainPlacement out{};
    if (!train_record_sound(boss)) return out;
    out[0] = {boss.x, boss.y, boss.facing};
    // Each present car's distance behind the locomotive, nearest first, so that one walk back
    // along the trail places them all.
    struct Behind {
        size_t slot = 0;
        int32_t h = 0;
    };
    std::array<Behind, TRAIN_CARS> cars{};
    size_t count = 0;
    for (size_t e = 1; e <= TRAIN_CARS; ++e) {
        if (!car_present(boss, e)) continue;
        const auto ahead = static_cast<int32_t>(count + 1);
        // Spacing counts present cars, not slots: with slot 1 lost, slot 2 belongs at 768 units,
        // and its `d` holds whatever gap it has yet to close.
        cars[count++] = {e, CAR_SPACING * ahead + GAP_UNITS * boss.pieces[e].d + HALF_CELL};
    }
    // At most four: an insertion sort, stable and without allocating.
    for (size_t i = 1; i < count; ++i) {
        // Slot order is not always distance order: car 1 with a gap of 50 rides at 768 + 800 =
        // 1568, behind car 2 without a gap at 1536. The walk below goes back only once, so it
        // needs them sorted.
        for (size_t j = i; j > 0 && cars[j].h < cars[j - 1].h; --j) std::swap(cars[j], cars[j - 1]);
    }
    int32_t px = boss.x;
    int32_t py = boss.y;
    Direction dir = boss.facing;
    int32_t walked = 0;
    size_t next = 0;
    for (const CellXY c : boss.extras) {
        if (next == count) break;
        const int32_t qx = cell_centre(c.x);
        const int32_t qy = cell_centre(c.y);
        const int32_t d = std::abs(px - qx) + std::abs(py - qy);
        // The newest trail cell is often the one the locomotive stands on; a zero distance has no
        // direction to take.
        if (d == 0) continue;
        dir = dir_between(px - qx, py - qy);
        // Back from p towards q, against the direction the car faces.
        for (; next < count && cars[next].h - walked <= d; ++next) {
            const int32_t h = cars[next].h - walked;
            out[cars[next].slot] = {px - dir_dx(dir) * h, py - dir_dy(dir) * h, dir};
        }
        walked += d;
        px = qx;
        py = qy;
    }
    // Past the trail's end the cars wait on its last cell.
    for (; next < count; ++next) out[cars[next].slot] = {px, py, dir};
    return out;
}

// Closes every gap by 3 steps, or 48 units, per call, then stores the new centres. A gap of 48,
// one full CAR_SPACING, is gone after 16 calls. Gaps shrink before the cars are placed, so the
// stored centres match what `train_car_positions` answers right afterwards.
void settle_train_cars(BossState& boss) {
    if (!train_record_sound(boss)) return;
    for (size_t k = 1; k <= TRAIN_CARS; ++k) {
        // Values up to 3 go straight to 0, since a plain subtraction would wrap the unsigned byte.
        boss.pieces[k].d = boss.pieces[k].d > 3 ? static_cast<uint8_t>(boss.pieces[k].d - 3) : 0;
    }
    const TrainPlacement at = train_car_positions(boss);
    for (size_t e = 0; e < TRAIN_ELEMENTS; ++e) {
        // A lost car keeps the centre it was last stored with.
        if (at[e].dir == Direction::None) continue;
        boss.pieces[e].a = at[e].x;
        boss.pieces[e].b = at[e].y;
    }
}

// Tests the cell's centre against each element's body. Where two bodies cover it the nearer centre
// wins, and on a tie the lower index, so the locomotive comes before a car.
std::optional<size_t> train_element_at(const BossState& boss, int32_t col, int32_t row) {
    const TrainPlacement at = train_car_positions(boss);
    const int32_t cx = cell_centre(col);
    const int32_t cy = cell_centre(row);
    std::optional<size_t> best;
    int32_t best_d = 0;
    for (size_t e = 0; e < TRAIN_ELEMENTS; ++e) {
        if (at[e].dir == Direction::None) continue;
        const int32_t dx = cx - at[e].x;
        const int32_t dy = cy - at[e].y;
        if (!within(at[e], reach_of(e), dx, dy, false)) continue;
        const int32_t d = std::abs(dx) + std::abs(dy);
        if (!best || d < best_d) {
            best = e;
            best_d = d;
        }
    }
    return best;
}

// Unlike `train_element_at`, a point exactly at an element's end does not count as touched.
bool train_touches_point(const BossState& boss, int32_t x, int32_t y) {
    const TrainPlacement at = train_car_positions(boss);
    for (size_t e = 0; e < TRAIN_ELEMENTS; ++e) {
        if (at[e].dir == Direction::None) continue;
        if (within(at[e], reach_of(e), x - at[e].x, y - at[e].y, true)) return true;
    }
    return false;
}

// The cells on both sides of the locomotive that the steam reaches. Facing Up at (5,5) with wide
// steam, it looks at columns 4 and 6 in rows 6, 5 and 4, in that order.
std::vector<CellXY> train_side_cells(const GameState& game, const BossState& boss) {
    std::vector<CellXY> out;
    if (!train_record_sound(boss)) return out;
    const CellXY b{cell_of(boss.x), cell_of(boss.y)};
    const bool wide = (boss.aux_c & WIDE_STEAM_BIT) != 0;
    const Direction f = boss.facing;
    // Rear to front along the track.
    const int32_t sign = (f == Direction::Up || f == Direction::Left) ? -1 : 1;
    std::vector<int32_t> offsets{0};
    if (wide) offsets = {-sign, 0, sign};
    for (const int32_t o : offsets) {
        const std::array<CellXY, 2> pair =
            runs_along_x(f)
                ? std::array<CellXY, 2>{CellXY{b.x + o, b.y - 1}, CellXY{b.x + o, b.y + 1}}
                : std::array<CellXY, 2>{CellXY{b.x - 1, b.y + o}, CellXY{b.x + 1, b.y + o}};
        for (const CellXY c : pair) {
            // On a bend a car can lie beside the locomotive; its cells are left out along with
            // walls and other closed cells.
            if (open_floor(game, c) && !train_element_at(boss, c.x, c.y)) out.push_back(c);
        }
    }
    return out;
}

// Looks at the five by five cells around the locomotive. A cell also covered by a car belongs to
// whichever is nearer, and walls are not filtered out.
std::vector<CellXY> locomotive_cells(int32_t width, int32_t height, const BossState& boss) {
    std::vector<CellXY> out;
    const CellXY b{cell_of(boss.x), cell_of(boss.y)};
    for (int32_t row = b.y - 2; row <= b.y + 2; ++row) {
        for (int32_t col = b.x - 2; col <= b.x + 2; ++col) {
            if (col < 0 || row < 0 || col >= width || row >= height) continue;
            // An empty optional never equals 0, so cells without an element drop out here too.
            if (train_element_at(boss, col, row) == 0u) out.push_back({col, row});
        }
    }
    return out;
}

// The body's length in cells, from the locomotive's front to the last car's rear. The division
// rounds down, and the two extra cells make up for that with some to spare.
size_t train_tail_cells(const BossState& boss) {
    const std::optional<int32_t> d = last_car_distance(boss);
    if (!d) return BARE_TAIL_CELLS;
    return static_cast<size_t>((*d + LOCOMOTIVE_REACH + CAR_REACH) / CELL_UNITS + 2);
}

namespace {

// The train would reach a route cell while its own body still lies there.
bool runs_into_tail(const BossState& boss, std::span<const CellXY> route) {
    const size_t k_cells = train_tail_cells(boss);
    const size_t trail = std::min(k_cells, boss.extras.size());
    for (size_t n = 0; n < route.size(); ++n) {
        for (size_t k = 0; k < trail; ++k) {
            if (boss.extras[k] != route[n]) continue;
            // When the locomotive reaches `route[n]` it has moved n + 1 cells, so trail cell k
            // then lies k + n + 1 behind it. With a tail of 8, trail cell 5 is still occupied at
            // route index 2 (8) but free at index 3 (9).
            if (k + n + 1 <= k_cells) return true;
            // The newest visit to a cell decides; older ones lie further back and clear sooner.
            break;
        }
    }
    return false;
}

// A depth-first search over the rails that shares one `path`, pushing before each step and popping
// after it, so the caller gets it back unchanged.
void collect_from(const GameState& game, const Rails& rails, const BossState& boss,
                  std::vector<CellXY>& path, Direction heading,
                  std::vector<std::vector<CellXY>>& out) {
    const uint8_t mask = rails.mask(path.back());
    for (const Direction t : DIRECTIONS) {
        // The train never reverses, so the way it came is not an exit.
        if (!connects(mask, t) || t == opposite(heading)) continue;
        const CellXY next = train_step(path.back(), t);
        // Skipping cells already on the path rules out loops. A rail cell that is not open floor
        // ends that branch.
        if (rails.mask(next) == 0 || in_list(path, next) || !open_floor(game, next)) continue;
        path.push_back(next);
        // A branch ends at the first station it meets, so no route runs through one, even when
        // that station is refused as too near or under the tail.
        if (rails.station(next)) {
            // The path's first cell is the starting point and is not part of the route.
            const std::span<const CellXY> route(path.begin() + 1, path.end());
            if (route.size() >= ROUTE_MIN_CELLS && !runs_into_tail(boss, route)) {
                out.emplace_back(route.begin(), route.end());
            }
        } else if (path.size() < ROUTE_PATH_LIMIT) {
            collect_from(game, rails, boss, path, t, out);
        }
        path.pop_back();
    }
}

}  // namespace

void collect_station_routes(const GameState& game, const BossState& boss, std::vector<CellXY>& path,
                            Direction heading, std::vector<std::vector<CellXY>>& out) {
    // `collect_from` reads the path's last cell, so an empty path must stop here. Found routes are
    // appended to `out`.
    if (path.empty() || !train_record_sound(boss)) return;
    collect_from(game, Rails::of(game), boss, path, heading, out);
}

// The switches where the route changes direction; ordinary bends are not listed. From (3,5)
// through (4,5) to (4,6) the train turns from Right to Down, so (4,5) is listed if it is a
// junction. The last route cell has no onward leg and is never listed.
std::vector<CellXY> rail_route_corners(const GameState& game, CellXY start,
                                       std::span<const CellXY> route) {
    std::vector<CellXY> out;
    const Rails rails = Rails::of(game);
    if (!rails.layout) return out;
    const auto turns = [&](CellXY a, CellXY b, CellXY c) {
        return dir_between(b.x - a.x, b.y - a.y) != dir_between(c.x - b.x, c.y - b.y);
    };
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const CellXY before = i == 0 ? start : route[i - 1];
        if (rails.junction(route[i]) && turns(before, route[i], route[i + 1])) {
            out.push_back(route[i]);
        }
    }
    return out;
}

// Gathers the route, the cell past its end and the track under the train, widens that by one cell
// all round, diagonals included, and keeps what is floor, item or gold. The result holds no
// duplicates and starts with the route's own cells.
std::vector<CellXY> route_danger_cells(const GameState& game, const BossState& boss,
                                       std::span<const CellXY> route) {
    std::vector<CellXY> list(route.begin(), route.end());
    const CellXY b{cell_of(boss.x), cell_of(boss.y)};
    if (!route.empty()) {
        const CellXY last = route.back();
        const CellXY from = route.size() >= 2 ? route[route.size() - 2] : b;
        const CellXY over = train_step(last, dir_between(last.x - from.x, last.y - from.y));
        // The locomotive's body reaches past its centre, so when it stops on the last cell it also
        // covers track beyond it.
        if (Rails::of(game).mask(over) != 0) list.push_back(over);
    }
    list.push_back(b);
    const std::optional<int32_t> d = last_car_distance(boss);
    // Measured from the locomotive's centre back past the last car, so the standing train's own
    // cells are warned of as well.
    const int32_t length = d ? *d + TAIL_REACH : BARE_LOCOMOTIVE_LENGTH;
    int32_t walked = 0;
    int32_t px = boss.x;
    int32_t py = boss.y;
    for (const CellXY c : boss.extras) {
        walked += std::abs(cell_centre(c.x) - px) + std::abs(cell_centre(c.y) - py);
        if (walked > length) break;
        list.push_back(c);
        px = cell_centre(c.x);
        py = cell_centre(c.y);
    }
    std::vector<CellXY> unique;
    for (const CellXY c : list) {
        if (!in_list(unique, c)) unique.push_back(c);
    }
    // Fixed before the list grows: looping to the live size would widen the added cells in turn
    // and spread without end.
    const size_t core = unique.size();
    for (size_t i = 0; i < core; ++i) {
        // A copy, because the push below may reallocate the vector and leave a reference dangling.
        const CellXY c = unique[i];
        for (int32_t row = c.y - 1; row <= c.y + 1; ++row) {
            for (int32_t col = c.x - 1; col <= c.x + 1; ++col) {
                if (!in_list(unique, {col, row})) unique.push_back({col, row});
            }
        }
    }
    std::vector<CellXY> out;
    for (const CellXY c : unique) {
        const uint8_t k = game.cell_at(c.x, c.y).kind();
        if (game.in_grid(c.x, c.y) && (k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD)) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace dunavrel_core
