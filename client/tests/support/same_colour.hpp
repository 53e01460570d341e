// Whether two colours are the same but for float rounding (1e-4 a channel), as the tests of the
// screens' tints compare them.
#pragma once

#include <cmath>

#include "engine/src/render/math.hpp"

namespace dunavrel_client::testing {

inline bool same_colour(const dunavrel_engine::render::LinearColor& a,
                        const dunavrel_engine::render::LinearColor& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

}  // namespace dunavrel_client::testing
