// Where a stun star stands.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dunavrel_client::fx {

// Star `star` of a player at fixed-point (px, py), `seconds` after start-up: snapped to
// quarter units, z 10 on the upper half of the ellipse and 25.8 on the lower.
struct StarPlace {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
StarPlace star_place(int32_t px, int32_t py, size_t star, float seconds);

}  // namespace dunavrel_client::fx
