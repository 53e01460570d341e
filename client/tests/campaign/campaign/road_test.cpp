// The level road: the seed switch, the start-up switches, F5's reload, the starts of a level by
// mode, the booking and the results' choices, the race a boss unlocks, a level played to its win
// from its committed tape, and a level cut short whose attempt the next start books.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign/rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using testing::committed_tape;
using testing::Env;
using testing::Rig;

core::env::Environment env_of(std::map<std::string, std::string> vars) {
    return core::env::Environment::from_table(std::move(vars));
}

// One leading plus is allowed, then digits up to the end of the text. The last two values are the
// largest 64-bit number and the one after it, which must be refused rather than wrap to 0.
TEST(CampaignRoad, TheSeedSwitchTakesOnlyAnUnsignedDecimal) {
    const struct {
        const char* value;
        std::optional<uint64_t> seed;
    } cases[] = {{"42", 42},
                 {"+42", 42},
                 {"-42", std::nullopt},
                 {"4x2", std::nullopt},
                 {"", std::nullopt},
                 {"+", std::nullopt},
                 {"18446744073709551615", UINT64_MAX},
                 {"18446744073709551616", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(seed_switch(env_of({{"KOVARN_SEED", c.value}})), c.seed);
    }
    // The same seed builds the same level twice.
    Rig rig(Env{{"KOVARN_SEED", "42"}});
    // start_campaign_run finds its run through the selected slot and refuses to start without one.
    rig.new_run(0);
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    // A copy, because the second start replaces the match it is compared with.
    const core::GameState first = rig.match()->game;
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    EXPECT_EQ(rig.match()->game, first);
}

// The route is split at commas and each branch is filed under its leading digits, a later one
// replacing an earlier one: 2b sets depth 2, 3a sets depth 3, and 2a then takes the place of 2b.
// In b2 no digit leads, so its key is empty.
TEST(CampaignRoad, TheStartUpSwitchesBuildTheLevelAndItsRun) {
    EXPECT_FALSE(campaign_start_options_from_env(env_of({})));
    EXPECT_FALSE(campaign_start_options_from_env(env_of({{"KOVARN_CAMPAIGN", "nao-existe"}})));
    const struct {
        const char* rota;
        std::map<std::string, std::string> branches;
    } cases[] = {
        {"2b,3a,2a", {{"2", "2a"}, {"3", "3a"}}},
        {"b2", {{"", "b2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rota);
        const auto start =
            campaign_start_options_from_env(env_of({{"KOVARN_CAMPAIGN", "1-1"},
                                                    {"KOVARN_CAMPAIGN_ROTA", c.rota},
                                                    {"DUNAVREL_RECORD", "/x"},
                                                    {"KOVARN_CAMPAIGN_PEOPLE", "+2"},
                                                    {"KOVARN_CAMPAIGN_DIFFICULTY", "dificil"}}));
        ASSERT_TRUE(start);
        // The people count accepts a leading plus, as the seed does.
        EXPECT_EQ(start->people, 2);
        ASSERT_TRUE(start->recorder) << "the DUNAVREL_ form records too";
        EXPECT_EQ(start->recorder->tape.rota, c.branches);
        EXPECT_EQ(start->recorder->tape.semente, 1u) << "without the seed switch, seed 1";
        EXPECT_EQ(start->recorder->tape.dificuldade, 2);
    }
    // "dificil" with an accent is no difficulty name; piloting makes the crew computer-driven.
    const auto piloted =
        campaign_start_options_from_env(env_of({{"KOVARN_CAMPAIGN", "1-1"},
                                                {"KOVARN_CAMPAIGN_PILOT", "1"},
                                                {"KOVARN_CAMPAIGN_DIFFICULTY", "difícil"}}));
    // Neither record switch is set here, so there is no recorder. The accented difficulty name
    // does not stop the start; the level falls back to difficulty 1 instead of the 2 that the
    // plain spelling gives.
    ASSERT_TRUE(piloted);
    EXPECT_FALSE(piloted->recorder);
    EXPECT_EQ(std::get<core::LevelState>(piloted->game.mode_state).difficulty, 1);
    EXPECT_FALSE(piloted->game.players[0].is_human());
    EXPECT_EQ(std::get<core::LevelState>(piloted->game.mode_state).any_player_counts, 1);
}

// Only the KOVARN_ name of the automated run holds the jump back; the DUNAVREL_ name does not,
// unlike the record switch, which works in that form as well.
TEST(CampaignRoad, TheStartUpSwitchJumpsIntoItsLevelUnlessAnAutomatedRunIsOn) {
    const struct {
        const char* name;
        Env env;
        bool jumps;
    } cases[] = {
        {"the level alone", {{"KOVARN_CAMPAIGN", "1-1"}}, true},
        {"with an automated run",
         {{"KOVARN_CAMPAIGN", "1-1"}, {"KOVARN_AUTOSHOT", "a.png"}},
         false},
        {"the automated run only in its other name",
         {{"KOVARN_CAMPAIGN", "1-1"}, {"DUNAVREL_AUTOSHOT", "a.png"}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.env);
        // The rig has already run one frame. These two leave room for the match to be made and for
        // the requested state to be entered.
        rig.app.update();
        rig.app.update();
        EXPECT_EQ(rig.state() == common::AppState::InMatch, c.jumps);
        // When the jump is held back there is no match to look at.
        if (!c.jumps) continue;
        ASSERT_NE(rig.match(), nullptr);
        EXPECT_EQ(rig.match()->game.player_count, 1);
        EXPECT_EQ(rig.campaign().current_node, "1-1");
        EXPECT_FALSE(rig.campaign().level_booked);
    }
}

// With the campaign folder switch, F5 in a level reloads the campaign data and starts the
// start-up level afresh; the application state and the campaign stay as they are. Without the
// switch, F5 does nothing.
TEST(CampaignRoad, F5ReloadsTheDataAndStartsTheLevelAfresh) {
    const struct {
        const char* name;
        Env env;
        bool reloads;
    } cases[] = {
        {"with the folder switch",
         {{"KOVARN_CAMPAIGN", "1-1"}, {"KOVARN_CAMPAIGN_DIR", DUNAVREL_CLIENT_CAMPAIGN_DIR}},
         true},
        {"without it", {{"KOVARN_CAMPAIGN", "1-1"}}, false},
    };
    // A tick far above what the few frames here can reach, so that a fresh level is told from a
    // continued one by a plain comparison. The update may step the match, which is why a reloaded
    // level is expected below this mark and not at exactly 0.
    constexpr uint32_t PLAYED = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.env);
        rig.app.update();
        rig.app.update();
        ASSERT_EQ(rig.state(), common::AppState::InMatch);
        rig.world().resource_mut<session::Match>()->game.tick = PLAYED;
        // Capturing starts before the key is sent, so the reload's line in the log falls within
        // it.
        dunavrel_client::testing::LogCapture log("dunavrel_client::campaign");
        engine::input::KeyboardInput f5;
        f5.key_code = engine::input::KeyCode::F5;
        f5.state = engine::input::ButtonState::Pressed;
        rig.world().send(f5);
        rig.app.update();
        ASSERT_NE(rig.match(), nullptr);
        // Taken after the update, because a reload puts a new game in the match.
        const core::GameState& game = rig.match()->game;
        EXPECT_EQ(game.tick < PLAYED, c.reloads) << "tick " << game.tick;
        EXPECT_EQ(log.text().find("campanha recarregada de") != std::string::npos, c.reloads)
            << log.text();
        const core::CampaignLevel* level = core::game_level_def(game);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, "1-1");
        EXPECT_EQ(rig.state(), common::AppState::InMatch);
        // The reload swaps the game without asking for InMatch again, so no state change may be
        // pending.
        EXPECT_EQ(rig.requested(), std::nullopt);
        EXPECT_EQ(rig.campaign().current_node, "1-1");
        EXPECT_FALSE(rig.campaign().level_booked);
    }
}

// Each setup puts the campaign in one mode before the same start is tried. The server's run and a
// rush both start the level but leave no attempt in slot 1; with no usable run nothing starts at
// all.
TEST(CampaignRoad, ALevelStartsByModeAndWritesItsAttemptOnlyInASlotOutsideARush) {
    const struct {
        const char* name;
        void (*setup)(Rig&);
        bool started;
        bool attempt;
    } cases[] = {
        {"a selected run", [](Rig& r) { r.new_run(1); }, true, true},
        {"online without a state yet",
         [](Rig& r) {
             r.new_run(1);
             r.campaign().online = OnlineCoop{};
         },
         false, false},
        {"online with the server's run",
         [](Rig& r) {
             r.new_run(1);
             // Fills the nested optionals from the outside in: the online session, the server's
             // state, then its run.
             r.campaign().online.emplace().state.emplace().run = core::new_campaign_run(
                 *core::program_campaign(), core::Difficulty::Normal, false, 1);
         },
         true, false},
        {"no slot selected", [](Rig&) {}, false, false},
        {"an empty slot", [](Rig& r) { r.campaign().selected_slot = 1; }, false, false},
        {"in a rush",
         [](Rig& r) {
             r.new_run(1);
             r.campaign().rush = core::BossRush{};
         },
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.setup(rig);
        // An attempt left in another slot is booked first, except in a rush and online.
        rig.campaign().saves.slots[2] =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
        // The leftover lies in slot 2, which no case selects, so whether it gets booked can be
        // told apart from the new attempt in slot 1.
        core::Attempt left;
        left.node = "1-1";
        left.lives = 1;
        rig.campaign().saves.attempts[2] = left;
        // Booking comes before the run is looked up. With no slot selected, or an empty one, the
        // start fails and yet the attempt in slot 2 is gone.
        const bool booked_first = !rig.campaign().rush && !rig.campaign().online;
        EXPECT_EQ(start_campaign_run(rig.world(), "1-1"), c.started);
        EXPECT_EQ(rig.campaign().saves.attempts[2].has_value(), !booked_first);
        EXPECT_EQ(rig.match() != nullptr, c.started);
        EXPECT_EQ(rig.campaign().saves.attempts[1].has_value(), c.attempt);
        if (c.started) {
            EXPECT_EQ(rig.campaign().current_node, "1-1");
            // No update has run since the start, so the move to InMatch is still only a request.
            EXPECT_EQ(rig.requested(), common::AppState::InMatch);
        }
        if (c.attempt) {
            const core::Attempt& a = *rig.campaign().saves.attempts[1];
            EXPECT_EQ(a.node, "1-1");
            EXPECT_EQ(a.ticks, 0u);
            // A fresh attempt has used no ticks and lost no life; the file must already hold the
            // same attempt when the start returns.
            EXPECT_EQ(a.start_lives, a.lives);
            ASSERT_TRUE(rig.saved());
            EXPECT_EQ(rig.saved()->attempts[1], a);
        }
    }
    // An unknown node is refused even with a valid run selected, and leaves no match behind.
    Rig rig;
    rig.new_run(0);
    EXPECT_FALSE(start_campaign_run(rig.world(), "no-such-node"));
    EXPECT_EQ(rig.match(), nullptr);
}

// After a win both options lead to the map. After a loss option 0 plays the level again, unless a
// Hard run has used its last continue: then the retry also ends on the map, with the run set back
// to its depth's start and the notice raised.
TEST(CampaignRoad, EachResultAndChoiceLeadsWhereItShould) {
    const struct {
        const char* name;
        bool won;
        uint64_t option;
        bool hard_reset;  // the lost level's restart sends the run back to its depth's start
        std::optional<common::AppState> to;
        bool played_again;
    } cases[] = {
        {"won, option 0", true, 0, false, common::AppState::CampaignMap, false},
        {"won, option 1", true, 1, false, common::AppState::CampaignMap, false},
        {"lost, retry", false, 0, false, std::nullopt, true},
        {"lost, to the map", false, 1, false, common::AppState::CampaignMap, false},
        {"lost on Hard at its last continue, retry", false, 0, true, common::AppState::CampaignMap,
         false},
        {"lost on Hard at its last continue, to the map", false, 1, true,
         common::AppState::CampaignMap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.new_run(0, c.hard_reset ? core::Difficulty::Hard : core::Difficulty::Normal);
        // The third continue used in depth 1 is the last one on Hard, so the loss that follows
        // forces the reset.
        if (c.hard_reset) rig.campaign().saves.slots[0]->continues_used["1"] = 3;
        ASSERT_TRUE(start_campaign_run(rig.world(), "1-2"));
        // This frame carries out the InMatch request made by the start. Left pending, it would be
        // read further down as the destination of the choice.
        rig.app.update();
        // Leaves a single life in the run, so that the refill after a loss is checked from a low
        // count.
        rig.campaign().saves.slots[0]->lives = 1;
        rig.end_level(c.won);
        ASSERT_TRUE(rig.campaign().level_booked);
        // A copy of the run as booked, before the choice changes it again.
        const core::CampaignRun booked = *rig.campaign().saves.slots[0];
        EXPECT_EQ(booked.cleared.contains("1-2"), c.won);
        // A win settles the attempt at once. A loss keeps it, marked as failed, until the player
        // has chosen.
        EXPECT_EQ(rig.campaign().saves.attempts[0].has_value(), !c.won);
        if (!c.won) {
            EXPECT_TRUE(rig.campaign().saves.attempts[0]->failed);
        }
        rig.choose(c.option);
        // A retry requests no state because the app is already in the match; the new game shows in
        // its phase, which is no longer MatchOver.
        EXPECT_EQ(rig.requested(), c.to);
        EXPECT_EQ(rig.campaign().depth_reset_notice, c.hard_reset);
        EXPECT_EQ(rig.match()->game.phase.tag != core::MatchPhaseTag::MatchOver, c.played_again);
        if (!c.won) {
            const core::CampaignRun& run = *rig.campaign().saves.slots[0];
            EXPECT_EQ(run.lives, core::group_lives(run.difficulty, 1)) << "lives refilled";
            EXPECT_EQ(run.node, c.hard_reset ? "1-1" : "1-2");
            // Playing again writes a new attempt for the new try, while going to the map leaves
            // none.
            EXPECT_EQ(rig.campaign().saves.attempts[0].has_value(), c.played_again);
        }
    }
}

TEST(CampaignRoad, ABookedLevelIsNotBookedAgainAndAChallengeNever) {
    Rig rig;
    rig.new_run(0);
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    rig.app.update();
    rig.end_level(true);
    // A copy of all the saves right after the booking. The match stays over during the five frames
    // that follow, so a repeated booking would show as a difference from it, or as the removed
    // file coming back.
    const Saves once = rig.campaign().saves;
    std::filesystem::remove(rig.file());
    for (int i = 0; i < 5; ++i) rig.app.update();
    EXPECT_EQ(rig.campaign().saves, once);
    EXPECT_FALSE(std::filesystem::exists(rig.file())) << "written once, at the booking";
    // A level started in the menu does not rewrite the save frame after frame.
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-2"));
    // The start has just written the file with its attempt. Removing it here means that only a
    // write made by the frames themselves could bring it back.
    std::filesystem::remove(rig.file());
    for (int i = 0; i < 30; ++i) rig.app.update();
    EXPECT_FALSE(std::filesystem::exists(rig.file()));
}

// The second win meets a race that is already unlocked and must not add it again. The count is
// compared with exactly 1 because a repeated entry would still pass a mere search.
TEST(CampaignRoad, BeatingTheDrillUnlocksTheGoblinOnce) {
    Rig rig;
    rig.new_run(0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(start_campaign_run(rig.world(), "perfuratriz"));
        rig.app.update();
        rig.end_level(true);
        const auto& races = rig.world().resource<settings::Settings>().unlocked_races;
        EXPECT_EQ(std::count(races.begin(), races.end(), settings::Race::Goblin), 1);
        EXPECT_EQ(rig.campaign().last_boss_node, "perfuratriz");
    }
}

TEST(CampaignRoad, ALevelPlayedFromItsTapeToTheWinBooksItsMedals) {
    const core::Tape tape = committed_tape("1-1");
    ASSERT_FALSE(tape.botoes.empty());
    // A tape holds inputs, not positions, so its replay reaches the win only in the level built
    // from the tape's own seed.
    Rig rig(Env{{"KOVARN_SEED", std::to_string(tape.semente)}});
    rig.new_run(0);
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    // Compared before any step. No update may come between the start and play_tape, since a frame
    // would step the level without the tape's inputs and shift the whole replay.
    EXPECT_EQ(rig.match()->game, core::tape_game(core::program_campaign(), tape))
        << "the tape's own level";
    rig.play_tape(tape);
    ASSERT_EQ(std::get<core::LevelState>(rig.match()->game.mode_state).outcome,
              core::LevelOutcome::Won);
    // The update at the end of play_tape has booked the win, so the medals are in the run, the
    // attempt is gone and the file equals the saves in memory.
    const core::CampaignRun& run = *rig.campaign().saves.slots[0];
    EXPECT_TRUE(run.cleared.contains("1-1"));
    EXPECT_TRUE(run.medals.at("1-1").cleared);
    EXPECT_FALSE(rig.campaign().saves.attempts[0]);
    ASSERT_TRUE(rig.saved());
    EXPECT_EQ(*rig.saved(), rig.campaign().saves);
}

TEST(CampaignRoad, ALevelCutShortLeavesAnAttemptTheNextStartBooks) {
    Rig rig;
    rig.new_run(0);
    ASSERT_TRUE(start_campaign_run(rig.world(), "1-1"));
    rig.app.update();
    // A life lost mid-level is saved with the attempt.
    const uint8_t start = std::get<core::LevelState>(rig.match()->game.mode_state).lives;
    // The life is taken from the running level, not from the run in the slot. The next frame has
    // to notice the change and write it into the saved attempt.
    std::get<core::LevelState>(rig.world().resource_mut<session::Match>()->game.mode_state).lives =
        static_cast<uint8_t>(start - 1);
    rig.app.update();
    const auto saved = rig.saved();
    ASSERT_TRUE(saved && saved->attempts[0]);
    EXPECT_EQ(saved->attempts[0]->lives, start - 1);
    // The program is killed here; the next start books the attempt into the run.
    const Campaign next = load_campaign_file(
        core::env::Environment::from_table({{"XDG_CONFIG_HOME", rig.folder().string()}}));
    // Loaded from the same folder into a second campaign, apart from the rig's own. The reduced
    // lives have moved from the attempt into the run, and the attempt is used up.
    ASSERT_TRUE(next.saves.slots[0]);
    EXPECT_EQ(next.saves.slots[0]->lives, start - 1);
    EXPECT_FALSE(next.saves.attempts[0]);
    // The rig has run no frame since, so it was the loading itself that rewrote the file; a
    // further start would find no attempt to book twice.
    EXPECT_FALSE(rig.saved()->attempts[0]) << "and writes the file back";
}

}  // namespace
}  // namespace dunavrel_client::campaign
