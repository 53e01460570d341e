// Entity records on the wire: the 12 values of a dynamite stick, shared by the match state and
// the partial update.
#pragma once

#include <expected>
#include <span>
#include <vector>

#include "core/src/state/game_types.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

[[nodiscard]] std::span<const WireRow<dunavrel_core::Dynamite>> entity_wire_rows();

[[nodiscard]] std::expected<dunavrel_core::Dynamite, DecodeError> decode_entity(WireReader& r);

// Reads the count, then that many entity records; leaves the reader just behind the list.
[[nodiscard]] std::expected<std::vector<dunavrel_core::Dynamite>, DecodeError>
decode_entity_records(WireReader& r);

}  // namespace dunavrel_protocol
