// Equality of match states, member by member, compiled once here rather than in every includer.
#include "core/src/game.hpp"

#include <tuple>

namespace dunavrel_core {

bool operator==(const GameState& a, const GameState& b) {
    return a.fields() == b.fields();
}

}  // namespace dunavrel_core
