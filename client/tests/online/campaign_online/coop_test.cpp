// The online co-op: hosting and its errors, the room's views, the campaign states with their
// credit to the saves, refusing another game's levels, level medals, the host-only sends, the
// steps, following the group on the campaign menu, ending, the link notice and the automation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/online/campaign_online/campaign_online.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/campaign/campaign/rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/sounds_sent.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_online {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign::Campaign;
using campaign_menu::MenuPage;
using campaign_menu::PageTag;
using common::AppState;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomView;

// The defaults, Normal without friendly fire, are the opposite of what state_of puts in the
// group's run, so a save built here can be told from one started by the group.
core::CampaignRun run_of(core::Difficulty difficulty = core::Difficulty::Normal,
                         bool friendly_fire = false) {
    return core::new_campaign_run(*core::program_campaign(), difficulty, friendly_fire, 1);
}

// Seats are numbered 0, 1, 2 in order and all are connected. With the defaults this client sits in
// seat 0 and is the host; you = 1 makes it a plain member. The seat isn't checked against the
// count, so members = 0 gives an empty room that still says you = 0.
RoomView room_of(std::string code, size_t members, uint8_t you = 0, uint8_t host = 0) {
    RoomView room;
    room.code = std::move(code);
    room.settings.mode = core::Mode::Campaign;
    for (size_t i = 0; i < members; ++i) {
        MemberView m;
        m.name = "m" + std::to_string(i);
        m.slot = static_cast<uint8_t>(i);
        m.connected = true;
        room.members.push_back(m);
    }
    room.you = you;
    room.host = host;
    return room;
}

// A state of the local campaign's levels on a step kind.
ServerMsg::CampaignState state_of(StepKind kind, uint32_t counter = 1) {
    ServerMsg::CampaignState s;
    // Hard with friendly fire differs from run_of's defaults. Tests that read difficulty or
    // friendly_fire from a save rely on that to see that the values came from the group.
    s.run = run_of(core::Difficulty::Hard, true);
    s.run.node = "1-1";
    // The group's node stands beside the run's own node. They are equal here, but tests change
    // them apart: the menu follows this one, and an unknown id in either makes the state refused.
    s.node = "1-1";
    s.stage.kind = static_cast<uint8_t>(kind);
    s.counter = counter;
    // The host's test reads this 2 back as campaign().bots once the state has been taken in.
    s.byte = 2;
    // It has to equal the local catalogue's fingerprint: a state with another one makes
    // coop_campaign_state leave the room, so every test that wants its state accepted depends on
    // this line.
    s.catalog_hash = core::campaign_catalog().data_fingerprint;
    return s;
}

// The campaign rig with what the co-op reads besides: the menu's view, the link and the online
// menu's record, the sounds.
struct Rig : campaign::testing::Rig {
    explicit Rig(campaign::testing::Env env = {}) : campaign::testing::Rig(std::move(env)) {
        world().insert_resource(campaign_menu::MenuView{});
        world().init_resource<net::Net>();
        world().init_resource<online_ui::OnlineUi>();
        // Registered only when the base rig has no store for it yet, so the message is never added
        // twice.
        if (world().message_store<audio::PlaySfx>() == nullptr) app.add_message<audio::PlaySfx>();
    }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    // A reference to the queue itself, which the tests don't empty. Counts therefore cover
    // everything sent since the rig was built, not just the last call.
    std::vector<ClientMsg>& sent() { return net::pending(net()); }
    const campaign_menu::MenuView& view() { return world().resource<campaign_menu::MenuView>(); }
    // Writes the current state in place instead of asking for a transition, so requested() later
    // shows only what the co-op itself asked for.
    void set_state(AppState state) {
        world().resource_mut<engine::State<AppState>>()->value = state;
    }
    std::vector<audio::Sfx> sounds() { return dunavrel_client::testing::sounds_sent(world()); }
    // In the room as a member of the given seat.
    void enter(const RoomView& room) {
        // Both lines are needed: the net keeps the room and coop_room_view opens campaign().online
        // from it. A test that calls coop_room_view alone leaves the net's room as it was.
        net().rules.room = room;
        coop_room_view(world(), room);
    }
    bool file_written() { return std::filesystem::exists(file()); }
    // Removing the file first makes file_written() and saved() speak only of what comes next.
    // Removing a file that isn't there is no error, so this can be called at any point.
    void forget_file() { std::filesystem::remove(file()); }
};

