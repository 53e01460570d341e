// The moves four brains plan for themselves when a state runs out: the frog's jump, the
// spider's drop, the echo's replay and the stowaway's ride. The enemy step's state handlers
// call them; `expired` says the state's timer was 0 or 1 before this tick's decrement.
#pragma once

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;

// Frog, in Roam when the idle time is out: picks a two-cell jump and crouches (1 or 2 draws).
void frog_plan(GameState& game, Enemy& frog, const EnemyDef& def);
// Frog in Leap, every tick: flies towards its landing cell; lands (and splashes) when expired.
void frog_leap(GameState& game, Enemy& frog, const EnemyDef& def, bool expired);

// Spider, when Ceiling runs out: picks a player and a landing cell near it (1 or 2 draws).
void spider_drop(GameState& game, Enemy& spider, const EnemyDef& def);

// Echo, in EchoWait and Roam, every tick: takes its player's position `atraso` ticks back.
void echo_replay(GameState& game, Enemy& echo, const EnemyDef& def);

// Stowaway riding or about to jump: follows its trolley, gets off, aims and jumps.
void stowaway_ride(GameState& game, Enemy& rider, const EnemyDef& def, bool expired);
void stowaway_jump_warn(GameState& game, Enemy& rider, const EnemyDef& def, bool expired);
// Boarding, before the state handler: a free stowaway next to a running trolley gets on.
// Gives whether it boarded.
bool stowaway_board(GameState& game, Enemy& rider);

}  // namespace dunavrel_core
