// What a compiled layout offers: the special-arena tricks it uses and the countdown of a vent
// in play.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

struct GameState;

// The trick of a layout cell's kind (barrels paiol, crystals cristal, belts and levers
// britagem, props escorada, rails and stations ramal, cages gaiolas, vents termal, water
// alagada); NO_TRICK for the other kinds.
[[nodiscard]] ArenaIndex layout_cell_trick(LayoutKind kind);

// The distinct tricks of the layout's cells, ascending.
[[nodiscard]] std::vector<ArenaIndex> map_tricks(const Layout& layout);

// Ticks until the vent at a cell erupts next (1 to the period); none in battle royale, off a
// vent, or where the game cell is a wall.
[[nodiscard]] std::optional<uint32_t> vent_countdown(const GameState& game, CellXY cell);

}  // namespace dunavrel_core
