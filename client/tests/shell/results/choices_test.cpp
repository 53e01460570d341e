// Taking a results option, by kind of match and option, against the seam's recording fakes; the
// guard second of the pointer; keys and pads over the options.
#include <gtest/gtest.h>

#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/tests/shell/results/rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_client::results {
namespace {

using common::AppState;
using dunavrel_engine::input::KeyCode;
using testing::Rig;

// The values are printed as plain numbers in the failure trace, so their order here is the key to
// reading it.
enum class Kind { Local, TestRun, Room, RankedGroup, Ranked, RankedSavedModes };

struct MatchCase {
    Kind kind;
    uint64_t option;
    // The full list in order: a call too many, one missing or two swapped all fail the case.
    std::vector<std::string> calls;
    AppState state;  // the state requested (InMatch: none)
};

void prepare(Rig& rig, Kind kind) {
    testing::Fakes& f = *rig.fakes;
    f.test_run = kind == Kind::TestRun;
    // Offline matches keep no online seat, which is what sets them apart from the kinds below.
    if (kind == Kind::Local || kind == Kind::TestRun) return;
    rig.match().online = session::OnlineSeat{0, false};
    // A ranked group counts as ranked and as a group at once; a room is neither.
    f.online.ranked = kind != Kind::Room;
    f.online.group = kind == Kind::RankedGroup;
    // The other ranked kinds keep the fake's own modes, which the queue call lists as 0 1 2 3.
    if (kind == Kind::RankedSavedModes) f.ranked_modes = {4, 2};
}

TEST(ResultsChoice, ByKindOfMatchAndOption) {
    const std::vector<std::string> none;
    // Queueing again leaves the old room before joining the queue and drops the sync last; the
    // cases that use it also expect the menu to be requested.
    const std::vector<std::string> requeue = {"leave_room", "join_ranked_queue 0 1 2 3",
                                              "drop_online_sync"};
    const std::vector<MatchCase> cases = {
        {Kind::Local, 0, {"restart_match"}, AppState::InMatch},
        {Kind::Local, 1, none, AppState::Menu},
        {Kind::TestRun, 0, {"restart_match"}, AppState::InMatch},
        {Kind::TestRun, 1, {"back_to_editor"}, AppState::InMatch},
        {Kind::Room, 0, none, AppState::Menu},
        {Kind::Room, 1, {"leave_online_match"}, AppState::InMatch},
        {Kind::Room, 2, {"leave_online_match"}, AppState::InMatch},
        {Kind::RankedGroup, 0, {"back_to_group"}, AppState::InMatch},
        {Kind::RankedGroup, 1, {"leave_online_match"}, AppState::InMatch},
        {Kind::RankedGroup, 2, {"request_advert"}, AppState::InMatch},
        {Kind::Ranked, 0, requeue, AppState::Menu},
        {Kind::Ranked, 1, {"leave_online_match"}, AppState::InMatch},
        {Kind::Ranked, 2, {"request_advert"}, AppState::InMatch},
        {Kind::RankedSavedModes,
         0,
         {"leave_room", "join_ranked_queue 4 2", "drop_online_sync"},
         AppState::Menu},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " option " << c.option);
        // A new rig for each case, so neither recorded calls nor a requested state carry over from
        // the one before.
        Rig rig;
        prepare(rig, c.kind);
        apply_results_choice(rig.driver.world(), c.option);
        EXPECT_EQ(rig.fakes->calls, c.calls);
        EXPECT_EQ(rig.requested(), c.state);
    }
}

// In an app without the online side the leave and advert options do nothing, quietly, however
// many matches end: no state is asked for and nothing is logged.
TEST(ResultsChoice, AnOperationNoModuleInstalledDoesNothing) {
    Rig rig;
    Neighbours empty;
    // Restarting is the one operation kept; the others stay empty, and the choice has to cope with
    // that instead of calling them.
    empty.restart_match = rig.driver.world().resource<Neighbours>().restart_match;
    rig.driver.world().insert_resource(std::move(empty));
    dunavrel_client::testing::LogCapture log("dunavrel_client::results");
    // Two matches are ended and resumed, so that a message logged at each end would show up in the
    // capture.
    for (int match = 0; match < 2; ++match) {
        rig.end(0);
        rig.driver.frame();
        rig.game().phase = dunavrel_core::MatchPhase::playing();
        rig.driver.frame();
    }
    // The seat matters: without it, option 1 of a local match asks for the menu, and the
    // expectation of no request would fail.
    rig.match().online = session::OnlineSeat{0, false};
    apply_results_choice(rig.driver.world(), 1);  // leave the room
    apply_results_choice(rig.driver.world(), 2);  // the same
    EXPECT_EQ(rig.requested(), AppState::InMatch);
    EXPECT_EQ(log.text(), "");
}

enum class Level { Plain, MapPlay, Coop, Rush };

struct LevelCase {
    Level kind;
    // Three states, so a choice taken before the level has an outcome can be told from a failed
    // one.
    std::optional<bool> won;  // none: no outcome yet
    uint64_t option;
    std::vector<std::string> calls;
    AppState state;
};

