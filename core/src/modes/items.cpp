// The crate item bag.
#include "core/src/modes/items.hpp"

#include "core/src/modes/item_tables.hpp"

namespace dunavrel_core {

// Picks the mode's table and expands such a table into a flat bag in which a kind appears once per
// item. The tables are constants, so the returned view stays valid for the whole program.
std::span<const ItemCount> mode_item_table(Mode mode) {
    switch (mode) {
        case Mode::GoldRush:
            return item_tables::GOLD_RUSH;
        case Mode::Paint:
            return item_tables::PAINT;
        case Mode::Campaign:
            return {};
        default:
            return item_tables::COMMON;
    }
}

std::vector<ItemKind> item_pool(std::span<const ItemCount> pairs, const Rules& rules) {
    std::vector<ItemKind> bag;
    for (const ItemCount& pair : pairs) {
        const auto k = static_cast<uint32_t>(pair.kind);
        // Curses obey their own switch and ignore items_off. The test on k keeps the shift below
        // 32.
        const bool off =
            pair.kind == ItemKind::Curse ? !rules.curses : (k < 32 && (rules.items_off >> k) & 1u);
        if (off) continue;
        const int c = pair.count;
        int n = 0;
        switch (rules.items) {
            case Items::None:
                n = 0;
                break;
            case Items::Few:
                // Halves round up, so 5 becomes 3 and 1 stays 1.
                n = (c + 1) / 2;
                break;
            case Items::Normal:
                n = c;
                break;
            case Items::Many:
                // Half is added, rounded up: 5 becomes 8.
                n = c + (c + 1) / 2;
                break;
        }
        bag.insert(bag.end(), static_cast<size_t>(n), pair.kind);
    }
    return bag;
}

}  // namespace dunavrel_core
