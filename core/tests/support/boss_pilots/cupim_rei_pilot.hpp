// The king's pilot: keeps off the warned square, the sticks' reach and the ceilings about to
// fall; waits beside a prop for the king to come up under it, and lays its stick on the warned
// square by the prop, so that the rise sets the stick off and the prop brings the ceiling down
// on the surfaced king; while the king lies crushed or eats, it bombs the body.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain cupim_rei_pilot();

}  // namespace dunavrel_core::testing
