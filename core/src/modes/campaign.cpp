// The campaign as a mode: the tick's campaign hooks, and a level's end once its outcome is decided.
#include "core/src/modes/campaign.hpp"

#include "core/src/campaign/level_tick.hpp"
#include "core/src/game.hpp"
#include "core/src/mode_traits.hpp"

namespace dunavrel_core {

void campaign_death(GameState& game, uint8_t slot) {
    book_level_death(game, slot);
}

EndResult campaign_end_check(const GameState& game) {
    const auto& level = std::get<LevelState>(game.mode_state);
    if (level.outcome != LevelOutcome::None) return {EndCheck::LevelEnded, {}};
    return {};
}

}  // namespace dunavrel_core
