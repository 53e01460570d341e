// The enemy and move tables of the campaign catalogue, ordered by the bytes of their ids.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_core {

// One enemy of inimigos.toml; its position in the table is the enemy's kind.
struct EnemyEntry {
    std::string id;
    friend bool operator==(const EnemyEntry&, const EnemyEntry&) = default;
};
using EnemyTable = std::vector<EnemyEntry>;

// One boss move of golpes.toml.
struct MoveEntry {
    std::string id;
    friend bool operator==(const MoveEntry&, const MoveEntry&) = default;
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

}  // namespace dunavrel_core
