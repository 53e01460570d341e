// What the arena's rules ask and tell the level's boss. The answers come from the behaviour of
// the boss's kind (beside it, in campaign/boss/level_boss.cpp); outside a boss level, or for a
// kind the table does not hold, each answer is the neutral one and a word goes nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/src/units.hpp"

namespace dunavrel_core {

struct Dynamite;
struct GameState;

// Hit kinds: 0 an ordinary blast or a direct hit, 1 a barrel's charge, 2 the hit that
// blast_hit_cell locates, 3 a blast that special_blast_at marks.
using HitKind = uint8_t;
inline constexpr HitKind HIT_BLAST = 0;
inline constexpr HitKind HIT_CHARGE = 1;
inline constexpr HitKind HIT_LOCATED = 2;
inline constexpr HitKind HIT_SPECIAL = 3;
// Blast source: the slot whose dynamite exploded, or 31 for a blast no player owns.
using BlastSource = uint8_t;

// Whether the boss takes the stick's blast as its special one (a HIT_SPECIAL hit).
[[nodiscard]] bool boss_special_blast_at(const GameState& game, const Dynamite& stick);
// Tells the boss of an explosion at the cell, set off by `source`.
void tell_boss_of_explosion(GameState& game, int32_t col, int32_t row, BlastSource source);
// Whether the boss keeps the cell from being built on.
[[nodiscard]] bool boss_blocks_cell(const GameState& game, int32_t col, int32_t row);
// The cell of an area the boss takes the area's located hit at; none when it takes none.
[[nodiscard]] std::optional<CellXY> boss_hit_cell_in(const GameState& game,
                                                     std::span<const CellXY> area);
// Whether the boss keeps a record of the blasts it is told of.
[[nodiscard]] bool boss_records_blasts(const GameState& game);

}  // namespace dunavrel_core
