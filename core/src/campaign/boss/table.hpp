// The boss implementations, indexed by boss kind.
#pragma once

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/kinds.hpp"

namespace dunavrel_core {

// The behaviour that plays a boss kind: a test's stand-in when one is installed, else the
// game's own; nullptr for a kind that has no implementation yet.
[[nodiscard]] const BossBehaviour* boss_behaviour(BossKind kind);

// The one step that moves what a boss's train carries, run on a forecast's scratch copy after
// the arena tricks of each tick; nullptr for a boss without a train.
using TrainMover = void (*)(GameState& scratch);
[[nodiscard]] TrainMover boss_train_mover(BossKind kind);

// Stands in for a kind's entry until called again with nullptr for both (tests use it to play
// a scripted boss, or one the table does not hold yet). The behaviour must outlive its use.
void replace_boss_entry(BossKind kind, const BossBehaviour* behaviour, TrainMover mover);

}  // namespace dunavrel_core
