// The compact binary form's primitives: the byte-exact examples, the limits of every varint,
// the error of each kind with its text and offset, and the reader's sticky failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"
#include "protocol/tests/support/bytes.hpp"

using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// One read of one primitive, its value widened to u64 (signed values as their two's
// complement bits, texts by length).
enum class Prim { U8, Bool, U16, U32, U64, I16, I32, I64, Option, Text, ByteString, Array16 };

// Reduces whichever primitive is read to one number, so a single table can hold expectations for
// every kind. A failed read must come out as zero too, since the error cases expect 0 alongside
// the recorded error.
uint64_t read_prim(WireReader& r, Prim p) {
    switch (p) {
        case Prim::U8:
            return r.read_u8();
        case Prim::Bool:
            return r.read_bool() ? 1 : 0;
        case Prim::U16:
            return r.read_u16();
        case Prim::U32:
            return r.read_u32();
        case Prim::U64:
            return r.read_u64();
        // Widening goes through int64_t first so the sign is extended: an i16 of -2 becomes
        // 0xFFFFFFFFFFFFFFFE, the same bits s(-2) gives.
        case Prim::I16:
            return static_cast<uint64_t>(int64_t{r.read_i16()});
        case Prim::I32:
            return static_cast<uint64_t>(int64_t{r.read_i32()});
        case Prim::I64:
            return static_cast<uint64_t>(r.read_i64());
        case Prim::Option:
            return r.read_option() ? 1 : 0;
        case Prim::Text:
            return r.read_text().size();
        case Prim::ByteString:
            return r.read_byte_string().size();
        // Only the last byte stands for the array, so a non-zero result would need the sixteenth
        // byte to be filled in.
        case Prim::Array16:
            return r.read_array16()[15];
    }
    // Reached only if p holds no listed enumerator; every case above returns.
    return 0;
}

// The size of wire doubles as the expected reader position, so it must hold exactly one encoded
// value with nothing after it.
struct Exact {
    const char* name;
    Prim prim;
    uint64_t value;
    Bytes wire;
    bool shortest;  // the writer writes these bytes for the value
};

// Mirrors read_prim: the number that one returns is turned back into an encoding here. For texts
// and byte strings v is a length, and the filler content is arbitrary because only the size is
// compared.
Bytes write_prim(Prim p, uint64_t v) {
    WireWriter w;
    switch (p) {
        case Prim::U8:
            w.write_u8(static_cast<uint8_t>(v));
            break;
        case Prim::Bool:
            w.write_bool(v != 0);
            break;
        // The three unsigned widths share one varint writer, as the bytes depend on the value
        // alone. Width limits are therefore exercised on the reading side only.
        case Prim::U16:
        case Prim::U32:
        case Prim::U64:
            w.write_varint(v);
            break;
        // An i16 can use the i32 writer because the signed mapping gives the same result at either
        // width: -2 becomes 3 in both. The value must fit an i32 or the cast changes it.
        case Prim::I16:
        case Prim::I32:
            w.write_i32(static_cast<int32_t>(static_cast<int64_t>(v)));
            break;
        case Prim::I64:
            w.write_i64(static_cast<int64_t>(v));
            break;
        case Prim::Option:
            w.write_option(v != 0);
            break;
        case Prim::Text:
            w.write_text(std::string(v, 'a'));
            break;
        case Prim::ByteString:
            w.write_byte_string(Bytes(v, 7));
            break;
        case Prim::Array16:
            // v is ignored here: the array written is all zeros.
            w.write_array16({});
            break;
    }
    return w.take();
}

// Gives negative expectations the same two's complement form as read_prim, so s(-1) equals the u64
// maximum.
uint64_t s(int64_t v) {
    return static_cast<uint64_t>(v);
}

