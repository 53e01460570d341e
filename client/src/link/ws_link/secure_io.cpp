// A wss:// link's reading, compiled apart from its opening (secure_link.cpp, secure_open.cpp)
// and its sending and closing (secure_send.cpp): Beast's read over the TLS stream alone is a
// few seconds of templates, and one file of them all took twenty.
#include "client/src/link/ws_link/secure_stream.hpp"
#include "client/src/link/ws_link/stream_io.hpp"

namespace dunavrel_client::ws_link {

template std::expected<Message, std::string> StreamLink<SecureSocket>::poll(
    std::chrono::milliseconds, const Wake*);

}  // namespace dunavrel_client::ws_link
