// The road of a campaign level: its seed, its start from the menu or the start-up switches, the
// pending attempt kept in step while it runs, the booking at its end and the choices after it.
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_setup.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::World;

// Multiplied by the crew size and mixed into the clock, so that crews of different sizes get
// different seeds from the same instant.
constexpr uint64_t SEED_CREW_FACTOR = 0xC0A15EED0000ULL;

Campaign& campaign_of(World& world) {
    DUNAVREL_ENGINE_CHECK(world.contains_resource<Campaign>(),
                          "the resource campaign::Campaign is missing");
    return *world.resource_mut<Campaign>();
}

const core::LevelState* level_of(const core::GameState& game) {
    return std::get_if<core::LevelState>(&game.mode_state);
}

// A level of the campaign's own: played locally, not a challenge map's.
bool campaign_level(const session::Match& match) {
    const core::LevelState* level = level_of(match.game);
    return level != nullptr && level->is_custom_level == 0;
}

std::string level_id_of(const core::GameState& game) {
    const core::CampaignLevel* def = core::game_level_def(game);
    return def != nullptr ? def->id : std::string();
}

// The tape must describe the level that was started, so the caller passes the same run, crew and
// seed it gave to the level's start.
std::optional<Recorder> recorder_if_asked(const core::env::Environment& env,
                                          std::string_view level_id, const core::CampaignRun& run,
                                          uint8_t people, uint8_t bots, uint64_t seed) {
    if (!core::env::read_env_var(env, "KOVARN_RECORD")) return std::nullopt;
    return Recorder{core::new_attempt(*core::program_campaign(), level_id, run, people, bots, seed),
                    std::nullopt, false};
}

// The attempt a slot keeps of a level just started.
core::Attempt attempt_of(std::string_view node, const core::GameState& game) {
    // The starting and current lives and kits begin equal; autosave_campaign later moves the
    // current ones and leaves the starting ones alone. Inside a level the crew is the level's own
    // count, which replaces player_count.
    core::Attempt a;
    a.node = std::string(node);
    a.people = game.player_count;
    if (const core::LevelState* level = level_of(game)) {
        a.people = level->level_players;
        a.start_lives = a.lives = level->lives;
        a.start_kits = a.kits = core::carried_kits(*level);
    }
    return a;
}

// The node whose level is `level_id` (its `fase`, else its `chefe`); the id itself without one.
std::string node_of_level(std::string_view level_id) {
    // Two passes, so that a node whose `fase` matches wins over an earlier node that merely has
    // the level as its `chefe`.
    if (const core::MineMap* map = core::loaded_mine_map(*core::program_campaign())) {
        for (const core::Node& n : map->no)
            if (n.fase == level_id) return n.id;
        for (const core::Node& n : map->no)
            if (n.chefe == level_id) return n.id;
    }
    return std::string(level_id);
}

bool pilot_switch(const core::env::Environment& env) {
    return core::env::read_env_var(env, "KOVARN_CAMPAIGN_PILOT").has_value();
}

}  // namespace

