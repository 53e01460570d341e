// The sources a threat map gathers: dynamite records, the planned stick, the shared threats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/bots/threat_map.hpp"
#include "core/src/rules/blasts.hpp"

namespace dunavrel_core {

class DynamiteForecast;

// A blast that will go off: where, when, and whether a chain may bring it forward.
struct ThreatRecord {
    BlastCells blast;
    CellXY at;
    std::optional<CellXY> source;  // the barrel whose ignition makes this blast
    uint32_t start = 0;
    uint32_t end = 0;  // THREAT_NONE: may go off any time from the start on
    uint16_t flame_ticks = FLAME_TICKS;
    bool chainable = true;
};

// A collapse a blast sets off: its area, deadly over [start, end]; `source` the prop.
struct CellWindow {
    std::vector<CellXY> cells;
    CellXY source;
    uint32_t start = 0;
    uint32_t end = 0;
};

// The players whose remote sticks the bot trusts like its own: team-mates on a campaign level
// played in teams without friendly fire.
[[nodiscard]] bool ally_of(const GameState& game, size_t player, uint8_t slot);

// One record per stick the profile lets the bot see, in list order; `forecast`, when given, is
// the tick's shared forecast of this state.
[[nodiscard]] std::vector<ThreatRecord> dynamite_threats(const GameState& game, size_t player,
                                                         const BotProfile& profile,
                                                         DynamiteForecast* forecast = nullptr);

[[nodiscard]] ThreatRecord planned_threat(const GameState& game, size_t player,
                                          const PlannedDynamite& planned);

// What threatens every bot alike, over the whole grid: flames, enemies, the boss, the arena's
// tricks and sudden death. Built once a tick, it serves every bot's threat map.
// `trolley_visits`, when given and trolleys run, receives what trolley_threats finds of them.
[[nodiscard]] std::vector<CellThreat> bot_independent_threats(
    const GameState& game, std::vector<uint32_t>* trolley_visits = nullptr);

// The trolleys' runs over the next TROLLEY_LOOK_TICKS ticks, as each cell's padded window.
// `visits`, when given, receives for every grid cell the first of those ticks on which a moving
// trolley stands in it, THREAT_NONE for none.
inline constexpr uint32_t TROLLEY_LOOK_TICKS = 180;
void trolley_threats(const GameState& game, std::vector<CellThreat>& out,
                     std::vector<uint32_t>* visits = nullptr);

// Each of the cells deadly over [start, end].
inline void add_cells(std::vector<CellThreat>& out, std::span<const CellXY> cells, uint32_t start,
                      uint32_t end) {
    for (const CellXY c : cells) out.push_back({c, start, end});
}

}  // namespace dunavrel_core
