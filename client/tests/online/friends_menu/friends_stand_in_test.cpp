// Two signed-in client apps against the loopback stand-in, with its API over plain http on the
// same port: Dora makes a room, asks Elias to be her friend, Elias accepts, and both lists show
// the other with presence from the stand-in's room; Dora invites Elias from her friends row,
// the invitation shows over Elias's home screen, F2 takes him into her room without leaving
// any, and Dora's list then says he is in her room. Against the stand-in as the server people
// play on, a request pops on the other client by itself, and a restart of the server under a
// room says the server lost it. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/online_harness.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/keyboard.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/room_server.hpp"

namespace dunavrel_client::friends_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::SocialNote;
using dunavrel_protocol::SocialNoteKind;
using dunavrel_stand_in::Record;
using Lang = texts::Language;

constexpr const char* ROOM_CODE = "SALA";
// The seed's third and fourth accounts, who start with no friends.
constexpr size_t DORA_ACCOUNT = 2;
constexpr size_t ELIAS_ACCOUNT = 3;
constexpr int64_t DORA_ID = 105;
constexpr int64_t ELIAS_ID = 106;
constexpr uint64_t HOME = menu::screen_number(menu::ScreenKind::HomeScreen);
constexpr uint64_t FRIENDS = menu::screen_number(menu::ScreenKind::FriendsScreen);
constexpr uint64_t SOCIAL = menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen);
constexpr uint64_t LOBBY = menu::screen_number(menu::ScreenKind::RoomLobbyScreen);

