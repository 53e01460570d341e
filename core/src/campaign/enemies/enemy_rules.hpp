// Rules the campaign enemies, the match step and the bots share: where an enemy may step, and
// the boss's advice to a bot.
#pragma once

#include <cstdint>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

struct GameState;

// Movement classes that pass over crates (flyers and ghosts) and the one that only swims.
inline constexpr uint8_t ENEMY_CLASS_FLYER = 2;
inline constexpr uint8_t ENEMY_CLASS_GHOST = 8;
inline constexpr uint8_t ENEMY_CLASS_SWIMMER = 9;

// Whether an enemy of movement class `cls` (its brain number) may step onto the cell.
// `objects_block` (the definition's dinamite_segura) matters for flyers and ghosts only: for
// every other class dynamite always blocks.
[[nodiscard]] bool enemy_can_enter_cell(const GameState& game, bool objects_block, uint8_t cls,
                                        int32_t col, int32_t row);

// The boss's advice to the bot at `player`: only on a campaign level whose definition names a
// boss, with the boss past its intro and not dying; kind 255 otherwise.
[[nodiscard]] BotAdvice boss_bot_hint(const GameState& game, uint8_t player);

}  // namespace dunavrel_core
