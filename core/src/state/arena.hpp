// Game cells of the round grid and the grid's build from a layout at round start.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// Kind bytes of a game cell. 6 is never used; 0, 1, 2 and 128-255 are breaking crates.
inline constexpr uint8_t CELL_FLOOR = 3;
inline constexpr uint8_t CELL_WALL = 4;  // also what any read outside the grid gives
inline constexpr uint8_t CELL_CRATE = 5;
inline constexpr uint8_t CELL_ITEM = 7;
inline constexpr uint8_t CELL_GOLD = 8;
inline constexpr uint8_t CELL_CART = 9;
inline constexpr uint8_t CELL_BARREL = 10;
inline constexpr uint8_t CELL_CRYSTAL = 11;
inline constexpr uint8_t CELL_LEVER = 12;
inline constexpr uint8_t CELL_PROP = 13;
inline constexpr uint8_t CELL_SWITCH = 14;
inline constexpr uint8_t CELL_DOOR = 15;

// Content tags of a crate (its first payload byte) and of a breaking crate (its kind byte).
inline constexpr uint8_t CRATE_EMPTY = 255;
inline constexpr uint8_t CRATE_ITEM = 0;       // value: ItemKind
inline constexpr uint8_t CRATE_GOLD = 1;       // value: amount
inline constexpr uint8_t CRATE_VEIN_GOLD = 2;  // value: amount; gold rush veins only

// A game cell: kind in the low byte, then two payload bytes. Payload by kind:
//   crate:          p0 = content tag, p1 = content value
//   breaking crate: kind = content tag, p0 = content value, p1 = ticks left
//   item: p0 = ItemKind;  gold: p0 = amount;  crystal: p0 = CrystalSlant;  switch: p0 = state
struct Cell {
    uint32_t bits = CELL_WALL;

    [[nodiscard]] static constexpr Cell make(uint8_t kind, uint8_t p0 = 0, uint8_t p1 = 0) {
        return {static_cast<uint32_t>(kind) | static_cast<uint32_t>(p0) << 8 |
                static_cast<uint32_t>(p1) << 16};
    }
    [[nodiscard]] static constexpr Cell floor() { return make(CELL_FLOOR); }
    [[nodiscard]] static constexpr Cell wall() { return make(CELL_WALL); }
    [[nodiscard]] static constexpr Cell empty_crate() { return make(CELL_CRATE, CRATE_EMPTY); }
    [[nodiscard]] static constexpr Cell crate_with_item(ItemKind item) {
        return make(CELL_CRATE, CRATE_ITEM, static_cast<uint8_t>(item));
    }
    [[nodiscard]] static constexpr Cell crate_with_gold(uint8_t amount) {
        return make(CELL_CRATE, CRATE_GOLD, amount);
    }
    [[nodiscard]] static constexpr Cell vein_crate(uint8_t amount) {
        return make(CELL_CRATE, CRATE_VEIN_GOLD, amount);
    }
    [[nodiscard]] static constexpr Cell breaking_crate(uint8_t tag, uint8_t value,
                                                       uint8_t ticks_left) {
        return make(tag, value, ticks_left);
    }
    [[nodiscard]] static constexpr Cell item(ItemKind kind) {
        return make(CELL_ITEM, static_cast<uint8_t>(kind));
    }
    [[nodiscard]] static constexpr Cell gold(uint8_t amount) { return make(CELL_GOLD, amount); }
    [[nodiscard]] static constexpr Cell cart() { return make(CELL_CART); }
    [[nodiscard]] static constexpr Cell barrel() { return make(CELL_BARREL); }
    [[nodiscard]] static constexpr Cell crystal(CrystalSlant slant) {
        return make(CELL_CRYSTAL, static_cast<uint8_t>(slant));
    }
    [[nodiscard]] static constexpr Cell lever() { return make(CELL_LEVER); }
    [[nodiscard]] static constexpr Cell prop() { return make(CELL_PROP); }
    [[nodiscard]] static constexpr Cell switch_cell(uint8_t state) {
        return make(CELL_SWITCH, state);
    }
    [[nodiscard]] static constexpr Cell door() { return make(CELL_DOOR); }

    [[nodiscard]] constexpr uint8_t kind() const { return static_cast<uint8_t>(bits); }
    [[nodiscard]] constexpr uint8_t p0() const { return static_cast<uint8_t>(bits >> 8); }
    [[nodiscard]] constexpr uint8_t p1() const { return static_cast<uint8_t>(bits >> 16); }

    // Crate: content tag and value. Breaking crate: use kind() as the tag, p0 and p1.
    [[nodiscard]] constexpr uint8_t crate_tag() const { return p0(); }
    [[nodiscard]] constexpr uint8_t crate_value() const { return p1(); }
    [[nodiscard]] constexpr uint8_t breaking_value() const { return p0(); }
    [[nodiscard]] constexpr uint8_t breaking_ticks() const { return p1(); }
    [[nodiscard]] constexpr ItemKind item_kind() const { return static_cast<ItemKind>(p0()); }
    [[nodiscard]] constexpr uint8_t gold_amount() const { return p0(); }
    [[nodiscard]] constexpr CrystalSlant crystal_slant() const {
        return static_cast<CrystalSlant>(p0());
    }
    [[nodiscard]] constexpr uint8_t switch_state() const { return p0(); }

    // Compares the kind and only the payload bytes that kind gives a meaning.
    friend constexpr bool operator==(Cell a, Cell b);
};

// The kind byte read as signed: the way cells are classified, since every value below 3
// (0, 1, 2 and all bytes 128-255) is a breaking crate.
[[nodiscard]] constexpr int8_t cell_kind_signed(Cell c) {
    return static_cast<int8_t>(c.kind());
}
[[nodiscard]] constexpr bool is_breaking_crate(Cell c) {
    return cell_kind_signed(c) < 3;
}

// Floor, an item or gold: the kinds a player may walk on.
[[nodiscard]] constexpr bool is_open_ground(Cell c) {
    const uint8_t k = c.kind();
    return k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD;
}

constexpr bool operator==(Cell a, Cell b) {
    if (a.kind() != b.kind()) return false;
    if (is_breaking_crate(a) || a.kind() == CELL_CRATE) return a.bits == b.bits;
    switch (a.kind()) {
        case CELL_ITEM:
        case CELL_GOLD:
        case CELL_CRYSTAL:
        case CELL_SWITCH:
            return a.p0() == b.p0();
        default:
            return true;
    }
}

// The round's grid, width * height cells row-major. Draws from `rng`: one per Random cell in
// row-major order, then the shuffle of the crates (count - 1 draws when there are two or
// more). The items go into the shuffled crates in order; items beyond the crates are dropped.
[[nodiscard]] std::vector<Cell> build_round_grid(const Layout& layout, uint8_t crate_percent,
                                                 uint64_t& rng, std::span<const ItemKind> items);

}  // namespace dunavrel_core
