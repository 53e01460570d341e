// A scripted fake server drives the link's state: sessions and resumption, the waiting queue,
// rooms and matches, ping, closing reasons, seat redirects, maps and the campaign fingerprint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/utf8.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/message_samples.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

constexpr std::string_view TOKEN = "segredo-da-conta-42";
constexpr uint64_t FINGERPRINT = 0x1111222233334444ull;

std::array<uint8_t, 16> session_key() {
    std::array<uint8_t, 16> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0xC0 + i);
    return key;
}

LinkState make_link(std::string address = "wss://jogo.example/ws") {
    return new_link({std::move(address), "Ana", std::string(TOKEN), FINGERPRINT});
}

Bytes frame_of(ServerMsg msg) {
    return server_frame(msg);
}

Bytes welcome(bool resumed) {
    return frame_of({ServerMsg::Welcome{7, session_key(), resumed, std::nullopt}});
}

Bytes frame(const ClientMsg& msg) {
    return encode_client_message(msg);
}

// Every log line of a script, to check what no log may hold.
struct Script {
    LinkState link = make_link();
    ServerMaps maps;
    std::vector<LinkLog> logs;

    LinkOutput take(LinkOutput out) {
        logs.insert(logs.end(), out.log.begin(), out.log.end());
        return out;
    }
    LinkOutput open() {
        link_connecting(link);
        return take(link_opened(link));
    }
    LinkOutput feed(const Bytes& bytes, double now = 0.0) {
        return take(link_frame(link, maps, bytes, now));
    }
    LinkOutput close() { return take(link_closed(link)); }
    LinkOutput send(ClientMsg msg) { return take(send_to_server(link, std::move(msg))); }
    // Connected and in session.
    void session() {
        open();
        feed(welcome(false));
    }
};

std::vector<LinkEvent> failed(DisconnectKind kind) {
    return {{LinkEvent::Failed{{kind, {}}}}};
}

TEST(Link, WelcomeSendsTheWaitingMessagesOldestFirstAndDropsInputsGivenWhileDown) {
    Script s;
    s.send({ClientMsg::LeaveRoom{}});
    s.send({ClientMsg::Input{1, 5}});
    s.send({ClientMsg::SetReady{true}});
    s.send({ClientMsg::KeepAlive{1000}});
    EXPECT_EQ(s.link.waiting.size(), 2u);

    const LinkOutput opened = s.open();
    ASSERT_EQ(opened.send.size(), 1u);
    EXPECT_EQ(opened.send[0],
              frame({ClientMsg::Hello{24, "Ana", std::nullopt, std::string(TOKEN)}}));

    const LinkOutput welcomed = s.feed(welcome(false));
    EXPECT_EQ(welcomed.send, (std::vector<Bytes>{bytes({0x08}), bytes({0x09, 0x01})}));
    EXPECT_EQ(welcomed.publish, (std::vector<LinkEvent>{{LinkEvent::Connected{false}}}));
    EXPECT_TRUE(s.link.waiting.empty());
    EXPECT_EQ(s.link.resume_key, session_key());

    // In session, a message goes out at once.
    EXPECT_EQ(s.send({ClientMsg::Input{2, 1}}).send, (std::vector<Bytes>{bytes({0x0F, 2, 1})}));
}

TEST(Link, ALostSessionAsksToResumeAndEndsInSeatLostWhenNotResumed) {
    for (const bool resumed : {false, true}) {
        Script s;
        s.session();
        s.feed(frame_of({ServerMsg::Room{sample_room()}}));
        const LinkOutput lost = s.close();
        EXPECT_EQ(lost.publish, (std::vector<LinkEvent>{{LinkEvent::Ended{
                                    {DisconnectKind::Lost, {}}, std::nullopt, true}}}));
        EXPECT_TRUE(s.link.resuming);
        EXPECT_TRUE(s.link.room.has_value());

        const LinkOutput opened = s.open();
        EXPECT_EQ(opened.send[0],
                  frame({ClientMsg::Hello{24, "Ana", session_key(), std::string(TOKEN)}}));
        const LinkOutput welcomed = s.feed(welcome(resumed));
        if (resumed) {
            EXPECT_EQ(welcomed.publish, (std::vector<LinkEvent>{{LinkEvent::Connected{true}}}));
            EXPECT_TRUE(s.link.room.has_value());
        } else {
            EXPECT_EQ(welcomed.publish, failed(DisconnectKind::SeatLost));
            EXPECT_FALSE(s.link.room.has_value());
            EXPECT_EQ(s.link.last_failure, (DisconnectReason{DisconnectKind::SeatLost, {}}));
        }
        EXPECT_FALSE(s.link.resuming);
    }
}

