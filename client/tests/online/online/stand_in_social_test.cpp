// The stand-in's social side against two real client links: each player's presence from the
// room it holds and the connections, and an invitation and a social notice sent over a player's
// link reaching that client's events.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/tests/support/online_harness.hpp"

namespace dunavrel_client::online {
namespace {

using dunavrel_client::testing::OnlineHarness;
using dunavrel_core::Mode;
using Presence = dunavrel_stand_in::api::Presence;

// Frames of client i until its link has written an event of `kind`; that event.
std::optional<net::NetEvent> event_of(OnlineHarness& h, size_t i, uint8_t kind) {
    std::optional<net::NetEvent> got;
    (void)h.frames_until(
        i,
        [&](dunavrel_engine::World& w) {
            const auto* store = w.message_store<net::NetEvent>();
            for (uint64_t e = store->oldest(); e < store->count() && !got; ++e)
                if (store->at(e).kind() == kind) got = store->at(e);
            return got.has_value();
        },
        0);
    return got;
}

TEST(StandInSocial, PresenceFollowsTheRoomAndTheLinksAndNoticesReachTheClient) {
    auto match = dunavrel_stand_in::live_match(Mode::Deathmatch, 1, 1, 5, 1, {"Lobo", "Robo"});
    match.start_on_hello = false;
    OnlineHarness h({.match = std::move(match), .clients = 2});
    const char* names[] = {"Lobo", "Ana"};
    for (size_t i = 0; i < 2; ++i) {
        auto link = h.world(i).resource_mut<net::Net>();
        link->server_url = h.stand_in().game_address();
        link->rules.config.name = names[i];
        net::start_server_link(*link, net::LINK_CONNECTING);
    }
    ASSERT_TRUE(h.frames_until(
        0, [](dunavrel_engine::World& w) { return net::has_session_id(w.resource<net::Net>()); },
        0));
    // Ana has no seat left: she is connected, not in the room.
    ASSERT_TRUE(h.frames_until(
        1,
        [&](dunavrel_engine::World&) {
            return h.match().presence_of("Ana").state == Presence::State::Online;
        },
        0));

    struct Case {
        const char* nick;
        Presence presence;
    };
    const Case before[] = {
        {"Lobo", {Presence::State::Lobby, "SALA", "Deathmatch", 2, 2}},
        {"Ana", {Presence::State::Online, "", "", 0, 0}},
        {"Nobody", {Presence::State::Offline, "", "", 0, 0}},
    };
    for (const Case& c : before) EXPECT_EQ(h.match().presence_of(c.nick), c.presence) << c.nick;

    ASSERT_TRUE(h.match().send_invite("Lobo", "Ana"));
    EXPECT_FALSE(h.match().send_invite("Nobody", "Ana"));
    const auto invite = event_of(h, 0, net::EVENT_INVITE);
    ASSERT_TRUE(invite);
    const auto& sent = std::get<net::NetEvent::Invite>(invite->value).invite;
    EXPECT_EQ(sent.code, "SALA");
    EXPECT_EQ(sent.from, "Ana");
    EXPECT_EQ(sent.mode, Mode::Deathmatch);

    const dunavrel_protocol::SocialNote note{dunavrel_protocol::SocialNoteKind::Accepted, "Ana", "",
                                             0};
    ASSERT_TRUE(h.match().send_social("Lobo", note));
    const auto request = event_of(h, 0, net::EVENT_REQUEST);
    ASSERT_TRUE(request);
    EXPECT_EQ(std::get<net::NetEvent::Request>(request->value).note, note);

    h.match().start();
    EXPECT_EQ(h.match().presence_of("Lobo"),
              (Presence{Presence::State::Playing, "", "Deathmatch", 0, 0}));
    EXPECT_EQ(h.match().presence_of("Ana").state, Presence::State::Online);
}

}  // namespace
}  // namespace dunavrel_client::online
