// The profile a bot thinks with this tick.
#include "core/src/bots/bot_profile.hpp"

#include "core/src/state/game.hpp"

namespace dunavrel_core {

const BotProfile& bot_profile(const GameState& game, size_t player) {
    if (on_campaign_level(game)) return BOT_PROFILES[CAMPAIGN_PROFILE];
    return profile_of(game.players[player].bot_level);
}

}  // namespace dunavrel_core
