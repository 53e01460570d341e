// Which tricks a game runs, and the state of each: what the grid queries and the tricks' own
// rules read.
#pragma once

#include <array>

#include "core/src/state/game.hpp"

namespace dunavrel_core {

// The tricks a game runs, in the order a stage visits them: the arena's, then the module's
// when it is another one. Unused entries are None.
[[nodiscard]] inline std::array<ArenaIndex, 2> running_tricks(const GameState& game) {
    const ArenaIndex arena = game.arena;
    const ArenaIndex module =
        game.module == NO_MODULE || game.module == arena ? NO_TRICK : game.module;
    return {arena, module};
}

[[nodiscard]] inline bool runs_trick(const GameState& game, ArenaIndex trick) {
    const auto t = running_tricks(game);
    return t[0] == trick || t[1] == trick;
}

// The state of a trick: the arena slot first, then the module slot; none when neither holds it.
template <class T>
[[nodiscard]] T* trick_slot(GameState& game) {
    if (T* s = std::get_if<T>(&game.map)) return s;
    if (game.module_map) return std::get_if<T>(&*game.module_map);
    return nullptr;
}
template <class T>
[[nodiscard]] const T* trick_slot(const GameState& game) {
    if (const T* s = std::get_if<T>(&game.map)) return s;
    if (game.module_map) return std::get_if<T>(&*game.module_map);
    return nullptr;
}

}  // namespace dunavrel_core
