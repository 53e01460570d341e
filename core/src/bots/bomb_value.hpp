// What a blast from a cell is worth to the bot that would lay it there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/src/state/cell.hpp"

namespace dunavrel_core {

struct GameState;

struct BombValue {
    uint32_t value = 0;
    uint32_t crates = 0;  // crates the blast would break
    friend bool operator==(const BombValue&, const BombValue&) = default;
};

// `targets` are the cells the caller wants to hit; `ticks` is how far ahead the boss's own
// threat test looks.
[[nodiscard]] BombValue bomb_value(const GameState& game, size_t player, int32_t x, int32_t y,
                                   uint8_t power, uint8_t pierce, std::span<const CellXY> targets,
                                   int32_t ticks);

}  // namespace dunavrel_core
