// Battle royale: team start rooms and the zone and gas stage of the tick (the round set-up, which
// reads the custom maps, is in maps/custom/br_round.hpp).
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint16_t ZONE_TICKS_BEFORE_RECOVERY = 60;  // ticks inside before breath returns
inline constexpr uint16_t BREATH_RECOVERY_PER_TICK = 30;

// A team's start cells (one per member) and its room, the cells kept free of crates; both
// begin at the team's spawn and lead toward the arena's centre.
struct TeamRoom {
    std::vector<CellXY> starts;
    std::vector<CellXY> room;
};

// The room of a team of n (1, 2, or anything else for four) at (x, y) on a width x height
// arena. Cells may lie outside the arena; callers test them.
[[nodiscard]] TeamRoom cells_toward_centre(int32_t width, int32_t height, int32_t x, int32_t y,
                                           uint8_t n);

// The zone and gas part of the battle-royale stage: zone events, the radar, breath in the gas.
void battle_royale_zone_and_gas(GameState& game);

}  // namespace dunavrel_core
