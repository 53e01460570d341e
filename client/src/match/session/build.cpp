// Building a local match: its core setup from the choices, its view, and the restart in place.
#include <chrono>
#include <ctime>

#include "client/src/match/session/default_rules.hpp"
#include "client/src/match/session/inputs.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::session {
namespace {

namespace core = dunavrel_core;

// Turns the player's choices into a running Match resource, and rebuilds that match in place on a
// restart. create_local_match takes a prepared campaign start first, then a test run's setup, then
// the stored choices through local_match_config, and queues insert_match as a command.
// insert_match resets the camera view along with the match, so the two agree in size.
// restart_match works on the world directly, reuses the old game's setup, and swaps in the new
// game without replacing the resource.
uint64_t seed_now(const dunavrel_engine::World& world, uint8_t players) {
    const auto elapsed = inputs::real_elapsed(world);
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
    const auto nanos = static_cast<uint32_t>((elapsed - secs).count());
    return match_seed(inputs::environment(world), static_cast<uint64_t>(secs.count()), nanos,
                      players);
}

// A mode with no stored choice gets a default MapChoice.
MapChoice map_choice_of(const MatchSetup& setup, Mode mode) {
    const auto found = setup.maps.find(mode);
    return found != setup.maps.end() ? found->second : MapChoice{};
}

// The players a battle-royale custom map holds, from its side.
uint8_t custom_map_slots(const core::CustomMap* map, uint8_t fallback) {
    if (map == nullptr) return fallback;
    const uint8_t slots = core::br_map_capacity(map->layout.width);
    // A capacity of 0 means the width gives no usable player count, so the rules' own slots stand.
    return slots != 0 ? slots : fallback;
}

void insert_match(dunavrel_engine::World& world, core::GameState game, uint8_t local) {
    // Read before the game is moved into the Match below.
    const ViewSize view = match_view_size(game);
    inputs::reset_view(world, view.cols, view.rows, view.royale);
    // Local players take the first slots: two of them get slots 0 and 1, matching
    // step_local_match, which hands input byte i to player i.
    std::vector<uint8_t> slots(local);
    for (uint8_t i = 0; i < local; ++i) slots[i] = i;
    world.insert_resource(Match{std::move(game), std::move(slots), std::nullopt});
}

}  // namespace

Rules default_rules_for(Mode mode) {
    const auto index = static_cast<std::size_t>(mode);
    // A mode past the table falls back to the first row instead of reading out of bounds.
    return index < DEFAULT_RULES.size() ? DEFAULT_RULES[index] : DEFAULT_RULES[0];
}

Rules rules_for_mode(const MatchSetup& setup, Mode mode) {
    const auto found = setup.rules.find(mode);
    return found != setup.rules.end() ? found->second : default_rules_for(mode);
}

// Stores the defaults for the current mode if it has no entry yet, so an edit through the
// reference lands in the setup; existing rules are left alone. rules_for_mode returns a copy and
// stores nothing.
Rules& rules_for_mode_mut(MatchSetup& setup) {
    return setup.rules.try_emplace(setup.mode, default_rules_for(setup.mode)).first->second;
}

LocalConfig local_match_config(const MatchSetup& setup, const core::CustomMapSet& maps) {
    LocalConfig out;
    core::MatchSetup& config = out.config;
    config.mode = setup.mode;
    config.rules = rules_for_mode(setup, setup.mode);
    const MapChoice chosen = map_choice_of(setup, setup.mode);
    // The choice is checked against the maps known now; the look-up's result goes in with it.
    config.map_choice =
        core::keep_map_choice_if_playable(chosen, setup.mode, maps.find(chosen.custom));
    // Battle royale fills its slots: 32 slots with a human give 1 local player and 31 bots,
    // however many humans the setup asks for. With no human all 32 are bots. A custom map sets the
    // slot count from its width, and another choice is replaced by the default one, so the slots
    // must be settled before players is read.
    if (setup.mode == Mode::BattleRoyale) {
        if (config.map_choice.tag == core::MapChoiceTag::Custom)
            config.rules.slots =
                custom_map_slots(maps.find(config.map_choice.custom), config.rules.slots);
        else
            config.map_choice = MapChoice{};
        config.players = config.rules.slots;
        const bool human = setup.humans > 0 && config.players > 0;
        config.bots = human ? static_cast<uint8_t>(config.players - 1) : config.players;
        out.local_players = human ? 1 : 0;
    } else {
        // The sum is narrowed to 8 bits, so humans and bots together must stay within 255.
        config.players = static_cast<uint8_t>(setup.humans + setup.bots);
        config.bots = setup.bots;
        out.local_players = setup.humans;
    }
    return out;
}

