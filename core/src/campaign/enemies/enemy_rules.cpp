// Where enemies may step, and the boss's advice to the bots.
#include "core/src/campaign/enemies/enemy_rules.hpp"

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {

namespace {

// Two read-only questions about the game state are answered here: whether a movement class may
// step onto a cell, and what the boss advises a bot. The cell test goes from grid bounds through
// cell kind, dynamite and campaign blockers to the swimmer's water rule, and the first failure
// refuses the step. The bounds test has to stay first, because the later ones read the cell.
bool passes_over_crates(uint8_t cls) {
    return cls == ENEMY_CLASS_FLYER || cls == ENEMY_CLASS_GHOST;
}

bool kind_allowed(uint8_t kind, uint8_t cls) {
    if (kind == CELL_FLOOR || kind == CELL_ITEM || kind == CELL_GOLD) return true;
    return passes_over_crates(cls) && (kind <= 2 || kind == CELL_CRATE);
}

bool water_at(const GameState& game, int32_t col, int32_t row) {
    const Layout& layout = game_map_def(game);
    // Only the upper bounds are tested: negative coordinates must already have been refused, as
    // enemy_can_enter_cell does with in_grid.
    if (col >= layout.width || row >= layout.height) return false;
    const size_t i = cell_index(col, row, layout.width);
    return i < layout.features.size() && layout.features[i].tag == FeatureTag::Water;
}

}  // namespace

bool enemy_can_enter_cell(const GameState& game, bool objects_block, uint8_t cls, int32_t col,
                          int32_t row) {
    if (!game.in_grid(col, row)) return false;
    if (!kind_allowed(game.cell_at(col, row).kind(), cls)) return false;
    if ((!passes_over_crates(cls) || objects_block) && blocking_dynamite_at(game, col, row))
        return false;
    if (on_campaign_level(game) &&
        (living_boss_covers(game, col, row) || sleeping_mimic_at(game, col, row)))
        return false;
    // Water is an extra demand on swimmers, who must pass every test above too: a crate standing
    // on water still stops them.
    if (cls == ENEMY_CLASS_SWIMMER)
        return game.mode != Mode::BattleRoyale && water_at(game, col, row);
    return true;
}

BotAdvice boss_bot_hint(const GameState& game, uint8_t player) {
    const std::optional<LevelBoss> boss = level_boss(game);
    if (!boss || !boss->behaviour || !boss->active()) return {};
    const BossDef* def = boss->def();
    if (!def) return {};
    return boss->behaviour->bot_hint(game, *boss->record, *def, player);
}

}  // namespace dunavrel_core
