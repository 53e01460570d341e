// Where a stick will go off: its cell carried forward by what moves it before it explodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/src/units.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint32_t FORECAST_HORIZON_TICKS = 600;

// The cell the stick at `index` lies on when it goes off, looking at most
// min(ticks, FORECAST_HORIZON_TICKS) ahead.
[[nodiscard]] CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks);

// The same for several sticks at once, in one run of the rules: a stick and how far to look.
struct StickLook {
    size_t index = 0;
    uint32_t ticks = 0;
};
[[nodiscard]] std::vector<CellXY> train_danger_for_bot(const GameState& game,
                                                       std::span<const StickLook> looks);

}  // namespace dunavrel_core
