// A ws:// link's sending, reading and closing, compiled apart from its opening.
#include "client/src/link/ws_link/stream_io.hpp"

namespace dunavrel_client::ws_link {

template std::expected<void, std::string> StreamLink<PlainSocket>::send(std::span<const uint8_t>);
template std::expected<Message, std::string> StreamLink<PlainSocket>::poll(
    std::chrono::milliseconds, const Wake*);
template void StreamLink<PlainSocket>::close();

}  // namespace dunavrel_client::ws_link
