// A wss:// link's opening: the TCP connection and the WebSocket handshake over the TLS stream,
// compiled apart from the link's own TLS steps (secure_link.cpp).
#include "client/src/link/ws_link/secure_stream.hpp"
#include "client/src/link/ws_link/stream_open.hpp"

namespace dunavrel_client::ws_link {

template std::expected<void, std::string> StreamLink<SecureSocket>::connect(
    const Request&, std::span<const Endpoint>, const Options&);

}  // namespace dunavrel_client::ws_link
