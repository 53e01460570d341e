// Player records on the wire: the 49 values of a player, shared by the match state and the
// partial update.
#pragma once

#include <expected>
#include <span>
#include <vector>

#include "core/src/game_types.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

// The declared table: wire value n is row n - 1.
[[nodiscard]] std::span<const WireRow<dunavrel_core::PlayerState>> player_wire_rows();

// Reads one player record into a fresh value.
[[nodiscard]] std::expected<dunavrel_core::PlayerState, DecodeError> decode_player(WireReader& r);

// Reads the count, then that many player records; leaves the reader just behind the list.
[[nodiscard]] std::expected<std::vector<dunavrel_core::PlayerState>, DecodeError>
decode_player_list(WireReader& r);

}  // namespace dunavrel_protocol
