// The match's rules and map choice on the wire: a room's settings carry them, and so does an
// encoded match state.
#pragma once

#include <expected>

#include "core/src/state/match_setup.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol {

// Readers on the message's cursor; after a failure the value is of no use.
[[nodiscard]] dunavrel_core::Rules read_rules(WireReader& r);
[[nodiscard]] dunavrel_core::MapChoice read_map_choice(WireReader& r);

[[nodiscard]] std::expected<dunavrel_core::Rules, DecodeError> decode_rules(WireReader& r);
[[nodiscard]] std::expected<dunavrel_core::MapChoice, DecodeError> decode_map_choice(WireReader& r);

void encode_rules(WireWriter& w, const dunavrel_core::Rules& rules);
void encode_map_choice(WireWriter& w, const dunavrel_core::MapChoice& map);

}  // namespace dunavrel_protocol
