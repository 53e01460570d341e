// Mandíbula, the crusher's jaw: a 7 x 3 body set in the top of the belt arena. It bites marked
// cells, and between bites opens its mouth, where a blast hurts it and where the belts carry
// dynamite into its throat to be swallowed; later it works the levers to turn the belts away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the jaw.
[[nodiscard]] const BossBehaviour& mandibula_behaviour();

// The jaw's tick in every phase but the intro and dying: the swallowed stick, the bite, the
// levers and the phase.
void mandibula_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// The jaw's answers to the framework and the bots. The open mouth's three cells are its weak
// spot, and only while no swallowed stick is about to deliver the hit.
[[nodiscard]] bool mandibula_weak_spot_at(const BossState& boss, int32_t col, int32_t row);
// The marked cells of a pending bite, on a campaign level.
[[nodiscard]] std::optional<WarningCells> mandibula_warning_cells(const GameState& game,
                                                                  const BossState& boss);
// Each marked cell is dangerous from the strike to 12 ticks after it.
void mandibula_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out);
// 260 for a cell where a stick rides the belts into the open throat in time, 0 elsewhere.
[[nodiscard]] int32_t mandibula_bot_cell_score(const GameState& game, const BossState& boss,
                                               const BossDef& def, int32_t col, int32_t row);

// What the jaw keeps in its record's counters.
template <BossRecord B>
[[nodiscard]] auto& jaw_lever_ticks(B& b) {
    return b.aux_a;
}
template <BossRecord B>
[[nodiscard]] auto& jaw_closing(B& b) {
    return b.aux_b;
}
template <BossRecord B>
[[nodiscard]] auto& jaw_failed_moves(B& b) {
    return b.aux_c;
}
template <BossRecord B>
[[nodiscard]] auto& jaw_marks_ticks(B& b) {
    return b.aux_d;
}
template <BossRecord B>
[[nodiscard]] auto& jaw_lever_target(B& b) {
    return b.aux_e;
}
template <BossRecord B>
[[nodiscard]] auto& jaw_bite_ticks(B& b) {
    return b.aux_f;
}

// The swallowed stick, the record's only piece while one is inside: `a` the mouth column it went
// in by, `d` the mouth row, `c` its owner's slot, `b` the ticks until it goes off.
inline constexpr int32_t SWALLOW_TICKS = 30;
// The levers take this long to move; the marks of a bite stay this long after it struck.
inline constexpr uint16_t LEVER_MOVE_TICKS = 60;
inline constexpr uint16_t BITE_MARKS_TICKS = 50;
inline constexpr uint16_t JAW_CLOSING_TICKS = 24;
// A move that cannot start is tried again this long after, and skipped after this many tries.
inline constexpr uint16_t JAW_RETRY_TICKS = 30;
inline constexpr uint16_t JAW_MOST_FAILURES = 8;
inline constexpr uint16_t JAW_NO_MOVE_TICKS = 60;
// Lever target values.
inline constexpr uint16_t LEVERS_REVERSED = 1;
inline constexpr uint16_t LEVERS_NORMAL = 0;

// The cues the jaw gives the client (BossCue's `cue`).
enum class JawCue : uint8_t {
    Opening = 0,
    Open = 1,
    Swallowed = 2,
    Closes = 3,
    BiteFirst = 4,
    BiteMore = 5,
    Levers = 6,
    NewStage = 7,
    Intro = 8,
    Defeated = 9,
};
void push_jaw_cue(GameState& game, JawCue cue, CellXY at);

// The jaw's geometry: the middle cell of the bottom row's three mouth cells, its throat row
// below (the belts' top cells) and the mouth point, the middle throat cell.
struct JawMouth {
    int32_t middle = 0;  // column
    int32_t row = 0;     // the mouth's row, the body's bottom row
    [[nodiscard]] bool mouth(int32_t col, int32_t r) const {
        return r == row && col >= middle - 1 && col <= middle + 1;
    }
    [[nodiscard]] bool throat(int32_t col, int32_t r) const { return mouth(col, r - 1); }
    [[nodiscard]] CellXY point() const { return {middle, row + 1}; }
};
[[nodiscard]] JawMouth jaw_mouth(const BossState& boss);

// The first lever of the layout in force, row by row; none without levers.
[[nodiscard]] std::optional<CellXY> jaw_first_lever(const GameState& game);

// The move at the cycle's position one on from `cycle` (it wraps at 256) of the stage the
// health gives; none when the id is missing.
[[nodiscard]] const file::MoveDef* mandibula_next_move(const BossState& boss, const BossDef& def);

// The levers start moving towards `target`: they set the belts 60 ticks later.
void mandibula_move_lever(GameState& game, BossState& boss, uint16_t target);

}  // namespace dunavrel_core
