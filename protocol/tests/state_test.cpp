// The match state's byte forms, its refusals with their offsets, and its structural checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/trick_arena.hpp"
#include "protocol/src/state/cells.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/state/mode_state.hpp"
#include "protocol/src/state/ranked_report.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/field_diff.hpp"
#include "protocol/tests/support/state_encoder.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;
using Kind = DecodeErrorKind;

namespace {

// Feeds hand-written or encoded bytes to the match state decoders and checks the decoded value, or
// the exact kind and offset of the refusal. Small records go through decode_all, so their offsets
// count from the record's first byte. Whole states start from sample_state or bagre_level, pass
// through encode and come back through decode_server_state. encode can also report where the
// top-level values start, and the refusal tests use those offsets to change single bytes and to
// name where decoding must stop.
template <class Decode>
auto decode_all(const Bytes& wire, Decode decode) {
    WireReader r(wire);
    return decode(r);
}

TEST(WireState, CellsTakeTheirCoreValues) {
    // One change: count 1, index 172 2 as a varint (44 + 2 x 128 = 300), then cell tag 1, the
    // wall.
    const auto changes = decode_all(bytes({1, 172, 2, 1}), decode_cell_changes);
    ASSERT_TRUE(changes.has_value());
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ((*changes)[0].index, 300);
    EXPECT_EQ((*changes)[0].cell.kind(), CELL_WALL);

    struct Case {
        const char* name;
        Bytes wire;
        uint32_t bits;
    };
    // A whole crate has 5 as its first number and the content choice second, 255 for none. A
    // breaking crate has the content choice first and its ticks last, so item 18 with 5 ticks left
    // is 0, 18, 5.
    const Case cases[] = {
        {"crate without content", bytes({2, 0}), wire_cell(5, 255, 0).bits},
        {"crate with gold 7", bytes({2, 1, 1, 7}), wire_cell(5, 1, 7).bits},
        {"breaking crate, item 18, 5 ticks", bytes({3, 1, 0, 18, 5}), wire_cell(0, 18, 5).bits},
        {"breaking empty crate, 300 ticks", bytes({3, 0, 172, 2}), wire_cell(255, 0, 300).bits},
        {"floor", bytes({0}), Cell::floor().bits},
        {"item 4", bytes({4, 4}), Cell::item(ItemKind::Kick).bits},
        {"gold 9", bytes({5, 9}), Cell::gold(9).bits},
        {"crystal 1", bytes({8, 1}), wire_cell(11, 1, 0).bits},
        {"lit switch", bytes({11, 1}), Cell::switch_cell(1).bits},
        {"door", bytes({12}), Cell::door().bits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cell = decode_all(c.wire, decode_cell);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->bits, c.bits);
        EXPECT_EQ(bytes_of(*cell, encode_cell), c.wire);
    }
}

TEST(WireState, SmallRecordsHaveTheirBytes) {
    // 180 needs two varint bytes, 180 and 1 (52 + 1 x 128). The next 1 says that a slot follows,
    // and 2 is that slot.
    EXPECT_EQ(bytes_of(MatchPhase::round_over(180, OptSlot::some(2)), encode_match_phase),
              bytes({5, 180, 1, 1, 2}));
    EXPECT_EQ(bytes_of(MatchPhase::playing(), encode_match_phase), bytes({1}));
    EXPECT_EQ(
        decode_all(bytes({5, 180, 1, 1, 2}), [](WireReader& r) { return read_match_phase(r); }),
        MatchPhase::round_over(180, OptSlot::some(2)));

    const auto props = decode_all(bytes({2, 0, 0, 0, 0, 0, 0}), decode_trick_state);
    ASSERT_TRUE(props.has_value());
    EXPECT_EQ(*props, TrickState{PropsState{}});
    const auto cages = decode_all(bytes({6, 2, 1, 172, 2}), decode_trick_state);
    ASSERT_TRUE(cages.has_value());
    EXPECT_EQ(*cages, (TrickState{WaterState{{1, 300}}}));

    const auto classic = decode_all(bytes({0}), decode_mode_state);
    ASSERT_TRUE(classic.has_value());
    EXPECT_EQ(*classic, ModeState{ClassicState{}});
    // After tag 1 the four points come without a count. They are zigzag numbers, so 1 reads as -1
    // and 2 as 1.
    const auto dm = decode_all(bytes({1, 1, 2, 0, 0}), decode_mode_state);
    ASSERT_TRUE(dm.has_value());
    EXPECT_EQ(std::get<DeathmatchState>(*dm).points, (std::array<int32_t, 4>{-1, 1, 0, 0}));

    // The leading 1 marks the drop as present. The 7 is first on the wire but last in
    // RadarSnapshot; then comes a count of 1 and the entry 3, 1, 2, whose last two numbers are
    // zigzag bytes 2 and 4.
    const auto drop = decode_all(bytes({1, 7, 1, 3, 2, 4}), decode_royale_drop);
    ASSERT_TRUE(drop.has_value() && drop->has_value());
    EXPECT_EQ(**drop, (RadarSnapshot{{{3, 1, 2}}, 7}));
}

// A mid-round state: two players on galeria with sticks down.
GameState sample_state() {
    TestMatch m;
    m.players = 2;
    m.seed = 77;
    GameState g = make_match(m);
    finish_countdown(g);
    g.players[0].input = INPUT_ACTION;
    step_match(g);
    g.players[0].input = INPUT_RIGHT;
    for (int i = 0; i < 30; ++i) step_match(g);
    // With only bit 63 set, the varint takes its full ten bytes. The checks on the generator's
    // bytes rely on that length.
    g.rng = uint64_t{1} << 63;
    return g;
}

// When starts is given, it receives the byte offsets of the state's 26 top-level values. They hold
// for this one state: a longer or shorter value moves all that follow it.
Bytes encode(const GameState& g, std::array<size_t, 26>* starts = nullptr) {
    WireWriter w;
    encode_game_state(w, g, starts);
    return w.take();
}

TEST(WireState, AWholeStateDecodesToItself) {
    GameState g = sample_state();
    std::array<size_t, 26> at{};
    const Bytes wire = encode(g, &at);
    EXPECT_EQ(wire[at[5]], 30) << "width 15";
    EXPECT_EQ(wire[at[6]], 26) << "height 13";
    EXPECT_EQ(Bytes(wire.begin() + at[23], wire.begin() + at[24]),
              bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}));
    EXPECT_EQ(wire[at[16]], 0) << "not paused";
    const auto got = decode_server_state(wire);
    ASSERT_TRUE(got.has_value()) << got.error().offset;
    // Decoded cells come back in their wire form, so the original's cells are brought to that form
    // before the comparison.
    for (Cell& c : g.cells) c = wire_normalised(c);
    EXPECT_TRUE(*got == g) << field_diff(*got, g);

    Bytes longer = wire;
    longer.push_back(0xEE);
    EXPECT_TRUE(decode_server_state(longer).has_value()) << "bytes after the state are ignored";
}

