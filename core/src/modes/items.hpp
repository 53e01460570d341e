// The items each mode hides in crates, and the crate item bag made from them and the rules.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_core {

struct ItemCount {
    ItemKind kind;
    uint8_t count;  // how many a full arena holds
};

// The mode's table: gold rush and paint have their own, campaign none, the rest the common one.
[[nodiscard]] std::span<const ItemCount> mode_item_table(Mode mode);

// The crate item bag: each pair's kind repeated by its count scaled by the rules' amount,
// skipping kinds that are switched off.
[[nodiscard]] std::vector<ItemKind> item_pool(std::span<const ItemCount> pairs, const Rules& rules);

}  // namespace dunavrel_core
