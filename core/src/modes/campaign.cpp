// The campaign as a mode: a level ends once its outcome is decided.
#include "core/src/game.hpp"
#include "core/src/modes/mode_traits.hpp"

namespace dunavrel_core {

EndResult campaign_end_check(const GameState& game) {
    const auto& level = std::get<LevelState>(game.mode_state);
    if (level.outcome != LevelOutcome::None) return {EndCheck::LevelEnded, {}};
    return {};
}

}  // namespace dunavrel_core
