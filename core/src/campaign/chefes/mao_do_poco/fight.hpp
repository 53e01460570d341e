// Mão do Poço, the hand in the well: a stone body over a closed niche, hurt only through its
// eye while it is open, by a stick sent up through the cage beneath it. Its hands grab and sweep
// the arena below.
#pragma once

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the hand in the well.
[[nodiscard]] const BossBehaviour& mao_do_poco_behaviour();

// The move at the cycle's position (`cycle` modulo the stage's cycle length) in the stage the
// health gives; none when its id is not in the move map.
[[nodiscard]] const file::MoveDef* poco_current_move(const BossState& boss, const BossDef& def);
// The same one position on (the 8-bit cycle wraps).
[[nodiscard]] const file::MoveDef* poco_next_move(const BossState& boss, const BossDef& def);

}  // namespace dunavrel_core