TEST(WireForm, ExamplesAreByteExact) {
    const uint64_t u64_max = std::numeric_limits<uint64_t>::max();
    // Varints carry seven bits per byte, lowest group first, with the top bit meaning that more
    // follow. 300 is 44 + 2 * 128, hence AC 02. Signed values are first folded to unsigned, n to
    // 2n and -n to 2n - 1, so -65 becomes 129 and needs 81 01.
    const Exact cases[] = {
        {"u16 65,535", Prim::U16, 65535, bytes({0xFF, 0xFF, 0x03}), true},
        {"u16 FF 7F", Prim::U16, 16383, bytes({0xFF, 0x7F}), true},
        {"u32 limit", Prim::U32, 4294967295u, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), true},
        {"u64 limit", Prim::U64, u64_max,
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), true},
        {"300", Prim::U32, 300, bytes({0xAC, 0x02}), true},
        {"non-shortest zero", Prim::U16, 0, bytes({0x80, 0x00}), false},
        {"i32 -1", Prim::I32, s(-1), bytes({0x01}), true},
        {"i32 1", Prim::I32, 1, bytes({0x02}), true},
        {"i32 -2", Prim::I32, s(-2), bytes({0x03}), true},
        {"i32 -65, two bytes", Prim::I32, s(-65), bytes({0x81, 0x01}), true},
        {"i32 min", Prim::I32, s(std::numeric_limits<int32_t>::min()),
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), true},
        {"i32 max", Prim::I32, s(std::numeric_limits<int32_t>::max()),
         bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x0F}), true},
        {"i64 -1", Prim::I64, s(-1), bytes({0x01}), true},
        {"i64 min", Prim::I64, s(std::numeric_limits<int64_t>::min()),
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), true},
        {"i16 -2", Prim::I16, s(-2), bytes({0x03}), true},
        {"bool true", Prim::Bool, 1, bytes({0x01}), true},
        {"absent option", Prim::Option, 0, bytes({0x00}), true},
        {"empty text", Prim::Text, 0, bytes({0x00}), true},
        {"empty byte string", Prim::ByteString, 0, bytes({0x00}), true},
        {"empty sequence", Prim::U64, 0, bytes({0x00}), true},
    };
    for (const Exact& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.wire);
        EXPECT_EQ(read_prim(r, c.prim), c.value);
        EXPECT_FALSE(r.failed());
        // The value alone would not reveal a reader that stopped early or ran past the end.
        EXPECT_EQ(r.position(), c.wire.size());
        // 80 00 reads as zero, but zero is written as the single byte 00, so that row can be
        // checked in one direction only.
        if (c.shortest) {
            EXPECT_EQ(write_prim(c.prim, c.value), c.wire);
        }
    }
}

TEST(WireForm, ErrorsCarryTheirKindTextAndOffset) {
    // For EndOfInput the expected offset is the length of the input, even when a text's length
    // prefix asks for more. For the other kinds it is the index of the byte at fault, or for bad
    // UTF-8 the start of the faulty sequence.
    struct Case {
        const char* name;
        Prim prim;
        Bytes wire;
        Kind kind;
        size_t offset;
    };
    // The last varint byte may only fill the bits left over: two for u16, so at most 3; four for
    // u32, at most 15; one for u64, at most 1. In 8F the low bits would fit, but the continuation
    // bit asks for a sixth byte, so it is BadVarint at 4 and not EndOfInput at 5.
    const Case cases[] = {
        {"end inside a varint", Prim::U32, bytes({0x80, 0x80}), Kind::EndOfInput, 2},
        {"end after a varint's first byte", Prim::U16, bytes({0x80}), Kind::EndOfInput, 1},
        {"end before a raw byte", Prim::U8, {}, Kind::EndOfInput, 0},
        {"end inside a 16-byte array", Prim::Array16, Bytes(15, 1), Kind::EndOfInput, 15},
        {"text longer than the input", Prim::Text, bytes({0x05, 'a', 'b'}), Kind::EndOfInput, 3},
        {"byte string longer than the input", Prim::ByteString, bytes({0x03, 1}), Kind::EndOfInput,
         2},
        {"u16 third byte 4", Prim::U16, bytes({0xFF, 0xFF, 0x04}), Kind::BadVarint, 2},
        {"u32 fifth byte 16", Prim::U32, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x10}), Kind::BadVarint, 4},
        {"u32 fifth byte 8F", Prim::U32, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x8F}), Kind::BadVarint, 4},
        {"u64 tenth byte 2", Prim::U64,
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}), Kind::BadVarint, 9},
        {"bool 2", Prim::Bool, bytes({0x02}), Kind::BadBool, 0},
        {"bool 80", Prim::Bool, bytes({0x80}), Kind::BadBool, 0},
        {"text C3 28", Prim::Text, bytes({0x02, 0xC3, 0x28}), Kind::BadUtf8, 1},
        {"option tag 2", Prim::Option, bytes({0x02}), Kind::BadOption, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.wire);
        EXPECT_EQ(read_prim(r, c.prim), 0u);
        // Must be fatal, because the next line dereferences the error.
        ASSERT_TRUE(r.failed());
        EXPECT_EQ(*r.error(), (DecodeError{c.kind, c.offset}));
    }

    // The bound is exclusive: with 3 entries, index 0 is accepted and 3 is refused. Both calls
    // return 0, so only the recorded error tells them apart.
    const Bytes indexes = bytes({0x00, 0x03});
    WireReader r(indexes);
    EXPECT_EQ(r.read_index(3), 0u);
    EXPECT_EQ(r.read_index(3), 0u);
    EXPECT_EQ(*r.error(), (DecodeError{Kind::InvalidValue, 1}));

    EXPECT_EQ(decode_error_text(Kind::EndOfInput), "Hit the end of buffer, expected more data");
    EXPECT_EQ(decode_error_text(Kind::BadBool), "Found a bool that wasn't 0 or 1");
    EXPECT_EQ(decode_error_text(Kind::BadUtf8), "Tried to parse invalid utf-8");
    EXPECT_EQ(decode_error_text(Kind::BadOption),
              "Found an Option discriminant that wasn't 0 or 1");
    std::set<std::string_view> texts;
    // Relies on the kinds being numbered from 0 without gaps. Two kinds sharing a text would leave
    // the set smaller than the count.
    for (int k = 0; k < DECODE_ERROR_KIND_COUNT; ++k)
        texts.insert(decode_error_text(static_cast<Kind>(k)));
    EXPECT_EQ(texts.size(), static_cast<size_t>(DECODE_ERROR_KIND_COUNT));
}

