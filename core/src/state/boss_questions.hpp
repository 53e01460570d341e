// What the arena's rules ask and tell the level's boss. The answers come from the behaviour of
// the boss's kind; a word told outside a boss level goes nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/src/state/cell.hpp"

namespace dunavrel_core {

struct Dynamite;
struct GameState;
struct VentCycle;

// Hit kinds: 0 an ordinary blast or a direct hit, 1 a barrel's charge, 2 the hit that
// blast_hit_cell locates, 3 a blast that special_blast_at marks.
using HitKind = uint8_t;
inline constexpr HitKind HIT_BLAST = 0;
inline constexpr HitKind HIT_CHARGE = 1;
inline constexpr HitKind HIT_LOCATED = 2;
inline constexpr HitKind HIT_SPECIAL = 3;
// Blast source: the slot whose dynamite exploded, or 31 for a blast no player owns.
using BlastSource = uint8_t;

// The questions, one table, filled beside the boss in campaign/boss/level_boss.cpp. Outside a boss
// level, or for a kind the table does not hold, each answer is the neutral one.
struct BossQuestions {
    // Whether the boss takes the stick's blast as its special one (a HIT_SPECIAL hit).
    bool (*special_blast_at)(const GameState& game, const Dynamite& stick) = nullptr;
    // Tells the boss of an explosion at the cell, set off by `source`.
    void (*tell_of_explosion)(GameState& game, int32_t col, int32_t row,
                              BlastSource source) = nullptr;
    // Whether the boss keeps the cell from being built on.
    bool (*blocks_cell)(const GameState& game, int32_t col, int32_t row) = nullptr;
    // The cell of an area the boss takes the area's located hit at; none when it takes none.
    std::optional<CellXY> (*hit_cell_in)(const GameState& game,
                                         std::span<const CellXY> area) = nullptr;
    // Whether the boss keeps a record of the blasts it is told of.
    bool (*records_blasts)(const GameState& game) = nullptr;
    // Whether a living boss covers the cell (never while it is dying, nor without a boss).
    bool (*covers_cell)(const GameState& game, int32_t x, int32_t y) = nullptr;
    // The vents' cycle: the boss's spawn cycle where it has one, else the default.
    VentCycle (*vent_cycle)(const GameState& game) = nullptr;
};

extern const BossQuestions boss_questions;

[[nodiscard]] inline bool boss_special_blast_at(const GameState& game, const Dynamite& stick) {
    return boss_questions.special_blast_at(game, stick);
}
inline void tell_boss_of_explosion(GameState& game, int32_t col, int32_t row, BlastSource source) {
    boss_questions.tell_of_explosion(game, col, row, source);
}
[[nodiscard]] inline bool boss_blocks_cell(const GameState& game, int32_t col, int32_t row) {
    return boss_questions.blocks_cell(game, col, row);
}
[[nodiscard]] inline std::optional<CellXY> boss_hit_cell_in(const GameState& game,
                                                            std::span<const CellXY> area) {
    return boss_questions.hit_cell_in(game, area);
}
[[nodiscard]] inline bool boss_records_blasts(const GameState& game) {
    return boss_questions.records_blasts(game);
}

}  // namespace dunavrel_core
