// Classic: rounds of last one standing, won in round wins.
#include "core/src/rules/results.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

// The round settles when at most one player is left; without sudden death the time limit
// ends it without a winner.
EndResult classic_end_check(const GameState& game) {
    const int alive = count_alive(game);
    if (alive == 0 || (alive == 1 && game.players.size() > 1)) return {EndCheck::Settle, {}};
    if (!game.rules.sudden_death && game.tick >= game.time_limit_ticks()) {
        return {EndCheck::RoundOverNoWinner, {}};
    }
    return {};
}

}  // namespace dunavrel_core
