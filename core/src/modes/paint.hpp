// Paint: the claim rule, the places cells are claimed, and the paint query of the bots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

struct GameState;

// Floor or item: what paint may cover.
[[nodiscard]] bool paintable(const GameState& game, int32_t x, int32_t y);

// The cell at `index` (column + row x 15) becomes `colour`'s; an index past the list is
// ignored. Keeps `painted_count` equal to the owned entries of each colour.
void claim_cell(PaintState& paint, size_t index, uint8_t colour);

// The crate that opened at grid cell `index`: in paint its pending paint is claimed; on a
// campaign level an alternative exit under it is revealed.
void apply_pending_paint(GameState& game, size_t index);

// Paintable cells of the 3 x 3 block around (x, y) that `colour` does not hold yet.
[[nodiscard]] int paint_gain_3x3(const GameState& game, std::span<const PaintCell> painted,
                                 uint8_t colour, int32_t x, int32_t y);

// The paint roller's claim of the player's cell, run when the player changed cell.
void paint_at_player(GameState& game, size_t player);

// A cell a blast flames is claimed for the owner.
void paint_blast_cell(GameState& game, int32_t x, int32_t y, uint8_t owner);

// A crate that starts breaking keeps the paint it will show when it opens.
void paint_crate_pending(GameState& game, int32_t x, int32_t y, uint8_t owner);

// A breaking crate has opened: its pending paint, a revealed alternative exit.
void cell_cleared(GameState& game, int32_t x, int32_t y);

// A kill by a rival's blast or collapse splashes the killer's colour.
void paint_kill_splash(GameState& game, uint8_t slot, uint8_t killer);

}  // namespace dunavrel_core
