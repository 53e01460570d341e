// The spider's drop from the ceiling: a player picked by chance, then a landing cell near it.
#include <algorithm>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/planned_moves.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

constexpr uint16_t SPIDER_RETRY_TICKS = 30;
constexpr int32_t MIN_DROP_REACH = 2;
// The spider never lands right next to a player.
constexpr int32_t MIN_PLAYER_GAP = 2;

}  // namespace

void spider_drop(GameState& game, Enemy& spider, const EnemyDef& def) {
    const std::vector<PlayerCell> players = alive_player_cells(game.players);
    if (players.empty()) {
        spider.timer = SPIDER_RETRY_TICKS;
        return;
    }
    const PlayerCell& aim = players[below(game.rng, players.size())];
    const CellXY p{aim.col, aim.row};
    const int32_t reach = std::max(def.alcance, MIN_DROP_REACH);
    std::vector<CellXY> cells;
    // Row-major over the cells within reach of the player: nothing farther can qualify.
    for (int32_t y = std::max(p.y - reach, 0); y <= std::min(p.y + reach, game.height - 1); ++y) {
        for (int32_t x = std::max(p.x - reach, 0); x <= std::min(p.x + reach, game.width - 1);
             ++x) {
            const CellXY c{x, y};
            if (manhattan(c, p) > reach || game.cell_at(x, y).kind() != CELL_FLOOR) continue;
            if (blocking_dynamite_at(game, x, y) || cell_burning(game, c)) continue;
            const bool clear = std::ranges::all_of(players, [&](const PlayerCell& q) {
                return manhattan(c, {q.col, q.row}) >= MIN_PLAYER_GAP;
            });
            if (clear) cells.push_back(c);
        }
    }
    if (cells.empty()) {
        spider.timer = SPIDER_RETRY_TICKS;
        return;
    }
    const CellXY land = cells[below(game.rng, cells.size())];
    spider.x = cell_centre(land.x);
    spider.y = cell_centre(land.y);
    set_state(spider, EnemyState::Shadow, def.aviso);
    game.events.push_back(GameEvent::at(EventKind::SpiderShadow, land.x, land.y));
}

}  // namespace dunavrel_core
