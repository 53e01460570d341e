// The send path: every kind of client message over a live link, as the stand-in reads it, and
// the queue while the link is not up yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/tests/link/net/link_support.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::net {
namespace {

using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;
using M = ClientMsg;

// Builds one sample of each kind of client message, which the first test sends over a live link to
// a `StandIn` server and compares by position with what arrived. The other tests cover a link that
// is not up or not there, where `send_to_server` holds messages in `pending(net)` instead of
// sending them. No test here pumps, so the flags a welcome would set are set by hand.
std::vector<ClientMsg> every_kind() {
    dunavrel_protocol::RoomSettings settings{};
    settings.mode = dunavrel_core::Mode::Deathmatch;
    return {
        {M::Hello{24, "Ana", std::array<uint8_t, 16>{9, 8, 7}, "conta"}},
        {M::CreateRoom{settings}},
        {M::JoinRoom{"K7QZ"}},
        {M::JoinQueue{{dunavrel_core::Mode::GoldRush, dunavrel_core::Mode::Classic}}},
        {M::StopSearch{}},
        {M::StartSearch{}},
        {M::ResultsContinue{}},
        {M::Claim{"bilhete-1"}},
        {M::LeaveRoom{}},
        {M::SetReady{true}},
        {M::UpdateRoom{settings}},
        {M::SubmitText{"Zé"}},
        {M::SetSlotChoice{3}},
        {M::Spectate{2}},
        {M::StartMatch{}},
        {M::Input{300, 5}},
        {M::Pause{}},
        {M::Resume{}},
        {M::KeepAlive{1234}},
        {M::InviteFriend{-1}},
        {M::CampaignGoDown{"1-2"}},
        {M::CampaignSelect{"1-3"}},
        {M::CampaignRequest{4}},
        {M::CampaignStep{70000, 2}},
        {M::RequestFullState{}},
        {M::RoomMap{"nome = \"galeria\""}},
        {M::RoomMapPick{"nome = \"poço\""}},
        {M::Emote{"emote_gg"}},
    };
}

TEST(SendToServer, EveryKindArrivesAsSent) {
    StandIn stand_in({});
    Net net;
    ASSERT_TRUE(testing::start_connected(net, stand_in.game_address()));
    // `send_to_server` queues until the link is up, and no welcome is pumped here to raise it.
    net.link_state = LINK_OPEN;
    net.link_up = true;
    const auto sent = every_kind();
    // A kind added to the protocol but not to the list changes one count and fails here.
    ASSERT_EQ(sent.size(), dunavrel_protocol::WIRE_CLIENT_MSGS);
    for (const auto& msg : sent) send_to_server(net, msg);
    // Undecodable frames count too, so a message that arrives broken ends the wait and fails on
    // its own check below instead of as a timeout.
    ASSERT_TRUE(stand_in.wait_for([&](const auto& records) {
        return std::ranges::count_if(records, [](const Record& r) {
                   return r.kind == Record::Kind::Message || r.kind == Record::Kind::Undecodable;
               }) == static_cast<long>(sent.size());
    }));
    std::vector<ClientMsg> received;
    for (const auto& r : stand_in.records()) {
        EXPECT_NE(r.kind, Record::Kind::Undecodable);
        if (r.msg) received.push_back(*r.msg);
    }
    // Must stop the test on a mismatch, since the loop below indexes both lists.
    ASSERT_EQ(received.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(received[i], sent[i]) << "kind " << i;
    close_server_link(net);
}

TEST(SendToServer, QueuesWhileConnectingAndCloseEmptiesTheQueue) {
    StandIn stand_in({});
    Net net;
    ASSERT_TRUE(testing::start_connected(net, stand_in.game_address()));
    send_to_server(net, {M::SetReady{true}});
    send_to_server(net, {M::Input{1, 2}});
    send_to_server(net, {M::KeepAlive{5}});
    send_to_server(net, {M::LeaveRoom{}});
    // Input and keep-alives are dropped while the link is not up; the other two wait in the order
    // they were sent.
    EXPECT_EQ(pending(net), (std::vector<ClientMsg>{{M::SetReady{true}}, {M::LeaveRoom{}}}));
    // Flushed oldest first once the server welcomes the client.
    net.link_up = true;
    // The flush is done by hand: `std::exchange` empties the queue before the first send, and
    // `encode_client_message` writes straight to the link without going through the queue again.
    for (auto msg : std::exchange(pending(net), {})) encode_client_message(net.link, msg);
    ASSERT_TRUE(stand_in.wait_for([](const auto& records) {
        return std::ranges::count_if(records, [](const Record& r) { return r.msg.has_value(); }) ==
               2;
    }));
    std::vector<ClientMsg> received;
    for (const auto& r : stand_in.records())
        if (r.msg) received.push_back(*r.msg);
    EXPECT_EQ(received, (std::vector<ClientMsg>{{M::SetReady{true}}, {M::LeaveRoom{}}}));

    // Taken down again so that `Pause` is queued and the close has something to discard. Left in
    // the queue, it would outlive the link it was meant for.
    net.link_up = false;
    send_to_server(net, {M::Pause{}});
    close_server_link(net);
    EXPECT_TRUE(pending(net).empty());
}

TEST(SendToServer, WithoutALinkNothingIsSent) {
    Net net;
    std::optional<ServerLink> none;
    // An empty link is accepted and the message is dropped, with nothing queued; queueing is up to
    // `send_to_server`.
    encode_client_message(none, {M::LeaveRoom{}});
    net.link_up = true;  // up without a link: held back like any down link
    send_to_server(net, {M::LeaveRoom{}});
    send_to_server(net, {M::Input{1, 1}});
    EXPECT_EQ(pending(net), (std::vector<ClientMsg>{{M::LeaveRoom{}}}));
}

}  // namespace
}  // namespace dunavrel_client::net
