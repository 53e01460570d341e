// Handing a decoded server message to the snapshot store as the client's online sync does:
// full states, deltas and partial updates go in, everything else passes by.
#pragma once

#include <optional>

#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/sync/sync_state.hpp"

namespace dunavrel_protocol::testing {

struct StoreFeed {
    std::optional<ClientMsg> reply;  // the full-state request a delta gave
    bool refused = false;            // a full state that did not decode
};

[[nodiscard]] StoreFeed feed_store(SyncState& sync, const ServerMsg& msg, double now);

}  // namespace dunavrel_protocol::testing