// A signed-in player's headless app: the online client, the online menu, the friends rows, the
// toasts and the menu's following of the room, its API calls going to the stand-in.
// A guest (no token) when `token` is empty; `vars` are the app's start-up switches.
struct Player {
    Player(const std::string& address, const std::string& token,
           std::map<std::string, std::string> vars = {}) {
        env = dunavrel_client::testing::app_env(std::move(vars));
        dunavrel_client::testing::add_online_client_plugins(app, env);
        engine::World& w = app.world();
        auto s = w.resource_mut<settings::Settings>();
        s->server_url = address;
        if (token.empty())
            s->account_token.reset();
        else
            s->account_token = token;
        s->lang = Lang::En;
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        app.add_message<audio::PlayVoice>();
        app.insert_resource(api::make_api(api::pool_fetch(std::make_shared<api::HttpPool>())));
        app.world().resource_mut<api::Api>()->timeout = std::chrono::seconds(5);
        app.add_systems(engine::PreUpdate, engine::system<&api::receive_api_replies>());
        app.add_plugin(&online_menu::plugin, "online_menu");
        app.add_plugin(&plugin, "friends_menu");
        app.add_plugin(&invite_toast::plugin, "invite_toast");
        // The menu's steps on the room's news: the lobby opened, a left room forgotten.
        app.add_systems(engine::Update, engine::system<&menu::follow_room_events>());
        app.update();
    }
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    engine::World& world() { return app.world(); }
    const net::Net& net() { return world().resource<net::Net>(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    const invite_toast::Toasts& toasts() { return world().resource<invite_toast::Toasts>(); }
    uint64_t screen() { return world().resource<menu::MenuState>().screen.kind; }
    const api::Friend* friend_of(int64_t id) { return find_friend(online(), id); }
    bool has_incoming(int64_t id) {
        const auto& view = online().social.friends;
        return view &&
               std::ranges::any_of(view->incoming, [&](const auto& r) { return r.id == id; });
    }
    bool has_outgoing(int64_t id) {
        const auto& view = online().social.friends;
        return view &&
               std::ranges::any_of(view->outgoing, [&](const auto& r) { return r.id == id; });
    }
    // The friend row's second line, as the menu draws it.
    std::optional<std::string> presence_line(int64_t id) {
        const SocialItem item{ItemKind::Friend, 0, 0, static_cast<uint64_t>(id)};
        return friend_prompt_text(item, Lang::En, net(), online()).second;
    }
    size_t toast_roots() {
        size_t n = 0;
        world().query<const invite_toast::ToastRoot>().each(
            [&](engine::Entity, const invite_toast::ToastRoot&) { ++n; });
        return n;
    }
    // Frames of a tenth of a second each until `secs` of the player's clocks have passed (the
    // frame clock takes a long frame only in part).
    void pass(float secs) {
        for (int frame = 0; frame < static_cast<int>(secs * 10.0f) + 1; ++frame)
            engine::update_by(app, std::chrono::milliseconds(100));
    }
    void key(engine::input::KeyCode code, engine::input::ButtonState state) {
        engine::input::KeyboardInput input;
        input.key_code = code;
        input.state = state;
        world().send(std::move(input));
    }
    core::env::Environment env = core::env::Environment::from_table({});
    engine::App app;
};

// Frames of both players, each passing `advance` of their clocks (none by default), until
// `done` holds; at most twenty seconds of wall time.
bool frames_until(Player& a, Player& b, const std::function<bool()>& done,
                  engine::Duration advance = engine::Duration::zero()) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        for (Player* p : {&a, &b}) engine::update_by(p->app, advance);
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

// The client messages of kind M the stand-in heard on the connection.
template <class M>
size_t heard(const std::vector<Record>& records, size_t connection) {
    size_t n = 0;
    for (const Record& r : records)
        if (r.kind == Record::Kind::Message && r.connection == connection && r.msg &&
            std::holds_alternative<M>(r.msg->value))
            ++n;
    return n;
}
// Whether the stand-in is done with a message of kind M on the connection: a later one came on
// it, and a connection's messages are carried out one after the other.
template <class M>
bool done_with(const std::vector<Record>& records, size_t connection) {
    bool seen = false;
    for (const Record& r : records) {
        if (r.kind != Record::Kind::Message || r.connection != connection || !r.msg) continue;
        if (seen) return true;
        seen = std::holds_alternative<M>(r.msg->value);
    }
    return false;
}
// The connection whose Hello carried the token.
std::optional<size_t> connection_of(const std::vector<Record>& records, const std::string& token) {
    for (const Record& r : records) {
        if (r.kind != Record::Kind::Message || !r.msg) continue;
        const auto* hello = std::get_if<ClientMsg::Hello>(&r.msg->value);
        if (hello != nullptr && hello->token == token) return r.connection;
    }
    return std::nullopt;
}

// The stand-in's room of two seats taken by asking, its accounts and presences the API's.
struct SocialStandIn {
    SocialStandIn() {
        auto room =
            dunavrel_stand_in::live_match(core::Mode::Deathmatch, 2, 0, 11, 3, {"Dora", "Elias"});
        room.room_code = ROOM_CODE;
        room.start_on_hello = false;
        room.seat_on_hello = false;
        room.accounts = accounts;
        match = std::make_shared<dunavrel_stand_in::LiveMatch>(std::move(room));
        accounts->set_presence_source(
            [weak = std::weak_ptr(match)](int64_t, const std::string& nick) {
                const auto live = weak.lock();
                return live ? live->presence_of(nick) : dunavrel_stand_in::api::Presence{};
            });
        dunavrel_stand_in::Options options;
        options.live = match;
        options.api = accounts;
        stand_in = std::make_unique<dunavrel_stand_in::StandIn>(options);
    }
    // A call to the API as the account of the token makes it; its status.
    uint16_t call(const std::string& method, const std::string& target, const std::string& token,
                  const std::string& body = {}) {
        dunavrel_stand_in::api::Call c;
        c.method = method;
        c.target = target;
        c.headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
        c.body = body;
        return accounts->answer(c).status;
    }
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> accounts =
        std::make_shared<dunavrel_stand_in::api::ApiStandIn>();
    std::shared_ptr<dunavrel_stand_in::LiveMatch> match;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
};

TEST(FriendsStandIn, ARequestAndItsAcceptanceReachBothListsAndAnInvitationOverHomeJoinsTheRoom) {
    SocialStandIn social;
    auto& accounts = social.accounts;
    auto& match = social.match;
    auto& stand_in = *social.stand_in;
    using Presence = dunavrel_stand_in::api::Presence;

    const std::string dora_token = accounts->token_of(DORA_ACCOUNT);
    const std::string elias_token = accounts->token_of(ELIAS_ACCOUNT);
    Player dora(stand_in.game_address(), dora_token);
    Player elias(stand_in.game_address(), elias_token);
    // Signed in, each keeps a link of its own, and the server names the player by the token.
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return dora.net().welcome_text == "Dora" && elias.net().welcome_text == "Elias";
    }));
    EXPECT_EQ(match->presence_of("Elias").state, Presence::State::Online)
        << "a link alone takes no seat";

    // Dora makes a room from the play-with-friends screen, which opens its lobby.
    menu::push_menu_screen(*dora.world().resource_mut<menu::MenuState>(), SOCIAL, 0);
    online_menu::enter_room(dora.world(), false);
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return net::room(dora.net()) && net::room(dora.net())->code == ROOM_CODE;
    }));
    EXPECT_EQ(dora.screen(), LOBBY);
    EXPECT_EQ(match->presence_of("Dora"),
              (Presence{Presence::State::Lobby, ROOM_CODE, "Deathmatch", 1, 2}));
    EXPECT_EQ(net::room(dora.net())->members.size(), 1u) << "the free seat is no member";

    // Dora asks; the server tells Elias, whose toast and list show the request.
    online_menu::send_friend_request(dora.world(), "Elias");
    ASSERT_TRUE(frames_until(dora, elias, [&] { return dora.has_outgoing(ELIAS_ID); }));
    ASSERT_TRUE(match->send_social("Elias", SocialNote{SocialNoteKind::Request, "Dora", "", 0}));
    ASSERT_TRUE(frames_until(dora, elias, [&] { return elias.has_incoming(DORA_ID); }));
    ASSERT_FALSE(elias.toasts().queue.empty());
    EXPECT_EQ(elias.toasts().queue.front(),
              (invite_toast::Notice{invite_toast::Notice::Request{"Dora"}}));

    // Elias accepts from his friends screen; the server tells Dora.
    online_menu::open_friends_screen(elias.world());
    ASSERT_EQ(elias.screen(), FRIENDS);
    const SocialItem request{ItemKind::Request, 0, 0, static_cast<uint64_t>(DORA_ID)};
    ASSERT_TRUE(friends_menu_action(elias.world(), request, 0, true));
    ASSERT_TRUE(frames_until(dora, elias, [&] { return elias.friend_of(DORA_ID) != nullptr; }));
    ASSERT_TRUE(match->send_social("Dora", SocialNote{SocialNoteKind::Accepted, "Elias", "", 0}));
    ASSERT_TRUE(frames_until(dora, elias, [&] { return dora.friend_of(ELIAS_ID) != nullptr; }));

    EXPECT_FALSE(elias.has_incoming(DORA_ID));
    EXPECT_FALSE(dora.has_outgoing(ELIAS_ID));
    EXPECT_EQ(elias.friend_of(DORA_ID)->presence,
              (api::Presence{api::Presence::Lobby{ROOM_CODE, core::Mode::Deathmatch, 1, 2}}));
    EXPECT_EQ(elias.presence_line(DORA_ID),
              presence_label(Lang::En, elias.friend_of(DORA_ID)->presence, std::nullopt));
    EXPECT_EQ(dora.friend_of(ELIAS_ID)->presence, (api::Presence{api::Presence::Online{}}));
    EXPECT_EQ(dora.presence_line(ELIAS_ID), "Online");

    // Elias goes back home, where the request's toast goes once its time is up.
    menu::go_to_screen(*elias.world().resource_mut<menu::MenuState>(), HOME);
    elias.pass(invite_toast::NOTICE_SECS);
    ASSERT_TRUE(frames_until(
        dora, elias, [&] { return elias.toasts().queue.empty() && elias.toast_roots() == 0; }));

    // Dora invites him from her friends row, the friends screen opened over her lobby.
    online_menu::open_friends_screen(dora.world());
    ASSERT_EQ(dora.screen(), FRIENDS);
    const SocialItem elias_row{ItemKind::Friend, 0, 0, static_cast<uint64_t>(ELIAS_ID)};
    const FriendContext ctx{dora.net(), dora.online(),
                            engine::secs_f32(dora.world().resource<engine::RealTime>().elapsed)};
    ASSERT_EQ(friend_row_actions(ctx, elias_row).front().kind, FriendActionKind::Invite);
    ASSERT_TRUE(friends_menu_action(dora.world(), elias_row, 0, true));

    ASSERT_TRUE(frames_until(dora, elias, [&] {
        const auto& queue = elias.toasts().queue;
        return !queue.empty() && queue.front().invite() != nullptr && elias.toast_roots() == 1;
    })) << "the invitation is the toast in front";
    const invite_toast::Notice::Invite shown = *elias.toasts().queue.front().invite();
    EXPECT_EQ(shown.from, "Dora");
    EXPECT_EQ(shown.code, ROOM_CODE);
    EXPECT_EQ(shown.mode, core::Mode::Deathmatch);
    EXPECT_EQ(elias.screen(), HOME);
    ASSERT_EQ(elias.online().social.invites.size(), 1u) << "kept for the friends list too";
    EXPECT_EQ(elias.online().social.invites.front().serial, shown.serial);

    elias.key(engine::input::KeyCode::F2, engine::input::ButtonState::Pressed);
    elias.app.update();
    elias.key(engine::input::KeyCode::F2, engine::input::ButtonState::Released);
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return net::room(elias.net()) && net::room(dora.net())->members.size() == 2;
    })) << "Elias is in Dora's room";
    EXPECT_EQ(net::room(elias.net())->code, ROOM_CODE);
    EXPECT_EQ(elias.screen(), LOBBY) << "the room's lobby, opened over the social screen";
    EXPECT_TRUE(elias.toasts().queue.empty() || elias.toasts().queue.front().invite() == nullptr);
    EXPECT_TRUE(elias.online().social.invites.empty());
    const auto records = stand_in.records();
    const auto elias_link = connection_of(records, elias_token);
    ASSERT_TRUE(elias_link);
    EXPECT_EQ(heard<ClientMsg::LeaveRoom>(records, *elias_link), 0u)
        << "there was no room to leave";
    EXPECT_EQ(heard<ClientMsg::JoinRoom>(records, *elias_link), 1u);

    // Dora's open friends screen asks again in its own time and tells where Elias is now.
    dora.pass(FRIENDS_REFRESH_SECS);
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        const api::Friend* f = dora.friend_of(ELIAS_ID);
        return f != nullptr && std::holds_alternative<api::Presence::Lobby>(f->presence.state);
    }));
    EXPECT_EQ(dora.presence_line(ELIAS_ID), "In your room");
    EXPECT_EQ(dora.screen(), FRIENDS) << "opened over the lobby, it stays as the room changes";
}

