// The one WebSocket client of the program, for the game link and the relays alike: each
// resolved address tried in turn, TCP_NODELAY, wss:// over OpenSSL with the server name sent
// and the peer's certificate and host name always verified. One I/O context per connection,
// driven by the thread that owns it; each link passes its own limits. No game types.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_client::ws_link {

// An address as typed, trimmed, with "ws://" before it when it has no scheme and "/ws" after
// it when it has no path: the one form the game link, the relays and the API start from.
[[nodiscard]] std::string normalize_server_address(std::string_view address);

// What a connection opens, read from a normalized address by the protocol's address parser.
struct Request {
    std::string scheme;  // "ws" or "wss"
    std::string host;    // empty for an address without a server
    uint16_t port = 0;   // the explicit port, else 80 for ws and 443 for wss
    std::string path;    // with its query
    friend bool operator==(const Request&, const Request&) = default;
};
// The parser's error text when the address does not read; an address without a host gives a
// request without one, which fails when it is opened.
[[nodiscard]] std::expected<Request, std::string> request_for(std::string_view address);

// The one reading of a server address as typed (trimmed, completed, parsed strictly once) that
// every use derives its own address from: the link's request, the API's base, the relay's URL,
// the room and pad join links and the checkout gate. Refused as the link refuses it.
[[nodiscard]] std::expected<Request, std::string> server_request(std::string_view typed);
// "host[:port]": an IPv6 host in brackets, the port only when it is not the scheme's own.
[[nodiscard]] std::string authority_of(const Request& request);
// The web side of the server: "https://" for wss, else "http://", and the authority, with no
// slash after it.
[[nodiscard]] std::string http_base(const Request& request);
// The pad relay: the request's scheme, its authority and "/ws/pad".
[[nodiscard]] std::string relay_url(const Request& request);
// Whether an https:// page is on the server's host and port (the port of an https page is 443
// unless written), read by the same parser as the server's address.
[[nodiscard]] bool page_on_server(std::string_view page, const Request& server);
// The address for a log line: anything before an "@" of the authority left out.
[[nodiscard]] std::string address_for_log(std::string_view address);

enum class FrameKind : uint8_t { Binary = 0, Text };

// How long a closing link waits for the other side's part of the closing handshake.
inline constexpr auto CLOSE_WAIT = std::chrono::milliseconds(250);

struct Limits {
    size_t message_cap = 256 * 1024;                   // a larger incoming message ends the link
    std::chrono::milliseconds connect_deadline{5000};  // each resolved address
    std::chrono::milliseconds handshake_deadline{5000};
    FrameKind frame_kind = FrameKind::Binary;     // of the messages sent
    std::chrono::milliseconds write_deadline{0};  // each message sent; 0: none
};

struct Options {
    Limits limits;
    // A certificate file trusted beside the system's store; empty: the one the switch names.
    std::string trust_file;
};

// Who is trusted over TLS, for the links and the API alike: the system's store (OpenSSL's
// default paths, which SSL_CERT_FILE and SSL_CERT_DIR move) and, beside it, the certificate
// file `extra` names, else the one `DUNAVREL_CA_FILE` names. Takes an OpenSSL `SSL_CTX*`; the
// failure's text when a file named cannot be read.
[[nodiscard]] std::expected<void, std::string> trust_roots(void* ssl_ctx, const std::string& extra);
// The certificate file of `DUNAVREL_CA_FILE` (or `KOVARN_CA_FILE`); empty when unset.
[[nodiscard]] std::string trust_file_switch();

// An event another thread raises to end a connection's wait at once (an eventfd the connection
// waits on beside its socket). Raised it stays raised until the wait that sees it.
class Wake {
  public:
    Wake();
    ~Wake();
    Wake(const Wake&) = delete;
    Wake& operator=(const Wake&) = delete;
    // From any thread.
    void raise() const noexcept;
    // Lowers it; whether it was raised.
    bool lower() const noexcept;
    [[nodiscard]] int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

// One resolved address.
struct Endpoint {
    std::string address;  // numeric
    uint16_t port = 0;
};

enum class Got : uint8_t { Nothing = 0, Binary, Text, Closed };
struct Message {
    Got got = Got::Nothing;
    std::vector<uint8_t> payload;
};

class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Resolves the request's host and opens the first address that answers; the failure's text.
    [[nodiscard]] std::expected<void, std::string> open(const Request& request,
                                                        const Options& options);
    // The same over addresses already resolved, tried in order.
    [[nodiscard]] std::expected<void, std::string> open_at(const Request& request,
                                                           std::span<const Endpoint> endpoints,
                                                           const Options& options);
    // Sends one message of the limits' frame kind.
    [[nodiscard]] std::expected<void, std::string> send(std::span<const uint8_t> payload);
    // Waits at most `wait` for one message, less when `wake` is raised (it is lowered then);
    // pings are answered on the way. A Close from the server, or a frame the layer refuses,
    // ends the connection within CLOSE_WAIT even when the server keeps its TCP connection:
    // Beast answers, and the socket is closed if the server has not closed it by then.
    [[nodiscard]] std::expected<Message, std::string> poll(std::chrono::milliseconds wait,
                                                           const Wake* wake = nullptr);
    // Sends a Close frame without a status code and waits a little for the server's answer.
    void close();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Starts a detached thread with its own name and stack size; the system's text on failure.
// The program's exit waits a little for such threads, so that none is still running while the
// statics (OpenSSL's, the loggers') are torn down.
[[nodiscard]] std::expected<void, std::string> spawn_detached(const std::string& name,
                                                              size_t stack_bytes,
                                                              std::function<void()> body);
// The detached threads whose bodies have not ended yet.
size_t running_detached();
// Waits at most `deadline` for every detached thread's body to end; whether they all did.
bool wait_detached(std::chrono::milliseconds deadline);

}  // namespace dunavrel_client::ws_link
