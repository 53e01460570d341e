// Game events on the wire: the list that the match progress messages and the match state carry.
#pragma once

#include <cstdint>
#include <expected>
#include <vector>

#include "core/src/state/events.hpp"
#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

// Reads `count` events (the caller has read the count) in wire order; the wire index is the
// core's event kind. Reads nothing after the last event.
[[nodiscard]] std::expected<std::vector<dunavrel_core::GameEvent>, DecodeError> decode_event_list(
    WireReader& r, uint64_t count);

}  // namespace dunavrel_protocol
