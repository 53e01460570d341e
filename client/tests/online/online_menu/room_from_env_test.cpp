// The room named at start-up: reading the switch, and when the join is due.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::online_menu {
namespace {

using common::AppState;
using dunavrel_core::env::Environment;

TEST(RoomFromEnvTest, TheSwitchGivesANormalizedCodeOrOneWarningAndNone) {
    struct Case {
        std::optional<std::string> value;
        std::optional<std::string> code;
        std::string warning;  // empty: nothing logged
    };
    // Spaces and hyphens are dropped and letters raised, so " ab-cd " gives ABCD, while "abc" is
    // too short and gives a warning. In the quoted case the cut keeps a, b, the quote, the new
    // line and c to n, 16 characters before escaping. The accented case shows that characters are
    // counted, not bytes, as á takes two bytes in UTF-8.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ""},
        {" ab-cd ", "ABCD", ""},
        {"AB-CD", "ABCD", ""},
        {"abcd", "ABCD", ""},
        {"abc", std::nullopt, "warning KOVARN_JOIN=\"abc\" "},
        // Cut to 16 characters and escaped: a quote, a new line and a long tail.
        {"ab\"\ncdefghijklmnopqrstuvwxyz", std::nullopt,
         "warning KOVARN_JOIN=\"ab\\\"\\ncdefghijklmn\" "},
        {"ááááááááááááááááá", std::nullopt, "warning KOVARN_JOIN=\"áááááááááááááááá\" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        std::map<std::string, std::string> vars;
        if (c.value) vars["KOVARN_JOIN"] = *c.value;
        // The capture must be in place before the switch is read, since the warning is logged
        // during that call.
        dunavrel_client::testing::LogCapture log(testing::LOGGER);
        EXPECT_EQ(room_code_switch(Environment::from_table(vars), "KOVARN_JOIN"), c.code);
        const std::string text = log.text();
        if (c.warning.empty()) {
            EXPECT_EQ(text, "");
        } else {
            // Just the start of the line is fixed; the wording after the value may change.
            EXPECT_TRUE(text.starts_with(c.warning)) << text;
            // One line break in all: the one inside the value must come out escaped, or the
            // warning would spread over two lines.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        }
    }
}

TEST(RoomFromEnvTest, TheDunavrelNameIsReadToo) {
    // The caller asks for the KOVARN name while just the DUNAVREL one is set; the value is still
    // found and normalized.
    const auto env = Environment::from_table({{"DUNAVREL_JOIN", "wxyz"}});
    EXPECT_EQ(room_code_switch(env, "KOVARN_JOIN"), "WXYZ");
}

// Frames of 1/60 s from `start` with the same facts until the step is not Wait; the frame's
// time, or none within `limit` seconds.
std::optional<float> join_time(RoomJoinWatch& watch, RoomJoinFacts facts, float limit = 10.0f) {
    // The default limit of 10 s makes 600 frames. `facts` is a copy, so the caller's `now` stays
    // at the start and can be subtracted from the result, while `watch` is shared and keeps its
    // state for later calls.
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
        const RoomJoinStep step = room_join_step(watch, facts);
        if (step == RoomJoinStep::Join) return facts.now;
        // Giving up and running out of frames both return none, so a caller cannot tell them
        // apart.
        if (step == RoomJoinStep::Abandon) return std::nullopt;
        facts.now += 1.0f / 60.0f;
    }
    return std::nullopt;
}

TEST(RoomFromEnvTest, AGuestJoinsOnTheFirstHomeFrame) {
    RoomJoinWatch watch;
    // No link is up and no time has passed: a guest waits for neither.
    RoomJoinFacts facts{.now = 2.0f, .signed_in = false};
    EXPECT_EQ(room_join_step(watch, facts), RoomJoinStep::Join);
}

TEST(RoomFromEnvTest, ASignedInPlayerWaitsForTheLinkToSettleOrForFourSeconds) {
    // The link comes up at 1 s: the join is the first frame more than 0.4 s later.
    RoomJoinWatch watch;
    RoomJoinFacts facts{.now = 0.0f, .signed_in = true};
    while (facts.now < 1.0f) {
        EXPECT_EQ(room_join_step(watch, facts), RoomJoinStep::Wait);
        facts.now += 1.0f / 60.0f;
    }
    facts.link_up = true;
    const auto joined = join_time(watch, facts);
    ASSERT_TRUE(joined);
    EXPECT_GT(*joined - facts.now, 0.4f);
    // The upper bound allows one and a half frames past the wait. At 60 frames a second, 25 frames
    // are about 0.417 s, under the 0.425 s allowed.
    EXPECT_LT(*joined - facts.now, 0.4f + 1.5f / 60.0f);

    // A server that never answers: the first frame past 4 s.
    RoomJoinWatch never;
    // Starting at 3 s shows that the four seconds run from the watch's first step, not from time
    // zero: the join comes just after 7 s.
    const auto late = join_time(never, RoomJoinFacts{.now = 3.0f, .signed_in = true});
    ASSERT_TRUE(late);
    EXPECT_GT(*late - 3.0f, 4.0f);
    EXPECT_LT(*late - 3.0f, 4.0f + 1.5f / 60.0f);

    // A link that drops starts its wait again.
    RoomJoinWatch broken;
    RoomJoinFacts up{.now = 0.0f, .link_up = true, .signed_in = true};
    EXPECT_EQ(room_join_step(broken, up), RoomJoinStep::Wait);
    up.now = 0.3f;
    up.link_up = false;
    EXPECT_EQ(room_join_step(broken, up), RoomJoinStep::Wait);
    up.link_up = true;
    up.now = 0.6f;
    // The link has been back for no time at all here. Counted from its first rise at 0 s, 0.6 s
    // would already be past the 0.4 s wait and this step would join.
    EXPECT_EQ(room_join_step(broken, up), RoomJoinStep::Wait);
    up.now = 1.05f;
    // 1.05 s is 0.45 s after the return at 0.6 s, so the new wait is over.
    EXPECT_EQ(room_join_step(broken, up), RoomJoinStep::Join);
}

TEST(RoomFromEnvTest, AwayFromHomeTheJoinWaitsAndAMatchAbandonsIt) {
    struct Case {
        const char* name;
        AppState state;
        uint64_t screen;
        bool room_playing;
        RoomJoinStep step;
    };
    // Screen 0 is home. A different screen or state puts the join off, but a match, whether the
    // program's own state or the room's, ends it even with screen 0 showing.
    const Case cases[] = {
        {"home", AppState::Menu, 0, false, RoomJoinStep::Join},
        {"options", AppState::Menu, 15, false, RoomJoinStep::Wait},
        {"campaign map", AppState::CampaignMap, 0, false, RoomJoinStep::Wait},
        {"editor", AppState::Editor, 0, false, RoomJoinStep::Wait},
        {"match", AppState::InMatch, 0, false, RoomJoinStep::Abandon},
        {"room playing", AppState::Menu, 0, true, RoomJoinStep::Abandon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomJoinWatch watch;
        // A guest, so that neither the link nor the clock can hold the join and the place alone
        // decides.
        const RoomJoinFacts facts{.now = 1.0f,
                                  .state = c.state,
                                  .screen_kind = c.screen,
                                  .room_playing = c.room_playing,
                                  .signed_in = false};
        EXPECT_EQ(room_join_step(watch, facts), c.step);
    }
    // Leaving home delays the join until home shows again.
    RoomJoinWatch watch;
    RoomJoinFacts facts{.now = 1.0f, .screen_kind = 15, .signed_in = true};
    EXPECT_FALSE(join_time(watch, facts, 6.0f));
    // Six seconds after the first step at 1 s. The limit of four ran on while the player was away,
    // so the first frame at home joins although no link came up.
    facts.now = 7.0f;
    facts.screen_kind = 0;
    EXPECT_EQ(room_join_step(watch, facts), RoomJoinStep::Join);
}

TEST(RoomFromEnvTest, TheJoinOpensTheSocialScreenFillsTheCodeAndJoinsOnce) {
    testing::WorldRig rig;
    rig.world().insert_resource(PendingRoomJoin{"ABCD"});
    rig.world().init_resource<RoomJoinWatch>();
    rig.world().run_system_cached<&join_room_from_env>();
    // The code is taken when the join is made; that is what keeps the second run below from
    // entering again.
    EXPECT_FALSE(rig.world().resource<PendingRoomJoin>().code);
    EXPECT_EQ(rig.entries(), std::vector<std::string>{"enter_room 1"});
    EXPECT_EQ(rig.screen(), 3u);
    EXPECT_EQ(rig.world().resource<online_ui::OnlineUi>().room_code, "ABCD");
    rig.world().run_system_cached<&join_room_from_env>();
    EXPECT_EQ(rig.entries().size(), 1u);

    // Started straight into a match: abandoned, never joined.
    testing::WorldRig in_match;
    // The state is set before the first run, so that this run meets the match and discards the
    // code. Back in the menu, the next run finds nothing to join.
    in_match.set_state(AppState::InMatch);
    in_match.world().insert_resource(PendingRoomJoin{"ABCD"});
    in_match.world().init_resource<RoomJoinWatch>();
    in_match.world().run_system_cached<&join_room_from_env>();
    in_match.set_state(AppState::Menu);
    in_match.world().run_system_cached<&join_room_from_env>();
    EXPECT_FALSE(in_match.world().resource<PendingRoomJoin>().code);
    EXPECT_TRUE(in_match.entries().empty());
}

}  // namespace
}  // namespace dunavrel_client::online_menu
