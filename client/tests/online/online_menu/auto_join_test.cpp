// Automatic online joining: the switch, the ranked modes, and what the room's members send.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_core::env::Environment;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::RoomView;

// Covers a client that goes online by itself from environment switches: reading them, picking
// ranked modes, the first start from the menu and what is sent once in a room. The tests of the
// room drive use a bare net::Net with its link down, put a room in its rules and step a made-up
// clock, so outgoing messages pile up in net::pending and can be counted. The tests of the first
// start use WorldRig, where the recorded entries and the screen show which way the player was
// sent. Several also compare the captured log, since a bad switch shows itself there.
TEST(AutoJoinTest, TheSwitchIsTrimmedAndExactElseAWarning) {
    struct Case {
        std::optional<std::string> value;
        std::optional<AutoJoinMode> mode;
        bool warned;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false},
        {"ranked", AutoJoinMode::Ranked, false},
        {"create", AutoJoinMode::Create, false},
        {"  join ", AutoJoinMode::Join, false},
        {"Join", std::nullopt, true},
        {"", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        std::map<std::string, std::string> vars;
        if (c.value) vars["KOVARN_ONLINE_AUTOJOIN"] = *c.value;
        dunavrel_client::testing::LogCapture log(testing::LOGGER);
        EXPECT_EQ(auto_join_switch(Environment::from_table(vars)), c.mode);
        if (c.warned)
            EXPECT_EQ(log.text(), "warning KOVARN_ONLINE_AUTOJOIN=" + *c.value +
                                      " não existe (use ranked, create ou join)\n");
        else
            EXPECT_EQ(log.text(), "");
    }
}

TEST(AutoJoinTest, ThePluginReadsTheSwitchesUnderBothNames) {
    struct Case {
        testing::Vars vars;
        std::optional<AutoJoinMode> mode;
        std::optional<std::string> code;
    };
    // Both prefixes work, and each switch may use a different one. A room code loses its dash and
    // becomes upper case, so ab-cd gives ABCD. In the last row the mode has the wrong case and the
    // code is one letter short, so neither is taken.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{{"DUNAVREL_ONLINE_AUTOJOIN", "create"}, {"KOVARN_JOIN", "ab-cd"}},
         AutoJoinMode::Create,
         "ABCD"},
        {{{"KOVARN_ONLINE_AUTOJOIN", "join"}, {"DUNAVREL_JOIN", "wxyz"}},
         AutoJoinMode::Join,
         "WXYZ"},
        {{{"KOVARN_ONLINE_AUTOJOIN", "Join"}, {"KOVARN_JOIN", "abc"}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        engine::App app;
        // Has to be in the world before add_start_up_links, which reads the switches from it.
        app.insert_resource(common::env::SharedEnv{Environment::from_table(c.vars)});
        add_start_up_links(app);
        // Null when no valid mode was given: the resource itself marks that automatic joining is
        // on.
        const auto* join = app.world().get_resource<AutoJoin>();
        EXPECT_EQ(join != nullptr ? std::optional(join->mode) : std::nullopt, c.mode);
        if (join != nullptr) {
            // Apart from the mode, all fields keep their defaults, so nothing counts as started
            // yet.
            EXPECT_EQ(*join, AutoJoin{.mode = *c.mode});
        }
        EXPECT_EQ(app.world().resource<PendingRoomJoin>().code, c.code);
    }
}

TEST(AutoJoinTest, TheRankedModesSkipTheCampaignAndUnknownIds) {
    // Each call cuts what it has read off the front of this view. The first takes paint and gives
    // 3; the second skips campaign and x, trims the space and gives 0 for classic; from then on
    // the view is used up and gives nothing.
    std::string_view rest = "paint, campaign, x ,classic";
    EXPECT_EQ(next_ranked_mode(rest), 3);
    EXPECT_EQ(next_ranked_mode(rest), 0);
    EXPECT_EQ(next_ranked_mode(rest), std::nullopt);
    EXPECT_EQ(next_ranked_mode(rest), std::nullopt);

    // The fallback when the list is unset, empty or holds no usable name. Mode 4 is not in it and
    // comes only when named.
    const std::vector<uint8_t> four = {0, 1, 2, 3};
    EXPECT_EQ(ranked_modes(std::nullopt), four);
    EXPECT_EQ(ranked_modes(""), four);
    EXPECT_EQ(ranked_modes("campaign, nope"), four);
    // The order of the switch is kept, so 4 comes before 2.
    EXPECT_EQ(ranked_modes("battle_royale,gold"), (std::vector<uint8_t>{4, 2}));
}

