// The false heart's pilot: keeps out of the warned rings, and while the ventricle is open lays a
// stick just under it, then takes cover.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain falso_coracao_pilot();

}  // namespace dunavrel_core::testing
