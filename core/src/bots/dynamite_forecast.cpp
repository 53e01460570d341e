// The dynamite forecast the bots share: the core's own trick and stick steps run on a scratch
// copy, so the forecast can never drift from the rules that move the stick.
#include "core/src/bots/dynamite_forecast.hpp"

#include <algorithm>

#include "core/src/campaign/boss_table.hpp"
#include "core/src/dynamite.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_core {

namespace {

// The mover of the level boss's train, when it has one.
TrainMover train_mover_of(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->boss ? boss_train_mover(level->boss->kind) : nullptr;
}

// A resting stick on an arena without tricks stays where it is.
bool stays_put(const GameState& game, const Dynamite& d) {
    const auto tricks = running_tricks(game);
    const bool no_tricks = std::ranges::all_of(
        tricks, [](TrickNumber t) { return t == TrickNumber::None || t == TrickNumber::NoModule; });
    return d.kind == DynamiteKind::AtRest && no_tricks && !train_mover_of(game);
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
    const TrainMover train = train_mover_of(game);
    // The same order as a tick of play: the clock first, then the tricks, then the sticks.
    // A stick's fuse stands still while it flies or rides a cage, so those ticks do not spend
    // the horizon; a lift that keeps it waiting longer than a whole horizon ends the look.
    uint32_t burnt = 0;
    for (uint32_t k = 0; burnt < horizon && k < 2 * FORECAST_HORIZON_TICKS; ++k) {
        scratch.tick += 1;
        arena_tricks(scratch);
        if (train) train(scratch);
        dynamite_stage(scratch);
        const auto i = find_dynamite(scratch, id);
        if (!i) break;
        const Dynamite& s = scratch.dynamite[*i];
        at = {cell_of(s.x), cell_of(s.y)};
        if (burns_fuse(s.kind)) ++burnt;
    }
    return at;
}

}  // namespace dunavrel_core
