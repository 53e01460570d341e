// The miners' moods: the rules that turn the match and its events into faces, and the footstep
// puff a walking miner kicks up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "client/src/match/render/render.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::render {

// A dynamite about to blow (fuse at most 48, not remote) in the player's row or column less
// than three cells away, or, in the gold rush, a cave-in marked on the player's cell.
[[nodiscard]] bool in_danger(const dunavrel_core::GameState& game,
                             const dunavrel_core::PlayerState& p);

// `x`, `y`: the player's drawn position; `facing` 0 up, 1 down, 2 left, 3 right.
[[nodiscard]] FootstepPuff footstep_puff(uint32_t tick, size_t player, float x, float y,
                                         uint8_t facing);

}  // namespace dunavrel_client::render
