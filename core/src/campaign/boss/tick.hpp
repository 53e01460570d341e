// The boss in the match step: its phase each tick (intro, fight, dying countdown) and the touch
// of its body. The campaign stages call these and keep their own rules around them.
#pragma once

namespace dunavrel_core {

struct GameState;

// Counts the boss's timers down and runs its intro, its fight's first move, its fight, or its
// dying countdown, whose end wins the level. Runs with the record out of the game.
void boss_phase_step(GameState& game);

// Strikes every touchable player standing inside a body that kills by touch; never during the
// intro or while dying.
void boss_contact(GameState& game);

}  // namespace dunavrel_core
