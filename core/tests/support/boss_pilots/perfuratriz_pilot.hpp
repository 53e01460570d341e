// The Drill's pilot: keeps out of the warned lanes, the rain and the body, and while the Drill
// rests exposed lays a stick in line with its rear edge, then takes cover.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain perfuratriz_pilot();

}  // namespace dunavrel_core::testing
