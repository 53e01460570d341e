// The gas front of an escape level.
#include "core/src/campaign/escape_front.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/level.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/game_map.hpp"
#include "core/src/units.hpp"

namespace dunavrel_core {

// Works out the gas front from the game's tick alone, keeping no state, and in_escape_gas tests a
// column against it. The first column falls on the starting tick: with a start of 100 and 30 ticks
// per column, tick 129 gives 1 and tick 130 gives 2, up to the width.
EscapeFront escape_front(const GameState& game) {
    const CampaignLevel* level = game_level_def(game);
    if (level == nullptr) return {};
    const auto* fuga = std::get_if<ObjFuga>(&level->objective);
    if (fuga == nullptr) return {};
    const EscapeSide side = fuga->lado == 0 ? EscapeSide::Left : EscapeSide::Right;
    const uint32_t from = fuga->atraso * TICKS_PER_SECOND;
    if (game.tick < from) return {side, 0};
    const uint32_t per = std::max<uint32_t>(fuga->passos_por_coluna, 1);
    const auto k = static_cast<int32_t>(std::min<uint32_t>(
        (game.tick - from) / per + 1, static_cast<uint32_t>(std::max(game.width, 0))));
    return {side, k};
}

bool in_escape_gas(const GameState& game, int32_t x) {
    const EscapeFront f = escape_front(game);
    if (f.side == EscapeSide::None || f.columns < 1) return false;
    // In a width of 15 with 3 columns taken from the right, the gas covers x from 12 on.
    return f.side == EscapeSide::Left ? x < f.columns : x >= game.width - f.columns;
}

}  // namespace dunavrel_core
