// Drusa, the crystal grotto's boss: a 3 x 3 crystal creature that strafes a three-cell lane
// around its home to line up with the nearest miner, turns slowly between steps, claws the strip
// in front of it, raises floor crystals under the miners and, from its second stage on, spins.
// Only the body edge opposite its heading can be hurt, and never while it turns or spins.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for Drusa's kind.
[[nodiscard]] const BossBehaviour& drusa_behaviour();

// Cues Drusa gives the client (BossCue's `cue`).
inline constexpr uint8_t DRUSA_CUE_TURN = 0;
inline constexpr uint8_t DRUSA_CUE_CLAW = 1;
inline constexpr uint8_t DRUSA_CUE_FIRST_CRYSTAL = 2;
inline constexpr uint8_t DRUSA_CUE_CRYSTAL = 3;
inline constexpr uint8_t DRUSA_CUE_SPIN = 4;
inline constexpr uint8_t DRUSA_CUE_STAGE = 5;
inline constexpr uint8_t DRUSA_CUE_INTRO = 6;
inline constexpr uint8_t DRUSA_CUE_SPIN_END = 7;
inline constexpr uint8_t DRUSA_CUE_DEFEATED = 8;

// Timings of its own.
inline constexpr uint16_t DRUSA_TURN_TICKS = 40;
inline constexpr uint16_t DRUSA_OFF_AXIS_TICKS = 20;  // before a turn starts
inline constexpr uint16_t DRUSA_SLAM_TICKS = 16;
inline constexpr uint16_t DRUSA_BROKEN_OFF_WALK = 45;
inline constexpr uint16_t DRUSA_RETRY_WALK = 30;
inline constexpr uint16_t DRUSA_UNKNOWN_MOVE_WALK = 60;
inline constexpr uint16_t DRUSA_CRYSTAL_HOLD = 50;
inline constexpr uint16_t DRUSA_INTRO_CUE_AT = 70;
inline constexpr uint16_t DRUSA_MAX_ATTEMPTS = 8;

struct DrusaTarget {
    CellXY cell{};
    bool exposed = false;  // unshielded and on the ground: the only ones its moves hit
};
// The living players not down, in player order.
[[nodiscard]] std::vector<DrusaTarget> drusa_targets(const GameState& game);
// The nearest target's cell from a fixed-point point, the first in player order on ties.
[[nodiscard]] std::optional<CellXY> drusa_nearest_target(const GameState& game, int32_t x,
                                                         int32_t y, bool only_exposed);

[[nodiscard]] inline CellXY drusa_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

// Starts a 40-tick turn towards `dir`.
void drusa_turn_to(GameState& game, BossState& boss, Direction dir);
// Strikes every exposed player on the cells, once each.
void drusa_hit_cells(GameState& game, std::span<const CellXY> cells);
// The strip in front of the body: `width` across (odd), `depth` deep, by distance then across.
[[nodiscard]] std::vector<CellXY> drusa_claw_cells(const GameState& game, const BossState& boss,
                                                   uint8_t width, uint8_t depth);
// The ring of cells around the body, row by row.
[[nodiscard]] std::vector<CellXY> drusa_ring_cells(const GameState& game, const BossState& boss);

// (`duracao`, `janela`) of the stage's first spin.
[[nodiscard]] std::optional<std::pair<uint16_t, uint16_t>> drusa_spin_timings(const BossDef& def,
                                                                              size_t stage);

// Starts the move at the cycle position (planner.cpp).
void drusa_plan_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// Reports (reports.cpp).
[[nodiscard]] std::optional<WarningCells> drusa_warning_cells(const GameState& game,
                                                              const BossState& boss);
void drusa_danger_cells(const GameState& game, const BossState& boss,
                        std::vector<DangerWindow>& out);
void drusa_attack_cells(const BossState& boss, std::vector<CellXY>& out);
[[nodiscard]] int32_t drusa_attack_bonus(const BossState& boss, std::span<const CellXY> bomb_cells);
inline constexpr int32_t DRUSA_BACK_BONUS = 240;

}  // namespace dunavrel_core
