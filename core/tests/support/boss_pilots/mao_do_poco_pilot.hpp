// The hand in the well's pilot: keeps out of the shadows and the sweep, and while the eye stirs
// or has just opened lays a stick beside the cage that leads up to it and kicks it in.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain mao_do_poco_pilot();

}  // namespace dunavrel_core::testing
