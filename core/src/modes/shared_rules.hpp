// Rules several modes share: respawning, sudden death's falling walls, the scoring modes' end,
// the HUD counter and the bots' per-mode threshold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint16_t RESPAWN_SHIELD_TICKS = 120;
inline constexpr uint16_t RESPAWN_RESERVE_TICKS = 60;  // the cell is reserved this early
inline constexpr uint16_t RESPAWN_RETRY_TICKS = 30;    // the delay after a failed choice
inline constexpr uint32_t WALL_DROP_EVERY = 10;        // ticks between falling walls
inline constexpr uint32_t BATTLE_ROYALE_SUDDEN_DEATH_DELAY = 3000;

// Whether player `player` may come back on (x, y): open ground clear of dynamite, blasts to
// come, flames, belts and other features, players and other players' reservations, with at
// least two open neighbours.
[[nodiscard]] bool respawn_cell_is_safe(const GameState& game, size_t player, int32_t x, int32_t y);

// The cell the player comes back on. Outside the campaign: a safe cell farthest from the
// living players, start cells first, one draw among several. None when no cell is safe.
[[nodiscard]] std::optional<CellXY> choose_respawn_cell(GameState& game, size_t player);

// The campaign's choice: the safe cell nearest `anchor`, preferring cells clear of enemies and
// the boss. `strict` asks the escape test.
[[nodiscard]] std::optional<CellXY> campaign_respawn_cell(const GameState& game, size_t player,
                                                          CellXY anchor, bool strict);

// The cells of the rectangle in clockwise spiral order from the outside in.
[[nodiscard]] std::vector<CellXY> spiral_cells(int32_t x, int32_t y, int32_t w, int32_t h);

// What the HUD shows for the slot: wins, points, banked gold, painted cells or kills by mode.
// Signed for deathmatch points; 0 for a slot of 4 or more or past the player list.
[[nodiscard]] int32_t player_mode_counter(const GameState& game, uint8_t slot);

// The per-mode base value the bots compare their dynamite spots with.
[[nodiscard]] uint8_t bot_spot_threshold(const GameState& game);

// The round tick sudden death starts at: the time limit, or in battle royale a while after the
// last zone phase ends.
[[nodiscard]] uint32_t sudden_death_start(const GameState& game);

// Stage 16 of the tick: the start of sudden death and a falling wall every 10 ticks.
void sudden_death(GameState& game);

// The next `count` cells the sudden-death walls fall on, in order, as the state stands.
[[nodiscard]] std::vector<CellXY> next_wall_drops(const GameState& game, size_t count);

// The end check of the scoring modes: at the time limit one leader among the slots in play
// wins; a tie goes to overtime, which ends without a winner OVERTIME_MAX_TICKS past the limit.
[[nodiscard]] EndResult leader_end_check(const GameState& game, std::span<const int32_t> scores);

// Stage 17 after the shield countdown: expired cell holds, respawn timers, reservations and
// returns.
void respawns(GameState& game);

}  // namespace dunavrel_core
