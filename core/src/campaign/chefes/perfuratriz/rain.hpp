// The Drill's rain of rocks: which cells its shadows mark.
#pragma once

#include <cstdint>

#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// Fills the record's `cells` with at most `count` rain cells: floor cells off the border and the
// body, in shuffled order with the cells players stand on first, each kept only while every
// chosen cell still has a way out (a walkable neighbour off the body and the rain). Draws the
// shuffle of the candidates.
void choose_rain_cells(GameState& game, BossState& boss, uint8_t count);

// Crates the rocks stop adding once the grid holds this many.
inline constexpr int RAIN_CRATE_CAP = 14;

// The rocks land on the rain cells (the record's list is emptied): each says BossRock; a player
// standing there is struck, a stick there goes off, and a cell nobody holds becomes a crate
// unless that would close a way out or the grid already holds 14 crates.
void land_rocks(GameState& game, BossState& boss);

}  // namespace dunavrel_core
