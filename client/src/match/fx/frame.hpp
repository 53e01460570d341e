// What every effect system of a frame shares: the budget, counts and on-screen tests, and the
// world points of cells and players.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "client/src/match/fx/fx.hpp"
#include "client/src/match/fx/inputs.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::fx {

// The centre of cell (col, row) and the ground line (lower edge) of a row, world units, y up.
inline Vec2 cell_centre(int32_t col, int32_t row) {
    return {static_cast<float>(16 * col + 8), -static_cast<float>(16 * row + 8)};
}
inline float ground_line(int32_t row) {
    return -16.0f * static_cast<float>(row + 1);
}

// The cell a fixed-point position lies in (rounding towards minus infinity).
inline int32_t fixed_cell(int32_t fixed) {
    return dunavrel_core::cell_of(fixed);
}

// Strictly inside the view on both axes (cells touching its edge from outside are off screen).
inline bool cell_on_screen(const inputs::ViewWindow& v, int32_t col, int32_t row) {
    const float x = 16.0f * static_cast<float>(col), y = 16.0f * static_cast<float>(row);
    return x + 16.0f > v.left && y + 16.0f > v.top &&
           v.left + 16.0f * static_cast<float>(v.cols) > x &&
           v.top + 16.0f * static_cast<float>(v.rows) > y;
}

// How many particles are alive now: the size of their storage, with no walk over them.
inline size_t live_particles(const dunavrel_engine::World& world) {
    const auto* particles = world.storage<Particle>();
    return particles != nullptr ? particles->size() : 0;
}

}  // namespace dunavrel_client::fx
