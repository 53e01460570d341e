// Taking a player out of play: downing in team play, rescue and bleed-out, the kill itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// The killer of a death that nobody caused.
inline constexpr uint8_t NO_KILLER = 255;

inline constexpr uint16_t BLEED_TICKS = 901;
inline constexpr uint16_t RESCUE_TICKS = 120;  // a team-mate on the cell this long rescues
inline constexpr uint16_t RESCUE_SHIELD_TICKS = 60;
inline constexpr uint32_t DROP_HOLD_TICKS = 180;  // dropped power-ups are held this long
inline constexpr size_t DROP_MAX_ITEMS = 8;
inline constexpr uint16_t HELMET_SHIELD_TICKS = 120;

// A mode of team play (battle royale, the campaign) played in teams of two or more.
[[nodiscard]] bool team_play(const GameState& game);

// Every death goes through here: in team play a player with a standing team-mate is downed,
// otherwise (or when already downed) killed. `owner` is the slot whose blast or collapse it
// was; it counts for Flame and Collapse only. Nothing happens to a dead or missing slot.
void down_or_kill_player(GameState& game, uint8_t slot, DeathCauseKind kind, uint8_t owner);

// A helmet takes the hit in the player's place: it breaks and leaves a short shield. Gives
// whether the player wore one.
bool helmet_takes_hit(GameState& game, size_t player);

// Team play, once per tick: downed players bleed out or are rescued by a team-mate on their
// cell; in battle royale a team whose living members are all downed is wiped out.
void rescue_step(GameState& game);

// The one kill operation: the player leaves play with the cause, the counters count the death
// and the kill, `PlayerDied` is appended, the player's power-ups are dropped around his cell
// (not in classic) and the mode's consequence follows. Does nothing for a slot that does not
// exist or a player who is already dead. The owner of causes other than Flame and Collapse is
// recorded as NO_KILLER.
void kill_player(GameState& game, uint8_t slot, DeathCause cause);

}  // namespace dunavrel_core