GameState bagre_level(size_t pieces);

// The grid's lists are read in runs straight from their bytes, and what a run stops at is read
// alone: every cell form decodes as it does by itself, and a fault just after a long run is
// refused at its own byte.
TEST(WireState, GridListsReadEveryFormAndRefuseAtTheFault) {
    GameState g = sample_state();
    const Cell forms[] = {wire_cell(5, 255, 0),       wire_cell(5, 1, 7),  wire_cell(5, 0, 3),
                          wire_cell(5, 2, 200),       wire_cell(0, 18, 5), wire_cell(255, 0, 300),
                          Cell::item(ItemKind::Kick), Cell::gold(9),       wire_cell(11, 1, 0),
                          Cell::switch_cell(1),       Cell::door()};
    // Every third cell from 40 takes the next of the eleven forms. Cell 70 gets form 70 / 3 % 11 =
    // 1, the crate with gold 7 that the refusal cases change.
    for (size_t i = 40; i < g.cells.size(); i += 3) g.cells[i] = forms[i / 3 % std::size(forms)];
    // Records 0 to 16 stay as sample_state left them and 17 is the first one set here, so record
    // 16 ends the untouched run.
    for (size_t i = 17; i < g.flames.size(); i += 29) g.flames[i] = Flame{1, 3, 16, 0, 1};
    for (Cell& c : g.cells) c = wire_normalised(c);
    std::array<size_t, 26> at{};
    const Bytes wire = encode(g, &at);
    const auto got = decode_server_state(wire);
    ASSERT_TRUE(got.has_value()) << got.error().offset;
    EXPECT_TRUE(*got == g) << field_diff(*got, g);

    const auto count_bytes = [](size_t n) {
        return bytes_of(uint64_t{n}, [](WireWriter& w, uint64_t c) { w.write_count(c); }).size();
    };
    // Where the list of value `row` (0-based) holds element `index`.
    const auto element_at = [&](size_t row, size_t index, auto encode_one, const auto& list) {
        // Elements differ in length, so the offset is the sum of the encoded sizes before the
        // element, not a multiple of one size.
        size_t offset = at[row] + count_bytes(list.size());
        for (size_t i = 0; i < index; ++i) offset += bytes_of(list[i], encode_one).size();
        return offset;
    };
    struct Case {
        const char* name;
        size_t byte;  // the byte changed, and where the refusal is expected
        uint8_t value;
        DecodeError error;
    };
    const size_t crate = element_at(12, 70, encode_cell, g.cells);
    ASSERT_EQ(wire[crate], 2) << "a crate with gold";
    // Four one-byte numbers come before a cold record's powder flag, which puts the flag at offset
    // 4.
    const size_t cold = element_at(13, 16, encode_cell_record, g.flames) + 4;
    const std::vector<CellXY> spiral = spiral_cells(0, 0, g.width, g.height);
    // Pair 20 lies after the count and twenty pairs of two one-byte zigzag coordinates. A byte of
    // 30 reads as x 15, one past the last column, and 1 reads as y -1. Both faults are refused at
    // the pair's first byte, even when y is the wrong one.
    const size_t pair = at[7] + count_bytes(spiral.size()) + 2 * 20;
    const Case cases[] = {
        {"a crate's content 3", crate + 2, 3, {Kind::InvalidValue, crate + 2}},
        {"a crate's item 19", crate + 3, 19, {Kind::InvalidValue, crate + 3}},
        {"a crate's option 2", crate + 1, 2, {Kind::BadOption, crate + 1}},
        {"a cold record's powder 2", cold, 2, {Kind::BadBool, cold}},
        {"a sudden-death cell at x 15", pair, 30, {Kind::InvalidValue, pair}},
        {"a sudden-death cell at y -1", pair + 1, 1, {Kind::InvalidValue, pair}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes broken = wire;
        // Content 0 makes the crate hold an item, so the 19 is checked as an item number. With the
        // original content 1 it would be read as gold.
        if (std::string_view(c.name).starts_with("a crate's item")) broken[crate + 2] = 0;
        broken[c.byte] = c.value;
        const auto refused = decode_server_state(broken);
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error(), c.error);
    }
}

