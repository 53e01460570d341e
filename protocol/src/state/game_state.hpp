// The match state on the wire: the 26 values of a `GameState`, checked as they are read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>

#include "core/src/state/game.hpp"
#include "protocol/src/records/wire_table.hpp"
#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

inline constexpr uint32_t WIRE_MATCH_PHASES = 7;
inline constexpr uint32_t WIRE_TRICK_STATES = 7;
inline constexpr int32_t WIRE_GRID_MAX = 255;

// The declared table: wire value n is row n - 1.
[[nodiscard]] std::span<const WireRow<dunavrel_core::GameState>> game_state_wire_rows();

[[nodiscard]] dunavrel_core::MatchPhase read_match_phase(WireReader& r);
[[nodiscard]] dunavrel_core::TrickState read_trick_state(WireReader& r);

[[nodiscard]] std::expected<dunavrel_core::TrickState, DecodeError> decode_trick_state(
    WireReader& r);

// The module arena: the presence tag, then the arena index and its trick state.
struct ModuleArena {
    dunavrel_core::ArenaIndex module = dunavrel_core::NO_MODULE;
    std::optional<dunavrel_core::TrickState> map;
};
[[nodiscard]] std::expected<ModuleArena, DecodeError> decode_module_arena(WireReader& r);

// A whole encoded match state. Bytes after the last value are ignored. On a refusal nothing is
// produced: the caller keeps the state it had.
[[nodiscard]] std::expected<dunavrel_core::GameState, DecodeError> decode_server_state(
    std::span<const uint8_t> bytes);

// Where each of the 26 values begins in an encoded state, and (last) where the state ends; for a
// campaign level, where each value of its level state begins too.
struct StateOffsets {
    std::array<size_t, 27> values{};
    CampaignOffsets campaign{};
    friend bool operator==(const StateOffsets&, const StateOffsets&) = default;
};

// A state decoded before, with its bytes and offsets: the base a delta was made against.
struct DecodedState {
    std::span<const uint8_t> bytes;
    const dunavrel_core::GameState* game = nullptr;
    const StateOffsets* offsets = nullptr;
};

// The same decoding into storage that is reused: `into`'s lists keep their capacity. With a
// base, a value whose bytes are the base's own (and whose checks read only such values) is
// copied from the base's state instead of read again; when `into` is the base's state itself,
// such a value is left as it is, and only the values that changed are read, a campaign level
// state value by value. `offsets`, when
// given, receives the new state's. A campaign level plays the campaign `into` carries, else the
// program's own. On a refusal `into` holds no usable state.
[[nodiscard]] std::expected<void, DecodeError> decode_server_state_into(
    std::span<const uint8_t> bytes, dunavrel_core::GameState& into, StateOffsets* offsets = nullptr,
    const DecodedState* base = nullptr);

}  // namespace dunavrel_protocol
