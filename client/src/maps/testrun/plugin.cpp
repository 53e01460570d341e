// The test runs' plugin: the operations and facts the session, the pause, the results, the
// community screens and the editor reach the runs through, and the three systems.
#include "client/src/maps/testrun/check_job.hpp"
#include "client/src/maps/testrun/inputs.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Null both when no run is held and when the run is a match run. The pointer leads into the
// `TestRun` resource, so it must not be kept past a call that replaces or removes that resource.
const ChallengeRun* challenge_of(const engine::World& world) {
    const TestRun* run = world.get_resource<TestRun>();
    return run != nullptr ? std::get_if<ChallengeRun>(&run->run) : nullptr;
}

// The session builds a match run from its record instead of the menu's setup.
std::optional<core::MatchSetup> match_config(engine::World& world) {
    const TestRun* run = world.get_resource<TestRun>();
    const auto* match = run != nullptr ? std::get_if<MatchRun>(&run->run) : nullptr;
    // A challenge also answers none here: `start_map_match` has by then built and installed its
    // match itself.
    if (match == nullptr) return std::nullopt;
    core::MatchSetup setup;
    setup.rules = match->rules;
    setup.map_choice = match->map;
    setup.mode = match->mode;
    // The seats count the local player too, so 3 bots come with 4 seats.
    setup.players = match->seats;
    setup.bots = match->bots;
    return setup;
}

// `test_run` answers true for either kind of run, `map_play` for challenges only. The result of
// `restart_test_run` is dropped, so for a match run this start does nothing.
void install_result_operations(engine::World& world) {
    auto neighbours = world.resource_mut<results::Neighbours>();
    neighbours->test_run = [](const engine::World& w) { return w.contains_resource<TestRun>(); };
    neighbours->map_play = [](const engine::World& w) { return challenge_of(w) != nullptr; };
    neighbours->map_play_origin = [](const engine::World& w) {
        const TestRun* run = w.get_resource<TestRun>();
        return run != nullptr ? run->origin : ORIGIN_NONE;
    };
    neighbours->back_to_editor = &back_to_editor;
    neighbours->start_map_match = [](engine::World& w) { (void)restart_test_run(w); };
}

// Maps from the lists start with `record` false and their own origin; `verify_test_run` takes only
// runs from the editor, so these are not checked.
void install_community_operations(engine::World& world) {
    auto side = world.resource_mut<community::EditorSide>();
    side->start_map_match = [](engine::World& w, const core::MapId& map, uint8_t players,
                               uint8_t difficulty) {
        start_map_match(w, map, players, difficulty, false, ORIGIN_MAP_LISTS);
    };
    side->start_test_run = &start_test_run;
}

}  // namespace

void plugin(engine::App& app) {
    using engine::system;
    engine::World& world = app.world();
    app.insert_resource(session::TestRunConfig{&match_config});
    app.insert_resource(session::RestartTestRun{&restart_test_run});
    app.insert_resource(pause::TestRun{});
    app.insert_resource(pause::BackToEditor{&back_to_editor});
    app.insert_resource(editor::TestRunHooks{&open_test_run_dialog, &start_test_run});
    // Both calls fill in seams that already stand in the world, so the results and community
    // resources must be there before this plugin runs.
    install_result_operations(world);
    install_community_operations(world);

    app.add_systems(engine::on_enter(common::AppState::Menu), system<&clear_test_run>());
    app.add_systems(engine::Update,
                    system<&verify_test_run>().run_if(engine::in_state(common::AppState::InMatch)));
    // No state condition here: a stopped check is often collected after the match was left, in the
    // menu or the editor.
    app.add_systems(engine::Update, system<&finish_tape_check>().after<&verify_test_run>());
}

}  // namespace dunavrel_client::testrun
