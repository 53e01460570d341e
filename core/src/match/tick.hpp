// The tick of play: the stages of one tick, in their fixed order.
#pragma once

namespace dunavrel_core {

struct GameState;

// Advances play by one tick (1/60 s): reads every player's input byte, changes the state in
// place and appends the tick's events. Run by step_match in Playing, Overtime and Settling.
void step_game(GameState& game);

// The last stage of the tick, also run by the phases after play: the dead count their ticks.
void count_dead_ticks(GameState& game);

}  // namespace dunavrel_core
