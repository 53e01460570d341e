// What the train tells the client and the bots: warned cells, timed danger, goals, attack cells
// and the threat to a cell.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// A stopped train strikes no one: the bots hear of a run this far ahead at most.
inline constexpr int32_t TRAIN_SWEEP_TICKS = 420;
// The margin the swept cells' windows get on either side.
inline constexpr int32_t TRAIN_SWEEP_MARGIN = 6;
// What a cell worth a stick the train will pick up scores for the bots.
inline constexpr int32_t TRAIN_THREAT_SCORE = 260;
// What a stick on the open boiler is worth, while this much of the window is left.
inline constexpr int32_t BOILER_BONUS = 240;
inline constexpr uint16_t BOILER_ATTACK_TICKS = 166;

[[nodiscard]] std::optional<WarningCells> train_warning_cells(const GameState& game,
                                                              const BossState& boss);
void train_danger_cells(const GameState& game, const BossState& boss,
                        std::vector<DangerWindow>& out);
// The windows of a run that starts after `delay` ticks, from a copy of the train.
void train_sweep_danger(int32_t width, int32_t height, const BossState& boss, int32_t delay,
                        std::vector<DangerWindow>& out);
void train_goal_cells(const GameState& game, const BossState& boss, std::vector<CellXY>& out);
void train_attack_cells(const GameState& game, const BossState& boss, std::vector<CellXY>& out);
[[nodiscard]] int32_t train_attack_bonus(const GameState& game, const BossState& boss,
                                         std::span<const CellXY> bomb_cells);
[[nodiscard]] int32_t train_threatens_cell(const BossState& boss, int32_t col, int32_t row,
                                           int32_t ticks);
// Ticks until the train starts its prepared run; none when none is coming.
[[nodiscard]] std::optional<int32_t> ticks_until_train_moves(const BossState& boss);

}  // namespace dunavrel_core
