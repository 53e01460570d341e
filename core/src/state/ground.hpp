// Where a player is.
#pragma once

#include <cstdint>

namespace dunavrel_core {

// Where a player is: on the floor, in a cage lift, or flying from a vent.
enum class Ground : uint8_t { InCage = 0, Launched = 1, OnFloor = 2 };

}  // namespace dunavrel_core