ViewSize match_view_size(const core::GameState& game) {
    // Battle royale shows a fixed window of 30 by 15 cells whatever the map's size; a campaign
    // level wider than the arena is shown whole.
    if (game.mode == Mode::BattleRoyale) return {30, 15, true};
    if (game.mode == Mode::Campaign && game.width > core::ARENA_WIDTH)
        return {static_cast<uint32_t>(game.width), static_cast<uint32_t>(game.height), false};
    return {core::ARENA_WIDTH, core::ARENA_HEIGHT, false};
}

void create_local_match(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // An online match or a campaign level already in place is kept; another existing match is
    // replaced by the queued insert.
    if (const Match* match = world.get_resource<Match>();
        match != nullptr && (match->online || core::on_campaign_level(match->game)))
        return;
    if (auto start = inputs::campaign_start(world)) {
        core::GameState game = std::move(start->first);
        const uint8_t local = start->second;
        // The lambda is mutable so that the captured game can be moved on; a const capture would
        // be copied instead.
        ctx.commands().add([game = std::move(game), local](dunavrel_engine::World& w) mutable {
            insert_match(w, std::move(game), local);
        });
        return;
    }
    LocalConfig local;
    const auto config = inputs::test_run_config(world);
    const core::CustomMapSet& maps = known_maps(world);
    if (config) {
        local.config = *config;
        local.local_players = 1;
    } else {
        local = local_match_config(world.resource<MatchSetup>(), maps);
        if (local.config.map_choice.tag == core::MapChoiceTag::Custom) {
            // Copied by value, since the command runs after this function's locals are gone.
            const core::MapId id = local.config.map_choice.custom;
            ctx.commands().add([id](dunavrel_engine::World& w) { mark_custom_map_played(w, id); });
        }
    }
    core::GameState game =
        core::new_game(local.config, seed_now(world, local.config.players), std::nullopt,
                       maps.share(local.config.map_choice.custom), core::program_campaign());
    ctx.commands().add(
        [game = std::move(game), n = local.local_players](dunavrel_engine::World& w) mutable {
            insert_match(w, std::move(game), n);
        });
}

void end_local_match(dunavrel_engine::SystemCtx& ctx) {
    ctx.commands().add([](dunavrel_engine::World& world) { world.remove_resource<Match>(); });
}

// The test run gets the first say, then a campaign level goes on through its own seam, and just
// the remaining matches are rebuilt here.
void restart_match(dunavrel_engine::World& world) {
    if (inputs::restart_test_run(world)) return;
    const Match* match = world.get_resource<Match>();
    if (match != nullptr && core::on_campaign_level(match->game)) {
        inputs::continue_campaign_after_result(world);
        return;
    }
    if (match == nullptr) return;
    // Refers into the live resource, so everything needed from it is read before the game is
    // overwritten below.
    const core::GameState& old = match->game;
    core::MatchSetup setup;
    setup.rules = old.rules;
    setup.map_choice = old.map_choice;
    setup.mode = old.mode;
    // The counts come from the game rather than from the menu's setup, so choices changed since
    // don't affect a restart.
    setup.players = old.player_count;
    setup.bots = old.bot_count;
    // The restarted match plays the map and the campaign the old one carried.
    core::GameState game = core::new_game(setup, seed_now(world, setup.players), std::nullopt,
                                          old.custom_map, old.campaign);
    const ViewSize view = match_view_size(game);
    inputs::reset_view(world, view.cols, view.rows, view.royale);
    auto live = world.resource_mut<Match>();
    // Drops the old game's contents before the new one moves in. The local players and the online
    // field of the Match stay as they were.
    live->game = core::GameState{};
    live->game = std::move(game);
    inputs::start_fade(world);
}

void restart_match_command(dunavrel_engine::World& world) {
    restart_match(world);
}

void mark_custom_map_played(dunavrel_engine::World& world, const core::MapId& map) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    // A clock set before the epoch is stored as 0 instead of wrapping to a huge number.
    inputs::mark_cached_map_played(world, map, secs > 0 ? static_cast<uint64_t>(secs) : 0);
}

}  // namespace dunavrel_client::session
