// Player records on the wire: the sizes of the examples, the refusals, the declared table, and
// seeded random players through the test encoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "protocol/src/records/players.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/random_records.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// Every wire value zero, every optional value absent.
PlayerState zero_player() {
    // These fields are set by hand so that the record does not depend on the defaults of
    // PlayerState. The size test checks that the result encodes to 49 zero bytes.
    PlayerState p;
    p.alive = false;
    p.facing = Direction::Up;
    p.breath = 0;
    p.bot_level = BotLevel::Rookie;
    p.bot_memory.goal.kind = CONTROL_HUMAN;
    return p;
}

std::expected<PlayerState, DecodeError> decode_one(const Bytes& wire, size_t* used = nullptr) {
    // Bytes behind the player are not refused here; a caller that cares compares `used` with the
    // length. It is filled in on failure too.
    WireReader r(wire);
    auto p = decode_player(r);
    if (used) *used = r.position();
    return p;
}

TEST(WirePlayers, ExampleSizes) {
    PlayerState in_cage = zero_player();
    in_cage.ground = Ground::InCage;
    PlayerState downed = zero_player();
    downed.down_cause = DeathCauseKind::Flame;
    struct Case {
        const char* name;
        PlayerState player;
        size_t size;
    };
    // With each value zero or absent, the 49 values take one byte each. Value 42 is then the byte
    // at offset 41: a cage turns that zero tag into a 1 and adds five bytes, choice 0 among them.
    const Case cases[] = {
        {"all zero", zero_player(), 49},
        {"value 42 as choice 0", in_cage, 49 + 5},
        {"downed by a flame", downed, 49 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes wire = bytes_of(c.player, encode_player);
        EXPECT_EQ(wire.size(), c.size);
        size_t used = 0;
        const auto got = decode_one(wire, &used);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.player);
        EXPECT_EQ(used, c.size);
        // Each shorter prefix must fail exactly where it ends, also when the cut falls inside one
        // of the optional parts.
        for (size_t n = 0; n < wire.size(); ++n) {
            const auto cut = decode_one(Bytes(wire.begin(), wire.begin() + n));
            ASSERT_FALSE(cut.has_value());
            EXPECT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n}));
        }
    }
    EXPECT_EQ(Bytes(49, 0), bytes_of(zero_player(), encode_player));
}

// The zero record with the byte at `at` replaced.
Bytes zero_with(size_t at, uint8_t value) {
    // Since each value takes one byte in this record, `at` is the value's position less one. It
    // must be below 49.
    Bytes wire(49, 0);
    wire[at] = value;
    return wire;
}

TEST(WirePlayers, RefusalsNameTheirKindAndOffset) {
    // The tag at 21 says a curse is present and the inserted byte is its kind, which moves the
    // rest along by one. Kind 6 is the last one accepted.
    Bytes curse6 = zero_with(21, 1);
    curse6.insert(curse6.begin() + 22, 6);
    Bytes curse7 = curse6;
    curse7[22] = 7;
    Bytes ride2 = zero_with(41, 1);
    ride2.insert(ride2.begin() + 42, 2);
    // The tag is at 42 and the inserted bytes start at 43, so the 13, fourth among them, lands on
    // 46.
    Bytes goal13 = zero_with(42, 1);
    goal13.insert(goal13.begin() + 43, {1, 0, 0, 13, 0, 0, 0});
    // The tag is the last byte of the record, so its two values are appended at 49 and 50, and the
    // bad choice is the second.
    Bytes tap2 = zero_with(48, 1);
    tap2.insert(tap2.end(), {0, 2});

    struct Case {
        const char* name;
        Bytes wire;
        std::optional<DecodeError> error;
    };
    const Case cases[] = {
        {"facing 4", zero_with(5, 4), DecodeError{Kind::InvalidValue, 5}},
        {"curse 6 accepted", curse6, std::nullopt},
        {"curse 7", curse7, DecodeError{Kind::InvalidValue, 22}},
        {"alive 2", zero_with(1, 2), DecodeError{Kind::BadBool, 1}},
        {"dig cell tag 2", zero_with(16, 2), DecodeError{Kind::BadOption, 16}},
        {"ride choice 2", ride2, DecodeError{Kind::InvalidValue, 42}},
        {"goal kind 13", goal13, DecodeError{Kind::InvalidValue, 46}},
        {"bot level 4", zero_with(43, 4), DecodeError{Kind::InvalidValue, 43}},
        {"lift tap choice 2", tap2, DecodeError{Kind::InvalidValue, 50}},
        {"dead ticks third byte 4",
         [] {
             // The varint from offset 2 reads 0xFF 0xFF 0x04, which is 16383 + 4 * 16384 = 81919
             // and too large for 16 bits. The byte that overflows it is at offset 4.
             Bytes w = zero_with(2, 0xFF);
             w.insert(w.begin() + 3, {0xFF, 0x04});
             return w;
         }(),
         DecodeError{Kind::BadVarint, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_one(c.wire);
        // A row without an error must decode. The loop moves on here because error() may not be
        // read from a result that holds a value.
        if (!c.error) {
            EXPECT_TRUE(got.has_value());
            continue;
        }
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), *c.error);
    }
}

TEST(WirePlayers, TheTableListsFortyNineValuesInOrder) {
    const auto rows = player_wire_rows();
    ASSERT_EQ(rows.size(), 49u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Positions count from 1, so row i describes the byte at offset i of the zero record.
        EXPECT_EQ(rows[i].position, i + 1);
        EXPECT_FALSE(rows[i].core.empty());
    }
}

TEST(WirePlayers, SeededRandomPlayersRoundTrip) {
    // The seed is fixed, so a failing player number comes back on the next run.
    uint64_t rng = 0x9e37'0001;
    std::vector<PlayerState> players;
    for (int i = 0; i < 1000; ++i) players.push_back(random_player(rng));
    WireWriter w;
    // All players share one buffer: a decoder that reads a byte too many or too few in one of them
    // spoils those behind it.
    encode_player_list(w, players);
    const Bytes wire = w.take();
    WireReader r(wire);
    const auto got = decode_player_list(r);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), players.size());
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ((*got)[i], players[i]) << "player " << i;
    // Equal players are not enough; bytes left over would mean that writer and reader disagree on
    // the length.
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(WirePlayers, AnEmptyListIsOneByte) {
    WireWriter w;
    encode_player_list(w, {});
    // The count alone, with no player after it.
    EXPECT_EQ(w.bytes(), bytes({0}));
    WireReader r(w.bytes());
    const auto got = decode_player_list(r);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->empty());
}

}  // namespace
