// The stranded-enemy pass of sudden death.
#include "core/src/campaign/stranded.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Removes enemies from a campaign level once its sudden death has begun. Each pass drops counters
// whose enemy is gone, asks track_stranded_enemy about every remaining enemy, then swaps in the
// survivors and reports the removed ones as kills by NOBODY. The flood of the reachable region is
// made only every STRANDED_REGION_EVERY ticks; in between, the pass gets a null region.
constexpr uint8_t NOBODY = 31;

// Every cell the players can walk to, walls aside, from the spawns, the standing players and
// the cells the falling walls spare.
std::vector<bool> reachable_region(const GameState& game, const LevelState& level) {
    std::vector<bool> marked(static_cast<size_t>(std::max(game.width, 0)) *
                                 static_cast<size_t>(std::max(game.height, 0)),
                             false);
    std::deque<CellXY> queue;
    const auto seed = [&](CellXY c) {
        // Seeds are not tested for walls, so a spawn already buried by a falling wall still starts
        // the flood. Marking a cell before it is queued lets it enter the queue at most once.
        if (!game.in_grid(c.x, c.y)) return;
        const size_t i = cell_index(c.x, c.y, game.width);
        if (marked[i]) return;
        marked[i] = true;
        queue.push_back(c);
    };
    for (const CellXY& c : game.spawns) seed(c);
    for (const PlayerState& p : game.players) {
        if (p.standing()) seed({cell_of(p.x), cell_of(p.y)});
    }
    for (const CellXY& c : level.spared_cells) seed(c);
    while (!queue.empty()) {
        const CellXY c = queue.front();
        queue.pop_front();
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y)) continue;
            const size_t i = cell_index(n.x, n.y, game.width);
            // Only CELL_WALL stops the flood. A closed door counts as passable, so enemies behind
            // one are still in the region.
            if (marked[i] || game.cell_at(n.x, n.y).kind() == CELL_WALL) continue;
            marked[i] = true;
            queue.push_back(n);
        }
    }
    return marked;
}

}  // namespace

void stranded_pass(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    if (mode_traits(game.mode).timed) return;
    if (!game.rules.sudden_death || game.tick < game.time_limit_ticks()) return;
    if (level->enemies.empty()) return;

    std::optional<std::vector<bool>> region;
    if (game.tick % STRANDED_REGION_EVERY == 0) region = reachable_region(game, *level);
    const bool spiral_used_up = next_wall_drops(game, 1).empty();
    // Counters are matched by serial, since an enemy's place in the list shifts whenever another
    // one is removed.
    std::erase_if(level->stranded_ticks, [&](const StrandedTicks& s) {
        return std::ranges::none_of(level->enemies,
                                    [&](const Enemy& e) { return e.serial == s.serial; });
    });

    std::vector<RemovedEnemy> removed;
    StrandedPass pass{level->stranded_ticks,       spiral_used_up, campaign_of(game).enemies(),
                      region ? &*region : nullptr, game.width,     removed};
    // The survivors go to a new list in their old order; `level->enemies` stays untouched while
    // the loop reads it.
    std::vector<Enemy> kept;
    kept.reserve(level->enemies.size());
    for (const Enemy& e : level->enemies) {
        if (track_stranded_enemy(pass, e)) kept.push_back(e);
    }
    level->enemies = std::move(kept);
    // The sum is taken in a wider type and then limited: 65534 kills plus 3 removed stays at 65535
    // instead of wrapping to 1.
    level->kills = saturating_cast<uint16_t>(level->kills + removed.size());
    for (const RemovedEnemy& r : removed) {
        game.events.push_back(GameEvent::enemy_died(r.cell.x, r.cell.y, r.kind, NOBODY));
    }
}

}  // namespace dunavrel_core
