// Battle royale: team start rooms and the round set-up on a layout.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/kinds.hpp"

namespace dunavrel_core {

struct GameState;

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

// A battle-royale round played on the arena's own layout, as the other arena modes build it:
// the grid, the spawns (slots past the layout's spawn cells reuse them in turn) and the
// battle-royale state's per-round reset. Stands in for the generated arena and its zone
// schedule, and is replaced by them whole.
void battle_royale_round_on_layout(GameState& game);

}  // namespace dunavrel_core
