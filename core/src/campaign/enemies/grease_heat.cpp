// The slug's grease trail and the geyser's heat, after each enemy's movement.
#include "core/src/campaign/enemies/grease_heat.hpp"

#include <algorithm>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// After an enemy's step, its cell may be greased and its heat updated. Grease cells of all slugs
// share one list in the level, where owner_serial tells whose limit a cell counts against. Heat is
// a countdown on the enemy itself, which enemy_walk reads to speed it up.
void lay_grease(GameState& game, LevelState& level, const Enemy& slug, const EnemyDef& def) {
    const CellXY at = enemy_cell(slug);
    std::vector<SlowCell>& cells = level.slow_cells;
    const auto here =
        std::ranges::find_if(cells, [&](const SlowCell& s) { return s.x == at.x && s.y == at.y; });
    if (here != cells.end()) {
        // Whoever greased the cell first keeps it; a later slug only freshens it.
        here->ticks_left = std::max(here->ticks_left, def.rastro);
        return;
    }
    cells.push_back({at.x, at.y, def.rastro, slug.serial});
    const auto keep = static_cast<ptrdiff_t>(std::max<int>(def.rastro_max, 1));
    const auto owned = [&](const SlowCell& s) { return s.owner_serial == slug.serial; };
    // New cells go to the back, so the first owned entry is the one laid earliest. With rastro_max
    // 3, a fourth cell gives 4 - 3 = 1 removal.
    for (ptrdiff_t extra = std::ranges::count_if(cells, owned) - keep; extra > 0; --extra) {
        cells.erase(std::ranges::find_if(cells, owned));
    }
    game.events.push_back(GameEvent::at(EventKind::GreaseLaid, at.x, at.y));
}

}  // namespace

void grease_and_heat(GameState& game, Enemy& enemy, const EnemyDef& def) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    if (def.rastro != 0) lay_grease(game, *level, enemy, def);
    if (def.quente == 0) return;
    const uint16_t hot_before = enemy.hot;
    enemy.hot = tick_down(enemy.hot);
    if (game.mode == Mode::BattleRoyale) return;
    const CellXY at = enemy_cell(enemy);
    const auto feature = map_cell_at(game, at.x, at.y);
    if (!feature || feature->tag != FeatureTag::Vent) return;
    // An enemy that stays on the vent is reset to `quente` each tick, so the event marks heating
    // from cold, not every tick spent there.
    if (hot_before <= 1) game.events.push_back(GameEvent::at(EventKind::EnemyHeated, at.x, at.y));
    enemy.hot = def.quente;
}

}  // namespace dunavrel_core
