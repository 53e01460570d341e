// What the arena's layer systems share when they draw: showing or hiding a sprite, snapping a
// drawn coordinate to quarter units, and the cell under a pixel coordinate.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/src/ecs/mut.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_engine {
class App;
}

namespace dunavrel_client::render {

// The floor picture's systems (floor_picture.cpp).
void add_floor_picture(dunavrel_engine::App& app);

// Shows the sprite (it inherits its parent's visibility) or hides it, marking only a change.
inline void show(dunavrel_engine::Mut<dunavrel_engine::transform::Visibility>& v, bool shown) {
    v.set_if_neq(shown ? dunavrel_engine::transform::Visibility::Inherited
                       : dunavrel_engine::transform::Visibility::Hidden);
}

// Snapped to quarter units.
inline float round4(float v) {
    return std::round(4.0f * v) / 4.0f;
}

// The cell of a pixel coordinate (16 a cell), saturated to the int32 range; 0 for NaN.
inline int32_t saturate_cell(float pixels) {
    const float c = std::floor(pixels / 16.0f);
    if (std::isnan(c)) return 0;
    if (c >= 2147483520.0f) return INT32_MAX;
    if (c <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(c);
}

}  // namespace dunavrel_client::render
