// What a compiled layout offers: the special-arena tricks it uses, its gold-rush centre, and
// the countdown of a vent in play.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/kinds.hpp"
#include "core/src/maps/layout.hpp"
#include "core/src/maps/trick_state.hpp"

namespace dunavrel_core {

struct GameState;

// The trick of a layout cell's kind (barrels paiol, crystals cristal, belts and levers
// britagem, props escorada, rails and stations ramal, cages gaiolas, vents termal, water
// alagada); NO_TRICK for the other kinds.
[[nodiscard]] ArenaIndex layout_cell_trick(LayoutKind kind);

// The distinct tricks of the layout's cells, ascending.
[[nodiscard]] std::vector<ArenaIndex> map_tricks(const Layout& layout);

struct GoldRushCentre {
    std::optional<CellXY> blocked;  // the first centre cell that does not fit
    bool vein_spot = false;         // the vein search finds a place
    friend bool operator==(const GoldRushCentre&, const GoldRushCentre&) = default;
};

// Whether the layout suits gold rush: 15 x 13 with walls at (6, 6) and (8, 6), the rest of the
// 3 x 3 centre block free (random, free, crate or spawn), and a place for the vein. Other sizes
// answer (6, 5) and no vein.
[[nodiscard]] GoldRushCentre gold_rush_centre(const Layout& layout);

// Ticks until the vent at a cell erupts next (1 to the period); none in battle royale, off a
// vent, or where the game cell is a wall.
[[nodiscard]] std::optional<uint32_t> vent_countdown(const GameState& game, CellXY cell);

}  // namespace dunavrel_core
