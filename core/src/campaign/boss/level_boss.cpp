// The level's boss as every question about it reaches it.
#include "core/src/campaign/boss/level_boss.hpp"

#include <variant>

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/game_map.hpp"

namespace dunavrel_core {

const BossDef* level_boss_def(const GameState& game) {
    const CampaignLevel* level = game_level_def(game);
    return level && level->boss ? &*level->boss : nullptr;
}

std::optional<LevelBoss> level_boss(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return std::nullopt;
    return LevelBoss{&game, &*level->boss, boss_behaviour(level->boss->kind)};
}

std::optional<LevelBossMut> level_boss_mut(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return std::nullopt;
    return LevelBossMut{&game, &*level->boss, boss_behaviour(level->boss->kind)};
}

}  // namespace dunavrel_core
