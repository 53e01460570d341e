// Cells on the wire: the 13-variant cell onto the core's 32-bit cell value, the per-cell record
// onto the core's flame record, and the lists of the partial update that carry them.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/mode_state.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

inline constexpr uint32_t WIRE_CELL_VARIANTS = 13;
inline constexpr uint32_t WIRE_CELL_CONTENTS = 3;

// The core's value of a cell whose kind byte and two parameters the wire gives: the kind in
// the low byte, the parameter byte above it, the 16-bit parameter in the upper half.
[[nodiscard]] constexpr dunavrel_core::Cell wire_cell(uint8_t kind, uint8_t param,
                                                      uint16_t param16) {
    return {static_cast<uint32_t>(kind) | static_cast<uint32_t>(param) << 8 |
            static_cast<uint32_t>(param16) << 16};
}

// One cell: the variant index and its payload.
[[nodiscard]] dunavrel_core::Cell read_cell(WireReader& r);
[[nodiscard]] std::expected<dunavrel_core::Cell, DecodeError> decode_cell(WireReader& r);

// The per-cell record's declared table (the core keeps it as the cell's flame).
[[nodiscard]] std::span<const WireRow<dunavrel_core::Flame>> cell_record_wire_rows();
[[nodiscard]] dunavrel_core::Flame read_cell_record(WireReader& r);

// A grid's cells and its records, `count` of each, into lists whose capacity is reused.
void read_cell_list(WireReader& r, uint64_t count, std::vector<dunavrel_core::Cell>& out);
void read_cell_record_list(WireReader& r, uint64_t count, std::vector<dunavrel_core::Flame>& out);

struct CellChange {
    uint16_t index = 0;  // in the grid's row-major list of cells
    dunavrel_core::Cell cell{};
    friend bool operator==(const CellChange&, const CellChange&) = default;
};

struct CellRecordChange {
    uint16_t index = 0;
    dunavrel_core::Flame record{};
    friend bool operator==(const CellRecordChange&, const CellRecordChange&) = default;
};

// The lists of the partial update: each reads its count, then its elements.
[[nodiscard]] std::expected<std::vector<CellChange>, DecodeError> decode_cell_changes(
    WireReader& r);
[[nodiscard]] std::expected<std::vector<CellRecordChange>, DecodeError> decode_cell_record_changes(
    WireReader& r);

// `RoyaleDrop` (tick, then kind and cell of each mark): the core's radar snapshot.
[[nodiscard]] dunavrel_core::RadarSnapshot read_royale_drop(WireReader& r);
// The presence tag, then the drop.
[[nodiscard]] std::expected<std::optional<dunavrel_core::RadarSnapshot>, DecodeError>
decode_royale_drop(WireReader& r);

}  // namespace dunavrel_protocol
