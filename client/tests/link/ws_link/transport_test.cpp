// The WebSocket layer on its own against the loopback stand-in: the addresses it reads, the
// addresses it opens, and the certificate and host-name checks of wss://.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/src/link/ws_link/ws_link.hpp"
#include "client/tests/support/silent_peer.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::ws_link {
namespace {

using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;

bool opened(const std::vector<Record>& records) {
    for (const auto& r : records)
        if (r.kind == Record::Kind::Opened) return true;
    return false;
}

TEST(WsLinkAddress, NormalizesWhatIsTyped) {
    const struct {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"  jogo.example:9000 \n", "ws://jogo.example:9000/ws"},
        {"wss://jogo.example", "wss://jogo.example/ws"},
        {"ws://jogo.example/outra", "ws://jogo.example/outra"},
        {"\t127.0.0.1", "ws://127.0.0.1/ws"},
        // Unicode white space: a no-break space, an ideographic space, a line separator.
        {"\u00a0jogo.example:9000\u3000", "ws://jogo.example:9000/ws"},
        {"\u2028wss://jogo.example/ws\u00a0\u00a0", "wss://jogo.example/ws"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalize_server_address(c.typed), c.normalized) << c.typed;
}

TEST(WsLinkAddress, PortsByScheme) {
    // A port in the address wins over the scheme's own. The last two rows have no host and still
    // give a request, so an empty host has to be caught later, when opening.
    const struct {
        const char* address;
        uint16_t port;
    } cases[] = {
        {"ws://jogo.example/ws", 80},
        {"wss://jogo.example/ws", 443},
        {"ws://jogo.example:8123/ws", 8123},
        {"wss://jogo.example:9443/ws", 9443},
        {"ws:///ws", 80},
        {"wss:///ws", 443},
    };
    for (const auto& c : cases) {
        const auto request = request_for(c.address);
        ASSERT_TRUE(request) << c.address;
        EXPECT_EQ(request->port, c.port) << c.address;
    }
}

TEST(WsLinkAddress, LogFormLeavesOutTheUserPart) {
    EXPECT_EQ(address_for_log("ws://ana:segredo@jogo.example/ws"), "ws://jogo.example/ws");
    // The @ here stands in the query, after the host has ended, so it marks no user part and
    // nothing is cut.
    EXPECT_EQ(address_for_log("ws://jogo.example/ws?a@b"), "ws://jogo.example/ws?a@b");
}

TEST(WsLinkOpen, OpensOnlyTheHostTheParserChecked) {
    StandIn stand_in({});
    const std::string port = std::to_string(stand_in.port());
    const struct {
        std::string address;
        bool opens;
    } cases[] = {
        {"ws://127.0.0.1:" + port + "/ws", true},
        {"ws://127.0.0.1:" + port, true},
        {"ws://ana@127.0.0.1:" + port + "/ws", false},
        {"ws://127.0.0.1:" + port + "\\@jogo.example/ws", false},
        {"ws://127.0.0.1:" + port + "/ws#parte", false},
        {"ws://127.0.0.1%2e:" + port + "/ws", false},
        {"http://127.0.0.1:" + port + "/ws", false},
    };
    size_t expected_connections = 0;
    for (const auto& c : cases) {
        const auto request = request_for(normalize_server_address(c.address));
        EXPECT_EQ(request.has_value(), c.opens) << c.address;
        if (!request) continue;
        Connection connection;
        EXPECT_TRUE(connection.open(*request, {})) << c.address;
        ++expected_connections;
        EXPECT_TRUE(stand_in.wait_for([&](const auto& records) {
            size_t n = 0;
            for (const auto& r : records) n += r.kind == Record::Kind::Opened;
            return n == expected_connections;
        })) << c.address;
        connection.close();
    }
}

TEST(WsLinkOpen, HostlessAddressFailsWithItsText) {
    const auto request = request_for("ws:///ws");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->host.empty());
    Connection connection;
    const auto result = connection.open(*request, {});
    // The test stops here if the opening succeeds, because there would then be no error text to
    // read.
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "endereço sem servidor");
}

TEST(WsLinkOpen, TriesTheNextAddressWhenOneRefuses) {
    StandIn stand_in({});
    const Request request{"ws", "jogo.example", stand_in.port(), "/ws"};
    const std::vector<Endpoint> endpoints{{"127.0.0.1", dunavrel_stand_in::refusing_port()},
                                          {"127.0.0.1", stand_in.port()}};
    Connection connection;
    EXPECT_TRUE(connection.open_at(request, endpoints, {}));
    EXPECT_TRUE(stand_in.wait_for(opened));
    connection.close();

    // Every address refusing: the last attempt's address and text.
    const uint16_t closed = dunavrel_stand_in::refusing_port();
    const std::vector<Endpoint> refusing{{"127.0.0.1", closed}};
    Connection refused;
    const auto result = refused.open_at(request, refusing, {});
    ASSERT_FALSE(result);
    // Only the address prefix is compared; the text after it is the reason for the failure and is
    // left open.
    EXPECT_TRUE(result.error().starts_with("127.0.0.1:" + std::to_string(closed) + ": "))
        << result.error();
}

