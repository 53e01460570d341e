// Which move the train starts next, and the fairness every departure and steam burst passes:
// whoever stands in the warned cells can walk off them in time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// A move that fails its fairness test waits this long and is tried again, this many times.
inline constexpr uint16_t TRAIN_RETRY_TICKS = 30;
inline constexpr uint16_t TRAIN_MAX_ATTEMPTS = 12;
// A cycle entry that names no move.
inline constexpr uint16_t TRAIN_MISSING_MOVE_TICKS = 60;

// Starts the move at the cycle's position: its phase, its timers, its route.
void maria_fumaca_plan_move(GameState& game, BossState& boss, const BossDef& def,
                            uint8_t difficulty);

// A fair route to the next station from where the locomotive stands, drawn among the routes
// that turn at a switch (`switch_turn`) or go straight, the preferred kind first; none when the
// locomotive is between cells or no route is fair.
[[nodiscard]] std::optional<std::vector<CellXY>> choose_departure_route(GameState& game,
                                                                        const BossState& boss,
                                                                        uint16_t whistle,
                                                                        bool switch_turn);

// Whether every cell a run along the route warns of can be left within the whistle.
[[nodiscard]] bool route_is_escapable(const GameState& game, const BossState& boss,
                                      std::span<const CellXY> route, uint16_t whistle);

}  // namespace dunavrel_core
