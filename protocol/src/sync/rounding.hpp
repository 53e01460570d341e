// Turning the floating-point times and offsets of the sync into integers: to the nearest,
// halves away from zero, saturating at the type's range, NaN as 0.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace dunavrel_protocol {

template <std::signed_integral T>
[[nodiscard]] T saturating_round(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    // The type's maximum as a double may round up past it, so compare before converting.
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (r <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}

}  // namespace dunavrel_protocol
