// Bringing a campaign enemy into play, within the level's limit of enemies.
#pragma once

#include <cstdint>
#include <optional>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// Appends an enemy of the catalogue's `kind` on the centre of cell (x, y), with its serial and
// the start timer and state of its brain. Refused (false) outside a campaign level, for a kind
// the enemy table does not hold, when the catalogue failed to load, and when the level already
// has 24 enemies (held ones counted). Draws nothing: callers draw the facing.
bool spawn_enemy(GameState& game, uint8_t kind, int32_t x, int32_t y, Direction facing,
                 std::optional<uint16_t> parent);

}  // namespace dunavrel_core
