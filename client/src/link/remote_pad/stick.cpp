// Turning an analogue vector into direction bits with hysteresis.
#include <cmath>

#include "client/src/link/remote_pad/remote_pad.hpp"

namespace dunavrel_client::remote_pad {
namespace {

// Splits the vector into its share along each of four directions, with a lower limit for held ones
// so a wobble drops nothing.
constexpr float KEEP_SHARE = 0.53f;
constexpr float START_SHARE = 0.643f;

}  // namespace

uint8_t stick_to_directions(uint8_t held, StickRadii radii, float x, float y) {
    const float m = std::sqrt(x * x + y * y);
    // Written as a negated test so that a NaN length also gives no direction.
    if (held == 0 && !(m >= radii.start)) return 0;
    if (held != 0 && !(m >= radii.keep)) return 0;
    const bool only_held = held != 0 && m < radii.full;
    const std::array<float, 4> shares{-y / m, y / m, -x / m, x / m};
    uint8_t out = 0;
    for (uint8_t d = 0; d < 4; ++d) {
        const uint8_t bit = static_cast<uint8_t>(1u << d);
        const bool was = (held & bit) != 0;
        if (only_held && !was) continue;
        // Past `full`, (3, 4) has shares right 0.6 and down 0.8: with nothing held only down
        // starts, but a held right stays.
        if (shares[d] > (was ? KEEP_SHARE : START_SHARE)) out |= bit;
    }
    return out;
}

}  // namespace dunavrel_client::remote_pad
