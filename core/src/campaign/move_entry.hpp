// A boss move of the campaign catalogue's move table, with the variant of its kinds.
#pragma once

#include <string>
#include <string_view>

#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core {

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

// The move whose id is exactly `id`, or nullptr.
[[nodiscard]] inline const file::MoveDef* find_move(const MoveTable& table, std::string_view id) {
    for (const MoveEntry& entry : table) {
        if (entry.id == id) return &entry.def;
    }
    return nullptr;
}

}  // namespace dunavrel_core
