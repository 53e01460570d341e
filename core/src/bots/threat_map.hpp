// Threat windows: when each cell of a bot's window can turn deadly, and until when.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/bots/bot_profile.hpp"
#include "core/src/state/cell.hpp"

namespace dunavrel_core {

struct GameState;
class DynamiteForecast;

inline constexpr uint32_t THREAT_NONE = 4294967295u;      // no threat; also an unset end
inline constexpr uint32_t THREAT_FOR_GOOD = 4294967294u;  // deadly from the start on, for good
inline constexpr uint32_t ARRIVAL_EARLY_MARGIN = 32;      // a threat this soon after arrival counts
inline constexpr uint32_t ARRIVAL_LATE_MARGIN = 8;        // ... and one ended this recently

struct ThreatWindow {
    int32_t x = 0;  // origin, in cells
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(const ThreatWindow&, const ThreatWindow&) = default;
};

struct ThreatMap {
    ThreatWindow window;
    std::vector<uint32_t> danger_from;   // earliest tick offset a cell can be deadly
    std::vector<uint32_t> danger_until;  // last tick offset it can still be
    std::vector<uint8_t> blocked;        // 1: never enter

    // Index of a cell inside the window, row-major; none outside.
    [[nodiscard]] std::optional<size_t> index_of(CellXY c) const {
        if (c.x < window.x || c.y < window.y || c.x >= window.x + window.w ||
            c.y >= window.y + window.h)
            return std::nullopt;
        return static_cast<size_t>(c.x - window.x) +
               static_cast<size_t>(c.y - window.y) * static_cast<size_t>(window.w);
    }
    // Widens the cell's window by [from, until]; cells outside the window are ignored.
    void merge(CellXY c, uint32_t from, uint32_t until);
    friend bool operator==(const ThreatMap&, const ThreatMap&) = default;
};

// A stick the bot thinks of laying.
struct PlannedDynamite {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t power = 0;
    bool pierce = false;
};

// One cell deadly over [start, end] tick offsets; what every bot shares comes as a list.
struct CellThreat {
    CellXY cell;
    uint32_t start = 0;
    uint32_t end = 0;
    friend bool operator==(const CellThreat&, const CellThreat&) = default;
};

// The bot's own view of the dynamite, then what threatens every bot alike.
[[nodiscard]] ThreatMap build_threat_map(const GameState& game, size_t player,
                                         const std::optional<PlannedDynamite>& planned,
                                         ThreatWindow window, const BotProfile& profile);
// The same with the shared part built once for the tick (bot_independent_threats) and, when
// given, the tick's dynamite forecast of the state; equal to the build above for the same state.
[[nodiscard]] ThreatMap build_threat_map(const GameState& game, size_t player,
                                         const std::optional<PlannedDynamite>& planned,
                                         ThreatWindow window, const BotProfile& profile,
                                         std::span<const CellThreat> shared,
                                         DynamiteForecast* forecast = nullptr);

// Whether a bot arriving at the window cell `index` after `arrival` ticks may meet its threat.
[[nodiscard]] bool unsafe_at_arrival(const ThreatMap& map, size_t index, uint32_t arrival);

// The cell's earliest deadly tick; no threat outside the window.
[[nodiscard]] uint32_t danger_from_at(const ThreatMap& map, CellXY c);

}  // namespace dunavrel_core
