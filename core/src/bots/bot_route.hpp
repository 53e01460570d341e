// The route map of a bot: when it reaches each cell of its window, and which first step leads
// there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/bots/threat_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint32_t UNREACHED = 4294967295u;
inline constexpr uint8_t NO_STEP = 255;

// Who walks: a fixed-point position and a speed in units per tick.
struct Mover {
    int32_t x = 0;
    int32_t y = 0;
    int32_t speed = 0;
};

// Ticks per cell at `speed`: ceil(256 / speed), at least 1.
[[nodiscard]] constexpr uint32_t ticks_per_cell(int32_t speed) {
    const int32_t s = speed < 1 ? 1 : speed;
    return static_cast<uint32_t>((CELL_UNITS + s - 1) / s);
}

struct BotRoute {
    ThreatWindow window;
    std::vector<uint32_t> arrival;    // tick offset the mover gets there; UNREACHED
    std::vector<uint8_t> first_step;  // the Direction of the first move; NO_STEP
    std::vector<uint8_t> via_lift;    // 1 when the way takes a cage-lift ride

    [[nodiscard]] std::optional<size_t> index_of(CellXY c) const {
        if (c.x < window.x || c.y < window.y || c.x >= window.x + window.w ||
            c.y >= window.y + window.h)
            return std::nullopt;
        return static_cast<size_t>(c.x - window.x) +
               static_cast<size_t>(c.y - window.y) * static_cast<size_t>(window.w);
    }
    [[nodiscard]] CellXY cell_of_index(size_t i) const {
        const auto w = static_cast<size_t>(window.w);
        return {window.x + static_cast<int32_t>(i % w), window.y + static_cast<int32_t>(i / w)};
    }
    // UNREACHED outside the window.
    [[nodiscard]] uint32_t arrival_at(CellXY c) const {
        const auto i = index_of(c);
        return i ? arrival[*i] : UNREACHED;
    }
    [[nodiscard]] bool reaches(CellXY c) const { return arrival_at(c) != UNREACHED; }
};

// Whether a bot may step onto the cell: open floor or gold, an item unless it is the curse
// (allowed with `allow_curse`), no blocking dynamite unless it wears boots, and on a campaign
// level no living boss body and no sleeping mimic.
[[nodiscard]] bool bot_can_enter(const GameState& game, int32_t col, int32_t row, bool allow_curse,
                                 bool boots);

// The breadth search over the threat map's window from the mover's cell, for the player at
// `player` (its boots and its speed on each cell). Cells whose threat the mover would meet are
// left unreached on that path; stepping onto a cage-lift end rides it.
[[nodiscard]] BotRoute bot_route(const GameState& game, size_t player, const Mover& mover,
                                 const ThreatMap& threats, bool allow_curse);

// bot_route(...).reaches(target), the search stopped once it gets there.
[[nodiscard]] bool bot_route_reaches(const GameState& game, size_t player, const Mover& mover,
                                     const ThreatMap& threats, bool allow_curse, CellXY target);

}  // namespace dunavrel_core
