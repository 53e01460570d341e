// The boss implementations, indexed by boss kind.
#pragma once

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The game's own behaviour of a boss kind; nullptr for a kind that has no implementation yet.
[[nodiscard]] const BossBehaviour* built_in_boss_behaviour(BossKind kind);
// The game's own step for what a boss kind's train carries; nullptr for a boss without a train.
[[nodiscard]] TrainMover built_in_train_mover(BossKind kind);

// The behaviour that plays a boss kind in the match: its campaign's (`campaign_of`), which is
// the game's own unless the campaign stands in for the kind; nullptr for a kind without one.
[[nodiscard]] const BossBehaviour* boss_behaviour(const GameState& game, BossKind kind);
// The step that moves what the boss's train carries in the match, from its campaign likewise.
[[nodiscard]] TrainMover boss_train_mover(const GameState& game, BossKind kind);

}  // namespace dunavrel_core
