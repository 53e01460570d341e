// The fair-warning test of planned boss moves, and the boss's threat and warning queries.
#include "core/src/campaign/boss/escape_check.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/text_join.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Walking speeds the check assumes, in units per tick: a starting player, and one on water.
constexpr int32_t WALK_SPEED = 11;
constexpr int32_t SLOW_WALK_SPEED = 7;

std::string escape_cell_text(CellXY c) {
    return join_text({"(", std::to_string(c.x), ", ", std::to_string(c.y), ")"});
}

// The grid test comes first, so `cell_at` is asked only about cells inside the map.
bool walkable(const GameState& game, int32_t col, int32_t row) {
    return game.in_grid(col, row) && is_open_ground(game.cell_at(col, row));
}

// What the searches read, worked out once per check: each search only walks a few cells, and
// the layout lookup behind a cell's feature is not cheap.
struct EscapeGrid {
    int32_t width = 0;
    std::vector<uint8_t> open;     // walkable and not the boss's
    std::vector<uint8_t> in_move;  // struck by the move
    std::vector<uint32_t> enter;   // ticks to step onto the cell, belts aside
    bool belts = false;
};

// `blocked` is called for each walkable cell and must hold a function, since an empty
// std::function throws when called. The vectors share one cell index, so a cell's openness, its
// strike flag and its cost are read at the same position.
EscapeGrid escape_grid(const GameState& game, const PlannedMove& move, const BlockedCell& blocked) {
    // Clamped before the cast: a negative product would turn into a huge size_t.
    const size_t count = static_cast<size_t>(std::max(game.width * game.height, 0));
    // The values follow the field order of EscapeGrid: width, open, in_move, enter, belts.
    // Reordering the fields means reordering this list.
    EscapeGrid g{game.width, std::vector<uint8_t>(count, 0), std::vector<uint8_t>(count, 0),
                 std::vector<uint32_t>(count, 0), trick_slot<BeltsState>(game) != nullptr};
    // Slow cells count only where the layout's features act, as map_cell_at has it.
    const Layout* layout = mode_traits(game.mode).layout_features ? &game_map_def(game) : nullptr;
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            const size_t i = cell_index(col, row, game.width);
            g.open[i] = walkable(game, col, row) && !blocked(col, row) ? 1 : 0;
            // The layout is bounded and indexed by its own width and height, which need not match
            // the game's; a cell beyond the layout counts as dry.
            const bool slow =
                layout && col < layout->width && row < layout->height &&
                layout->features[cell_index(col, row, layout->width)].tag == FeatureTag::Water;
            // Whole division plus one, so a step is never counted too short. With 256 units to a
            // cell, dry ground costs 256 / 11 + 1 = 24 ticks and water 256 / 7 + 1 = 37.
            g.enter[i] =
                static_cast<uint32_t>(CELL_UNITS / (slow ? SLOW_WALK_SPEED : WALK_SPEED) + 1);
        }
    }
    // Move cells outside the grid are dropped, and a cell listed twice just sets the same flag
    // again.
    for (const CellXY c : move.cells) {
        if (game.in_grid(c.x, c.y)) g.in_move[cell_index(c.x, c.y, game.width)] = 1;
    }
    return g;
}

using Entry = std::tuple<uint32_t, int32_t, int32_t>;  // cost, column, row

// Least walking time from `start` to any cell outside the move; none when no such cell can be
// reached. Ties pop by column, then row.
std::optional<uint32_t> escape_ticks(const GameState& game, const EscapeGrid& grid, CellXY start,
                                     std::vector<uint32_t>& best, std::vector<Entry>& heap) {
    // The standard heap functions keep the largest item on top; comparing with greater turns that
    // round, so the cheapest entry comes out first.
    constexpr auto later = std::greater<>{};
    std::ranges::fill(best, std::numeric_limits<uint32_t>::max());
    heap.clear();
    best[cell_index(start.x, start.y, grid.width)] = 0;
    // One entry is already a heap, so no push_heap is needed here.
    heap.push_back({0, start.x, start.y});
    while (!heap.empty()) {
        std::ranges::pop_heap(heap, later);
        const auto [cost, col, row] = heap.back();
        heap.pop_back();
        const size_t here = cell_index(col, row, grid.width);
        // A cell is pushed again whenever a cheaper way to it turns up; the older, dearer entries
        // stay in the heap and are skipped here.
        if (cost > best[here]) continue;
        // Tested when a cell is popped, not when it is pushed: only then is its cost known to be
        // the least, because no step costs less than 0.
        if (grid.in_move[here] == 0) return cost;
        for (const Direction d : DIRECTIONS) {
            const int32_t nc = col + dir_dx(d);
            const int32_t nr = row + dir_dy(d);
            if (!game.in_grid(nc, nr)) continue;
            const size_t there = cell_index(nc, nr, grid.width);
            if (grid.open[there] == 0) continue;
            const auto k = grid.enter[there];
            // With belts the time depends on the cell left and the direction as well, so it is
            // worked out for each step. The clamp at 0 keeps a negative result from wrapping to a
            // huge cost in the unsigned cast.
            const uint32_t step =
                grid.belts ? static_cast<uint32_t>(std::max(
                                 move_step_ticks(game, col, row, d, static_cast<int32_t>(k)), 0))
                           : k;
            const uint32_t next = cost + step;
            if (next >= best[there]) continue;
            best[there] = next;
            heap.push_back({next, nc, nr});
            std::ranges::push_heap(heap, later);
        }
    }
    return std::nullopt;
}

}  // namespace