// Accepts decimal digits with one optional leading '+'. Empty text, a lone '+', any other
// character or a number beyond 64 bits gives none, and each caller then falls back to its own
// seed.
std::optional<uint64_t> seed_switch(const core::env::Environment& env) {
    const auto text = core::env::read_env_var(env, "KOVARN_SEED");
    if (!text) return std::nullopt;
    std::string_view digits = *text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With value
        // 1844674407370955161 a next digit 5 fits exactly, giving UINT64_MAX; a 6 lowers the limit
        // to 1844674407370955160 and the text is refused.
        if (value > (UINT64_MAX - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

// A seed given by the switch wins and makes the level repeatable; otherwise the seed changes with
// the time of the start.
uint64_t campaign_level_seed(const World& world, uint8_t crew) {
    if (const auto seed = seed_switch(inputs::environment(world))) return *seed;
    return inputs::elapsed_nanos(world) ^ (static_cast<uint64_t>(crew) * SEED_CREW_FACTOR);
}

// Gives each human seat a bot memory while the seat itself stays human. The smaller of the two
// counts bounds the loop, so player_count cannot lead past the players array.
void pilot_crew(core::GameState& game) {
    const std::size_t k = std::min<std::size_t>(game.player_count, game.players.size());
    for (std::size_t i = 0; i < k; ++i)
        if (game.players[i].is_human()) game.players[i].bot_memory = core::BotMemory{};
    if (auto* level = std::get_if<core::LevelState>(&game.mode_state)) level->any_player_counts = 1;
}

// Builds a level from the switches alone, with a fresh run and no save slot. Without
// KOVARN_CAMPAIGN, or when the level cannot be started, the result is none.
std::optional<EnvCampaignStart> campaign_start_options_from_env(const core::env::Environment& env) {
    const auto level_id = core::env::read_env_var(env, "KOVARN_CAMPAIGN");
    if (!level_id) return std::nullopt;
    uint8_t people = 1;
    if (const auto text = core::env::read_env_var(env, "KOVARN_CAMPAIGN_PEOPLE")) {
        // Text that does not parse leaves the crew at one; likewise an unknown difficulty below
        // stays Normal.
        const auto n = core::split_next_u8(*text);
        if (n) people = *n;
    }
    core::Difficulty difficulty = core::Difficulty::Normal;
    if (const auto text = core::env::read_env_var(env, "KOVARN_CAMPAIGN_DIFFICULTY")) {
        if (*text == "facil") difficulty = core::Difficulty::Easy;
        if (*text == "dificil") difficulty = core::Difficulty::Hard;
    }
    // A fixed default rather than the clock, so that two starts with the same switches use the
    // same seed.
    const uint64_t seed = seed_switch(env).value_or(1);
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), difficulty, false, people);
    if (const auto rota = core::env::read_env_var(env, "KOVARN_CAMPAIGN_ROTA")) {
        std::string_view rest = *rota;
        // Each piece is filed under its leading digits: "3a,7b" sets last_branch["3"] to "3a" and
        // last_branch["7"] to "7b". A later piece with the same digits replaces the earlier one,
        // and a piece without leading digits goes under the empty key.
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = rest.substr(0, comma);
            std::size_t digits = 0;
            while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
            run.last_branch[std::string(piece.substr(0, digits))] = std::string(piece);
            // The last piece has no comma after it; leaving here also keeps npos out of the prefix
            // arithmetic below.
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    std::optional<core::GameState> game =
        core::start_campaign_level(core::program_campaign(), run, *level_id, people, 0, seed);
    if (!game) return std::nullopt;
    if (pilot_switch(env)) pilot_crew(*game);
    EnvCampaignStart out{std::move(*game), people, std::nullopt};
    out.recorder = recorder_if_asked(env, *level_id, run, people, 0, seed);
    return out;
}

// The session's start-up level: the switches' level, its recorder, and the node it books into.
std::optional<std::pair<core::GameState, uint8_t>> start_from_switches(World& world) {
    // Nothing in the world is touched until the level exists, so a failed start leaves the
    // campaign as it was.
    std::optional<EnvCampaignStart> start =
        campaign_start_options_from_env(inputs::environment(world));
    if (!start) return std::nullopt;
    if (start->recorder) world.insert_resource(std::move(*start->recorder));
    Campaign& c = campaign_of(world);
    // Read from the game before the return moves it away. Clearing level_booked lets the end of
    // this level be booked.
    c.current_node = node_of_level(level_id_of(start->game));
    c.level_booked = false;
    c.depth_reset_notice = false;
    return std::pair{std::move(start->game), start->people};
}

// Copies the run out of the co-op or the slot, builds the level from it, installs the match and
// then resets the campaign's marks for the new level. False means that no match was installed.
bool start_campaign_run(World& world, std::string_view node_id) {
    const core::env::Environment env = inputs::environment(world);
    core::CampaignRun run;
    bool attempt_due = false;
    {
        Campaign& c = campaign_of(world);
        if (c.online) {
            if (!c.online->state) return false;
            run = c.online->state->run;
        } else {
            // Attempts left from before are booked first, because booking can change the saved run
            // that the new level is built from. A rush neither books them nor leaves an attempt of
            // its own.
            if (!c.rush) {
                book_pending_attempts(world);
                attempt_due = true;
            }
            // Fetched again after the booking, so that the copy taken here includes what was just
            // booked.
            const Campaign& now = world.resource<Campaign>();
            const auto run_of_slot = selected_slot_run(now);
            if (!run_of_slot) return false;
            run = *run_of_slot;
        }
    }
    const Campaign& c = world.resource<Campaign>();
    const uint8_t people = c.people;
    const uint8_t bots = c.bots;
    const uint64_t seed = campaign_level_seed(world, static_cast<uint8_t>(people + bots));
    std::optional<core::GameState> game =
        core::start_node_level(core::program_campaign(), run, node_id, people, bots, seed);
    // An unknown node stops here, before the match, the current node and the slot's attempt are
    // replaced.
    if (!game) {
        inputs::log()->warn("fase {} não existe", node_id);
        return false;
    }
    if (pilot_switch(env)) pilot_crew(*game);
    if (auto recorder = recorder_if_asked(env, level_id_of(*game), run, people, bots, seed))
        world.insert_resource(std::move(*recorder));
    // Asked before install_match, since afterwards a match would be there in either case and the
    // choice between fade and state change would be lost.
    const bool had_match = world.contains_resource<session::Match>();
    // Taken while the game is still here; install_match receives it by move.
    const core::Attempt attempt = attempt_of(node_id, *game);
    inputs::install_match(world, std::move(*game), people, true);
    Campaign& after = campaign_of(world);
    after.current_node = std::string(node_id);
    after.level_booked = false;
    after.depth_reset_notice = false;
    // The attempt is saved as soon as the level starts, so a level abandoned midway still leaves
    // something for book_pending_attempts to find.
    if (attempt_due && after.selected_slot) {
        after.saves.attempts[*after.selected_slot] = attempt;
        save_campaign(world);
    }
    if (had_match)
        inputs::start_fade(world);
    else
        inputs::request_state(world, common::AppState::InMatch);
    return true;
}

// The flag lives in the system's local state, so the switch opens the match on the first Menu
// frame only; coming back to the menu later stays there.
void enter_match_once(engine::SystemCtx& ctx) {
    struct Entered {
        bool done = false;
    };
    Entered& entered = ctx.local<Entered>();
    if (entered.done || !inputs::in_state(ctx.world(), common::AppState::Menu)) return;
    entered.done = true;
    inputs::request_state(ctx.world(), common::AppState::InMatch);
}

void reload_campaign_on_f5(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!inputs::f5_pressed(world)) return;
    // The folder the catalogue was loaded from at start-up.
    const core::CampaignCatalog& catalog =
        core::reload_program_campaign(core::campaign_catalog().source);
    inputs::log()->info("campanha recarregada de {}", catalog.source);
    // The new catalogue does not change a match by itself, so a level in play is built again from
    // the switches. Outside a level, or without a start from the switches, the reload ends here.
    const session::Match* match = inputs::match(world);
    if (match == nullptr || level_of(match->game) == nullptr) return;
    std::optional<EnvCampaignStart> start =
        campaign_start_options_from_env(inputs::environment(world));
    if (!start) return;
    // The application state, the spectating and the campaign stay as they are.
    inputs::install_match(world, std::move(start->game), start->people, false);
}

// Brings the slot's pending attempt up to the level in play. It runs chained before
// finish_campaign_level and leaves a finished match to it.
void autosave_campaign(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !campaign_level(*match)) return;
    const core::GameState& game = match->game;
    if (game.phase.tag == core::MatchPhaseTag::MatchOver) return;
    const Campaign& c = world.resource<Campaign>();
    // The attempt belongs to a local slot: online co-op and the rush keep none, and a booked level
    // must not be written over.
    if (c.level_booked || c.online || c.rush || !c.selected_slot || !c.current_node) return;
    const std::optional<core::Attempt>& attempt = c.saves.attempts[*c.selected_slot];
    // The slot may hold an attempt of another node, which must not receive this level's kits and
    // lives.
    if (!attempt || attempt->node != *c.current_node) return;
    // The core keeps what a level in play still holds of the kits it brought in.
    core::RunKits kits;
    // Bounds the copying both here and back by the attempt's crew and by the size of the kit
    // array.
    const std::size_t crew = std::min<std::size_t>(attempt->people, kits.start.size());
    for (std::size_t i = 0; i < crew; ++i) {
        kits.start[i] = attempt->start_kits[i];
        kits.now[i] = attempt->kits[i];
    }
    kits.lives_start = attempt->start_lives;
    kits.lives_now = attempt->lives;
    kits.alt_exit = attempt->alt_revealed ? 1 : 0;
    kits.tick = attempt->ticks;
    // False means there is nothing to write, which avoids saving the campaign on every update.
    if (!core::collect_run_kits(kits, game)) return;
    core::Attempt updated = *attempt;
    // A seat with no current value keeps the kits the attempt already had, instead of being
    // emptied.
    for (std::size_t i = 0; i < crew; ++i)
        if (kits.now[i]) updated.kits[i] = *kits.now[i];
    updated.lives = kits.lives_now;
    updated.alt_revealed = kits.alt_exit != 0;
    updated.ticks = kits.tick;
    campaign_of(world).saves.attempts[*c.selected_slot] = std::move(updated);
    save_campaign(world);
}

