// The match's random generator: SplitMix64 over a bare u64 state, so GameState stays plain data.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace dunavrel_core {

inline constexpr uint64_t SPLITMIX_INCREMENT = 0x9E3779B97F4A7C15ull;

// The standard SplitMix64 finaliser. The bots hash with it instead of drawing.
[[nodiscard]] constexpr uint64_t splitmix_mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One draw: the state grows by the increment, the draw is the mixed new state.
constexpr uint64_t next_u64(uint64_t& state) {
    state += SPLITMIX_INCREMENT;
    return splitmix_mix(state);
}

// A draw modulo n; one draw whatever n is. n = 0 (an empty list built from data that came over
// the network, say) answers 0 instead of dividing by zero.
constexpr uint64_t below(uint64_t& state, uint64_t n) {
    const uint64_t draw = next_u64(state);
    return n == 0 ? 0 : draw % n;
}

// Fisher-Yates from the last entry down: entry i swaps with entry below(i + 1).
// A list of 0 or 1 entries takes no draw.
template <class T>
constexpr void shuffle(uint64_t& state, std::span<T> items) {
    for (size_t i = items.size(); i-- > 1;) {
        const size_t j = static_cast<size_t>(below(state, i + 1));
        std::swap(items[i], items[j]);
    }
}

// How many draws took the state from `before` to `after` (the increment is odd, so it is
// invertible modulo 2^64). Tests use it to pin the number of draws a rule takes.
[[nodiscard]] constexpr uint64_t draws_between(uint64_t before, uint64_t after) {
    // Newton's iteration for the inverse of an odd number modulo 2^64.
    uint64_t inv = SPLITMIX_INCREMENT;
    for (int i = 0; i < 6; ++i) inv *= 2 - SPLITMIX_INCREMENT * inv;
    return (after - before) * inv;
}

}  // namespace dunavrel_core
