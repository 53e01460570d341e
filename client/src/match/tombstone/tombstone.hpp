// The tombstones of fallen miners: one pooled stone per player slot, shown on the cell where a
// player who wears a tombstone look died, for as long as they stay dead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/src/app/app.hpp"

namespace dunavrel_client::tombstone {

// The stone of player slot `player` (0..31).
struct TombstoneSprite {
    size_t player = 0;
};
inline constexpr size_t TOMBSTONE_SLOTS = 32;

// The picture of a worn tombstone look by its row of the cosmetics catalogue: the first stone
// plus the look's variant (capped at 3); the first stone for a row past the catalogue.
uint64_t tombstone_picture(uint16_t catalogue_index);

// On entering a match: the 32 hidden stones.
void spawn_tombstones(dunavrel_engine::SystemCtx& ctx);
// Every frame of a match: shows, places and dresses the stone of each fallen wearer.
void sync_tombstones(dunavrel_engine::SystemCtx& ctx);

// The module: the pool on entering a match, and the sync in `RenderSet` after the render chain
// while a match runs.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::tombstone