// Only detects the end; the booking is queued as a command because it needs the whole world. Until
// it runs level_booked is still false, so book_finished_level tests it again.
void finish_campaign_level(engine::SystemCtx& ctx) {
    const session::Match* match = inputs::match(ctx.world());
    if (match == nullptr || !campaign_level(*match)) return;
    if (match->game.phase.tag != core::MatchPhaseTag::MatchOver) return;
    if (!core::level_end_kits(match->game) || ctx.world().resource<Campaign>().level_booked) return;
    ctx.commands().add(&book_finished_level);
}

void book_finished_level(World& world) {
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const std::optional<core::LevelEnd> end = core::level_end_kits(match->game);
    Campaign& c = campaign_of(world);
    if (!end || c.level_booked) return;
    // Set before any of the branches, so that each of them, including the early returns, books a
    // level once.
    c.level_booked = true;
    const core::env::Environment env = inputs::environment(world);
    // A rush fight goes into the rush alone: the slot's run and its attempt stay untouched, and
    // the tape is still written.
    if (c.rush) {
        advance_campaign_rush(world, *end);
        if (auto recorder = world.get_resource_mut<Recorder>())
            record_tape_file(*recorder, env, inputs::unix_secs());
        return;
    }
    if (!c.current_node) return;
    const std::string node = *c.current_node;
    const core::CampaignLevel* def = core::game_level_def(match->game);
    // Online co-op skips the local slot, but a boss won there still reaches the boss and race
    // steps further down.
    if (!c.online && c.selected_slot) {
        const uint8_t slot = *c.selected_slot;
        DUNAVREL_ENGINE_CHECK(slot < SAVE_SLOTS, "save slot {} above 2", slot);
        if (auto& run = c.saves.slots[slot]; run && def != nullptr) {
            core::record_level_outcome(*core::program_campaign(), *run, node, *def, *end);
            // Exits are opened by the reveal itself, so a lost level that showed its other exit
            // opens them too.
            if (end->alt_exit_revealed != 0)
                core::unlock_node_exits(*core::program_campaign(), *run, node);
            run->node = node;
        }
        // A win leaves nothing pending. A loss keeps the attempt marked as failed until the
        // player's choice after the result, or the next start, deals with it.
        auto& attempt = c.saves.attempts[slot];
        if (end->won)
            attempt.reset();
        else if (attempt)
            attempt->failed = true;
    }
    const bool boss_won = end->won && def != nullptr && def->boss.has_value();
    // Set before the save below. For the final boss this also holds back the gold ending in
    // campaign_gold_ending_earned.
    if (boss_won) c.last_boss_node = node;
    save_campaign(world);
    if (boss_won) {
        const uint8_t race = race_unlocked_by_boss(node);
        if (race != NO_RACE) (void)inputs::unlock_race(world, race);
    }
    if (auto recorder = world.get_resource_mut<Recorder>())
        record_tape_file(*recorder, env, inputs::unix_secs());
}

