// Estopim's grid searches over one decision's snapshot of the arena.
#include "core/src/campaign/chefes/estopim/searches.hpp"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "core/src/rules/blasts.hpp"
#include "core/src/rules/danger_map.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Nodes of this depth or less expand: routes of at most 12 cells, plant spots within 3 steps.
constexpr int32_t ROUTE_EXPAND_DEPTH = 11;
// A cell at depth 2 still expands, so plant spots at depth 3 are tested but the search goes no
// further.
constexpr int32_t PLANT_EXPAND_DEPTH = 2;
constexpr uint8_t HARD_DIFFICULTY = 2;
// The return cell is this far from the nearest miner, 3 preferred.
constexpr int32_t RETURN_NEAR = 2;
constexpr int32_t RETURN_FAR = 5;
constexpr int32_t RETURN_BEST = 3;

bool estopim_contains(std::span<const CellXY> cells, CellXY c) {
    return std::ranges::find(cells, c) != cells.end();
}

// Item cells count as floor for walking, although takes_a_stick refuses them for a stick.
bool floor_kind(uint8_t k) {
    return k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD;
}

// Carries the direction of the route's first step along with the depth, so a finished search can
// tell the boss where to go without walking back through parents.
struct SearchNode {
    CellXY cell{};
    int32_t depth = 0;
    uint8_t first = ROUTE_HERE;
};

// Breadth first from `start` until a popped node is `accepted`; nodes up to `expand_depth`
// admit their walkable neighbours that a blast does not reach before the boss would, and that
// `admit` also lets in (given the arrival tick).
template <class Accept, class Admit>
std::optional<SearchNode> estopim_search(const DangerView& view, CellXY start, int32_t expand_depth,
                                         const Accept& accepted, const Admit& admit) {
    const GameState& game = *view.game;
    // Shares the index of the danger grid, one flag per cell. A start outside the grid has no flag
    // and is queued all the same, which is why the accept tests check in_grid themselves.
    std::vector<uint8_t> visited(view.danger.size(), 0);
    if (game.in_grid(start.x, start.y)) visited[cell_index(start.x, start.y, game.width)] = 1;
    std::deque<SearchNode> queue{SearchNode{start, 0, ROUTE_HERE}};
    while (!queue.empty()) {
        const SearchNode node = queue.front();
        queue.pop_front();
        // Tested on leaving the queue, so the start itself can win at depth 0 with ROUTE_HERE, and
        // the first hit is at the smallest depth because the queue is in depth order.
        if (accepted(node)) return node;
        if (node.depth > expand_depth) continue;
        // The neighbour lies at depth + 1, and one more cell of walking is added before the slack.
        // At 24 ticks per cell, a neighbour of the start counts as 2 * 24 + 20 = 68.
        const int32_t arrival = (node.depth + 2) * view.ticks_per_cell + ESTOPIM_ROUTE_SLACK;
        for (const Direction d : DIRECTIONS) {
            const CellXY n = step_from(node.cell, d);
            if (!game.in_grid(n.x, n.y)) continue;
            uint8_t& seen = visited[cell_index(n.x, n.y, game.width)];
            if (seen != 0 || !walkable_for_estopim(view, n)) continue;
            // A cell whose blast is due in 68 ticks is refused for an arrival of 68 and let in
            // when the blast is due in 69. Burning cells hold 0 and are therefore refused at any
            // arrival.
            if (!view.safe(n) && arrival >= view.at(n)) continue;
            if (!admit(n, arrival)) continue;
            // Marked when queued and not when popped, so a cell enters the queue once. Refused
            // cells stay unmarked, but later nodes are at least as deep and so arrive no earlier.
            seen = 1;
            // Only the step out of the start sets the direction; deeper nodes inherit it.
            const uint8_t first = node.depth == 0 ? static_cast<uint8_t>(d) : node.first;
            queue.push_back({n, node.depth + 1, first});
        }
    }
    return std::nullopt;
}

constexpr auto ANY = [](CellXY, int32_t) { return true; };

// Where a stick may lie: the placement rule of the players' own dynamite.
bool takes_a_stick(const GameState& game, CellXY c) {
    if (!game.in_grid(c.x, c.y)) return false;
    const uint8_t k = game.cell_at(c.x, c.y).kind();
    if (k != CELL_FLOOR && k != CELL_GOLD) return false;
    // From here on the cell has the right floor, and what remains is what lies or burns on it, the
    // mode's special cells and the mode's opening ticks without bombs.
    if (blocking_dynamite_at(game, c.x, c.y)) return false;
    if (game.flames[cell_index(c.x, c.y, game.width)].burn > 0) return false;
    if (!special_map_cell(game, c.x, c.y)) return false;
    return game.tick >= mode_traits(game.mode).no_bomb_ticks;
}

