// Layout tricks and the vent countdown.
#include "core/src/maps/tricks.hpp"

#include <algorithm>
#include <array>

#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

// Tells which tricks a layout uses and when a vent will erupt. map_tricks folds the layout's cells
// through layout_cell_trick, so a new cell kind needs only a case there to be reported.
// vent_countdown reads the layout for the vent's group and the running game for the tick and for
// walls.
ArenaIndex layout_cell_trick(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::Barrel:
            return ArenaIndex::Paiol;
        case LayoutKind::Crystal:
            return ArenaIndex::Cristal;
        case LayoutKind::Belt:
        case LayoutKind::Lever:
            return ArenaIndex::Britagem;
        case LayoutKind::Prop:
            return ArenaIndex::Escorada;
        case LayoutKind::Rail:
        case LayoutKind::Station:
            return ArenaIndex::Ramal;
        case LayoutKind::Cage:
            return ArenaIndex::Gaiolas;
        case LayoutKind::Vent:
            return ArenaIndex::Termal;
        case LayoutKind::Water:
            return ArenaIndex::Alagada;
        default:
            return NO_TRICK;
    }
}

std::vector<ArenaIndex> map_tricks(const Layout& layout) {
    // Indexed by trick number, so every value layout_cell_trick returns, NO_TRICK included, must
    // stay below 9.
    std::array<bool, 9> seen{};
    for (const LayoutCell& c : layout.cells) {
        seen[static_cast<size_t>(layout_cell_trick(c.kind))] = true;
    }
    std::vector<ArenaIndex> out;
    // Starting at 1 leaves entry 0 out of the result, and walking the numbers upwards gives each
    // trick once, in order.
    for (size_t t = 1; t < seen.size(); ++t) {
        if (seen[t]) out.push_back(static_cast<ArenaIndex>(t));
    }
    return out;
}

std::optional<uint32_t> vent_countdown(const GameState& game, CellXY cell) {
    if (!mode_traits(game.mode).layout_features) return std::nullopt;
    const Layout& layout = game_map_def(game);
    if (cell.x < 0 || cell.y < 0 || cell.x >= layout.width || cell.y >= layout.height) {
        return std::nullopt;
    }
    const size_t i = static_cast<size_t>(cell.y) * static_cast<size_t>(layout.width) +
                     static_cast<size_t>(cell.x);
    if (i >= layout.features.size() || layout.features[i].tag != FeatureTag::Vent) {
        return std::nullopt;
    }
    // The cell was checked against the layout only; cell_at reads the game's own grid, so its
    // bounds are tested as well.
    if (cell.x >= game.width || cell.y >= game.height) return std::nullopt;
    // The low byte of the cell's bits holds its kind.
    if ((game.cell_at(cell.x, cell.y).bits & 0xFF) == CELL_WALL) return std::nullopt;

    const VentCycle cycle = vent_cycle(game);
    const uint32_t period = cycle.period >= 3 ? cycle.period : 2;
    const uint32_t group = layout.features[i].a;
    const uint32_t t = game.tick;
    // With period 10, offset 3 and group 1 the eruption falls on 8, so tick 6 gives (8 + 10 - 6) %
    // 10 = 2. The added period keeps the unsigned subtraction from wrapping.
    const uint32_t c =
        ((period / 2 * group + cycle.offset) % period + period - t % period) % period;
    // On the eruption tick itself c is 0 and the count restarts: a period of 10 shows 10, where
    // ticks_to_eruption would give 0.
    return c == 0 ? cycle.period : c;
}

}  // namespace dunavrel_core
