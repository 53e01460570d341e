// Read-only questions over a running campaign match: a copycat's trail, a wanderer's random
// step, the exit and the cart cells.
#include "core/src/campaign/level_queries.hpp"

#include <algorithm>
#include <array>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/enemy_directions.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Trail marks lie this many ticks apart behind the copycat's own entry.
constexpr size_t TRAIL_SPACING_TICKS = 12;
constexpr size_t TRAIL_MARKS = 4;

}  // namespace

// Works as a chain of refusals followed by a walk back through one player's recorded positions, so
// the trail can come back shorter than four marks, or empty early in a level.
std::vector<FixedPos> copycat_replay_position(const GameState& game, const Enemy& enemy) {
    std::vector<FixedPos> trail;
    const CampaignSource& source = campaign_of(game);
    if (!source.loaded()) return trail;
    const std::span<const EnemyDef> table = source.enemies();
    // Enemy kinds index the catalogue table directly, so the bound has to be checked before the
    // entry is read.
    if (enemy.kind >= table.size()) return trail;
    const EnemyDef& def = table[enemy.kind];
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (def.cerebro != EnemyBrain::Copia || enemy.state != 0 || enemy.target < 0 ||
        enemy.target > 3 || !level || !on_campaign_level(game)) {
        return trail;
    }
    // The target was held to 0-3 above, which is what makes the cast to an unsigned index valid
    // here.
    const std::vector<FixedPos>& history = level->position_rings[static_cast<size_t>(enemy.target)];
    const size_t n = history.size();
    const size_t delay = def.copy_delay;
    for (size_t mark = 1; mark <= TRAIL_MARKS; ++mark) {
        // Counting starts at mark 1, so the copycat's own delayed entry is left out. With a delay
        // of 6 and 31 entries, the marks look 18 and 30 ticks back and read indices 12 and 0; the
        // third, at 42, passes the start and ends the trail.
        const size_t back = delay + mark * TRAIL_SPACING_TICKS;
        if (back >= n) break;
        trail.push_back(history[n - 1 - back]);
    }
    return trail;
}

// The order and number of draws from the game's generator are part of the result: an added or
// dropped draw shifts every later random choice of the match.
Direction random_enemy_step(GameState& game, const Enemy& enemy, uint32_t keep_chance,
                            const EnemyEntryTest& can_enter) {
    const int32_t col = cell_of(enemy.x);
    const int32_t row = cell_of(enemy.y);
    const Direction ahead = enemy.dir;
    // None is refused before the entry test runs, so `can_enter` is asked only about real
    // neighbours.
    const auto open = [&](Direction d) {
        return d != Direction::None && can_enter(col + dir_dx(d), row + dir_dy(d));
    };
    const std::array<Direction, 2> sides = perpendicular_pair(ahead);
    std::array<Direction, 2> side{};
    size_t side_count = 0;
    for (const Direction d : sides) {
        // Open sides are packed to the front in their original order, so a draw below `side_count`
        // lands on an open one.
        if (open(d)) side[side_count++] = d;
    }
    // Needs at least one open side; both callers check the count first. A single open side still
    // uses up a draw.
    const auto pick_side = [&] { return side[below(game.rng, side_count)]; };
    if (open(ahead)) {
        if (side_count == 0) return ahead;
        // The draw is 0 to 99, so a chance of 0 turns at every open side and 100 goes straight on.
        if (below(game.rng, 100) < keep_chance) return ahead;
        return pick_side();
    }
    if (side_count > 0) return pick_side();
    return open(opposite(ahead)) ? opposite(ahead) : Direction::None;
}

std::optional<CellXY> exit_cells(const GameState& game) {
    const Layout& layout = game_map_def(game);
    // Turning an index into a column and row needs a positive width.
    if (layout.width <= 0) return std::nullopt;
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        if (layout.cells[i].kind == LayoutKind::Exit) return cell_at_index(i, layout.width);
    }
    return std::nullopt;
}

std::vector<CellXY> cart_cells(const GameState& game) {
    std::vector<CellXY> out;
    const Layout& layout = game_map_def(game);
    if (layout.width <= 0) return out;
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        if (layout.cells[i].kind != LayoutKind::Cart) continue;
        const CellXY c = cell_at_index(i, layout.width);
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            // Carts come from the map's layout, but openness is read from the match's own grid, so
            // the answer can change during play. The bounds test has to come before the cell is
            // read.
            if (!game.in_grid(n.x, n.y) || !is_open_ground(game.cell_at(n.x, n.y))) continue;
            // Two carts can share a neighbour: with carts at (3,2) and (5,2), cell (4,2) is added
            // as the first one's right and skipped as the second one's left.
            if (std::ranges::find(out, n) == out.end()) out.push_back(n);
        }
    }
    return out;
}

}  // namespace dunavrel_core
