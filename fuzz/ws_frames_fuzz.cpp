// The WebSocket frames a game server sends: after a good opening handshake, the input is what
// the server writes, read by a stream set as the link sets its own (the message cap, whole
// messages, no timers). Every message read is within the cap; a bad frame ends the reading
// with an error, never a crash or a read past the input.
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdint>
#include <string>

#include "client/src/link/ws_link/ws_link.hpp"
#include "fuzz/check.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// The server's answer to the opening request that `far` received.
std::string handshake_answer(std::string_view request) {
    constexpr std::string_view KEY = "Sec-WebSocket-Key: ";
    const size_t at = request.find(KEY);
    FUZZ_CHECK(at != std::string_view::npos, "the opening request carries its key");
    const size_t end = request.find("\r\n", at);
    const std::string_view key = request.substr(at + KEY.size(), end - at - KEY.size());
    websocket::detail::sec_ws_accept_type accept;
    websocket::detail::make_sec_ws_accept(accept, beast::string_view(key.data(), key.size()));
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
           "Sec-WebSocket-Accept: " +
           std::string(accept.data(), accept.size()) + "\r\n\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const dunavrel_client::ws_link::Limits limits;
    asio::io_context io;
    beast::test::stream far(io);
    beast::test::stream near(io);
    near.connect(far);
    websocket::stream<beast::test::stream> ws(std::move(near));
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = websocket::stream_base::none();
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    ws.read_message_max(limits.message_cap);
    ws.auto_fragment(false);
    ws.binary(true);
    beast::error_code opened = asio::error::would_block;
    ws.async_handshake("127.0.0.1:9", "/ws", [&](beast::error_code e) { opened = e; });
    io.poll();
    const beast::string_view request = far.str();
    const std::string answer = handshake_answer(std::string_view(request.data(), request.size()));
    asio::write(far, asio::buffer(answer));
    asio::write(far, asio::buffer(data, size));
    far.close();
    io.restart();
    io.run();
    FUZZ_CHECK(!opened, "the handshake goes through");
    for (;;) {
        beast::flat_buffer message;
        beast::error_code ec;
        ws.read(message, ec);
        if (ec) break;
        FUZZ_CHECK(message.size() <= limits.message_cap, "a message within the cap");
    }
    return 0;
}
