// The relay link against the stand-in's relay on loopback: what it connects to, what it
// delivers and what ends it, and what it logs (never an address's user part, a code or a token).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/silent_peer.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::remote_pad {
namespace {

using dunavrel_stand_in::PadRelay;
using dunavrel_stand_in::PadRelayOptions;
using dunavrel_stand_in::PadStep;
using dunavrel_stand_in::StandIn;
using Kind = PadLinkEvent::Kind;

// Tests that expect a line and tests that expect none capture this same logger. The former show
// that the latter listen in the right place.
constexpr const char* LOGGER = "dunavrel_client::remote_pad::text_transport";
// An upper limit for the waiting loops, not a pause: they return as soon as the event they want
// arrives.
constexpr auto DEADLINE = std::chrono::seconds(10);

// The link's events until its `Closed` (or the deadline).
std::vector<PadLinkEvent> until_closed(PadLink& link) {
    // Gathers whole batches until the last event held is `Closed`. At the deadline it returns what
    // it has, so a link that never closes fails the caller's comparison and does not hang the run.
    std::vector<PadLinkEvent> events;
    const auto end = std::chrono::steady_clock::now() + DEADLINE;
    while (std::chrono::steady_clock::now() < end) {
        (void)link.wait(std::chrono::milliseconds(100));
        for (auto& e : link.take()) events.push_back(std::move(e));
        // Looking at the last event is enough because `Closed` is expected to be the final one. An
        // event after it would keep the loop going and show up in the result.
        if (!events.empty() && events.back().kind == Kind::Closed) break;
    }
    return events;
}

// The events until one of `kind`, that one included.
std::vector<PadLinkEvent> until(PadLink& link, Kind kind) {
    std::vector<PadLinkEvent> events;
    const auto end = std::chrono::steady_clock::now() + DEADLINE;
    while (std::chrono::steady_clock::now() < end) {
        (void)link.wait(std::chrono::milliseconds(100));
        // Takes one event at a time so that those after the wanted one stay queued in the link.
        // Tests call this repeatedly on one link, and a plain `take()` would swallow the messages
        // that the next call waits for.
        for (auto& e : link.take(1)) events.push_back(std::move(e));
        // `Closed` also stops the loop, whatever was asked for, so a caller has to look at the
        // last event's kind before trusting its text.
        if (!events.empty() && (events.back().kind == kind || events.back().kind == Kind::Closed))
            break;
    }
    return events;
}

std::vector<Kind> kinds(const std::vector<PadLinkEvent>& events) {
    std::vector<Kind> out;
    for (const auto& e : events) out.push_back(e.kind);
    return out;
}

struct Relay {
    // The lambda that builds the server's options reads `relay`, so `relay` must be declared
    // before `stand_in`: members are initialised in declaration order, whatever the order written
    // here.
    explicit Relay(PadRelayOptions options = {}, bool tls = false)
        : relay(std::make_shared<PadRelay>(std::move(options))), stand_in([&] {
              dunavrel_stand_in::Options o;
              o.tls = tls;
              o.pad_relay = relay;
              return o;
          }()) {}
    // The scheme follows the server: a certificate file exists only with TLS, so its empty path
    // means `ws`. The TLS test passes "localhost" as the host instead of the default address.
    std::string url(const std::string& host = "127.0.0.1") const {
        return std::string(stand_in.certificate_file().empty() ? "ws" : "wss") + "://" + host +
               ":" + std::to_string(stand_in.port()) + "/ws/pad";
    }
    // Keeps the texts sent by clients, in the order recorded, and leaves out the relay's own
    // answers.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const auto& r : relay->records())
            if (r.from_client) out.push_back(r.text);
        return out;
    }
    std::shared_ptr<PadRelay> relay;
    StandIn stand_in;
};

// A null token asks for a new session. Reopening an existing one sends the same message with the
// token that `Hosted` gave.
const std::string HOST_OPEN = R"({"accepting":true,"t":"host_open","token":null})";