TEST(Link, RoomsMatchesAndLeavingChangeTheRecords) {
    Script s;
    s.session();
    RoomView room = sample_room();
    room.status = RoomStatus::Playing;
    const LinkOutput got_room = s.feed(frame_of({ServerMsg::Room{room}}));
    EXPECT_EQ(got_room.publish, (std::vector<LinkEvent>{{ServerMsg{ServerMsg::Room{room}}}}));
    EXPECT_EQ(s.link.room, room);

    s.feed(frame_of({ServerMsg::MatchStart{2, "sala"}}));
    EXPECT_TRUE(s.link.match_running);
    EXPECT_EQ(s.link.match_player, 2);
    EXPECT_EQ(s.link.match_detail, "sala");

    s.feed(frame_of({ServerMsg::Room{room}}));
    EXPECT_TRUE(s.link.match_running) << "a playing room keeps the match";
    room.status = RoomStatus::Lobby;
    s.feed(frame_of({ServerMsg::Room{room}}));
    EXPECT_FALSE(s.link.match_running) << "back in the lobby";

    s.feed(frame_of({ServerMsg::MatchStart{1, std::nullopt}}));
    s.feed(frame_of({ServerMsg::Queue{QueueStatus{{Mode::Paint}, 3, 9}}}));
    EXPECT_TRUE(s.link.queue.has_value());
    const LinkOutput left = s.feed(frame_of({ServerMsg::RoomLeft{}}));
    EXPECT_EQ(left.publish, (std::vector<LinkEvent>{{ServerMsg{ServerMsg::RoomLeft{}}}}));
    EXPECT_FALSE(s.link.room.has_value());
    EXPECT_FALSE(s.link.match_running);

    s.feed(frame_of({ServerMsg::Queue{std::nullopt}}));
    EXPECT_FALSE(s.link.queue.has_value());
}

TEST(Link, ServerErrorsAreStoredAndAVersionMismatchDropsTheRoom) {
    Script s;
    s.session();
    s.feed(frame_of({ServerMsg::Room{sample_room()}}));
    const ServerError full{ServerErrorKind::RoomFull, 0, 0, 0};
    const LinkOutput out = s.feed(frame_of({ServerMsg::Error{full}}));
    EXPECT_EQ(out.publish,
              (std::vector<LinkEvent>{{LinkEvent::Failed{{DisconnectKind::Server, full}}}}));
    EXPECT_TRUE(s.link.room.has_value());
    const ServerError version{ServerErrorKind::VersionMismatch, 25, 0, 0};
    s.feed(frame_of({ServerMsg::Error{version}}));
    EXPECT_EQ(s.link.last_failure, (DisconnectReason{DisconnectKind::Server, version}));
    EXPECT_FALSE(s.link.room.has_value());
}

TEST(Link, PingIsTheSmallestOfTheLastEightSamples) {
    Script s;
    s.session();
    EXPECT_EQ(link_ping_ms(s.link), std::nullopt);
    // Sent at 10 s; the first reply comes 5 ms later, then eight slower ones.
    const LinkOutput out = s.feed(frame_of({ServerMsg::Pong{10000}}), 10.005);
    EXPECT_TRUE(out.publish.empty());
    EXPECT_EQ(link_ping_ms(s.link), 5u);
    for (int i = 0; i < 7; ++i) s.feed(frame_of({ServerMsg::Pong{10000}}), 10.040);
    EXPECT_EQ(link_ping_ms(s.link), 5u);
    s.feed(frame_of({ServerMsg::Pong{10000}}), 10.060);
    EXPECT_EQ(link_ping_ms(s.link), 40u) << "the 5 ms sample dropped out";
    // A reply from the future is no negative time.
    s.feed(frame_of({ServerMsg::Pong{99999999}}), 1.0);
    EXPECT_EQ(link_ping_ms(s.link), 0u);
    EXPECT_EQ(s.link.ping_samples.size(), PING_SAMPLES);
}

