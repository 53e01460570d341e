// Canonical 64-bit hashes of a match state and of an event stream, for determinism goldens.
#pragma once

#include <cstdint>
#include <span>

#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core::testing {

// Reads every field through the records' field lists (never raw memory), so padding and
// unused payload never reach the hash; list lengths, variant indices and optional tags do.
[[nodiscard]] uint64_t state_hash(const GameState& game);

// Hashes the events' 20-byte forms in order.
[[nodiscard]] uint64_t events_hash(std::span<const GameEvent> events);

}  // namespace dunavrel_core::testing
