// The jaw's pilot: keeps off the marked cells, and when a stick laid on a belt would ride into
// the open throat in time lays one there and steps aside. The first window of a stage that works
// the levers it only watches.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain mandibula_pilot();

}  // namespace dunavrel_core::testing
