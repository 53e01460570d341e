// Entity records on the wire: the sizes of the examples, the refusals, and seeded random
// entities through the test encoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "protocol/src/records/entities.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/random_records.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// Decodes one record from the start of the bytes. When asked, it also reports how far the reader
// got, on a refusal as well as on success.
std::expected<Dynamite, DecodeError> decode_one_dynamite(const Bytes& wire,
                                                         size_t* used = nullptr) {
    WireReader r(wire);
    auto d = decode_entity(r);
    if (used) *used = r.position();
    return d;
}

// All other fields keep their defaults, which the size test expects to encode as zero bytes.
Dynamite of_kind(DynamiteKind kind) {
    Dynamite d;
    d.kind = kind;
    return d;
}

TEST(WireEntities, ExampleSizesByKind) {
    struct Case {
        const char* name;
        DynamiteKind kind;
        uint8_t wire_kind;
        size_t size;
    };
    // The kind sits at offset 9 and decides what follows it. Kinds 0 and 6 add nothing and stay at
    // 12 bytes, sliding, held, belt and trolley add one byte, and flying up adds five.
    const Case cases[] = {
        {"at rest", DynamiteKind::AtRest, 0, 12},
        {"sliding", DynamiteKind::Sliding, 1, 13},
        {"held", DynamiteKind::Held, 2, 13},
        {"flying up", DynamiteKind::FlyUp, 3, 17},
        {"on a belt", DynamiteKind::OnBelt, 4, 13},
        {"on a trolley", DynamiteKind::OnTrolley, 5, 13},
        {"in a cage", DynamiteKind::InCage, 6, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes wire(c.size, 0);
        // With every other byte zero, this one value turns the buffer into the expected record of
        // the kind.
        wire[9] = c.wire_kind;
        EXPECT_EQ(bytes_of(of_kind(c.kind), encode_entity), wire);
        size_t used = 0;
        const auto got = decode_one_dynamite(wire, &used);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, of_kind(c.kind));
        EXPECT_EQ(used, c.size);
        // Tries each shorter length, the empty input included. A record cut to 5 bytes must report
        // its end at offset 5, so a missing tail is never filled in with defaults.
        for (size_t n = 0; n < wire.size(); ++n) {
            const auto cut = decode_one_dynamite(Bytes(wire.begin(), wire.begin() + n));
            ASSERT_FALSE(cut.has_value());
            EXPECT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n}));
        }
    }
}

TEST(WireEntities, RefusalsNameTheirKindAndOffset) {
    // Each wire below is a zeroed record with only the bytes needed for its fault. Sliding and
    // flying use their own lengths, so that the direction at offset 10 is refused for its value
    // and not for a short input.
    Bytes kind7(12, 0);
    kind7[9] = 7;
    Bytes third_bool(12, 0);
    third_bool[8] = 2;
    Bytes sliding4(13, 0);
    sliding4[9] = 1;
    sliding4[10] = 4;
    Bytes flying4(17, 0);
    flying4[9] = 3;
    flying4[10] = 4;
    // Four varint bytes carry 28 bits, which leaves 4 for the fifth, so that byte may not exceed
    // 15. The refusal points at it, offset 4, and not at the start of the id.
    const Bytes id_fifth_byte = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case {
        const char* name;
        Bytes wire;
        DecodeError error;
    };
    const Case cases[] = {
        {"kind 7", kind7, {Kind::InvalidValue, 9}},
        {"third bool 2", third_bool, {Kind::BadBool, 8}},
        {"sliding direction 4", sliding4, {Kind::InvalidValue, 10}},
        {"flying direction 4", flying4, {Kind::InvalidValue, 10}},
        {"id's fifth byte above 15", id_fifth_byte, {Kind::BadVarint, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_one_dynamite(c.wire);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
    }
}

TEST(WireEntities, TheTableListsTwelveValuesInOrder) {
    const auto rows = entity_wire_rows();
    ASSERT_EQ(rows.size(), 12u);
    // Positions count from 1, so row 0 must say 1 and row 11 must say 12.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].position, i + 1);
}

TEST(WireEntities, SeededRandomEntitiesRoundTrip) {
    // A fixed seed gives the same thousand entities on every run, so a failure can be repeated.
    uint64_t rng = 0x9e37'0002;
    std::vector<Dynamite> entities;
    for (int i = 0; i < 1000; ++i) entities.push_back(random_entity(rng));
    WireWriter w;
    encode_entity_records(w, entities);
    const Bytes wire = w.take();
    WireReader r(wire);
    const auto got = decode_entity_records(r);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, entities);
    // Nothing may be left over, which shows that the decoder also agrees with the encoder on where
    // the list ends.
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