TEST(Link, ClosingReasonsOneFourAndFiveRetryAndTheOthersEndTheSession) {
    for (uint8_t code = 0; code < WIRE_CLOSE_CODES; ++code) {
        Script s;
        s.session();
        s.feed(frame_of({ServerMsg::Room{sample_room()}}));
        EXPECT_TRUE(s.feed(frame_of({ServerMsg::Closing{CloseCode{code}}})).publish.empty());
        const bool retry = code == 1 || code == 4 || code == 5;
        const LinkOutput ended = s.close();
        EXPECT_EQ(ended.publish,
                  (std::vector<LinkEvent>{{LinkEvent::Ended{
                      {DisconnectKind::Closed, {}, CloseCode{code}}, CloseCode{code}, retry}}}))
            << int{code};
        EXPECT_EQ(s.link.resuming, retry) << int{code};
        EXPECT_EQ(s.link.resume_key.has_value(), retry) << int{code};
        EXPECT_EQ(s.link.room.has_value(), retry) << int{code};
        // The next connection starts without the old reason.
        s.open();
        EXPECT_FALSE(s.link.close_reason.has_value());
    }
    Script unreachable;
    link_connecting(unreachable.link);
    EXPECT_EQ(unreachable.close().publish,
              (std::vector<LinkEvent>{
                  {LinkEvent::Ended{{DisconnectKind::Unreachable, {}}, std::nullopt, true}}}));
}

TEST(Link, MatchFoundClaimsTheSeatOnlyOnTheConfiguredHostAndNoWeakerScheme) {
    const Bytes claim = frame({ClientMsg::Claim{"t-9"}});
    struct RedirectCase {
        std::string name;
        std::string configured;
        std::optional<std::string> server;
        bool followed;
        std::string next_address;
    };
    const std::vector<RedirectCase> cases = {
        {"no server: the current connection", "wss://jogo.example/ws", std::nullopt, false, ""},
        {"same host, other port and path", "wss://jogo.example/ws", "wss://jogo.example:9001/sala",
         true, "wss://jogo.example:9001/sala"},
        {"same host, completed", "ws://jogo.example", "JOGO.example:9001", true,
         "ws://JOGO.example:9001/ws"},
        {"a foreign host", "wss://jogo.example/ws", "wss://outro.example/ws", false, ""},
        {"a user part hiding a foreign host", "wss://jogo.example/ws",
         "wss://jogo.example@outro.example/ws", false, ""},
        {"a weaker scheme", "wss://jogo.example/ws", "ws://jogo.example/ws", false, ""},
        {"a stronger scheme", "ws://jogo.example/ws", "wss://jogo.example/ws", true,
         "wss://jogo.example/ws"},
    };
    for (const RedirectCase& c : cases) {
        Script s;
        s.link = make_link(c.configured);
        s.session();
        const ServerMsg found{ServerMsg::MatchFound{Mode::Classic, c.server, "t-9"}};
        const LinkOutput out = s.feed(frame_of(found));
        EXPECT_EQ(out.publish, (std::vector<LinkEvent>{{found}})) << c.name;
        if (c.followed) {
            EXPECT_EQ(out.reconnect_to, c.next_address) << c.name;
            EXPECT_TRUE(out.send.empty()) << c.name;
            EXPECT_EQ(s.link.address, c.next_address) << c.name;
            EXPECT_TRUE(out.log.empty()) << c.name;
            // The claim waits for the new connection's Welcome.
            s.open();
            EXPECT_EQ(s.feed(welcome(false)).send, (std::vector<Bytes>{claim})) << c.name;
        } else {
            EXPECT_FALSE(out.reconnect_to.has_value()) << c.name;
            EXPECT_EQ(out.send, (std::vector<Bytes>{claim})) << c.name;
            if (c.server) {
                EXPECT_EQ(out.log, (std::vector<LinkLog>{{LinkLogLevel::Warning,
                                                          "MatchFound recusado: " + *c.server}}))
                    << c.name;
            }
        }
    }
}