// A room of `members` (member 0 the host), the local member `you`.
RoomView room_of(size_t members, uint8_t you, bool others_ready = true) {
    RoomView room;
    room.code = "QRST";
    room.host = 0;
    room.you = you;
    for (size_t i = 0; i < members; ++i) {
        MemberView& m = room.members.emplace_back();
        m.name = "m" + std::to_string(i);
        // The local member is never ready at first, whatever others_ready says, so a test can
        // watch it send its own.
        m.ready = others_ready && i != you;
    }
    return room;
}

// The messages of one kind waiting on a link that is down.
size_t sent(net::Net& net, size_t kind) {
    size_t n = 0;
    for (const ClientMsg& m : net::pending(net)) n += m.value.index() == kind ? 1 : 0;
    return n;
}
// Positions of the alternatives in the ClientMsg variant, as index() gives them. Adding or moving
// an alternative before one of these makes sent() count another message.
constexpr size_t START_SEARCH = 5;
constexpr size_t SET_READY = 9;
constexpr size_t START_MATCH = 14;

// Frames of 1/60 s from `from` to `to`.
void run(AutoJoin& join, net::Net& net, float from, float to, const Environment& env) {
    // The end is left out, so a run to 5 and the next one from 5 do not drive the same moment
    // twice.
    for (float now = from; now < to; now += 1.0f / 60.0f)
        (void)drive_auto_join(join, net, now, true, env);
}

TEST(AutoJoinTest, TheFirstMenuFrameIsDueAndNothingElseBeforeARoom) {
    net::Net net;
    AutoJoin join{.mode = AutoJoinMode::Create};
    const auto env = Environment::from_table({});
    // The fourth argument says whether the menu is showing; while it is not, the start is not used
    // up.
    EXPECT_FALSE(drive_auto_join(join, net, 0.0f, false, env)) << "outside the menu";
    // True comes once, on the first frame in the menu, and tells the caller to start. It also sets
    // started, so the next frame gives false.
    EXPECT_TRUE(drive_auto_join(join, net, 0.1f, true, env));
    EXPECT_TRUE(join.started);
    EXPECT_FALSE(drive_auto_join(join, net, 0.2f, true, env));
    EXPECT_TRUE(net::pending(net).empty());
}

TEST(AutoJoinTest, TheHostWaitsForTheMembersItNeedsThenStartsEverySecond) {
    net::Net net;
    // Set as already started, so the run goes straight to the part that deals with the room.
    AutoJoin join{.mode = AutoJoinMode::Create, .started = true};
    const auto env = Environment::from_table({{"KOVARN_AUTOJOIN_MEMBERS", "3"}});
    dunavrel_client::testing::LogCapture log(testing::LOGGER);
    // The other member is ready, but two are fewer than the three asked for, so four seconds pass
    // without a start.
    net.rules.room = room_of(2, 0);
    run(join, net, 1.0f, 5.0f, env);
    EXPECT_EQ(sent(net, START_MATCH), 0u);
    EXPECT_EQ(log.text(), "info código da sala: QRST\n") << "logged once";

    net.rules.room = room_of(3, 0, false);  // the third is in, not yet ready
    run(join, net, 5.0f, 6.0f, env);
    EXPECT_EQ(sent(net, START_MATCH), 0u);
    net.rules.room = room_of(3, 0);
    // The first start goes out as soon as the room is complete, at about 6.0. The next ones follow
    // at about 7 and 8, which makes three before the second run ends at 9.
    run(join, net, 6.0f, 6.5f, env);
    EXPECT_EQ(sent(net, START_MATCH), 1u);
    run(join, net, 6.5f, 9.0f, env);
    EXPECT_EQ(sent(net, START_MATCH), 3u) << "repeated once a second while it can start";
    EXPECT_EQ(join.starts, 3u);
    EXPECT_EQ(sent(net, SET_READY), 0u);
}

