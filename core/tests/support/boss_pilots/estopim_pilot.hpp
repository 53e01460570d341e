// Estopim's pilot: keeps out of its warned blasts and every lying stick's reach (the barrels
// those sticks would set off included), and sets off a barrel beside Estopim from where the
// stick's own blast misses it: Estopim does not see a barrel coming.
#pragma once

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The brain for slot 1.
[[nodiscard]] PilotBrain estopim_pilot();

// What the screen shows as dangerous, and the reach of every barrel a lying stick or a warned
// blast would set off.
[[nodiscard]] DangerGrid danger_with_barrels(const GameState& game);

}  // namespace dunavrel_core::testing