// A refused redirect's address is the server's text: escaped and cut in the log line, and the
// same refusal again is not logged again.
TEST(Link, ARefusedRedirectIsLoggedEscapedCutAndOnce) {
    std::ifstream in(std::string(DUNAVREL_PROTOCOL_DATA_DIR) + "/hostile/server-msg-002.bin",
                     std::ios::binary);
    const Bytes forged{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(forged.empty());
    const std::string long_address = "ws://outro.example/" + std::string(200'000, 'a');
    const Bytes long_frame = frame_of({ServerMsg::MatchFound{Mode::Classic, long_address, "t-1"}});
    for (const Bytes* bytes : {&forged, &long_frame}) {
        Script s;
        s.session();
        const LinkOutput first = s.feed(*bytes);
        ASSERT_EQ(first.log.size(), 1u);
        const std::string& line = first.log[0].text;
        EXPECT_TRUE(line.starts_with("MatchFound recusado: ")) << line;
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F;
        })) << line;
        EXPECT_LT(line.size(), 300u + 4 * LOG_TEXT_BYTES);
        // The claim still goes, each time; the log line only the first.
        EXPECT_EQ(first.send.size(), 1u);
        const LinkOutput again = s.feed(*bytes);
        EXPECT_TRUE(again.log.empty());
        EXPECT_EQ(again.send.size(), 1u);
    }
    Script s;
    s.session();
    const std::string line = s.feed(forged).log.at(0).text;
    EXPECT_NE(line.find("ws://x\\x0a20:00:00.000 error"), std::string::npos) << line;
    EXPECT_NE(line.find("\\x1b]0;forged title\\x07\\x1b[31m"), std::string::npos) << line;
}

TEST(Link, TheTokenTravelsOnlyOverWssOrToALoopbackHost) {
    struct TokenCase {
        std::string address;
        bool sent;
    };
    const std::vector<TokenCase> cases = {
        {"wss://jogo.example/ws", true},  {"ws://jogo.example/ws", false},
        {"ws://localhost:7878/ws", true}, {"ws://127.0.0.1:7878/ws", true},
        {"ws://[::1]:7878/ws", true},     {"ws://127.0.0.1.example/ws", false},
        {"jogo.example", false},          {"WSS://jogo.example", true},
    };
    for (const TokenCase& c : cases) {
        Script s;
        s.link = make_link(c.address);
        const LinkOutput out = s.open();
        const std::optional<std::string> token =
            c.sent ? std::optional<std::string>(std::string(TOKEN)) : std::nullopt;
        EXPECT_EQ(out.send[0], frame({ClientMsg::Hello{24, "Ana", std::nullopt, token}}))
            << c.address;
        EXPECT_EQ(out.log.size(), c.sent ? 0u : 1u) << c.address;
    }
}

TEST(Link, TheKeepAliveGoesOutOnceASecondInSession) {
    Script s;
    EXPECT_TRUE(link_tick(s.link, 5.0).send.empty()) << "down";
    s.open();
    EXPECT_TRUE(link_tick(s.link, 5.0).send.empty()) << "no Welcome yet";
    s.feed(welcome(false));
    EXPECT_EQ(link_tick(s.link, 5.0).send, (std::vector<Bytes>{bytes({0x12, 0x88, 0x27})}));
    EXPECT_TRUE(link_tick(s.link, 5.999).send.empty());
    EXPECT_EQ(link_tick(s.link, 6.0).send, (std::vector<Bytes>{bytes({0x12, 0xF0, 0x2E})}));

    EXPECT_EQ(keep_alive_ms(1.0), 1000u);
    EXPECT_EQ(keep_alive_ms(-3.0), 0u);
    EXPECT_EQ(keep_alive_ms(std::nan("")), 0u);
    EXPECT_EQ(keep_alive_ms(1e300), UINT64_MAX);
}

// A map body the registry accepts, with its own identity per salt.
std::string map_body(uint32_t salt) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    doc.caixotes = salt % 101;
    doc.tema = static_cast<uint8_t>(salt / 101);  // paiol, cristal, britagem
    return write_custom_map(doc);
}

ServerMsg map_data(const std::string& body, const MapId& key) {
    return {ServerMsg::MapData{key, body, "ABCD2345", "Mina", std::nullopt}};
}

MapId key_of(const std::string& body) {
    return custom_map_id(*read_custom_map(body));
}

