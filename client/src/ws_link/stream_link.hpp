// The link over one kind of Beast WebSocket stream: asynchronous operations run by the owner's
// thread on the link's own I/O context, so that a read can stay pending while frames go out.
// The members are defined in stream_open.hpp (connecting) and stream_io.hpp (sending, reading,
// closing), each instantiated in a file of its own for each kind of stream.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <optional>

#include "client/src/ws_link/link.hpp"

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
    std::expected<Message, std::string> poll(std::chrono::milliseconds wait) override;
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

    asio::io_context io_{1};
    std::optional<Ws> socket_;
    Limits limits_;

  private:
    beast::flat_buffer buffer_;
    bool reading_ = false;
    bool read_done_ = false;
    error_code read_error_;
};

}  // namespace dunavrel_client::ws_link