// Picks one kind of message out of the queue, in sending order and as copies, so a test can count
// picks or steps whatever else has been queued around them.
template <class M>
std::vector<M> sent_of(Rig& rig) {
    std::vector<M> out;
    for (const ClientMsg& m : rig.sent())
        if (const auto* v = std::get_if<M>(&m.value)) out.push_back(*v);
    return out;
}

TEST(CoopHosting, SendsTheRunOrSetsItsNotice) {
    {
        SCOPED_TRACE("no save selected, or an empty one: nothing at all");
        Rig rig;
        // The first call has no slot selected, the second has slot 1 selected with no run in it.
        // Both must return before touching the notice, the queue or the sounds.
        host_online_campaign(rig.world());
        rig.campaign().selected_slot = 1;
        host_online_campaign(rig.world());
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(rig.campaign().online_notice, NO_NOTICE);
        EXPECT_TRUE(rig.sounds().empty());
    }
    {
        SCOPED_TRACE("no link, and none opens on the settings' server: notice 93, nothing sent");
        Rig rig;
        // An ftp address can't carry a WebSocket link, so opening it fails within the call and the
        // notice can be checked at once, with no frames run.
        rig.world().resource_mut<settings::Settings>()->server_url = "ftp://127.0.0.1:1/ws";
        rig.new_run(1);
        // Deliberately unlike the selected slot 1: a hosting that went through would leave 1 here,
        // as the next block shows, so a 2 afterwards proves the field wasn't written.
        rig.campaign().pending_online = 2;
        host_online_campaign(rig.world());
        EXPECT_EQ(rig.campaign().online_notice, NOTICE_NO_CONNECTION);
        EXPECT_EQ(rig.campaign().pending_online, 2) << "left as it was";
        EXPECT_TRUE(rig.sent().empty());
    }
    {
        SCOPED_TRACE("no link yet this run: one opened on the settings' server, the run sent");
        // Nothing has to answer at this address. The checks follow straight after the call and ask
        // only for a link object and a CreateRoom waiting in the queue.
        Rig rig(campaign::testing::Env{{"KOVARN_SERVER", "ws://127.0.0.1:1/ws"}});
        rig.new_run(1);
        host_online_campaign(rig.world());
        EXPECT_TRUE(rig.net().link.has_value());
        EXPECT_EQ(rig.net().server_url, "ws://127.0.0.1:1/ws");
        EXPECT_EQ(rig.campaign().online_notice, NO_NOTICE);
        EXPECT_EQ(rig.campaign().pending_online, 1);
        EXPECT_EQ(sent_of<ClientMsg::CreateRoom>(rig).size(), 1u);
    }
}

