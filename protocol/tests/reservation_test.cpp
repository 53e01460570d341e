// The list reservation rule: at most 1 MiB of elements up front, and nothing when the count
// exceeds the bytes left. A counting allocator watches what a hostile count makes us ask for.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>

#include "protocol/src/records/boss.hpp"
#include "protocol/src/records/entities.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/tests/support/bytes.hpp"

namespace {

// While `counting` is set, the largest single allocation and the total.
bool counting = false;
size_t largest = 0;
size_t total = 0;

void* counted(size_t n) {
    if (counting) {
        largest = n > largest ? n : largest;
        total += n;
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t n) {
    return counted(n);
}
void* operator new[](size_t n) {
    return counted(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

using Kind = DecodeErrorKind;

// 1,000,000 as a count.
const Bytes MILLION = bytes({0xC0, 0x84, 0x3D});

struct Allocated {
    size_t largest;
    size_t total;
};

Allocated watch(const std::function<void()>& run) {
    largest = 0;
    total = 0;
    counting = true;
    run();
    counting = false;
    return {largest, total};
}

TEST(WireReservation, TheRuleCapsAtOneMebibyteAndSkipsCountsPastTheInput) {
    EXPECT_EQ(list_reservation(1'000'000, 2'000'000, sizeof(GameEvent)), 52'428u);
    EXPECT_EQ(list_reservation(1'000'000, 2'000'000, sizeof(CellXY)), 131'072u);
    EXPECT_EQ(list_reservation(1'000'000, 2'000'000, sizeof(BossPiece)), 87'381u);
    EXPECT_EQ(list_reservation(2'000'000, 3'000'000, 1), 1'048'576u);
    EXPECT_EQ(list_reservation(10, 10, sizeof(GameEvent)), 10u);
    EXPECT_EQ(list_reservation(11, 10, sizeof(GameEvent)), 0u);
    EXPECT_EQ(list_reservation(1'000'000, 40, sizeof(GameEvent)), 0u);
}

TEST(WireReservation, AMillionWithFortyBytesLeftReservesNothing) {
    // Forty bytes of elements each list can begin to read: one-byte events, zero entities,
    // zero cell pairs.
    struct Case {
        const char* name;
        Bytes wire;
        std::function<std::optional<DecodeError>(WireReader&)> decode;
        size_t element_size;
    };
    Bytes bagre_head = bytes(
        {0x01, 0x00, 0x07, 0x80, 0x1E, 0x80, 0x1A, 0x08, 0x06, 0x08, 0xB4, 0x01, 0x02, 0x00, 0x00});
    bagre_head = concat(bagre_head, MILLION);
    const auto error_of = [](const auto& result) -> std::optional<DecodeError> {
        return result ? std::nullopt : std::optional<DecodeError>(result.error());
    };
    const Case cases[] = {
        {"events", concat(MILLION, Bytes(40, 49)),
         [&](WireReader& r) {
             const uint64_t count = r.read_count();
             return error_of(decode_event_list(r, count));
         },
         sizeof(GameEvent)},
        {"players", concat(MILLION, Bytes(40, 0)),
         [&](WireReader& r) { return error_of(decode_player_list(r)); }, sizeof(PlayerState)},
        {"entities", concat(MILLION, Bytes(40, 0)),
         [&](WireReader& r) { return error_of(decode_entity_records(r)); }, sizeof(Dynamite)},
        {"boss strike cells", concat(bagre_head, Bytes(40, 0)),
         [&](WireReader& r) { return error_of(decode_boss_state(r)); }, sizeof(CellXY)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DecodeError> error;
        const Allocated used = watch([&] {
            WireReader r(c.wire);
            error = c.decode(r);
        });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, (DecodeError{Kind::EndOfInput, c.wire.size()}));
        // What grows while the elements arrive, never the reservation of a million.
        EXPECT_LE(used.largest, 64 * c.element_size);
        EXPECT_LT(used.total, 64 * 1024u);
    }
}

}  // namespace