TEST(PadLinkRelay, LocalhostReachesTheLoopbackQuietly) {
    testing::LogCapture log(LOGGER);
    Relay relay;
    {
        auto link = start_pad_relay(relay.url("localhost"));
        ASSERT_TRUE(link);
        EXPECT_EQ(kinds(until(*link, Kind::Connected)), std::vector<Kind>{Kind::Connected});
        EXPECT_EQ(link->state(), PadLinkState::Open);
    }  // dropped
    // Leaving the block drops the link, but the server notices that on its own time. Waiting for
    // its `Ended` record keeps the log from being read while the connection is still going down.
    ASSERT_TRUE(relay.stand_in.wait_for([](const auto& records) {
        for (const auto& r : records)
            if (r.kind == dunavrel_stand_in::Record::Kind::Ended) return true;
        return false;
    }));
    EXPECT_EQ(log.text(), "") << "a link the game dropped ends without a line";
}

TEST(PadLinkRelay, ASilentHandshakeEndsAtItsDeadline) {
    testing::LogCapture log(LOGGER);
    PadRelayOptions silent;
    silent.silent = true;
    Relay relay(silent);
    PadLinkOptions options;
    // Far below the 10 s `DEADLINE`, so the `Closed` comes from the link's own limit and not from
    // the test giving up. It arrives with no `Connected` before it, since the handshake was never
    // answered.
    options.handshake_deadline = std::chrono::milliseconds(200);
    auto link = start_pad_relay(relay.url(), options);
    ASSERT_TRUE(link);
    EXPECT_EQ(kinds(until_closed(*link)), std::vector<Kind>{Kind::Closed});
    EXPECT_NE(log.text().find("pad ws encerrado: "), std::string::npos);
}

TEST(PadLinkRelay, TextsQueuedWhileConnectingGoOutInOrder) {
    Relay relay;
    auto link = start_pad_relay(relay.url());
    ASSERT_TRUE(link);
    const std::vector<std::string> texts = {HOST_OPEN, R"({"n":1,"t":"ping"})",
                                            R"({"n":2,"t":"ping"})"};
    // `send` accepts texts before the link is open and returns true for them. They wait in the
    // link until the handshake is done.
    for (const auto& t : texts) EXPECT_TRUE(link->send(t));
    const auto connected = until(*link, Kind::Connected);
    EXPECT_EQ(kinds(connected), std::vector<Kind>{Kind::Connected});
    (void)until(*link, Kind::Text);
    // The text skipped just above is the answer to `HOST_OPEN`. The pings are answered in the
    // order they were queued, 1 and then 2.
    EXPECT_EQ(read_host_server_msg(until(*link, Kind::Text).back().text),
              HostServerMsg(host_msg::Pong{1}));
    EXPECT_EQ(read_host_server_msg(until(*link, Kind::Text).back().text),
              HostServerMsg(host_msg::Pong{2}));
    // Read after the second pong, which shows that the relay has already handled all three texts,
    // so the list is complete.
    EXPECT_EQ(relay.heard(), texts);
}

TEST(PadLinkRelay, AHostIsHostedAndItsPingAnswered) {
    Relay relay;
    auto link = start_pad_relay(relay.url());
    ASSERT_TRUE(link);
    link->send(HOST_OPEN);
    link->send(R"({"n":42,"t":"ping"})");
    const auto events = until(*link, Kind::Text);
    ASSERT_EQ(events.back().kind, Kind::Text);
    const auto hosted = read_host_server_msg(events.back().text);
    // The reader gives nothing for a malformed text, so the optional is checked before the
    // alternative held in it.
    ASSERT_TRUE(hosted && std::holds_alternative<host_msg::Hosted>(*hosted));
    const auto& h = std::get<host_msg::Hosted>(*hosted);
    EXPECT_TRUE(is_pad_code(h.code));
    EXPECT_EQ(h.token.size(), 32u);
    EXPECT_EQ(h.slots.size(), 4u);
    const auto pong = until(*link, Kind::Text);
    EXPECT_EQ(read_host_server_msg(pong.back().text), HostServerMsg(host_msg::Pong{42}));
}

