// The 16-byte identity of a custom map; the core only stores and compares it.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

namespace dunavrel_core {

struct MapId {
    std::array<uint8_t, 16> bytes{};
    friend bool operator==(const MapId&, const MapId&) = default;
    friend auto operator<=>(const MapId&, const MapId&) = default;
    auto fields() const { return std::tie(bytes); }
};

}  // namespace dunavrel_core
