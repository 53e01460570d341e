// The state patch of a delta: its runs, its refusals and their offsets, the hash that checks
// the patched bytes, and the tests' writer against the reader on real match states.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/src/state/game_state.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;
using Kind = PatchErrorKind;

namespace {

TEST(SyncPatch, RunsBuildTheTargetFromTheBase) {
    const Bytes base = bytes({0x10, 0x20, 0x30});
    // Written as raw bytes, without PatchBuilder, so the format itself is fixed here. The first
    // 0x04 is the target size. An operation keeps its run length above two low bits of kind: 0x04
    // is a literal of 1 (0xAA), 0x09 a copy of 2, 0x06 a seek and a copy of 1. The literal also
    // moved the base cursor to 1, so the copy takes 0x20 0x30 and leaves the cursor at 3; 0x05 is
    // a zigzag -3, back to 0 for 0x10.
    const auto worked = apply_state_patch(base, bytes({0x04, 0x04, 0xAA, 0x09, 0x06, 0x05}));
    ASSERT_TRUE(worked.has_value());
    EXPECT_EQ(*worked, bytes({0xAA, 0x20, 0x30, 0x10}));
    EXPECT_EQ(fnv1a_32(*worked), 0x0FBA9C3Fu);
    // Hashing no bytes leaves the start value unchanged, which is also what the first mark of a
    // marked hash holds.
    EXPECT_EQ(fnv1a_32({}), FNV1A_32_OFFSET);

    struct Case {
        const char* name;
        Bytes base;
        Bytes patch;
        Bytes result;
    };
    // Nine bytes that each announce another and carry seven zero bits fill 63 bits, so a tenth
    // byte has room for bit 63 alone. 0x7E has that bit clear and its other bits are dropped,
    // which gives a target of 0.
    const Bytes nine_continued = bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80});
    const Case cases[] = {
        {"a copy after a literal reads on from the literal's end", bytes({1, 2, 3, 4}),
         PatchBuilder(3).literal(bytes({0xFF})).copy(2).take(), bytes({0xFF, 2, 3})},
        {"a seek back to the start", bytes({1, 2, 3}),
         PatchBuilder(4).copy(2).seek_copy(-2, 2).take(), bytes({1, 2, 1, 2})},
        {"a copy to the base's last byte", bytes({1, 2, 3}), PatchBuilder(1).seek_copy(2, 1).take(),
         bytes({3})},
        {"target 0 and nothing else", bytes({1}), bytes({0}), {}},
        {"a tenth varint byte adds only its lowest bit",
         {},
         concat(nine_continued, bytes({0x7E})),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = apply_state_patch(c.base, c.patch);
        // Checked before *got is read, which an error would make undefined. A failure here ends
        // the whole test, so the cases after it do not run.
        ASSERT_TRUE(got.has_value()) << int(got.error().kind) << " at " << got.error().offset;
        EXPECT_EQ(*got, c.result);
    }
}

