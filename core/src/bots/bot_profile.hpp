// A bot's difficulty profile: how far it sees and how boldly it lays dynamite.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

struct BotProfile {
    int32_t flee_margin = 0;         // ticks of slack in the flee test
    int32_t bomb_value_percent = 0;  // percent of the mode's threshold a spot must reach
    uint16_t reaction_ticks = 0;     // another player's stick is seen from this age on
    uint8_t assumed_power_cap = 0;   // another player's stick is forecast with at most this power
    uint8_t bomb_cooldown = 0;       // ticks after laying before the next stick
    uint8_t idle_bomb_percent = 0;   // percent of the idle bomb roll
    uint8_t chain_aware = 0;         // chain reactions are forecast
    uint8_t sees_flying = 0;         // flying sticks are forecast
    uint8_t traps_enemies = 0;       // trapping an enemy may justify a stick
    friend bool operator==(const BotProfile&, const BotProfile&) = default;
};

// Rookie, Easy, Normal, Hard, then the profile every bot gets on a campaign level.
inline constexpr std::array<BotProfile, 5> BOT_PROFILES = {{
    {4, 220, 52, 2, 60, 18, 0, 0, 0},
    {10, 160, 28, 3, 40, 8, 0, 0, 0},
    {20, 100, 0, 255, 20, 0, 1, 1, 0},
    {30, 100, 0, 255, 20, 0, 1, 1, 1},
    {20, 100, 0, 255, 20, 0, 1, 1, 0},
}};
inline constexpr size_t CAMPAIGN_PROFILE = 4;

[[nodiscard]] constexpr const BotProfile& profile_of(BotLevel level) {
    return BOT_PROFILES[static_cast<size_t>(level)];
}

// The profile of the bot at `player`, by its level, or the campaign one on a campaign level.
[[nodiscard]] const BotProfile& bot_profile(const GameState& game, size_t player);

}  // namespace dunavrel_core
