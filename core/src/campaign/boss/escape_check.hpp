// The fair-warning test a boss move with warned cells passes before it is shown, and the two
// boss queries of the bots and the automated runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

struct GameState;

// Ticks a player needs to react before walking off a warned cell.
inline constexpr uint16_t ESCAPE_SLACK_TICKS = 30;
// An unowned stick going off this close to a move's strike is compared with the move.
inline constexpr int32_t DYNAMITE_CLASH_TICKS = 90;

// Why a planned move was refused; the texts are for debugging, never shown.
struct MoveProblem {
    std::string message;
    uint8_t kind = 0;  // 2 no way out in time, 5 a clash with an unowned stick
    friend bool operator==(const MoveProblem&, const MoveProblem&) = default;
};
inline constexpr uint8_t PROBLEM_ESCAPE = 2;
inline constexpr uint8_t PROBLEM_DYNAMITE = 5;

// A move as the check sees it: the cells it strikes and the ticks of warning before it does.
struct PlannedMove {
    std::span<const CellXY> cells;
    uint16_t warning = 0;
};

// The boss's own cells a player cannot walk through (its body, its train, its hands).
using BlockedCell = std::function<bool(int32_t col, int32_t row)>;

// Appends a problem for each move cell, in move order, inside the blast of an unowned stick
// (not a barrel's charge) whose fuse is within 90 ticks of the move's warning.
void check_move_vs_dynamite(const GameState& game, const PlannedMove& move,
                            std::vector<MoveProblem>& problems);

// Whether a player on any walkable, unblocked move cell can walk off the move within its
// warning less the reaction slack, and no unowned stick goes off with it. Fills `problems`
// when given.
[[nodiscard]] bool boss_move_escape_check(const GameState& game, const PlannedMove& move,
                                          const BlockedCell& blocked,
                                          std::vector<MoveProblem>* problems = nullptr);

// The running boss's threat to a cell within `ticks`: 0 without an active boss (no campaign
// part, no definition, no record, in its intro or dying).
[[nodiscard]] int32_t boss_threatens_cell(const GameState& game, int32_t col, int32_t row,
                                          int32_t ticks);

// The cells the boss is warning of; none without a campaign part and a boss record.
[[nodiscard]] std::optional<WarningCells> boss_warning_cells(const GameState& game);

}  // namespace dunavrel_core
