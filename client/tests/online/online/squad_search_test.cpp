// The stand-in's squad search: a client in a room that has not started asks for a squad match,
// the room shows the search, and after the stand-in's set wait the match is found: its mode
// reaches the client and the room becomes the found match's, ranked.
#include <gtest/gtest.h>

#include "client/tests/support/online_harness.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::OnlineHarness;

TEST(StandInSquadSearch, AFoundMatchFollowsTheSetWait) {
    auto match = dunavrel_stand_in::live_match(core::Mode::BattleRoyale, 1, 3, 5, 1, {"ana"});
    match.start_on_hello = false;
    match.search_ticks = 30;
    OnlineHarness h({.match = std::move(match), .clients = 1});
    {
        auto link = h.world(0).resource_mut<net::Net>();
        link->server_url = h.stand_in().game_address();
        link->rules.config.name = "ana";
        net::start_server_link(*link, net::LINK_CONNECTING);
    }
    const auto room_of = [](dunavrel_engine::World& w) {
        return net::room(w.resource<net::Net>());
    };
    ASSERT_TRUE(
        h.frames_until(0, [&](dunavrel_engine::World& w) { return room_of(w).has_value(); }, 0));
    EXPECT_FALSE(room_of(h.world(0))->searching);

    net::send_to_server(*h.world(0).resource_mut<net::Net>(),
                        dunavrel_protocol::ClientMsg{dunavrel_protocol::ClientMsg::StartSearch{}});
    ASSERT_TRUE(h.frames_until(
        0, [&](dunavrel_engine::World& w) { return room_of(w) && room_of(w)->searching; }, 0));
    (void)h.match().run_ticks(29);
    EXPECT_TRUE(h.match().searching()) << "still waiting one tick before the set wait";
    EXPECT_EQ(h.world(0).resource<net::Net>().matched_mode, 255);

    (void)h.match().run_ticks(1);
    EXPECT_FALSE(h.match().searching());
    ASSERT_TRUE(h.frames_until(
        0,
        [&](dunavrel_engine::World& w) {
            return w.resource<net::Net>().matched_mode ==
                       static_cast<uint8_t>(core::Mode::BattleRoyale) &&
                   room_of(w) && room_of(w)->ranked;
        },
        0));
    EXPECT_FALSE(room_of(h.world(0))->searching);
    EXPECT_FALSE(h.match().started());
}

}  // namespace
}  // namespace dunavrel_client::online
