// The bots' yes/no questions about dynamite: can it get away after laying, does a stick trap a
// rival, a random stick now and then, and when to fire the detonator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/src/bots/bot_route.hpp"
#include "core/src/bots/threat_map.hpp"

namespace dunavrel_core {

struct GameState;

// Whether the bot, standing on the mover's cell, could lay a stick there and still reach a
// safe cell. `shared` is this tick's bot_independent_threats, when built, and `forecast` its
// dynamite forecast.
[[nodiscard]] bool can_escape_after_bomb(const GameState& game, size_t slot, const Mover& mover,
                                         uint8_t power, bool pierce, const ThreatWindow& window,
                                         std::span<const CellThreat> shared = {},
                                         DynamiteForecast* forecast = nullptr);

// Whether a stick at the cell would leave some rival within reach with no safe cell at all.
[[nodiscard]] bool traps_enemy(const GameState& game, size_t slot, int32_t col, int32_t row,
                               uint8_t power, bool pierce, std::span<const CellThreat> shared = {},
                               DynamiteForecast* forecast = nullptr);

// The odd stick of the Rookie and Easy bots: a hash of cell, slot and 12-tick slice under
// `percent` (a ninth of it with no hostile within six cells).
[[nodiscard]] bool random_bomb_roll(const GameState& game, size_t slot, int32_t col, int32_t row,
                                    std::span<const CellXY> hostiles, uint8_t percent);

// Whether to fire the remote charge now; never when its blast covers the bot's own cell.
[[nodiscard]] bool should_detonate(const GameState& game, size_t slot,
                                   std::span<const CellXY> hostiles);

// On campaign levels: the bot has left a remote charge lying for more than 599 ticks.
[[nodiscard]] bool stale_remote_bomb(const GameState& game, size_t slot);

}  // namespace dunavrel_core
