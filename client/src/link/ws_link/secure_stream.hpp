// The WebSocket over OpenSSL's stream, for the files that build the secure link. Asio's own
// stream, not Beast's wrapper of it: the wrapper only gathers a write's buffers into one before
// it goes to OpenSSL, which Asio's stream already does for up to 8 KiB, and its layer of
// templates took a sixth of the secure link's compile.
#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "client/src/link/ws_link/stream_link.hpp"

namespace dunavrel_client::ws_link {

using SecureSocket = websocket::stream<asio::ssl::stream<beast::tcp_stream>>;

}  // namespace dunavrel_client::ws_link
