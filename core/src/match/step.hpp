// The step of a match: the phase machine around the tick of play, pausing and leaving.
#pragma once

#include <cstdint>
#include <optional>

namespace dunavrel_core {

struct GameState;

// Advances the match by one step of 1/60 s: the phase machine around the tick of play. The
// caller writes each human player's `input` first and takes `events` afterwards.
void step_match(GameState& game);

// Pauses in Countdown, Playing, Overtime or Settling when not paused and the slot exists.
bool pause_match(GameState& game, uint8_t slot);

// Clears the pause; gives the slot that had paused, or none when the match was not paused.
std::optional<uint8_t> resume_match(GameState& game);

// A living player leaves during Countdown, Playing, Overtime or Settling: killed with Quit,
// never downed.
void player_quits(GameState& game, uint8_t slot);

// Whether the round has reached sudden death (the views use it).
[[nodiscard]] bool sudden_death_started(const GameState& game);

}  // namespace dunavrel_core
