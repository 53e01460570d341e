// The shape of a record's declared table: one row per wire value, in wire order, naming its
// wire form, its bounds and the core field it fills, with the reader that fills it. Decoding a
// record is reading its rows in order; nothing else decides what goes where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

enum class WireForm : uint8_t {
    U8,
    Bool,
    U16,
    U32,
    U64,
    I32,
    F32,     // four bytes, kept bit for bit
    Enum,    // a variant index below `variants`, without payload
    Option,  // a tag, then the form the row describes
    Record,  // a fixed record of several primitives
    Choice,  // a variant index below `variants`, then that variant's payload
    List,    // a 64-bit count, then the elements (a ring travels as one)
    Array,   // fixed-length elements back to back
};

template <class Core>
struct WireRow {
    uint8_t position;  // 1-based place on the wire
    WireForm form;
    uint32_t variants;      // enumerations and choices: the number of variants; else 0
    std::string_view core;  // the core field (or fields) the value fills
    void (*read)(WireReader&, Core&);
};

// Reads every row of the table into `value`, in order; stops at the first failure.
template <class Core>
void read_rows(WireReader& r, std::span<const WireRow<Core>> rows, Core& value) {
    for (const WireRow<Core>& row : rows) {
        row.read(r, value);
        if (r.failed()) return;
    }
}

// The same over a table known at compile time, every row's reader called in line (flattened: the
// compiler's own limits left the 49 rows of a player as calls, a third of a frame's reading), for
// the records a frame carries by the dozen. The rows work on a copy of the reader, which no store
// to the record can touch and nothing out of line is handed: it stays in registers from the
// first value to the last, and the record is written in its place.
template <const auto& Rows, class Core>
[[gnu::flatten]] void read_rows_inline(WireReader& r, Core& value) {
    static_assert(std::is_trivially_copyable_v<Core>);
    WireReader cursor = r;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (void)((Rows[I].read(cursor, value), !cursor.failed()) && ...);
    }(std::make_index_sequence<Rows.size()>{});
    r = cursor;
}

// The class a pointer to member belongs to.
template <class M>
struct member_class;
template <class C, class T>
struct member_class<T C::*> {
    using type = C;
    using field = T;
};
template <auto M>
using class_of = typename member_class<decltype(M)>::type;
template <auto M>
using field_of = typename member_class<decltype(M)>::field;

// Readers of the plain rows: the wire form, then the core member it is stored in. Every row
// reader is inlined wherever it is called directly: the inline reading of a record counts on it,
// and the compiler's growth limits would otherwise leave a large record's rows as calls, each
// handed the cursor, which then lives in memory.
template <auto M>
[[gnu::always_inline]] inline void read_u8_into(WireReader& r, class_of<M>& v) {
    v.*M = r.read_u8();
}
// A bool on the wire; the core keeps some flags as 0/1 bytes.
template <auto M>
[[gnu::always_inline]] inline void read_flag_into(WireReader& r, class_of<M>& v) {
    v.*M = static_cast<field_of<M>>(r.read_bool() ? 1 : 0);
}
template <auto M>
[[gnu::always_inline]] inline void read_u16_into(WireReader& r, class_of<M>& v) {
    v.*M = r.read_u16();
}
template <auto M>
[[gnu::always_inline]] inline void read_i32_into(WireReader& r, class_of<M>& v) {
    v.*M = r.read_i32();
}
// A u32 on the wire that the core keeps as the same 32 bits in a signed field (ids).
template <auto M>
[[gnu::always_inline]] inline void read_u32_bits_into(WireReader& r, class_of<M>& v) {
    v.*M = static_cast<field_of<M>>(r.read_u32());
}
// An enumeration without payload whose index is the core enumerator's number.
template <auto M, uint32_t Variants>
[[gnu::always_inline]] inline void read_enum_into(WireReader& r, class_of<M>& v) {
    v.*M = static_cast<field_of<M>>(r.read_index(Variants));
}

}  // namespace dunavrel_protocol
