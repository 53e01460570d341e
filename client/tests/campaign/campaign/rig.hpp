// A windowless app with the settings, input, session and campaign plugins over a private
// configuration folder (and the results' seam, which the campaign fills), and the helpers the
// campaign tests share: a level's end forced, a results option taken, a committed tape stepped
// into the running match, campaign.json read back. The bodies are in rig.cpp, compiled once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/level_state.hpp"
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
core::Tape committed_tape(std::string_view level);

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
void step_tape(core::GameState& game, const core::Tape& tape);

using Env = std::map<std::string, std::string>;

class Rig {
  public:
    explicit Rig(Env env = {});

    engine::World& world() { return app.world(); }
    Campaign& campaign();
    const session::Match* match();
    common::AppState state();
    std::optional<common::AppState> requested();
    std::filesystem::path file() const { return dir_.path() / "dunavrel" / "campaign.json"; }
    const std::filesystem::path& folder() const { return dir_.path(); }
    std::optional<Saves> saved();

    // A new run in the slot, selected.
    void new_run(uint8_t slot, core::Difficulty difficulty = core::Difficulty::Normal);

    // Ends the running level with that outcome and lets the campaign book it.
    void end_level(bool won);

    // Takes the results overlay's option `index`, as a press on it would.
    void choose(uint64_t index);

    // Steps the running match over the tape's runs as its replay would, then lets the app run.
    void play_tape(const core::Tape& tape);

    engine::App app;

  private:
    dunavrel_client::testing::TempDir dir_;
};

}  // namespace dunavrel_client::campaign::testing
