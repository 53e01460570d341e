// The 21 stages of a tick of play. What a stage sees is what the stages before it left.
#include "core/src/match/tick.hpp"

#include "core/src/bots/bot_stage.hpp"
#include "core/src/campaign/level_tick.hpp"
#include "core/src/campaign/switches_doors.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/pick_up.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

bool level_decided(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->outcome != LevelOutcome::None;
}

// Stage 7: the enemy step, slow cells, the boss phase step, the freed miners.
void campaign_creatures(GameState& game) {
    campaign_creatures_stage(game);
}

// Stage 12: flames and enemies, the boss contact, miners stunned by flames.
void campaign_enemies_and_flames(GameState& game) {
    campaign_flames_stage(game);
}

// Stage 14: zone events, radar, breath in the gas; in teams, the rescue.
void battle_royale(GameState& game) {
    battle_royale_zone_and_gas(game);
    const auto& br = std::get<BattleRoyaleState>(game.mode_state);
    if (br.br_team_size >= 2) rescue_step(game);
}

// Stage 15 between the rescue and the remote clean-up: revive markers, the escape gas,
// banking at the cart, freeing miners.
void revive_markers_and_objectives(GameState& game) {
    campaign_objectives_stage(game);
}

void campaign_upkeep(GameState& game) {
    rescue_step(game);
    revive_markers_and_objectives(game);
    remote_cleanup(game);
}

void protection_countdown(GameState& game) {
    for (PlayerState& p : game.players) {
        if (p.alive && p.shield_ticks > 0) --p.shield_ticks;
    }
    if (mode_traits(game.mode).respawns) respawns(game);
}

// Stage 19: switches going out, door links and doors, the alternative exit.
void switches_and_doors(GameState& game) {
    switches_and_doors_step(game);
}

// Stage 20: waves and the elevator, the objective and the exits, the win, the failure check.
void level_end(GameState& game) {
    level_end_stage(game);
}

}  // namespace

void count_dead_ticks(GameState& game) {
    for (PlayerState& p : game.players) {
        if (!p.alive) p.dead_ticks = saturating_inc(p.dead_ticks);
    }
}

void step_game(GameState& game) {
    const bool campaign = on_campaign_level(game);
    game.tick += 1;
    age_flames(game);
    break_crates(game);
    bot_stage(game);
    player_stage(game);
    arena_tricks(game);
    if (campaign) campaign_creatures(game);
    dynamite_stage(game);
    fuse_stage(game);
    flame_damage(game);
    tricks_after_blasts(game);
    if (campaign) campaign_enemies_and_flames(game);
    items_and_curses(game);
    if (std::holds_alternative<BattleRoyaleState>(game.mode_state)) battle_royale(game);
    if (campaign) campaign_upkeep(game);
    sudden_death(game);
    protection_countdown(game);
    if (game.mode == Mode::GoldRush) gold_rush(game);
    // The level's outcome, once decided earlier in the tick, stands.
    if (campaign && !level_decided(game)) switches_and_doors(game);
    if (campaign && !level_decided(game)) level_end(game);
    count_dead_ticks(game);
}

}  // namespace dunavrel_core