TEST(Link, MapDataIsRegisteredOnlyWhenItsKeyMatchesItsBody) {
    Script s;
    s.session();
    const std::string body = map_body(77);
    const MapId key = key_of(body);
    ASSERT_EQ(find_custom_map(key), nullptr);
    const LinkOutput good = s.feed(frame_of(map_data(body, key)));
    EXPECT_EQ(good.publish, (std::vector<LinkEvent>{{map_data(body, key)}}));
    EXPECT_NE(find_custom_map(key), nullptr);
    EXPECT_TRUE(good.log.empty());

    MapId wrong = key;
    wrong.bytes[15] ^= 0xFF;
    const LinkOutput bad = s.feed(frame_of(map_data(map_body(78), wrong)));
    EXPECT_EQ(bad.publish, failed(DisconnectKind::MapRejected));
    EXPECT_EQ(bad.log,
              (std::vector<LinkLog>{{LinkLogLevel::Warning, "MapData recusado: a chave " +
                                                                custom_map_id_hex(wrong) +
                                                                " não bate com o corpo"}}));
    EXPECT_EQ(custom_map_id_hex(wrong).size(), 32u);
    EXPECT_EQ(find_custom_map(wrong), nullptr);
    EXPECT_EQ(s.link.last_failure, (DisconnectReason{DisconnectKind::MapRejected, {}}));

    const LinkOutput junk = s.feed(frame_of(map_data("isto não é um mapa", wrong)));
    EXPECT_EQ(junk.publish, failed(DisconnectKind::MapRejected));
}

TEST(Link, NoMoreThan256MapsComeFromTheServerThroughOneOwner) {
    // Bodies no other test registers (77 and 78 are the MapData test's).
    const auto body_of = [](uint32_t i) { return map_body(i < 77 ? i : i + 2); };
    Script s;
    s.session();
    for (uint32_t i = 0; i < SERVER_MAPS_MAX - 1; ++i) {
        const std::string body = body_of(i);
        const LinkOutput out = s.feed(frame_of(map_data(body, key_of(body))));
        ASSERT_EQ(out.publish, (std::vector<LinkEvent>{{map_data(body, key_of(body))}})) << i;
    }
    EXPECT_EQ(s.maps.registered, SERVER_MAPS_MAX - 1);

    // A new connection of the same owner goes on with its count.
    Script next;
    next.maps = s.maps;
    next.session();
    const std::string last = body_of(SERVER_MAPS_MAX - 1);
    EXPECT_EQ(next.feed(frame_of(map_data(last, key_of(last)))).publish.size(), 1u);
    EXPECT_TRUE(next.maps.full());
    const std::string over = body_of(SERVER_MAPS_MAX);
    const LinkOutput out = next.feed(frame_of(map_data(over, key_of(over))));
    EXPECT_EQ(out.publish, failed(DisconnectKind::MapRejected));
    EXPECT_EQ(find_custom_map(key_of(over)), nullptr);
    EXPECT_EQ(out.log.size(), 1u);

    // A map already known is no new registration, even with the count spent.
    Script again;
    again.maps = next.maps;
    again.session();
    const std::string known = body_of(3);
    const LinkOutput known_out = again.feed(frame_of(map_data(known, key_of(known))));
    EXPECT_EQ(known_out.publish.size(), 1u);
    EXPECT_TRUE(known_out.log.empty());
    EXPECT_EQ(again.maps.registered, SERVER_MAPS_MAX);

    // Another owner counts from nothing.
    Script other;
    other.session();
    EXPECT_EQ(other.feed(frame_of(map_data(over, key_of(over)))).publish.size(), 1u);
    EXPECT_EQ(other.maps.registered, 1u);
}

TEST(Link, ACampaignStateOfOtherDataWarns) {
    Script s;
    s.session();
    ServerMsg::CampaignState state;
    state.catalog_hash = FINGERPRINT;
    EXPECT_TRUE(s.feed(frame_of({state})).log.empty());
    state.catalog_hash = FINGERPRINT + 1;
    const LinkOutput out = s.feed(frame_of({state}));
    EXPECT_EQ(out.log, (std::vector<LinkLog>{{LinkLogLevel::Warning,
                                              "as fases deste cliente não são as do servidor"}}));
    EXPECT_EQ(out.publish, (std::vector<LinkEvent>{{ServerMsg{state}}}));
    EXPECT_EQ(s.link.campaign, state);
    s.feed(frame_of({ServerMsg::RoomLeft{}}));
    EXPECT_FALSE(s.link.campaign.has_value());
}

