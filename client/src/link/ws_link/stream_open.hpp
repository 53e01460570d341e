// How a link opens: the TCP connection, the hooks of its kind, the WebSocket handshake.
#pragma once

#include "client/src/link/ws_link/stream_link.hpp"

namespace dunavrel_client::ws_link {

constexpr size_t BUFFER_BYTES = 128 * 1024;

// Leaves socket_ connected on success and empty on failure. Only the last address's error is
// returned; the initial text remains when the list is empty.
template <class Ws>
std::expected<void, std::string> StreamLink<Ws>::connect_tcp(std::span<const Endpoint> endpoints) {
    std::string failure = "servidor não encontrado";
    for (const Endpoint& endpoint : endpoints) {
        error_code ec;
        const auto ip = asio::ip::make_address(endpoint.address, ec);
        if (ec) {
            failure = endpoint.address + ": " + ec.message();
            continue;
        }
        emplace_socket();
        auto& tcp_layer = beast::get_lowest_layer(*socket_);
        // Each address gets the whole deadline: three silent ones at the default 5000 ms take
        // about 15 s.
        tcp_layer.expires_after(limits_.connect_deadline);
        bool done = false;
        error_code result;
        tcp_layer.async_connect(tcp::endpoint(ip, endpoint.port), [&](error_code e) {
            result = e;
            done = true;
        });
        run_until(done);
        if (!done || result) {
            failure = tcp::endpoint(ip, endpoint.port).address().to_string() + ":" +
                      std::to_string(endpoint.port) + ": " +
                      (result ? result.message() : std::string("sem resposta"));
            socket_.reset();
            continue;
        }
        // The connect deadline would otherwise run on into the traffic that follows.
        tcp_layer.expires_never();
        return {};
    }
    return std::unexpected(failure);
}

template <class Ws>
std::expected<void, std::string> StreamLink<Ws>::connect(const Request& request,
                                                         std::span<const Endpoint> endpoints,
                                                         const Options& options) {
    // Stored first, because connect_tcp and the secure hook take their deadlines from it.
    limits_ = options.limits;
    if (auto prepared = prepare(options); !prepared) return prepared;
    if (auto opened = connect_tcp(endpoints); !opened) return opened;

    error_code ec;
    beast::get_lowest_layer(*socket_).socket().set_option(tcp::no_delay(true), ec);
    if (ec) return fail(ec.message());
    // The hook's error is passed on as it is, so a hook that fails must empty socket_ itself, as
    // fail() does; otherwise is_open() would stay true.
    if (auto secured = secure(request); !secured) return secured;

    Ws& ws = *socket_;
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = limits_.handshake_deadline;
    // A link may stay silent for as long as it likes; poll bounds its own waits.
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    ws.read_message_max(limits_.message_cap);
    ws.write_buffer_bytes(BUFFER_BYTES);
    // Each message goes out as a single frame, whatever its size.
    ws.auto_fragment(false);
    ws.binary(limits_.frame_kind == FrameKind::Binary);
    // A new connection must not inherit these from the last one, or poll would take its first read
    // error for a Close or a cut.
    close_seen_ = false;
    cut_ = false;
    // Runs inside a read, before that read completes, so poll finds the flag already set.
    ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::close) close_seen_ = true;
    });
    std::string host = request.host;
    // A colon in the host means IPv6; the host must come without brackets, or it would get a
    // second pair.
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    // The port is compared with its own scheme's default: wss on 443 adds nothing, ws on 443 adds
    // ":443".
    const bool default_port = request.port == (request.scheme == "wss" ? 443 : 80);
    if (!default_port) host += ":" + std::to_string(request.port);
    bool done = false;
    error_code result;
    ws.async_handshake(host, request.path, [&](error_code e) {
        result = e;
        done = true;
    });
    run_until(done);
    if (result) return fail(result.message());
    return {};
}

}  // namespace dunavrel_client::ws_link