TEST(FriendsStandIn, OnlyASeatedPlayersInvitationOfAFriendGoesOnAndLeavingFreesTheSeat) {
    SocialStandIn social;
    using Presence = dunavrel_stand_in::api::Presence;
    const std::string dora_token = social.accounts->token_of(DORA_ACCOUNT);
    const std::string elias_token = social.accounts->token_of(ELIAS_ACCOUNT);
    Player dora(social.stand_in->game_address(), dora_token);
    Player elias(social.stand_in->game_address(), elias_token);
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return dora.net().welcome_text == "Dora" && elias.net().welcome_text == "Elias";
    }));
    const auto records = [&] { return social.stand_in->records(); };
    const auto dora_link = connection_of(records(), dora_token);
    const auto elias_link = connection_of(records(), elias_token);
    ASSERT_TRUE(dora_link && elias_link);
    const auto invite = [](Player& from, int64_t id) {
        net::send_to_server(*from.world().resource_mut<net::Net>(),
                            ClientMsg{ClientMsg::InviteFriend{id}});
    };
    // The keep-alives that follow tell that the stand-in is done with the invitation.
    const auto invite_done = [&](size_t link) {
        return frames_until(
            dora, elias, [&] { return done_with<ClientMsg::InviteFriend>(records(), link); },
            std::chrono::milliseconds(100));
    };

    online_menu::enter_room(dora.world(), false);
    ASSERT_TRUE(frames_until(dora, elias, [&] { return net::room(dora.net()).has_value(); }));
    invite(dora, ELIAS_ID);
    ASSERT_TRUE(invite_done(*dora_link)) << "a seated player's invitation of a stranger";

    EXPECT_EQ(social.call("POST", "/api/friends", dora_token, R"({"nick":"Elias"})"), 200);
    EXPECT_EQ(social.call("POST", "/api/friends/105/accept", elias_token), 204);
    invite(elias, DORA_ID);
    ASSERT_TRUE(invite_done(*elias_link)) << "an invitation of a friend from outside the room";

    invite(dora, ELIAS_ID);
    ASSERT_TRUE(frames_until(dora, elias, [&] { return !elias.online().social.invites.empty(); }));
    // Each invitation that comes takes the next serial, a repeat of one included.
    EXPECT_EQ(elias.toasts().invite_serial, 1u) << "the stranger's invitation went nowhere";
    EXPECT_EQ(elias.online().social.invites.front().from, "Dora");
    EXPECT_EQ(dora.toasts().invite_serial, 0u) << "nor did the one from outside the room";

    for (int round = 0; round < 2; ++round) {
        join_friend_room(elias.world(), ROOM_CODE);
        ASSERT_TRUE(frames_until(
            dora, elias,
            [&] { return net::room(elias.net()) && net::room(dora.net())->members.size() == 2; }))
            << "round " << round;
        EXPECT_EQ(social.match->presence_of("Elias").state, Presence::State::Lobby);
        online_menu::leave_room(elias.world());
        ASSERT_TRUE(frames_until(dora, elias,
                                 [&] {
                                     return net::room(dora.net())->members.size() == 1 &&
                                            social.match->presence_of("Elias").state ==
                                                Presence::State::Online;
                                 }))
            << "the seat is free again, round " << round;
    }

    // A lost link comes back into its seat with the key its welcome gave.
    join_friend_room(elias.world(), ROOM_CODE);
    ASSERT_TRUE(frames_until(dora, elias, [&] { return social.match->connected(1); }));
    const auto resumes = [&] {
        size_t n = 0;
        for (const Record& r : records()) {
            const auto* hello = r.kind == Record::Kind::Message && r.msg
                                    ? std::get_if<ClientMsg::Hello>(&r.msg->value)
                                    : nullptr;
            n += hello != nullptr && hello->resume.has_value() ? 1 : 0;
        }
        return n;
    };
    ASSERT_EQ(resumes(), 0u);
    social.match->drop(1);
    ASSERT_TRUE(frames_until(
        dora, elias,
        [&] {
            return resumes() == 1 && social.match->connected(1) && net::room(elias.net()) &&
                   elias.net().link_state == net::LINK_OPEN;
        },
        std::chrono::milliseconds(100)))
        << "resumed";
    EXPECT_EQ(social.match->presence_of("Elias").state, Presence::State::Lobby);
    EXPECT_FALSE(elias.net().last_error) << "the seat was not lost";
}

