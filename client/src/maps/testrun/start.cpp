// Starting test runs: the editor's dialog confirmed, a challenge as a level, a battle-royale map,
// a match run, the way back and the restart.
#include <algorithm>

#include "client/src/maps/testrun/check_job.hpp"
#include "client/src/maps/testrun/inputs.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using core::Mode;

// The test run's setup in the editor's dialog.
std::optional<community::TestRunSetup> open_dialog(const engine::World& world) {
    // The setup is handed out as a copy, so `start_test_run` can still read the choices after
    // `close_dialog` has replaced the dialog.
    const auto& editor = world.resource<editor::Editor>();
    if (const auto* setup = std::get_if<editor::dialog::TestRun>(&editor.modal)) return *setup;
    return std::nullopt;
}

// Closes the test-run dialog only; another open dialog stays.
void close_dialog(engine::World& world) {
    if (std::holds_alternative<editor::dialog::TestRun>(world.resource<editor::Editor>().modal))
        world.resource_mut<editor::Editor>()->modal = editor::dialog::None{};
}

// The tape a one-player normal run of the challenge starts, before any input.
core::Tape challenge_tape(const core::CustomMap& map, const core::GameState& game, uint64_t seed) {
    // The fixed values match the one case in which `start_map_match` records: one player, no bots,
    // difficulty 1. Another recorded case would need them passed in, or the replay would start
    // from a different setup.
    core::Tape tape;
    tape.mapa = map.id;
    tape.conteudo = map.level ? map.level->text_hash : 0;
    tape.semente = seed;
    tape.pessoas = 1;
    tape.bots = 0;
    tape.dificuldade = 1;
    tape.fogo_amigo = 0;
    // The lives come from the freshly built level, so the game must be read before its first input
    // and before it is moved into the match.
    if (const auto* level = std::get_if<core::LevelState>(&game.mode_state))
        tape.vidas = level->lives;
    return tape;
}

}  // namespace

// A check still running belongs to the run being replaced or left: it is asked to stop and its
// answer is dropped.
void abandon_tape_check(engine::World& world) {
    // This only raises the flag and does not wait. `PendingCheck` stays in the world until
    // `finish_tape_check` sees the worker end, and until then `verify_test_run` starts no other
    // check.
    if (const auto* pending = world.get_resource<PendingCheck>(); pending && pending->job)
        pending->job->stop();
}

// Installs the run (or none) and keeps the pause's view of it.
void set_test_run(engine::World& world, std::optional<TestRun> run) {
    // The pause's view is written first, while the origin can still be read from the run; the next
    // step moves the run into the world.
    if (run) {
        inputs::write_pause_view(world, true, run->origin);
        world.insert_resource(std::move(*run));
    } else {
        inputs::write_pause_view(world, false, ORIGIN_NONE);
        world.remove_resource<TestRun>();
    }
}

core::Rules test_run_rules(Mode mode) {
    core::Rules rules = session::default_rules_for(mode);
    if (mode == Mode::Classic) rules.wins_to_match = 1;
    return rules;
}

// Out-of-range counts are pulled in, not refused: 0 gives 1 and 7 gives 3.
uint8_t test_run_bots(uint8_t asked) {
    return std::clamp<uint8_t>(asked, 1, 3);
}

// Clamped like the bots: 0 gives 1 and 9 gives 4.
uint8_t challenge_players(uint8_t asked) {
    return std::clamp<uint8_t>(asked, 1, 4);
}

void open_test_run_dialog(engine::World& world) {
    const auto& editor = world.resource<editor::Editor>();
    if (!editor.doc || !editor.editing) return;
    world.resource_mut<editor::Editor>()->modal = editor::dialog::TestRun{0, DIALOG_BOTS, 1};
}

void start_test_run(engine::World& world) {
    const std::optional<community::TestRunSetup> setup = open_dialog(world);
    const auto& editor = world.resource<editor::Editor>();
    if (!setup || !editor.doc) return;
    // Compiling comes before any change, so a map that cannot be played leaves the draft, the map
    // table and the dialog as they were.
    auto compiled = editor::compile_map_for_play(editor.doc->map);
    if (!compiled) return;
    const std::string name = editor.doc->name;
    (void)editor::save_editor_draft(world);
    // Kind and identity are copied out because the map itself is moved into the table just below.
    // The list of modes sits beside the map and stays usable.
    const core::CustomMapKind kind = compiled->map.kind;
    const core::MapId id = compiled->map.id;
    // With a full table the run does not start and the dialog stays open, though the draft has
    // been saved by then.
    if (inputs::register_map(world, std::move(compiled->map)) == nullptr) {
        inputs::log()->warn("o mapa {} não cabe na tabela de mapas", core::custom_map_id_hex(id));
        return;
    }
    inputs::set_map_name(world, id, name);
    close_dialog(world);
    // A challenge asks for difficulty 1 and for recording, which `start_map_match` grants to a
    // single player only. An arena leaves the switch and becomes a match run below.
    switch (kind) {
        case core::CustomMapKind::Desafio:
            return start_map_match(world, id, setup->players, 1, true, ORIGIN_EDITOR);
        case core::CustomMapKind::Br:
            return start_br_map_match(world, id, ORIGIN_EDITOR);
        case core::CustomMapKind::Arena:
            break;
    }
    const std::vector<Mode>& modes = compiled->modes;
    MatchRun run;
    // A choice past the end takes the last mode: with 2 modes, choice 5 gives index 1.
    run.mode = modes[std::min<size_t>(setup->mode_choice, modes.size() - 1)];
    run.bots = test_run_bots(setup->bots);
    run.seats = static_cast<uint8_t>(run.bots + 1);
    run.rules = test_run_rules(run.mode);
    run.map = core::MapChoice{core::MapChoiceTag::Custom, core::ArenaIndex::Galeria, id};
    begin_test_match(world, run, ORIGIN_EDITOR);
}

