// The enemy and move tables of the campaign catalogue, ordered by the bytes of their ids.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/files/enemy_file.hpp"

namespace dunavrel_core {

// One enemy of inimigos.toml, its `id` the table's name; its position in the table is the
// enemy's kind.
using EnemyEntry = file::EnemyDef;
using EnemyTable = std::vector<EnemyEntry>;

// One boss move of golpes.toml, defined in move_entry.hpp: a table of them is held here without
// the variant of the 42 kinds, which only the files that read or build the moves include.
struct MoveEntry;
using MoveTable = std::vector<MoveEntry>;

// The kind of the enemy whose id is exactly `id`.
[[nodiscard]] inline std::optional<size_t> enemy_index(const EnemyTable& table,
                                                       std::string_view id) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) return i;
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
