// The crystal-bent ray path.
#include "core/src/campaign/ray_path.hpp"

#include <algorithm>

#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {

namespace {

// A cell kind the game never uses: outside campaign levels a straight ray passes it.
constexpr uint8_t UNUSED_CELL_KIND = 6;

// Cells outside the grid stop the ray, and kinds numbered above CELL_DOOR let it pass. A new cell
// kind therefore blocks or passes rays according to its number.
bool lets_ray_through(const GameState& game, int32_t x, int32_t y, bool campaign, bool bend) {
    if (!game.in_grid(x, y)) return false;
    const uint8_t k = game.cell_at(x, y).kind();
    if (k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD || k > CELL_DOOR) return true;
    return !campaign && !bend && k == UNUSED_CELL_KIND;
}

}  // namespace

std::vector<RayPathCell> trace_ray_path(const GameState& game, CellXY start, Direction dir,
                                        int32_t length, bool bend) {
    std::vector<RayPathCell> path;
    // A negative length gives an empty path. The cap also ends a ray that crystals send round in a
    // circle, since nothing here remembers visited cells.
    const int32_t n = std::clamp(length, 0, RAY_PATH_MAX);
    if (dir == Direction::None) return path;
    const bool campaign = on_campaign_level(game);
    CellXY at = start;
    for (int32_t i = 0; i < n; ++i) {
        // The step comes before the tests, so the contents of the start cell never stop the ray.
        at = {at.x + dir_dx(dir), at.y + dir_dy(dir)};
        if (campaign &&
            (living_boss_covers(game, at.x, at.y) || sleeping_mimic_at(game, at.x, at.y)))
            break;
        const Cell c = game.cell_at(at.x, at.y);
        if (game.in_grid(at.x, at.y) && c.kind() == CELL_CRYSTAL) {
            if (!bend) break;
            const Direction out = crystal_turn(dir, c);
            // A crystal cell uses up one step like any other. It is stored before `dir` changes,
            // so the cell keeps both the entry and the exit direction.
            path.push_back({at.x, at.y, dir, out});
            dir = out;
            continue;
        }
        if (!lets_ray_through(game, at.x, at.y, campaign, bend)) break;
        path.push_back({at.x, at.y, dir, dir});
    }
    return path;
}

}  // namespace dunavrel_core