// Appends without duplicates and keeps the order of first appearance, so cells shared by two
// crossing blasts are listed once.
void join(std::vector<CellXY>& into, const std::vector<CellXY>& cells) {
    for (const CellXY c : cells) {
        if (!estopim_contains(into, c)) into.push_back(c);
    }
}

// A return dynamite's cell: walkable, no pending blast.
bool return_spot(const DangerView& view, CellXY c) {
    return walkable_for_estopim(view, c) && view.safe(c);
}

}  // namespace

// An off-grid cell reads as a blast due now, so safe() is false there and callers need no separate
// bounds check to reject it.
uint16_t DangerView::at(CellXY c) const {
    if (!game->in_grid(c.x, c.y)) return 0;
    return danger[cell_index(c.x, c.y, game->width)];
}

DangerView build_danger_view(const GameState& game, int32_t speed) {
    DangerView v;
    // The view keeps a pointer to the game, so it must not outlive it. The danger, players and
    // targets are copies and go stale once the game moves on.
    v.game = &game;
    v.danger = danger_map(game);
    for (size_t i = 0; i < v.danger.size(); ++i) {
        // Replaces the marker with a plain tick count, so later comparisons with arrival times and
        // fuses need no special case.
        if (v.danger[i] == DANGER_REMOTE) v.danger[i] = ESTOPIM_UNTIMED_BLAST;
        // Comes after the remote case so that a flame already burning wins over any later blast on
        // the same cell.
        if (i < game.flames.size() && game.flames[i].burn > 0) v.danger[i] = 0;
    }
    for (const PlayerState& p : game.players) {
        if (!p.standing()) continue;
        const CellXY cell{cell_of(p.x), cell_of(p.y)};
        v.players.push_back({p.x, p.y, cell});
        // A shielded player still blocks cells through the players list but is not hunted.
        if (p.shield_ticks == 0) v.targets.push_back(cell);
    }
    // The clamp keeps a speed of 0 or less from dividing by zero. The division rounds up, so walks
    // are never underestimated: speed 11 gives (11 + 255) / 11 = 24 ticks per cell.
    const auto s = static_cast<uint32_t>(std::max(speed, 1));
    v.ticks_per_cell = static_cast<int32_t>((s + 255u) / s);
    return v;
}

bool walkable_for_estopim(const DangerView& view, CellXY c) {
    const GameState& game = *view.game;
    if (!game.in_grid(c.x, c.y) || !floor_kind(game.cell_at(c.x, c.y).kind())) return false;
    if (blocking_dynamite_at(game, c.x, c.y)) return false;
    const int32_t cx = cell_centre(c.x);
    const int32_t cy = cell_centre(c.y);
    // A player blocks each cell whose centre is less than one cell away on both axes. One halfway
    // between two cells blocks both, while one centred exactly on the next cell leaves this one
    // free.
    return std::ranges::none_of(view.players, [&](const ViewPlayer& p) {
        return std::abs(p.x - cx) < CELL_UNITS && std::abs(p.y - cy) < CELL_UNITS;
    });
}

// Works in both directions: a pending blast too soon before or too soon after the new one counts.
// With a fuse of 180, a blast due in 100 leaves a gap of 80 and overlaps; one due in 90 leaves
// exactly 90 and passes.
bool blast_overlaps_pending(const DangerView& view, std::span<const CellXY> cells, uint32_t fuse) {
    return std::ranges::any_of(cells, [&](CellXY c) {
        const uint16_t d = view.at(c);
        if (d == NO_BLAST) return false;
        // Widened to a signed type because the pending blast may come later than the fuse, and an
        // unsigned difference would wrap.
        const int64_t gap = static_cast<int64_t>(fuse) - d;
        return std::abs(gap) < ESTOPIM_BLAST_GAP;
    });
}

// The tests run from cheap to costly, and the escape search comes last. It starts from the
// planting cell, as the boss stands there when the fuse begins.
std::optional<std::vector<CellXY>> plan_dynamite_at(const DangerView& view, CellXY c, uint8_t power,
                                                    uint16_t fuse) {
    if (!takes_a_stick(*view.game, c)) return std::nullopt;
    BlastCells blast = blast_cells(*view.game, c.x, c.y, power, false);
    if (!blast.special.empty()) return std::nullopt;
    if (blast_overlaps_pending(view, blast.cells, fuse)) return std::nullopt;
    if (!route_in_time(view, escape_route_from(view, c, blast.cells, fuse), fuse)) {
        return std::nullopt;
    }
    return std::move(blast.cells);
}

