// Deathmatch: points for kills, a point lost for a self-kill, the leader at the limit wins.
#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

EndResult deathmatch_end_check(const GameState& game) {
    return leader_end_check(game, std::get<DeathmatchState>(game.mode_state).points);
}

}  // namespace dunavrel_core
