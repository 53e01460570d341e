// Counters the rules say saturate stop at their type's maximum instead of wrapping.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace dunavrel_core {

template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_add(T a, T b) {
    return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max()
                                                 : static_cast<T>(a + b);
}
template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_inc(T v) {
    return saturating_add(v, T{1});
}
// A wider count held in T, at T's maximum when it does not fit.
template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_cast(uint32_t v) {
    return v > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : static_cast<T>(v);
}

}  // namespace dunavrel_core
