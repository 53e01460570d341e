// The boss body in the arena: its cells and back edge, its moves and what it crushes.
#include "core/src/campaign/boss/body.hpp"

#include <algorithm>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {
namespace {

// Walls and the solid cells of the tricks (carts, barrels, crystals, levers, props, switches,
// doors): what stops the body. Crates do not; the body crushes them.
bool stops_body(uint8_t kind) {
    // The range test relies on the trick kinds being numbered without gaps from CELL_CART to
    // CELL_DOOR; a kind inserted between them would stop the body too.
    return kind == CELL_WALL || (kind >= CELL_CART && kind <= CELL_DOOR);
}

bool rectangle_clear(const GameState& game, const BodyRange& r) {
    // Comes before any cell is read, and refuses a rectangle that overhangs the grid by even one
    // column or row.
    if (r.col_min < 0 || r.row_min < 0 || r.col_max >= game.width || r.row_max >= game.height) {
        return false;
    }
    for (int32_t row = r.row_min; row <= r.row_max; ++row) {
        for (int32_t col = r.col_min; col <= r.col_max; ++col) {
            if (stops_body(game.cell_at(col, row).kind())) return false;
        }
    }
    return true;
}

bool closes_way(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    if (!game.in_grid(col, row)) return true;
    const uint8_t k = game.cell_at(col, row).kind();
    // Unlike stops_body, this counts crates and the body itself as closed, but not the solid trick
    // cells.
    return k == CELL_WALL || k == CELL_CRATE || boss_body_covers(boss, col, row);
}

}  // namespace

std::vector<CellXY> boss_body_cells(const BossState& boss) {
    return boss_body_cells(boss.x, boss.y, boss.width, boss.height);
}

std::vector<CellXY> boss_back_cells(const BossState& boss) {
    const BodyRange r = boss_body_range(boss);
    std::vector<CellXY> out;
    // Each case below loops over one range only, so an inverted other range would still yield
    // cells without this check.
    if (r.col_min > r.col_max || r.row_min > r.row_max) return out;
    switch (boss.heading) {
        case Direction::Up:
        case Direction::Down: {
            // Rows grow downwards: for columns 4 to 6 and rows 2 to 4, heading Up gives (4, 4),
            // (5, 4), (6, 4).
            const int32_t row = boss.heading == Direction::Up ? r.row_max : r.row_min;
            for (int32_t col = r.col_min; col <= r.col_max; ++col) out.push_back({col, row});
            break;
        }
        case Direction::Left:
        case Direction::Right: {
            const int32_t col = boss.heading == Direction::Left ? r.col_max : r.col_min;
            for (int32_t row = r.row_min; row <= r.row_max; ++row) out.push_back({col, row});
            break;
        }
        case Direction::None:
            break;
    }
    return out;
}

bool boss_row_blocked(const GameState& game, const BossState& boss, int32_t col, int32_t row,
                      int32_t dy) {
    if (closes_way(game, boss, col - 1, row + dy) || closes_way(game, boss, col + 1, row + dy)) {
        return true;
    }
    // With dy 0 this would be the cell (col, row) itself, which is left out of the question.
    return dy != 0 && closes_way(game, boss, col, row + dy);
}

bool boss_move_step(const GameState& game, BossState& boss, Direction dir, int32_t distance) {
    if (distance <= 0 || dir == Direction::None) return false;
    while (distance > 0) {
        // A distance of 150 is walked as 64, 64 and 22.
        const int32_t s = std::min(distance, BOSS_STEP_UNITS);
        const int32_t x = boss.x + s * dir_dx(dir);
        const int32_t y = boss.y + s * dir_dy(dir);
        // The position is written only after the whole new rectangle passes. A refused step is not
        // shortened, but earlier ones stay: if the 22 of 150 fails, the body has moved 128. Crates
        // pass this test and are not broken here; that is left to boss_body_crush.
        if (!rectangle_clear(game, boss_body_bounds(x, y, boss.width, boss.height))) return true;
        boss.x = x;
        boss.y = y;
        distance -= s;
    }
    return false;
}

void boss_body_crush(GameState& game, const BossState& boss) {
    const std::vector<CellXY> cells = boss_body_cells(boss);
    for (const CellXY c : cells) {
        if (!game.in_grid(c.x, c.y)) continue;
        Cell& cell = game.cells[cell_index(c.x, c.y, game.width)];
        if (cell.kind() != CELL_CRATE) continue;
        // The crate's tag and value are carried into the breaking cell, so what they record is not
        // lost.
        cell = Cell::breaking_crate(cell.crate_tag(), cell.crate_value(), BOSS_CRUSH_TICKS);
        game.events.push_back(GameEvent::at(EventKind::BlockDestroyed, c.x, c.y));
    }
    std::vector<int32_t> ids;
    // Ids are gathered first because several sticks can share one, and some of them may lie
    // outside the body. A repeated id does no harm, as the list is only searched.
    for (const CellXY c : cells) {
        if (const auto i = entity_at_cell(game, c.x, c.y)) ids.push_back(game.dynamite[*i].id);
    }
    for (Dynamite& d : game.dynamite) {
        // Only the fuse changes, so the dynamite list keeps its size and order during the loop.
        if (std::ranges::find(ids, d.id) != ids.end()) d.fuse = 0;
    }
}

}  // namespace dunavrel_core
