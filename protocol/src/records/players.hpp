// Player records on the wire: the 49 values of a player, shared by the match state and the
// partial update.
#pragma once

#include <expected>
#include <span>
#include <vector>

#include "core/src/state/game_types.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

// A bot goal's kinds on the wire: the core's 0-12, and 11 for a goal the wire names no kind
// for (the zone entry, the assist, the regroup and the level's own goal: 13-16). The wire keeps
// the goal's cell and deadline, so a bot decoded with kind 11 still walks to that cell; it
// picks its own kind again on its next turn, and the next state sets it right.
inline constexpr uint32_t WIRE_GOAL_KINDS = 13;
inline constexpr uint8_t WIRE_GOAL_REACH = 11;
[[nodiscard]] constexpr uint8_t wire_goal_kind(uint8_t core_kind) {
    return core_kind < WIRE_GOAL_KINDS ? core_kind : WIRE_GOAL_REACH;
}

// The declared table: wire value n is row n - 1.
[[nodiscard]] std::span<const WireRow<dunavrel_core::PlayerState>> player_wire_rows();

// Reads one player record into a fresh value.
[[nodiscard]] std::expected<dunavrel_core::PlayerState, DecodeError> decode_player(WireReader& r);

// Reads the count, then that many player records; leaves the reader just behind the list.
[[nodiscard]] std::expected<std::vector<dunavrel_core::PlayerState>, DecodeError>
decode_player_list(WireReader& r);

}  // namespace dunavrel_protocol
