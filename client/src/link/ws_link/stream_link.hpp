// The link over one kind of Beast WebSocket stream: asynchronous operations run by the owner's
// thread on the link's own I/O context, so that a read can stay pending while frames go out.
// The members are defined in stream_open.hpp (connecting) and stream_io.hpp (sending, reading,
// closing), each instantiated in a file of its own for each kind of stream.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <optional>

#include "client/src/link/ws_link/link.hpp"

namespace dunavrel_client::ws_link {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;
using PlainSocket = websocket::stream<beast::tcp_stream>;

// `Ws` is the WebSocket stream; the secure link adds its TLS steps through the two hooks.
template <class Ws>
class StreamLink : public Link {
  public:
    std::expected<void, std::string> connect(const Request& request,
                                             std::span<const Endpoint> endpoints,
                                             const Options& options) override;
    [[nodiscard]] bool is_open() const override { return socket_.has_value(); }
    std::expected<void, std::string> send(std::span<const uint8_t> payload) override;
    std::expected<Message, std::string> poll(std::chrono::milliseconds wait,
                                             const Wake* wake) override;
    void close() override;

  protected:
    // Before any address is tried: the TLS context's settings.
    virtual std::expected<void, std::string> prepare(const Options&) { return {}; }
    // A fresh stream over a closed socket.
    virtual void emplace_socket() = 0;
    // After the TCP connection opens and before the WebSocket handshake: the TLS handshake.
    virtual std::expected<void, std::string> secure(const Request&) { return {}; }

    std::expected<void, std::string> connect_tcp(std::span<const Endpoint> endpoints);
    // Runs the context until `done` holds or the context has nothing left to do.
    void run_until(const bool& done) {
        io_.restart();
        while (!done && io_.run_one() > 0) {
        }
    }
    std::unexpected<std::string> fail(std::string text) {
        socket_.reset();
        return std::unexpected(std::move(text));
    }
    void arm_read();
    // Waits on the wake's event beside the read; a wait already pending stays.
    void arm_wake(const Wake& wake);
    // The closing handshake has begun, after the server's Close or a frame refused: Beast has
    // answered and waits for the server to drop TCP, which it may never do. Waits CLOSE_WAIT
    // for that, then closes the socket itself, so that the read ends.
    void finish_closing();

    asio::io_context io_{1};
    std::optional<Ws> socket_;
    Limits limits_;

  private:
    beast::flat_buffer buffer_;
    bool reading_ = false;
    bool read_done_ = false;
    error_code read_error_;
    bool close_seen_ = false;  // the server's Close frame arrived
    bool cut_ = false;         // the socket was closed under a closing handshake
    // A copy of the wake's descriptor, registered with the context, and its pending wait.
    std::optional<asio::posix::stream_descriptor> wake_wait_;
    int wake_fd_ = -1;
    bool waking_ = false;
    bool woken_ = false;
};

}  // namespace dunavrel_client::ws_link
