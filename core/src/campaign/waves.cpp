// Waves of enemies and the elevator of a `sobreviver` level.
#include "core/src/campaign/waves.hpp"

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// A pass skips cells nearer a standing player than this: 6, then 3, then no limit.
constexpr int32_t PASS_DISTANCES[] = {6, 3, 0};
// Cells at Manhattan distance 0 or 1 from a chosen cell are refused, so side neighbours are out
// and diagonal ones (distance 2) are allowed. Distance 0 matters too: the later passes walk the
// same candidates again, and this test keeps a cell from being chosen twice.
constexpr int32_t SPAWN_SPACING = 2;

// Picks cells for the enemies of one wave: the free floor is shuffled once, then walked in that
// same order with looser and looser player distances until `wanted` cells are found. The result is
// shorter than `wanted` when the floor has too few cells that keep the spacing.
std::vector<CellXY> choose_cells(GameState& game, size_t wanted) {
    std::vector<CellXY> players;
    for (const PlayerState& p : game.players) {
        if (p.standing()) players.push_back({cell_of(p.x), cell_of(p.y)});
    }
    std::vector<CellXY> candidates;
    int32_t index = 0;
    while (const std::optional<CellXY> c = free_floor_cell_next(game, index)) {
        candidates.push_back(*c);
    }
    // This advances the game's random state whatever `wanted` is, so moving or skipping it changes
    // the later draws.
    shuffle(game.rng, std::span<CellXY>(candidates));

    std::vector<CellXY> chosen;
    for (const int32_t away : PASS_DISTANCES) {
        for (const CellXY& c : candidates) {
            if (chosen.size() >= wanted) return chosen;
            const bool near_chosen = std::ranges::any_of(
                chosen, [&](const CellXY& o) { return manhattan(o, c) < SPAWN_SPACING; });
            if (near_chosen) continue;
            // In the last pass `away` is 0 and no distance is below it, so only the spacing still
            // counts.
            const bool near_player = std::ranges::any_of(
                players, [&](const CellXY& o) { return manhattan(o, c) < away; });
            if (near_player) continue;
            chosen.push_back(c);
        }
    }
    return chosen;
}

// Loops so that several waves due in the same window are announced in one call. It stops at the
// first wave that is not yet near, so a wave listed after a later one waits for it.
void announce(GameState& game, const ObjSobreviver& obj) {
    for (;;) {
        auto& level = std::get<LevelState>(game.mode_state);
        if (level.next_wave >= obj.ondas.size()) return;
        const WaveDef& wave = obj.ondas[level.next_wave];
        const uint32_t due = uint32_t{wave.em} * TICKS_PER_SECOND;
        // A wave due at tick 600 goes through from tick 480 on.
        if (game.tick + WAVE_WARNING_TICKS < due) return;
        std::vector<uint8_t> kinds;
        for (const WaveEnemies& e : wave.inimigos) kinds.insert(kinds.end(), e.count, e.kind);
        const std::vector<CellXY> cells = choose_cells(game, kinds.size());
        PendingWave pending;
        // With fewer cells than kinds, the enemies at the end of the list are left out of the
        // wave.
        for (size_t i = 0; i < cells.size() && i < kinds.size(); ++i) {
            pending.spawns.push_back({cells[i].x, cells[i].y, kinds[i]});
        }
        // 120 ticks when announced at the start of the window, less when announced later. A wave
        // already due gets 1, which arrivals() uses up in the same call. The comparison also keeps
        // the unsigned subtraction from wrapping.
        const uint32_t countdown =
            game.tick < due ? std::min(due - game.tick, WAVE_WARNING_TICKS) : 1u;
        pending.countdown = static_cast<uint16_t>(countdown);
        pending.total = pending.countdown;
        auto& now = std::get<LevelState>(game.mode_state);
        now.next_wave = saturating_inc(now.next_wave);
        now.pending_waves.push_back(std::move(pending));
        game.events.push_back(GameEvent::unit(EventKind::WaveWarning));
    }
}

void arrivals(GameState& game) {
    auto& level = std::get<LevelState>(game.mode_state);
    std::vector<PendingWave> arrived;
    std::vector<PendingWave> waiting;
    for (PendingWave& w : level.pending_waves) {
        // The value before the decrement decides: 1 arrives now, 2 waits one more call. A count of
        // 0 arrives as well, and the guard keeps it from wrapping to 65535.
        const uint16_t before = w.countdown;
        if (w.countdown > 0) --w.countdown;
        (before < 2 ? arrived : waiting).push_back(std::move(w));
    }
    // The waiting waves are stored back, in their old order, before spawn_enemy is handed the
    // game.
    level.pending_waves = std::move(waiting);
    for (const PendingWave& w : arrived) {
        game.events.push_back(GameEvent::unit(EventKind::WaveArrived));
        for (const WaveSpawn& s : w.spawns) {
            // The facing is drawn before the spawn is tried, so a refused spawn still uses up one
            // random draw.
            const auto facing = static_cast<Direction>(below(game.rng, 4));
            if (spawn_enemy(game, s.kind, s.x, s.y, facing, std::nullopt)) {
                game.events.push_back(GameEvent::at(EventKind::EnemySpawned, s.x, s.y));
            }
        }
    }
}

// Starts once the time limit is reached, then counts one tick per call up to ELEVATOR_TICKS and
// stays there. The starting call leaves the count at 0, and since `active` then remains 1 here,
// the event is sent once.
void elevator(GameState& game) {
    auto& level = std::get<LevelState>(game.mode_state);
    ActiveTicks& e = level.elevator;
    if (e.active == 1) {
        if (e.ticks < ELEVATOR_TICKS) ++e.ticks;
        return;
    }
    if (game.tick >= game.time_limit_ticks()) {
        e = {1, 0};
        game.events.push_back(GameEvent::unit(EventKind::ElevatorArriving));
    }
}

}  // namespace

// The order matters: a wave announced with a countdown of 1 has to reach arrivals() in the same
// call. The helpers take LevelState with std::get, which throws on another mode state, so they run
// only after these guards.
void waves_and_elevator(GameState& game) {
    if (!on_campaign_level(game)) return;
    const CampaignLevel* def = game_level_def(game);
    if (!def) return;
    const auto* obj = std::get_if<ObjSobreviver>(&def->objective);
    if (!obj) return;
    announce(game, *obj);
    arrivals(game);
    elevator(game);
}

}  // namespace dunavrel_core
