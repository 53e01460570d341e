// The three store entries by message kind.
#include "protocol/tests/support/store_feed.hpp"

#include <variant>

#include "protocol/src/sync/snapshot_store.hpp"

namespace dunavrel_protocol::testing {

// `now` goes unchanged to whichever apply call runs. A message of another kind leaves `sync`
// untouched and returns the default result.
StoreFeed feed_store(SyncState& sync, const ServerMsg& msg, double now) {
    StoreFeed out;
    if (const auto* full = std::get_if<ServerMsg::FullState>(&msg.value)) {
        out.refused = !apply_full_snapshot(sync, *full, now).has_value();
    } else if (const auto* delta = std::get_if<ServerMsg::Delta>(&msg.value)) {
        out.reply = apply_delta_snapshot(sync, *delta, now);
    } else if (const auto* update = std::get_if<ServerMsg::Update>(&msg.value)) {
        // Nothing about a partial update reaches the result, so its effect shows in `sync` alone.
        apply_partial_update(sync, *update, now);
    }
    return out;
}

}  // namespace dunavrel_protocol::testing