// A story level and a boss rush hand the option to the campaign whole, whatever the outcome;
// a map play and the co-op link decide here.
TEST(ResultsChoice, CampaignLevels) {
    const auto campaign = [](uint64_t i) {
        return std::vector<std::string>{"apply_campaign_result_choice " + std::to_string(i)};
    };
    // Winning shifts the options of a map play and of the co-op link: after a failure index 0
    // tries again and index 1 leaves, while after a win index 0 already does what index 1 did.
    const std::vector<LevelCase> cases = {
        {Level::Plain, true, 0, campaign(0), AppState::InMatch},
        {Level::Plain, true, 1, campaign(1), AppState::InMatch},
        {Level::Plain, false, 0, campaign(0), AppState::InMatch},
        {Level::Plain, false, 1, campaign(1), AppState::InMatch},
        {Level::Plain, std::nullopt, 1, campaign(1), AppState::InMatch},
        {Level::MapPlay, false, 0, {"start_map_match"}, AppState::InMatch},
        {Level::MapPlay, false, 1, {"back_to_editor"}, AppState::InMatch},
        {Level::MapPlay, true, 0, {"back_to_editor"}, AppState::InMatch},
        {Level::Coop, false, 0, {"send_campaign_online_msg 3"}, AppState::InMatch},
        {Level::Coop, false, 1, {"send_campaign_online_msg 4"}, AppState::InMatch},
        {Level::Coop, true, 0, {"send_campaign_online_msg 4"}, AppState::InMatch},
        {Level::Rush, false, 0, campaign(0), AppState::InMatch},
        {Level::Rush, true, 1, campaign(1), AppState::InMatch},
        {Level::Rush, true, 2, campaign(2), AppState::InMatch},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << static_cast<int>(c.kind) << " won "
                                          << (c.won ? int{*c.won} : -1) << " option " << c.option);
        Rig rig;
        dunavrel_core::LevelState level;
        level.outcome = !c.won   ? dunavrel_core::LevelOutcome::None
                        : *c.won ? dunavrel_core::LevelOutcome::Won
                                 : dunavrel_core::LevelOutcome::Failed;
        // The level has to be in the game before the choice is applied, as its outcome decides
        // what an index means.
        rig.game().mode_state = level;
        testing::Fakes& f = *rig.fakes;
        f.map_play = c.kind == Level::MapPlay;
        // A map play sets both flags, so it must be recognised ahead of a plain test run, whose
        // option 0 would call restart_match instead of start_map_match.
        f.test_run = f.map_play;
        f.campaign.coop_link = c.kind == Level::Coop;
        f.campaign.rush = c.kind == Level::Rush;
        apply_results_choice(rig.driver.world(), c.option);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(rig.requested(), c.state);
    }
}

TEST(ResultsChoice, PointerWaitsOneSecondKeysAndPadsMoveTheFocus) {
    Rig rig;
    rig.end(std::nullopt);
    ASSERT_EQ(rig.count<ResultsOverlay>(), 1u);
    // Drops whatever was recorded while the results opened, leaving the list to the choice alone.
    rig.fakes->calls.clear();
    rig.opened_ago(0.5f);
    results_press_command(rig.driver.world(), 0);
    EXPECT_TRUE(rig.fakes->calls.empty()) << "half a second after the build";
    // Exactly one second is already enough; the guard holds only below it.
    rig.opened_ago(1.0f);
    results_press_command(rig.driver.world(), 0);
    EXPECT_EQ(rig.fakes->calls, std::vector<std::string>{"restart_match"});
    rig.fakes->calls.clear();
    rig.driver.frame();

    rig.end(std::nullopt);
    // The second match must open one overlay of its own, with none left over from the first.
    ASSERT_EQ(rig.count<ResultsOverlay>(), 1u);
    rig.fakes->calls.clear();
    rig.driver.tap(KeyCode::ArrowDown);
    EXPECT_EQ(rig.state().selected, 0u) << "keys wait for the guard second too";
    rig.opened_ago(1.0f);
    rig.driver.tap(KeyCode::ArrowDown);
    EXPECT_EQ(rig.state().selected, 1u);
    // S moves down like the arrow, from 1 past the end to 0.
    rig.driver.tap(KeyCode::KeyS);
    EXPECT_EQ(rig.state().selected, 0u) << "two options wrap";
    // The focus is on option 0 at this point, so Escape takes its option by number and not by
    // focus.
    rig.driver.tap(KeyCode::Escape);
    EXPECT_EQ(rig.requested(), AppState::Menu) << "back takes option 1, quit to menu";
    EXPECT_TRUE(rig.fakes->calls.empty());
}

TEST(ResultsChoice, SpaceConfirmsTheFocusedOptionAndThePadScreensHoldTheKeys) {
    Rig rig;
    rig.end(std::nullopt);
    rig.fakes->calls.clear();
    // Well past the guard second, so silence below can come only from the dialog or the pad role.
    rig.opened_ago(2.0f);
    rig.driver.world().insert_resource(remote_pad::RemotePads{});
    rig.driver.world().resource_mut<remote_pad::RemotePads>()->modal_open = true;
    rig.driver.tap(KeyCode::Space);
    EXPECT_TRUE(rig.fakes->calls.empty()) << "the phone pads' dialog takes the keys";
    // Each reason is lifted before the next is set, so that each has to hold the key by itself.
    rig.driver.world().resource_mut<remote_pad::RemotePads>()->modal_open = false;
    rig.driver.world().insert_resource(input::LocalControllerActive{true});
    rig.driver.tap(KeyCode::Space);
    EXPECT_TRUE(rig.fakes->calls.empty()) << "this device serves as another game's pad";
    rig.driver.world().insert_resource(input::LocalControllerActive{false});
    // The same key with both reasons gone: without this press, a Space that did nothing at all
    // would pass the checks above.
    rig.driver.tap(KeyCode::Space);
    EXPECT_EQ(rig.fakes->calls, std::vector<std::string>{"restart_match"});
}

}  // namespace
}  // namespace dunavrel_client::results
