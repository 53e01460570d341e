// The screen history, the notice, the one-at-a-time requests, the link on the current address
// and account, and the ranked queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tests/online/online_menu/rig.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu {
namespace {

using dunavrel_protocol::ClientMsg;
using menu::MenuScreen;
using menu::MenuState;
using menu::ScreenMark;
using testing::Rig;

// Builds a menu from bare screen numbers, oldest first. The open text edit and the focus of 3 give
// it something to lose, so a test can tell a menu that was changed from one left alone.
MenuState state_of(std::vector<uint64_t> history, uint64_t current) {
    MenuState state;
    for (const uint64_t kind : history) state.history.push_back(ScreenMark{MenuScreen{kind, 0}, 0});
    state.screen = MenuScreen{current, 0};
    state.focus = 3;
    state.text_edit = menu::TextEdit{};
    return state;
}

// Flattens the menu into one list with the current screen last, so a wrong history and a wrong
// current screen both show up in a single comparison.
std::vector<uint64_t> kinds_of(const MenuState& state) {
    std::vector<uint64_t> out;
    for (const ScreenMark& mark : state.history) out.push_back(mark.screen.kind);
    out.push_back(state.screen.kind);
    return out;
}

// Going to a screen reuses an entry of that kind when the history has one, dropping what was
// opened after it. Otherwise the history is rebuilt from home for that kind.
TEST(GoToScreen, PopsBackToTheKindOrStartsAFreshHistoryForIt) {
    struct Case {
        const char* name;
        std::vector<uint64_t> history;
        uint64_t current;
        uint64_t kind;
        std::vector<uint64_t> after;  // the history, then the current screen
    };
    // With history 0, 8, 11 and current 9, going to 8 drops 9 and 11 and leaves 0, 8. When 8
    // occurs twice the newest one is taken, so 0, 8, 11, 8 keeps its older 8. Kind 4 is not in 0,
    // 6, 7, so it gets a fresh path that includes its parent 3, while 12 sits directly on home.
    const Case cases[] = {
        {"the current kind", {0, 8}, 9, 9, {0, 8, 9}},
        {"the newest entry", {0, 8, 11, 8}, 9, 8, {0, 8, 11, 8}},
        {"deeper in the history", {0, 8, 11}, 9, 8, {0, 8}},
        {"the lobby from elsewhere", {0, 6}, 7, 4, {0, 3, 4}},
        {"home", {0, 6}, 7, 0, {0}},
        {"another kind", {0, 3, 4}, 2, 12, {0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuState state = state_of(c.history, c.current);
        menu::go_to_screen(state, c.kind);
        EXPECT_EQ(kinds_of(state), c.after);
        // In the first row the kind asked for is already on show, and there the edit must survive;
        // in the other rows it must be gone.
        EXPECT_EQ(state.text_edit.has_value(), c.kind == c.current)
            << "the text being edited goes with any change, and only then";
    }
}

// Opening differs from going to a screen: it pushes a mark even when the same kind is already on
// show, so going back returns to the earlier visit.
TEST(OpenMenuScreen, PushesEvenTheSameScreenAndResetsTheOpenedScreensFields) {
    Rig rig;
    rig.menu().screen = MenuScreen{8, 0};
    rig.menu().focus = 2;
    rig.online().notice = online_ui::Notice{"x", 1};
    rig.online().board.page = 4;
    open_menu_screen(rig.world(), 8, 0);
    EXPECT_EQ(kinds_of(rig.menu()), (std::vector<uint64_t>{8, 8}));
    // The old focus is stored in the mark pushed to the history, and the opened screen starts
    // again at the first item.
    EXPECT_EQ(rig.menu().history.back().focus, 2u);
    EXPECT_EQ(rig.menu().focus, 0u);
    EXPECT_FALSE(rig.online().notice.has_value());
    EXPECT_EQ(rig.online().board.page, 1u);

    // The wanted screen, 11, is put aside in after_sign_in while the sign-in screen, 5, is shown
    // in its place.
    require_sign_in(rig.world(), 11);
    EXPECT_EQ(rig.menu().screen.kind, 5u);
    ASSERT_TRUE(rig.online().after_sign_in.has_value());
    EXPECT_EQ(rig.online().after_sign_in->kind, 11u);
}

// One request may be pending at a time. No reply arrives in this test, so what frees the slot is
// the opening of one of these screens.
TEST(SendMenuRequest, ASecondRequestIsDroppedUntilTheScreenThatForgetsItOpens) {
    for (const uint64_t forgetting : {5u, 10u, 11u}) {
        SCOPED_TRACE(forgetting);
        Rig rig;
        send_menu_request(rig.world(), api::ApiRequest{api::ApiRequest::GetAccount{}});
        ASSERT_TRUE(rig.online().pending_request.has_value());
        // Kept as a copy, because the pending number is replaced further down.
        const uint64_t first = *rig.online().pending_request;
        send_menu_request(rig.world(), api::ApiRequest{api::ApiRequest::GetSeasons{}});
        EXPECT_EQ(rig.world().resource<api::Api>().last_number, first) << "nothing launched";
        EXPECT_EQ(rig.online().pending_request, first);

        open_menu_screen(rig.world(), forgetting, 0);
        send_menu_request(rig.world(), api::ApiRequest{api::ApiRequest::GetSeasons{}});
        // The dropped request used up no number, so the next one launched is exactly one higher.
        EXPECT_EQ(rig.online().pending_request, first + 1);
    }
}

// Each step adds a source that outranks those before it: the guest's name, then the default once a
// token is set, then the welcome text of the link, then the nick of the loaded account. The order
// of the steps is therefore part of the test.
TEST(OnlineDisplayName, AGuestsNameTheAccountsNickOrWhatTheLinkRemembers) {
    Rig rig;
    rig.settings().player_name = "Ana";
    EXPECT_EQ(online_display_name(rig.world()), "Ana");
    rig.settings().account_token = "t";
    EXPECT_EQ(online_display_name(rig.world()), "Jogador");
    rig.net().welcome_text = "Bia";
    EXPECT_EQ(online_display_name(rig.world()), "Bia");
    rig.online().account = api::Account{};
    rig.online().account->nick = "Cris";
    EXPECT_EQ(online_display_name(rig.world()), "Cris");
}

std::string refusing_address() {
    return "ws://127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port()) + "/ws";
}

TEST(ConnectToServer, TheSameAddressAndAccountKeepTheLinkAndOnlyRenameIt) {
    Rig rig;
    rig.settings().server_url = refusing_address();
    rig.settings().player_name = "Ana";
    rig.link_up();
    // Both flags start as true so that the checks at the end prove connect_to_server cleared them
    // even though it kept the link.
    rig.net().keep_open = true;
    rig.net().no_auto_reconnect = true;
    const auto* before = &*rig.net().link;
    connect_to_server(rig.world());
    rig.settings().player_name = "Bia";
    connect_to_server(rig.world());
    ASSERT_TRUE(rig.net().link.has_value());
    EXPECT_EQ(&*rig.net().link, before);
    EXPECT_TRUE(rig.worker_frames->try_receive() == std::nullopt) << "no second link's frames";
    EXPECT_EQ(rig.net().rules.config.name, "Bia");
    EXPECT_FALSE(rig.net().keep_open);
    EXPECT_FALSE(rig.net().no_auto_reconnect);
}

// The token changes after the link is up, so the link's account no longer matches the settings.
// The seeded error must also go, or the new attempt would start out showing the old failure.
TEST(ConnectToServer, ANewTokenOpensTheLinkAfresh) {
    Rig rig;
    rig.settings().server_url = refusing_address();
    rig.link_up();
    rig.net().last_error = net::DisconnectReason{};
    rig.settings().account_token = "novo";
    connect_to_server(rig.world());
    EXPECT_EQ(rig.net().rules.config.token, std::optional<std::string>("novo"));
    EXPECT_EQ(rig.net().link_state, net::LINK_CONNECTING);
    EXPECT_FALSE(rig.net().last_error.has_value());
    // The fake worker's end of the old link was let go.
    std::vector<net::Frame> frames;
    // take_all returns false once the other end of the channel is gone, which is how a worker
    // learns that its link was dropped.
    EXPECT_FALSE(rig.worker_frames->take_all(frames)) << "the old link is closed";
}

TEST(JoinRankedQueue, AQueueJoinedWhileTheLinkIsDownGoesOutWhenItComesUp) {
    Rig rig;
    rig.settings().server_url = refusing_address();
    rig.link_up();
    // The link is put back to connecting in both places that track it: the state in Net and the
    // protocol rules beneath it.
    rig.net().link_state = net::LINK_CONNECTING;
    dunavrel_protocol::link_connecting(rig.net().rules);
    rig.set_real_secs(12.0);
    join_ranked_queue(rig.world(), {0, 4});
    ASSERT_TRUE(rig.online().ranked_search.has_value());
    EXPECT_EQ(rig.online().ranked_search->modes, (std::vector<uint8_t>{0, 4}));
    EXPECT_FLOAT_EQ(rig.online().ranked_search->started_at, 12.0f);
    EXPECT_EQ(rig.online().queued_modes, (std::vector<uint8_t>{0, 4}));

    // Draining here also empties the channel, so a JoinQueue found later must have been sent after
    // the welcome.
    std::vector<net::Frame> early;
    (void)rig.worker_frames->take_all(early);
    for (const auto& f : early)
        EXPECT_FALSE(std::holds_alternative<ClientMsg::JoinQueue>(
            dunavrel_stand_in::decode_client_frame(f)->value));

    (void)rig.worker_events->send(net::WorkerEvent{net::WorkerEvent::Connected{}});
    dunavrel_protocol::ServerMsg::Welcome welcome;
    welcome.id = 1;
    (void)rig.worker_events->send(net::WorkerEvent{net::WorkerEvent::Frame{
        dunavrel_protocol::testing::server_frame(dunavrel_protocol::ServerMsg{welcome})}});
    std::vector<net::NetEvent> events;
    (void)net::pump_server_messages(rig.net(), 13.0, events);
    std::vector<net::Frame> frames;
    (void)rig.worker_frames->take_all(frames);
    // The checks inside the loop run only if a JoinQueue turns up, so this flag is what fails the
    // test when none was sent. Other messages may share the batch.
    bool queued = false;
    for (const auto& f : frames) {
        const auto msg = dunavrel_stand_in::decode_client_frame(f);
        ASSERT_TRUE(msg.has_value());
        if (const auto* join = std::get_if<ClientMsg::JoinQueue>(&msg->value)) {
            queued = true;
            // The menu's mode numbers 0 and 4 go out as Classic and BattleRoyale, in the order
            // they were chosen.
            EXPECT_EQ(join->modes,
                      (std::vector<dunavrel_core::Mode>{dunavrel_core::Mode::Classic,
                                                        dunavrel_core::Mode::BattleRoyale}));
        }
    }
    EXPECT_TRUE(queued);
}

}  // namespace
}  // namespace dunavrel_client::online_menu
