// The False Heart: it hangs at the top of an open hall and beats, sending out rings of shock
// three cells apart, each cut by straight corridors in which a player is safe. Later it calls
// up fake crates and beats twice in a row. After each cycle its ventricle, the middle of its
// bottom row, opens for a long window in which a blast there hurts it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the heart's kind.
[[nodiscard]] const BossBehaviour& falso_coracao_behaviour();

// Its sound and effect codes, carried by BossCue events.
enum class HeartCue : uint8_t {
    Beat = 0,
    RingStrikes = 1,
    Opening = 2,
    Open = 3,
    Closes = 4,
    Hurt = 5,
    NewStage = 6,
    Heartbeat = 7,  // the intro's two beats
    Defeated = 8,
    CrateCalled = 9,
};

// Records the cue at the heart's cue cell, the one just below the middle of the body.
void heart_cue(GameState& game, const BossState& boss, HeartCue c);

// A beat move as the planner takes it; gaps and waves are at least 1.
struct BeatParams {
    uint16_t aviso = 0;
    uint16_t passo = 0;
    uint8_t aneis = 0;
    uint8_t espaco = 0;
    uint8_t brechas = 1;
    uint8_t ondas = 1;
};

// A beat's ring ticks this long once it has struck.
inline constexpr int32_t RING_STRIKE_TICKS = 12;
// A ring with fewer cells than this is dropped from the beat.
inline constexpr size_t RING_LEAST_CELLS = 5;

// The first beat, in cycle order, of the stage's cycle; none past the last stage or without one.
[[nodiscard]] std::optional<BeatParams> falso_stage_beat(const BossDef& def, size_t stage);
// The (opening, open) ticks of the stage's first ventricle move.
struct VentricleTimes {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
};
[[nodiscard]] std::optional<VentricleTimes> falso_stage_ventricle(const BossDef& def, size_t stage);

// Degree sine and cosine of our own, the same on every machine.
[[nodiscard]] double heart_sin_deg(double degrees);
[[nodiscard]] double heart_cos_deg(double degrees);

// Whether the cell lies on a ring of `radius` tenths of a cell around the body centre: its
// centre within half a cell of the ring, decided exactly.
[[nodiscard]] bool on_shock_ring(const BossState& boss, int32_t col, int32_t row, int32_t radius);
// Whether the cell lies in one of `gaps` corridors turned by `offset` degrees.
[[nodiscard]] bool in_heart_corridor(const BossState& boss, int32_t col, int32_t row,
                                     int32_t offset, uint8_t gaps);
// The ring's cells, row by row: open floor off the body, on the ring and in no corridor.
[[nodiscard]] std::vector<CellXY> falso_ring_cells(const GameState& game, const BossState& boss,
                                                   int32_t radius, int32_t offset, uint8_t gaps);
// Where a player may walk during a beat: floor, item or gold off the heart's body, with no boss
// over it and no sleeping fake crate on it.
[[nodiscard]] bool cell_free_of_boss(const GameState& game, const BossState& boss, int32_t col,
                                     int32_t row);
// Draws and places a beat the players can get away from, in up to 10 attempts.
[[nodiscard]] bool falso_coracao_plan_move(GameState& game, BossState& boss, const BeatParams& p);

// Starts the cycle's current move.
void falso_coracao_start_move(GameState& game, BossState& boss, const BossDef& def,
                              uint8_t difficulty);
// The heart's tick in every phase but the intro.
void falso_coracao_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// The ventricle's three cells, and the three below them, left to right.
[[nodiscard]] std::vector<CellXY> heart_ventricle_cells(const BossState& boss);
[[nodiscard]] std::vector<CellXY> heart_below_ventricle(const BossState& boss);

// A cell's ring for drawing: state 2 when no ring of the running beat passes over it; else 0 and
// the ticks until it strikes, or 1 and the ticks since it struck.
struct RingAtCell {
    uint8_t state = 2;
    uint16_t ticks = 0;
    friend bool operator==(const RingAtCell&, const RingAtCell&) = default;
};
[[nodiscard]] RingAtCell shock_ring_at_cell(const BossState& boss, int32_t col, int32_t row);

// Whether the window is long enough for a stick laid now.
[[nodiscard]] bool falso_window_long(const GameState& game, const BossState& boss);

}  // namespace dunavrel_core
