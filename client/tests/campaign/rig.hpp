// A windowless app with the settings, input, session and campaign plugins over a private
// configuration folder (and the results' seam, which the campaign fills), and the helpers the
// campaign tests share: a level's end forced, a results option taken, a committed tape stepped
// into the running match, campaign.json read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "client/src/campaign/campaign.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/level_state.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::campaign::testing {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed tape of a campaign level.
inline core::Tape committed_tape(std::string_view level) {
    const auto path = std::filesystem::path(DUNAVREL_CLIENT_CAMPAIGN_DIR) / "fitas" /
                      (std::string(level) + ".fita");
    auto tape = core::check_tape(slurp(path));
    EXPECT_TRUE(tape) << path << ": " << (tape ? "" : tape.error());
    return tape ? *tape : core::Tape{};
}

// Steps the game over the tape's runs as its replay would, then on until the match is over (at
// most 200 steps more). Each step's inputs go to `record` first, as the session hands them over.
template <class F>
void step_tape(core::GameState& game, const core::Tape& tape, F&& record) {
    for (const core::TapeRun& run : tape.botoes) {
        for (uint32_t s = 0; s < std::max<uint32_t>(run.count, 1); ++s) {
            record(game, run.inputs);
            for (std::size_t k = 0; k < tape.pessoas && k < game.players.size(); ++k)
                game.players[k].input = run.inputs[k];
            core::step_match(game);
            game.events.clear();
        }
    }
    for (int tail = 0; tail < 200 && game.phase.tag != core::MatchPhaseTag::MatchOver; ++tail)
        core::step_match(game);
}
inline void step_tape(core::GameState& game, const core::Tape& tape) {
    step_tape(game, tape, [](const core::GameState&, const std::array<uint8_t, 4>&) {});
}

using Env = std::map<std::string, std::string>;

class Rig {
  public:
    explicit Rig(Env env = {}) {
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

    engine::World& world() { return app.world(); }
    Campaign& campaign() { return *world().resource_mut<Campaign>(); }
    const session::Match* match() { return world().get_resource<session::Match>(); }
    common::AppState state() { return world().resource<engine::State<common::AppState>>().value; }
    std::optional<common::AppState> requested() {
        const auto& next = world().resource<engine::NextState<common::AppState>>();
        return next.pending;
    }
    std::filesystem::path file() const { return dir_.path() / "dunavrel" / "campaign.json"; }
    const std::filesystem::path& folder() const { return dir_.path(); }
    std::optional<Saves> saved() {
        if (!std::filesystem::exists(file())) return std::nullopt;
        auto read = read_campaign_json(slurp(file()));
        return read ? std::optional<Saves>(*read) : std::nullopt;
    }

    // A new run in the slot, selected.
    void new_run(uint8_t slot, core::Difficulty difficulty = core::Difficulty::Normal) {
        campaign().saves.slots[slot] =
            core::new_campaign_run(*core::program_campaign(), difficulty, false, 1);
        campaign().selected_slot = slot;
    }

    // Ends the running level with that outcome and lets the campaign book it.
    void end_level(bool won) {
        auto match = world().resource_mut<session::Match>();
        auto& level = std::get<core::LevelState>(match->game.mode_state);
        level.outcome = won ? core::LevelOutcome::Won : core::LevelOutcome::Failed;
        match->game.phase.tag = core::MatchPhaseTag::MatchOver;
        app.update();
    }

    // Takes the results overlay's option `index`, as a press on it would.
    void choose(uint64_t index) { results::apply_results_choice(world(), index); }

    // Steps the running match over the tape's runs as its replay would, then lets the app run.
    void play_tape(const core::Tape& tape) {
        step_tape(world().resource_mut<session::Match>()->game, tape);
        app.update();
    }

    engine::App app;

  private:
    dunavrel_client::testing::TempDir dir_;
};

}  // namespace dunavrel_client::campaign::testing
