// The mother's pilot: keeps off the warned cells and the blast lines, and follows the module's own
// way to the core: where to wait, when to walk to the drop cell and when to drop, as the boss
// would advise a bot in its place.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain mae_kovarna_pilot();

}  // namespace dunavrel_core::testing
