// The game-server link's message rules as plain state, without a socket: what each server
// message changes, what goes out when, the waiting queue, the keep-alive and the ping. Each
// operation returns what to publish to the screens, which frames to send and what to log; the
// connection thread and the client's net module carry that out. No text or log it makes holds
// the account token or the resume key.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/state/variant_kinds.hpp"
#include "protocol/src/link/address.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"

namespace dunavrel_protocol {

// Why a session failed or ended; never sent on the wire.
enum class DisconnectKind : uint8_t {
    Unreachable = 0,
    Lost,
    Server,
    Closed,
    SeatLost,
    MapRejected
};
struct DisconnectReason {
    DisconnectKind kind = DisconnectKind::Lost;
    ServerError error{};  // Server only
    CloseCode close{};    // Closed only: the server's close code
    friend bool operator==(const DisconnectReason&, const DisconnectReason&) = default;
};

// What the screens hear from the link.
struct LinkEvent {
    // The session is up, new or resumed.
    struct Connected {
        bool resumed = false;
        friend bool operator==(const Connected&, const Connected&) = default;
    };
    // A failure while the connection stays up (a server error, a lost seat, a refused map).
    struct Failed {
        DisconnectReason reason{};
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    // The connection ended; `retry` when the client should reconnect as after a plain loss.
    struct Ended {
        DisconnectReason reason{};
        std::optional<CloseCode> close;
        bool retry = false;
        friend bool operator==(const Ended&, const Ended&) = default;
    };
    std::variant<ServerMsg, Connected, Failed, Ended> value;

    // Built from one kind in place; copied, moved, destroyed and compared in link_state.cpp.
    template <class K>
        requires dunavrel_core::IS_ALTERNATIVE<K, decltype(LinkEvent::value)>
    LinkEvent(K kind) : value(std::in_place_type<K>, std::move(kind)) {}
    LinkEvent() noexcept;
    LinkEvent(const LinkEvent&);
    LinkEvent(LinkEvent&&) noexcept;
    LinkEvent& operator=(const LinkEvent&);
    LinkEvent& operator=(LinkEvent&&) noexcept;
    ~LinkEvent();
    friend bool operator==(const LinkEvent&, const LinkEvent&);
};

enum class LinkLogLevel : uint8_t { Info = 0, Warning };
struct LinkLog {
    LinkLogLevel level = LinkLogLevel::Warning;
    std::string text;
    friend bool operator==(const LinkLog&, const LinkLog&) = default;
};

struct LinkOutput {
    std::vector<LinkEvent> publish;
    std::vector<std::vector<uint8_t>> send;  // frames for the current connection, in order
    std::vector<LinkLog> log;
    // Close the current connection without reporting its end, and open this address.
    std::optional<std::string> reconnect_to;
};

struct LinkConfig {
    std::string address;               // the configured server address, as typed
    std::string name;                  // the player name of the Hello
    std::optional<std::string> token;  // the account token; absent for a guest
    uint64_t catalog_fingerprint = 0;  // this client's campaign data
    friend bool operator==(const LinkConfig&, const LinkConfig&) = default;
};

enum class LinkPhase : uint8_t {
    Down = 0,    // no connection
    Connecting,  // opening the connection to `address`
    Open,        // the connection is up, the Hello sent, no Welcome yet
    InSession,   // a Welcome came on this connection
};

// The samples the ping is the smallest of.
inline constexpr size_t PING_SAMPLES = 8;
// Maps registered from the server in one process; the registry never shrinks.
inline constexpr size_t SERVER_MAPS_MAX = 256;
inline constexpr double KEEP_ALIVE_SECS = 1.0;

// The count of maps the server has registered in this process (`MapData` and community maps
// together), kept by the one owner that registers them and lent to each link it opens.
struct ServerMaps {
    size_t registered = 0;
    [[nodiscard]] bool full() const { return registered >= SERVER_MAPS_MAX; }
    friend bool operator==(const ServerMaps&, const ServerMaps&) = default;
};

// Its special members and comparison are defined in link_state.cpp, with the messages'.
struct LinkState {
    LinkState() noexcept;
    LinkState(const LinkState&);
    LinkState(LinkState&&) noexcept;
    LinkState& operator=(const LinkState&);
    LinkState& operator=(LinkState&&) noexcept;
    ~LinkState();

