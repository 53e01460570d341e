// The salamander's pilot: keeps off the landing block, the breath and the steam, and before a
// cooling lays a stick on the vent in front of the post so that it is thrown into the niche.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain salamandra_pilot();

}  // namespace dunavrel_core::testing