std::optional<Route> escape_route_from(const DangerView& view, CellXY start,
                                       std::span<const CellXY> blast, uint16_t fuse) {
    const auto found = estopim_search(
        view, start, ROUTE_EXPAND_DEPTH,
        [&](const SearchNode& n) {
            // The goal must be clear of the pending blasts in the view as well as of the new one,
            // which the view doesn't hold yet.
            return view.game->in_grid(n.cell.x, n.cell.y) && view.safe(n.cell) &&
                   !estopim_contains(blast, n.cell);
        },
        [&](CellXY n, int32_t arrival) { return !estopim_contains(blast, n) || arrival < fuse; });
    if (!found) return std::nullopt;
    return Route{found->depth, found->first};
}

// A missing route fails. Otherwise the comparison is strict: 3 cells at 24 ticks plus 20 of slack
// make 92, so a fuse of 93 is enough and one of 92 is not.
bool route_in_time(const DangerView& view, const std::optional<Route>& route, uint16_t fuse) {
    return route && route->depth * view.ticks_per_cell + ESTOPIM_ROUTE_SLACK < fuse;
}

CatchReach catch_reach(uint8_t difficulty) {
    return difficulty >= HARD_DIFFICULTY ? CatchReach::Onto : CatchReach::Beside;
}

// For a target at (5, 5), a blast reaching only (5, 4) catches with Beside and misses with Onto.
// Diagonal neighbours never count.
bool blast_catches(CellXY target, std::span<const CellXY> blast, CatchReach reach) {
    if (estopim_contains(blast, target)) return true;
    if (reach == CatchReach::Onto) return false;
    return std::ranges::any_of(
        DIRECTIONS, [&](Direction d) { return estopim_contains(blast, step_from(target, d)); });
}

uint8_t find_plant_step(const DangerView& view, CellXY boss, CellXY target,
                        const file::Plantar& plant, CatchReach reach) {
    const auto found = estopim_search(
        view, boss, PLANT_EXPAND_DEPTH,
        [&](const SearchNode& n) {
            if (!view.game->in_grid(n.cell.x, n.cell.y) || !view.safe(n.cell)) return false;
            // Keeps the planting cell at least `perto` steps from the target, and spares the
            // nested escape search below for cells that are too close.
            if (manhattan(n.cell, target) < plant.perto) return false;
            const auto blast = plan_dynamite_at(view, n.cell, plant.fogo, plant.vesko);
            return blast && blast_catches(target, *blast, reach);
        },
        ANY);
    return found ? found->first : ROUTE_NONE;
}

// Shares the plant search's walk but looks for safety alone. It gives nothing when no calm cell
// lies within 12 steps.
std::optional<Route> flee_step(const DangerView& view, CellXY boss) {
    const auto found = estopim_search(
        view, boss, ROUTE_EXPAND_DEPTH,
        [&](const SearchNode& n) {
            return view.game->in_grid(n.cell.x, n.cell.y) && view.safe(n.cell);
        },
        ANY);
    if (!found) return std::nullopt;
    return Route{found->depth, found->first};
}