// The host's next message as read, none when the link gave no text.
std::optional<HostServerMsg> next_host_msg(PadLink& link) {
    // Reads one text and leaves later ones queued, so successive calls walk through the host's
    // messages in order. Events before the text, such as `Connected`, are passed over.
    const auto events = until(link, Kind::Text);
    if (events.empty() || events.back().kind != Kind::Text) return std::nullopt;
    return read_host_server_msg(events.back().text);
}

TEST(PadLinkRelay, StandInPhonesHoldANewSessionsFirstFreeSlots) {
    PadRelayOptions options;
    // Two phones from slot 1 sit in slots 1 and 2, leaving 0 and 3 free.
    options.first_slot = 1;
    options.phones = 2;
    Relay relay(options);
    auto started = start_pad_relay(relay.url());
    ASSERT_TRUE(started);
    // Held in an optional so that the test can drop the host's link halfway through with
    // `reset()`.
    std::optional<PadLink> host = std::move(*started);
    host->send(HOST_OPEN);
    const auto hosted = next_host_msg(*host);
    ASSERT_TRUE(hosted && std::holds_alternative<host_msg::Hosted>(*hosted));
    const auto session = std::get<host_msg::Hosted>(*hosted);
    // The answer to a new session lists its slots before the phones sit down. They arrive
    // afterwards as separate `PadJoined` messages.
    for (const auto& slot : session.slots) EXPECT_FALSE(slot.connected) << slot.slot;
    EXPECT_EQ(next_host_msg(*host), HostServerMsg(host_msg::PadJoined{1}));
    EXPECT_EQ(next_host_msg(*host), HostServerMsg(host_msg::PadJoined{2}));

    // A real pad takes the slot after the phones.
    auto pad = start_pad_relay(relay.url());
    ASSERT_TRUE(pad);
    pad->send(R"({"code":")" + session.code + R"(","t":"pad_join","token":null})");
    const auto joined = until(*pad, Kind::Text);
    ASSERT_EQ(joined.back().kind, Kind::Text);
    const auto reply = read_pad_server_msg(joined.back().text);
    ASSERT_TRUE(reply && std::holds_alternative<pad_msg::Joined>(*reply)) << joined.back().text;
    // Slot 0 is free too, but the pad gets 3: the relay seats it from the phones' side onward.
    EXPECT_EQ(std::get<pad_msg::Joined>(*reply).slot, 3u);
    EXPECT_EQ(next_host_msg(*host), HostServerMsg(host_msg::PadJoined{3}));

    // The host back by its token finds the phones still there, seated no second time.
    host.reset();
    auto back = start_pad_relay(relay.url());
    ASSERT_TRUE(back);
    back->send(R"({"accepting":true,"t":"host_open","token":")" + session.token + R"("})");
    // Sent right behind the reopening so that its pong marks the end of the relay's answer. If the
    // phones were seated again, a `PadJoined` would come before the pong.
    back->send(R"({"n":7,"t":"ping"})");
    const auto reopened = next_host_msg(*back);
    ASSERT_TRUE(reopened && std::holds_alternative<host_msg::Hosted>(*reopened));
    const auto& again = std::get<host_msg::Hosted>(*reopened);
    EXPECT_EQ(again.code, session.code);
    std::vector<bool> connected;
    for (const auto& slot : again.slots) connected.push_back(slot.connected);
    // The seats outlive the host's link: slots 1 and 2 are the phones, 3 the real pad, and 0 was
    // never taken.
    EXPECT_EQ(connected, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(next_host_msg(*back), HostServerMsg(host_msg::Pong{7}))
        << "no phone joins the reopened session again";
}

// A pad's answer to its "pad_join" of `code`, none when the link gave no text.
std::optional<PadServerMsg> join(Relay& relay, const std::string& code) {
    // The pad's link is local and drops when this function returns. Its seat stays taken all the
    // same, as the caller that fills the last slot and then gets "full" shows.
    auto pad = start_pad_relay(relay.url());
    if (!pad) return std::nullopt;
    pad->send(R"({"code":")" + code + R"(","t":"pad_join","token":null})");
    const auto events = until(*pad, Kind::Text);
    if (events.empty() || events.back().kind != Kind::Text) return std::nullopt;
    return read_pad_server_msg(events.back().text);
}

// The first session gets the fixed code, a later one a code of its own; the phones lost at once
// keep their places, which a new pad never takes.
TEST(PadLinkRelay, TheFirstSessionsFixedCodeAndThePhonesLostAtOnce) {
    PadRelayOptions options;
    options.phones = 2;
    // One phone more than the two that stay: it joins as slot 2 and leaves at once with the reason
    // "timeout", which gives the four messages in `seated`.
    options.dropped = 1;
    options.first_code = "KQ7M";
    Relay relay(options);
    const std::vector<HostServerMsg> seated = {host_msg::PadJoined{0}, host_msg::PadJoined{1},
                                               host_msg::PadJoined{2},
                                               host_msg::PadLeft{2, "timeout"}};
    std::vector<std::string> codes;
    std::vector<PadLink> hosts;  // held open, so that each session keeps its host
    // Two hosts each open with a null token, so the relay starts two sessions. Both must seat
    // their phones the same way, but the fixed code goes to the first.
    for (int i = 0; i < 2; ++i) {
        auto host = start_pad_relay(relay.url());
        ASSERT_TRUE(host);
        host->send(HOST_OPEN);
        const auto hosted = next_host_msg(*host);
        ASSERT_TRUE(hosted && std::holds_alternative<host_msg::Hosted>(*hosted));
        codes.push_back(std::get<host_msg::Hosted>(*hosted).code);
        std::vector<HostServerMsg> heard;
        // Asks for exactly as many messages as are expected. One that is missing or unreadable
        // leaves `heard` shorter, and the comparison fails.
        for (size_t n = 0; n < seated.size(); ++n)
            if (const auto msg = next_host_msg(*host)) heard.push_back(*msg);
        EXPECT_EQ(heard, seated) << "session " << i;
        hosts.push_back(std::move(*host));
    }
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], "KQ7M");
    EXPECT_NE(codes[1], "KQ7M") << "the fixed code is the first session's alone";
    EXPECT_TRUE(is_pad_code(codes[1])) << codes[1];

    const auto reply = join(relay, "KQ7M");
    ASSERT_TRUE(reply && std::holds_alternative<pad_msg::Joined>(*reply));
    EXPECT_EQ(std::get<pad_msg::Joined>(*reply).slot, 3u) << "the lost phone's slot is kept";
    // The join is announced to the host of the session whose code was used, here the first one.
    EXPECT_EQ(next_host_msg(hosts[0]), HostServerMsg(host_msg::PadJoined{3}));
    // Slots 0 and 1 hold phones, 2 is kept for the lost one and 3 went to the pad before, so none
    // of the four is left.
    const auto full = join(relay, "KQ7M");
    EXPECT_EQ(full, PadServerMsg(pad_msg::Err{"full"}));
}