// Every early return stands before `abandon_tape_check`, so a start that fails leaves the current
// run, its match, its recorder and its check untouched.
void start_map_match(engine::World& world, const core::MapId& id, uint8_t players,
                     uint8_t difficulty, bool record, uint8_t origin) {
    players = challenge_players(players);
    const std::shared_ptr<const core::CustomMap> map = inputs::find_map(world, id);
    if (!map || !map->level) return;
    const core::CampaignHandle campaign = inputs::campaign();
    if (!campaign) return;
    // The difficulty is capped before the cast, so 7 plays as 2.
    const core::CampaignRun run = core::new_campaign_run(
        *campaign, static_cast<core::Difficulty>(std::min<uint8_t>(difficulty, 2)), false, players);
    // The same seed goes into the level and into the tape; the replay could not repeat the run
    // from another one.
    const uint64_t seed = inputs::level_seed(world, players);
    std::optional<core::GameState> game =
        core::start_custom_campaign_level(campaign, run, id, map, players, 0, seed);
    if (!game) return;
    abandon_tape_check(world);
    // Two players, or difficulty 0 or 2, play without a recorder even when `record` is true.
    const bool recording = players == 1 && record && difficulty == 1;
    if (recording) {
        // The run's own check writes its tape; the campaign's file of every recorded level is
        // not wanted for it.
        world.insert_resource(
            campaign::Recorder{challenge_tape(*map, *game, seed), std::nullopt, true});
    } else {
        // An earlier run's recorder would otherwise stay in the world through this one.
        world.remove_resource<campaign::Recorder>();
    }
    // When a match is already on, the new one replaces it within the same state and only the fade
    // is started; from elsewhere the match state has to be requested.
    const bool restart = inputs::in_state(world, common::AppState::InMatch);
    inputs::install_match(world, std::move(*game), players);
    // A new record begins with its verification pending, so a restarted challenge has to be proved
    // again.
    ChallengeRun challenge;
    challenge.recording = recording;
    challenge.difficulty = difficulty;
    challenge.map = id;
    challenge.players = players;
    set_test_run(world, TestRun{challenge, origin});
    if (restart)
        inputs::start_fade(world);
    else
        inputs::request_state(world, common::AppState::InMatch);
}

void start_br_map_match(engine::World& world, const core::MapId& id, uint8_t origin) {
    const std::shared_ptr<const core::CustomMap> map = inputs::find_map(world, id);
    if (!map || !core::custom_map_allows_mode(*map, Mode::BattleRoyale)) return;
    // The capacity follows from the layout's width; a map that holds nobody starts nothing. With
    // 16 seats the run gets 16 slots and 15 bots.
    const uint8_t seats = core::br_map_capacity(map->layout.width);
    if (seats == 0) return;
    MatchRun run;
    run.mode = Mode::BattleRoyale;
    run.rules = test_run_rules(Mode::BattleRoyale);
    run.rules.slots = seats;
    run.seats = seats;
    run.bots = static_cast<uint8_t>(seats - 1);
    run.map = core::MapChoice{core::MapChoiceTag::Custom, core::ArenaIndex::Galeria, id};
    begin_test_match(world, run, origin);
}

// Unlike a challenge, no match is installed here. The run has to be in the world by the time the
// session asks `match_config` for its setup, so it is set before the state is requested.
void begin_test_match(engine::World& world, const MatchRun& run, uint8_t origin) {
    abandon_tape_check(world);
    world.remove_resource<campaign::Recorder>();
    set_test_run(world, TestRun{run, origin});
    inputs::request_state(world, common::AppState::InMatch);
}

void back_to_editor(engine::World& world) {
    abandon_tape_check(world);
    set_test_run(world, std::nullopt);
    inputs::request_state(world, common::AppState::Editor);
}

bool restart_test_run(engine::World& world) {
    const TestRun* held = world.get_resource<TestRun>();
    if (held == nullptr) return false;
    const auto* challenge = std::get_if<ChallengeRun>(&held->run);
    if (challenge == nullptr) return false;
    // The run and its origin are copied because `start_map_match` replaces the `TestRun` that
    // `held` and `challenge` point into, and it takes the map's identity by reference.
    const ChallengeRun again = *challenge;
    const uint8_t origin = held->origin;
    // Passing `recording` on as `record` keeps a recorded run recorded. The true below says that
    // the held run was a challenge; the start itself reports nothing.
    start_map_match(world, again.map, again.players, again.difficulty, again.recording, origin);
    return true;
}

}  // namespace dunavrel_client::testrun
