// The dynamite forecast the bots share: the core's own trick and stick steps run on a scratch
// copy, so the forecast can never drift from the rules that move the stick.
#include "core/src/bots/dynamite_forecast.hpp"

#include <algorithm>
#include <vector>

#include "core/src/campaign/boss/table.hpp"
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

std::vector<CellXY> train_danger_for_bot(const GameState& game, std::span<const StickLook> looks) {
    std::vector<CellXY> at;
    at.reserve(looks.size());
    struct Watch {
        int32_t id = 0;
        uint32_t horizon = 0;
        uint32_t burnt = 0;
        bool done = false;
    };
    std::vector<Watch> watch;
    watch.reserve(looks.size());
    bool any = false;
    for (const StickLook& look : looks) {
        const Dynamite& d = game.dynamite[look.index];
        at.push_back({cell_of(d.x), cell_of(d.y)});
        const uint32_t horizon = std::min(look.ticks, FORECAST_HORIZON_TICKS);
        const bool done = horizon == 0 || stays_put(game, d);
        watch.push_back({d.id, horizon, 0, done});
        any = any || !done;
    }
    if (!any) return at;

    // Every stick moves in the one copy just as it would alone: each copy would hold them all.
    GameState scratch = game;
    scratch.events.clear();
    for (PlayerState& p : scratch.players) p.input = 0;
    const TrainMover train = train_mover_of(game);
    // The same order as a tick of play: the clock first, then the tricks, then the sticks.
    // A stick's fuse stands still while it flies or rides a cage, so those ticks do not spend
    // its horizon; a lift that keeps it waiting longer than a whole horizon ends the look.
    for (uint32_t k = 0; any && k < 2 * FORECAST_HORIZON_TICKS; ++k) {
        scratch.tick += 1;
        arena_tricks(scratch);
        if (train) train(scratch);
        dynamite_stage(scratch);
        scratch.events.clear();
        any = false;
        for (size_t w = 0; w < watch.size(); ++w) {
            Watch& v = watch[w];
            if (v.done) continue;
            const auto i = find_dynamite(scratch, v.id);
            if (!i) {
                v.done = true;
                continue;
            }
            const Dynamite& s = scratch.dynamite[*i];
            at[w] = {cell_of(s.x), cell_of(s.y)};
            if (burns_fuse(s.kind)) ++v.burnt;
            v.done = v.burnt >= v.horizon;
            any = any || !v.done;
        }
    }
    return at;
}

CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks) {
    const StickLook look{index, ticks};
    return train_danger_for_bot(game, std::span(&look, 1))[0];
}

}  // namespace dunavrel_core
