// What the enemy step's files share: definitions, entry tests, nearby players and the search.
#include "core/src/campaign/enemies/enemy_common.hpp"

#include <limits>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core::enemy_detail {

// Answers the questions enemy code asks about the game: which definition a kind has, whether an
// enemy may enter a cell, and what stands or burns there. The entry test feeds the definition's
// flag and movement class to the map's rule, and entry_test wraps it for callers that need a
// function. The search leaves passability and goal to its caller. An unloaded campaign gives an
// empty table, so enemy_def_of then returns null for every kind.
std::span<const EnemyDef> enemy_table(const GameState& game) {
    const CampaignSource& source = campaign_of(game);
    if (!source.loaded()) return {};
    return source.enemies();
}

const EnemyDef* enemy_def_of(const GameState& game, uint8_t kind) {
    const std::span<const EnemyDef> table = enemy_table(game);
    return kind < table.size() ? &table[kind] : nullptr;
}

bool can_enter(const GameState& game, const EnemyDef& def, CellXY c) {
    return enemy_can_enter_cell(game, def.dinamite_segura, movement_class(def), c.x, c.y);
}

// The returned test holds references to the game and the definition, so it must not outlive
// either.
EnemyEntryTest entry_test(const GameState& game, const EnemyDef& def) {
    return [&game, &def](int32_t col, int32_t row) { return can_enter(game, def, {col, row}); };
}

bool living_player_near(const GameState& game, CellXY c, int32_t reach) {
    for (const PlayerState& p : game.players) {
        if (p.alive && manhattan({cell_of(p.x), cell_of(p.y)}, c) <= reach) return true;
    }
    return false;
}

bool cell_burning(const GameState& game, CellXY c) {
    if (!game.in_grid(c.x, c.y)) return false;
    const size_t i = cell_index(c.x, c.y, game.width);
    return i < game.flames.size() && game.flames[i].burn > 0;
}

std::vector<Trolley>* trolleys_in_force(GameState& game) {
    auto* state = trick_slot<TrolleysState>(game);
    return state ? &state->trolleys : nullptr;
}

// The start cell is never tested with `passable`, so an enemy can search its way out of a cell it
// could not enter. Other cells reach `goal` only after passing `passable`.
std::optional<Found> search_from(const GameState& game, CellXY start,
                                 std::optional<uint32_t> max_steps,
                                 const std::function<bool(CellXY)>& passable,
                                 const std::function<bool(CellXY)>& goal) {
    if (!game.in_grid(start.x, start.y)) return std::nullopt;
    const size_t cells = static_cast<size_t>(game.width) * static_cast<size_t>(game.height);
    // Visited cells hold the step count; the queue never holds a cell twice, so it is bounded
    // by the grid.
    constexpr uint32_t UNSEEN = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> steps(cells, UNSEEN);
    std::vector<Direction> first(cells, Direction::None);
    std::vector<CellXY> queue;
    queue.reserve(cells);
    steps[cell_index(start.x, start.y, game.width)] = 0;
    queue.push_back(start);
    for (size_t head = 0; head < queue.size(); ++head) {
        const CellXY c = queue[head];
        const size_t ci = cell_index(c.x, c.y, game.width);
        if (goal(c)) return Found{c, first[ci], steps[ci]};
        // A cell at the limit is still tested as a goal but not expanded, so a limit of 0 looks at
        // the start alone.
        if (max_steps && steps[ci] >= *max_steps) continue;
        for (const Direction d : DIRECTIONS) {
            const CellXY n = step_cell(c, d);
            if (!game.in_grid(n.x, n.y)) continue;
            const size_t ni = cell_index(n.x, n.y, game.width);
            if (steps[ni] != UNSEEN || !passable(n)) continue;
            steps[ni] = steps[ci] + 1;
            // Neighbours of the start record their own direction and later cells inherit it, so no
            // path has to be walked back.
            first[ni] = steps[ci] == 0 ? d : first[ci];
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

}  // namespace dunavrel_core::enemy_detail
