// The hand in the well's arena: the eye over the niche, the cage under it, and the cage pairs
// the fight breaks down and swaps. The renderers call the eye's cage and the grab warning too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/poco_cages.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;
struct Layout;
struct CagesState;

// Homes of the two grab hands on an arena without lower cages, and the cage the niche's cues
// fall back on.
inline constexpr CellXY POCO_HOME_LEFT{2, 8};
inline constexpr CellXY POCO_HOME_RIGHT{12, 8};
inline constexpr CellXY POCO_EYE_CAGE_FALLBACK{7, 3};
// Grabs and sweeps never reach above this row on an arena without upper cages.
inline constexpr int32_t POCO_ARENA_ROW_FALLBACK = 5;

// poco_cage_cells and poco_lowest_cage_row, which the arena renderer also draws from, are in
// poco_cages.hpp.

// The middle cell of the body's bottom row; (0, 0) for a body without cells.
[[nodiscard]] CellXY poco_eye_cell(const BossState& boss);

// The upper cage in the eye's column: a stick it lets out explodes beside the eye.
[[nodiscard]] std::optional<CellXY> poco_eye_cage(const Layout& layout, const BossState& boss);

// The warning of the first grab (sweep) move of the move map in id order; 75 (90) without one.
[[nodiscard]] uint16_t poco_grab_warning(const BossDef& def);
[[nodiscard]] uint16_t poco_sweep_warning(const BossDef& def);

// The first row a grab or a sweep may reach: two below the lowest upper cage.
[[nodiscard]] int32_t poco_first_arena_row(const GameState& game, const BossState& boss);

// The home cell of grab hand 0 (the first lower cage) or 1 (the last).
[[nodiscard]] CellXY poco_hand_home(const GameState& game, const BossState& boss, size_t hand);

// The cage lifts of the gaiolas trick, in the arena's slot or the module's; none without it.
[[nodiscard]] CagesState* poco_cages(GameState& game);
[[nodiscard]] const CagesState* poco_cages(const GameState& game);

// Whether every lift is at rest and not disabled; with `in_order`, also none out of order.
[[nodiscard]] bool poco_cages_resting(const CagesState& cages, bool in_order);

// The cages swap partners: the first ends of the first two lifts change places, when both (and
// every other lift) rest and work. Nothing otherwise.
void poco_swap_cages(GameState& game);

// The other end of the first lift that has `cell` as an end; none when no lift has.
[[nodiscard]] std::optional<CellXY> poco_cage_partner(const GameState& game, CellXY cell);

}  // namespace dunavrel_core
