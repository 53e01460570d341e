// Replay tapes: one file at the booking, a partial one when the match is left first, a level id
// that cannot leave the folder, and a written tape that the core replays to the same outcome.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign/rig.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/tape_replay.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using testing::committed_tape;
using testing::Env;
using testing::Rig;

// A missing folder gives an empty list, since directory_iterator throws on a path that does not
// exist. A test can thus ask for the files whether or not a tape was ever written. The order of
// the entries is unspecified.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::exists(dir)) return out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path());
    return out;
}

// The menu is only requested through NextState; the change happens in the frames run after it.
// Callers can therefore look at the folder and at Recorder straight after this returns.
void leave_match(Rig& rig) {
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    rig.app.update();
    rig.app.update();
}

TEST(CampaignTapes, TheFileNameKeepsTheIdInsideTheFolder) {
    EXPECT_EQ(tape_file_name("1-1", 1700000000), "1-1-1700000000.tape");
    // Dots are kept and the slash becomes an underscore, so ".._x" is one plain name and no step
    // up to the parent folder.
    EXPECT_EQ(tape_file_name("../x", 5), ".._x-5.tape");
    // Slash, backslash and space give one underscore each, while the last letter is two bytes in
    // UTF-8 and gives two.
    EXPECT_EQ(tape_file_name("a/b\\c d\xc3\xa9", 0), "a_b_c_d__-0.tape");
}

TEST(CampaignTapes, AWonLevelWritesOneTapeThatReplaysToTheWin) {
    const core::Tape committed = committed_tape("1-1");
    // Needed only for its folder: the path has to be known before the real rig is built, because
    // the environment is a constructor argument.
    Rig rig_probe;
    const auto dir = rig_probe.folder() / "fitas gravadas";
    // The seed comes from the committed tape, so the started level draws as it did there and the
    // same inputs still win it.
    Rig rig(
        Env{{"KOVARN_RECORD", dir.string()}, {"KOVARN_SEED", std::to_string(committed.semente)}});
    rig.new_run(0);
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    ASSERT_TRUE(rig.world().contains_resource<Recorder>());
    {
        // The crew's inputs as the session hands them over, with a pause held in the middle.
        auto match = rig.world().resource_mut<session::Match>();
        auto recorder = rig.world().resource_mut<Recorder>();
        bool paused_once = false;
        testing::step_tape(match->game, committed,
                           [&](const core::GameState& game, const std::array<uint8_t, 4>& in) {
                               // Once past tick 200, two calls flagged as paused come ahead of
                               // that step's real one. If they counted as steps, each later input
                               // would replay two steps late and the win could be lost.
                               if (!paused_once && game.tick > 200) {
                                   paused_once = true;
                                   record_step_inputs(*recorder, {in[0]}, true);
                                   record_step_inputs(*recorder, {in[1]}, true);
                               }
                               record_step_inputs(*recorder, {in[0]}, false);
                           });
    }
    // The inputs above stepped the game directly, so the app first sees the won level in this
    // frame, where it is booked and its tape written.
    rig.app.update();
    ASSERT_TRUE(rig.campaign().level_booked);
    const auto written = files_in(dir);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].filename().string().starts_with("1-1-"));
    EXPECT_EQ(written[0].extension(), ".tape");
    leave_match(rig);
    EXPECT_EQ(files_in(dir).size(), 1u) << "leaving writes nothing more";
    EXPECT_FALSE(rig.world().contains_resource<Recorder>());

    const auto tape = core::check_tape(testing::slurp(written[0]));
    ASSERT_TRUE(tape) << tape.error();
    core::ReplayWatch watch;
    // The replay starts from the file alone, under a step limit, so anything the recorder lost
    // would show up here as another outcome.
    const core::TapeReport report =
        core::run_tape(core::program_campaign(), *tape, core::TAPE_REPLAY_MAX_STEPS, watch);
    EXPECT_FALSE(report.no_game);
    EXPECT_EQ(report.outcome, core::LevelOutcome::Won);
}

TEST(CampaignTapes, LeavingALevelWritesItsPartialTapeAndOnlyTheOwnNameWrites) {
    Rig probe;
    const auto dir = probe.folder() / "fitas";
    {
        Rig rig(Env{{"KOVARN_RECORD", dir.string()}});
        rig.new_run(0);
        ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
        rig.app.update();
        for (int i = 0; i < 20; ++i) rig.app.update();
        leave_match(rig);
        const auto written = files_in(dir);
        ASSERT_EQ(written.size(), 1u);
        const auto tape = core::check_tape(testing::slurp(written[0]));
        ASSERT_TRUE(tape) << tape.error();
        EXPECT_FALSE(tape->botoes.empty());
        EXPECT_FALSE(rig.campaign().level_booked);
    }
    // The first rig is gone by the end of its block. Clearing its folder means that a file found
    // below could only come from the second rig.
    std::filesystem::remove_all(dir);
    Rig other(Env{{"DUNAVREL_RECORD", dir.string()}});
    other.new_run(0);
    ASSERT_TRUE(start_campaign_run(other.world(), "1-1"));
    other.app.update();
    ASSERT_TRUE(other.world().contains_resource<Recorder>()) << "the other name records";
    leave_match(other);
    EXPECT_TRUE(files_in(dir).empty()) << "but only the own name writes";
}

TEST(CampaignTapes, AFolderThatCannotBeMadeIsLoggedOnce) {
    Rig probe;
    const auto blocker = probe.folder() / "file";
    // The temporary stream closes at the end of the statement, so the file is on disk before its
    // path is used as a parent folder.
    std::ofstream(blocker) << "x";
    Recorder recorder;
    recorder.tape.fase = "1-1";
    const auto env =
        core::env::Environment::from_table({{"KOVARN_RECORD", (blocker / "inside").string()}});
    record_tape_file(recorder, env, 1);
    // The flag marks an attempt and not a success: it is set although no folder could be made
    // under a regular file. The second call, with another time, must leave the blocking file as it
    // is.
    EXPECT_TRUE(recorder.written);
    record_tape_file(recorder, env, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

}  // namespace
}  // namespace dunavrel_client::campaign
