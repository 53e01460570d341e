// The cell grid a round of a campaign level or challenge map starts from.
#include "core/src/campaign/level_grid.hpp"

#include <algorithm>
#include <span>

#include "core/src/state/rng.hpp"

namespace dunavrel_core {
namespace {

// Every cell starts with this item byte, so a Key cell (a crate holding an item) holds a key.
constexpr uint8_t START_ITEM = static_cast<uint8_t>(ItemKind::Key);
constexpr uint8_t SAMPLE_ITEM = static_cast<uint8_t>(ItemKind::Sample);

bool in_layout(const Layout& layout, CellXY c) {
    return c.x >= 0 && c.y >= 0 && c.x < layout.width && c.y < layout.height;
}

// One row-major pass over the layout that writes each cell and collects the crates open to a drawn
// item. The references belong to instantiate_level_grid, which goes on to use the advanced state
// and the candidates for its shuffle, so the scan has to finish first.
struct GridScan {
    const CampaignLevel& level;
    uint64_t& state;
    std::vector<Cell>& cells;
    std::vector<size_t>& candidates;
    // The parameter byte of cells that set none: the last one a cell of the scan set, at first n.
    uint8_t param;

    // The parameter carries over from cell to cell. With n = 2, leading walls and floor carry 2;
    // once a crate has set CRATE_EMPTY, the floor after it carries CRATE_EMPTY too. Changing the
    // scan order therefore changes cell bytes.
    void put(size_t i, uint8_t kind) { cells[i] = Cell::make(kind, param, START_ITEM); }
    void put(size_t i, uint8_t kind, uint8_t p) {
        param = p;
        put(i, kind);
    }

    // Cells that the sample or a fixed item overwrites after the scan. They must stay out of the
    // candidates, or a drawn item would replace the placed one.
    bool reserved(CellXY c) const {
        if (level.amostra && *level.amostra == c) return true;
        return std::ranges::any_of(level.itens_fixos,
                                   [c](const FixedItem& f) { return f.cell == c; });
    }
    bool actor_on(CellXY c) const {
        return std::ranges::any_of(level.atores, [c](const Actor& a) { return a.cell == c; });
    }

    void crate(size_t i, CellXY c, bool candidate) {
        put(i, CELL_CRATE, CRATE_EMPTY);
        if (candidate && !reserved(c)) candidates.push_back(i);
    }

    void random_cell(size_t i, CellXY c) {
        // One draw for every '.' cell, whatever it becomes, so the crates depend on the seed and
        // the layout alone.
        const uint64_t z = next_u64(state);
        // Tested before the percentage and the actors, so a reserved cell becomes a crate whatever
        // was drawn.
        if (reserved(c)) {
            put(i, CELL_CRATE, CRATE_EMPTY);
        } else if (z % 100 >= level.caixotes || actor_on(c)) {
            // The remainder runs from 0 to 99. With caixotes at 70, 0 to 69 give a crate and 70 to
            // 99 give floor; 0 gives no crates. A cell with an actor is floor either way.
            put(i, CELL_FLOOR);
        } else {
            crate(i, c, true);
        }
    }

    void cell(size_t i, CellXY c, LayoutCell lc) {
        switch (lc.kind) {
            case LayoutKind::Wall:
                return put(i, CELL_WALL);
            case LayoutKind::Random:
                return random_cell(i, c);
            case LayoutKind::Crate:
                return crate(i, c, true);
            case LayoutKind::Target:
                return crate(i, c, false);
            case LayoutKind::AltExit:
                // Without Porta the exit cell is a crate with the same bytes as an empty one, kept
                // out of the candidates so that no drawn item lands on it.
                if (level.saida_alternativa == AltExitPlacement::Porta) return put(i, CELL_DOOR);
                return crate(i, c, false);
            case LayoutKind::Barrel:
                return put(i, CELL_BARREL);
            case LayoutKind::Crystal:
                return put(i, CELL_CRYSTAL, lc.param);
            case LayoutKind::Lever:
                return put(i, CELL_LEVER);
            case LayoutKind::Prop:
                return put(i, CELL_PROP);
            case LayoutKind::Switch:
                return put(i, CELL_SWITCH, 0);
            case LayoutKind::Door:
                return put(i, CELL_DOOR);
            case LayoutKind::Key:
                // Not a candidate either, so the item draw leaves the key in place; a fixed item
                // on the same cell still replaces it.
                return put(i, CELL_CRATE, CRATE_ITEM);
            case LayoutKind::Nugget:
                return put(i, CELL_GOLD, 1);
            case LayoutKind::Cart:
                return put(i, CELL_CART);
            default:  // the walkable ground: free, spawns, belts, rails, water, vents, ...
                return put(i, CELL_FLOOR);
        }
    }
};

}  // namespace

std::vector<Cell> instantiate_level_grid(const CampaignLevel& level, uint8_t n) {
    const Layout& layout = level.layout;
    // A width of zero or less gives a count of 0, so the loop below never divides by it.
    const size_t width = layout.width > 0 ? static_cast<size_t>(layout.width) : 0;
    const size_t count =
        std::min(layout.cells.size(), width * static_cast<size_t>(std::max(layout.height, 0)));
    uint64_t state = level.semente;
    std::vector<Cell> cells(count, Cell::wall());
    std::vector<size_t> candidates;
    GridScan scan{level, state, cells, candidates, n};
    for (size_t i = 0; i < count; ++i) {
        const CellXY c{static_cast<int32_t>(i % width), static_cast<int32_t>(i / width)};
        scan.cell(i, c, layout.cells[i]);
    }

    const auto at = [&](CellXY c) {
        return static_cast<size_t>(c.y) * width + static_cast<size_t>(c.x);
    };
    // Written before the fixed items, so a fixed item on the same cell wins; among fixed items the
    // later entry wins.
    if (level.amostra && in_layout(layout, *level.amostra)) {
        cells[at(*level.amostra)] = Cell::make(CELL_CRATE, CRATE_ITEM, SAMPLE_ITEM);
    }
    for (const FixedItem& f : level.itens_fixos) {
        if (in_layout(layout, f.cell))
            cells[at(f.cell)] = Cell::make(CELL_CRATE, CRATE_ITEM, f.kind);
    }

    // Continues the generator from where the '.' cells left it. The player count does not affect
    // the candidates or their order, only how many are filled.
    shuffle(state, std::span<size_t>(candidates));
    // Counted in halves: 1 player gives 2 (times 1), 2 give 3 (times 1.5), 4 give 5 (times 2.5).
    // The fill rounds up, so a weight of 3 fills 3 crates for one player and (9 + 1) / 2 = 5 for
    // two.
    const uint32_t m = n <= 1 ? 2 : static_cast<uint32_t>(n) + 1;
    size_t next = 0;
    for (const ItemDraw& draw : level.sorteio) {
        if (next >= candidates.size()) break;
        if (draw.weight == 0) continue;
        const size_t fill = (static_cast<size_t>(draw.weight) * m + 1) / 2;
        // The position carries on from one entry to the next, so when crates run out the later
        // entries of sorteio go short.
        for (size_t k = 0; k < fill && next < candidates.size(); ++k, ++next) {
            cells[candidates[next]] = Cell::make(CELL_CRATE, CRATE_ITEM, draw.kind);
        }
    }
    return cells;
}

}  // namespace dunavrel_core
