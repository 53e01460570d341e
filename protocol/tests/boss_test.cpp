// The boss record on the wire: the defeated Bagre byte for byte, the presence tag, every phase
// with its payload, the refusals, and seeded random bosses through the test encoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "protocol/src/records/boss.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/random_records.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// Checks the boss codec against one fixed record and against its own encoder. DEFEATED_BAGRE and
// defeated_bagre() are the same boss as bytes and as a value, so a change to one needs the other
// changed too. The refusal and unit-phase tests edit copies of those bytes at fixed offsets, which
// a new or resized field would shift. decode_boss runs a decode over a whole buffer, while the
// phase and random tests drive a WireReader directly to see that nothing is left over.
const Bytes DEFEATED_BAGRE =
    bytes({0x01, 0x00, 0x07, 0x80, 0x1E, 0x80, 0x1A, 0x08, 0x06, 0x08, 0xB4,
           0x01, 0x02, 0x00, 0x00, 0x00, 0x05, 0x01, 0x08, 0x00, 0x00, 0x00,
           0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});

// Signed values are zigzagged on the wire: x = 1920 becomes 3840, the varint 80 1E, and width 4
// becomes 08. Fields not set here keep their defaults, which must match the zero bytes of the
// record.
BossState defeated_bagre() {
    BossState b;
    b.health = 0;
    b.max_health = 7;
    b.x = 1920;
    b.y = 1664;
    b.width = 4;
    b.height = 3;
    b.phase = {BossPhaseTag::Morte, 180};
    b.stage = 2;
    b.cycle = 0;
    b.invulnerable = 0;
    b.hits_taken = 5;
    b.heading = Direction::Down;
    b.kind = BossKind::Bagre;
    b.hidden = false;
    b.flag_a = 0;
    b.facing = Direction::Left;
    b.stage_ticks = 0;
    return b;
}

std::expected<std::optional<BossState>, DecodeError> decode_boss(const Bytes& wire,
                                                                 size_t* used = nullptr) {
    WireReader r(wire);
    auto b = decode_boss_state(r);
    // Written after a refusal as well, so a position alone does not mean success.
    if (used) *used = r.position();
    return b;
}

TEST(WireBoss, TheDefeatedBagreIsThirtyTwoBytes) {
    ASSERT_EQ(DEFEATED_BAGRE.size(), 32u);
    EXPECT_EQ(bytes_of(std::optional<BossState>(defeated_bagre()), encode_boss_state),
              DEFEATED_BAGRE);
    size_t used = 0;
    const auto got = decode_boss(DEFEATED_BAGRE, &used);
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(got->has_value());
    EXPECT_EQ(**got, defeated_bagre());
    EXPECT_EQ(used, 32u);
    // Cuts the record at every length from 0 to 31. EndOfInput carries the length of the input, so
    // the expected offset is n even when the cut falls inside a varint, as between the two bytes
    // of x.
    for (size_t n = 0; n < DEFEATED_BAGRE.size(); ++n) {
        const auto cut = decode_boss(Bytes(DEFEATED_BAGRE.begin(), DEFEATED_BAGRE.begin() + n));
        ASSERT_FALSE(cut.has_value());
        EXPECT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n}));
    }
}

TEST(WireBoss, NoBossIsOneByte) {
    size_t used = 0;
    // The 2A after the tag belongs to whatever follows: a decoder that went on past an absent boss
    // would use more than one byte. The outer result holds a value here, and the optional inside
    // it is empty.
    const auto got = decode_boss(bytes({0x00, 0x2A}), &used);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
    EXPECT_EQ(used, 1u);
}

// The Bagre's bytes with one byte replaced, or with bytes put in at a place.
Bytes bagre_with(size_t at, uint8_t value) {
    Bytes wire = DEFEATED_BAGRE;
    // The index is not checked, so it must lie inside the 32 bytes.
    wire[at] = value;
    return wire;
}

TEST(WireBoss, RefusalsNameTheirKindAndOffset) {
    // Byte offsets in the Bagre: phase 9 (ticks 10-11), heading 17, kind 18, pieces 19,
    // hidden 20, hit lock 21, facing 22, destination tag 29.
    Bytes ticks4 = DEFEATED_BAGRE;
    // Ticks become FF FF 04, which would be 81919. The third byte of a u16 may be at most 3, so
    // the error falls on offset 12, not on the varint's start.
    ticks4[10] = 0xFF;
    ticks4[11] = 0xFF;
    ticks4.insert(ticks4.begin() + 12, 0x04);
    // The count promises one piece but only byte 20 is left of it, so the input ends at 21.
    Bytes pieces_cut = bagre_with(19, 0x01);
    pieces_cut.resize(21);
    struct Case {
        const char* name;
        Bytes wire;
        // Empty when the bytes must be accepted; then only acceptance is tested, not the decoded
        // value.
        std::optional<DecodeError> error;
    };
    // Accepted cases stand beside the first refused value: phase 65 and 66, kind 10 and 11. They
    // pin the number of variants, so adding a phase or a kind moves both cases of its pair.
    const Case cases[] = {
        {"presence tag 2", bytes({0x02}), DecodeError{Kind::BadOption, 0}},
        {"phase 65 accepted",
         [] {
             // This phase has a total after its ticks. Without the added byte, the stage's 02
             // would be taken as the total and the fields behind it would be read one byte early.
             Bytes w = bagre_with(9, 65);
             w.insert(w.begin() + 12, 0x00);  // ticks 180, total 0
             return w;
         }(),
         std::nullopt},
        {"phase 66", bagre_with(9, 66), DecodeError{Kind::InvalidValue, 9}},
        {"ticks FF FF 04", ticks4, DecodeError{Kind::BadVarint, 12}},
        {"kind 10 accepted", bagre_with(18, 10), std::nullopt},
        {"kind 11", bagre_with(18, 11), DecodeError{Kind::InvalidValue, 18}},
        {"heading 4", bagre_with(17, 4), DecodeError{Kind::InvalidValue, 17}},
        {"facing 4", bagre_with(22, 4), DecodeError{Kind::InvalidValue, 22}},
        {"hidden 2", bagre_with(20, 2), DecodeError{Kind::BadBool, 20}},
        {"hit lock 2", bagre_with(21, 2), DecodeError{Kind::BadBool, 21}},
        {"destination tag 2", bagre_with(29, 2), DecodeError{Kind::BadOption, 29}},
        {"a piece cut short", pieces_cut, DecodeError{Kind::EndOfInput, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_boss(c.wire);
        if (!c.error) {
            EXPECT_TRUE(got.has_value());
            continue;
        }
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), *c.error);
    }
}

