// The entity record's declared table, and the entity kinds: wire kind 0 at rest, 1 sliding (its
// direction), 2 held (the holder's slot), 3 flying (direction, cells left, flight length,
// progress, cells flown), 4 on a belt (its direction), 5 on a trolley (its index), 6 in a cage.
#include "protocol/src/records/entities.hpp"

#include <array>

#include "protocol/src/records/wire_enums.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::Dynamite;
using dunavrel_core::DynamiteKind;

// The meaning of variant depends on the kind: a direction when sliding or on a belt, the holder's
// slot, the trolley's index, or the progress of a flight. Code that uses it has to look at kind
// first. At rest and in a cage, variant and the flight fields keep their defaults.
[[gnu::always_inline]] inline void read_kind(WireReader& r, Dynamite& d) {
    switch (r.read_index(WIRE_ENTITY_KINDS)) {
        case 0:
            d.kind = DynamiteKind::AtRest;
            break;
        case 1:
            d.kind = DynamiteKind::Sliding;
            d.variant = static_cast<int32_t>(read_direction(r));
            break;
        case 2:
            d.kind = DynamiteKind::Held;
            d.variant = r.read_u8();
            break;
        case 3:
            // The flight's direction is the kind itself.
            d.kind = static_cast<DynamiteKind>(read_direction(r));
            d.fly_left = r.read_u8();
            d.fly_len = r.read_u8();
            d.variant = r.read_i32();
            d.flown = r.read_u8();
            break;
        case 4:
            d.kind = DynamiteKind::OnBelt;
            d.variant = static_cast<int32_t>(read_direction(r));
            break;
        case 5:
            d.kind = DynamiteKind::OnTrolley;
            d.variant = r.read_u8();
            break;
        // Wire kind 6 comes here, and so would any kind added later without its own case.
        default:
            d.kind = DynamiteKind::InCage;
            break;
    }
}

using Row = WireRow<Dynamite>;
using F = WireForm;
using D = Dynamite;

// Row 10 fills five fields and its length depends on the kind, so age and barrel have no fixed
// offset in a record.
constexpr std::array<Row, 12> ENTITY_ROWS = {{
    {1, F::U32, 0, "id", &read_u32_bits_into<&D::id>},
    {2, F::U8, 0, "owner", &read_u8_into<&D::owner>},
    {3, F::I32, 0, "x", &read_i32_into<&D::x>},
    {4, F::I32, 0, "y", &read_i32_into<&D::y>},
    {5, F::U16, 0, "fuse", &read_u16_into<&D::fuse>},
    {6, F::U8, 0, "power", &read_u8_into<&D::power>},
    {7, F::Bool, 0, "pierce", &read_flag_into<&D::pierce>},
    {8, F::Bool, 0, "remote", &read_flag_into<&D::remote>},
    {9, F::Bool, 0, "powder", &read_flag_into<&D::powder>},
    {10, F::Choice, WIRE_ENTITY_KINDS, "kind, variant, fly_left, fly_len, flown", &read_kind},
    {11, F::U16, 0, "age", &read_u16_into<&D::age>},
    {12, F::Bool, 0, "barrel", &read_flag_into<&D::barrel>},
}};

// Stops the build when a row is out of place: without row 5, index 4 would hold position 6 where 5
// is due.
consteval bool rows_in_wire_order() {
    for (size_t i = 0; i < ENTITY_ROWS.size(); ++i)
        if (ENTITY_ROWS[i].position != i + 1) return false;
    return true;
}
static_assert(rows_in_wire_order());

Dynamite read_entity(WireReader& r) {
    Dynamite d;
    // The table is a template argument here, so it has to remain a constant expression.
    read_rows_inline<ENTITY_ROWS>(r, d);
    return d;
}

}  // namespace

std::span<const WireRow<Dynamite>> entity_wire_rows() {
    return ENTITY_ROWS;
}

std::expected<Dynamite, DecodeError> decode_entity(WireReader& r) {
    Dynamite d = read_entity(r);
    if (r.failed()) return std::unexpected(*r.error());
    return d;
}

std::expected<std::vector<Dynamite>, DecodeError> decode_entity_records(WireReader& r) {
    const uint64_t count = r.read_count();
    std::vector<Dynamite> entities;
    // Each record is read straight into its element of the vector, by the same rows as a single
    // entity.
    read_list_in_place(
        r, count, [](WireReader& in, Dynamite& v) { read_rows_inline<ENTITY_ROWS>(in, v); },
        entities);
    // One failed record refuses the whole list; the entities read before it are discarded.
    if (r.failed()) return std::unexpected(*r.error());
    return entities;
}

}  // namespace dunavrel_protocol
