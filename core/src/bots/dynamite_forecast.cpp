// The dynamite forecast the bots share: the core's own trick and stick steps run on a scratch
// copy, so the forecast can never drift from the rules that move the stick.
#include "core/src/bots/dynamite_forecast.hpp"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/src/bots/feature_view.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// A lift that keeps a stick waiting longer than a whole horizon ends the look: its fuse stands
// still while it flies or rides a cage, so those steps do not spend the horizon.
constexpr uint32_t FORECAST_STEPS = 2 * FORECAST_HORIZON_TICKS;

// The mover of the level boss's train, when it has one.
TrainMover train_mover_of(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->boss ? boss_train_mover(game, level->boss->kind) : nullptr;
}

// The cells a trolley may pass through, as far as it goes: from a cell it leaves along any
// connection of the track there or straight on, and a wall stops it. No stage the forecast runs
// makes or clears a wall, so no trolley of it goes anywhere else.
std::vector<uint8_t> trolley_cells(const GameState& game) {
    std::vector<uint8_t> cells(game.cells.size(), 0);
    const auto* state = trick_slot<TrolleysState>(game);
    if (!state) return cells;
    const FeatureView features(game);
    std::vector<uint8_t> seen(game.cells.size() * 4, 0);  // a cell and the way it was entered
    std::vector<std::pair<CellXY, Direction>> todo;
    const auto enter = [&](CellXY c, Direction d) {
        const size_t i = cell_index(c.x, c.y, game.width);
        cells[i] = 1;
        if (d == Direction::None) return;
        uint8_t& was = seen[4 * i + static_cast<uint8_t>(d)];
        if (was == 0) todo.emplace_back(c, d);
        was = 1;
    };
    for (const Trolley& t : state->trolleys) {
        const CellXY c{cell_of(t.x), cell_of(t.y)};
        if (!game.in_grid(c.x, c.y)) continue;
        enter(c, t.stopped != 0 ? Direction::None : t.dir);
        // Past its cell's centre it goes on into the next cell, whatever that has become.
        const CellXY ahead{c.x + dir_dx(t.dir), c.y + dir_dy(t.dir)};
        if (t.stopped == 0 && game.in_grid(ahead.x, ahead.y))
            cells[cell_index(ahead.x, ahead.y, game.width)] = 1;
    }
    while (!todo.empty()) {
        const auto [c, came] = todo.back();
        todo.pop_back();
        const LayoutFeature f = features.at(c.x, c.y);
        for (const Direction d : DIRECTIONS) {
            const bool connected =
                f.tag == FeatureTag::Track && (f.a >> static_cast<uint8_t>(d) & 1) != 0;
            if (d != came && !connected) continue;
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y) || game.cell_at(n.x, n.y).kind() == CELL_WALL) continue;
            enter(n, d);
        }
    }
    return cells;
}

// Whether a trick's stage of the tick can set a stick resting on `c` moving. The belts take a
// stick only on a belt, the vents throw one only from a vent; the props, the cage lifts (which
// load a stick only as it lands or is laid) and the tricks without a stage of their own never
// move one at rest. The trolleys are weighed by resting_steps.
bool trick_moves_resting_stick(const GameState& game, ArenaIndex trick, CellXY c) {
    switch (trick) {
        case ArenaIndex::Britagem:
            return map_feature_at(game, c.x, c.y).tag == FeatureTag::Belt;
        case ArenaIndex::Termal:
            return map_feature_at(game, c.x, c.y).tag == FeatureTag::Vent;
        case ArenaIndex::Galeria:
        case ArenaIndex::Paiol:
        case ArenaIndex::Cristal:
        case ArenaIndex::Escorada:
        case ArenaIndex::Gaiolas:
        case ArenaIndex::Alagada:
            return false;
        default:
            return trick != NO_TRICK && trick != NO_MODULE;
    }
}

constexpr uint32_t ALWAYS = 4294967295u;

// How many steps the stick `d` surely lies where it is, as far as the tricks go: every step for
// one at rest that no trick moves. A trolley boards one only from within its cell, so one at
// rest on a cell centre no trolley can reach stays too, and one it can reach stays for the
// steps before a moving trolley first stands in its cell, as far as `visits` looked.
uint32_t resting_steps(const GameState& game, const Dynamite& d, std::span<const ArenaIndex> tricks,
                       std::span<const uint8_t> trolley_reach, std::span<const uint32_t> visits) {
    if (d.kind != DynamiteKind::AtRest) return 0;
    const CellXY c{cell_of(d.x), cell_of(d.y)};
    bool trolleys = false;
    for (const ArenaIndex trick : tricks) {
        if (trick == ArenaIndex::Ramal) {
            trolleys = true;
        } else if (trick_moves_resting_stick(game, trick, c)) {
            return 0;
        }
    }
    if (!trolleys) return ALWAYS;
    if (d.x != cell_centre(c.x) || d.y != cell_centre(c.y) || !game.in_grid(c.x, c.y)) return 0;
    const size_t i = cell_index(c.x, c.y, game.width);
    if (trolley_reach[i] == 0) return ALWAYS;
    if (visits.size() != game.cells.size()) return 0;
    return visits[i] == THREAT_NONE ? TROLLEY_LOOK_TICKS : visits[i] - 1;
}

}  // namespace

DynamiteForecast::DynamiteForecast(const GameState& game, std::span<const uint32_t> trolley_visits)
    : game_(game) {
    const auto tricks = running_tricks(game);
    train_ = train_mover_of(game);
    const std::vector<uint8_t> trolley_reach =
        runs_trick(game, ArenaIndex::Ramal) && !game.dynamite.empty() ? trolley_cells(game)
                                                                      : std::vector<uint8_t>{};
    tracks_.resize(game.dynamite.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        Track& t = tracks_[i];
        t.id = d.id;
        t.at = i;
        t.now = {cell_of(d.x), cell_of(d.y)};
        // Nothing but a trick or the train sets a resting stick moving: the stick stages move
        // only sticks already on their way.
        t.stays = train_ ? 0 : resting_steps(game, d, tricks, trolley_reach, trolley_visits);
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
    if (horizon <= t.stays) return {cell_of(d.x), cell_of(d.y)};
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
