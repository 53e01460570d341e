// The dynamite forecast the bots share: the core's own trick and stick steps run on a scratch
// copy, so the forecast can never drift from the rules that move the stick.
#include "core/src/bots/dynamite_forecast.hpp"

#include <algorithm>

#include "core/src/dynamite.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_core {

namespace {

// A resting stick on an arena without tricks stays where it is.
bool stays_put(const GameState& game, const Dynamite& d) {
    const auto tricks = running_tricks(game);
    const bool no_tricks = std::ranges::all_of(
        tricks, [](TrickNumber t) { return t == TrickNumber::None || t == TrickNumber::NoModule; });
    return d.kind == DynamiteKind::AtRest && no_tricks;
}

}  // namespace

CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks) {
    const Dynamite& d = game.dynamite[index];
    CellXY at{cell_of(d.x), cell_of(d.y)};
    const uint32_t horizon = std::min(ticks, FORECAST_HORIZON_TICKS);
    if (horizon == 0 || stays_put(game, d)) return at;

    GameState scratch = game;
    scratch.events.clear();
    for (PlayerState& p : scratch.players) p.input = 0;
    const int32_t id = d.id;
    for (uint32_t k = 0; k < horizon; ++k) {
        arena_tricks(scratch);
        dynamite_stage(scratch);
        scratch.tick += 1;
        const auto i = find_dynamite(scratch, id);
        if (!i) break;
        const Dynamite& s = scratch.dynamite[*i];
        at = {cell_of(s.x), cell_of(s.y)};
    }
    return at;
}

}  // namespace dunavrel_core
