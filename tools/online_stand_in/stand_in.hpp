// A stand-in for the game's online services on one free 127.0.0.1 port: the game server's
// WebSocket on "/ws", plain (ws, http) or over TLS (wss, https) with a certificate it makes for
// itself at start. It decodes the client's frames by its own reader, records each message with
// the time it came, and plays a script of server frames to each connection. Every loop is
// bounded and every thread is joined when it stops.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/pad_relay.hpp"

namespace dunavrel_stand_in {

using Clock = std::chrono::steady_clock;

// One thing the stand-in does to a connection, right after its handshake.
struct Step {
    enum class Kind : uint8_t {
        Frame = 0,  // a binary message of `bytes`
        Text,       // a text message of `bytes`
        Ping,
        Close,  // a Close frame, with `code` when it has one
        // A Close frame (with `code` when it has one) after which the TCP connection stays
        // open: nothing the client sends is read as WebSocket or answered, and the socket is
        // shut only once the client shuts its end (or the stand-in stops), as a server that
        // never finishes the closing handshake.
        CloseHeld,
        Drop,     // the socket shut without a Close frame
        Masked,   // a binary frame of `bytes` with the mask bit set, as no server sends
        Wait,     // until the client's next message (bounded by the deadline)
        WaitFor,  // until a client message of kind `code` (its variant index), bounded the same
    };
    Step(Kind k, std::vector<uint8_t> b = {}, std::optional<uint16_t> c = {})
        : kind(k), bytes(std::move(b)), code(c) {}
    Kind kind = Kind::Frame;
    std::vector<uint8_t> bytes;
    std::optional<uint16_t> code;
};

// A binary message of one server message, as the protocol's test encoder writes it.
[[nodiscard]] Step server_message(const dunavrel_protocol::ServerMsg& msg);

// A room the stand-in keeps across its connections once their scripts are over: told each
// client message that decoded, it gives the frames to send and to which connections. Asked
// under the stand-in's lock, one message at a time; plain links only.
struct Reply {
    size_t connection = 0;
    Step step;
};
class Responder {
  public:
    virtual ~Responder() = default;
    virtual std::vector<Reply> on_message(size_t connection,
                                          const dunavrel_protocol::ClientMsg& msg) = 0;
};

// One plain WebSocket connection as a live game writes to it: binary messages from any thread,
// each written whole, until the connection ends or is shut.
class LiveLink {
  public:
    // Sends without waiting to gather small frames, as a game server's link does.
    explicit LiveLink(int fd);
    // A link over TLS: its messages wait for the connection's own thread (`take`), the only one
    // that may write to the stream.
    LiveLink() = default;
    // False once the connection is over.
    bool send(const std::vector<uint8_t>& payload);
    // Shuts the socket without a Close frame, as a lost connection.
    void shut();
    // The connection's thread is done with the socket.
    void end();
    // Over TLS: the messages sent since the last call, and whether the link was shut.
    [[nodiscard]] std::vector<std::vector<uint8_t>> take(bool& shut);

  private:
    std::mutex lock_;
    int fd_ = -1;
    bool queued_ = true;  // no socket of its own: a TLS link
    bool over_ = false;
    bool shut_ = false;
    std::vector<std::vector<uint8_t>> waiting_;
};

// A game the stand-in plays with its connections as they come, in place of the script. Its
// calls come from the connections' threads.
class LiveGame {
  public:
    virtual ~LiveGame() = default;
    virtual void opened(size_t connection, std::shared_ptr<LiveLink> link) = 0;
    virtual void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) = 0;
    virtual void ended(size_t connection) = 0;
};

struct Options {
    bool tls = false;
    // The address the stand-in listens on, and its port: 0 takes a free one; another is a port
    // an earlier stand-in gave up, to play the same server restarted.
    std::string address = "127.0.0.1";
    uint16_t port = 0;
    // The names and addresses the certificate is made for.
    std::vector<std::string> certificate_names{"localhost", "127.0.0.1"};
    std::vector<Step> script;
    // Connections accepted over the stand-in's life; later ones are refused at once.
    size_t max_connections = 1024;
    // What any single wait of the stand-in lasts at most.
    std::chrono::milliseconds deadline{5000};
    // Answers the HTTP requests that are not the WebSocket's; none: each gets a 404.
    std::shared_ptr<api::ApiStandIn> api;
    // After its script, each connection is served by the responder; none: it only reads.
    std::shared_ptr<Responder> responder;
    // Plays the plain connections live; none: every connection plays the script.
    std::shared_ptr<LiveGame> live;
    // Answers each keep-alive read while the script waits with a Pong of its clock, as the game
    // server does, so that the client measures its ping (a live game answers its own).
    bool answer_keep_alives = false;
    // Serves the pad relay on "/ws/pad"; none: that path is not found.
    std::shared_ptr<PadRelay> pad_relay;
};

struct Record {
    enum class Kind : uint8_t {
        Opened = 0,   // a WebSocket handshake on "/ws" done
        Message,      // a client message that decoded
        Undecodable,  // a client frame that did not
        Pong,
        Closed,   // the client's Close frame, with its code when it had one
        Ended,    // the connection is over (after Closed, or without one)
        Refused,  // a TLS or HTTP handshake that failed
    };
    explicit Record(Kind k = Kind::Opened, size_t on = 0) : kind(k), connection(on) {}
    Kind kind = Kind::Opened;
    size_t connection = 0;
    std::optional<dunavrel_protocol::ClientMsg> msg;
    std::optional<uint16_t> close_code;
    std::vector<uint8_t> bytes;
    Clock::time_point at{};
};

// The stand-in's own reader of the client messages, kind by kind.
[[nodiscard]] std::optional<dunavrel_protocol::ClientMsg> decode_client_frame(
    const std::vector<uint8_t>& bytes);

// A port on 127.0.0.1 that nothing listens on.
[[nodiscard]] uint16_t refusing_port();

class StandIn {
  public:
    explicit StandIn(Options options);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    [[nodiscard]] uint16_t port() const;
    // "ws://127.0.0.1:PORT/ws" or "wss://HOST:PORT/ws".
    [[nodiscard]] std::string game_address(const std::string& host = "127.0.0.1") const;
    // The certificate file that a client trusts (TLS only).
    [[nodiscard]] std::filesystem::path certificate_file() const;

    [[nodiscard]] std::vector<Record> records() const;
    // Waits until `until` holds over the records, at most the deadline; whether it held.
    bool wait_for(const std::function<bool(const std::vector<Record>&)>& until) const;
    // Connections still being served.
    [[nodiscard]] size_t live_connections() const;

    // Stops accepting, ends every connection and joins every thread.
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dunavrel_stand_in
