// Players in the tick: input, facing, movement on the grid with lanes and corners, actions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;
struct PlayerState;
struct StartLevels;

// The hint of `move_player`: a Direction byte, none, or a forced move that skips the lane
// and corner checks.
inline constexpr uint8_t MOVE_HINT_NONE = 255;
inline constexpr uint8_t MOVE_HINT_FORCED = 254;

inline constexpr int MOVE_SUB_STEPS = 8;
inline constexpr uint16_t STUN_TICKS = 90;
inline constexpr uint32_t LIFT_TAP_STEPS = 18;  // the glove's double-press window, in steps

// `lift_tap` states.
inline constexpr uint32_t LIFT_TAP_PLACED = 0;
inline constexpr uint32_t LIFT_TAP_LIFTED = 1;
inline constexpr uint32_t LIFT_TAP_IDLE = 2;

// The player stage of the tick: every living player in slot order.
void player_stage(GameState& game);

// Moves the player up to `budget` fixed-point units towards `dir`, in at most 8 sub-steps,
// lining up with the lane, helped round corners and kicking on the way. `input` is the
// player's (curse-adjusted) input byte. True when the player moved at all.
bool move_player(GameState& game, size_t player, Direction dir, int32_t budget, bool may_kick,
                 uint8_t hint, uint8_t input);

// Whether the player may walk into the cell.
[[nodiscard]] bool player_can_enter(const GameState& game, size_t player, int32_t x, int32_t y);

// `dir` itself, or for none the direction back towards the cell centre when the position is
// more than `threshold` units (at least 1) off it on its larger axis; none when centred.
[[nodiscard]] Direction recentre_direction(Direction dir, int32_t x, int32_t y, int32_t threshold);

// 90 ticks without moving, digging or acting; held dynamite is put down.
void stun_player(GameState& game, size_t player);

// A fresh life on `spawn` with the round's item levels; the kill counters, wins, team, slot,
// bot level and connection are kept.
void fresh_life(PlayerState& p, CellXY spawn, StartLevels levels);

}  // namespace dunavrel_core
