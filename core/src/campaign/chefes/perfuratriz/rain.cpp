// The Drill's rain of rocks: which cells its shadows mark, and where the rocks land.
#include "core/src/campaign/chefes/perfuratriz/rain.hpp"

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Looks just one step around the cell: a single neighbour that is floor or an item, off the body
// and not itself marked, is enough. Where that neighbour leads is not followed.
bool way_out(const GameState& game, const BossState& boss, const std::vector<CellXY>& chosen,
             CellXY c) {
    for (const Direction d : DIRECTIONS) {
        const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
        if (!game.in_grid(n.x, n.y)) continue;
        const uint8_t k = game.cell_at(n.x, n.y).kind();
        if (k != CELL_FLOOR && k != CELL_ITEM) continue;
        if (boss_body_covers(boss, n.x, n.y)) continue;
        if (std::ranges::find(chosen, n) != chosen.end()) continue;
        return true;
    }
    return false;
}

bool rain_enemy_on(const GameState& game, CellXY c) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    return std::ranges::any_of(
        level->enemies, [&](const Enemy& e) { return cell_of(e.x) == c.x && cell_of(e.y) == c.y; });
}

}  // namespace

void choose_rain_cells(GameState& game, BossState& boss, uint8_t count) {
    std::vector<CellXY> candidates;
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            if (game.cell_at(col, row).kind() != CELL_FLOOR) continue;
            if (boss_body_covers(boss, col, row)) continue;
            candidates.push_back({col, row});
        }
    }
    shuffle(game.rng, std::span<CellXY>(candidates));
    std::vector<CellXY> occupied;
    // Players with a shield, or not standing, do not pull a rock. One on anything but plain floor
    // has no candidate cell to move forward.
    for (const PlayerState& p : game.players) {
        if (p.standing() && p.shield_ticks == 0) occupied.push_back({cell_of(p.x), cell_of(p.y)});
    }
    // Stable, so the shuffled order survives inside both groups; the order stays random except
    // that occupied cells come first.
    std::ranges::stable_partition(
        candidates, [&](CellXY c) { return std::ranges::find(occupied, c) != occupied.end(); });
    std::vector<CellXY> chosen;
    for (const CellXY c : candidates) {
        if (chosen.size() >= count) break;
        chosen.push_back(c);
        // Every chosen cell is asked again, because a new shadow can take a neighbour's last exit:
        // with A at a dead end and B its only neighbour, choosing either one bars the other. A
        // refused cell need not be retried, since more shadows never open a way.
        const bool fair = std::ranges::all_of(
            chosen, [&](CellXY kept) { return way_out(game, boss, chosen, kept); });
        if (!fair) chosen.pop_back();
    }
    boss.cells = std::move(chosen);
}

}  // namespace dunavrel_core

namespace dunavrel_core {

void land_rocks(GameState& game, BossState& boss) {
    // A moved-from vector has no promised content, so the clear is what makes the record's list
    // empty.
    const std::vector<CellXY> cells = std::move(boss.cells);
    boss.cells.clear();
    int crates = static_cast<int>(
        std::ranges::count_if(game.cells, [](const Cell& c) { return c.kind() == CELL_CRATE; }));
    for (const CellXY c : cells) {
        game.events.push_back(GameEvent::at(EventKind::BossRock, c.x, c.y));
        bool occupied = false;
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& p = game.players[i];
            if (!p.standing() || cell_of(p.x) != c.x || cell_of(p.y) != c.y) continue;
            occupied = true;
            if (boss_touchable(p)) strike_player(game, i);
        }
        if (const auto stick = entity_at_cell(game, c.x, c.y)) {
            const int32_t id = game.dynamite[*stick].id;
            // Every entry with the stick's id gets a zero fuse, not just the one found.
            for (Dynamite& d : game.dynamite) {
                if (d.id == id) d.fuse = 0;
            }
            occupied = true;
        }
        if (rain_enemy_on(game, c)) occupied = true;
        // A standing player, struck or not, a stick or an enemy keeps the crate away. The grid
        // test must stand before the cell read. With 13 crates at the start, one rock can add the
        // 14th and later ones add none.
        if (occupied || crates >= RAIN_CRATE_CAP || !game.in_grid(c.x, c.y) ||
            game.cell_at(c.x, c.y).kind() != CELL_FLOOR) {
            continue;
        }
        // Crates already placed by this same rain are in the grid by now, so a later rock is
        // judged with them in place.
        if (boss_row_blocked(game, boss, c.x, c.y, -1) ||
            boss_row_blocked(game, boss, c.x, c.y, 0) ||
            boss_row_blocked(game, boss, c.x, c.y, 1)) {
            continue;
        }
        game.cells[cell_index(c.x, c.y, game.width)] = Cell::empty_crate();
        ++crates;
    }
}

}  // namespace dunavrel_core
