// What the cage lifts carry.
#include "core/src/maps/cage_queries.hpp"

#include <variant>

#include "core/src/state/game.hpp"

namespace dunavrel_core {

bool cage_list_contains(const GameState& game, int32_t dynamite_id) {
    const CagesState* cages = std::get_if<CagesState>(&game.map);
    if (cages == nullptr && game.module_map) cages = std::get_if<CagesState>(&*game.module_map);
    if (cages == nullptr) return false;
    for (const CageLift& lift : cages->lifts)
        if (lift.state == CageLoad::Dynamite && lift.dynamite == dynamite_id) return true;
    return false;
}

CagePieceState piece_state_at(const CagesState& cages, int32_t col, int32_t row) {
    const CellXY cell{col, row};
    for (const CageLift& lift : cages.lifts) {
        if (lift.ends[0] != cell && lift.ends[1] != cell) continue;
        // The order of the checks decides: a broken lift reports 4 whatever load or cooldown it
        // still holds.
        if (lift.broken != 0) return {4, 0};
        if (lift.state == CageLoad::Idle)
            return lift.cooldown != 0 ? CagePieceState{3, lift.cooldown} : CagePieceState{0, 0};
        // Two cases share code 2. With `ride_a` at 10 the origin cell gives {1, 10} and the other
        // end {2, 0}; once `ride_a` reaches 0, both ends give {2, 0}.
        if (lift.origin != cell || lift.ride_a == 0) return {2, 0};
        return {1, lift.ride_a};
    }
    return {};
}

}  // namespace dunavrel_core
