// The pump over real links to the loopback stand-in: what waited while the link was down, a
// match server's move and its refusal, the room's map, a bad frame among good ones; and the
// receive system in an app.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/link/net/link_support.hpp"
#include "client/tests/link/net/pump_support.hpp"
#include "client/tests/support/log_capture.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/plugins.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::net {
namespace {

using dunavrel_protocol::DisconnectKind;
using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;
using dunavrel_stand_in::Step;
using Events = std::vector<NetEvent>;

// Pumps at a fixed test time until `done` holds over the events, at most the link deadline.
Events pump_until(Net& net, const std::function<bool(const Events&)>& done, double now = 0.5) {
    // Every turn adds to the same list, so `done` sees all the events since the start. The pump's
    // time stays at `now` while the deadline runs on the real clock.
    Events events;
    const auto until = std::chrono::steady_clock::now() + testing::LINK_DEADLINE;
    while (std::chrono::steady_clock::now() < until) {
        (void)pump_server_messages(net, now, events);
        if (done(events)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Passing the deadline is not reported: the caller gets what came so far, and its comparison
    // of the kinds fails.
    return events;
}

// Holds from `times` events on, not exactly that many; the tests use it to stop waiting and then
// compare the whole list.
bool has_kind(const Events& events, uint8_t kind, size_t times = 1) {
    size_t n = 0;
    for (const NetEvent& e : events) n += e.kind() == kind;
    return n >= times;
}

// Keeps the order and the repeats, so one comparison catches a missing, an extra and a misplaced
// event.
std::vector<uint8_t> kinds(const Events& events) {
    std::vector<uint8_t> out;
    for (const NetEvent& e : events) out.push_back(e.kind());
    return out;
}

// The client's messages among the stand-in's records of one connection, by variant index.
std::vector<size_t> messages_in(const std::vector<Record>& records, size_t connection = 0) {
    // Records of other kinds, of other connections, or without a message are skipped, so `r.msg`
    // is there when its index is read.
    std::vector<size_t> out;
    for (const Record& r : records)
        if (r.kind == Record::Kind::Message && r.connection == connection && r.msg)
            out.push_back(r.msg->value.index());
    return out;
}
std::vector<size_t> messages_on(const StandIn& stand_in) {
    return messages_in(stand_in.records());
}
// Waits until `count` messages reached the stand-in.
bool messages_reach(const StandIn& stand_in, size_t count) {
    return stand_in.wait_for(
        [&](const std::vector<Record>& records) { return messages_in(records).size() >= count; });
}

// Positions of the alternatives in `ClientMsg`'s variant, compared with `value.index()`: they have
// to follow its order if an alternative is added in the middle.
constexpr size_t HELLO = 0;
constexpr size_t CLAIM = 7;
constexpr size_t LEAVE_ROOM = 8;
constexpr size_t SET_READY = 9;

Step frame(const ServerMsg& msg) {
    return dunavrel_stand_in::server_message(msg);
}

dunavrel_stand_in::Options scripted(std::vector<Step> script) {
    dunavrel_stand_in::Options options;
    options.script = std::move(script);
    return options;
}

Net net_for(const StandIn& stand_in) {
    Net net;
    net.server_url = stand_in.game_address();
    net.rules.config.name = "Ana";
    return net;
}

// Sets the two fields that decide the move, where to go and what to claim with; the others keep
// their defaults.
ServerMsg match_found(std::string server, std::string ticket) {
    ServerMsg::MatchFound m;
    m.server = std::move(server);
    m.ticket = std::move(ticket);
    return ServerMsg{m};
}

// Four messages are sent before there is a link. The ready mark and the leaving are kept, in
// order, and go out after the `Hello`; the input and the keep-alive, which mean nothing later, are
// dropped.
TEST(PumpLink, WhatWaitedWhileDownGoesOutAfterTheWelcome) {
    StandIn stand_in(scripted({frame(testing::welcome())}));
    Net net = net_for(stand_in);
    send_to_server(net, ClientMsg{ClientMsg::SetReady{true}});
    send_to_server(net, ClientMsg{ClientMsg::Input{1, 5}});
    send_to_server(net, ClientMsg{ClientMsg::KeepAlive{9}});
    send_to_server(net, ClientMsg{ClientMsg::LeaveRoom{}});
    start_server_link(net, LINK_CONNECTING);
    const Events events =
        pump_until(net, [](const Events& e) { return has_kind(e, EVENT_WELCOME); });
    EXPECT_EQ(kinds(events), (std::vector<uint8_t>{EVENT_WELCOME}));
    EXPECT_TRUE(messages_reach(stand_in, 3));
    EXPECT_EQ(messages_on(stand_in), (std::vector<size_t>{HELLO, SET_READY, LEAVE_ROOM}));
    // The name and the number that came in the welcome are kept on the `Net`.
    EXPECT_EQ(net.welcome_text, "Ana");
    EXPECT_EQ(net.welcome_number, 77u);
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

TEST(PumpLink, AMatchOnAnotherServerOfTheSameHostMovesTheLink) {
    // Built before the lobby, whose script needs its address. Both listen on the loopback, so the
    // host is the same and just the port differs, which is what allows the move.
    StandIn match_server(scripted({frame(testing::welcome())}));
    StandIn lobby(scripted(
        {frame(testing::welcome()), frame(match_found(match_server.game_address(), "bilhete"))}));
    Net net = net_for(lobby);
    start_server_link(net, LINK_CONNECTING);
    // Waits for two welcomes, the lobby's and the match server's. One alone would stop the pump
    // before the move.
    const Events events =
        pump_until(net, [](const Events& e) { return has_kind(e, EVENT_WELCOME, 2); });
    EXPECT_EQ(kinds(events), (std::vector<uint8_t>{EVENT_WELCOME, EVENT_MATCHED, EVENT_WELCOME}));
    EXPECT_TRUE(messages_reach(match_server, 2));
    EXPECT_EQ(messages_on(match_server), (std::vector<size_t>{HELLO, CLAIM}));
    // The ticket from the first `Claim` recorded. Without a `Claim` the text is empty and the
    // comparison below fails.
    const auto claim = [&] {
        for (const Record& r : match_server.records())
            if (r.msg && r.msg->value.index() == CLAIM)
                return std::get<ClientMsg::Claim>(r.msg->value).ticket;
        return std::string();
    }();
    EXPECT_EQ(claim, "bilhete");
    // The lobby's stand-in may record the greeting after the link has already moved on.
    EXPECT_TRUE(messages_reach(lobby, 1));
    // The `Claim` went to the match server alone: the lobby saw nothing past the greeting.
    EXPECT_EQ(messages_on(lobby), (std::vector<size_t>{HELLO}));
    // The move replaces the stored address as well, so it now names the match server and not the
    // lobby.
    EXPECT_EQ(net.server_url, match_server.game_address());
    EXPECT_EQ(net.link_state, LINK_OPEN);
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

// The other half of the rule above: a server on a different host is not followed. The match is
// still announced, but the ticket is claimed on the present link and the refusal leaves a warning.
TEST(PumpLink, AMatchOnAnotherHostIsClaimedHere) {
    dunavrel_client::testing::LogCapture log("dunavrel_client::net");
    const std::string elsewhere = "ws://outro.example:9/ws";
    StandIn lobby(scripted({frame(testing::welcome()), frame(match_found(elsewhere, "bilhete"))}));
    Net net = net_for(lobby);
    start_server_link(net, LINK_CONNECTING);
    const Events events =
        pump_until(net, [](const Events& e) { return has_kind(e, EVENT_MATCHED); });
    EXPECT_EQ(kinds(events), (std::vector<uint8_t>{EVENT_WELCOME, EVENT_MATCHED}));
    EXPECT_TRUE(messages_reach(lobby, 2));
    // Both messages are on the lobby's connection 0, which shows that the link was neither moved
    // nor reopened.
    EXPECT_EQ(messages_on(lobby), (std::vector<size_t>{HELLO, CLAIM}));
    EXPECT_NE(log.text().find("warning MatchFound recusado: " + elsewhere), std::string::npos)
        << log.text();
    EXPECT_EQ(net.server_url, lobby.game_address());
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

std::string map_body() {
    auto doc = dunavrel_core::new_custom_map_template(dunavrel_core::CustomMapKind::Arena, 15, 13);
    // The value goes into the body the key is computed from. The last test uses 43 for a different
    // key, as it begins by requiring that its map is unknown.
    doc.caixotes = 42;
    return dunavrel_core::write_custom_map(doc);
}

TEST(PumpLink, TheRoomsMapIsTakenOnlyWhenItChecksOut) {
    const std::string body = map_body();
    // The key is computed from the body read back, the same text the client will receive, and not
    // from the document before it was written.
    const dunavrel_core::MapId key =
        dunavrel_core::custom_map_id(*dunavrel_core::read_custom_map(body));
    dunavrel_core::MapId wrong = key;
    // Flipping all the bits of one byte gives a key that surely differs. The body stays valid, so
    // the mismatch is the one thing wrong with `bad`.
    wrong.bytes[0] ^= 0xFF;
    const ServerMsg good{ServerMsg::MapData{key, body, "ABCD2345", "Mina", std::nullopt}};
    const ServerMsg bad{ServerMsg::MapData{wrong, body, "ABCD2345", "Mina", std::nullopt}};
    dunavrel_client::testing::LogCapture log("dunavrel_client::net");
    // The good map comes first on purpose: the refusal that follows then has something it could
    // wrongly erase.
    StandIn stand_in(scripted({frame(testing::welcome()), frame(good), frame(bad)}));
    Net net = net_for(stand_in);
    start_server_link(net, LINK_CONNECTING);
    const Events events = pump_until(net, [](const Events& e) { return has_kind(e, EVENT_ENDED); });
    ASSERT_EQ(kinds(events), (std::vector<uint8_t>{EVENT_WELCOME, EVENT_ROOM_MAP, EVENT_ENDED}));
    EXPECT_EQ(std::get<NetEvent::RoomMap>(events[1].value).map,
              std::get<ServerMsg::MapData>(good.value));
    // A map whose key does not match its body ends the session with a reason of its own instead of
    // being skipped like an undecodable frame.
    EXPECT_EQ(std::get<NetEvent::Ended>(events[2].value).reason,
              (DisconnectReason{DisconnectKind::MapRejected}));
    // The accepted map is also found by its key in the core's table, apart from the copy the `Net`
    // holds as `room_map`.
    EXPECT_NE(dunavrel_core::find_custom_map(key), nullptr);
    ASSERT_TRUE(net.room_map);
    EXPECT_EQ(net.room_map->key, key);  // the refused map left the good one
    EXPECT_NE(log.text().find("MapData recusado: a chave " +
                              dunavrel_core::custom_map_id_hex(wrong) + " não bate com o corpo"),
              std::string::npos)
        << log.text();
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

TEST(PumpLink, ABadFrameAmongGoodOnesIsOneWarning) {
    dunavrel_client::testing::LogCapture log("dunavrel_client::net");
    ServerMsg::Queue queue;
    queue.status = QueueStatus{{}, 12, 3};
    // The bytes that do not decode sit between good messages. The queue and the emote after them
    // show that the link stays up and that no later frame is lost.
    StandIn stand_in(scripted({frame(testing::welcome()), frame(testing::room_message()),
                               Step(Step::Kind::Frame, {0xFF, 0xFF, 0xFF}), frame(ServerMsg{queue}),
                               frame(ServerMsg{ServerMsg::Emote{2, "emote_gg"}})}));
    Net net = net_for(stand_in);
    start_server_link(net, LINK_CONNECTING);
    // The emote is last in the script, so once it has come the bad frame has been dealt with and
    // its warning is already in the log.
    const Events events = pump_until(net, [](const Events& e) { return has_kind(e, EVENT_EMOTE); });
    EXPECT_EQ(kinds(events),
              (std::vector<uint8_t>{EVENT_WELCOME, EVENT_ROOM_UPDATE, EVENT_QUEUE, EVENT_EMOTE}));
    // The message puts the number first and the event puts the text first; the same two values
    // must arrive in each other's places.
    EXPECT_EQ(std::get<NetEvent::Emote>(events[3].value), (NetEvent::Emote{"emote_gg", 2}));
    const std::string text = log.text();
    // One line end, so one warning for the one bad frame. Just its beginning is compared below, as
    // the decoder's detail follows it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("warning mensagem do servidor inválida: ")) << text;
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

// The net plugin in an app: an idle link is left unmarked; a working one writes its events as
// messages, in order.
TEST(ReceiveServerMessages, WritesThePumpsEventsAndMarksOnlyAWorkingLink) {
    namespace engine = dunavrel_engine;
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.add_plugins<&plugin>();
    // The first update lets the plugin's startup changes happen; the tick taken after it can then
    // be compared with an update in which nothing should happen.
    app.update();
    const engine::Tick changed = app.world().resource_ticks<Net>()->changed;
    app.update();
    // An equal tick means that the receive system did not mark `Net` as changed while there was no
    // link, so systems that watch for changes stay quiet.
    EXPECT_EQ(app.world().resource_ticks<Net>()->changed, changed);
    EXPECT_EQ(app.world().message_store<NetEvent>()->count(), 0u);

    testing::FakeWorker worker =
        testing::attach_fake_worker(*app.world().resource_mut<Net>(), LINK_CONNECTING);
    // All four are queued before the next update, so that single update has to take the opening
    // and the three messages in order.
    worker.connected();
    worker.frame(testing::welcome());
    worker.frame(testing::room_message());
    worker.frame(ServerMsg{ServerMsg::RoomLeft{}});
    // Read after the worker was attached, because `resource_mut` above can mark `Net` by itself.
    // The increase checked below then comes from the update.
    const engine::Tick before = app.world().resource_ticks<Net>()->changed;
    app.update();
    EXPECT_GT(app.world().resource_ticks<Net>()->changed, before);
    const auto* store = app.world().message_store<NetEvent>();
    std::vector<uint8_t> got;
    // Messages are numbered from the start of the store, so the walk goes from the oldest one
    // still held up to `count` and not from 0.
    for (uint64_t i = store->oldest(); i < store->count(); ++i) got.push_back(store->at(i).kind());
    EXPECT_EQ(got, (std::vector<uint8_t>{EVENT_WELCOME, EVENT_ROOM_UPDATE, EVENT_ROOM_LEFT}));
}

// The menus and local matches see a map once the link has made it known, in the same frame.
TEST(ReceiveServerMessages, AMapTheLinkTakesReachesTheSessionsKnownMaps) {
    namespace engine = dunavrel_engine;
    auto doc = dunavrel_core::new_custom_map_template(dunavrel_core::CustomMapKind::Arena, 15, 13);
    doc.caixotes = 43;
    const std::string body = dunavrel_core::write_custom_map(doc);
    const dunavrel_core::MapId key =
        dunavrel_core::custom_map_id(*dunavrel_core::read_custom_map(body));
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.add_plugins<&plugin>();
    app.update();
    // The starting point of the test: were the map already known, finding it after the update
    // would prove nothing.
    EXPECT_EQ(session::known_maps(app.world()).find(key), nullptr);
    testing::FakeWorker worker =
        testing::attach_fake_worker(*app.world().resource_mut<Net>(), LINK_CONNECTING);
    worker.connected();
    worker.frame(testing::welcome());
    worker.frame(ServerMsg{ServerMsg::MapData{key, body, "ABCD2345", "Mina", std::nullopt}});
    // One update must cover the whole way, from the worker's queue through the pump to the table
    // the session reads.
    app.update();
    const dunavrel_core::CustomMap* known = session::known_maps(app.world()).find(key);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->id, key);
    // A frame without a new map keeps the same table.
    const auto* before = app.world().get_resource<net::KnownMaps>()->maps.get();
    // The pointers are compared, not the contents: an equal copy rebuilt on every frame would fail
    // here.
    app.update();
    EXPECT_EQ(app.world().get_resource<net::KnownMaps>()->maps.get(), before);
}

}  // namespace
}  // namespace dunavrel_client::net
