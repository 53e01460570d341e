// How a boss takes damage, how its health picks the stage and the next data-driven move, and
// what a boss's strike does to a player.
#pragma once

#include <cstdint>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

struct GameState;
struct PlayerState;

// Ticks a damaging hit leaves the boss unhurtable.
inline constexpr uint16_t BOSS_INVULNERABLE_TICKS = 90;
// The dying countdown, after which the level is won.
inline constexpr uint16_t BOSS_DYING_TICKS = 180;
// The pause a cycle entry that names no usable move turns into.
inline constexpr uint16_t BOSS_FALLBACK_PAUSE_TICKS = 30;
// The aim of a charge lasts at most this long.
inline constexpr uint16_t BOSS_AIM_TICKS = 240;

// One blast or hit cell on the boss, through the behaviour of the definition's kind; the record
// is out of the game for the call. A miss says BossImmune even while the boss is unhurtable;
// the source only decides whether the boss can be hurt by it at all.
void damage_boss_at_cell(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty,
                         int32_t col, int32_t row, BlastSource source, HitKind kind);

// Puts the boss in `stage` when it is in another: its cycle and stage clock start again and
// BossStage is said. Whether the stage changed.
bool enter_boss_stage(GameState& game, BossState& boss, uint8_t stage);

// Moves the cycle on (not on the fight's first move, `restart`) or to the new stage's start, and
// starts its move: the phase it begins with. A cycle entry that names no move of the five
// data-driven kinds gives a 30-tick pause.
[[nodiscard]] BossPhase start_next_boss_move(GameState& game, BossState& boss, const BossDef& def,
                                             uint8_t difficulty, bool restart);

// The id of the player nearest the boss centre (Manhattan, fixed point) among those alive, not
// down and unshielded; the first in player order on ties; 0 when there is none.
[[nodiscard]] uint8_t nearest_player(const GameState& game, int32_t x, int32_t y);

// Where a boss's touch or strike reaches a player: alive, unshielded, on the ground or in a
// cage lift that has started its ride.
[[nodiscard]] bool boss_touchable(const PlayerState& p);

// A boss strike on the player at `index`: a helmet breaks (120 shield ticks), else the player is
// downed or killed by a boss move, with no player credited.
void strike_player(GameState& game, size_t index);

}  // namespace dunavrel_core
