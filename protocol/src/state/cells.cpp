// The cell table: wire variant n is the core kind n + 3, except variant 3, the breaking crate,
// whose kind byte is its content's tag (0, 1, 2; 255 without content). The parameter byte of a
// field-less variant is not on the wire and decodes as 0.
#include "protocol/src/state/cells.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "protocol/src/records/wire_enums.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::Cell;
using dunavrel_core::Flame;

constexpr uint8_t NO_CONTENT = dunavrel_core::CRATE_EMPTY;
constexpr uint32_t CRYSTAL_SLANTS = 2;
constexpr uint8_t CRATE_VARIANT = 2;
constexpr uint8_t CRATE_KIND = CRATE_VARIANT + 3;
constexpr uint32_t BREAKING_CRATE_VARIANT = 3;

struct Content {
    uint8_t tag = NO_CONTENT;
    uint8_t value = 0;
};

// An optional `CellContent`: 0 an item kind, 1 and 2 a raw byte.
Content read_content(WireReader& r) {
    if (!r.read_option()) return {};
    Content c;
    c.tag = static_cast<uint8_t>(r.read_index(WIRE_CELL_CONTENTS));
    c.value = c.tag == 0 ? static_cast<uint8_t>(r.read_index(WIRE_ITEM_KINDS)) : r.read_u8();
    return c;
}

void read_burn(WireReader& r, Flame& f) {
    f.burn = r.read_u16();
}

using Row = WireRow<Flame>;
using F = WireForm;

constexpr std::array<Row, 5> CELL_RECORD_ROWS = {{
    {1, F::U16, 0, "burn", &read_burn},
    {2, F::U8, 0, "shape", &read_u8_into<&Flame::shape>},
    {3, F::U8, 0, "last_owner", &read_u8_into<&Flame::last_owner>},
    {4, F::U32, 0, "owners", &read_u32_bits_into<&Flame::owners>},
    {5, F::Bool, 0, "powder", &read_flag_into<&Flame::powder>},
}};

CellChange read_cell_change(WireReader& r) {
    CellChange c;
    c.index = r.read_u16();
    c.cell = read_cell(r);
    return c;
}

CellRecordChange read_cell_record_change(WireReader& r) {
    CellRecordChange c;
    c.index = r.read_u16();
    c.record = read_cell_record(r);
    return c;
}

dunavrel_core::RadarMark read_mark(WireReader& r) {
    dunavrel_core::RadarMark m;
    m.slot = r.read_u8();
    const dunavrel_core::CellXY at = read_pair(r);
    m.col = at.x;
    m.row = at.y;
    return m;
}

}  // namespace

// The variants that carry nothing after their index, by index.
constexpr std::array<bool, WIRE_CELL_VARIANTS> FIELDLESS = {
    true, true, false, false, false, false, true, true, false, true, true, false, true};

Cell read_cell(WireReader& r) {
    // Most of a grid: a floor or a wall, one byte.
    if (const int b = r.peek(); b >= 0 && b < int{WIRE_CELL_VARIANTS} && FIELDLESS[size_t(b)]) {
        (void)r.read_u8();
        return wire_cell(static_cast<uint8_t>(b + 3), 0, 0);
    }
    const uint32_t variant = r.read_index(WIRE_CELL_VARIANTS);
    if (r.failed()) return {};
    const auto kind = static_cast<uint8_t>(variant + 3);
    switch (variant) {
        case CRATE_VARIANT: {  // a crate: the content's tag and value
            const Content c = read_content(r);
            return wire_cell(kind, c.tag, c.value);
        }
        case BREAKING_CRATE_VARIANT: {
            const Content c = read_content(r);
            const uint16_t ticks = r.read_u16();
            return wire_cell(c.tag, c.value, ticks);
        }
        case 4:  // an item
            return wire_cell(kind, static_cast<uint8_t>(r.read_index(WIRE_ITEM_KINDS)), 0);
        case 5:  // gold
            return wire_cell(kind, r.read_u8(), 0);
        case 8:  // a crystal and its slant
            return wire_cell(kind, static_cast<uint8_t>(r.read_index(CRYSTAL_SLANTS)), 0);
        case 11:  // a switch, lit or not
            return wire_cell(kind, r.read_bool() ? 1 : 0, 0);
        default:
            return wire_cell(kind, 0, 0);
    }
}