    LinkConfig config;
    std::string address;  // of the current or next connection, completed
    // `address` as parse_address reads it: what the connection opens, the same host the token
    // rule and the redirect check saw; none when it does not parse (nothing can be opened).
    std::optional<ServerAddress> target;
    LinkPhase phase = LinkPhase::Down;
    bool resuming = false;  // the next Hello re-opens the lost session
    std::optional<std::array<uint8_t, 16>> resume_key;
    uint64_t session_number = 0;  // the number of the last Welcome
    std::optional<std::pair<int64_t, std::string>> account;
    std::optional<RoomView> room;
    std::optional<QueueStatus> queue;
    std::optional<ServerMsg::CampaignState> campaign;
    bool match_running = false;
    uint8_t match_player = 0;  // the local player's index in the match
    std::optional<std::string> match_detail;
    std::optional<ServerMsg::RankedResult> ranked_result;
    std::optional<DisconnectReason> last_failure;
    // The last redirect refused, as it came: the same one again is not logged again.
    std::string refused_redirect;
    std::vector<uint32_t> ping_samples;  // round trips in ms, oldest first
    std::optional<CloseCode> close_reason;
    std::vector<ClientMsg> waiting;  // oldest first, sent after the next Welcome
    double last_keep_alive = -std::numeric_limits<double>::infinity();  // seconds
    friend bool operator==(const LinkState&, const LinkState&);
};

// "ws://" in front of an address without "://", "/ws" behind one without a path.
[[nodiscard]] std::string complete_server_address(std::string_view address);
// The host of a complete address as `parse_address` reads it; empty when it does not parse.
[[nodiscard]] std::string address_host(std::string_view address);
// localhost, 127.0.0.0/8 and ::1.
[[nodiscard]] bool is_loopback_host(std::string_view host);
// The token goes only over wss:// or to a loopback host.
[[nodiscard]] bool token_allowed(std::string_view address);
[[nodiscard]] bool token_allowed(const ServerAddress& address);

[[nodiscard]] LinkState new_link(LinkConfig config);

// The smallest of the last samples, or none before the first Pong.
[[nodiscard]] std::optional<uint32_t> link_ping_ms(const LinkState& link);
[[nodiscard]] bool link_in_session(const LinkState& link);

// The caller starts opening `link.address`.
void link_connecting(LinkState& link);
// The connection is up: the Hello goes out.
[[nodiscard]] LinkOutput link_opened(LinkState& link);
// One received binary frame; a frame that does not decode changes nothing but the log. A map
// the server sends is registered and counted in `maps`.
[[nodiscard]] LinkOutput link_frame(LinkState& link, ServerMaps& maps,
                                    std::span<const uint8_t> frame, double now);
// The same into `out`, emptied first: a caller reading many frames keeps one output, whose lists
// keep their room from frame to frame.
void link_frame(LinkState& link, ServerMaps& maps, std::span<const uint8_t> frame, double now,
                LinkOutput& out);
// The connection ended, or could not be opened.
[[nodiscard]] LinkOutput link_closed(LinkState& link);
// Once a frame: the keep-alive, at most once a second while in session.
[[nodiscard]] LinkOutput link_tick(LinkState& link, double now);

// Every sender's entry but the link's own Hello and KeepAlive: sent at once in session,
// otherwise queued, except `Input` and `KeepAlive`, which are dropped.
void send_to_server(LinkState& link, ClientMsg msg, LinkOutput& out);
[[nodiscard]] LinkOutput send_to_server(LinkState& link, ClientMsg msg);

// The keep-alive's clock: seconds times 1,000 as u64, negative and NaN as 0, saturating.
[[nodiscard]] uint64_t keep_alive_ms(double now);

}  // namespace dunavrel_protocol
