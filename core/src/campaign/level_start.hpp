// Starting a campaign level: its level state, and the level's part of every round start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct GameState;

// The kits the level players bring into a level, by player index 0-3.
using CarriedKits = std::array<Kit, 4>;

// What the campaign hands to a level start besides the level, its players and difficulty.
struct LevelStart {
    uint16_t level_index = 0;         // catalogue index
    std::optional<MapId> custom_map;  // a custom map in campaign form
    uint8_t lives = 0;                // shared by the level players
    uint8_t friendly_fire = 0;        // 1: a teammate's flame hurts
    CarriedKits kits{};
    RunValues run_values{};  // the run's own values, kept for the campaign
};

// The level state of a level at its start: switches, key and target counts, miners and the
// boss with its starting health, everything else empty or zero, no outcome yet. Level players
// are held to 1-4; difficulty is 0 easy, 1 normal, 2 hard. The boss is set up by the behaviour
// the campaign plays it with.
[[nodiscard]] LevelState instantiate_arena(const CampaignSource& campaign,
                                           const CampaignLevel& level, uint8_t level_players,
                                           uint8_t difficulty, const LevelStart& start);

// The kits the level state was started with (empty kits when it holds none).
[[nodiscard]] CarriedKits carried_kits(const LevelState& level);

// A boss's starting health from its base life, the difficulty and the level players;
// saturates at 255.
[[nodiscard]] uint8_t boss_starting_health(uint8_t life, uint8_t difficulty, uint8_t level_players);

// A player's kit on entering the level: the larger levels of the two kits and the power-ups of
// either, the detonator before the pierce and the pierce before the black powder.
[[nodiscard]] Kit merge_kits(const Kit& carried, const Kit& level_kit);

// The level's part of a round start, after the grid and the players' fresh lives: the kits of
// the level players, the level's actors (by difficulty and level players) and an enemy on every
// nest. One draw per enemy placed, for its facing, in that order.
void begin_level_round(GameState& game, const CampaignLevel& level);

}  // namespace dunavrel_core