void read_cell_list(WireReader& r, uint64_t count, std::vector<Cell>& out) {
    // Floors and walls, their one byte each, and crates with or without their content.
    const auto plain = [](std::span<const uint8_t> bytes, std::span<Cell> cells) {
        QuickRun run;
        for (Cell& cell : cells) {
            const std::span<const uint8_t> rest = bytes.subspan(run.bytes);
            if (rest.empty()) break;
            const uint8_t b = rest[0];
            size_t took = 0;
            if (b < WIRE_CELL_VARIANTS && FIELDLESS[b]) {
                cell = wire_cell(static_cast<uint8_t>(b + 3), 0, 0);
                took = 1;
            } else if (b == CRATE_VARIANT && rest.size() >= 2 && rest[1] == 0) {
                cell = wire_cell(CRATE_KIND, NO_CONTENT, 0);
                took = 2;
            } else if (b == CRATE_VARIANT && rest.size() >= 4 && rest[1] == 1 &&
                       rest[2] < WIRE_CELL_CONTENTS &&
                       (rest[2] != 0 || rest[3] < WIRE_ITEM_KINDS)) {
                cell = wire_cell(CRATE_KIND, rest[2], rest[3]);
                took = 4;
            } else {
                break;
            }
            run.bytes += took;
            ++run.values;
        }
        return run;
    };
    read_list_quick_into(r, count, plain, [](WireReader& in) { return read_cell(in); }, out);
}

void read_cell_record_list(WireReader& r, uint64_t count, std::vector<Flame>& out) {
    // The cells that burn not, five zero bytes each: the records stay as they were made.
    const auto cold = [](std::span<const uint8_t> bytes, std::span<Flame> flames) {
        constexpr size_t N = CELL_RECORD_ROWS.size();
        const size_t most = std::min(bytes.size(), flames.size() * N);
        size_t zeros = 0;
        for (uint64_t word = 0; zeros + sizeof word <= most; zeros += sizeof word) {
            std::memcpy(&word, bytes.data() + zeros, sizeof word);
            if (word != 0) break;
        }
        while (zeros < most && bytes[zeros] == 0) ++zeros;
        return QuickRun{zeros / N, zeros / N * N};
    };
    read_list_quick_into(r, count, cold, [](WireReader& in) { return read_cell_record(in); }, out);
}

std::expected<Cell, DecodeError> decode_cell(WireReader& r) {
    const Cell c = read_cell(r);
    if (r.failed()) return std::unexpected(*r.error());
    return c;
}

std::span<const WireRow<Flame>> cell_record_wire_rows() {
    return CELL_RECORD_ROWS;
}

Flame read_cell_record(WireReader& r) {
    // Most cells burn not: five values of 0, one byte each.
    if (r.take_zeros<CELL_RECORD_ROWS.size()>()) return Flame{};
    // The rows above, read in line: a grid holds thousands of these.
    Flame f;
    f.burn = r.read_u16();
    f.shape = r.read_u8();
    f.last_owner = r.read_u8();
    f.owners = r.read_u32();
    f.powder = r.read_bool() ? 1 : 0;
    return f;
}

std::expected<std::vector<CellChange>, DecodeError> decode_cell_changes(WireReader& r) {
    const uint64_t count = r.read_count();
    std::vector<CellChange> out = read_list<CellChange>(r, count, read_cell_change);
    if (r.failed()) return std::unexpected(*r.error());
    return out;
}

std::expected<std::vector<CellRecordChange>, DecodeError> decode_cell_record_changes(
    WireReader& r) {
    const uint64_t count = r.read_count();
    std::vector<CellRecordChange> out =
        read_list<CellRecordChange>(r, count, read_cell_record_change);
    if (r.failed()) return std::unexpected(*r.error());
    return out;
}

dunavrel_core::RadarSnapshot read_royale_drop(WireReader& r) {
    dunavrel_core::RadarSnapshot drop;
    drop.tick = r.read_u32();
    const uint64_t count = r.read_count();
    drop.marks = read_list<dunavrel_core::RadarMark>(r, count, read_mark);
    return drop;
}

std::expected<std::optional<dunavrel_core::RadarSnapshot>, DecodeError> decode_royale_drop(
    WireReader& r) {
    std::optional<dunavrel_core::RadarSnapshot> drop;
    if (r.read_option()) drop = read_royale_drop(r);
    if (r.failed()) return std::unexpected(*r.error());
    return drop;
}

}  // namespace dunavrel_protocol