TEST(Link, AFrameThatDoesNotDecodeChangesNothingButTheLog) {
    Script s;
    s.session();
    s.feed(frame_of({ServerMsg::Room{sample_room()}}));
    s.feed(frame_of({ServerMsg::MatchStart{1, std::nullopt}}));
    s.feed(frame_of({ServerMsg::Pong{0}}), 0.02);
    s.send({ClientMsg::LeaveRoom{}});
    for (const auto& [name, msg] : sample_server_msgs()) {
        const Bytes whole = frame_of(msg);
        for (size_t n = 0; n < whole.size(); ++n) {
            const LinkState before = s.link;
            const LinkOutput out = s.feed(Bytes(whole.begin(), whole.begin() + n));
            ASSERT_EQ(s.link, before) << name << " cut at " << n;
            ASSERT_TRUE(out.publish.empty() && out.send.empty()) << name;
            ASSERT_EQ(
                out.log,
                (std::vector<LinkLog>{
                    {LinkLogLevel::Warning,
                     " mensagem do servidor inválida: Hit the end of buffer, expected more data"}}))
                << name;
        }
    }
}

// The pump reads every waiting frame into one output: each frame's output is what a fresh one
// gets, nothing of an earlier frame left in it, whatever the frames before were.
TEST(Link, AReusedOutputHoldsOnlyItsOwnFrame) {
    ServerMsg::Update four;
    four.tick = 300;
    four.players.resize(4);
    four.players[2].x = 70'000;
    four.cells.resize(3);
    ServerMsg::Update two = four;
    two.tick = 301;
    two.players.resize(2);
    const Bytes cut_four = [&] {
        Bytes b = frame_of({four});
        b.resize(b.size() - 40);  // inside the last player's values
        return b;
    }();
    const std::vector<Bytes> frames = {
        frame_of({four}),
        cut_four,
        frame_of({two}),
        frame_of({ServerMsg::Room{sample_room()}}),
        frame_of({ServerMsg::MatchFound{Mode::Classic, std::nullopt, "bilhete"}}),
        cut_four,
        frame_of({ServerMsg::Pong{0}}),
        frame_of({four}),
        Bytes{},
        frame_of({two})};
    Script fresh;
    fresh.session();
    LinkState reused = fresh.link;
    ServerMaps maps;
    LinkOutput out;
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const LinkOutput want = fresh.feed(frames[i], 0.5);
        link_frame(reused, maps, frames[i], 0.5, out);
        EXPECT_EQ(out.publish, want.publish);
        EXPECT_EQ(out.send, want.send);
        EXPECT_EQ(out.log, want.log);
        EXPECT_EQ(out.reconnect_to, want.reconnect_to);
        EXPECT_EQ(reused, fresh.link);
    }
    // The cut frame was refused and the players of the frames that came whole are theirs.
    const auto players = [](const LinkOutput& o) {
        return std::get<ServerMsg::Update>(std::get<ServerMsg>(o.publish.at(0).value).value)
            .players;
    };
    EXPECT_EQ(players(fresh.feed(frames[0])), four.players);
    EXPECT_EQ(players(fresh.feed(frames[2])), two.players);
    EXPECT_EQ(fresh.feed(cut_four).log.size(), 1u);
}

TEST(Link, NoLogHoldsTheTokenOrTheResumeKey) {
    Script s;
    s.link = make_link("ws://jogo.example");  // the token is held back, with a warning
    s.open();
    s.feed(welcome(false));
    s.feed(bytes({0x14}));
    s.feed(frame_of({ServerMsg::MatchFound{Mode::Classic, "ws://outro.example", "t"}}));
    s.feed(frame_of(map_data("x", MapId{})));
    ServerMsg::CampaignState other;
    other.catalog_hash = 1;
    s.feed(frame_of({other}));
    s.feed(frame_of({ServerMsg::Closing{CloseCode{1}}}));
    s.close();
    s.open();
    s.feed(welcome(false));
    ASSERT_GE(s.logs.size(), 5u);

    const std::string hex = custom_map_id_hex(MapId{session_key()});
    std::string upper = hex;
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return static_cast<char>(std::toupper(c)); });
    const std::array<uint8_t, 16> key = session_key();
    const std::string raw(key.begin(), key.end());
    for (const LinkLog& log : s.logs) {
        EXPECT_EQ(log.text.find(TOKEN), std::string::npos) << log.text;
        EXPECT_EQ(log.text.find(hex), std::string::npos) << log.text;
        EXPECT_EQ(log.text.find(upper), std::string::npos) << log.text;
        EXPECT_EQ(log.text.find(raw), std::string::npos) << log.text;
    }
}

