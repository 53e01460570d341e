// Drusa's pilot: keeps out of the claw strip, the crystals, the spin ring and every stick's
// reach, waits off to the side in front of Drusa, and while Drusa stands still for a claw or a
// window lays a stick whose blast, straight or turned by the grotto's crystals, reaches its back.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain drusa_pilot();

}  // namespace dunavrel_core::testing
