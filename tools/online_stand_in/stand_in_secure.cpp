// The stand-in's connections over TLS: its handshake, then the serving of a plain one. Over
// Asio's own TLS stream, whose writes gather up to 8 KiB of a frame's buffers by themselves:
// Beast's wrapper of it only added its layer of templates.
#include "tools/online_stand_in/server.hpp"

namespace dunavrel_stand_in {

void StandIn::Impl::serve_secure(tcp::socket socket, size_t id) {
    const int fd = socket.native_handle();
    {
        websocket::stream<asio::ssl::stream<tcp::socket>> ws(std::move(socket), *tls);
        beast::error_code ec;
        ws.next_layer().handshake(asio::ssl::stream_base::server, ec);
        if (ec)
            record(Record{Record::Kind::Refused, id});
        else
            serve_http(ws, id);
    }
    served(fd, id);
}

}  // namespace dunavrel_stand_in
