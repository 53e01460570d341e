// The campaign as a mode: the tick's campaign hooks, a level's end once its outcome is decided,
// and the tables through which the shared rules below reach the campaign.
#include "core/src/campaign/campaign_mode.hpp"

#include "core/src/campaign/check/route.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_setup.hpp"
#include "core/src/campaign/level_tick.hpp"
#include "core/src/campaign/switches_doors.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

void campaign_death(GameState& game, uint8_t slot) {
    book_level_death(game, slot);
}

EndResult campaign_end_check(const GameState& game) {
    const auto& level = std::get<LevelState>(game.mode_state);
    if (level.outcome != LevelOutcome::None) return {EndCheck::LevelEnded, {}};
    return {};
}

namespace {

// Whether the level played holds the objective `Objective`.
template <class Objective>
bool level_objective_is(const GameState& game) {
    const CampaignLevel* def = game_level_def(game);
    return def && std::holds_alternative<Objective>(def->objective);
}

const Kit* level_start_kit(const GameState& game) {
    const CampaignLevel* def = game_level_def(game);
    return def && def->start_kit ? &*def->start_kit : nullptr;
}

}  // namespace

constinit const ModeHooks campaign_hooks{
    .creature_hit = &hit_enemy_at,
    .player_died = [](GameState& game, uint8_t slot, uint8_t) { campaign_death(game, slot); },
};

constinit const LevelHooks level_hooks{
    .escape_objective = &level_objective_is<ObjFuga>,
    .gold_objective = &level_objective_is<ObjOuro>,
    .in_escape_gas = &in_escape_gas,
    .bomb_escape_exists = &bomb_escape_exists,
    .player_set_up = &apply_level_player_setup,
    .route_cells = &route_cells,
    .switch_hit = &light_switch,
    .start_kit = &level_start_kit,
};

}  // namespace dunavrel_core
