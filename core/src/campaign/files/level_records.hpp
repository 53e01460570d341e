// The small records shared by level, boss and custom map files: the floor `piso`, the actor
// legend `legenda` and the fixed items `itens_fixos`, as written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/kit.hpp"

namespace dunavrel_core::file {

// The floor of power-ups every player starts with at least; no key gives 1 stick, reach 2.
// The built level keeps the record as read.
using FloorFile = FloorKit;

// One legend entry: the enemy a letter of the actor layer places, and when.
struct ActorFile {
    std::string tipo;         // enemy id of inimigos.toml
    uint8_t a_partir_de = 0;  // least player count it is placed for; 0 and 1 mean always
    bool so_dificil = false;  // placed on Hard only
    friend bool operator==(const ActorFile&, const ActorFile&) = default;
};

// The legend, ordered by the bytes of its keys.
using ActorLegend = std::map<std::string, ActorFile>;

// A power-up lying inside a crate on a given cell when the level starts.
struct FixedItemFile {
    std::string item;  // an item name, resolved by the level builder
    CellXY em{};       // column, row
    friend bool operator==(const FixedItemFile&, const FixedItemFile&) = default;
};

[[nodiscard]] data::ReadResult<FloorFile> read_floor_file(const data::Value& v);
// The whole value of `legenda`.
[[nodiscard]] data::ReadResult<ActorLegend> read_actor_file(const data::Value& v);
// The whole value of `itens_fixos`, in file order.
[[nodiscard]] data::ReadResult<std::vector<FixedItemFile>> read_fixed_item_file(
    const data::Value& v);

}  // namespace dunavrel_core::file