using PeopleServer = dunavrel_client::testing::PeopleStandIn;

TEST(FriendsStandIn, ARequestSentFromOneClientPopsOnTheOtherWhoseAcceptancePopsBack) {
    PeopleServer server;
    Player dora(server.stand_in->game_address(), server.accounts->token_of(DORA_ACCOUNT));
    Player elias(server.stand_in->game_address(), server.accounts->token_of(ELIAS_ACCOUNT));
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return dora.net().welcome_text == "Dora" && elias.net().welcome_text == "Elias";
    }));

    online_menu::send_friend_request(dora.world(), "Elias");
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return !elias.toasts().queue.empty() && elias.has_incoming(DORA_ID) &&
               dora.has_outgoing(ELIAS_ID);
    })) << "the server told Elias, whose toast asked for his list";
    EXPECT_EQ(elias.toasts().queue.front(),
              (invite_toast::Notice{invite_toast::Notice::Request{"Dora"}}));
    EXPECT_TRUE(dora.toasts().queue.empty()) << "the asker is told nothing";

    // The request's own row on Elias's friends screen is where he accepts it.
    online_menu::open_friends_screen(elias.world());
    const SocialItem request{ItemKind::Request, 0, 0, static_cast<uint64_t>(DORA_ID)};
    const FriendContext ctx{elias.net(), elias.online(),
                            engine::secs_f32(elias.world().resource<engine::RealTime>().elapsed)};
    ASSERT_EQ(friend_row_actions(ctx, request).front().kind, FriendActionKind::Accept);
    ASSERT_TRUE(friends_menu_action(elias.world(), request, 0, true));
    ASSERT_TRUE(frames_until(dora, elias, [&] {
        return !dora.toasts().queue.empty() && dora.friend_of(ELIAS_ID) != nullptr &&
               elias.friend_of(DORA_ID) != nullptr;
    })) << "the acceptance is told back to Dora, whose list then holds Elias";
    EXPECT_EQ(dora.toasts().queue.front(),
              (invite_toast::Notice{invite_toast::Notice::Accepted{"Elias"}}));
    EXPECT_FALSE(elias.has_incoming(DORA_ID));
}

