// The Drill's pilot: keeps out of the warned lanes, the rain and the body, and while the Drill
// rests exposed lays a stick in line with its rear edge, then takes cover.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The tape the pilot plays from: the Drill's level, one person on Normal, this seed.
[[nodiscard]] Tape perfuratriz_pilot_tape(uint64_t seed);

// The brain for slot 1.
[[nodiscard]] PilotBrain perfuratriz_pilot();

}  // namespace dunavrel_core::testing