// Settles a lost level: restarts the slot's run and drops its attempt, so that
// book_pending_attempts cannot count the same loss again. Returns whether the run was reset, which
// is false in online co-op or with an empty slot.
bool record_campaign_level_result(World& world) {
    Campaign& c = campaign_of(world);
    bool reset = false;
    if (!c.online && c.selected_slot) {
        const uint8_t slot = *c.selected_slot;
        DUNAVREL_ENGINE_CHECK(slot < SAVE_SLOTS, "save slot {} above 2", slot);
        if (auto& run = c.saves.slots[slot])
            reset = core::restart_campaign_run(*core::program_campaign(), *run, c.people);
        c.saves.attempts[slot].reset();
    }
    c.depth_reset_notice = reset;
    save_campaign(world);
    return reset;
}

void continue_campaign_after_result(World& world) {
    Campaign& c = campaign_of(world);
    if (c.rush) {
        // A continue is paid only after a loss, 0. After a win, 1, or for a fight without a result
        // yet, 2, the rush goes on with the lives it has.
        if (c.rush_last_won == 0) spend_rush_continue(c);
        start_campaign_rush(world);
        return;
    }
    if (const session::Match* match = inputs::match(world)) {
        const auto end = core::level_end_kits(match->game);
        // The order of the tests matters: record_campaign_level_result changes the saves, so it
        // must run only for a level that ended in a loss. If it reset the run, the player goes to
        // the map instead of back into the node.
        if (end && !end->won && record_campaign_level_result(world)) {
            inputs::request_state(world, common::AppState::CampaignMap);
            return;
        }
    }
    // A copy, because start_campaign_run takes a view of the id and writes current_node itself.
    if (const auto node = world.resource<Campaign>().current_node)
        (void)start_campaign_run(world, *node);
}

