// The boss implementations, indexed by boss kind.
#pragma once

#include "core/src/campaign/boss_behaviour.hpp"
#include "core/src/kinds.hpp"

namespace dunavrel_core {

// The behaviour that plays a boss kind; nullptr for a kind that has no implementation.
[[nodiscard]] const BossBehaviour* boss_behaviour(BossKind kind);

}  // namespace dunavrel_core