// The stand-in game's session is open before any host: a pad joins it after its phones and
// gets the match's state; another code is still unknown.
TEST(PadLinkRelay, AStandInGamesMatchSessionIsOpenFromTheStart) {
    PadRelayOptions options;
    options.phones = 1;
    options.match_code = "DB2Q";
    Relay relay(options);
    // No `host_open` has been sent to this relay, so the session found here was not made by a
    // host.
    const auto reply = join(relay, "DB2Q");
    ASSERT_TRUE(reply && std::holds_alternative<pad_msg::Joined>(*reply));
    const auto& joined = std::get<pad_msg::Joined>(*reply);
    // The single phone has slot 0, so the pad gets the next one.
    EXPECT_EQ(joined.slot, 1u);
    EXPECT_EQ(joined.state.ui, "match");
    ASSERT_EQ(joined.state.slots.size(), 4u);
    for (const auto& slot : joined.state.slots) EXPECT_TRUE(slot.active);
    EXPECT_EQ(join(relay, "KQ7M"), PadServerMsg(pad_msg::Err{"not_found"}));
}

TEST(PadLinkRelay, MessagesUpToTheCapAreDelivered) {
    // A short text between the two large ones. Its arrival shows that a message of exactly the cap
    // does no harm to what follows it.
    const std::string marker = R"({"t":"marker"})";
    PadRelayOptions script;
    // Played after the relay has answered `HOST_OPEN`. The last two large texts differ by one
    // byte: `PAD_MESSAGE_CAP` is still delivered, while `PAD_MESSAGE_CAP + 1` ends the link
    // without being delivered.
    script.host_script = {
        {PadStep::Kind::Binary, "bin"},
        {PadStep::Kind::Ping, ""},
        {PadStep::Kind::Pong, ""},
        {PadStep::Kind::Text, std::string(PAD_MESSAGE_CAP, 'x')},
        {PadStep::Kind::Text, marker},
        {PadStep::Kind::Text, std::string(PAD_MESSAGE_CAP + 1, 'y')},
    };
    Relay relay(script);
    testing::LogCapture log(LOGGER);
    auto link = start_pad_relay(relay.url());
    ASSERT_TRUE(link);
    link->send(HOST_OPEN);
    const auto events = until_closed(*link);
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Connected, Kind::Text, Kind::Text, Kind::Text,
                                                Kind::Closed}))
        << "binary, ping and pong give nothing";
    // Index 0 is `Connected` and 1 the answer to `HOST_OPEN`, so the scripted texts start at 2.
    EXPECT_EQ(events[2].text.size(), PAD_MESSAGE_CAP);
    EXPECT_EQ(events[3].text, marker);
    EXPECT_NE(log.text().find("pad ws encerrado: "), std::string::npos) << "too big ends it";
}