TEST(WireReader, FailureSticksAndKeepsTheFirstError) {
    // The bytes after the bad bool are chosen to expose a reader that carries on: it would return
    // 5 for the u8, then meet a u16 whose third byte is too large and replace the first error.
    const Bytes wire = bytes({0x02, 0x05, 0xFF, 0xFF, 0x04});
    WireReader r(wire);
    EXPECT_FALSE(r.read_bool());
    // Later reads give nothing, move nothing and keep the first error.
    EXPECT_EQ(r.read_u8(), 0u);
    EXPECT_EQ(r.read_u16(), 0u);
    // The bad byte itself was consumed, so the position is 1 while the error still points at
    // offset 0.
    EXPECT_EQ(r.position(), 1u);
    EXPECT_EQ(*r.error(), (DecodeError{Kind::BadBool, 0}));

    // A value of two bytes after the failure is no more read than one of one byte.
    const Bytes two = bytes({0x02, 0xAC, 0x02});
    WireReader after(two);
    EXPECT_FALSE(after.read_bool());
    // Without the earlier failure AC 02 would read as 300.
    EXPECT_EQ(after.read_u32(), 0u);
    EXPECT_EQ(after.position(), 1u);
    EXPECT_EQ(*after.error(), (DecodeError{Kind::BadBool, 0}));
}

TEST(WireReader, ReadsInOrderAndLeavesTrailingBytes) {
    WireWriter w;
    w.write_u8(7);
    w.write_text("mina");
    w.write_f32(1.5f);
    // An optional value is a tag, then its payload only when present. The reader below takes the
    // two apart with read_option and a separate read.
    w.write_opt_text(std::nullopt);
    w.write_opt_text(std::string("ção"));
    w.write_opt_array16(std::array<uint8_t, 16>{1, 2, 3});
    // Given out of order to show that the writer sorts. Bytes count as unsigned, so 0xC3 (195)
    // lands after b (98).
    w.write_text_set({"b", "a", "\xC3\xA9"});
    w.write_u8(99);  // not read
    const Bytes wire = w.take();
    WireReader r(wire);
    EXPECT_EQ(r.read_u8(), 7u);
    EXPECT_EQ(r.read_text(), "mina");
    EXPECT_EQ(r.read_f32(), 1.5f);
    EXPECT_FALSE(r.read_option());
    EXPECT_TRUE(r.read_option());
    EXPECT_EQ(r.read_text(), "ção");
    EXPECT_TRUE(r.read_option());
    EXPECT_EQ(r.read_array16(), (std::array<uint8_t, 16>{1, 2, 3}));
    // Fatal, since the three reads below make sense only if the count is right.
    ASSERT_EQ(r.read_count(), 3u);
    // Ascending byte order: "a", "b", then the two-byte text.
    EXPECT_EQ(r.read_text(), "a");
    EXPECT_EQ(r.read_text(), "b");
    EXPECT_EQ(r.read_text(), "\xC3\xA9");
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.remaining(), 1u);
}

}  // namespace