TEST(WsLinkTls, OpensWithTheTrustStoreByNameAndByAddress) {
    dunavrel_stand_in::Options options;
    options.tls = true;
    StandIn stand_in(options);
    Options trusted;
    trusted.trust_file = stand_in.certificate_file().string();
    // Both rounds dial the same endpoint. What changes is the host the certificate is checked
    // against, once a name and once an IP address.
    for (const char* host : {"localhost", "127.0.0.1"}) {
        const Request request{"wss", host, stand_in.port(), "/ws"};
        const std::vector<Endpoint> endpoints{{"127.0.0.1", stand_in.port()}};
        Connection connection;
        const auto result = connection.open_at(request, endpoints, trusted);
        EXPECT_TRUE(result) << host << ": " << (result ? "" : result.error());
        connection.close();
    }
    EXPECT_TRUE(stand_in.wait_for([](const auto& records) {
        size_t n = 0;
        for (const auto& r : records) n += r.kind == Record::Kind::Opened;
        return n == 2;
    }));
}

TEST(WsLinkTls, TheSwitchNamesAFileTrustedBesideTheSystemStore) {
    dunavrel_stand_in::Options options;
    options.tls = true;
    StandIn stand_in(options);
    const Request request{"wss", "localhost", stand_in.port(), "/ws"};
    const std::vector<Endpoint> endpoints{{"127.0.0.1", stand_in.port()}};
    // The environment belongs to the whole process, so the variable is set just for this one
    // opening and removed before any check can end the test.
    ASSERT_EQ(setenv("DUNAVREL_CA_FILE", stand_in.certificate_file().c_str(), 1), 0);
    Connection trusted;
    const auto opened = trusted.open_at(request, endpoints, {});
    unsetenv("DUNAVREL_CA_FILE");
    EXPECT_TRUE(opened) << (opened ? "" : opened.error());
    trusted.close();
    Connection untrusted;
    // The same request without the variable has to fail, which shows that the first opening
    // succeeded because of the named file.
    EXPECT_FALSE(untrusted.open_at(request, endpoints, {}));
}

TEST(WsLinkTls, CertificateFileIsPrivate) {
    dunavrel_stand_in::Options options;
    options.tls = true;
    StandIn stand_in(options);
    const auto mode = std::filesystem::status(stand_in.certificate_file()).permissions();
    using std::filesystem::perms;
    // Keeps the bits of group and others alone: mode 0600 leaves nothing, while 0644 would leave
    // 0044 and fail.
    EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none);
}

// A server that sends a Close, or a frame the layer refuses, and keeps its TCP connection: the
// link answers with its Close, drops the connection itself and reports the end.
TEST(WsLinkClose, APeerThatKeepsItsConnectionIsLeftAtOnce) {
    using test_support::SilentPeer;
    const struct {
        const char* name;
        SilentPeer::Sends sends;
        bool closed;  // a Close reported, else a failure's text
    } cases[] = {
        {"close", SilentPeer::Sends::Close, true},
        {"masked frame", SilentPeer::Sends::MaskedFrame, false},
        {"text not UTF-8", SilentPeer::Sends::BadUtf8, false},
    };
    for (const auto& c : cases) {
        SilentPeer peer(c.sends);
        const auto request = request_for(peer.address());
        ASSERT_TRUE(request) << c.name;
        Connection connection;
        ASSERT_TRUE(connection.open(*request, {})) << c.name;
        // Empty means the link is still open, true that a Close was reported, false that poll
        // returned a failure.
        std::optional<bool> closed;
        // A few seconds at most, however the server waits.
        for (int i = 0; i < 300 && !closed; ++i) {
            const auto got = connection.poll(std::chrono::milliseconds(10));
            if (!got)
                closed = false;
            else if (got->got == Got::Closed)
                closed = true;
        }
        ASSERT_TRUE(closed.has_value()) << c.name << ": still open";
        EXPECT_EQ(*closed, c.closed) << c.name;
        // The test has not called close() and the connection object is still alive, so the drop
        // the peer sees comes from the layer itself.
        EXPECT_TRUE(peer.wait_dropped(1, std::chrono::seconds(5))) << c.name;
        EXPECT_TRUE(peer.answered_with_close()) << c.name;
        // Once ended, the link keeps answering Closed and no longer fails, even where the end was
        // first reported as a failure.
        const auto after = connection.poll(std::chrono::milliseconds(1));
        ASSERT_TRUE(after) << c.name;
        EXPECT_EQ(after->got, Got::Closed) << c.name;
    }
}

TEST(WsLinkWake, ARaisedWakeEndsTheWaitAtOnce) {
    StandIn stand_in({});
    const auto request = request_for(stand_in.game_address());
    ASSERT_TRUE(request);
    Connection connection;
    ASSERT_TRUE(connection.open(*request, {}));
    const Wake wake;
    // Raised before the wait, and while it waits: an hour's wait ends either way.
    wake.raise();
    auto got = connection.poll(std::chrono::hours(1), &wake);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->got, Got::Nothing);
    EXPECT_FALSE(wake.lower()) << "the wait lowers what it saw";
    // The thread may raise before or after the poll begins. A raise stays set until it is lowered,
    // so both orders end the wait.
    std::thread raiser([&wake] { wake.raise(); });
    got = connection.poll(std::chrono::hours(1), &wake);
    // Joined before the next assertion, because returning from the test with a joinable thread
    // would terminate the process.
    raiser.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->got, Got::Nothing);
    connection.close();
}

}  // namespace
}  // namespace dunavrel_client::ws_link
