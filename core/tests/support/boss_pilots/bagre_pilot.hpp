// The Bagre's pilot: wakes the fish with a stick on the bank, keeps off the landing zone, the
// waves and the flames, and while the fish lies stranded lays a stick beside its body.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain bagre_pilot();

}  // namespace dunavrel_core::testing
