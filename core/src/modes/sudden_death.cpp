// Sudden death in the tick: its start when time runs out and the walls that fall in a spiral.
#include <vector>

#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// The one-cell border is left out: the spiral starts at (1, 1), and taking 2 off each size drops
// the last column and row as well.
constexpr ZoneRect ARENA_INSIDE{1, 1, ARENA_WIDTH - 2, ARENA_HEIGHT - 2};
constexpr ZoneRect BATTLE_ROYALE_FALLBACK{0, 0, ARENA_WIDTH, ARENA_HEIGHT};

// The walls' progress is kept only as an index into the spiral of this rectangle. It has to stay
// the same while walls fall, or game.wall_drop would point at another cell. Battle royale takes
// its last zone rectangle, so the walls close the ground that the zone leaves.
ZoneRect wall_rect(const GameState& game) {
    if (const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        return br->zone_rects.empty() ? BATTLE_ROYALE_FALLBACK : br->zone_rects.back();
    }
    if (on_campaign_level(game)) {
        return {1, 1, game.width - 2, game.height - 2};
    }
    return ARENA_INSIDE;
}

// Only a level state carries spared cells, so in the other modes nothing is held back.
bool spared(const GameState& game, CellXY c) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    for (const auto& s : level->spared_cells) {
        if (s.x == c.x && s.y == c.y) return true;
    }
    return false;
}

// Cells of the spiral outside the grid, already walls or spared are passed over.
bool drops_here(const GameState& game, CellXY c) {
    return game.in_grid(c.x, c.y) && game.cell_at(c.x, c.y).kind() != CELL_WALL && !spared(game, c);
}

// The cell must lie in the grid, because the index is used unchecked; sudden_death asks drops_here
// first. Everything in the cell goes in the same call, so no enemy, flame or lying stick is left
// inside the wall.
void drop_wall(GameState& game, CellXY c) {
    const size_t i = cell_index(c.x, c.y, game.width);
    game.cells[i] = Cell::wall();
    if (auto* level = std::get_if<LevelState>(&game.mode_state)) {
        std::erase_if(level->enemies,
                      [&](const Enemy& e) { return cell_of(e.x) == c.x && cell_of(e.y) == c.y; });
    }
    game.flames[i] = Flame{};
    // Held, flying and carried sticks pass over the wall; only the ones lying there vanish.
    std::erase_if(game.dynamite, [&](const Dynamite& d) {
        return is_blocking_dynamite(d) && cell_of(d.x) == c.x && cell_of(d.y) == c.y;
    });
    game.events.push_back(GameEvent::at(EventKind::WallDropped, c.x, c.y));
    for (size_t p = 0; p < game.players.size(); ++p) {
        const PlayerState& pl = game.players[p];
        // The cell holding the player's position decides, so one standing next to the wall lives.
        // No helmet is asked here, unlike in flame_damage.
        if (pl.alive && cell_of(pl.x) == c.x && cell_of(pl.y) == c.y) {
            kill_player(game, pl.slot, DeathCause{DeathCauseKind::Wall, NO_KILLER});
        }
    }
}

}  // namespace

uint32_t sudden_death_start(const GameState& game) {
    if (const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        // With a last phase ending at tick 9000 sudden death starts at 12000; with no phases it
        // starts at 3000.
        const uint32_t end = br->zone_phases.empty() ? 0 : br->zone_phases.back().end;
        return end + BATTLE_ROYALE_SUDDEN_DEATH_DELAY;
    }
    return game.time_limit_ticks();
}

// Uses the same rectangle, spiral and filter as sudden_death but leaves game.wall_drop alone, so
// asking changes nothing. The list is shorter than `count` when the spiral runs out.
std::vector<CellXY> next_wall_drops(const GameState& game, size_t count) {
    std::vector<CellXY> out;
    const ZoneRect r = wall_rect(game);
    const std::vector<CellXY> spiral = spiral_cells(r.x, r.y, r.w, r.h);
    for (size_t i = game.wall_drop; i < spiral.size() && out.size() < count; ++i) {
        if (drops_here(game, spiral[i])) out.push_back(spiral[i]);
    }
    return out;
}

void sudden_death(GameState& game) {
    if (!mode_traits(game.mode).sudden_death || !game.rules.sudden_death) return;
    if (game.phase.tag == MatchPhaseTag::Settling) return;
    const uint32_t start = sudden_death_start(game);
    if (game.tick < start) return;
    // The start is recognised by an exact tick match, so it is announced once. The route has to be
    // stored before the first wall falls, which happens in this same call because 0 % 10 is 0.
    if (game.tick == start) {
        game.events.push_back(GameEvent::unit(EventKind::SuddenDeathStarted));
        // The falling walls leave the level's route open, so the level can still be finished.
        if (auto* level = std::get_if<LevelState>(&game.mode_state)) {
            level->spared_cells = level_hooks.route_cells(game);
        }
    }
    // With a start at 3000, walls fall at 3000, 3010, 3020 and so on.
    if ((game.tick - start) % WALL_DROP_EVERY != 0) return;
    const ZoneRect r = wall_rect(game);
    const std::vector<CellXY> spiral = spiral_cells(r.x, r.y, r.w, r.h);
    // One wall at most falls per call, and cells passed over cost no time. The index moves on
    // before the test, so a skipped cell is not tried again: from index 5, with walls already at 5
    // and 6, the wall falls at 7 and the index ends at 8. Past the end of the spiral nothing more
    // falls.
    while (game.wall_drop < spiral.size()) {
        const CellXY c = spiral[game.wall_drop];
        game.wall_drop = static_cast<uint16_t>(game.wall_drop + 1);
        if (!drops_here(game, c)) continue;
        drop_wall(game, c);
        return;
    }
}

}  // namespace dunavrel_core
