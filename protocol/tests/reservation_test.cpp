// The list reservation rule: at most 1 MiB of elements up front, and nothing when the count
// exceeds the bytes left. A counting allocator watches what a hostile count makes us ask for.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/tests/support/builders.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/records/boss.hpp"
#include "protocol/src/records/entities.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/src/rooms/campaign_run.hpp"
#include "protocol/src/state/cells.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/state_encoder.hpp"

namespace {

// While `counting` is set, the largest single allocation, the total, and the most bytes held
// at once. Every block carries its size in front, so a release is counted too.
bool counting = false;
size_t largest = 0;
size_t total = 0;
size_t live = 0;
size_t peak = 0;
constexpr size_t HEADER = alignof(std::max_align_t);

void* counted(size_t n) {
    if (counting) {
        largest = n > largest ? n : largest;
        total += n;
        live += n;
        peak = live > peak ? live : peak;
    }
    if (void* p = std::malloc(n + HEADER)) {
        *static_cast<size_t*>(p) = counting ? n : 0;
        return static_cast<char*>(p) + HEADER;
    }
    throw std::bad_alloc();
}

void released(void* p) {
    if (p == nullptr) return;
    void* block = static_cast<char*>(p) - HEADER;
    const size_t n = *static_cast<size_t*>(block);
    if (counting && n <= live) live -= n;
    std::free(block);
}

}  // namespace

void* operator new(size_t n) {
    return counted(n);
}
void* operator new[](size_t n) {
    return counted(n);
}
void operator delete(void* p) noexcept {
    released(p);
}
void operator delete[](void* p) noexcept {
    released(p);
}
void operator delete(void* p, size_t) noexcept {
    released(p);
}
void operator delete[](void* p, size_t) noexcept {
    released(p);
}

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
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

// The most bytes held at once while `run` decodes, the decoded value included.
size_t peak_of(const std::function<void()>& run) {
    live = 0;
    peak = 0;
    counting = true;
    run();
    counting = false;
    return peak;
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

// Decoding costs at most a small multiple of its input: states of about a frame made to hold
// as much as the wire lets few bytes say (one-byte events, cells, held cells, the largest
// grid), and lists that ask for more storage than their input pays for, which are refused
// before anything is reserved.
TEST(WireReservation, ADecodingHoldsLessThanFourTimesItsInput) {
    enum class Reader : uint8_t { State, EventList, CellList };
    struct Case {
        const char* name;
        Reader reader;
        Bytes wire;
        bool decodes;
    };
    std::vector<Case> cases;
    const auto state_of = [](const GameState& g) {
        WireWriter w;
        encode_game_state(w, g);
        return w.take();
    };
    // A raw list: its count, then one byte an element.
    const auto one_byte_list = [](uint64_t count, uint8_t element) {
        WireWriter w;
        w.write_varint(count);
        Bytes out = w.take();
        out.insert(out.end(), size_t(count), element);
        return out;
    };
    TestMatch m;
    m.players = 4;
    const GameState base = make_match(m);
    {
        GameState g = base;
        g.events.assign(150'000, GameEvent::unit(EventKind::WaveArrived));
        cases.push_back({"a state of one-byte events", Reader::State, state_of(g), false});
    }
    {
        GameState g = base;
        for (int32_t i = 0; i < 60'000; ++i) g.cell_holds.push_back({i % 15, i % 13, 1});
        cases.push_back({"a state of held cells", Reader::State, state_of(g), false});
    }
    {
        GameState g = base;
        g.width = 255;
        g.height = 160;
        g.cells.assign(size_t(255 * 160), Cell::make(CELL_FLOOR));
        g.flames.assign(g.cells.size(), Flame{});
        cases.push_back({"a grid of 255 by 160", Reader::State, state_of(g), true});
    }
    cases.push_back({"a list of one-byte events", Reader::EventList,
                     one_byte_list(262'000, uint8_t(EventKind::WaveArrived)), false});
    cases.push_back(
        {"a list of one-byte cells", Reader::CellList, one_byte_list(262'000, 0), false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.wire.size(), 100'000u);
        bool decoded = false;
        const size_t held = peak_of([&] {
            WireReader r(c.wire);
            switch (c.reader) {
                case Reader::State:
                    decoded = decode_server_state(c.wire).has_value();
                    break;
                case Reader::EventList:
                    decoded = decode_event_list(r, r.read_count()).has_value();
                    break;
                case Reader::CellList: {
                    const std::vector<Cell> cells = read_list<Cell>(r, r.read_count(), read_cell);
                    decoded = !r.failed();
                    break;
                }
            }
        });
        EXPECT_EQ(decoded, c.decodes);
        EXPECT_LT(held, 4 * c.wire.size()) << held << " bytes for " << c.wire.size();
    }
}

// A campaign state near the frame's cap costs under four times its size to hold, however its
// bytes are spent: on the sets and maps of the run, each full of the shortest distinct keys
// (a tree node and a text for two or three wire bytes), the rest of the frame one long text;
// a set or map past its bound is refused before its entries cost anything.
TEST(WireReservation, ACampaignStateNearTheCapHoldsLessThanFourTimesItsSize) {
    const auto short_key = [](size_t i) {
        std::string key;
        do {
            key += static_cast<char>('a' + i % 26);
            i /= 26;
        } while (i != 0);
        return key;
    };
    const auto keys = [&](size_t count) {
        std::set<std::string> out;
        for (size_t i = 0; i < count; ++i) out.insert(short_key(i));
        return out;
    };
    // The frame of a run, its node text grown until the frame is just under the cap.
    const auto near_the_cap = [](const CampaignRun& run) {
        ServerMsg::CampaignState state;
        state.run = run;
        const size_t bare = server_frame(ServerMsg{state}).size();
        state.node.assign(FRAME_BYTES_MAX - bare - 16, 'n');
        return server_frame(ServerMsg{state});
    };
    constexpr size_t ALL = CAMPAIGN_RUN_ENTRIES_MAX;
    struct Case {
        const char* name;
        CampaignRun run;
        bool decodes;
    };
    std::vector<Case> cases;
    {
        CampaignRun run;
        run.cleared = keys(ALL);
        cases.push_back({"a full cleared set", run, true});
    }
    {
        CampaignRun run;
        for (const std::string& k : keys(ALL)) run.last_branch[k] = short_key(ALL - 1);
        cases.push_back({"a full last-branch map", run, true});
    }
    {
        CampaignRun run;
        run.cleared = run.unlocked = run.story_seen = keys(ALL);
        for (const std::string& k : keys(ALL)) {
            run.medals[k] = Medals{};
            run.continues_used[k] = 1;
            run.last_branch[k] = k;
        }
        cases.push_back({"every set and map full", run, true});
    }
    {
        CampaignRun run;
        run.cleared = keys(ALL + 1);
        cases.push_back({"a cleared set past its bound", run, false});
    }
    {
        CampaignRun run;
        for (const std::string& k : keys(ALL + 1)) run.last_branch[k] = k;
        cases.push_back({"a last-branch map past its bound", run, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> frame = near_the_cap(c.run);
        ASSERT_LE(frame.size(), FRAME_BYTES_MAX);
        ASSERT_GT(frame.size(), FRAME_BYTES_MAX - 64);
        bool decoded = false;
        const size_t held = peak_of([&] { decoded = decode_server_msg(frame).has_value(); });
        EXPECT_EQ(decoded, c.decodes);
        EXPECT_LT(held, 4 * frame.size()) << held << " bytes for " << frame.size();
    }
}

}  // namespace
