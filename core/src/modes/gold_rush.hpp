// Gold rush at round start: the vein's place, the round grid around the cart, the state reset.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

// The gold-rush arena: 15 x 13 with the cart at its centre and the bank cells beside it.
inline constexpr CellXY GOLD_RUSH_CART{7, 6};
inline constexpr uint8_t VEIN_NUGGETS = 3;  // per vein crate
inline constexpr size_t GOLD_CRATES = 24;   // crates of a round that hide one nugget each

// Where the vein may go: cells of the top-left quarter, row by row, whose four mirror images
// are all Random cells, off the cart block and at least 3 cells from every spawn.
[[nodiscard]] std::vector<CellXY> find_vein_spot(const Layout& layout);

struct GoldRushCentre {
    std::optional<CellXY> blocked;  // the first centre cell that does not fit
    bool vein_spot = false;         // the vein search finds a place
    friend bool operator==(const GoldRushCentre&, const GoldRushCentre&) = default;
};

// Whether the layout suits gold rush: 15 x 13 with walls at (6, 6) and (8, 6), the rest of the
// 3 x 3 centre block free (random, free, crate or spawn), and a place for the vein. Other sizes
// answer (6, 5) and no vein.
[[nodiscard]] GoldRushCentre gold_rush_centre(const Layout& layout);

// The 15 x 13 gold-rush grid from a layout (cells beyond it are walls). Draws from `rng`: one
// per Random cell outside the cart block in row-major order, one for the vein when the layout
// has a place for it, then the shuffle of the crates. The first 24 shuffled crates hide a
// nugget, the next ones the items in order; the rest stay empty.
[[nodiscard]] std::vector<Cell> gold_rush_round_grid(const Layout& layout, uint8_t crate_percent,
                                                     uint64_t& rng,
                                                     std::span<const ItemKind> items);

// The gold-rush state at the start of a round of `time_secs` seconds.
[[nodiscard]] GoldRushState gold_rush_round_state(uint16_t time_secs);

}  // namespace dunavrel_core
