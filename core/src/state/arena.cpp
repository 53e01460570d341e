// The round grid's build: walls, drawn crates, special cells, and items hidden in crates.
#include "core/src/state/arena.hpp"

#include <algorithm>

#include "core/src/state/rng.hpp"

namespace dunavrel_core {

std::vector<Cell> build_round_grid(const Layout& layout, uint8_t crate_percent, uint64_t& rng,
                                   std::span<const ItemKind> items) {
    std::vector<Cell> grid;
    grid.reserve(layout.cells.size());
    std::vector<size_t> crates;
    for (const LayoutCell& c : layout.cells) {
        const size_t index = grid.size();
        switch (c.kind) {
            case LayoutKind::Wall:
                grid.push_back(Cell::wall());
                break;
            case LayoutKind::Random:
                if (next_u64(rng) % 100 < crate_percent) {
                    grid.push_back(Cell::empty_crate());
                    crates.push_back(index);
                } else {
                    grid.push_back(Cell::floor());
                }
                break;
            case LayoutKind::Crate:
            case LayoutKind::AltExit:
            case LayoutKind::Key:
            case LayoutKind::Target:
                // Exits, keys and targets start hidden under crates.
                grid.push_back(Cell::empty_crate());
                crates.push_back(index);
                break;
            case LayoutKind::Barrel:
                grid.push_back(Cell::barrel());
                break;
            case LayoutKind::Crystal:
                grid.push_back(Cell::crystal(static_cast<CrystalSlant>(c.param)));
                break;
            case LayoutKind::Lever:
                grid.push_back(Cell::lever());
                break;
            case LayoutKind::Prop:
                grid.push_back(Cell::prop());
                break;
            case LayoutKind::Switch:
                grid.push_back(Cell::switch_cell(0));
                break;
            case LayoutKind::Door:
                grid.push_back(Cell::door());
                break;
            case LayoutKind::Nugget:
                grid.push_back(Cell::gold(1));
                break;
            case LayoutKind::Cart:
                grid.push_back(Cell::cart());
                break;
            default:
                // What these cells do comes from the layout features and the arena's trick.
                grid.push_back(Cell::floor());
                break;
        }
    }

    // The shuffle draws after every Random cell has drawn; replays depend on that order.
    shuffle(rng, std::span<size_t>(crates));
    const size_t hidden = std::min(items.size(), crates.size());
    for (size_t k = 0; k < hidden; ++k) grid[crates[k]] = Cell::crate_with_item(items[k]);
    return grid;
}

}  // namespace dunavrel_core
