// The enemy and move tables of the campaign catalogue, ordered by the bytes of their ids.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/files/enemy_file.hpp"
#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core {

// One enemy of inimigos.toml, its `id` the table's name; its position in the table is the
// enemy's kind.
using EnemyEntry = file::EnemyDef;
using EnemyTable = std::vector<EnemyEntry>;

// One boss move of golpes.toml.
// Its special members and comparison are defined in catalog.cpp: the variant of the 42 kinds
// is copied, moved, destroyed and compared there only, not in every file that holds a table.
struct MoveEntry {
    std::string id;
    file::MoveDef def;  // starts as its first kind; a `{}` here costs every includer its check

    MoveEntry();
    MoveEntry(std::string id, file::MoveDef def);
    MoveEntry(const MoveEntry&);
    MoveEntry(MoveEntry&&) noexcept;
    MoveEntry& operator=(const MoveEntry&);
    MoveEntry& operator=(MoveEntry&&) noexcept;
    ~MoveEntry();
    friend bool operator==(const MoveEntry&, const MoveEntry&);
};
using MoveTable = std::vector<MoveEntry>;

// The kind of the enemy whose id is exactly `id`.
[[nodiscard]] inline std::optional<size_t> enemy_index(const EnemyTable& table,
                                                       std::string_view id) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) return i;
    }
    return std::nullopt;
}

// The move whose id is exactly `id`, or nullptr.
[[nodiscard]] inline const file::MoveDef* find_move(const MoveTable& table, std::string_view id) {
    for (const MoveEntry& entry : table) {
        if (entry.id == id) return &entry.def;
    }
    return nullptr;
}

}  // namespace dunavrel_core
