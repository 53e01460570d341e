// Battle-royale zone: the schedule of phases, the zone chain builders and their queries.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

struct GameState;
struct Layout;

inline constexpr uint16_t GAS_DRAIN_AFTER_PHASES = 40;

// The zone at a round tick; the 15 x 13 rectangle at the origin without a schedule.
[[nodiscard]] ZoneRect zone_rect_at(const GameState& game, uint32_t tick);
// The announced next zone: from the current phase's reveal until its end.
[[nodiscard]] std::optional<ZoneRect> next_zone_rect(const GameState& game, uint32_t tick);
// The next radar tick strictly after `tick`.
[[nodiscard]] std::optional<uint32_t> next_phase_event_tick(const GameState& game, uint32_t tick);
// Breath lost per tick outside the zone at a tick.
[[nodiscard]] uint16_t gas_drain_at(const GameState& game, uint32_t tick);

// The same queries over bare lists, for callers without a state.
[[nodiscard]] ZoneRect zone_rect_in(std::span<const ZoneRect> rects,
                                    std::span<const ZonePhase> phases, uint32_t tick);
[[nodiscard]] uint16_t gas_drain_in(std::span<const ZonePhase> phases, uint32_t tick);

// Side lengths of the zone squares for an arena width, shrinking by about 0.7 to 21 or less.
[[nodiscard]] std::vector<int32_t> zone_sizes(int32_t width);
// The phase table of a chain of rect_count rectangles (rect_count - 1 phases).
[[nodiscard]] std::vector<ZonePhase> build_zone_phases(size_t rect_count);

// The chain of a generated square arena of `side`, from the whole arena to the final zone;
// draws two per square, then two per final-zone window tried.
[[nodiscard]] std::vector<ZoneRect> outward_zone_chain(uint64_t& rng, int32_t side,
                                                       std::span<const Cell> cells);
// The chain of a custom map, built from the final zone outward and returned whole arena first.
[[nodiscard]] std::vector<ZoneRect> inward_zone_chain(uint64_t& rng, const Layout& layout,
                                                      std::span<const CellXY> spawns);
// The 15 x 13 windows holding at least 60 % cells reachable from a spawn, rows outer.
[[nodiscard]] std::vector<ZoneRect> final_zone_candidates(const Layout& layout,
                                                          std::span<const CellXY> spawns);

}  // namespace dunavrel_core