// Phases without a payload must take no bytes after their index. With the ticks erased, the
// stage's 02 comes next; a decoder that still read ticks would swallow it and find stage 0.
TEST(WireBoss, UnitPhasesAreFollowedByTheStage) {
    for (uint8_t index : {9, 23, 30, 45}) {
        SCOPED_TRACE(int{index});
        Bytes wire = DEFEATED_BAGRE;
        wire[9] = index;
        wire.erase(wire.begin() + 10, wire.begin() + 12);  // no ticks
        const auto got = decode_boss(wire);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ((*got)->phase, (BossPhase{static_cast<BossPhaseTag>(index)}));
        EXPECT_EQ((*got)->stage, 2u);
    }
}

TEST(WireBoss, EveryPhaseRoundTripsWithItsBoundaryValues) {
    const auto payloads = boss_phase_payloads();
    ASSERT_EQ(payloads.size(), 66u);
    for (uint32_t index = 0; index < 66; ++index) {
        // The two ends of each range: ticks of 65535 fill the three-byte limit as FF FF 03, and
        // zigzag turns the lowest int32 into 4294967295, the largest u32. A phase without a
        // payload is the same both times.
        for (bool high : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "phase " << index << (high ? " high" : " low"));
            BossPhase phase{static_cast<BossPhaseTag>(index)};
            const uint16_t t = high ? 65535 : 0;
            const int32_t speed =
                high ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
            const Direction d = high ? Direction::Right : Direction::Up;
            // Sets only the fields the phase's payload carries. The others keep their defaults,
            // because a value the wire does not carry could not come back and the comparison would
            // fail.
            switch (payloads[index]) {
                case PhasePayload::None:
                    break;
                case PhasePayload::Ticks:
                    phase.ticks = t;
                    break;
                case PhasePayload::TicksTotal:
                    phase.ticks = t;
                    phase.total = t;
                    break;
                case PhasePayload::TicksTarget:
                    phase.ticks = t;
                    phase.target = high ? 255 : 0;
                    break;
                case PhasePayload::TicksTotalDirSpeed:
                    phase.ticks = t;
                    phase.total = t;
                    phase.dir = d;
                    phase.speed = speed;
                    break;
                case PhasePayload::DirSpeed:
                    phase.dir = d;
                    phase.speed = speed;
                    break;
                case PhasePayload::TicksTotalRear:
                    phase.ticks = t;
                    phase.total = t;
                    phase.rear = d;
                    break;
            }
            const Bytes wire = bytes_of(phase, encode_boss_phase);
            WireReader r(wire);
            const auto got = decode_boss_phase(r);
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, phase);
            // Equal values are not enough: a payload byte left unread would be taken for the next
            // field of a boss.
            EXPECT_EQ(r.remaining(), 0u);
        }
    }
}

TEST(WireBoss, TheTableListsTwentyTwoFieldsInOrder) {
    const auto rows = boss_wire_rows();
    ASSERT_EQ(rows.size(), 22u);
    // Positions count from 1 with no gap or repeat, so a row put in the middle needs the later
    // ones renumbered.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].position, i + 1);
}

TEST(WireBoss, SeededRandomBossesRoundTrip) {
    // A fixed seed, so a failing boss comes back under the same index on every run.
    uint64_t rng = 0x9e37'0003;
    WireWriter w;
    std::vector<BossState> bosses;
    for (int i = 0; i < 1000; ++i) {
        bosses.push_back(random_boss(rng));
        encode_boss_state(w, bosses.back());
    }
    // Kept in a named variable because the reader only borrows these bytes.
    const Bytes wire = w.take();
    WireReader r(wire);
    for (size_t i = 0; i < bosses.size(); ++i) {
        const auto got = decode_boss_state(r);
        // Stops at the first refusal: the bosses lie back to back in one reader, whose failure is
        // sticky, so later decodes would tell nothing new.
        ASSERT_TRUE(got.has_value()) << "boss " << i;
        ASSERT_TRUE(got->has_value());
        EXPECT_EQ(**got, bosses[i]) << "boss " << i;
    }
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
