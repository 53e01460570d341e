// Whether and how the stone of one player slot shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/src/state/game.hpp"

namespace dunavrel_client::tombstone {

struct StoneLook {
    uint64_t sprite = 0;
    float x = 0.0f;  // the bottom centre of the player's cell, world units, y up
    float y = 0.0f;
    float alpha = 1.0f;  // half in the paint mode
};

// The stone of slot `slot` given the worn tombstone looks by slot; none when it is hidden.
std::optional<StoneLook> stone_for(const dunavrel_core::GameState& game,
                                   std::span<const std::optional<uint16_t>> worn, size_t slot);

}  // namespace dunavrel_client::tombstone
