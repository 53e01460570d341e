// The exit and the cart cells of the map in play.
#include "core/src/campaign/level_queries.hpp"

#include <algorithm>

#include "core/src/game.hpp"
#include "core/src/maps/game_map.hpp"

namespace dunavrel_core {

std::optional<CellXY> exit_cells(const GameState& game) {
    const Layout& layout = game_map_def(game);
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
            if (!game.in_grid(n.x, n.y) || !is_open_ground(game.cell_at(n.x, n.y))) continue;
            if (std::ranges::find(out, n) == out.end()) out.push_back(n);
        }
    }
    return out;
}

}  // namespace dunavrel_core