TEST(FriendsStandIn, AServerRestartedUnderARoomSaysItNoLongerKnowsTheRoom) {
    auto server = std::make_unique<PeopleServer>();
    const uint16_t port = server->stand_in->port();
    const std::string address = server->stand_in->game_address();
    Player dora(address, server->accounts->token_of(DORA_ACCOUNT));
    Player elias(address, server->accounts->token_of(ELIAS_ACCOUNT));
    menu::push_menu_screen(*dora.world().resource_mut<menu::MenuState>(), SOCIAL, 0);
    online_menu::enter_room(dora.world(), false);
    ASSERT_TRUE(frames_until(dora, elias, [&] { return net::room(dora.net()).has_value(); }));
    ASSERT_EQ(dora.screen(), LOBBY);

    // The server goes, and comes back on its port knowing nothing: the link's resume is answered
    // with a fresh session.
    server.reset();
    ASSERT_TRUE(frames_until(
        dora, elias, [&] { return dora.net().link_state == net::LINK_RESUMING; },
        std::chrono::milliseconds(100)));
    server = std::make_unique<PeopleServer>(port);
    ASSERT_TRUE(frames_until(
        dora, elias, [&] { return dora.net().last_error.has_value(); },
        std::chrono::milliseconds(100)));
    EXPECT_EQ(dora.net().last_error->kind, dunavrel_protocol::DisconnectKind::SeatLost);
    EXPECT_FALSE(net::room(dora.net()));
    EXPECT_EQ(dora.screen(), SOCIAL) << "back from the lobby of a room that is gone";
    ASSERT_TRUE(dora.online().notice);
    EXPECT_EQ(dora.online().notice->text,
              "The server no longer knows your room (it may have restarted)");
}

