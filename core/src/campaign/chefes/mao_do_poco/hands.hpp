// The hand in the well's three hands, kept as the boss record's pieces: two grab hands that live
// in the lower cages and a third that sweeps the arena. A piece holds a hand's centre point
// (`a`, `b`, fixed point), its state (`c`) and its parameter (`d`: for a grab hand the ticks it
// stays down, for the sweep hand its speed << 1 plus 1 when it moves left).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct Dynamite;
struct GameState;

inline constexpr size_t POCO_HAND_COUNT = 3;
inline constexpr size_t POCO_SWEEP_HAND = 2;

// Grab hand states.
inline constexpr uint8_t HAND_HOME = 0;
inline constexpr uint8_t HAND_SHADOW = 1;
inline constexpr uint8_t HAND_DOWN = 2;
inline constexpr uint8_t HAND_LIFTING = 3;
inline constexpr uint8_t HAND_RECOILING = 4;
// Sweep hand states.
inline constexpr uint8_t SWEEP_IDLE = 0;
inline constexpr uint8_t SWEEP_WARNING = 1;
inline constexpr uint8_t SWEEP_MOVING = 2;

// Ticks a hand takes to lift off the floor before it goes home.
inline constexpr uint16_t HAND_LIFT_TICKS = 20;

// Cue codes of the fight, told to the client with BossCue.
enum class PocoCue : uint8_t {
    EyeStirs = 0,
    EyeOpens,
    EyeCloses,
    HandLeaves,
    HandSlams,
    HandSlamsAround,
    HandRecoils,
    HandLifts,
    CagesBreak,
    CagesSwapped,
    SweepWarned,
    SweepMoves,
    NewStage,
    Intro,
    Defeated,
    Damaged,
};
void push_poco_cue(GameState& game, PocoCue cue, CellXY at);

// Whether the record holds all three hands (records also come over the network).
[[nodiscard]] bool poco_has_hands(const BossState& boss);

// The top-left cell of a grab hand's 2 x 2 block: the cell up and left of its centre point.
[[nodiscard]] CellXY poco_hand_block(const BossPiece& hand);
[[nodiscard]] bool poco_block_contains(const BossPiece& hand, int32_t col, int32_t row);
// The four cells of the block with that top-left cell: the top row, then the bottom one.
[[nodiscard]] std::array<CellXY, 4> poco_block_cells(CellXY top_left);

// Whether a slam sets the stick off, and a grab keeps off it: lying, sliding or on a belt.
[[nodiscard]] bool poco_hand_crushes(const Dynamite& d);

// The countdown of grab hand 0 (`aux_a`) or 1 (`aux_b`).
[[nodiscard]] uint16_t& poco_hand_countdown(BossState& boss, size_t hand);
[[nodiscard]] uint16_t poco_hand_countdown(const BossState& boss, size_t hand);

// Whether a grab hand that lies down covers the cell.
[[nodiscard]] bool poco_hand_covers_cell(const BossState& boss, int32_t col, int32_t row);

// A blast on a hand: a down hand recoils (cue 6) and a recoiling one shrugs it off; both absorb
// the hit. False when the hit goes on to the boss.
bool poco_intercepts_hit(GameState& game, BossState& boss, int32_t col, int32_t row);

// The hands' step of the tick: the grab hands' countdowns and slams, then the sweep.
void poco_hands_step(GameState& game, BossState& boss);

// The hands as init_boss leaves them: the grab hands home in their cages, the sweep hand idle.
void poco_make_hands(BossState& boss, CellXY home_left, CellXY home_right);

}  // namespace dunavrel_core
