// What the cage lifts carry.
#include "core/src/maps/cage_queries.hpp"

#include <variant>

#include "core/src/game.hpp"

namespace dunavrel_core {

bool cage_list_contains(const GameState& game, int32_t dynamite_id) {
    const CagesState* cages = std::get_if<CagesState>(&game.map);
    if (cages == nullptr && game.module_map) cages = std::get_if<CagesState>(&*game.module_map);
    if (cages == nullptr) return false;
    for (const CageLift& lift : cages->lifts)
        if (lift.state == CageLoad::Dynamite && lift.dynamite == dynamite_id) return true;
    return false;
}

}  // namespace dunavrel_core
