// The round's time left and the paint shares the cards and the paint bar show, with the rule
// that hides them near the end of play and sweeps them back in during the ending.
#pragma once

#include <array>
#include <cstdint>

#include "core/src/state/game.hpp"

namespace dunavrel_client::hud {

// Ticks of play left in the round, 0 once the time is up.
[[nodiscard]] uint32_t time_left_ticks(const dunavrel_core::GameState& game);
// Whole seconds left, rounded up.
[[nodiscard]] uint32_t seconds_left(const dunavrel_core::GameState& game);

// The paintable cells of the map, at least 1.
[[nodiscard]] uint32_t paint_total(const dunavrel_core::GameState& game);

// With the hide-score rule: true in play and overtime once fewer than 16 whole seconds remain.
[[nodiscard]] bool paint_scores_hidden(const dunavrel_core::GameState& game);

// How much of the shares shows (0 to 1): the sweep over the first 90 ticks of the ending with the
// hide-score rule, 0 while hidden, else 1.
[[nodiscard]] float paint_reveal(const dunavrel_core::GameState& game);

// Width of each segment of a bar `bar_width` wide.
[[nodiscard]] std::array<float, 4> paint_segment_widths(const dunavrel_core::GameState& game,
                                                        float bar_width);

}  // namespace dunavrel_client::hud