TEST(WireState, EveryPrefixEndsTheInput) {
    // The Bagre has three pieces because a state with two is refused for its value, which would
    // hide the end of the input.
    for (const GameState& g : {sample_state(), bagre_level(3)}) {
        const Bytes wire = encode(g);
        for (size_t n = 0; n < wire.size(); ++n) {
            const auto got = decode_server_state(std::span(wire).first(n));
            ASSERT_FALSE(got.has_value()) << n;
            // The offset must equal the length of the prefix. A decoder that refused a cut list
            // early, at its count or by a check on the whole, would fail here.
            ASSERT_EQ(got.error(), (DecodeError{Kind::EndOfInput, n}));
        }
    }
}

TEST(WireState, CellRefusals) {
    struct Case {
        const char* name;
        Bytes wire;
        DecodeError error;
    };
    // The count is byte 0, the index starts at byte 1. The index holds 16 bits, so FF FF 03 is its
    // largest varint and a third byte of 4 overflows. The count C0 84 3D is 1,000,000: it is not
    // refused itself, the last 0 is read as the first index, and the input ends at byte 4.
    const Case cases[] = {
        {"variant 13", bytes({1, 0, 13}), {Kind::InvalidValue, 2}},
        {"content 3", bytes({1, 0, 2, 1, 3}), {Kind::InvalidValue, 4}},
        {"item 19", bytes({1, 0, 4, 19}), {Kind::InvalidValue, 3}},
        {"crystal 2", bytes({1, 0, 8, 2}), {Kind::InvalidValue, 3}},
        {"switch 2", bytes({1, 0, 11, 2}), {Kind::BadBool, 3}},
        {"content tag 2", bytes({1, 0, 3, 2}), {Kind::BadOption, 3}},
        {"index FF FF 04", bytes({1, 0xFF, 0xFF, 0x04, 0}), {Kind::BadVarint, 3}},
        {"a count past the input", bytes({0xC0, 0x84, 0x3D, 0}), {Kind::EndOfInput, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_all(c.wire, decode_cell_changes);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
    }
    // The count and the index take bytes 0 and 1 and four numbers take bytes 2 to 5, so the flag
    // is byte 6.
    const auto record = decode_all(bytes({1, 0, 0, 0, 0, 0, 2}), decode_cell_record_changes);
    ASSERT_FALSE(record.has_value());
    EXPECT_EQ(record.error(), (DecodeError{Kind::BadBool, 6}));
}

// A campaign state with a Bagre of `pieces` pieces.
GameState bagre_level(size_t pieces) {
    GameState g = sample_state();
    // The mode and the mode state must change together, as a campaign mode beside a classic state
    // is refused.
    g.mode = Mode::Campaign;
    LevelState level;
    level.level_players = 2;
    level.enemies.push_back(Enemy{});
    BossState boss;
    boss.kind = BossKind::Bagre;
    boss.pieces.resize(pieces);
    level.boss = boss;
    level.nuggets_carried = {1, 2, 3, 255};
    level.module_route = {ArenaIndex::Paiol, ArenaIndex::Britagem, ArenaIndex::Ramal,
                          ArenaIndex::Termal};
    g.mode_state = level;
    return g;
}

TEST(WireState, ACampaignStateKeepsItsLevel) {
    GameState g = bagre_level(3);
    g.layout_variant = 2;
    LevelState& level = std::get<LevelState>(g.mode_state);
    level.bank_timer = {0x01, 0x00, 0x80, 0x7F};  // a signalling NaN's bits, kept as they are
    level.enemies_held = 5;                       // not sent
    std::array<size_t, 26> at{};
    const Bytes wire = encode(g, &at);
    const auto got = decode_server_state(wire);
    ASSERT_TRUE(got.has_value()) << got.error().offset;
    level.enemies_held = 0;
    const LevelState& back = std::get<LevelState>(got->mode_state);
    // bank_timer is compared as bytes. As a float, a NaN would differ even from itself.
    EXPECT_EQ(back, level) << field_diff(back, level);
    EXPECT_EQ(got->layout_variant, 2);
    // The last values of the mode state: the layout variant, the route, no custom map.
    EXPECT_EQ(Bytes(wire.begin() + at[18] - 6, wire.begin() + at[18]), bytes({2, 1, 3, 5, 7, 0}));
}

TEST(WireState, RefusalsNameTheirKindAndOffset) {
    const GameState base = sample_state();
    std::array<size_t, 26> at{};
    const Bytes wire = encode(base, &at);
    auto patched = [&](size_t offset, uint8_t value) {
        Bytes w = wire;
        w[offset] = value;
        return w;
    };

    GameState lifts = cleared_arena(ArenaIndex::Gaiolas);
    CageLift lift;
    lift.ends = {CellXY{1, 1}, CellXY{3, 1}};
    lift.state = CageLoad::Player;
    lifts.map = CagesState{{lift}, 0};
    std::array<size_t, 26> lift_at{};
    Bytes bad_load = encode(lifts, &lift_at);
    const size_t load_choice = lift_at[19] + 7;  // index, count, four one-byte coordinates, tag
    bad_load[load_choice] = 2;

    GameState short_grid = base;
    // This leaves 194 cells where 15 x 13 = 195 are due. The refusal names the start of the list,
    // not the place of the missing cell.
    short_grid.cells.pop_back();
    std::array<size_t, 26> short_at{};
    const Bytes short_cells = encode(short_grid, &short_at);
    GameState short_records = base;
    short_records.flames.pop_back();
    std::array<size_t, 26> records_at{};
    const Bytes short_flames = encode(short_records, &records_at);

    GameState wrong_mode = base;
    wrong_mode.mode = Mode::Campaign;
    std::array<size_t, 26> mode_at{};
    const Bytes campaign_classic = encode(wrong_mode, &mode_at);

    GameState negative = base;
    negative.width = -1;
    GameState one_player = base;
    one_player.player_count = 1;
    std::array<size_t, 26> one_at{};
    const Bytes extra_player = encode(one_player, &one_at);
    GameState paused = base;
    paused.paused = true;
    // Two players have slots 0 and 1, so 2 names nobody. The refused byte is the slot, one after
    // the byte that says the match is paused.
    paused.paused_by = 2;
    std::array<size_t, 26> paused_at{};
    const Bytes pause_past = encode(paused, &paused_at);

    const GameState two_piece = bagre_level(2);
    const Bytes bagre2 = encode(two_piece);
    const Bytes bagre3 = encode(bagre_level(3));
    // The two encodings agree up to the number of pieces, so the first byte that differs is that
    // count, where the refusal is expected.
    size_t pieces_at = 0;
    while (bagre2[pieces_at] == bagre3[pieces_at]) ++pieces_at;

    struct Case {
        const char* name;
        Bytes wire;
        DecodeError error;
    };
    // The cell count 195 takes two bytes, so at[12] + 2 is the first cell's tag; at[7] + 2 is
    // likewise the first sudden-death x. The width case can use the base offsets, since no value
    // before the width has changed.
    const Case cases[] = {
        {"mode 6", patched(at[2], 6), {Kind::InvalidValue, at[2]}},
        {"arena 9", patched(at[18], 9), {Kind::InvalidValue, at[18]}},
        {"match phase 7", patched(at[8], 7), {Kind::InvalidValue, at[8]}},
        {"trick state 7", patched(at[19], 7), {Kind::InvalidValue, at[19]}},
        {"cell 13", patched(at[12] + 2, 13), {Kind::InvalidValue, at[12] + 2}},
        {"rng tenth byte 2",
         [&] {
             // Nine varint bytes carry 63 bits and leave one for the tenth, so 1 fits there and 2
             // would pass 64 bits.
             Bytes w = wire;
             w[at[23] + 9] = 2;
             return w;
         }(),
         {Kind::BadVarint, at[23] + 9}},
        {"mover load 2", bad_load, {Kind::InvalidValue, load_choice}},
        {"cells other than width x height", short_cells, {Kind::InvalidValue, short_at[12]}},
        {"cell records other than width x height",
         short_flames,
         {Kind::InvalidValue, records_at[13]}},
        {"players other than the count", extra_player, {Kind::InvalidValue, one_at[14]}},
        {"a pause by no player", pause_past, {Kind::InvalidValue, paused_at[16] + 1}},
        {"a campaign with a classic mode state",
         campaign_classic,
         {Kind::InvalidValue, mode_at[17]}},
        {"a Bagre with two pieces", bagre2, {Kind::InvalidValue, pieces_at}},
        {"width -1", encode(negative), {Kind::InvalidValue, at[5]}},
        {"a sudden-death cell past the grid",
         patched(at[7] + 2, 30),
         {Kind::InvalidValue, at[7] + 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState kept = base;
        const auto got = decode_server_state(c.wire);
        if (got) kept = *got;
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
        EXPECT_TRUE(kept == base) << "the caller's state stays as it was";
    }
}

TEST(WireState, ModeStateRefusals) {
    struct Case {
        const char* name;
        Bytes wire;
        DecodeError error;
    };
    const Case cases[] = {
        {"index 6", bytes({6}), {Kind::InvalidValue, 0}},
        {"a campaign cut short", bytes({5, 0}), {Kind::EndOfInput, 2}},
        {"a paint cell tag 2", bytes({3, 1, 2}), {Kind::BadOption, 2}},
        {"a campaign kit flag 2", bytes({5, 1, 1, 0, 1, 0, 3, 0, 0, 0, 2}), {Kind::BadBool, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_all(c.wire, decode_mode_state);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
    }
}

TEST(WireState, RankedReportReadsItsMissions) {
    RankedReport rep;
    rep.value_1 = -3;
    rep.value_4 = true;
    rep.missions = {{1, {MissionKindWireTag::PlayMode, Mode::Paint}},
                    {0, {MissionKindWireTag::Kills, Mode::Classic}}};
    rep.looks = {{true, 4}};
    const Bytes wire = bytes_of(std::optional<RankedReport>(rep), encode_ranked_report);
    const auto got = decode_all(wire, decode_ranked_report);
    ASSERT_TRUE(got.has_value() && got->has_value());
    EXPECT_EQ(**got, rep);
    // A lone 0 decodes well and means no report: the outer result has a value and the option
    // inside it is empty.
    const auto none = decode_all(bytes({0}), decode_ranked_report);
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
    // The PlayMode entry is three bytes: 1, 4, the mode.
    const auto bad_mode =
        decode_all(bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 4, 6}), decode_ranked_report);
    // Byte 0 marks the report as present, byte 9 counts one mission, and bytes 10 and 11 are that
    // mission's 1 and its tag 4. The mode is byte 12, where 6 is one past the last mode.
    ASSERT_FALSE(bad_mode.has_value());
    EXPECT_EQ(bad_mode.error(), (DecodeError{Kind::InvalidValue, 12}));
}

}  // namespace
