// How the jaw picks the cells of a bite: under the players first, then on the belts when the
// move asks for them, each cell leaving its neighbours a way out.
#pragma once

#include <cstdint>

#include "core/src/campaign/files/move_def.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// Up to 8 attempts to mark the bite's cells fairly; true when the bite is set up (its cells in
// the record, its countdown started, BossAlert given). Never while the levers move.
bool mandibula_plan_move(GameState& game, BossState& boss, const file::Mordida& bite);

}  // namespace dunavrel_core
