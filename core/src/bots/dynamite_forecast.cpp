// The dynamite forecast the bots share.
#include "core/src/bots/dynamite_forecast.hpp"

#include "core/src/game.hpp"

namespace dunavrel_core {

CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks) {
    // Moving sticks are not yet carried forward: the forecast is the cell they lie on now.
    (void)ticks;
    const Dynamite& d = game.dynamite[index];
    return {cell_of(d.x), cell_of(d.y)};
}

}  // namespace dunavrel_core
