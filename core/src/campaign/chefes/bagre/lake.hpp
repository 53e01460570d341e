// The Bagre's lake: its water, where the fish can land on the bank, where its wave rolls, and
// what its leaps and waves do to the players they reach.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// Whether the cell is water in the layout in force; never in battle royale.
[[nodiscard]] bool is_water_cell(const GameState& game, CellXY c);
// Every water cell of the layout in force, row by row.
[[nodiscard]] std::vector<CellXY> water_cells(const GameState& game);
// The cells the risen lake adds: water in the level's first variant and dry in its base layout,
// row by row; empty on a level without variants.
[[nodiscard]] std::vector<CellXY> bagre_flood_cells(const GameState& game);
// The water cell nearest (squared distance; then the smaller row, then column) outside
// `excluded`; the nearest of all when every one is excluded; none without water.
[[nodiscard]] std::optional<CellXY> nearest_water_cell(const GameState& game, CellXY from,
                                                       std::span<const CellXY> excluded = {});
// A player in reach of the boss's strikes: alive, standing, unshielded and on the ground.
[[nodiscard]] bool bagre_exposed(const PlayerState& p);
// The cell of the exposed player nearest (Manhattan; then row, then column), those on dry land
// first; none without one.
[[nodiscard]] std::optional<CellXY> nearest_player_on_land(const GameState& game, CellXY from);

// The 4 x 3 landing zone with that top-left cell, row by row; empty when it would overflow.
[[nodiscard]] std::vector<CellXY> bagre_footprint(int32_t x, int32_t y);
// The zone's centre point, fixed point, and its centre cell.
[[nodiscard]] CellXY bagre_footprint_centre(CellXY top_left);
[[nodiscard]] CellXY bagre_footprint_centre_cell(CellXY top_left);
// Whether every cell of the zone is walkable.
[[nodiscard]] bool bagre_zone_walkable(const GameState& game, CellXY top_left);
// Whether every player on the zone can walk off it within the warning.
[[nodiscard]] bool bagre_jump_is_fair(const GameState& game, CellXY top_left, uint16_t aviso);
// The top-left cell of the fairest zone over (col, row), off the border and on walkable cells:
// the fewest water cells, then the closest centre, then the smaller row, then column.
[[nodiscard]] std::optional<CellXY> bagre_landing_spot(const GameState& game, CellXY over,
                                                       uint16_t aviso);

// A wave band from the fish towards a target: its cells lane by lane and its direction.
struct WaveBand {
    std::vector<CellXY> cells;
    Direction dir = Direction::Right;
};
[[nodiscard]] std::optional<WaveBand> bagre_plan_move(const GameState& game, CellXY from,
                                                      CellXY target, uint8_t largura,
                                                      uint16_t aviso);

// Every exposed player on the cells is struck: a helmet breaks, else the player goes down.
void bagre_strike_players(GameState& game, std::span<const CellXY> cells);

// Back into the nearest water off the body: deaf again, the next leap of a series to come.
void bagre_dive(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

}  // namespace dunavrel_core