TEST(PadLinkRelay, TheRelayClosingEndsTheLinkQuietly) {
    testing::LogCapture log(LOGGER);
    PadRelayOptions closing;
    // The relay answers the host first and then closes, hence the one `Text` before `Closed`. A
    // regular close is no error and logs nothing.
    closing.host_script = {{PadStep::Kind::Close, ""}};
    Relay relay(closing);
    auto link = start_pad_relay(relay.url());
    ASSERT_TRUE(link);
    link->send(HOST_OPEN);
    EXPECT_EQ(kinds(until_closed(*link)),
              (std::vector<Kind>{Kind::Connected, Kind::Text, Kind::Closed}));
    EXPECT_EQ(log.text(), "");
}

// A relay's Close, or a frame refused, ends the link though the relay keeps its TCP connection.
TEST(PadLinkRelay, ARelayThatKeepsItsConnectionAfterClosingIsLeft) {
    using test_support::SilentPeer;
    // A Close is an ordinary end and stays quiet. The other two break the WebSocket protocol, in
    // which a server must not mask its frames and a text must be valid UTF-8, so they are logged.
    const struct {
        SilentPeer::Sends sends;
        bool logged;
    } cases[] = {{SilentPeer::Sends::Close, false},
                 {SilentPeer::Sends::MaskedFrame, true},
                 {SilentPeer::Sends::BadUtf8, true}};
    for (const auto& c : cases) {
        testing::LogCapture log(LOGGER);
        SilentPeer peer(c.sends);
        auto link = start_pad_relay("ws://127.0.0.1:" + std::to_string(peer.port()) + "/ws/pad");
        ASSERT_TRUE(link);
        EXPECT_EQ(kinds(until_closed(*link)), (std::vector<Kind>{Kind::Connected, Kind::Closed}))
            << static_cast<int>(c.sends);
        // The peer does not hang up by itself, so the connection can only go down from the link's
        // side. Without that, a link could report `Closed` and still hold its socket.
        EXPECT_TRUE(peer.wait_dropped(1, DEADLINE));
        // Holds for all three cases: the link replies with a Close frame even when it is the one
        // refusing.
        EXPECT_TRUE(peer.answered_with_close());
        EXPECT_EQ(log.text().find("pad ws encerrado: ") != std::string::npos, c.logged)
            << log.text();
    }
}

