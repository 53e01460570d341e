// Cupim-Rei, the termite king: a 3 x 3 body that digs under the floor of the propped arena. It
// rises under the nearest player after a warning, or digs to a prop, rises beside it and eats
// it while crates fall around; a falling ceiling catches it anywhere, even underground, and
// leaves it crushed on the surface, where fire on its body hurts it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the king.
[[nodiscard]] const BossBehaviour& cupim_rei_behaviour();

// What the king keeps in its record's counters.
template <BossRecord B>
[[nodiscard]] auto& king_rest(B& b) {
    return b.aux_a;  // ticks before the next strike check is allowed
}
template <BossRecord B>
[[nodiscard]] auto& king_meal(B& b) {
    return b.aux_b;  // 1 while the current move is a meal, 0 for a strike
}
template <BossRecord B>
[[nodiscard]] auto& king_buried_ticks(B& b) {
    return b.aux_c;  // ticks under the floor in the current move
}
template <BossRecord B>
[[nodiscard]] auto& king_dig_cue(B& b) {
    return b.aux_d;  // ticks until the next digging cue
}
template <BossRecord B>
[[nodiscard]] auto& king_retreat(B& b) {
    return b.aux_e;  // while above 0 the king digs away from the players
}
inline constexpr uint16_t KING_MEAL = 1;
inline constexpr uint16_t KING_STRIKE = 0;

// Lengths the moves do not carry.
inline constexpr uint16_t KING_SURFACE_TICKS = 16;  // the first rise, and after a meal or crush
inline constexpr uint16_t KING_REST_TICKS = 60;     // after surfacing, on Normal
inline constexpr uint16_t KING_RETREAT_TICKS = 420;
inline constexpr uint16_t KING_MEAL_GIVE_UP_TICKS = 900;
inline constexpr uint16_t KING_HIT_PHASE_TICKS =
    40;  // what a hit leaves of a crushed or eating phase
inline constexpr uint16_t KING_DIG_CUE_TICKS = 84;
inline constexpr uint16_t KING_DANGER_TAIL_TICKS = 12;
// Used when the stage's cycle lacks a strike or a meal.
inline constexpr uint16_t KING_DEFAULT_RISE_TICKS = 120;
inline constexpr uint16_t KING_DEFAULT_CRUSHED_TICKS = 240;
inline constexpr uint16_t KING_DEFAULT_GNAW_TICKS = 240;
inline constexpr int32_t KING_DEFAULT_SPEED = 4;
// At most this many crates fall per eaten prop, and none once the grid holds more than
// KING_MOST_CRATES.
inline constexpr int KING_CRATES_PER_MEAL = 3;
inline constexpr int KING_MOST_CRATES = 11;
// The body centre keeps this far (fixed point) from the arena's border while it digs.
inline constexpr int32_t KING_BORDER_UNITS = 640;

// The cues the king gives the client (BossCue's `cue`).
enum class KingCue : uint8_t {
    Digging = 0,
    Warned = 1,
    Rises = 2,
    GoesUnder = 3,
    Crushed = 4,
    Ate = 5,
    NewStage = 6,
    Intro = 7,
    Defeated = 8,
};
inline constexpr uint16_t KING_INTRO_CUE_TICKS = 114;

// The stage's strike and meal: the first of each kind in the cycle the health gives.
[[nodiscard]] const file::Bote* king_strike(const BossState& boss, const BossDef& def);
[[nodiscard]] const file::Comer* king_meal_move(const BossState& boss, const BossDef& def);

// The king's centre cell, and a cell kept to the columns 2 to width - 3 and rows 2 to
// height - 3 where a rise may happen.
[[nodiscard]] CellXY king_centre_cell(const BossState& boss);
[[nodiscard]] CellXY king_clamped_cell(const GameState& game, CellXY c);

// Whether a prop's collapse is pending on the cell.
[[nodiscard]] bool king_prop_pending(const GameState& game, CellXY c);

// One digging step of at most `speed` units from (x, y) towards the target (held inside the
// border margin), along the axis with the larger distance left (x on a tie).
void king_dig_step(const GameState& game, int32_t& x, int32_t& y, int32_t target_x,
                   int32_t target_y, int32_t speed);

// The king's tick in every phase but the intro and dying.
void cupim_rei_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// After surfacing: the next entry of the cycle, a strike or the meal of a reachable prop.
void king_plan_next_move(GameState& game, BossState& boss, const BossDef& def);

// Announces a strike or a meal at the centre cell: the warned square, unless it holds a prop or
// leaves a player no way out in time. Whether it was announced.
bool king_plan_rise(GameState& game, BossState& boss, CellXY centre, uint16_t warning, bool meal);

// The king's answers to the hit pipeline and the bots.
[[nodiscard]] bool cupim_rei_weak_spot_at(const BossState& boss, int32_t col, int32_t row);
[[nodiscard]] bool cupim_rei_hit_test(const BossState& boss, int32_t col, int32_t row,
                                      HitKind kind);
[[nodiscard]] std::optional<CellXY> cupim_rei_blast_hit_cell(const BossState& boss,
                                                             std::span<const CellXY> cells);
[[nodiscard]] bool cupim_rei_blocks_cell(const BossState& boss, int32_t col, int32_t row);
[[nodiscard]] std::optional<WarningCells> cupim_rei_warning_cells(const BossState& boss);
void cupim_rei_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out);
void cupim_rei_add_attack_cells(const BossState& boss, std::vector<CellXY>& out);
[[nodiscard]] int32_t cupim_rei_bot_attack_bonus(const GameState& game, const BossState& boss,
                                                 const BossDef& def,
                                                 std::span<const CellXY> bomb_cells);

}  // namespace dunavrel_core
