// Reading a stage's cycle of moves: the first move of one kind, and the move at a cycle position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

// The first move of kind `Move` in stage `stage`'s cycle; none past the last stage or when the
// cycle has none of that kind.
template <class Move>
[[nodiscard]] const Move* first_cycle_move(const BossDef& def, size_t stage) {
    if (stage >= def.stages.size()) return nullptr;
    for (const std::string& id : def.stages[stage].ciclo) {
        const auto it = def.moves.find(id);
        if (it == def.moves.end()) continue;
        if (const auto* m = std::get_if<Move>(&it->second)) return m;
    }
    return nullptr;
}

// The same in the stage the boss's health gives.
template <class Move>
[[nodiscard]] const Move* first_cycle_move(const BossState& boss, const BossDef& def) {
    return first_cycle_move<Move>(def, stage_for_health(boss, def));
}

// The move at position `cycle` (wrapping round the cycle) of the stage the boss's health gives;
// none for an empty cycle or a name the moves lack.
[[nodiscard]] inline const file::MoveDef* cycle_move_at(const BossState& boss, const BossDef& def,
                                                        uint8_t cycle) {
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) return nullptr;
    const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
    const auto it = def.moves.find(ciclo[cycle % ciclo.size()]);
    return it != def.moves.end() ? &it->second : nullptr;
}

}  // namespace dunavrel_core
