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

// A lift that keeps a stick waiting longer than a whole horizon ends the look: its fuse stands
// still while it flies or rides a cage, so those steps do not spend the horizon.
constexpr uint32_t FORECAST_STEPS = 2 * FORECAST_HORIZON_TICKS;

// The mover of the level boss's train, when it has one.
TrainMover train_mover_of(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->boss ? boss_train_mover(level->boss->kind) : nullptr;
}

}  // namespace

DynamiteForecast::DynamiteForecast(const GameState& game) : game_(game) {
    const auto tricks = running_tricks(game);
    const bool no_tricks =
        std::ranges::all_of(tricks, [](ArenaIndex t) { return t == NO_TRICK || t == NO_MODULE; });
    train_ = train_mover_of(game);
    still_ = no_tricks && !train_;
    tracks_.resize(game.dynamite.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        tracks_[i].id = d.id;
        tracks_[i].at = i;
        tracks_[i].now = {cell_of(d.x), cell_of(d.y)};
    }
}

DynamiteForecast::~DynamiteForecast() = default;

// One tick of the rules on the scratch copy, in the order of a tick of play: the clock first,
// then the tricks, then the sticks. Every stick moves in the one copy just as it would alone.
void DynamiteForecast::step() {
    if (!scratch_) {
        scratch_ = std::make_unique<GameState>(game_);
        scratch_->events.clear();
        for (PlayerState& p : scratch_->players) p.input = 0;
    }
    GameState& s = *scratch_;
    s.tick += 1;
    arena_tricks(s);
    if (train_) train_(s);
    dynamite_stage(s);
    s.events.clear();
    ++steps_;
    for (Track& t : tracks_) {
        if (t.gone) continue;
        if (t.at >= s.dynamite.size() || s.dynamite[t.at].id != t.id) {
            const auto i = find_dynamite(s, t.id);
            if (!i) {
                t.gone = true;
                continue;
            }
            t.at = *i;
        }
        const Dynamite& d = s.dynamite[t.at];
        t.now = {cell_of(d.x), cell_of(d.y)};
        if (burns_fuse(d.kind) && t.burnt.size() < FORECAST_HORIZON_TICKS) t.burnt.push_back(t.now);
    }
}

CellXY DynamiteForecast::cell(StickLook look) {
    Track& t = tracks_[look.index];
    const uint32_t horizon = std::min(look.ticks, FORECAST_HORIZON_TICKS);
    const Dynamite& d = game_.dynamite[look.index];
    if (horizon == 0 || (still_ && d.kind == DynamiteKind::AtRest))
        return {cell_of(d.x), cell_of(d.y)};
    while (t.burnt.size() < horizon && !t.gone && steps_ < FORECAST_STEPS) step();
    return t.burnt.size() >= horizon ? t.burnt[horizon - 1] : t.now;
}

void DynamiteForecast::cells(std::span<const StickLook> looks, std::vector<CellXY>& out) {
    out.clear();
    for (const StickLook& look : looks) out.push_back(cell(look));
}

std::vector<CellXY> train_danger_for_bot(const GameState& game, std::span<const StickLook> looks) {
    DynamiteForecast forecast(game);
    std::vector<CellXY> out;
    out.reserve(looks.size());
    forecast.cells(looks, out);
    return out;
}

CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks) {
    return DynamiteForecast(game).cell({index, ticks});
}

}  // namespace dunavrel_core
