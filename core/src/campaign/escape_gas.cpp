// The escape gas front, read by the gas stage, the bots and the views.
#include "core/src/campaign/escape_gas.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_core {

// Derives the gas front afresh from the tick and the level's objective, so nothing has to be
// stored or advanced; in_escape_gas asks for it and leaves the side test to column_in_gas.
std::optional<EscapeFront> escape_front(const GameState& game) {
    if (!on_campaign_level(game)) return std::nullopt;
    const CampaignLevel* def = game_level_def(game);
    if (!def) return std::nullopt;
    const auto* fuga = std::get_if<ObjFuga>(&def->objective);
    if (!fuga) return std::nullopt;
    const uint32_t start = uint32_t{fuga->atraso} * TICKS_PER_SECOND;
    if (game.tick < start) return EscapeFront{fuga->lado, 0};
    // At least 1, since it is a divisor.
    const uint32_t step = std::max<uint32_t>(fuga->passos_por_coluna, 1);
    // The added 1 gives the first column on the starting tick: 60 ticks later, at 30 per column,
    // there are 3.
    const uint32_t columns = (game.tick - start) / step + 1;
    return EscapeFront{fuga->lado, static_cast<int32_t>(std::min<uint32_t>(
                                       columns, static_cast<uint32_t>(std::max(game.width, 0))))};
}

bool in_escape_gas(const GameState& game, int32_t col) {
    const std::optional<EscapeFront> front = escape_front(game);
    return front && column_in_gas(*front, col, game.width);
}

}  // namespace dunavrel_core