// Expected offsets count bytes of the patch. A bad run is reported at its operation: with the size
// at 0 and copy(1) at 1, the seek below 0 gives 2. A patch that stops early is reported at its
// end, so the cut literal, with a size, an operation and one byte of three, gives 3.
TEST(SyncPatch, RefusesWhatDoesNotFit) {
    struct Case {
        const char* name;
        Bytes base;
        Bytes patch;
        PatchError error;
    };
    const Bytes nine_continued = bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80});
    // 262,144 passes the size check, takes three varint bytes and then fails at 3 for want of
    // runs; one more is refused at 0. The last seek is the zigzag of 2^64 - 2, that is 2^63 - 1,
    // and adding it to the cursor's 1 would overflow int64_t, so the bounds check cannot rest on
    // that plain sum.
    const Case cases[] = {
        {"a seek below 0",
         bytes({1, 2, 3}),
         PatchBuilder(2).copy(1).seek_copy(-2, 1).take(),
         {Kind::CopyOutsideBase, 2}},
        {"a copy past the base",
         bytes({1, 2}),
         PatchBuilder(3).copy(3).take(),
         {Kind::CopyOutsideBase, 1}},
        {"a literal moves the cursor past the base",
         bytes({1}),
         PatchBuilder(2).literal(bytes({9})).copy(1).take(),
         {Kind::CopyOutsideBase, 3}},
        {"target 262,145", {}, PatchBuilder(262'145).take(), {Kind::TargetTooLarge, 0}},
        {"target 262,144 with no runs", {}, PatchBuilder(262'144).take(), {Kind::EndOfPatch, 3}},
        {"target 0 with a trailing byte", {}, bytes({0, 0}), {Kind::TrailingBytes, 1}},
        {"a byte after the complete output",
         bytes({1}),
         concat(PatchBuilder(1).copy(1).take(), bytes({5})),
         {Kind::TrailingBytes, 2}},
        {"op low bits 3",
         bytes({1}),
         PatchBuilder(1).word(1 << 2 | 3).take(),
         {Kind::BadOperation, 1}},
        {"a run of 0", bytes({1}), PatchBuilder(1).word(1).take(), {Kind::EmptyRun, 1}},
        {"a run past the target",
         bytes({1, 2}),
         PatchBuilder(1).copy(2).take(),
         {Kind::RunPastTarget, 1}},
        {"a literal cut short",
         {},
         concat(PatchBuilder(3).word(3 << 2).take(), bytes({7})),
         {Kind::EndOfPatch, 3}},
        {"no target size", {}, {}, {Kind::EndOfPatch, 0}},
        {"a varint cut short", {}, bytes({0x80}), {Kind::EndOfPatch, 1}},
        {"a tenth varint byte with its top bit set",
         {},
         concat(nine_continued, bytes({0x81})),
         {Kind::BadVarint, 9}},
        {"a target of 2^63", {}, concat(nine_continued, bytes({0x01})), {Kind::TargetTooLarge, 0}},
        {"a seek of 2^63 - 1 past the cursor",
         bytes({1}),
         concat(PatchBuilder(2).copy(1).word(1 << 2 | 2).take(),
                concat(bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), bytes({1}))),
         {Kind::CopyOutsideBase, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = apply_state_patch(c.base, c.patch);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error) << int(got.error().kind) << " at " << got.error().offset;
    }
}

// The hash taken from a base's marks is the whole hash, whichever blocks the change leaves, and
// the marks it leaves are those of the bytes themselves.
TEST(SyncPatch, AMarkedHashIsTheWholeHash) {
    Bytes base(200);
    // 37 is odd, so these values do not repeat within 256 bytes and all 200 differ. No two blocks
    // are alike, and a mark taken from the wrong one changes the hash.
    for (size_t i = 0; i < base.size(); ++i) base[i] = static_cast<uint8_t>(i * 37 + 11);
    HashMarks base_marks;
    ASSERT_EQ(fnv1a_32_marked(base, {}, {}, base_marks), fnv1a_32(base));
    // A mark stands before each block, the short last one included: with blocks of 64 bytes, 200 /
    // 64 + 1 = 4 marks, before bytes 0, 64, 128 and 192.
    ASSERT_EQ(base_marks.at.size(), 200 / HASH_MARK_BYTES + 1);
    EXPECT_EQ(base_marks.at[0], FNV1A_32_OFFSET);
    EXPECT_EQ(base_marks.at[1], fnv1a_32(std::span(base).first(HASH_MARK_BYTES)));

    const auto changed_at = [&](size_t at) {
        Bytes b = base;
        // XOR with a non-zero value changes the byte whatever it held.
        b[at] ^= 0x5A;
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // A mark covers only the bytes before it. A change in the first block's last byte therefore
    // spoils mark 1, while one in the next byte leaves mark 1 usable and spoils mark 2 onwards.
    const Case cases[] = {
        {"the base itself", base},
        {"a change in the first byte", changed_at(0)},
        {"a change in a block's last byte", changed_at(HASH_MARK_BYTES - 1)},
        {"a change in a block's first byte", changed_at(HASH_MARK_BYTES)},
        {"a change in the last, short block", changed_at(199)},
        {"the base cut inside a block", Bytes(base.begin(), base.begin() + 130)},
        {"the base cut at a block's end", Bytes(base.begin(), base.begin() + 128)},
        {"the base grown by a block and a half", concat(base, Bytes(96, 7))},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HashMarks fresh;
        const uint32_t whole = fnv1a_32_marked(c.bytes, {}, {}, fresh);
        EXPECT_EQ(whole, fnv1a_32(c.bytes));
        // Starts with leftover values, because the call must replace what the marks held and not
        // append to it.
        HashMarks marks{{1, 2, 3}};
        EXPECT_EQ(fnv1a_32_marked(c.bytes, base, base_marks, marks), whole);
        EXPECT_EQ(marks.at, fresh.at);
        HashMarks unmarked;
        EXPECT_EQ(fnv1a_32_marked(c.bytes, base, {}, unmarked), whole) << "a base without marks";
    }
}

// Consecutive states of a campaign level through the writer and back, and the three ways the
// delta's decoding can fail.
TEST(SyncPatch, DeltasOfAMatchDecodeToItsNextState) {
    const CampaignRoom room(7);
    dunavrel_core::GameState game = room.game();
    ASSERT_EQ(game.mode, dunavrel_core::Mode::Campaign);
    step_for(game, 200, dunavrel_core::INPUT_RIGHT);
    std::vector<uint8_t> base = state_bytes(game);
    size_t patched = 0;
    size_t whole = 0;
    for (int i = 0; i < 30; ++i) {
        // The gaps between states run through 1, 2 and 3 ticks while the input switches between
        // down and up.
        step_for(game, 1 + i % 3, i % 2 == 0 ? dunavrel_core::INPUT_DOWN : dunavrel_core::INPUT_UP);
        const std::vector<uint8_t> next = state_bytes(game);
        // The hash is that of the target state, not of the patch, since it is the patched bytes
        // that get checked.
        ServerMsg::Delta delta{game.steps, 0, {}, 0, fnv1a_32(next), write_state_patch(base, next)};
        const auto decoded = decode_delta_state(base, delta);
        ASSERT_TRUE(decoded.has_value()) << "step " << i;
        EXPECT_EQ(decoded->bytes, next);
        EXPECT_EQ(decoded->game, *decode_server_state(next));
        patched += delta.patch.size();
        whole += next.size();
        // Each patch is made against the state before it, so the deltas form a chain and the base
        // has to move on every round.
        base = next;
    }
    EXPECT_LT(patched * 4, whole) << "a tick's patch is a small part of the state";

    // No step has run since the loop, so this state equals the base and the patch itself is good;
    // the flipped hash bit alone makes decoding fail. The error reports the hash of the patched
    // bytes, not the one that was sent.
    const std::vector<uint8_t> next = state_bytes(game);
    ServerMsg::Delta wrong_hash{0, 0, {}, 0, fnv1a_32(next) ^ 1, write_state_patch(base, next)};
    const auto mismatch = decode_delta_state(base, wrong_hash);
    ASSERT_FALSE(mismatch.has_value());
    EXPECT_EQ(mismatch.error().kind, DeltaErrorKind::HashMismatch);
    EXPECT_EQ(mismatch.error().hash, fnv1a_32(next));

    // The hash given is the right one for these two bytes, so patching and hashing both succeed
    // and the refusal comes from decoding the state.
    const Bytes garbage = bytes({0xFF, 0xFF});
    ServerMsg::Delta not_a_state{0, 0, {}, 0, fnv1a_32(garbage), write_state_patch(base, garbage)};
    const auto refused = decode_delta_state(base, not_a_state);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, DeltaErrorKind::BadState);

    // A target of 3 with no runs ends the patch at offset 1. The hash of 0 plays no part, as there
    // are no patched bytes to compare it with.
    ServerMsg::Delta bad_patch{0, 0, {}, 0, 0, bytes({3})};
    const auto unpatched = decode_delta_state(base, bad_patch);
    ASSERT_FALSE(unpatched.has_value());
    EXPECT_EQ(unpatched.error().kind, DeltaErrorKind::BadPatch);
    EXPECT_EQ(unpatched.error().patch, (PatchError{Kind::EndOfPatch, 1}));
}

}  // namespace
