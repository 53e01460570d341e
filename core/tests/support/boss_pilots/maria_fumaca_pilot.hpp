// The train's pilot: keeps off the warned track, the steam and the train itself, bombs a car
// while the train stands long enough for the fuse, and once the cars are gone waits beside the
// next station to bomb the open boiler.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain maria_fumaca_pilot();

}  // namespace dunavrel_core::testing