TEST(PadLinkRelay, NothingSecretIsLogged) {
    testing::LogCapture log(LOGGER);
    // Nothing accepts connections on this port, so the link ends with `Closed` alone, and with a
    // log line whose text can be searched.
    const uint16_t port = dunavrel_stand_in::refusing_port();
    const std::string with_user = "ws://ana:segredo@127.0.0.1:" + std::to_string(port) + "/ws/pad";
    EXPECT_FALSE(start_pad_relay(with_user)) << "a user part is refused before any thread";
    // Unlike a user part, a query is accepted by the start. The connection then fails, which is
    // when an address could slip into the log.
    auto link = start_pad_relay("ws://127.0.0.1:" + std::to_string(port) + "/ws/pad?token=TK123");
    ASSERT_TRUE(link);
    // Queued on a link that never opens. The code and token in it must not appear when the unsent
    // text is given up.
    link->send(R"({"code":"WXYZ","t":"pad_join","token":"TK123"})");
    EXPECT_EQ(kinds(until_closed(*link)), std::vector<Kind>{Kind::Closed});
    const std::string text = log.text();
    EXPECT_NE(text.find("pad ws encerrado: "), std::string::npos);
    for (const char* secret : {"segredo", "ana", "TK123", "WXYZ", "token"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(PadLinkRelay, SecureRelays) {
    Relay relay({}, true);
    {
        PadLinkOptions trusted;
        trusted.trust_file = relay.stand_in.certificate_file().string();
        auto link = start_pad_relay(relay.url("localhost"), trusted);
        ASSERT_TRUE(link);
        EXPECT_EQ(kinds(until(*link, Kind::Connected)), std::vector<Kind>{Kind::Connected});
    }
    // Starts after the trusted link's block has ended, so the line looked for below belongs to the
    // untrusted link.
    testing::LogCapture log(LOGGER);
    // Same server and address as before, but without the trust file, so trust is the one thing
    // that differs. The link closes without ever reporting `Connected`.
    auto untrusted = start_pad_relay(relay.url("localhost"));
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(kinds(until_closed(*untrusted)), std::vector<Kind>{Kind::Closed})
        << "a certificate that does not check ends the link";
    EXPECT_NE(log.text().find("pad ws encerrado: "), std::string::npos);
}

TEST(PadLinkRelay, AWrongCodeIsNotFoundAndAPadsInputReachesTheHost) {
    Relay relay;
    auto host = start_pad_relay(relay.url());
    ASSERT_TRUE(host);
    host->send(HOST_OPEN);
    const auto hosted = until(*host, Kind::Text);
    const auto code = std::get<host_msg::Hosted>(*read_host_server_msg(hosted.back().text)).code;

    auto wrong = start_pad_relay(relay.url());
    ASSERT_TRUE(wrong);
    wrong->send(R"({"code":"ZZZZ","t":"pad_join","token":null})");
    EXPECT_EQ(read_pad_server_msg(until(*wrong, Kind::Text).back().text),
              PadServerMsg(pad_msg::Err{"not_found"}));

    auto pad = start_pad_relay(relay.url());
    ASSERT_TRUE(pad);
    pad->send(R"({"code":")" + code + R"(","t":"pad_join","token":null})");
    const auto joined = read_pad_server_msg(until(*pad, Kind::Text).back().text);
    ASSERT_TRUE(joined && std::holds_alternative<pad_msg::Joined>(*joined));
    EXPECT_EQ(std::get<pad_msg::Joined>(*joined).slot, 0u);
    // The pad does not name its slot. The relay adds it on the way to the host, so `b` 1 and `s` 1
    // from slot 0 arrive as `Input{0, 1, 1u}`.
    pad->send(R"({"b":1,"s":1,"t":"in"})");
    // The host has not read since `Hosted`, so the pad's joining is still queued ahead of its
    // input and must be taken first.
    EXPECT_EQ(read_host_server_msg(until(*host, Kind::Text).back().text),
              HostServerMsg(host_msg::PadJoined{0}));
    EXPECT_EQ(read_host_server_msg(until(*host, Kind::Text).back().text),
              HostServerMsg(host_msg::Input{0, 1, 1u}));
}

}  // namespace
}  // namespace dunavrel_client::remote_pad