TEST(AutoJoinTest, OnceAllowsNoSecondStartAndSearchAsksForATeamSearch) {
    net::Net net;
    AutoJoin join{.mode = AutoJoinMode::Create, .started = true};
    net.rules.room = room_of(2, 0);
    // The switch is set to an empty text and still works, so its presence is what counts. Without
    // it, these seven seconds would bring a start each second.
    run(join, net, 1.0f, 8.0f, Environment::from_table({{"KOVARN_AUTOJOIN_ONCE", ""}}));
    EXPECT_EQ(sent(net, START_MATCH), 1u);

    // A battle-royale room of four searched as one team.
    net::Net royale;
    AutoJoin host{.mode = AutoJoinMode::Create, .started = true};
    RoomView room = room_of(2, 0);
    room.settings.mode = dunavrel_core::Mode::BattleRoyale;
    // Two members in a team of four leave places to fill, which is what the search is for.
    room.settings.rules.team_size = 4;
    for (MemberView& m : room.members) m.rank = dunavrel_protocol::RankBadge{};  // no guests
    royale.rules.room = room;
    const auto search = Environment::from_table({{"KOVARN_AUTOJOIN_SEARCH", "1"}});
    run(host, royale, 1.0f, 3.0f, search);
    // Sent at about 1.0 and 2.0, the same pace of one a second as the start.
    EXPECT_EQ(sent(royale, START_SEARCH), 2u);
    // Once the room shows that it is searching, the requests stop; with this switch a match start
    // is not sent either.
    royale.rules.room->searching = true;
    run(host, royale, 3.0f, 6.0f, search);
    EXPECT_EQ(sent(royale, START_SEARCH), 2u);
    EXPECT_EQ(sent(royale, START_MATCH), 0u);
}

TEST(AutoJoinTest, AHostWantingACustomMapWaitsForIt) {
    // Either switch makes the host wait for a custom map, though the room is otherwise ready to
    // start.
    for (const char* name : {"KOVARN_AUTOJOIN_MAP", "KOVARN_ROOM_DRAFT"}) {
        SCOPED_TRACE(name);
        net::Net net;
        AutoJoin join{.mode = AutoJoinMode::Create, .started = true};
        net.rules.room = room_of(2, 0);
        const auto env = Environment::from_table({{name, "abc234"}});
        run(join, net, 1.0f, 3.0f, env);
        EXPECT_EQ(sent(net, START_MATCH), 0u);
        // The tag alone ends the wait; which map was chosen is not compared with the switch.
        net.rules.room->settings.map.tag = dunavrel_core::MapChoiceTag::Custom;
        run(join, net, 3.0f, 3.5f, env);
        EXPECT_EQ(sent(net, START_MATCH), 1u);
    }
}

TEST(AutoJoinTest, AGuestSendsReadyOnceASecondUntilShownReady) {
    net::Net net;
    AutoJoin join{.mode = AutoJoinMode::Join, .started = true};
    net.rules.room = room_of(2, 1);
    const auto env = Environment::from_table({});
    run(join, net, 1.0f, 3.5f, env);
    // One each at about 1, 2 and 3 seconds.
    EXPECT_EQ(sent(net, SET_READY), 3u);
    EXPECT_EQ(std::get<ClientMsg::SetReady>(net::pending(net).back().value).ready, true);
    // The room as the server shows it ends the repeats, not the fact that the message was queued.
    net.rules.room->members[1].ready = true;
    run(join, net, 3.5f, 8.0f, env);
    EXPECT_EQ(sent(net, SET_READY), 3u);
    // A joining host (mode Join) never starts.
    net::Net hosted;
    hosted.rules.room = room_of(2, 0);
    run(join, hosted, 1.0f, 4.0f, env);
    EXPECT_TRUE(net::pending(hosted).empty());
}

