// The plain records a playable map is made of, shared by the built-in arenas, the custom maps
// and the campaign levels: the layout and its cells and features, and a custom map's
// identity. Neither maps/ nor campaign/ headers need the other side for them.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The kind byte of a layout cell; the number is the byte.
enum class LayoutKind : uint8_t {
    Wall = 0,
    Random,
    Free,
    Crate,
    Spawn,  // param: spawn number 0-3 (drawn 1-4)
    Barrel,
    Crystal,  // param: CrystalSlant
    Belt,     // param: Direction the belt carries
    Lever,
    Prop,
    Rail,
    Station,
    Water,
    Vent,  // param: Direction the vent blows
    Cage,  // param: cage group, 0 (A) or 1 (B)
    Exit,
    AltExit,
    Switch,
    Door,
    Key,
    Miner,
    Target,
    Nest,
    Nugget,
    Cart,
};
inline constexpr int LAYOUT_KIND_COUNT = 25;

// The slant of a crystal, drawn "/" and "\".
enum class CrystalSlant : uint8_t { Rising = 0, Falling = 1 };

struct LayoutCell {
    LayoutKind kind = LayoutKind::Wall;
    uint8_t param = 0;

    // Kinds are compared; parameters only for Spawn, Crystal, Belt, Vent and Cage.
    friend constexpr bool operator==(LayoutCell a, LayoutCell b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case LayoutKind::Spawn:
            case LayoutKind::Crystal:
            case LayoutKind::Belt:
            case LayoutKind::Vent:
            case LayoutKind::Cage:
                return a.param == b.param;
            default:
                return true;
        }
    }
};

enum class FeatureTag : uint8_t { None = 0, Belt, Track, Water, Vent, Cage, Exit };

// The feature derived from a layout cell. Payload by tag:
//   Belt:  a = own Direction, b = upstream Direction (what the belt turns to when reversed)
//   Track: a = neighbour mask (bit 0 up, 1 down, 2 left, 3 right), b = 1 for a Station
//   Vent:  a = phase (x + y) mod 2, b = Direction
//   Cage:  a = cage group
//   Exit:  a = 0 for Exit, 1 for AltExit
struct LayoutFeature {
    FeatureTag tag = FeatureTag::None;
    uint8_t a = 0;
    uint8_t b = 0;
    friend bool operator==(const LayoutFeature&, const LayoutFeature&) = default;
};

// A parsed arena. Always holds one Spawn of each number, no belt fed by two belts, and
// width * height cells and features, row-major (index x + y * width).
struct Layout {
    int32_t width = 0;   // 15 or 21
    int32_t height = 0;  // 13
    std::vector<LayoutCell> cells;
    std::vector<LayoutFeature> features;
    std::array<CellXY, 4> spawns{};  // entry k: the cell of the digit k + 1
    friend bool operator==(const Layout&, const Layout&) = default;
};

// The 16-byte identity of a custom map; the core only stores and compares it.
struct MapId {
    std::array<uint8_t, 16> bytes{};
    friend bool operator==(const MapId&, const MapId&) = default;
    friend auto operator<=>(const MapId&, const MapId&) = default;
    template <class Self = MapId>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.bytes);
    }
};

}  // namespace dunavrel_core
