// Data only: how many of each item a full arena holds, per mode.
#pragma once

#include <array>

#include "core/src/modes/items.hpp"

namespace dunavrel_core::item_tables {

using enum ItemKind;

// Lists item kinds with their counts for a full arena, one fixed table per rule set.
// mode_item_table hands a table out as a view and item_pool turns its rows into a bag, scaling
// each count by the rules' amount. A row with count 0, such as FullFire here, adds nothing at any
// amount.
inline constexpr std::array<ItemCount, 14> GOLD_RUSH = {{
    {BombUp, 6},
    {FireUp, 6},
    {SpeedUp, 5},
    {Kick, 2},
    {Glove, 2},
    {Pierce, 1},
    {Remote, 1},
    {FullFire, 0},
    {Curse, 2},
    {Pickaxe, 1},
    {Helmet, 1},
    {Canary, 1},
    {Boots, 1},
    {BlackPowder, 1},
}};

inline constexpr std::array<ItemCount, 15> PAINT = {{
    {BombUp, 8},
    {FireUp, 10},
    {SpeedUp, 5},
    {Kick, 3},
    {Glove, 2},
    {Pierce, 2},
    {Remote, 1},
    {FullFire, 1},
    {Roller, 3},
    {Curse, 2},
    {Pickaxe, 1},
    {Helmet, 1},
    {Canary, 1},
    {Boots, 1},
    {BlackPowder, 1},
}};

// The array size must keep up with the rows: a row too many fails to compile.
inline constexpr std::array<ItemCount, 14> COMMON = {{
    {BombUp, 8},
    {FireUp, 8},
    {SpeedUp, 5},
    {Kick, 3},
    {Glove, 2},
    {Pierce, 2},
    {Remote, 1},
    {FullFire, 1},
    {Curse, 3},
    {Pickaxe, 1},
    {Helmet, 1},
    {Canary, 1},
    {Boots, 1},
    {BlackPowder, 1},
}};

inline constexpr std::array<ItemCount, 7> BATTLE_ROYALE = {{
    {BombUp, 8},
    {FireUp, 8},
    {SpeedUp, 5},
    {Kick, 3},
    {Glove, 2},
    {Pierce, 2},
    {Remote, 1},
}};

}  // namespace dunavrel_core::item_tables
