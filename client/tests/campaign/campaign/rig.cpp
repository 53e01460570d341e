/*
 * Builds the app the campaign tests run in and moves it from one situation to the next. The
 * constructor completes the environment before the plugins are added and ends with one update, so
 * a test starts after the first frame. The helpers then work directly on the world's resources:
 * new_run supplies the selected run a level start needs, and end_level and play_tape finish with
 * an update in which the campaign can book the outcome.
 */
#include "client/tests/campaign/campaign/rig.hpp"

namespace dunavrel_client::campaign::testing {

// A tape that cannot be read fails the test but still returns an empty one, so callers that depend
// on its runs have to check.
core::Tape committed_tape(std::string_view level) {
    const auto path = std::filesystem::path(DUNAVREL_CLIENT_CAMPAIGN_DIR) / "fitas" /
                      (std::string(level) + ".fita");
    auto tape = core::check_tape(slurp(path));
    EXPECT_TRUE(tape) << path << ": " << (tape ? "" : tape.error());
    return tape ? *tape : core::Tape{};
}

void step_tape(core::GameState& game, const core::Tape& tape) {
    step_tape(game, tape, [](const core::GameState&, const std::array<uint8_t, 4>&) {});
}

Rig::Rig(Env env) {
    // try_emplace leaves a value given by the test in place.
    env.try_emplace("XDG_CONFIG_HOME", dir_.path().string());
    env.try_emplace("HOME", dir_.path().string());
    env.try_emplace("KOVARN_SETTINGS_RESET", "1");
    const auto e = dunavrel_client::testing::app_env(std::move(env));
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::env::SharedEnv{e});
    app.insert_resource(common::env::tutorial_switches(e));
    app.insert_resource(results::Neighbours{});
    app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &campaign::plugin>();
    app.update();
}

Campaign& Rig::campaign() {
    return *world().resource_mut<Campaign>();
}
const session::Match* Rig::match() {
    return world().get_resource<session::Match>();
}
common::AppState Rig::state() {
    return world().resource<engine::State<common::AppState>>().value;
}
std::optional<common::AppState> Rig::requested() {
    const auto& next = world().resource<engine::NextState<common::AppState>>();
    return next.pending;
}
// Nothing is returned both for a missing file and for one that does not parse.
std::optional<Saves> Rig::saved() {
    if (!std::filesystem::exists(file())) return std::nullopt;
    auto read = read_campaign_json(slurp(file()));
    return read ? std::optional<Saves>(*read) : std::nullopt;
}

void Rig::new_run(uint8_t slot, core::Difficulty difficulty) {
    campaign().saves.slots[slot] =
        core::new_campaign_run(*core::program_campaign(), difficulty, false, 1);
    campaign().selected_slot = slot;
}

// Needs a running campaign level; std::get throws in another mode.
void Rig::end_level(bool won) {
    auto match = world().resource_mut<session::Match>();
    auto& level = std::get<core::LevelState>(match->game.mode_state);
    level.outcome = won ? core::LevelOutcome::Won : core::LevelOutcome::Failed;
    match->game.phase.tag = core::MatchPhaseTag::MatchOver;
    app.update();
}

void Rig::choose(uint64_t index) {
    results::apply_results_choice(world(), index);
}

void Rig::play_tape(const core::Tape& tape) {
    step_tape(world().resource_mut<session::Match>()->game, tape);
    app.update();
}

}  // namespace dunavrel_client::campaign::testing
