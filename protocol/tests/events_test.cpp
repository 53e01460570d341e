// Event lists on the wire: the examples, the refusals, and every variant through the test
// encoder with its boundary values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/src/state/event_table.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// The count is passed apart from the bytes, so a test can declare more events than the wire holds,
// or none at all.
std::expected<std::vector<GameEvent>, DecodeError> decode(const Bytes& wire, uint64_t count,
                                                          size_t* used = nullptr) {
    WireReader r(wire);
    auto out = decode_event_list(r, count);
    if (used) *used = r.position();
    return out;
}

TEST(WireEvents, ExamplesDecodeToTheCoreRecords) {
    struct Case {
        const char* name;
        Bytes wire;
        GameEvent event;
    };
    // The first byte is the event's kind and its fields follow. In RoundStart the round 65,535 is
    // a varint: 127 + 127 * 128 + 3 * 16384. In BossCue the signed values are zigzag coded, so -1
    // becomes 1 and 1 becomes 2. A death by Flame carries the owner's slot after the cause, and
    // one by Wall has no such byte.
    const Case cases[] = {
        {"BombPlaced {1, 2}", bytes({0x01, 0x02, 0x04}),
         GameEvent::at(EventKind::BombPlaced, 1, 2)},
        {"RoundOver, no winner: 2 bytes", bytes({48, 0x00}),
         GameEvent::round_over(OptSlot::none())},
        {"RoundOver, winner 3: 3 bytes", bytes({48, 0x01, 3}),
         GameEvent::round_over(OptSlot::some(3))},
        {"PlayerDied by Flame: 4 bytes", bytes({16, 2, 0, 5}),
         GameEvent::player_died(2, {DeathCauseKind::Flame, 5})},
        {"PlayerDied by Wall: 3 bytes", bytes({16, 2, 1}),
         GameEvent::player_died(2, {DeathCauseKind::Wall, 0})},
        {"ItemPicked Key", bytes({12, 1, 18}), GameEvent::item_picked(1, ItemKind::Key)},
        {"RoundStart 65,535", bytes({0, 0xFF, 0xFF, 0x03}), GameEvent::round_start(65535)},
        {"BossCue", bytes({114, 10, 7, 0x01, 0x02}),
         GameEvent::boss_cue(BossKind::MaeKovarna, 7, -1, 1)},
        {"Overtime", bytes({49}), GameEvent::unit(EventKind::Overtime)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t used = 0;
        const auto got = decode(c.wire, 1, &used);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, std::vector<GameEvent>{c.event});
        EXPECT_EQ(used, c.wire.size());
        // The encoder is held to the same literal bytes, so a mistake made alike in encoder and
        // decoder cannot cancel out.
        EXPECT_EQ(bytes_of(c.event, encode_event), c.wire);
        // Every shorter prefix runs out at its own end.
        for (size_t n = 0; n < c.wire.size(); ++n) {
            const auto cut = decode(Bytes(c.wire.begin(), c.wire.begin() + n), 1);
            ASSERT_FALSE(cut.has_value());
            EXPECT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n}));
        }
    }
}

