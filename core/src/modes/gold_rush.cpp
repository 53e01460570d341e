// Gold rush at round start: whether a layout suits it, the vein's place, the round grid around
// the cart, the state reset; and the round's end by the banked gold.
#include "core/src/modes/gold_rush.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Prepares a gold-rush round from a layout and decides when it is over. The suitability check and
// the grid builder share one vein search, so a layout reported as having a vein spot also gets a
// vein when its grid is built. The builder lays the cells, places the vein, then hides gold and
// items in the remaining crates. Its randomness comes from the caller's rng, so the order of the
// draws is part of the result. The round state fixes the first cave-in, and the end check goes by
// banked gold.
bool is_free_centre_kind(LayoutKind k) {
    return k == LayoutKind::Random || k == LayoutKind::Free || k == LayoutKind::Crate ||
           k == LayoutKind::Spawn;
}

bool in_cart_block(int32_t x, int32_t y) {
    return std::abs(x - GOLD_RUSH_CART.x) <= 1 && std::abs(y - GOLD_RUSH_CART.y) <= 1;
}

// Answers false outside the layout, so the vein search can pass mirrored arena coordinates to a
// smaller layout without reading past its cells.
bool is_random_cell(const Layout& layout, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return false;
    return layout.cells[cell_index(x, y, layout.width)].kind == LayoutKind::Random;
}

// Reflects across the middle column and row of the arena: (2, 1) gives (12, 1), (2, 11) and (12,
// 11). A cell on a middle line would yield duplicates; the vein search avoids that by stopping at
// x 6 and y 5.
std::array<CellXY, 4> mirror_images(CellXY c) {
    const int32_t mx = ARENA_WIDTH - 1 - c.x;
    const int32_t my = ARENA_HEIGHT - 1 - c.y;
    return {{{c.x, c.y}, {mx, c.y}, {c.x, my}, {mx, my}}};
}

}  // namespace

std::vector<CellXY> find_vein_spot(const Layout& layout) {
    std::vector<CellXY> spots;
    for (int32_t y = 1; y <= 5; ++y) {
        for (int32_t x = 1; x <= 6; ++x) {
            if (x % 2 == 0 && y % 2 == 0) continue;
            // Within the searched quarter this drops only (6, 5), the corner of the cart block.
            if (in_cart_block(x, y)) continue;
            bool far = true;
            for (const CellXY& s : layout.spawns) {
                far = far && manhattan(s, {x, y}) >= 3;
            }
            if (!far) continue;
            bool all_random = true;
            for (const CellXY& m : mirror_images({x, y})) {
                all_random = all_random && is_random_cell(layout, m.x, m.y);
            }
            if (all_random) spots.push_back({x, y});
        }
    }
    return spots;
}

GoldRushCentre gold_rush_centre(const Layout& layout) {
    if (layout.width != ARENA_WIDTH || layout.height != ARENA_HEIGHT ||
        layout.cells.size() != static_cast<size_t>(ARENA_WIDTH * ARENA_HEIGHT)) {
        return {CellXY{6, 5}, false};
    }
    GoldRushCentre out;
    // The break below leaves just the inner loop, so this condition is what ends the scan and
    // keeps the first misfit in row order.
    for (int32_t y = 5; y <= 7 && !out.blocked; ++y) {
        for (int32_t x = 6; x <= 8; ++x) {
            const LayoutKind k = layout.cells[cell_index(x, y, layout.width)].kind;
            // The standard arena has its two centre pillars there.
            const bool pillar = y == 6 && (x == 6 || x == 8);
            const bool fits = pillar ? k == LayoutKind::Wall : is_free_centre_kind(k);
            if (!fits) {
                out.blocked = CellXY{x, y};
                break;
            }
        }
    }
    out.vein_spot = !find_vein_spot(layout).empty();
    return out;
}

