// The hand in the well's cages and eye.
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_core {

namespace {

// Works out the arena's cells from the boss's body and the map's cages, and reads or re-pairs the
// cage lifts kept in the trick slot. The cell functions store nothing, so each call follows the
// body and map as they are then. Lift lookups and the swap go through poco_cages and do nothing
// when the slot is absent. A swap changes the lifts themselves, so a later partner lookup sees the
// new pairs.
constexpr uint16_t GRAB_WARNING_FALLBACK = 75;
constexpr uint16_t SWEEP_WARNING_FALLBACK = 90;

template <class Move>
const Move* first_move_of(const BossDef& def) {
    for (const auto& [id, move] : def.moves) {
        if (const auto* m = std::get_if<Move>(&move)) return m;
    }
    return nullptr;
}

// plan_breakdown asks with `in_order` set and then raises the cooldowns itself, so the swap that
// ends the warning has to ask without it.
bool lift_resting(const CageLift& lift, bool in_order) {
    return lift.state == CageLoad::Idle && lift.broken == 0 && (!in_order || lift.cooldown == 0);
}

}  // namespace

CellXY poco_eye_cell(const BossState& boss) {
    const BodyRange r = boss_body_range(boss);
    if (r.col_max < r.col_min || r.row_max < r.row_min) return {0, 0};
    // Halves round down: columns 6 to 9 give 15 / 2 = 7, the left of the two middle ones.
    return {(r.col_min + r.col_max) / 2, r.row_max};
}

std::optional<CellXY> poco_eye_cage(const Layout& layout, const BossState& boss) {
    const int32_t col = poco_eye_cell(boss).x;
    for (const CellXY c : poco_cage_cells(layout, boss).upper) {
        if (c.x == col) return c;
    }
    return std::nullopt;
}

uint16_t poco_grab_warning(const BossDef& def) {
    const auto* grab = first_move_of<file::Agarrao>(def);
    return grab ? grab->aviso : GRAB_WARNING_FALLBACK;
}

uint16_t poco_sweep_warning(const BossDef& def) {
    const auto* sweep = first_move_of<file::Varredura>(def);
    return sweep ? sweep->aviso : SWEEP_WARNING_FALLBACK;
}

int32_t poco_first_arena_row(const GameState& game, const BossState& boss) {
    const PocoCages cages = poco_cage_cells(game_map_def(game), boss);
    if (cages.upper.empty()) return POCO_ARENA_ROW_FALLBACK;
    // Upper cages on row 3 give row 5, the same as the fallback.
    return std::ranges::max(cages.upper, {}, &CellXY::y).y + 2;
}

CellXY poco_hand_home(const GameState& game, const BossState& boss, size_t hand) {
    const PocoCages cages = poco_cage_cells(game_map_def(game), boss);
    if (cages.lower.empty()) return hand == 0 ? POCO_HOME_LEFT : POCO_HOME_RIGHT;
    return hand == 0 ? cages.lower.front() : cages.lower.back();
}

CagesState* poco_cages(GameState& game) {
    return trick_slot<CagesState>(game);
}

const CagesState* poco_cages(const GameState& game) {
    return trick_slot<CagesState>(game);
}

bool poco_cages_resting(const CagesState& cages, bool in_order) {
    return std::ranges::all_of(cages.lifts,
                               [&](const CageLift& l) { return lift_resting(l, in_order); });
}

void poco_swap_cages(GameState& game) {
    CagesState* cages = poco_cages(game);
    if (!cages || cages->lifts.size() < 2 || !poco_cages_resting(*cages, false)) return;
    // Pairs A-B and C-D become C-B and A-D. Exchanging both ends would only reorder the lifts and
    // leave every pair as it was.
    std::swap(cages->lifts[0].ends[0], cages->lifts[1].ends[0]);
}

std::optional<CellXY> poco_cage_partner(const GameState& game, CellXY cell) {
    const CagesState* cages = poco_cages(game);
    if (!cages) return std::nullopt;
    for (const CageLift& lift : cages->lifts) {
        if (lift.ends[0] == cell) return lift.ends[1];
        if (lift.ends[1] == cell) return lift.ends[0];
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
