// FNV-1a over a canonical little-endian walk of the state's fields.
#include "core/tests/support/state_hash.hpp"

#include <array>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace dunavrel_core::testing {

namespace {

// Running FNV-1a state, starting at the 64-bit offset basis. Each byte is xored in before the
// multiply, and the product wraps modulo 2^64, so the order of bytes matters.
struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void byte(uint8_t b) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    // Feeds the low byte first by shifting, so the result doesn't depend on the host's byte order:
    // 0x0102 goes in as 02, 01, then six zeros.
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// These traits let `walk` recognise a container whatever its element type: the primary template
// says false and the partial specialisation says true.
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_variant : std::false_type {};
template <class... T>
struct is_variant<std::variant<T...>> : std::true_type {};

// Picks one branch at compile time and recurses down to bytes. Bool is tested before the integers
// because make_unsigned rejects it. A type that no branch names must offer `fields()` giving a
// tuple, or it won't compile.
template <class T>
void walk(Fnv& f, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        f.byte(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        walk(f, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        // Made unsigned first, so negative values have a defined byte form: an int16_t of -2 feeds
        // FE, then FF.
        const auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (size_t i = 0; i < sizeof(T); ++i) f.byte(static_cast<uint8_t>(u >> (8 * i)));
    } else if constexpr (std::is_same_v<T, Cell>) {
        walk(f, v.bits);
    } else if constexpr (std::is_same_v<T, GameEvent>) {
        for (uint8_t b : event_bytes(v)) f.byte(b);
    } else if constexpr (is_vector<T>::value) {
        // The length goes in ahead of the elements, so neighbouring lists {1}, {2, 3} and {1, 2},
        // {3} feed different bytes. An array below needs no length, as its type fixes it.
        f.u64(v.size());
        for (const auto& e : v) walk(f, e);
    } else if constexpr (is_array<T>::value) {
        for (const auto& e : v) walk(f, e);
    } else if constexpr (is_optional<T>::value) {
        f.byte(v.has_value() ? 1 : 0);
        if (v) walk(f, *v);
    } else if constexpr (is_variant<T>::value) {
        // The index separates alternatives whose contents would feed the same bytes.
        f.u64(v.index());
        std::visit([&](const auto& alt) { walk(f, alt); }, v);
    } else {
        // The comma fold runs left to right, so fields are hashed in the order `fields()` lists
        // them; reordering that list changes the hashes.
        std::apply([&](const auto&... field) { (walk(f, field), ...); }, v.fields());
    }
}

}  // namespace

uint64_t state_hash(const GameState& game) {
    Fnv f;
    walk(f, game);
    return f.h;
}

uint64_t events_hash(std::span<const GameEvent> events) {
    Fnv f;
    // The count goes first, so an empty stream still feeds eight zero bytes.
    f.u64(events.size());
    for (const GameEvent& e : events) {
        for (uint8_t b : event_bytes(e)) f.byte(b);
    }
    return f.h;
}

}  // namespace dunavrel_core::testing
