// The store of confirmed server states: full states, deltas against the last full campaign
// state or applied delta, and partial updates written into a copy of the newest state. Every
// accepted message becomes one snapshot; a refused one leaves the sync state as it was, but for
// the full-state request flag.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/src/sync/sync_state.hpp"
#include "protocol/src/wire/decode_error.hpp"

namespace dunavrel_protocol {

// What the caller logs, at warning level, when it sends the full-state request a delta gave.
inline constexpr const char* DELTA_MISMATCH_LOG =
    "diferença que não bate: pedindo o estado inteiro";

// The single entry into the queue. A snapshot of the newest tick joins it (its events appended,
// its game replacing the newest's); an older one is dropped without touching the time stamp or
// `dirty`; past SNAPSHOTS_MAX the oldest goes, its untaken events moving to the next one.
void push_snapshot(SyncState& sync, StoredSnapshot snapshot, double now);

// Decodes and stores a full state; a campaign state also becomes the delta base and clears the
// request flag. The very first state's events count as handed out. On a decoding error nothing
// changes and the error is the caller's to log.
[[nodiscard]] std::expected<void, DecodeError> apply_full_snapshot(SyncState& sync,
                                                                   const ServerMsg::FullState& msg,
                                                                   double now);

// Applies and stores a delta that fits the base. One that does not (no base, another base
// tick, a bad patch, a hash mismatch, bytes that do not decode) stores nothing and gives the
// full-state request once, until a campaign full state arrives.
[[nodiscard]] std::optional<ClientMsg> apply_delta_snapshot(SyncState& sync,
                                                            const ServerMsg::Delta& msg,
                                                            double now);

enum class DeltaErrorKind : uint8_t { BadPatch = 0, HashMismatch, BadState };
struct DeltaError {
    DeltaErrorKind kind = DeltaErrorKind::BadPatch;
    PatchError patch{};   // BadPatch
    uint32_t hash = 0;    // HashMismatch: the patched bytes' own hash
    DecodeError state{};  // BadState
    friend bool operator==(const DeltaError&, const DeltaError&) = default;
};
struct DecodedDelta {
    std::vector<uint8_t> bytes;
    dunavrel_core::GameState game;
};
// Patches the base, checks the hash and decodes the result as a match state.
[[nodiscard]] std::expected<DecodedDelta, DeltaError> decode_delta_state(
    std::span<const uint8_t> base_bytes, const ServerMsg::Delta& msg);

// Writes a partial update into a copy of the newest snapshot and stores it; ignored while the
// store is empty.
void apply_partial_update(SyncState& sync, const ServerMsg::Update& msg, double now);

// Writes a partial update into a state: header fields, cell and cell-record changes inside the
// grid, the entity list, the listed players by their index; players it does not list are parked
// out of sight with their alive flag from the mask.
void merge_event_update(const ServerMsg::Update& msg, dunavrel_core::GameState& game);

// Where a player the partial update does not list is parked: the drawing code treats that
// position as a player it cannot see.
inline constexpr int32_t PARKED_POSITION = -1'000'000;

}  // namespace dunavrel_protocol