// Each address is read once: the host the checks see (the token rule, the redirect check) is
// the host the connection opens, or neither exists. Rows a hand-made split and a URL parser
// would read two ways are refused outright.
TEST(Link, EveryAddressGivesTheCheckAndTheConnectionOneHost) {
    using namespace std::string_literals;
    struct AddressCase {
        std::string name;
        std::string address;
        std::string host;  // empty: refused
        uint16_t port;
    };
    const std::vector<AddressCase> cases = {
        {"plain", "wss://jogo.example/ws", "jogo.example", 443},
        {"upper case", "WSS://JOGO.Example/ws", "jogo.example", 443},
        {"completed", "jogo.example:7878", "jogo.example", 7878},
        {"a port and a query", "ws://jogo.example:9001/sala?x=1", "jogo.example", 9001},
        {"IPv6", "ws://[::1]:7878/ws", "::1", 7878},
        {"IPv4 loopback", "ws://127.0.0.1/ws", "127.0.0.1", 80},
        {"punycode as typed", "wss://xn--jog-ooa.example/ws", "xn--jog-ooa.example", 443},
        {"a backslash before the user part", "wss://evil.example\\@jogo.example/ws", "", 0},
        {"a backslash as a path", "wss://evil.example\\jogo.example/ws", "", 0},
        {"a NUL", "wss://evil.example\0@jogo.example/ws"s, "", 0},
        {"a NUL at the end of the host", "wss://jogo.example\0.evil.example/ws"s, "", 0},
        {"user info", "wss://jogo.example@evil.example/ws", "", 0},
        {"user and password", "wss://ana:senha@jogo.example/ws", "", 0},
        {"an IDN host", "wss://jogö.example/ws", "", 0},
        {"a percent sign in the host", "wss://jogo%2eexample/ws", "", 0},
        {"a blank", "wss://jogo .example/ws", "", 0},
        {"a tab", "wss://jogo.example\t/ws", "", 0},
        {"a zone", "ws://[fe80::1%25eth0]:7878/ws", "", 0},
        {"a port too large", "wss://jogo.example:65536/ws", "", 0},
        {"port 0", "wss://jogo.example:0/ws", "", 0},
        {"a fragment", "wss://jogo.example/ws#sala", "", 0},
        {"no host", "wss:///ws", "", 0},
        {"another scheme", "https://jogo.example/ws", "", 0},
        // Read two ways: the parser's host after "ws:/", a split at the first "://" another.
        {"a host a split reads otherwise", "ws:/127.0.0.3://127.0.0.1:18766/ws", "", 0},
        {"a scheme a split reads otherwise", "ws:/jogo.example://outro.example/ws", "", 0},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LinkState link = make_link(c.address);
        // What the check sees.
        EXPECT_EQ(address_host(link.address), c.host);
        // What the connection opens.
        ASSERT_EQ(link.target.has_value(), !c.host.empty());
        if (link.target) {
            EXPECT_EQ(link.target->host, c.host);
            EXPECT_EQ(link.target->port, c.port);
        }
        // A redirect to it from the configured wss:// host is followed only to that host, over
        // wss:// again.
        Script s;
        s.session();
        const LinkOutput out =
            s.feed(frame_of({ServerMsg::MatchFound{Mode::Classic, c.address, "t-1"}}));
        const bool followed = out.reconnect_to.has_value();
        EXPECT_EQ(followed, c.host == "jogo.example" && link.target->scheme == "wss");
        if (followed) {
            EXPECT_EQ(s.link.target->host, "jogo.example");
        }
    }
}

}  // namespace
