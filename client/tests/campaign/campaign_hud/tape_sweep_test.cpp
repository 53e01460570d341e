// Every committed level tape played through the game's whole app, headless: the campaign
// renderer, the HUD, the boss cards and the results watch the level as the session steps it.
// Each ends as the tape does when the core replays it alone, with the level panel built, and
// nothing logs an error on the way.
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/program_app.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/level_state.hpp"
#include "core/tests/support/ci_budget.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/sprite.hpp"

namespace dunavrel_client {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Counts what any logger writes at error level or above, and keeps the first line.
class ErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::size_t errors = 0;
    std::string first;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level < spdlog::level::err) return;
        if (errors++ == 0) first.assign(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tape's inputs step by step, each run of the text form spread over its steps.
std::vector<std::array<uint8_t, 4>> tape_steps(const core::Tape& tape) {
    std::vector<std::array<uint8_t, 4>> out;
    for (const core::TapeRun& run : tape.botoes)
        out.insert(out.end(), std::max<uint32_t>(run.count, 1), run.inputs);
    return out;
}

// After its inputs a tape's level may still wait for its exit countdown.
constexpr int TAIL_STEPS = 3000;

void set_inputs(core::GameState& game, const core::Tape& tape,
                const std::array<uint8_t, 4>& inputs) {
    for (std::size_t k = 0; k < tape.pessoas && k < game.players.size(); ++k)
        game.players[k].input = inputs[k];
}

// The level's outcome when the core alone replays the tape, as the level checker does.
core::LevelOutcome replayed_outcome(core::GameState game, const core::Tape& tape) {
    for (const auto& inputs : tape_steps(tape)) {
        set_inputs(game, tape, inputs);
        core::step_match(game);
        game.events.clear();
    }
    for (int tail = 0; tail < TAIL_STEPS && game.phase.tag != core::MatchPhaseTag::MatchOver;
         ++tail) {
        core::step_match(game);
        game.events.clear();
    }
    return std::get<core::LevelState>(game.mode_state).outcome;
}

// The app steps the level: each frame the session takes one step with the tape's inputs, after
// the test has taken `between` steps of its own, so that a long tape stays quick. The frames,
// not the steps, are the sweep's cost (the scene's transforms walked each frame); the
// continuous-integration run draws a third as many of them, the checks at the end the same.
const std::size_t BETWEEN = core::testing::ci_budget<std::size_t>(29, 89);

struct App : dunavrel_client::testing::ProgramApp {
    App() : ProgramApp({{"KOVARN_SETTINGS_RESET", "1"}, {"KOVARN_CAMPAIGN_NO_SAVE", "1"}}, true) {
        app.update();
    }
    void state(common::AppState s) {
        world().resource_mut<engine::NextState<common::AppState>>()->set(s);
        app.update();
    }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
};

// The tapes in groups by the first letter of their names (the depth, or the test levels), so
// that the groups run side by side.
class LevelTapeSweep : public ::testing::TestWithParam<char> {};

TEST_P(LevelTapeSweep, EveryCommittedTapeEndsAsItsReplayWithItsPanel) {
    auto sink = std::make_shared<ErrorSink>();
    App a;
    spdlog::apply_all(
        [&](const std::shared_ptr<spdlog::logger>& l) { l->sinks().push_back(sink); });

    std::vector<std::filesystem::path> tapes;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(DUNAVREL_CLIENT_CAMPAIGN_DIR) / "fitas"))
        if (e.path().extension() == ".fita" && e.path().filename().string().front() == GetParam())
            tapes.push_back(e.path());
    std::sort(tapes.begin(), tapes.end());
    ASSERT_FALSE(tapes.empty());

    for (const auto& path : tapes) {
        SCOPED_TRACE(path.filename().string());
        const auto tape = core::check_tape(slurp(path));
        ASSERT_TRUE(tape) << tape.error();
        std::optional<core::GameState> start = core::tape_game(core::program_campaign(), *tape);
        ASSERT_TRUE(start);
        const core::LevelOutcome expected = replayed_outcome(*start, *tape);
        ASSERT_NE(expected, core::LevelOutcome::None) << "the tape ends its level";

        // No local players: the tape, not the keyboard, holds the people's inputs. The frame
        // that enters the match state takes the first step.
        const std::vector<std::array<uint8_t, 4>> steps = tape_steps(*tape);
        ASSERT_FALSE(steps.empty());
        set_inputs(*start, *tape, steps[0]);
        a.world().insert_resource(session::Match{std::move(*start), {}, std::nullopt});
        a.state(common::AppState::InMatch);
        ASSERT_TRUE(a.world().resource<campaign_hud::Built>().built);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            core::GameState& game = a.game();
            set_inputs(game, *tape, steps[i]);
            if (i % (BETWEEN + 1) != 0) {
                core::step_match(game);
                game.events.clear();
            } else {
                a.app.update();
            }
        }
        for (int tail = 0;
             tail < TAIL_STEPS && a.game().phase.tag != core::MatchPhaseTag::MatchOver; ++tail) {
            if (tail % (BETWEEN + 1) != 0) {
                core::step_match(a.game());
                a.game().events.clear();
            } else {
                a.app.update();
            }
        }
        a.app.update();
        EXPECT_EQ(std::get<core::LevelState>(a.game().mode_state).outcome, expected);
        std::size_t panels = 0;
        a.world().query<const results::ResultsOverlay>().each(
            [&](const results::ResultsOverlay&) { ++panels; });
        EXPECT_EQ(panels, 1U);
        a.state(common::AppState::Menu);
        EXPECT_EQ(sink->errors, 0U) << sink->first;
    }
    spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& l) {
        auto& sinks = l->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    });
}

// Every tape of the folder falls in one of these groups. Each group is named by its letter
// ("group_4"): CTest's record of test times cuts a name at its first space, so under the
// printed value ("'4' (52, 0x34)") the record never found a group again to start it early
// (the binary's tests are discovered without printed values, client/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Tapes, LevelTapeSweep,
                         ::testing::Values('1', '2', '3', '4', '5', '6', 't', 'z'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return "group_" + std::string(1, info.param);
                         });

TEST(LevelTapeSweepGroups, EveryTapeIsInAGroup) {
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(DUNAVREL_CLIENT_CAMPAIGN_DIR) / "fitas")) {
        if (e.path().extension() != ".fita") continue;
        const char first = e.path().filename().string().front();
        EXPECT_NE(std::string_view("123456tz").find(first), std::string_view::npos) << e.path();
    }
}

}  // namespace
}  // namespace dunavrel_client