// A room asked for at start-up that cannot be joined: the social screen the join opened says
// why, in the words the server or the link give.
TEST(FriendsStandIn, AStartUpJoinThatFailsSaysWhyOnTheScreenItOpened) {
    struct Case {
        const char* name;
        bool closed_port;
        std::string line;
    };
    const Case cases[] = {
        {"a room the server does not have", false, "Room not found"},
        {"a port nobody listens on", true, "Could not connect to the server"},
    };
    PeopleServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address =
            c.closed_port
                ? "ws://127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port()) + "/ws"
                : server.stand_in->game_address();
        Player guest(address, "", {{"KOVARN_JOIN", "zz-zz"}});
        ASSERT_TRUE(frames_until(guest, guest, [&] { return guest.net().last_error.has_value(); }));
        EXPECT_EQ(guest.screen(), SOCIAL);
        EXPECT_EQ(guest.online().room_code, "ZZZZ");
        EXPECT_FALSE(net::room(guest.net()));
        const net::StatusView view{guest.net(), std::nullopt, false,
                                   menu::online_error_text(Lang::En, *guest.net().last_error)};
        const auto line = net::online_status_text(Lang::En, view, SOCIAL);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, c.line);
        EXPECT_EQ(line->style, net::StatusStyle::Error);
    }
}

}  // namespace
}  // namespace dunavrel_client::friends_menu
