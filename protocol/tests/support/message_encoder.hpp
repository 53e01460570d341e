// The test encoder of the server messages, typed out from their variant table as a game server
// writes them, on top of the record encoders of the other test support files.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol::testing {

void encode_server_msg(WireWriter& w, const ServerMsg& msg);
[[nodiscard]] std::vector<uint8_t> server_frame(const ServerMsg& msg);

}  // namespace dunavrel_protocol::testing
