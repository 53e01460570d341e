// The pictures of the arena's cells: four pure functions over the match state that every view
// of an arena shares (the match's tile layers, the scenery, the arena pictures), the cell hash
// that picks variants, and the flame pieces and stages.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/tile_sets.hpp"

namespace dunavrel_client::render {

// The variant hash of a cell, wrapping 32-bit arithmetic.
[[nodiscard]] constexpr uint32_t cell_hash(int32_t col, int32_t row) {
    uint32_t h =
        (static_cast<uint32_t>(col) * 0x9E3779B1u) ^ (static_cast<uint32_t>(row) * 0x85EBCA77u);
    h ^= h >> 15;
    const uint32_t m = h * 0x2C1B3C6Du;
    return m ^ (m >> 12);
}

// The damage stage 0-3 of a breaking crate with `ticks_left` of its 36.
[[nodiscard]] constexpr uint32_t damage_stage(uint32_t ticks_left) {
    const uint32_t h = ticks_left < 36 ? ticks_left : 36;
    const uint32_t s = (36 - h) * 57 / 512;
    return s < 3 ? s : 3;
}

// A picture and its mirror flags.
struct FloorFrame {
    uint64_t index = 0;
    bool flip_x = false;
    bool flip_y = false;
    friend bool operator==(const FloorFrame&, const FloorFrame&) = default;
};

// The trick record that marks the cells of falling props (its list of props coming down and its
// cell bits): the match's own trick, else its module's; none on other arenas.
[[nodiscard]] const dunavrel_core::PropsState* props_of(const dunavrel_core::GameState& game);

// The picture of an item by kind (the game's, the mine's, then the campaign's items; the first
// for a kind past 18) and of a gold pile by amount, on its cell or flying to it.
[[nodiscard]] uint64_t item_picture(uint32_t item);
[[nodiscard]] uint64_t gold_picture(uint32_t amount);

// Cells whose picture a trick or a countdown decides (barrels, crystals, levers, props, marked
// crates, blinking cells); none for the rest.
[[nodiscard]] std::optional<uint64_t> tile_special_frame(const dunavrel_core::GameState& game,
                                                         dunavrel_core::Cell cell, int32_t col,
                                                         int32_t row);

// The picture of a cell of any kind in the tile set; none for plain floor (the floor layer
// draws it). `regions` is given in battle royale.
[[nodiscard]] std::optional<uint64_t> arena_tile_frame(const dunavrel_core::GameState& game,
                                                       const inputs::Regions* regions,
                                                       dunavrel_core::Cell cell, int32_t col,
                                                       int32_t row, const ThemeTileSet& set);

// The ground under a cell from the map's features (belts, rails and stations, water, vents,
// cage floors); none where the ordinary floor shows.
[[nodiscard]] std::optional<FloorFrame> floor_tile_variant(const dunavrel_core::GameState& game,
                                                           int32_t col, int32_t row, bool use_set,
                                                           uint64_t set_base);

// The shadow (11-17) that walls on the left, above and above-left cast on a floor cell.
[[nodiscard]] std::optional<uint64_t> wall_neighbour_at(const dunavrel_core::GameState& game,
                                                        int32_t col, int32_t row);

// The flame piece 0-6 of an arm mask, and the stage 0-3 of a flame timer.
[[nodiscard]] uint32_t flame_piece(uint8_t arms);
[[nodiscard]] uint32_t flame_stage(uint16_t timer, bool long_flame);

}  // namespace dunavrel_client::render
