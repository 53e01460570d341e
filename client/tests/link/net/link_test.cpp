// The game-server link against the loopback stand-in: what each kind of ending leaves, the
// server's frames that never reach the game, replacing and closing links, and the logs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/src/link/net/link.hpp"
#include "client/src/link/net/net.hpp"
#include "client/tests/link/net/link_support.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/silent_peer.hpp"
#include "protocol/tests/support/message_samples.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::net {
namespace {

using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;
using dunavrel_stand_in::Step;
using testing::count_frames;
using testing::events_until_closed;
using testing::LINK_DEADLINE;
using testing::wait_connected;

// Tells the worker's last event from the others; `events_until_closed` stops on the same variant,
// so a list that ran to its end has it at the back.
bool is_closed(const WorkerEvent& e) {
    return std::holds_alternative<WorkerEvent::Closed>(e.value);
}

Net net_for(const std::string& address, const std::string& trust_file = {}) {
    Net net;
    net.server_url = address;
    net.rules.config.name = "Ana";
    net.trust_file = trust_file;
    return net;
}

// Each case must give one `Closed` with no `Connected` before it, and one log line holding the
// case's text. The texts are fragments, since ports and the TLS library's wording vary around
// them.
TEST(ServerLink, FailuresEndWithTheirTextAndClosed) {
    dunavrel_stand_in::Options tls;
    tls.tls = true;
    StandIn secure(tls);
    // Copied from `tls`, so the two servers differ just in the certificate's name. The case that
    // uses `misnamed` also trusts its certificate file, which leaves the name as the reason to
    // refuse it.
    dunavrel_stand_in::Options other_name = tls;
    other_name.certificate_names = {"outro.example"};
    StandIn misnamed(other_name);
    const struct {
        std::string name;
        std::string address;
        std::string trust;
        std::string text;
    } cases[] = {
        {"hostless", "ws:///ws", "", "conexão encerrada: endereço sem servidor"},
        {"refused", "ws://127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port()) + "/ws",
         "", "conexão encerrada: 127.0.0.1:"},
        {"system roots only", secure.game_address(), "", "certificate verify failed"},
        {"another name", misnamed.game_address(), misnamed.certificate_file().string(),
         "certificate verify failed"},
        {"ws to a TLS server", "ws://127.0.0.1:" + std::to_string(secure.port()) + "/ws", "",
         "conexão encerrada: "},
    };
    for (const auto& c : cases) {
        // A new capture for each case, made before the link starts: the count of line ends below
        // then covers this case alone.
        dunavrel_client::testing::LogCapture log("dunavrel_client::net::transport");
        Net net = net_for(c.address, c.trust);
        start_server_link(net, LINK_CONNECTING);
        ASSERT_TRUE(net.link) << c.name;
        // Reads the worker's queue directly, with no pump between. A worker that sent nothing
        // within the deadline gives an empty list, and the size check stops the test.
        const auto events = events_until_closed(*net.link);
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_TRUE(is_closed(events[0])) << c.name;
        const std::string text = log.text();
        EXPECT_NE(text.find(c.text), std::string::npos) << c.name << ": " << text;
        // One line end means one line: a failure logged twice, by the opening and again by the
        // ending, would count 2.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.name << ": " << text;
        close_server_link(net);
    }
}

// A server's Close, or a frame refused, ends the worker though the server keeps its TCP
// connection: `Closed` comes, so the pump's reconnection starts.
TEST(ServerLink, AServerThatKeepsItsConnectionAfterClosingIsLeft) {
    using test_support::SilentPeer;
    // The first peer closes by itself; the other two send a frame the client has to refuse. All
    // three must look the same from the game's side: `Connected`, then `Closed`.
    for (const auto sends :
         {SilentPeer::Sends::Close, SilentPeer::Sends::MaskedFrame, SilentPeer::Sends::BadUtf8}) {
        SilentPeer peer(sends);
        Net net = net_for(peer.address());
        start_server_link(net, LINK_CONNECTING);
        ASSERT_TRUE(net.link);
        const auto events = events_until_closed(*net.link);
        ASSERT_EQ(events.size(), 2u) << static_cast<int>(sends);
        EXPECT_TRUE(std::holds_alternative<WorkerEvent::Connected>(events[0].value));
        EXPECT_TRUE(is_closed(events[1]));
        // Checked before `close_server_link`, so the drop the peer sees comes from the worker's
        // own ending and not from the test closing the link.
        EXPECT_TRUE(peer.wait_dropped(1, LINK_DEADLINE));
        // The client owes a Close frame in all three cases: as the reply to the peer's own, and as
        // the notice that goes with refusing a masked or badly encoded frame.
        EXPECT_TRUE(peer.answered_with_close());
        close_server_link(net);
    }
}

TEST(ServerLink, OpensOverTlsWithTheTrustStore) {
    dunavrel_stand_in::Options options;
    options.tls = true;
    StandIn stand_in(options);
    Net net = net_for(stand_in.game_address(), stand_in.certificate_file().string());
    EXPECT_TRUE(testing::start_connected(net, stand_in.game_address()));
    close_server_link(net);
}

TEST(ServerLink, ServerFramesTheGameNeverSees) {
    // A well-formed server message, followed by its bytes as `marker`. Placed after the frame
    // under test, it shows whether the session went on: it arrives when the frame was skipped or
    // answered, and must not when the frame ended the link.
    const Step welcome = dunavrel_stand_in::server_message(
        dunavrel_protocol::testing::sample_server_msgs().front().msg);
    const std::vector<uint8_t> marker = welcome.bytes;
    // 300 * 1024 = 307200 bytes. The content does not matter, because the size alone has to end
    // the session before anything is decoded from it.
    const std::vector<uint8_t> big(300 * 1024, 1);
    const struct {
        std::string name;
        std::vector<Step> script;
        size_t frames;  // of `marker`, before Closed
        bool pong;
    } cases[] = {
        {"ping answered", {{Step::Kind::Ping}, {Step::Kind::Frame, marker}}, 1, true},
        {"text ignored", {{Step::Kind::Text, {'o', 'i'}}, {Step::Kind::Frame, marker}}, 1, false},
        {"300 KiB ends the session",
         {{Step::Kind::Frame, big}, {Step::Kind::Frame, marker}},
         0,
         false},
        {"masked frame refused",
         {{Step::Kind::Masked, {1, 2}}, {Step::Kind::Frame, marker}},
         0,
         false},
        {"close with a code", {{Step::Kind::Close, {}, 1000}}, 0, false},
        {"close without a code", {{Step::Kind::Close}}, 0, false},
        {"abrupt drop", {{Step::Kind::Drop}}, 0, false},
    };
    for (const auto& c : cases) {
        dunavrel_stand_in::Options options;
        options.script = c.script;
        StandIn stand_in(options);
        Net net = net_for(stand_in.game_address());
        // `start_connected` takes the `Connected` off the queue, so the lists read below begin
        // with whatever the script caused.
        ASSERT_TRUE(testing::start_connected(net, stand_in.game_address())) << c.name;
        // With no frame expected, reads up to `Closed`. `count_frames` then covers both the
        // offending frame and the marker behind it: 0 means that neither reached the game.
        if (c.frames == 0) {
            const auto events = events_until_closed(*net.link);
            ASSERT_FALSE(events.empty()) << c.name;
            EXPECT_TRUE(is_closed(events.back())) << c.name;
            EXPECT_EQ(count_frames(events), 0u) << c.name;
        } else {
            // Stops after one event. Had the ping or the text been passed on, it would stand here
            // in place of the marker, as it was sent first.
            const auto events = events_until_closed(*net.link, 1);
            ASSERT_EQ(events.size(), 1u) << c.name;
            EXPECT_EQ(testing::frame_bytes(events[0]), marker) << c.name;
        }
        // The Pong is seen on the server's side, which records it in its own time, so the check
        // waits for the record instead of reading the list once.
        if (c.pong) {
            EXPECT_TRUE(stand_in.wait_for([](const auto& records) {
                return std::ranges::any_of(
                    records, [](const Record& r) { return r.kind == Record::Kind::Pong; });
            })) << c.name;
        }
        close_server_link(net);
    }
}

TEST(ServerLink, ReplacingSendsTheOldCloseAndHidesItsClosed) {
    StandIn stand_in({});
    Net net = net_for(stand_in.game_address());
    ASSERT_TRUE(testing::start_connected(net, stand_in.game_address()));
    start_server_link(net, LINK_CONNECTING);
    ASSERT_TRUE(net.link);
    // The old worker closes in the background, so its end has to be awaited before the records can
    // be judged.
    ASSERT_TRUE(stand_in.wait_for([](const auto& records) {
        return std::ranges::any_of(records, [](const Record& r) {
            return r.kind == Record::Kind::Closed && r.connection == 0;
        });
    }));
    // The replaced link leaves without a close code.
    for (const auto& r : stand_in.records()) {
        if (r.kind == Record::Kind::Closed) {
            EXPECT_FALSE(r.close_code.has_value());
        }
    }
    // The new link hears only its own worker: connected, nothing closed.
    ASSERT_TRUE(wait_connected(*net.link));
    // The queue belongs to the new link. A `Closed` from the replaced worker showing up here would
    // make the pump take the new link for lost.
    EXPECT_FALSE(net.link->from_worker.try_receive().has_value());
    close_server_link(net);
    EXPECT_TRUE(testing::workers_gone());
}

// Nothing waits for `Connected`, so a close can catch its worker at whatever stage of the opening
// it has reached. The threads are counted after the last cycle, when many may still be ending.
TEST(ServerLink, StartAndCloseCyclesLeaveNoWorker) {
    StandIn stand_in({});
    Net net = net_for(stand_in.game_address());
    for (int i = 0; i < 200; ++i) {
        start_server_link(net, LINK_CONNECTING);
        ASSERT_TRUE(net.link);
        close_server_link(net);
    }
    EXPECT_TRUE(testing::workers_gone());
}

// No link is started, so the address is never contacted. The fields are first set to values unlike
// those expected after a reset, or a field that was never cleared would pass.
TEST(ServerLink, CloseWithoutLinkClearsOnlyTheSession) {
    Net net = net_for("ws://jogo.example/ws");
    net.rules.config.token = "conta";
    net.rules.resume_key = std::array<uint8_t, 16>{1};
    net.rules.room = dunavrel_protocol::RoomView{};
    net.rules.ping_samples = {40, 30};
    pending(net).push_back(ClientMsg{ClientMsg::LeaveRoom{}});
    net.link_state = LINK_RESUMING;
    net.link_up = true;
    net.last_error = DisconnectReason{DisconnectKind::Lost, {}};
    net.retry_at = 12.5;
    net.keep_open = true;
    net.no_auto_reconnect = true;
    net.matched_mode = 2;
    close_server_link(net);
    EXPECT_FALSE(net.link);
    EXPECT_EQ(net.link_state, LINK_IDLE);
    EXPECT_FALSE(net.link_up);
    EXPECT_FALSE(net.rules.resume_key);
    EXPECT_FALSE(net.rules.room);
    // `ping_ms` reads from the samples set above (40 and 30); having no value shows that they went
    // with the session.
    EXPECT_FALSE(ping_ms(net));
    EXPECT_TRUE(pending(net).empty());
    EXPECT_EQ(net.matched_mode, 255);
    // What stays.
    EXPECT_EQ(net.last_error, (DisconnectReason{DisconnectKind::Lost, {}}));
    // The retry time and the reconnection flags outlive a close, as do the address, the name and
    // the token: they belong to the player and the next attempt, not to the session that ended.
    EXPECT_EQ(net.retry_at, 12.5);
    EXPECT_TRUE(net.keep_open);
    EXPECT_TRUE(net.no_auto_reconnect);
    EXPECT_EQ(net.server_url, "ws://jogo.example/ws");
    EXPECT_EQ(net.rules.config.name, "Ana");
    EXPECT_EQ(net.rules.config.token, "conta");
}

// Two separate outcomes are checked: whether the loss is published, and whether automatic
// reconnection is switched off. A keeper without a room loses its link silently; a keeper in a
// room, or a player's link, publishes. Code 3 switches reconnection off in either case, code 2
// does not.
TEST(ServerLink, LosingTheLink) {
    const DisconnectReason lost{DisconnectKind::Lost, {}};
    const DisconnectReason closed{DisconnectKind::Closed, {}};
    const struct {
        std::string name;
        bool keeper;
        bool room;
        DisconnectReason reason;
        uint8_t close_code;
        bool publishes;
        bool no_auto_reconnect;
    } cases[] = {
        {"keeper without a room", true, false, lost, 255, false, false},
        {"keeper in a room", true, true, lost, 255, true, false},
        {"player's link", false, false, lost, 255, true, false},
        {"closed with code 3", false, false, closed, 3, true, true},
        {"keeper, closed with code 3", true, false, closed, 3, false, true},
        {"closed with code 2", false, false, closed, 2, true, false},
    };
    StandIn stand_in({});
    for (const auto& c : cases) {
        Net net = net_for(stand_in.game_address());
        net.now = 100.0;
        net.keep_open = c.keeper;
        if (c.room) net.rules.room = dunavrel_protocol::RoomView{};
        // An earlier error of another kind, so that a silent loss can be told from one that
        // overwrote `last_error`.
        const DisconnectReason before{DisconnectKind::Unreachable, {}};
        net.last_error = before;
        start_server_link(net, LINK_CONNECTING);
        ASSERT_TRUE(net.link);
        // Set by hand on the link, in place of a code received from the server; the reason gets
        // the same code below, so the two agree.
        net.link->close_code = c.close_code;
        DisconnectReason reason = c.reason;
        if (reason.kind == DisconnectKind::Closed) reason.close.code = c.close_code;
        std::vector<NetEvent> events;
        lose_server_link(net, reason, events);
        EXPECT_FALSE(net.link) << c.name;
        // The clock stands at 100, so the retry falls 30 s later plus a jitter under 4 s: from 130
        // up to, not including, 134.
        EXPECT_GE(net.retry_at, 130.0) << c.name;
        EXPECT_LT(net.retry_at, 134.0) << c.name;
        EXPECT_EQ(net.no_auto_reconnect, c.no_auto_reconnect) << c.name;
        // A published loss gives one `Ended` and stores the same reason in `last_error`; a silent
        // one must do neither.
        if (c.publishes) {
            ASSERT_EQ(events.size(), 1u) << c.name;
            EXPECT_EQ(events[0], (NetEvent{NetEvent::Ended{reason}})) << c.name;
            EXPECT_EQ(net.last_error, reason) << c.name;
        } else {
            EXPECT_TRUE(events.empty()) << c.name;
            EXPECT_EQ(net.last_error, before) << c.name;
        }
    }
    EXPECT_TRUE(testing::workers_gone());
}

// The program may end while links are still closing: the exit waits for their threads
// instead of tearing OpenSSL and the loggers down under them.
TEST(ServerLink, ExitingWhileLinksCloseEndsCleanly) {
    // The "threadsafe" style runs the test binary again for the child instead of going on from a
    // bare fork, which would carry over only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dunavrel_stand_in::Options options;
            options.tls = true;
            StandIn plain({});
            StandIn secure(options);
            for (int i = 0; i < 8; ++i) {
                // Odd turns go over TLS and even ones plain, four of each. Each `Net` dies at the
                // end of its turn, right after its link was started.
                Net net = i % 2 ? net_for(secure.game_address(), secure.certificate_file().string())
                                : net_for(plain.game_address());
                start_server_link(net, LINK_CONNECTING);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The expected values are the part of the wall clock within the second, stretched to four seconds
// and rounded down: 1'250'000'000 ns keeps 250'000'000, a quarter of a second, and gives 1000 ms.
// 999'999'999 gives 3999, so 4000 is not reached, and a time before the epoch gives 0.
TEST(ServerLink, RetryJitterFromTheWallClock) {
    const struct {
        int64_t wall_ns;
        uint32_t ms;
    } cases[] = {
        {0, 0},         {-5, 0}, {500'000'000, 2000}, {999'999'999, 3999}, {1'250'000'000, 1000},
        {1'000'000, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(retry_jitter_ms(c.wall_ns), c.ms) << c.wall_ns;
}

// Takes the token through the paths that could log it: an address holding it, a failed opening, a
// sent `Hello`, and the loss of the link.
TEST(ServerLink, NoLogLineHoldsTheTokenOrTheUserPart) {
    const std::string token = "tok-7f3a9c";
    dunavrel_client::testing::LogCapture net_log("dunavrel_client::net");
    dunavrel_client::testing::LogCapture transport_log("dunavrel_client::net::transport");
    dunavrel_stand_in::Options options;
    options.script = {{Step::Kind::Wait}, {Step::Kind::Drop}};
    StandIn stand_in(options);
    const std::vector<std::string> addresses{
        "ws://ana:" + token + "@127.0.0.1/ws",  // does not parse
        "ws:///ws",                             // no server
        "ws://127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port()) + "/ws",
        stand_in.game_address(),  // opens, then dropped by the server
    };
    for (const auto& address : addresses) {
        Net net = net_for(address);
        net.rules.config.token = token;
        start_server_link(net, LINK_CONNECTING);
        // An address that does not parse leaves no link to send on, yet its log line still counts
        // for the checks at the end.
        if (net.link) {
            send_to_server(net, ClientMsg{ClientMsg::LeaveRoom{}});
            const auto first = events_until_closed(*net.link, 1);
            if (!first.empty() && std::holds_alternative<WorkerEvent::Connected>(first[0].value)) {
                net.link_up = true;
                send_to_server(net, ClientMsg{ClientMsg::Hello{24, "Ana", {}, token}});
                (void)events_until_closed(*net.link);
            }
        }
        std::vector<NetEvent> events;
        lose_server_link(net, DisconnectReason{DisconnectKind::Lost, {}}, events);
    }
    const std::string lines = net_log.text() + transport_log.text();
    // The refused address is logged without its user part. This check and the next also prove that
    // the captures hold lines, as the two absence checks after them would pass on an empty text.
    EXPECT_NE(lines.find("não abriu a conexão com ws://127.0.0.1/ws: usuário no endereço"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("conexão encerrada"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(token), std::string::npos) << lines;
    EXPECT_EQ(lines.find("ana:"), std::string::npos) << lines;
}

}  // namespace
}  // namespace dunavrel_client::net