void check_move_vs_dynamite(const GameState& game, const PlannedMove& move,
                            std::vector<MoveProblem>& problems) {
    for (const Dynamite& d : game.dynamite) {
        // Only enemy-owned sticks that pass the blocking test and are not barrel charges are
        // compared; a player's own dynamite never refuses a move.
        if (!is_blocking_dynamite(d) || d.owner != ENEMY_OWNER || d.barrel != 0) continue;
        // The difference is signed, so a stick going off before or after the strike counts alike.
        // For a warning of 120, fuses from 31 to 209 clash, while 30 and 210 do not.
        if (std::abs(static_cast<int32_t>(d.fuse) - move.warning) >= DYNAMITE_CLASH_TICKS) continue;
        const CellXY at{cell_of(d.x), cell_of(d.y)};
        // Worked out once per stick. A move cell inside the blasts of two sticks is reported
        // twice, once for each.
        const BlastCells blast = blast_cells(game, at.x, at.y, d.power, d.pierce != 0);
        for (const CellXY c : move.cells) {
            if (std::ranges::find(blast.cells, c) == blast.cells.end()) continue;
            problems.push_back(
                {join_text({"célula ", escape_cell_text(c),
                            ": o golpe novo cai junto com a dinamite de ", escape_cell_text(at)}),
                 PROBLEM_DYNAMITE});
        }
    }
}

bool boss_move_escape_check(const GameState& game, const PlannedMove& move,
                            const BlockedCell& blocked, std::vector<MoveProblem>* problems) {
    // Collected locally, so the verdict is the same when the caller passes no list. A given list
    // is replaced, not added to.
    std::vector<MoveProblem> found;
    check_move_vs_dynamite(game, move, found);
    // A warning no longer than the slack leaves 0 ticks instead of a negative number turned into a
    // huge unsigned one. A warning of 100 leaves 70.
    const uint32_t allowance =
        move.warning > ESCAPE_SLACK_TICKS ? move.warning - ESCAPE_SLACK_TICKS : 0;
    const EscapeGrid grid = escape_grid(game, move, blocked);
    // Both buffers are shared by all the searches below, which saves an allocation for each start
    // cell.
    std::vector<uint32_t> best(grid.open.size());
    std::vector<Entry> heap;
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            const size_t i = cell_index(col, row, game.width);
            // A search starts only where a player could be standing when the strike lands: on a
            // struck cell that is walkable and not the boss's.
            if (grid.in_move[i] == 0 || grid.open[i] == 0) continue;
            const CellXY start{col, row};
            const std::optional<uint32_t> c = escape_ticks(game, grid, start, best, heap);
            if (!c) {
                found.push_back({join_text({"célula ", escape_cell_text(start), ": sem saída"}),
                                 PROBLEM_ESCAPE});
            } else if (*c > allowance) {
                // An escape that takes exactly the allowance still passes. With a warning of 60
                // the allowance is 30, so a way out in 24 ticks is fine and one in 48 is refused.
                found.push_back(
                    {join_text({"célula ", escape_cell_text(start), ": fuga em ",
                                std::to_string(*c), " passos, aviso permite ",
                                std::to_string(allowance), " (aviso ", std::to_string(move.warning),
                                " − folga ", std::to_string(ESCAPE_SLACK_TICKS), ")"}),
                     PROBLEM_ESCAPE});
            }
        }
    }
    // Read before the list is moved out, as `found` has no dependable content afterwards.
    const bool fair = found.empty();
    if (problems) *problems = std::move(found);
    return fair;
}

int32_t boss_threatens_cell(const GameState& game, int32_t col, int32_t row, int32_t ticks) {
    const std::optional<LevelBoss> boss = level_boss(game);
    // `active()` reads only the record, so an intro or dying boss is turned away before the
    // costlier definition lookup.
    if (!boss || !boss->behaviour || !boss->active()) return 0;
    const BossDef* def = boss->def();
    if (!def) return 0;
    return boss->behaviour->threatens_cell(game, *boss->record, *def, col, row, ticks);
}

// Unlike the threat query, this has no `active()` test and needs no definition: the behaviour is
// asked in the intro and while dying too, and decides for itself what it is warning of.
std::optional<WarningCells> boss_warning_cells(const GameState& game) {
    const std::optional<LevelBoss> boss = level_boss(game);
    if (!boss || !boss->behaviour) return std::nullopt;
    return boss->behaviour->warning_cells(game, *boss->record);
}

}  // namespace dunavrel_core
