// Items on the arena: the pick-up, the effect of every item, curses and the pickaxe's dig.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/state/kinds.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

struct GameState;
struct PlayerState;

inline constexpr uint16_t CURSE_TICKS = 600;
inline constexpr uint16_t ROLLER_TICKS = 480;
inline constexpr uint8_t SPEED_CAP = 6;
inline constexpr uint16_t PICKAXE_BREAK_TICKS = 45;      // consecutive ticks of digging
inline constexpr int32_t CURSE_TOUCH_UNITS = HALF_CELL;  // closer than this on both axes passes

// Gives the curse for 600 ticks and reports it.
void curse_player(GameState& game, size_t player, CurseKind curse);

// Applies an item's effect to the player (not its removal from the grid, not its event). A
// curse item draws once whatever happens next.
void apply_item(GameState& game, size_t player, ItemKind item);

// Collects what lies on the player's cell.
void pick_up_at_player(GameState& game, size_t player);

// The pickaxe's dig into the crate ahead, after the player's movement.
void pickaxe_step(GameState& game, size_t player);

// Stage 13 of the tick: every player's second pick-up, curse timers, curses passed by touch,
// then the paint-roller timers.
void items_and_curses(GameState& game);

}  // namespace dunavrel_core