TEST(AutoJoinTest, ARankedRoomOrAMatchInProgressIsLeftAloneAndItsCodeNotLogged) {
    // Either condition is enough alone: the first pass has a ranked room, the second an unranked
    // one that is already playing.
    for (const bool ranked : {true, false}) {
        net::Net net;
        AutoJoin join{.mode = AutoJoinMode::Create, .started = true};
        RoomView room = room_of(2, 1);
        room.ranked = ranked;
        if (!ranked) room.status = RoomStatus::Playing;
        net.rules.room = room;
        dunavrel_client::testing::LogCapture log(testing::LOGGER);
        run(join, net, 1.0f, 4.0f, Environment::from_table({}));
        EXPECT_TRUE(net::pending(net).empty());
        EXPECT_EQ(log.text(), "");
        // The flag is not used up by a room whose code was kept out of the log.
        EXPECT_FALSE(join.code_logged);
    }
}

TEST(AutoJoinTest, CreatingNamesAnUnnamedGuestOpensTheSocialScreenAndCreatesARoom) {
    testing::WorldRig rig;
    // The name's number comes from this clock: 7,000,417 ns ends in 417. It must be set before the
    // start, which makes up the name.
    rig.world().resource_mut<engine::FrameTime>()->elapsed = std::chrono::nanoseconds(7'000'417);
    start_auto_join(rig.world(), AutoJoinMode::Create);
    EXPECT_EQ(rig.settings().player_name, "Jogador417");
    EXPECT_EQ(rig.screen(), 3u);
    // The entry with 0 is creating a room; the joining test gets 1.
    EXPECT_EQ(rig.entries(), std::vector<std::string>{"enter_room 0"});

    // A named player keeps the name; off the home screen the screen stays.
    testing::WorldRig named;
    named.settings().player_name = "Zé";
    // Puts another screen over home, so the start must not open the social one.
    menu::push_menu_screen(*named.world().resource_mut<menu::MenuState>(), 15, 0);
    start_auto_join(named.world(), AutoJoinMode::Create);
    EXPECT_EQ(named.settings().player_name, "Zé");
    EXPECT_EQ(named.screen(), 15u);
}

