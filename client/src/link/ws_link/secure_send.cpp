// A wss:// link's sending and closing, compiled apart from its reading (secure_io.cpp).
#include "client/src/link/ws_link/secure_stream.hpp"
#include "client/src/link/ws_link/stream_io.hpp"

namespace dunavrel_client::ws_link {

template std::expected<void, std::string> StreamLink<SecureSocket>::send(std::span<const uint8_t>);
template void StreamLink<SecureSocket>::close();

}  // namespace dunavrel_client::ws_link