ReturnChoice choose_return_cell(GameState& game, const BossState& boss, const file::Sumir& vanish,
                                uint16_t ticks_left) {
    const CellXY here{cell_of(boss.x), cell_of(boss.y)};
    // Built anew with the return speed, so the escape routes below are timed for the boss as it
    // will walk after coming back.
    const DangerView view = build_danger_view(game, ESTOPIM_RETURN_SPEED);
    if (view.targets.empty() || game.width < 3 || game.height < 3) return {here, {}, false};
    CellXY near = view.targets.front();
    // The strict comparison leaves ties with the earlier player, which keeps the choice
    // repeatable.
    for (const CellXY t : view.targets) {
        if (manhattan(t, here) < manhattan(near, here)) near = t;
    }
    // Pending blasts are counted from now, so the return sticks must be too: with 60 ticks left
    // and a fuse of 120 they go off in 180.
    const uint32_t goes_off = static_cast<uint32_t>(ticks_left) + vanish.vesko;
    struct Candidate {
        ReturnChoice choice;
        int32_t score = 0;
    };
    std::vector<Candidate> candidates;
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            const CellXY c{col, row};
            const int32_t d = manhattan(c, near);
            if (d < RETURN_NEAR || d > RETURN_FAR || !return_spot(view, c)) continue;
            std::vector<CellXY> sticks{c};
            // The second stick goes on the neighbour nearest the target, the earlier direction
            // winning ties. A cell with no free neighbour is dropped rather than used with one
            // stick.
            if (vanish.dinamites >= 2) {
                std::optional<CellXY> second;
                for (const Direction dir : DIRECTIONS) {
                    const CellXY n = step_from(c, dir);
                    if (!return_spot(view, n)) continue;
                    if (!second || manhattan(n, near) < manhattan(*second, near)) second = n;
                }
                if (!second) continue;
                sticks.push_back(*second);
            }
            std::vector<CellXY> blast;
            bool explosive = false;
            for (const CellXY s : sticks) {
                const BlastCells b = blast_cells(game, s.x, s.y, vanish.fogo, false);
                explosive = explosive || !b.special.empty();
                join(blast, b.cells);
            }
            if (explosive || blast_overlaps_pending(view, blast, goes_off)) continue;
            // Uses the fuse alone, without ticks_left, because the boss can only start walking
            // once it is back. The route must leave the joined blast of both sticks.
            if (!route_in_time(view, escape_route_from(view, c, blast, vanish.vesko),
                               vanish.vesko)) {
                continue;
            }
            // The first stick is the return cell itself, and extras lists only the others.
            sticks.erase(sticks.begin());
            // Distance 3 scores 0, distances 2 and 4 score 1, and 5 scores 2; lower is better.
            candidates.push_back({{c, std::move(sticks), true}, std::abs(d - RETURN_BEST)});
        }
    }
    // Must come before the minimum, which needs at least one element. Leaving here also means that
    // no random number is drawn.
    if (candidates.empty()) return {here, {}, false};
    const int32_t best =
        std::ranges::min(candidates, {}, [](const Candidate& c) { return c.score; }).score;
    std::erase_if(candidates, [&](const Candidate& c) { return c.score != best; });
    // Drawn even when one candidate is left, so the generator's use depends only on there being
    // candidates.
    const auto pick =
        static_cast<size_t>(below(game.rng, static_cast<uint32_t>(candidates.size())));
    return std::move(candidates[pick].choice);
}

std::optional<std::vector<CellXY>> return_blast_cells(const GameState& game, const BossState& boss,
                                                      uint8_t power) {
    if (!boss.point) return std::nullopt;
    std::vector<CellXY> out = blast_cells(game, boss.point->x, boss.point->y, power, false).cells;
    // Pieces hold fixed-point positions and are turned into cells here, whereas the point is
    // already a cell.
    for (const BossPiece& p : boss.pieces) {
        join(out, blast_cells(game, cell_of(p.a), cell_of(p.b), power, false).cells);
    }
    return out;
}

namespace {

// Keeps the order of DIRECTIONS, and the result is empty when the boss is hemmed in.
template <class Rule>
std::vector<Direction> steps_where(const DangerView& view, CellXY boss, const Rule& rule) {
    std::vector<Direction> out;
    for (const Direction d : DIRECTIONS) {
        const CellXY n = step_from(boss, d);
        if (walkable_for_estopim(view, n) && view.safe(n) && rule(n)) out.push_back(d);
    }
    return out;
}

}  // namespace

std::vector<Direction> steps_changing_distance(const DangerView& view, CellXY boss, CellXY target,
                                               bool away) {
    const int32_t d = manhattan(boss, target);
    return steps_where(view, boss, [&](CellXY n) {
        return away ? manhattan(n, target) > d : manhattan(n, target) < d;
    });
}

std::vector<Direction> safe_steps(const DangerView& view, CellXY boss) {
    return steps_where(view, boss, [](CellXY) { return true; });
}

std::vector<Direction> steps_toward_barrels(const DangerView& view, CellXY boss, CellXY target,
                                            int32_t near, int32_t far,
                                            std::span<const CellXY> barrels) {
    if (barrels.empty()) return {};
    const int32_t here = min_manhattan(barrels, boss);
    // The nearest barrel may change with the step; only the smallest distance has to shrink.
    return steps_where(view, boss, [&](CellXY n) {
        const int32_t d = manhattan(n, target);
        return d >= near && d <= far && min_manhattan(barrels, n) < here;
    });
}

int32_t min_manhattan(std::span<const CellXY> cells, CellXY c) {
    // Doubles as a ceiling, so distances beyond 99 also read as 99.
    int32_t best = 99;
    for (const CellXY x : cells) best = std::min(best, manhattan(x, c));
    return best;
}

std::vector<CellXY> standing_barrels(const GameState& game) {
    std::vector<CellXY> out;
    for (size_t i = 0; i < game.cells.size(); ++i) {
        if (game.cells[i].kind() == CELL_BARREL) out.push_back(cell_at_index(i, game.width));
    }
    return out;
}

}  // namespace dunavrel_core
