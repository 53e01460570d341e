// The WebSocket over OpenSSL's stream, for the two files that build the secure link.
#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "client/src/ws_link/stream_link.hpp"

namespace dunavrel_client::ws_link {

using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace dunavrel_client::ws_link