TEST(WireEvents, RefusalsNameTheirKindAndOffset) {
    struct Case {
        const char* name;
        Bytes wire;
        uint64_t count;
        DecodeError error;
    };
    // The offset names the byte at fault, not the start of its event: item 19 follows the kind and
    // the slot, so it is refused at 2. The round has 16 bits and two varint bytes carry 14, so its
    // third byte may be 3 at most. In the list of two events, the offset counts from the start of
    // the list.
    const Case cases[] = {
        {"event index 115", bytes({115}), 1, {Kind::InvalidValue, 0}},
        {"item 19", bytes({12, 1, 19}), 1, {Kind::InvalidValue, 2}},
        {"curse 7", bytes({15, 1, 7}), 1, {Kind::InvalidValue, 2}},
        {"direction 4", bytes({72, 4}), 1, {Kind::InvalidValue, 1}},
        {"boss kind 11", bytes({114, 11, 0, 0, 0}), 1, {Kind::InvalidValue, 1}},
        {"death cause 8", bytes({16, 0, 8}), 1, {Kind::InvalidValue, 2}},
        {"round's third byte 4", bytes({0, 0xFF, 0xFF, 0x04}), 1, {Kind::BadVarint, 3}},
        {"i32 with a sixth byte",
         bytes({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0}),
         1,
         {Kind::BadVarint, 5}},
        {"bool 2", bytes({64, 0, 0, 2}), 1, {Kind::BadBool, 3}},
        {"option tag 2", bytes({52, 0, 2}), 1, {Kind::BadOption, 2}},
        // A list that declares more than the input holds fails where the input ends.
        {"three declared, two present", bytes({49, 50}), 3, {Kind::EndOfInput, 2}},
        {"second event past the last kind", bytes({49, 200, 1}), 2, {Kind::InvalidValue, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode(c.wire, c.count);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
    }
}

TEST(WireEvents, AnEmptyListReadsNothing) {
    // Starts at a value the decoder could not leave behind, so the 0 at the end proves that the
    // position was written and that the two bytes present were not touched.
    size_t used = 99;
    const auto got = decode(bytes({0x01, 0x02}), 0, &used);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->empty());
    EXPECT_EQ(used, 0u);
}

// Every field of the kind at one end of its range, or at a value in between.
enum class Bound { Low, High, Middle };

// Builds an event of any kind from the layout table instead of naming its fields, so a new kind is
// covered as soon as it has a layout. The values go into a raw record, which the core then turns
// into an event.
GameEvent bounded_event(size_t kind, Bound b) {
    std::array<uint8_t, EVENT_BYTES> raw{};
    raw[0] = static_cast<uint8_t>(kind);
    for (const EventFieldAt& at : EVENT_LAYOUTS[kind].fields()) {
        const EventFieldInfo& info = EVENT_FIELDS[static_cast<size_t>(at.field)];
        uint32_t v = 0;
        switch (info.type) {
            case EventFieldType::U8:
                v = b == Bound::Low ? 0 : b == Bound::High ? 255 : 31;
                break;
            case EventFieldType::Bool:
                v = b == Bound::High ? 1 : 0;
                break;
            case EventFieldType::U16:
                v = b == Bound::Low ? 0 : b == Bound::High ? 65535 : 300;
                break;
            case EventFieldType::I32:
                // The cast keeps the two's complement bits, so -2 is stored as FE FF FF FF. The
                // two ends of the range need the longest varint, five bytes.
                v = static_cast<uint32_t>(b == Bound::Low    ? std::numeric_limits<int32_t>::min()
                                          : b == Bound::High ? std::numeric_limits<int32_t>::max()
                                                             : -2);
                break;
            case EventFieldType::Item:
                // The high values here and in the next three cases are the last valid ones, each
                // one below what the refusal table turns down: item 19, curse 7, direction 4 and
                // boss 11. When an enum grows, both places have to move together.
                v = b == Bound::High ? 18 : b == Bound::Middle ? 8 : 0;
                break;
            case EventFieldType::Curse:
                v = b == Bound::High ? 6 : b == Bound::Middle ? 3 : 0;
                break;
            case EventFieldType::Dir:
                v = b == Bound::High ? 3 : b == Bound::Middle ? 1 : 0;
                break;
            case EventFieldType::Boss:
                v = b == Bound::High ? 10 : b == Bound::Middle ? 8 : 0;
                break;
            case EventFieldType::OptSlot:
                // The low byte says whether there is a slot and the high byte is the slot: 0xFF01
                // is slot 255, 0x0201 is slot 2, and 0 is none.
                v = b == Bound::Low ? 0 : b == Bound::High ? 0xFF01 : 0x0201;
                break;
            // Flame with its owner, the last cause (no owner), Collapse with its owner.
            case EventFieldType::Cause:
                // The low byte is the cause and the high byte its owner, so 0x0900 is cause 0 with
                // owner 9. The 7 leaves the owner at zero, because that cause sends none and
                // another value would be lost on the way back.
                v = b == Bound::Low ? 0x0900 : b == Bound::High ? 7 : 0xFF04;
                break;
        }
        // Writes the value low byte first over the field's width: 300 is 0x012C and goes in as 2C
        // 01.
        for (size_t i = 0; i < info.width; ++i)
            raw[at.offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    const auto e = event_from_bytes(raw);
    EXPECT_TRUE(e.has_value());
    // A refused record is already marked as a failure above; the default event only lets the
    // helper return something, so the remaining kinds are still tried.
    return e.value_or(GameEvent{});
}

TEST(WireEvents, EveryVariantRoundTripsWithItsBoundaryValues) {
    std::vector<GameEvent> events;
    // Three events of every kind go into a single list, so a kind that reads the wrong length also
    // upsets the events after it.
    for (size_t k = 0; k < EVENT_KIND_COUNT; ++k)
        for (Bound b : {Bound::Low, Bound::High, Bound::Middle})
            events.push_back(bounded_event(k, b));
    WireWriter w;
    encode_event_list(w, events);
    w.write_u8(0xEE);  // the enclosing record's next byte
    const Bytes wire = w.take();
    WireReader r(wire);
    const uint64_t count = r.read_count();
    const auto got = decode_event_list(r, count);
    ASSERT_TRUE(got.has_value()) << static_cast<int>(got.error().kind) << " at "
                                 << got.error().offset;
    EXPECT_EQ(*got, events);
    // Exactly the extra byte is left, so the decoder stopped at the end of the list and did not
    // read into what follows.
    EXPECT_EQ(r.remaining(), 1u);
}

}  // namespace
