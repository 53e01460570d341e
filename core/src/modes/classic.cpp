// Classic: rounds of last one standing, won in round wins.
#include "core/src/game.hpp"
#include "core/src/mode_traits.hpp"
#include "core/src/results.hpp"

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