std::vector<Cell> gold_rush_round_grid(const Layout& layout, uint8_t crate_percent, uint64_t& rng,
                                       std::span<const ItemKind> items) {
    // Everything starts as floor, so the cart-block cells skipped below and kinds without a case,
    // such as Free and Spawn, need no write.
    std::vector<Cell> grid(static_cast<size_t>(ARENA_WIDTH * ARENA_HEIGHT), Cell::floor());
    std::vector<size_t> crates;
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < ARENA_WIDTH; ++x) {
            const size_t i = cell_index(x, y, ARENA_WIDTH);
            if (x >= layout.width || y >= layout.height) {
                grid[i] = Cell::wall();
                continue;
            }
            // The cart block is the same in every round, whatever the layout says there.
            if (in_cart_block(x, y)) continue;
            const LayoutCell c = layout.cells[cell_index(x, y, layout.width)];
            switch (c.kind) {
                case LayoutKind::Wall:
                    grid[i] = Cell::wall();
                    break;
                case LayoutKind::Random:
                    // The number is drawn whatever the percentage, so crate_percent does not
                    // change how many draws come before the vein. At 0 no Random cell becomes a
                    // crate, at 100 each one reached here does.
                    if (next_u64(rng) % 100 < crate_percent) {
                        grid[i] = Cell::empty_crate();
                        crates.push_back(i);
                    }
                    break;
                case LayoutKind::Crate:
                    grid[i] = Cell::empty_crate();
                    crates.push_back(i);
                    break;
                case LayoutKind::AltExit:
                case LayoutKind::Key:
                case LayoutKind::Target:
                    // Campaign markers mean nothing here: plain crates that hide nothing.
                    grid[i] = Cell::empty_crate();
                    break;
                case LayoutKind::Barrel:
                    grid[i] = Cell::barrel();
                    break;
                case LayoutKind::Crystal:
                    grid[i] = Cell::crystal(static_cast<CrystalSlant>(c.param));
                    break;
                case LayoutKind::Lever:
                    grid[i] = Cell::lever();
                    break;
                case LayoutKind::Prop:
                    grid[i] = Cell::prop();
                    break;
                case LayoutKind::Switch:
                    grid[i] = Cell::switch_cell(0);
                    break;
                case LayoutKind::Door:
                    grid[i] = Cell::door();
                    break;
                case LayoutKind::Nugget:
                    grid[i] = Cell::gold(1);
                    break;
                case LayoutKind::Cart:
                    grid[i] = Cell::cart();
                    break;
                default:
                    break;
            }
        }
    }
    grid[cell_index(GOLD_RUSH_CART.x, GOLD_RUSH_CART.y, ARENA_WIDTH)] = Cell::cart();

    // The vein draws after every Random cell and before the shuffle; replays depend on it.
    // A layout with no place for the vein plays without one and draws nothing for it.
    const std::vector<CellXY> spots = find_vein_spot(layout);
    if (!spots.empty()) {
        const CellXY spot = spots[static_cast<size_t>(below(rng, spots.size()))];
        for (const CellXY& m : mirror_images(spot)) {
            const size_t i = cell_index(m.x, m.y, ARENA_WIDTH);
            grid[i] = Cell::vein_crate(VEIN_NUGGETS);
            // A vein cell may already have drawn a crate. Taking it off the list keeps the gold
            // and item passes from overwriting the vein.
            std::erase(crates, i);
        }
    }

    shuffle(rng, std::span<size_t>(crates));
    size_t k = 0;
    for (; k < crates.size() && k < GOLD_CRATES; ++k) grid[crates[k]] = Cell::crate_with_gold(1);
    // k carries on from the gold pass, so items get only the crates after the first 24. With 30
    // crates and 10 items, 24 crates hide gold, 6 hide the first items and the last 4 items are
    // left out.
    for (size_t item = 0; k < crates.size() && item < items.size(); ++k, ++item) {
        grid[crates[k]] = Cell::crate_with_item(items[item]);
    }
    return grid;
}

// The first cave-in equals what next_cave_in_after gives for tick 0. A 180-second round has its
// rush at tick 9000 and starts with 1200; a 45-second round has it at 900 and starts with 900; a
// 30-second round is all rush and starts with 600.
GoldRushState gold_rush_round_state(uint16_t time_secs) {
    const uint32_t rush_start = rush_start_tick(time_secs * TICKS_PER_SECOND);
    GoldRushState state;
    if (rush_start > CAVE_IN_PERIOD) {
        state.next_cave_in = CAVE_IN_PERIOD;
    } else if (rush_start > 0) {
        state.next_cave_in = rush_start;
    } else {
        state.next_cave_in = RUSH_CAVE_IN_PERIOD;
    }
    return state;
}

// Nuggets still in a bag do not count. std::get throws if the mode state is not gold rush, so this
// must only be called in that mode.
EndResult gold_rush_end_check(const GameState& game) {
    return leader_end_check(game, std::get<GoldRushState>(game.mode_state).banked);
}

}  // namespace dunavrel_core
