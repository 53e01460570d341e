// The cells the players stand on.
#pragma once

#include <cstdint>

#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

// Whether a living player (downed players are alive) stands on the cell.
[[nodiscard]] inline bool living_player_at(const GameState& game, int32_t x, int32_t y) {
    for (const PlayerState& p : game.players) {
        if (p.alive && cell_of(p.x) == x && cell_of(p.y) == y) return true;
    }
    return false;
}

}  // namespace dunavrel_core
