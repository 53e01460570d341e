// The colours of player slots 0-3 as the HUD tints with them (sRGB, the arena's first four
// player colours), and their lighter mixes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/src/render/math.hpp"

namespace dunavrel_client::hud {

inline constexpr std::array<std::array<float, 3>, 4> SLOT_COLOURS = {
    {{0.84f, 0.25f, 0.25f}, {0.24f, 0.47f, 0.86f}, {0.27f, 0.67f, 0.31f}, {0.66f, 0.33f, 0.78f}}};

// The colour of `slot` (0-3) with each component moved `lift` of the way to 1.
inline dunavrel_engine::render::LinearColor slot_colour(std::size_t slot, float lift = 0.0f) {
    const auto& c = SLOT_COLOURS[slot];
    const auto mix = [lift](float v) { return v + (1.0f - v) * lift; };
    return dunavrel_engine::render::LinearColor::srgb(mix(c[0]), mix(c[1]), mix(c[2]));
}

}  // namespace dunavrel_client::hud