TEST(AutoJoinTest, JoiningTakesTheRoomCodeSwitchOrLogsTheError) {
    struct Case {
        std::optional<std::string> code;
        std::string room_code;
        std::vector<std::string> entries;
        std::string log;
    };
    // A code of the wrong length logs two lines, first the value refused and then the error that
    // joining needs one. An unset code logs only the error. Neither enters a room.
    const Case cases[] = {
        {"ab-cd", "ABCD", {"enter_room 1"}, ""},
        {"abc",
         "",
         {},
         "warning KOVARN_ROOM_CODE=\"abc\" não é um código de sala (4 letras); "
         "nenhuma sala\nerror KOVARN_ONLINE_AUTOJOIN=join precisa de "
         "KOVARN_ROOM_CODE (4 letras)\n"},
        {std::nullopt,
         "",
         {},
         "error KOVARN_ONLINE_AUTOJOIN=join precisa de KOVARN_ROOM_CODE (4 letras)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.value_or("(unset)"));
        std::map<std::string, std::string> vars;
        if (c.code) vars["KOVARN_ROOM_CODE"] = *c.code;
        testing::WorldRig rig(vars);
        // Begins after the rig is built, so the text compared is what the start itself logs.
        dunavrel_client::testing::LogCapture log(testing::LOGGER);
        start_auto_join(rig.world(), AutoJoinMode::Join);
        EXPECT_EQ(rig.world().resource<online_ui::OnlineUi>().room_code, c.room_code);
        EXPECT_EQ(rig.entries(), c.entries);
        EXPECT_EQ(rig.screen(), 3u) << "the social screen either way";
        EXPECT_EQ(log.text(), c.log);
    }
}

TEST(AutoJoinTest, ABattleRoyaleRoomTakesTheSlotAndTeamSwitchesThatParse) {
    struct Case {
        const char* slots;
        const char* teams;
        uint8_t want_slots;
        uint8_t want_teams;
    };
    // Taken from the game's own rules, so the row that does not parse holds even if the defaults
    // change.
    const auto defaults = session::default_rules_for(dunavrel_core::Mode::BattleRoyale);
    // The values must fit in a uint8_t: 256 is one too many and x is no number, so both fall back
    // to the defaults, while 255 is the highest that fits. A leading plus is accepted, so +8 gives
    // 8.
    const Case cases[] = {
        {"16", "2", 16, 2},
        {"256", "x", defaults.slots, defaults.team_size},
        {"+8", "255", 8, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        testing::WorldRig rig(testing::Vars{{"KOVARN_ONLINE_MODE", "br"},
                                            {"KOVARN_ONLINE_SLOTS", c.slots},
                                            {"KOVARN_ONLINE_TEAMS", c.teams}});
        start_auto_join(rig.world(), AutoJoinMode::Create);
        // The switches end up in the local match setup, from which the rules of the mode are read
        // back.
        const auto& setup = rig.world().resource<session::MatchSetup>();
        EXPECT_EQ(setup.mode, dunavrel_core::Mode::BattleRoyale);
        const auto rules = session::rules_for_mode(setup, dunavrel_core::Mode::BattleRoyale);
        EXPECT_EQ(rules.slots, c.want_slots);
        EXPECT_EQ(rules.team_size, c.want_teams);
        EXPECT_EQ(rig.entries(), std::vector<std::string>{"enter_room 0"});
    }
}

TEST(AutoJoinTest, ACustomMapGoesToTheRoomMapsAndTheCampaignToItsHost) {
    // Without the room maps: one line, and a room with the current setup.
    testing::WorldRig map(testing::Vars{{"KOVARN_AUTOJOIN_MAP", "ABC234"}});
    {
        dunavrel_client::testing::LogCapture log(testing::LOGGER);
        start_auto_join(map.world(), AutoJoinMode::Create);
        const std::string text = log.text();
        // Counts line ends only, so the wording may change but a second message may not appear.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
    EXPECT_EQ(map.entries(), std::vector<std::string>{"enter_room 0"});

    testing::WorldRig picked(testing::Vars{{"KOVARN_AUTOJOIN_MAP", "ABC234"}});
    // With this hook in the world, the map goes to it and the start itself enters no room, so the
    // pick is the only entry.
    picked.world().insert_resource(PickRoomCustomMap{[](engine::World& w, const std::string& m) {
        w.resource_mut<testing::Entries>()->calls.push_back("pick " + m);
    }});
    start_auto_join(picked.world(), AutoJoinMode::Create);
    EXPECT_EQ(picked.entries(), std::vector<std::string>{"pick ABC234"});

    testing::WorldRig coop(testing::Vars{{"KOVARN_ONLINE_MODE", "campaign"}});
    // The campaign is handed over in the same way: its host takes the place of entering a room.
    coop.world().insert_resource(HostOnlineCampaign{[](engine::World& w) {
        w.resource_mut<testing::Entries>()->calls.push_back("host campaign");
    }});
    start_auto_join(coop.world(), AutoJoinMode::Create);
    EXPECT_EQ(coop.entries(), std::vector<std::string>{"host campaign"});
}

TEST(AutoJoinTest, RankedNeedsAnAccount) {
    testing::WorldRig rig;
    dunavrel_client::testing::LogCapture log(testing::LOGGER);
    start_auto_join(rig.world(), AutoJoinMode::Ranked);
    // Only the beginning is compared, so the rest of the message is free to change.
    EXPECT_TRUE(log.text().starts_with("error KOVARN_ONLINE_AUTOJOIN=ranked precisa de uma conta"));
    // Screen 0 is home. This differs from joining without a valid code, which opens the social
    // screen even though it fails.
    EXPECT_EQ(rig.screen(), 0u) << "the ranked start leaves home alone without an account";
}

}  // namespace
}  // namespace dunavrel_client::online_menu