void apply_campaign_result_choice(World& world, uint64_t option) {
    const Campaign& c = campaign_of(world);
    // The online co-op's choices go to the room (the results send them), not here.
    if (c.online) return;
    if (c.rush) {
        // The option is a position in this list, so the list must be built with the same arguments
        // as the one campaign_view hands to the results. After a loss, option 0 is code 1, a
        // continue.
        const std::vector<uint8_t> codes = campaign_result_choices(c, (c.rush_last_won & 1) != 0);
        if (option >= codes.size()) return;
        // The numbers are the choice codes of rush.cpp; leaving the rush, 2, and the mine map, 3,
        // share the default.
        switch (codes[option]) {
            case 0:
                return start_campaign_rush(world);
            case 1:
                spend_rush_continue(campaign_of(world));
                return start_campaign_rush(world);
            default:
                return inputs::request_state(world, common::AppState::CampaignMap);
        }
    }
    const session::Match* match = inputs::match(world);
    const auto end = match != nullptr ? core::level_end_kits(match->game) : std::nullopt;
    // After a win every option leads to the map, and nothing is booked here because
    // book_finished_level already did it.
    if (end && end->won) return inputs::request_state(world, common::AppState::CampaignMap);
    // Trying again settles the loss inside continue_campaign_after_result; calling
    // record_campaign_level_result here as well would restart the run twice.
    if (option == 0) return continue_campaign_after_result(world);
    (void)record_campaign_level_result(world);
    inputs::request_state(world, common::AppState::CampaignMap);
}

}  // namespace dunavrel_client::campaign