TEST(CoopHosting, ServerErrorsAnswerOnlyAPendingRequest) {
    // The same two codes are tried with and without a request. Only a pending request turns a code
    // into a notice, and in all four cases none is pending afterwards.
    struct Case {
        const char* name;
        bool pending;
        uint16_t code;
        uint8_t notice;
    } cases[] = {
        {"22 while hosting", true, ERROR_CAMPAIGN_OFF, NOTICE_CAMPAIGN_OFF},
        {"23 while hosting", true, ERROR_BAD_CAMPAIGN, NOTICE_SAVE_REFUSED},
        {"22 without a request", false, ERROR_CAMPAIGN_OFF, NO_NOTICE},
        {"23 without a request", false, ERROR_BAD_CAMPAIGN, NO_NOTICE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Slot 0 is a request like any other, so the code has to ask whether the optional holds a
        // value; testing the value itself would take save 0 for no request.
        if (c.pending) rig.campaign().pending_online = 0;
        note_coop_hosting_error(rig.world(), c.code);
        EXPECT_EQ(rig.campaign().online_notice, c.notice);
        EXPECT_FALSE(rig.campaign().pending_online);
    }
    {
        SCOPED_TRACE("a link error: 93 with a request, and an active co-op ends with 138");
        Rig rig;
        rig.new_run(0);
        rig.campaign().pending_online = 0;
        coop_link_error(rig.world());
        EXPECT_EQ(rig.campaign().online_notice, NOTICE_NO_CONNECTION);
        // Cleared so that the notice checked after the second error can only come from that error.
        rig.campaign().online_notice = NO_NOTICE;
        rig.enter(room_of("ROOM", 2));
        coop_link_error(rig.world());
        EXPECT_FALSE(rig.campaign().online);
        EXPECT_EQ(rig.campaign().online_notice, NOTICE_ROOM_LOST) << "the group's room is gone";
    }
}

TEST(CoopRoom, ViewsOpenTheCoopAndOnlyCountPeopleAfterwards) {
    Rig rig;
    rig.new_run(2);
    // Three people and one bot differ from the two members of the room, so the numbers put away in
    // saved_people and saved_bots can't be confused with the room's count.
    rig.campaign().people = 3;
    rig.campaign().bots = 1;
    rig.campaign().pending_online = 2;
    // The first view uses up the pending request: slot 2 becomes home_slot, the local people and
    // bots are put away, and only then does people take the room's 2.
    rig.enter(room_of("ROOM", 2));
    ASSERT_TRUE(rig.campaign().online);
    EXPECT_EQ(rig.campaign().online->home_slot, 2);
    EXPECT_EQ(rig.campaign().online->room_code, "ROOM");
    EXPECT_EQ(rig.campaign().online->saved_people, 3);
    EXPECT_EQ(rig.campaign().online->saved_bots, 1);
    EXPECT_EQ(rig.campaign().last_room, (std::pair<std::string, uint8_t>{"ROOM", 2}));
    EXPECT_FALSE(rig.campaign().pending_online);
    EXPECT_EQ(rig.campaign().people, 2);

    // The same room again only sets people, clamped to 1-4.
    for (const auto& [members, people] : {std::pair<size_t, uint8_t>{0, 1}, {6, 4}, {3, 3}}) {
        // No members gives 1, six give 4 and three stay 3. saved_people has to remain 3
        // throughout, because a repeated view that saved again would replace the player's own
        // setting with the room's count.
        coop_room_view(rig.world(), room_of("ROOM", members));
        EXPECT_EQ(rig.campaign().people, people);
        EXPECT_EQ(rig.campaign().online->saved_people, 3);
    }

    // Another room without a request: a guest; re-entering the remembered room: the host again.
    coop_room_view(rig.world(), room_of("OTHER", 2));
    // The request was spent on the first room and the code isn't the remembered one, so nothing
    // ties a save to this room.
    EXPECT_FALSE(rig.campaign().online->home_slot);
    coop_room_view(rig.world(), room_of("ROOM", 2));
    // last_room still holds the pair of "ROOM" and slot 2 after the visit to the other room, which
    // is how a host that drops out and returns gets its save back without a new request.
    EXPECT_EQ(rig.campaign().online->home_slot, 2);
}

TEST(CoopStates, TheHostsSaveFollowsTheGroupAndIsSavedOnce) {
    Rig rig;
    rig.new_run(1);
    rig.campaign().pending_online = 1;
    rig.enter(room_of("ROOM", 2));
    // Setting up the run may have written the file already; with it gone, saved() below can only
    // read what the state wrote.
    rig.forget_file();
    const auto state = state_of(StepKind::Map);
    coop_campaign_state(rig.world(), state);
    // The host's slot takes the group's whole run, route included. A guest's credit slot gets
    // medals only.
    EXPECT_EQ(rig.campaign().saves.slots[1], state.run);
    ASSERT_TRUE(rig.saved());
    EXPECT_EQ(rig.saved()->slots[1], state.run);
    EXPECT_EQ(rig.campaign().bots, 2);
    EXPECT_FALSE(rig.campaign().online->credit_choice_pending);

    rig.forget_file();
    // The same run under a new counter. The save is compared by its run, so nothing is written,
    // yet the held state must still move to counter 2, since steps are sent with it.
    coop_campaign_state(rig.world(), state_of(StepKind::Map, 2));
    EXPECT_FALSE(rig.file_written()) << "a state equal to the save writes nothing";
    EXPECT_EQ(rig.campaign().online->state->counter, 2u);
}

TEST(CoopStates, AGuestsFirstStateAsksForTheCreditOrStartsSaveZero) {
    {
        SCOPED_TRACE("no save: save 0 gets the group's difficulty and friendly fire");
        Rig rig;
        rig.set_state(AppState::CampaignMap);
        // Seat 1, host seat 0 and no pending request: this is a guest, and its first state has to
        // settle which save takes the credit.
        rig.enter(room_of("ROOM", 2, 1));
        coop_campaign_state(rig.world(), state_of(StepKind::Map));
        EXPECT_EQ(rig.campaign().online->credit_slot, 0);
        ASSERT_TRUE(rig.campaign().saves.slots[0]);
        EXPECT_EQ(rig.campaign().saves.slots[0]->difficulty, core::Difficulty::Hard);
        EXPECT_TRUE(rig.campaign().saves.slots[0]->friendly_fire);
        // One person although the room seats two: the save is a new run that borrows the group's
        // rules, not its size.
        EXPECT_EQ(rig.campaign().saves.slots[0]->people, 1);
        ASSERT_TRUE(rig.saved());
        EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    }
    {
        SCOPED_TRACE("a save in slot 2: the credit page on row 2, nothing copied");
        Rig rig;
        rig.set_state(AppState::CampaignMap);
        rig.campaign().saves.slots[2] = run_of();
        // A copy of all the slots, so the comparison after the state catches a write to any of
        // them, not just to slot 2.
        const auto before = rig.campaign().saves;
        rig.enter(room_of("ROOM", 2, 1));
        coop_campaign_state(rig.world(), state_of(StepKind::Map));
        EXPECT_TRUE(rig.campaign().online->credit_choice_pending);
        EXPECT_EQ(rig.campaign().saves, before);
        EXPECT_EQ(rig.view().page.tag, PageTag::CreditChoice);
        // The page opens on the slot that already holds a run rather than on the first row.
        EXPECT_EQ(rig.view().row, 2u);

        // Choosing an empty slot starts a run of the group's there and follows the group.
        choose_credit_slot(rig.world(), 1);
        EXPECT_FALSE(rig.campaign().online->credit_choice_pending);
        EXPECT_EQ(rig.campaign().online->credit_slot, 1);
        ASSERT_TRUE(rig.campaign().saves.slots[1]);
        EXPECT_EQ(rig.campaign().saves.slots[1]->difficulty, core::Difficulty::Hard);
        EXPECT_EQ(rig.view().page.tag, PageTag::Run);
        // No new state arrives between the choice and this check, so the page and node come from
        // the state held while the choice was pending.
        EXPECT_EQ(rig.view().node, "1-1");
        EXPECT_EQ(rig.sounds().back(), audio::Sfx::MenuConfirm);
    }
}

TEST(CoopStates, AnotherGamesLevelsLeaveTheRoomAndTouchNoSave) {
    // Each entry spoils one field of a state that would otherwise be accepted, so each of the
    // checks has to refuse by itself.
    struct Case {
        const char* name;
        void (*spoil)(ServerMsg::CampaignState&);
    } cases[] = {
        {"another fingerprint", [](ServerMsg::CampaignState& s) { s.catalog_hash ^= 1; }},
        {"an unknown node in the run", [](ServerMsg::CampaignState& s) { s.run.node = "9-99"; }},
        {"unknown medals",
         [](ServerMsg::CampaignState& s) { s.run.medals["nenhuma"] = core::Medals{true}; }},
        {"an unknown group node", [](ServerMsg::CampaignState& s) { s.node = "x-x"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.set_state(AppState::CampaignMap);
        rig.new_run(0);
        // The request makes this client the host with slot 0 as its home. An accepted state would
        // be copied into that slot, so unchanged saves show that the refusal comes before any
        // copy.
        rig.campaign().pending_online = 0;
        rig.enter(room_of("ROOM", 2));
        rig.forget_file();
        const auto saves = rig.campaign().saves;
        // Must exist before the state is handed over, as the refusal is logged during that call.
        dunavrel_client::testing::LogCapture log("dunavrel_client::campaign_online");
        auto state = state_of(StepKind::Map);
        c.spoil(state);
        coop_campaign_state(rig.world(), state);
        EXPECT_NE(log.text().find(OTHER_LEVELS_LOG), std::string::npos);
        EXPECT_EQ(rig.campaign().online_notice, NOTICE_OTHER_LEVELS);
        EXPECT_FALSE(rig.campaign().online);
        EXPECT_EQ(rig.campaign().saves, saves);
        // The net's room is dropped within the call, while the LeaveRoom checked next still waits
        // in the queue.
        EXPECT_FALSE(rig.net().rules.room);
        EXPECT_EQ(sent_of<ClientMsg::LeaveRoom>(rig).size(), 1u);
        // Besides the campaign's own notice, the refusal is left with the net as a version
        // mismatch.
        ASSERT_TRUE(rig.net().last_error);
        EXPECT_EQ(rig.net().last_error->error.kind,
                  dunavrel_protocol::ServerErrorKind::VersionMismatch);
        EXPECT_EQ(rig.net().last_error->error.server, MISMATCH_SERVER);
        EXPECT_EQ(rig.sounds().back(), audio::Sfx::MenuBack);
    }
}

TEST(CoopMedals, GoToTheCreditSaveAndKeepItsRoute) {
    Rig rig;
    core::CampaignRun own = run_of();
    // Unlike the group's "1-1", so the route check below would notice if the group's node were
    // copied along with the medals.
    own.node = "1-2";
    rig.campaign().saves.slots[1] = own;
    rig.enter(room_of("ROOM", 2, 1));
    coop_campaign_state(rig.world(), state_of(StepKind::Map));
    ASSERT_TRUE(rig.campaign().online->credit_choice_pending);

    // Before a choice the first save that holds a run takes the credit.
    coop_level_medals(rig.world(), ServerMsg::StatusNote{"1-1", true, false, true});
    // Slot 0 is empty, so slot 1 is the first with a run. The medals settle the open choice by
    // themselves; otherwise credit that arrives before the player has chosen would have no save to
    // go to.
    EXPECT_EQ(rig.campaign().online->credit_slot, 1);
    EXPECT_FALSE(rig.campaign().online->credit_choice_pending);
    const auto& credited = *rig.campaign().saves.slots[1];
    EXPECT_EQ(credited.medals.at("1-1"), (core::Medals{true, false, true}));
    EXPECT_EQ(credited.node, "1-2") << "the route stays";
    ASSERT_TRUE(rig.saved());

    rig.forget_file();
    // The save already holds exactly these medals, so there is no change to write.
    coop_level_medals(rig.world(), ServerMsg::StatusNote{"1-1", true, false, true});
    EXPECT_FALSE(rig.file_written()) << "the same medals again";

    dunavrel_client::testing::LogCapture log("dunavrel_client::campaign_online");
    const auto saves = rig.campaign().saves;
    coop_level_medals(rig.world(), ServerMsg::StatusNote{"9-99", true, true, true});
    EXPECT_EQ(rig.campaign().saves, saves);
    // The file has been missing since forget_file above, so this shows that the unknown level
    // wrote nothing either; its id only goes to the log.
    EXPECT_FALSE(rig.file_written());
    EXPECT_NE(log.text().find("9-99"), std::string::npos);

    // The host's own save only ever copies the group's run.
    Rig host;
    host.new_run(0);
    host.campaign().pending_online = 0;
    host.enter(room_of("ROOM", 2));
    coop_level_medals(host.world(), ServerMsg::StatusNote{"1-1", true, true, true});
    // The host's medals reach its save inside the run of a campaign state, so a separate medals
    // message has nothing to add there.
    EXPECT_FALSE(host.campaign().saves.slots[0]->medals.contains("1-1"));
}

TEST(CoopSends, HostOnlyRequestsAndStepsWithTheHeldCounter) {
    struct Case {
        const char* name;
        uint8_t you;
        // How many of each host-only message are expected: one from the host's seat, none from a
        // member's.
        size_t requests;
    } cases[] = {{"host", 0, 1}, {"member", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        send_campaign_online_msg(rig.world(), STEP_FORWARD);
        EXPECT_TRUE(rig.sent().empty()) << "nothing in slot mode";
        rig.enter(room_of("ROOM", 2, c.you));
        // A step names the counter of the state it answers, and before the first state there is no
        // counter to name.
        send_campaign_online_msg(rig.world(), STEP_FORWARD);
        EXPECT_TRUE(rig.sent().empty()) << "nothing before the first state";
        // These three need the host's seat but no state, so the host's go out even now, while the
        // step above did not.
        send_campaign_pick(rig.world(), "1-1");
        send_campaign_selection(rig.world(), "1-2");
        send_campaign_bots(rig.world(), 2);
        EXPECT_EQ(sent_of<ClientMsg::CampaignGoDown>(rig).size(), c.requests);
        EXPECT_EQ(sent_of<ClientMsg::CampaignSelect>(rig).size(), c.requests);
        EXPECT_EQ(sent_of<ClientMsg::CampaignRequest>(rig).size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(sent_of<ClientMsg::CampaignGoDown>(rig)[0].choice, "1-1");
            EXPECT_EQ(sent_of<ClientMsg::CampaignSelect>(rig)[0].choice, "1-2");
            EXPECT_EQ(sent_of<ClientMsg::CampaignRequest>(rig)[0].value, 2);
        }
        rig.campaign().saves.slots[0] = run_of();  // a guest with a save: no new run
        coop_campaign_state(rig.world(), state_of(StepKind::Story, 41));
        send_campaign_online_msg(rig.world(), STEP_BACK);
        // The new state replaces the held counter, so the first step carries 41 and the second 42.
        // A step with a stale counter would answer a page the group has already left.
        coop_campaign_state(rig.world(), state_of(StepKind::Story, 42));
        send_campaign_online_msg(rig.world(), STEP_FINISH);
        const auto steps = sent_of<ClientMsg::CampaignStep>(rig);
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[0], (ClientMsg::CampaignStep{41, STEP_BACK}));
        EXPECT_EQ(steps[1], (ClientMsg::CampaignStep{42, STEP_FINISH}));
    }
}

TEST(CoopFollowing, TheMenuTakesTheGroupsPage) {
    Rig rig;
    rig.set_state(AppState::CampaignMap);
    rig.new_run(0);
    // Gives the co-op a home slot, so no credit choice stands between the state and the group's
    // page.
    rig.campaign().pending_online = 0;
    rig.enter(room_of("ROOM", 2, 1, 0));  // a guest that still hosts from its save is no host
    auto credits = state_of(StepKind::Credits);
    // The choice says which ending is shown: 1 here becomes MenuPage::credits(1).
    credits.stage.choice = 1;
    coop_campaign_state(rig.world(), credits);
    EXPECT_EQ(rig.view().page, MenuPage::credits(1));
    const float since = rig.view().credits_since;
    coop_campaign_state(rig.world(), credits);
    EXPECT_EQ(rig.view().credits_since, since) << "the same ending does not restart";

    auto map = state_of(StepKind::Map);
    // Only the state's node moves; the run inside still says "1-1". The view must end on "1-2", so
    // it follows the state's node.
    map.node = "1-2";
    coop_campaign_state(rig.world(), map);
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.view().node, "1-2");

    // From the menu state the map is asked for.
    rig.set_state(AppState::Menu);
    coop_campaign_state(rig.world(), map);
    EXPECT_EQ(rig.requested(), AppState::CampaignMap);
}

TEST(CoopEnd, RestoresPeopleAndBotsAndReturnsHome) {
    struct Case {
        const char* name;
        bool home;
        // What people is before the room is entered. The host's 3 comes back as 3; the guest's 0
        // comes back as 1, the lowest count allowed.
        uint8_t saved_people;
        uint8_t people;
    } cases[] = {{"the host", true, 3, 3}, {"a guest", false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.set_state(AppState::CampaignMap);
        rig.new_run(1);
        rig.campaign().people = c.saved_people;
        rig.campaign().bots = 2;
        // Without a request the second case gets no home slot, although both have slot 1 selected.
        // That alone decides where ending leads.
        if (c.home) rig.campaign().pending_online = 1;
        rig.enter(room_of("ROOM", 4));
        // A change made during the co-op. Ending has to bring back the 2 put away on entering,
        // just as people returns from the room's 4.
        rig.campaign().bots = 0;
        rig.forget_file();
        end_online_campaign(rig.world());
        EXPECT_FALSE(rig.campaign().online);
        EXPECT_EQ(rig.campaign().people, c.people);
        EXPECT_EQ(rig.campaign().bots, 2);
        // Written for the guest too, not just for the host whose slot followed the group.
        EXPECT_TRUE(rig.file_written());
        if (c.home) {
            // The host is already on the campaign map and stays there with its save selected, so
            // no state is requested. The guest loses its selection and is sent to the menu.
            EXPECT_EQ(rig.campaign().selected_slot, 1);
            EXPECT_EQ(rig.view().page.tag, PageTag::Run);
            EXPECT_EQ(rig.requested(), std::nullopt);
        } else {
            EXPECT_FALSE(rig.campaign().selected_slot);
            EXPECT_EQ(rig.requested(), AppState::Menu);
        }
    }
}

TEST(CoopLinkNotice, ShownUnderThreeSeconds) {
    online_ui::OnlineUi ui;
    ui.toast = LINK_COPIED;
    ui.toast_at = 10.0;
    // The age is what counts: 12.9 - 10.0 is 2.9 s and still shown, 13.0 - 10.0 is exactly 3 s and
    // no longer is. The bound itself is excluded.
    EXPECT_EQ(wanted_link_notice(&ui, 12.9), LINK_COPIED);
    EXPECT_EQ(wanted_link_notice(&ui, 13.0), NO_NOTICE);
    // A missing online menu record is allowed and simply means no notice.
    EXPECT_EQ(wanted_link_notice(nullptr, 10.5), NO_NOTICE);
    ui.toast = online_ui::NO_TOAST;
    EXPECT_EQ(wanted_link_notice(&ui, 10.5), NO_NOTICE);
}

TEST(CoopLinkNotice, MirroredWhileYoungAndWrittenOnlyWhenItDiffers) {
    Rig rig;
    rig.world().resource_mut<online_ui::OnlineUi>()->toast = LINK_COPIED;
    rig.world().resource_mut<online_ui::OnlineUi>()->toast_at = 10.0;
    const auto mirror_at = [&](double now) {
        // The frame runs before the clock is set, so an update that moves the real clock can't
        // replace the time chosen for the system below.
        rig.app.update();
        rig.world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(now));
        (void)rig.world().run_system_cached<&mirror_link_notice>();
        // Read through the const accessor: the tick compared below must move only when the system
        // writes, not because the test looked.
        return rig.world().resource<Campaign>().link_notice;
    };
    EXPECT_EQ(mirror_at(12.9), LINK_COPIED);
    const auto written = rig.world().resource_ticks<Campaign>()->changed;
    EXPECT_EQ(mirror_at(12.95), LINK_COPIED);
    EXPECT_EQ(rig.world().resource_ticks<Campaign>()->changed, written)
        << "the same value is not written again, so the menu is not built again";
    EXPECT_EQ(mirror_at(13.0), NO_NOTICE);
    // At 13.0 the notice goes away, which is a real change, so this time the tick has to move.
    EXPECT_NE(rig.world().resource_ticks<Campaign>()->changed, written);
}

TEST(CoopDriver, SwitchesAndPicks) {
    // The switches are read from a table given here, not from the process's environment, so the
    // machine running the test can't influence them.
    const auto env = [](std::map<std::string, std::string> vars) {
        return read_driver_switches(core::env::Environment::from_table(std::move(vars)));
    };
    const DriverSwitches read = env({{"KOVARN_CAMPAIGN_AUTOPICK", "a, ,b"},
                                     {"KOVARN_AUTOJOIN_MEMBERS", "3"},
                                     {"DUNAVREL_CAMPAIGN_KEEP_CREDIT", ""}});
    // The blank entry between the commas is dropped rather than kept as a pick with no name.
    EXPECT_EQ(read.picks, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(read.members, 3u);
    EXPECT_TRUE(read.keep_credit);
    EXPECT_FALSE(read.autoskip);
    // Text that isn't a number falls back to 2 members instead of failing.
    EXPECT_EQ(env({{"KOVARN_AUTOJOIN_MEMBERS", "dois"}}).members, 2u);

    DriverSwitches picks = read;
    picks.members = 2;
    Rig rig;
    rig.new_run(0);
    rig.campaign().pending_online = 0;
    rig.enter(room_of("ROOM", 1));
    coop_campaign_state(rig.world(), state_of(StepKind::Map));
    DriverState state;
    // Returning false here must not start the one-second wait: the next call comes at the same 5.0
    // and has to act.
    EXPECT_FALSE(drive_step(rig.world(), state, picks, 5.0)) << "one member of two";
    rig.enter(room_of("ROOM", 2));
    EXPECT_TRUE(drive_step(rig.world(), state, picks, 5.0));
    EXPECT_FALSE(drive_step(rig.world(), state, picks, 5.9)) << "once a second";
    // 5.9 is 0.9 s after the last action and too early; 6.0 is exactly one second after it and
    // allowed.
    EXPECT_TRUE(drive_step(rig.world(), state, picks, 6.0));
    // DriverState remembers which picks are used. Two seconds have passed by now, so it is the
    // spent list, not the wait, that stops this call.
    EXPECT_FALSE(drive_step(rig.world(), state, picks, 8.0)) << "no entry left";
    const auto sent = sent_of<ClientMsg::CampaignGoDown>(rig);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].choice, "a");
    EXPECT_EQ(sent[1].choice, "b");

    // A member never picks; a pending credit choice stays with KEEP_CREDIT, else save 0.
    Rig guest;
    guest.campaign().saves.slots[2] = run_of();
    guest.enter(room_of("ROOM", 2, 1));
    coop_campaign_state(guest.world(), state_of(StepKind::Map));
    DriverState g;
    // Still under keep_credit, so the choice is left to the player. As above, doing nothing starts
    // no wait, and the same 5.0 works once the switch is off.
    EXPECT_FALSE(drive_step(guest.world(), g, picks, 5.0));
    EXPECT_TRUE(guest.campaign().online->credit_choice_pending);
    picks.keep_credit = false;
    EXPECT_TRUE(drive_step(guest.world(), g, picks, 5.0));
    // Slot 0 although the run is in slot 2: the driver takes a fixed slot, whereas medals arriving
    // before a choice look for the first slot in use.
    EXPECT_EQ(guest.campaign().online->credit_slot, 0);
    EXPECT_TRUE(sent_of<ClientMsg::CampaignGoDown>(guest).empty());

    // Skipping answers results with 3 + the won flag.
    picks.autoskip = true;
    auto result = state_of(StepKind::Result, 9);
    result.stage.flag = true;
    coop_campaign_state(guest.world(), result);
    // Steps aren't reserved for the host, so this guest may answer. The group won, so it sends
    // STEP_RESULT + 1; a lost level would send STEP_RESULT.
    EXPECT_TRUE(drive_step(guest.world(), g, picks, 7.0));
    EXPECT_EQ(sent_of<ClientMsg::CampaignStep>(guest).back(),
              (ClientMsg::CampaignStep{9, STEP_RESULT + 1}));
}

}  // namespace
}  // namespace dunavrel_client::campaign_online
