// After a finished match on a cached community map: the play report of a local match, and the
// rule that decides whether the question is asked now or the map's plays since are counted.
#include <algorithm>

#include "client/src/maps/rate/inputs.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::rate {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;

constexpr uint32_t ROYALE_TICKS = 3600;     // a battle royale asks after a minute of play
constexpr uint32_t CHALLENGE_TICKS = 1800;  // a challenge after half a minute, or a win
constexpr uint8_t SINCE_TO_ASK_AGAIN = 3;

struct Played {
    std::string_view outcome;
    uint32_t ticks = 0;
    bool victory() const { return outcome == "vitoria"; }
};

// The winner of the match among the players: whether it is one of ours.
Played match_played(const session::Match& match, bool online) {
    const core::GameState& game = match.game;
    if (core::on_campaign_level(game)) {
        const std::optional<core::LevelEnd> end = core::level_end_kits(game);
        const uint32_t ticks = end && !online ? end->ticks : game.tick;
        return Played{end && end->won ? "vitoria" : "derrota", ticks};
    }
    const core::OptSlot winner = game.phase.winner;
    if (game.phase.tag != core::MatchPhaseTag::MatchOver || !winner.has_value())
        return Played{"empate", game.tick};
    const bool ours = online ? match.online && winner.slot == match.online->seat
                             : winner.slot < match.local_players.size();
    return Played{ours ? "vitoria" : "derrota", game.tick};
}

// The custom map a local match played: its challenge level's map, or its custom map choice.
std::optional<core::MapId> played_map(const core::GameState& game) {
    if (core::on_campaign_level(game)) {
        if (game.custom_map == nullptr) return std::nullopt;
        return game.custom_map->id;
    }
    if (game.map_choice.tag != core::MapChoiceTag::Custom) return std::nullopt;
    return game.map_choice.custom;
}

// Asks when due; otherwise counts one more play since the question was last turned down.
void ask_or_count(World& world, size_t index, core::Mode mode, const Played& played) {
    const menu::MapCacheEntry& entry = inputs::map_cache(world).entries[index];
    if (entry.mine || inputs::community_offline(world)) return;
    if (!rating_due(entry.ask, mode, played.ticks, played.victory())) {
        inputs::change_cache_entry(world, index, [](menu::MapCacheEntry& e) {
            e.ask.since = static_cast<uint8_t>(std::min(e.ask.since + 1, 255));
        });
        return;
    }
    RateQuestion q;
    q.code = entry.code;
    q.name = entry.name;
    q.kind = entry.kind;
    q.opened_at = rating_clock(world);
    q.context = CONTEXT_AFTER_PLAY;
    world.resource_mut<Rate>()->question = std::move(q);
}

}  // namespace

bool rating_due(const menu::MapAsk& ask, core::Mode mode, uint32_t ticks, bool victory) {
    if (ask.voted) return false;
    if (ask.dismissed != 0 && (ask.dismissed > 2 || ask.since < SINCE_TO_ASK_AGAIN)) return false;
    if (mode == core::Mode::Campaign) return ticks >= CHALLENGE_TICKS || victory;
    if (mode == core::Mode::BattleRoyale) return ticks >= ROYALE_TICKS;
    return true;
}

std::string_view play_outcome(const World& world, bool online) {
    const session::Match* match = inputs::running_match(world);
    return match != nullptr ? match_played(*match, online).outcome : "empate";
}

void after_local_map_match(World& world) {
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || match->online || inputs::editor_test_run(world)) return;
    const std::optional<core::MapId> map = played_map(match->game);
    if (!map) return;
    const Played played = match_played(*match, false);
    const core::Mode mode = match->game.mode;
    if (!inputs::signed_in(world)) return;
    const auto index = find_cached_map_by_key(inputs::map_cache(world), *map);
    if (!index) return;
    const std::string code = inputs::map_cache(world).entries[*index].code;
    if (code.empty()) return;
    inputs::send_request(world, api::ApiRequest::RecordLevelPlay{
                                    code, api::LevelPlay{std::string(played.outcome),
                                                         played.ticks / core::TICKS_PER_SECOND}});
    ask_or_count(world, *index, mode, played);
}

void after_online_map_match(World& world) {
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || !match->online || match->online->ranked) return;
    const std::string code = inputs::room_map_code(world);
    if (code.empty() || !inputs::signed_in(world)) return;
    const Played played = match_played(*match, true);
    const core::Mode mode = match->game.mode;
    const auto index = find_cached_map_by_code(inputs::map_cache(world), code);
    if (!index) return;
    ask_or_count(world, *index, mode, played);
}

}  // namespace dunavrel_client::rate
