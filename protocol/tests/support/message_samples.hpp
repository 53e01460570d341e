// Server messages with something in every field, one per variant, for the round trips of the
// message, link and fuzz seeds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "protocol/src/messages/server_msg.hpp"

namespace dunavrel_protocol::testing {

struct NamedServerMsg {
    std::string name;
    ServerMsg msg;
};

// Every variant once, in index order, its fields away from their zero forms.
[[nodiscard]] std::vector<NamedServerMsg> sample_server_msgs();

// A lobby of two members with their looks and ranks; the local member is the second.
[[nodiscard]] RoomView sample_room();

}  // namespace dunavrel_protocol::testing
