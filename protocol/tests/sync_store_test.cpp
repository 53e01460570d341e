// The snapshot store: one snapshot per tick, the delta base and its one request per loss, the
// refusals that leave the sync state as it was, the store's length, and partial updates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

// Events that differ only in n, so a test can tell which ones the store kept and in what order.
GameEvent marker(int32_t n) {
    return GameEvent::at(EventKind::BlockDestroyed, n, 0);
}

// The message's tick is given apart from the state's own step count, so a test can send one state
// under several ticks, or an older tick after a newer one.
ServerMsg::FullState full_of(const GameState& g, uint32_t tick,
                             std::vector<GameEvent> events = {}) {
    return {tick, 0, std::move(events), state_bytes(g)};
}

// Takes the base as bytes rather than from the store, so a test can also build a delta against a
// base that the store has left behind. The hash is over the whole new state's bytes, not over the
// patch, and the one event carries the tick: a delta for tick 11 brings marker(11).
ServerMsg::Delta delta_of(const std::vector<uint8_t>& base, uint32_t base_tick,
                          const GameState& next, uint32_t tick) {
    const std::vector<uint8_t> bytes = state_bytes(next);
    return {tick,
            0,
            {marker(static_cast<int32_t>(tick))},
            base_tick,
            fnv1a_32(bytes),
            write_state_patch(base, bytes)};
}

// False for an empty optional as well as for another kind of message, so a true result means that
// the store did ask for a full state.
bool is_request(const std::optional<ClientMsg>& msg) {
    return msg && std::holds_alternative<ClientMsg::RequestFullState>(msg->value);
}

TEST(SyncStore, KeepsOneSnapshotPerTickInOrder) {
    const CampaignRoom room(3);
    GameState first = room.game();
    GameState second = first;
    step_for(second, 1);

    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(first, 10, {marker(1)}), 1.0).has_value());
    ASSERT_EQ(sync.snapshots.size(), 1u);
    EXPECT_TRUE(sync.snapshots[0].events_taken) << "the first state's events are never handed out";
    EXPECT_TRUE(sync.dirty);

    // Set by hand so that the false expected below can only come from the second state's events.
    sync.snapshots[0].events_taken = true;
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(second, 10, {marker(2)}), 2.0).has_value());
    ASSERT_EQ(sync.snapshots.size(), 1u) << "a second state of one tick joins the first";
    EXPECT_EQ(sync.snapshots[0].events, (std::vector{marker(1), marker(2)}));
    // The store holds what the bytes decode to, so the comparison is with a fresh decode and not
    // with the state the bytes were written from.
    EXPECT_EQ(sync.snapshots[0].game, *decode_server_state(state_bytes(second)));
    EXPECT_FALSE(sync.snapshots[0].events_taken) << "its events are handed out again";
    EXPECT_EQ(sync.arrival_time, 2.0);

    // As the smoothing leaves it: the events moved out, the flag set.
    sync.snapshots[0].events.clear();
    sync.snapshots[0].events_taken = true;
    // The same tick for the third time, now without events. It still counts as an arrival: the
    // time moves on to 2.6, which the check after the older state relies on.
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(second, 10), 2.6).has_value());
    EXPECT_TRUE(sync.snapshots[0].events_taken) << "one that brings no events leaves the flag";

    // Cleared by hand, since the earlier states set it. The older state at tick 9 is then seen to
    // leave it alone, and to be dropped without an error: the call still returns a value.
    sync.dirty = false;
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(first, 9, {marker(3)}), 3.0).has_value());
    EXPECT_EQ(sync.snapshots.size(), 1u) << "an older state is dropped";
    EXPECT_EQ(sync.arrival_time, 2.6);
    EXPECT_FALSE(sync.dirty);

    ASSERT_TRUE(apply_full_snapshot(sync, full_of(second, 11, {marker(4)}), 4.0).has_value());
    ASSERT_EQ(sync.snapshots.size(), 2u);
    EXPECT_EQ(sync.snapshots[1].tick, 11u);
    EXPECT_FALSE(sync.snapshots[1].events_taken);
}

TEST(SyncStore, KeepsAtMostItsLengthAndPassesUntakenEventsOn) {
    SyncState sync = new_sync_state(0);
    // Ticks 0 to SNAPSHOTS_MAX - 1 fill the store exactly, so nothing has been dropped yet and the
    // next push is the first that must drop one.
    for (uint32_t t = 0; t < SNAPSHOTS_MAX; ++t)
        push_snapshot(sync, {GameState{}, {marker(static_cast<int32_t>(t))}, t, false}, t);
    ASSERT_EQ(sync.snapshots.size(), SNAPSHOTS_MAX);

    // Pushes tick 0 out. Its marker(0) was not handed out, so it goes in front of tick 1's own
    // marker(1), which keeps the events in the order they happened.
    push_snapshot(sync, {GameState{}, {marker(999)}, SNAPSHOTS_MAX, false}, 500.0);
    ASSERT_EQ(sync.snapshots.size(), SNAPSHOTS_MAX);
    EXPECT_EQ(sync.snapshots.front().tick, 1u);
    EXPECT_EQ(sync.snapshots.front().events, (std::vector{marker(0), marker(1)}));
    EXPECT_EQ(sync.snapshots.back().tick, SNAPSHOTS_MAX);

    // A snapshot whose events were handed out passes nothing on, even if it kept them.
    sync.snapshots.front().events_taken = true;
    // Tick 2 is about to become the front. With its own events gone, anything found there after
    // the push could only have come from tick 1, which still holds two events but is flagged as
    // taken.
    sync.snapshots[1].events_taken = true;
    sync.snapshots[1].events.clear();
    push_snapshot(sync, {GameState{}, {}, SNAPSHOTS_MAX + 1, false}, 501.0);
    EXPECT_EQ(sync.snapshots.front().tick, 2u);
    EXPECT_TRUE(sync.snapshots.front().events.empty());
    EXPECT_TRUE(sync.snapshots.front().events_taken);
}

// Nothing smooths (no frame takes the events): the events moved on from dropped snapshots stop
// at the cap, the oldest going first, each one counted.
TEST(SyncStore, UntakenEventsStayBoundedWhileNothingSmooths) {
    // 2000 frames of 100 events make 200,000 in all, none of them ever taken.
    constexpr uint32_t FRAMES = 2000;
    constexpr int32_t EVENTS_A_FRAME = 100;
    SyncState sync = new_sync_state(0);
    for (uint32_t t = 1; t <= FRAMES; ++t) {
        std::vector<GameEvent> events;
        for (int32_t e = 0; e < EVENTS_A_FRAME; ++e)
            events.push_back(marker(static_cast<int32_t>(t) * EVENTS_A_FRAME + e));
        push_snapshot(sync, {GameState{}, std::move(events), t, false}, t);
    }
    size_t held = 0;
    size_t kept = 0;
    for (const StoredSnapshot& s : sync.snapshots) {
        // Capacity and not size, so that memory a vector keeps after its events have moved on or
        // been cut is counted too.
        held += s.events.capacity() * sizeof(GameEvent);
        kept += s.events.size();
    }
    EXPECT_LT(held, size_t{2} << 20);
    EXPECT_EQ(sync.snapshots.front().events.size(), UNTAKEN_EVENTS_MAX);
    // Each event is either still in some snapshot or counted as dropped, so none vanishes
    // unnoticed and none is counted twice.
    EXPECT_EQ(kept + sync.events_dropped, size_t{FRAMES} * EVENTS_A_FRAME);
    // The newest of the moved events are the ones kept, in order.
    const std::vector<GameEvent>& front = sync.snapshots.front().events;
    // The last event of the front's own tick. For a front at tick 7 that is (7 + 1) * 100 - 1 =
    // 799, the last of 700 to 799. The front's own events come after those passed on to it, so its
    // list must end here and reach back UNTAKEN_EVENTS_MAX events without a gap.
    const int32_t front_last =
        static_cast<int32_t>(sync.snapshots.front().tick + 1) * EVENTS_A_FRAME - 1;
    EXPECT_EQ(front.back(), marker(front_last));
    EXPECT_EQ(front.front(), marker(front_last - static_cast<int32_t>(UNTAKEN_EVENTS_MAX) + 1));
}

// A delta copies from its base the values it left byte for byte and reads the rest: over a
// minute of a campaign level the stored state is each time the one its bytes decode to, and
// stored states do not share what a later delta changes.
TEST(SyncStore, ADeltaCopiesWhatItLeftAndReadsTheRest) {
    const CampaignRoom room(5);
    GameState g = room.game();
    SyncState sync = new_sync_state(0);
    std::vector<uint8_t> base = state_bytes(g);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g, 1), 0.0).has_value());
    for (uint32_t tick = 2; tick <= 60; ++tick) {
        // Runs one to three steps per delta so that the amount of change varies: tick 4 takes two
        // steps to the right, tick 5 takes three with the action key. The message ticks still rise
        // by one, so each delta names the one before it as its base.
        step_for(g, 1 + int(tick % 3), tick % 5 == 0 ? INPUT_ACTION : INPUT_RIGHT);
        const ServerMsg::Delta d = delta_of(base, tick - 1, g, tick);
        // No message back means that the delta was applied; a refusal here would ask for a full
        // state and stop the test at the tick that failed.
        ASSERT_FALSE(apply_delta_snapshot(sync, d, tick).has_value()) << "tick " << tick;
        base = state_bytes(g);
        // The yardstick is a decode of the whole state with no base involved, so a value wrongly
        // copied from the base shows up as a difference.
        const auto whole = decode_server_state(base);
        ASSERT_TRUE(whole.has_value());
        EXPECT_TRUE(sync.snapshots.back().game == *whole) << "tick " << tick;
    }
    const auto first = decode_server_state(state_bytes(room.game()));
    // The first state must still be in the store after 59 deltas, so this check needs room for at
    // least 60 snapshots. It would show a later delta writing through into a stored state.
    EXPECT_TRUE(sync.snapshots.front().game == *first) << "the oldest kept its own state";
}

// A delta read over its base's level state leaves nothing of a value the base held and the new
// state lacks, nor misses one it gains, wherever it sits among the level's values.
TEST(SyncStore, ADeltaOverALevelStateTakesEachChangedValueWhole) {
    const CampaignRoom room(5);
    GameState plain = room.game();
    step_for(plain, 30, INPUT_RIGHT);
    // Differs from `plain` only in the boss, whose three pieces change the length of the state's
    // bytes as well as their values, so what follows the boss sits at other offsets.
    GameState with_boss = plain;
    BossState boss;
    boss.kind = BossKind::Bagre;
    boss.pieces.resize(3);
    std::get<LevelState>(with_boss.mode_state).boss = boss;
    GameState opened = plain;
    std::get<LevelState>(opened.mode_state).exit_opened_at = 1234;
    // One step on from `plain`, so in the last case the boss goes in the same delta as other
    // values change.
    GameState moved = plain;
    step_for(moved, 1, INPUT_LEFT);
    // The cases point at the states above instead of copying them, so those must outlive the loop.
    struct Case {
        const char* name;
        const GameState* from;
        const GameState* to;
    };
    const Case cases[] = {
        {"a boss that leaves", &with_boss, &plain},
        {"a boss that comes", &plain, &with_boss},
        {"an exit no longer open", &opened, &plain},
        {"an exit that opens", &plain, &opened},
        {"a boss that leaves as the miners move", &with_boss, &moved},
    };
    for (const Case& c : cases) {
        SyncState sync = new_sync_state(0);
        const std::vector<uint8_t> base = state_bytes(*c.from);
        ASSERT_TRUE(apply_full_snapshot(sync, full_of(*c.from, 1), 0.0).has_value()) << c.name;
        ASSERT_FALSE(apply_delta_snapshot(sync, delta_of(base, 1, *c.to, 2), 0.1)) << c.name;
        const auto whole = decode_server_state(state_bytes(*c.to));
        ASSERT_TRUE(whole.has_value()) << c.name;
        EXPECT_TRUE(sync.snapshots.back().game == *whole) << c.name;
        // The base's decoded state has to move on together with the snapshot, since the next delta
        // copies its unchanged values from there.
        EXPECT_TRUE(sync.base_game == *whole) << c.name;
        // The next delta reads over this one's state with its offsets.
        EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(state_bytes(*c.to), 2, *c.from, 3), 0.2))
            << c.name;
        // The second delta goes back from `to` to `from`, so each case is also run in the other
        // direction, over a state that was itself built from a patch. `base` still holds the bytes
        // of `from`.
        EXPECT_TRUE(sync.snapshots.back().game == *decode_server_state(base)) << c.name;
    }
}

// The base is always the last state applied. Full state 10 gives base 10 and the delta from 10 to
// 11 moves it to 11, so a delta from 10 to 12 is then refused, while one from 11 to 12 fits.
TEST(SyncStore, DeltasApplyOnlyAgainstTheirBase) {
    const CampaignRoom room(5);
    GameState g0 = room.game();
    step_for(g0, 30);
    GameState g1 = g0;
    step_for(g1, 1, INPUT_LEFT);
    GameState g2 = g1;
    step_for(g2, 1, INPUT_LEFT);
    const std::vector<uint8_t> b0 = state_bytes(g0);

    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g0, 10), 1.0).has_value());
    EXPECT_EQ(sync.base_tick, 10u);
    EXPECT_EQ(sync.base_bytes, b0);

    EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(b0, 10, g1, 11), 1.1).has_value());
    ASSERT_EQ(sync.snapshots.size(), 2u);
    EXPECT_EQ(sync.snapshots[1].game, *decode_server_state(state_bytes(g1)));
    EXPECT_EQ(sync.snapshots[1].events, std::vector{marker(11)});
    EXPECT_EQ(sync.base_tick, 11u);
    // The base bytes are the patched result, byte for byte what the server would write for this
    // state; the next patch is cut against exactly these.
    EXPECT_EQ(sync.base_bytes, state_bytes(g1));

    EXPECT_TRUE(is_request(apply_delta_snapshot(sync, delta_of(b0, 10, g2, 12), 1.2)))
        << "the base moved on to the first delta's tick";
    EXPECT_EQ(sync.snapshots.size(), 2u);
    EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(b0, 10, g2, 13), 1.3).has_value())
        << "one request per loss of step";
    EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(state_bytes(g1), 11, g2, 12), 1.4))
        << "the delta that fits still applies while the request is out";
    // The third snapshot is the delta that fitted. The two refused ones before it, for ticks 12
    // and 13, stored nothing, or tick 12 would not have been free.
    EXPECT_EQ(sync.snapshots.size(), 3u);

    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g2, 20), 2.0).has_value());
    EXPECT_FALSE(sync.full_state_requested) << "a campaign full state clears the request";
    // The base is now tick 20, so a delta against 10 is a new loss of step. With the flag cleared
    // it brings a new request.
    EXPECT_TRUE(is_request(apply_delta_snapshot(sync, delta_of(b0, 10, g2, 21), 2.1)));
}

// Each new base is checked by its own bytes: a chain of deltas, then a full state whose head is
// another's (its rules), then deltas against that one.
TEST(SyncStore, DeltasAfterANewFullStateAreCheckedAgainstItsBytes) {
    const CampaignRoom room(9);
    GameState g = room.game();
    step_for(g, 40);
    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g, 1), 1.0).has_value());
    uint32_t tick = 1;
    // Sends the game's next step as a delta. The base bytes must be taken before the step, and
    // `tick` moves on even if the delta is refused, so callers assert on the returned request at
    // once. `tick` has to be the store's base tick on entry.
    const auto step_delta = [&](GameState& game, uint8_t input) {
        const std::vector<uint8_t> base = state_bytes(game);
        step_for(game, 1, input);
        const auto request = apply_delta_snapshot(sync, delta_of(base, tick, game, tick + 1), 1.0);
        ++tick;
        return request;
    };
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(step_delta(g, INPUT_RIGHT)) << "delta " << i;

    GameState other = g;
    // The smallest change that gives the new full state different opening bytes from the base it
    // replaces.
    other.rules.time_secs = static_cast<uint16_t>(other.rules.time_secs + 1);
    const auto head = [](const GameState& game) {
        const std::vector<uint8_t> b = state_bytes(game);
        return std::vector<uint8_t>(b.begin(), b.begin() + HASH_MARK_BYTES);
    };
    // Guards the test itself: if the rules were written further back, both heads would be equal
    // and the deltas that follow would pass without trying the case.
    ASSERT_NE(head(other), head(g)) << "the rules lie in the first block";
    // The tick goes up before the message is built: four deltas have led from 1 to 5, the full
    // state takes 6, and step_delta then names 6 as its base.
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(other, ++tick), 2.0).has_value());
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(step_delta(other, INPUT_LEFT)) << "delta " << i;
    EXPECT_EQ(sync.snapshots.back().game, *decode_server_state(state_bytes(other)));
    EXPECT_EQ(sync.base_bytes, state_bytes(other));
}

// A store handed its match's campaign (here the room's own catalogue) gives it to every state it
// stores, whole or patched, so a fresh decode does not fall back to the program's catalogue.
TEST(SyncStore, StoredStatesPlayTheCampaignTheStoreWasHanded) {
    const CampaignRoom room(7);
    const GameState g0 = room.game();
    GameState g1 = g0;
    step_for(g1, 1, INPUT_LEFT);
    ASSERT_NE(g0.campaign, nullptr);
    SyncState sync = new_sync_state(0, g0.campaign);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g0, 10), 1.0).has_value());
    // Puts a patched state beside the whole one, so the loop below checks both ways a state gets
    // into the store.
    EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(state_bytes(g0), 10, g1, 11), 1.1));
    ASSERT_EQ(sync.snapshots.size(), 2u);
    for (const StoredSnapshot& stored : sync.snapshots)
        EXPECT_EQ(stored.game.campaign, g0.campaign) << "tick " << stored.tick;
    // The base is a decoded state of its own beside the snapshots, and later deltas are read over
    // it, so it needs the campaign as well.
    EXPECT_EQ(sync.base_game.campaign, g0.campaign);
}

TEST(SyncStore, DeltasWithoutACampaignBaseAskOnce) {
    TestMatch m;
    m.players = 4;
    const GameState classic = make_match(m);
    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(classic, 10), 1.0).has_value());
    EXPECT_FALSE(sync.base_bytes.has_value()) << "only a campaign state starts a base";

    const std::vector<uint8_t> b = state_bytes(classic);
    // The delta changes nothing, so its patch cannot be what is refused: it is turned down because
    // the store has no base at all, although tick 10 is stored.
    EXPECT_TRUE(is_request(apply_delta_snapshot(sync, delta_of(b, 10, classic, 11), 1.1)));
    EXPECT_FALSE(apply_delta_snapshot(sync, delta_of(b, 10, classic, 12), 1.2).has_value());
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(classic, 13), 1.3).has_value());
    EXPECT_TRUE(sync.full_state_requested) << "a classic full state does not clear the request";
    // Ticks 10 and 13; the two deltas between them stored nothing.
    EXPECT_EQ(sync.snapshots.size(), 2u);
}

// Every refusal leaves the sync state as it was but for the request flag.
TEST(SyncStore, RefusalsLeaveTheStateAsItWas) {
    const CampaignRoom room(9);
    GameState g0 = room.game();
    step_for(g0, 20);
    GameState g1 = g0;
    step_for(g1, 1, INPUT_DOWN);
    const std::vector<uint8_t> b0 = state_bytes(g0);
    const std::vector<uint8_t> b1 = state_bytes(g1);

    SyncState before = new_sync_state(1);
    ASSERT_TRUE(apply_full_snapshot(before, full_of(g0, 10), 1.0).has_value());
    // Fills in the predicted state before the copies are made, so that the comparisons with
    // `before` would also notice a refusal that touches the prediction.
    rebuild_prediction(before);
    ASSERT_TRUE(before.predicted.has_value());

    {
        SyncState sync = before;
        ServerMsg::FullState bad = full_of(g1, 11);
        bad.state.resize(bad.state.size() / 2);
        // A full state that cannot be read comes back as an error for the caller. The delta
        // refusals below come back as a request message instead.
        const auto got = apply_full_snapshot(sync, bad, 2.0);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error().kind, DecodeErrorKind::EndOfInput);
        EXPECT_TRUE(sync == before) << "a full state that does not decode";
    }

    struct Case {
        const char* name;
        ServerMsg::Delta delta;
    };
    // Each bad delta is this one with a single thing changed, so only that change can cause its
    // refusal. The last block applies it unchanged to show that it fits.
    ServerMsg::Delta good = delta_of(b0, 10, g1, 11);
    ServerMsg::Delta other_base = good;
    other_base.base_tick = 9;
    ServerMsg::Delta short_patch = good;
    short_patch.patch.pop_back();
    ServerMsg::Delta hash = good;
    hash.hash ^= 0x8000'0000u;
    std::vector<uint8_t> cut = b1;
    cut.resize(cut.size() - 3);
    // Both the patch and the hash are made from the shortened bytes, so the patch fits and the
    // hash agrees. Only the decoding, the last of the checks, is left to refuse it.
    ServerMsg::Delta undecodable{11, 0, {}, 10, fnv1a_32(cut), write_state_patch(b0, cut)};
    const Case cases[] = {
        {"another base tick", other_base},
        {"a patch that does not fit", short_patch},
        {"a hash mismatch", hash},
        {"bytes that do not decode", undecodable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncState sync = before;
        EXPECT_TRUE(is_request(apply_delta_snapshot(sync, c.delta, 2.0)));
        EXPECT_TRUE(sync.full_state_requested);
        // The request flag is the one thing a refusal may change. It was clear in `before`, so
        // clearing it here lets the whole state be compared at once.
        sync.full_state_requested = false;
        EXPECT_TRUE(sync == before);
    }
    SyncState sync = before;
    EXPECT_FALSE(apply_delta_snapshot(sync, good, 2.0).has_value()) << "the same delta, whole";
    EXPECT_EQ(sync.snapshots.size(), 2u);
}

// ---- partial updates ----

struct Classic4 {
    // A running four-player classic match whose state is already stored under its own step count,
    // so an update at steps + 1 is the next one due.
    GameState game;
    SyncState sync;
    Classic4() {
        TestMatch m;
        m.players = 4;
        game = make_match(m);
        finish_countdown(game);
        sync = new_sync_state(0);
        // An EXPECT, because the ASSERT macros return from the function they are in and cannot be
        // used in a constructor.
        EXPECT_TRUE(apply_full_snapshot(sync, full_of(game, game.steps), 1.0).has_value());
    }
    const GameState& newest() const { return sync.snapshots.back().game; }
};

// The values are picked to be traceable in the result: the tick ends up in the game's steps, the
// round clock 77 in its tick, and collapse_next 12 in its wall_drop. Who is alive and who is
// listed is left to each test.
ServerMsg::Update update_at(uint32_t tick) {
    ServerMsg::Update u;
    u.tick = tick;
    u.round_clock = 77;
    u.phase = MatchPhase{MatchPhaseTag::Overtime, 0, {}};
    u.collapse_next = 12;
    u.events = {marker(5)};
    return u;
}

TEST(SyncPartialUpdate, ListedPlayersReplaceTheirsAndTheOthersAreParked) {
    Classic4 s;
    PlayerState listed = s.newest().players[2];
    listed.x += 40;
    listed.bombs = 5;
    ServerMsg::Update u = update_at(s.game.steps + 1);
    u.alive_mask = 0b0101u;  // players 0 and 2
    u.players = {listed};
    u.pause = 1;

    apply_partial_update(s.sync, u, 2.0);
    ASSERT_EQ(s.sync.snapshots.size(), 2u);
    const StoredSnapshot& got = s.sync.snapshots.back();
    EXPECT_EQ(got.tick, u.tick);
    EXPECT_EQ(got.events, u.events);
    EXPECT_FALSE(got.events_taken);
    EXPECT_EQ(got.game.players[2], listed);
    // The bits of the mask from the lowest up. Player 0 is alive but not listed, so it is parked
    // and stays alive: being parked says nothing about being dead.
    const bool alive[] = {true, false, true, false};
    for (size_t i : {0u, 1u, 3u}) {
        SCOPED_TRACE(i);
        const PlayerState& p = got.game.players[i];
        EXPECT_EQ(p.x, PARKED_POSITION);
        EXPECT_EQ(p.y, PARKED_POSITION);
        EXPECT_EQ(p.alive, alive[i]);
        EXPECT_EQ(p.dead_ticks, 0);
    }
    EXPECT_EQ(got.game.steps, u.tick);
    EXPECT_EQ(got.game.tick, 77u);
    EXPECT_EQ(got.game.phase, u.phase);
    EXPECT_EQ(got.game.wall_drop, 12);
    EXPECT_TRUE(got.game.paused);
    EXPECT_EQ(got.game.paused_by, 1);
    EXPECT_EQ(s.sync.arrival_time, 2.0);
}

TEST(SyncPartialUpdate, ChangesOutsideTheGridAreSkipped) {
    Classic4 s;
    const GameState& before = s.newest();
    // The number of cells is the first index past the grid, and 65535 is the largest the field can
    // hold. Together with the valid 0 and 1 they try both sides of the bound.
    const auto cells = static_cast<uint16_t>(before.cells.size());
    Flame burning;
    burning.burn = 9;
    burning.owners = 1;
    ServerMsg::Update u = update_at(s.game.steps + 1);
    u.cells = {{0, Cell::floor()}, {cells, Cell::floor()}, {65535, Cell::door()}};
    u.cell_records = {{1, burning}, {cells, burning}};
    PlayerState stray = before.players[0];
    // No player of four has slot 7, so this entry must be skipped. Nobody is then listed, and all
    // four end up parked.
    stray.slot = 7;
    u.players = {stray};
    Dynamite stick;
    stick.x = cell_centre(3);
    stick.y = cell_centre(1);
    u.entities = {stick};
    u.pause = 4;  // names no player of four: the pause is left as it was

    GameState expected = before;
    expected.cells[0] = Cell::floor();
    // The update's records replace all the flames instead of adding to them: a cell without a
    // record burns no longer. Cells, by contrast, keep their value unless they are listed.
    for (Flame& f : expected.flames) f = {};
    expected.flames[1] = burning;

    apply_partial_update(s.sync, u, 2.0);
    const GameState& got = s.newest();
    EXPECT_EQ(got.cells, expected.cells);
    EXPECT_EQ(got.flames, expected.flames);
    EXPECT_EQ(got.dynamite, u.entities);
    EXPECT_EQ(got.paused, before.paused);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(got.players[i].x, PARKED_POSITION) << i;
}

// A partial update is laid over the newest stored state. With an empty store there is nothing to
// lay it over, and not even the arrival time may change.
TEST(SyncPartialUpdate, IsIgnoredBeforeAnyState) {
    SyncState sync = new_sync_state(0);
    const SyncState before = sync;
    apply_partial_update(sync, update_at(5), 1.0);
    EXPECT_TRUE(sync == before);
}

TEST(SyncPartialUpdate, BattleRoyaleTakesItsDropAndFirstReportsOfTheFallen) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    GameState g = make_match(m);
    auto& royale = std::get<BattleRoyaleState>(g.mode_state);
    ASSERT_EQ(royale.eliminations.size(), 4u);
    // Player 3 had already been reported as fallen at 40, before the update arrives.
    royale.eliminations[3] = {1, 40};
    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g, 100), 1.0).has_value());

    ServerMsg::Update u = update_at(101);
    u.alive_mask = 0b0001u;
    u.royale_drop = RadarSnapshot{{{2, 4, 5}}, 90};
    apply_partial_update(sync, u, 2.0);
    const auto& got = std::get<BattleRoyaleState>(sync.snapshots.back().game.mode_state);
    EXPECT_EQ(got.radar, u.royale_drop);
    // Only player 0 is in the mask. Players 1 and 2 are missing from it for the first time and get
    // the update's round clock, 77; player 3 keeps its earlier 40, since a later report must not
    // overwrite the first.
    const std::vector<Elimination> expected = {{0, 0}, {1, 77}, {1, 77}, {1, 40}};
    EXPECT_EQ(got.eliminations, expected);
}

// A living player parked out of sight goes through the core's step (and the prediction's) as
// any other; the sanitizer build runs this too.
void step_with_a_parked_player(const GameState& g) {
    SyncState sync = new_sync_state(0);
    ASSERT_TRUE(apply_full_snapshot(sync, full_of(g, g.steps), 1.0).has_value());
    ServerMsg::Update u = update_at(g.steps + 1);
    // Puts back the game's own phase and clock in place of the fixed ones from update_at, so that
    // the match goes on from where it was.
    u.phase = g.phase;
    u.round_clock = g.tick;
    // All bits set, so everyone counts as alive. With only player 0 listed, the others become the
    // living parked players this is about.
    u.alive_mask = 0xFFFF'FFFFu;
    u.players = {g.players[0]};
    apply_partial_update(sync, u, 1.1);

    // A copy, so the 600 steps leave the stored state as it was for the prediction further down.
    GameState parked = sync.snapshots.back().game;
    ASSERT_EQ(parked.players[1].x, PARKED_POSITION);
    ASSERT_TRUE(parked.players[1].alive);
    const uint8_t inputs[] = {INPUT_UP, INPUT_LEFT | INPUT_ACTION, INPUT_DOWN, INPUT_RIGHT,
                              INPUT_ACTION | INPUT_DETONATOR};
    for (int i = 0; i < 600; ++i) {
        // Each player changes its input every 40 steps and is one input ahead of the slot below:
        // at step 0 slot 0 goes up while slot 1 goes left with the action key, which slot 0 does
        // from step 40. In 600 steps each goes through all five three times.
        for (PlayerState& p : parked.players) p.input = inputs[(i / 40 + p.slot) % 5];
        step_match(parked);
        // Nothing here reads the events, and they would otherwise pile up over the 600 steps.
        parked.events.clear();
    }
    EXPECT_EQ(parked.steps, u.tick + 600);

    double now = 1.2;
    for (int i = 0; i < 60; ++i, now += TICK_SECONDS)
        (void)advance_prediction(sync, inputs[i / 20 % 5], now);
    ASSERT_TRUE(sync.predicted.has_value());
    // The prediction has run ahead of the newest stored tick, so it did step the parked players
    // and did not just copy the stored state.
    EXPECT_GT(sync.predicted->steps, u.tick);
}

TEST(SyncPartialUpdate, AParkedLivingPlayerStepsSafely) {
    {
        // The trace lasts as long as its block, so a failure names the right mode. An ASSERT that
        // fails in the helper leaves only the helper, and the campaign part still runs.
        SCOPED_TRACE("classic");
        TestMatch m;
        m.players = 4;
        GameState g = make_match(m);
        finish_countdown(g);
        step_with_a_parked_player(g);
    }
    {
        SCOPED_TRACE("campaign");
        const CampaignRoom room(11);
        step_with_a_parked_player(room.game());
    }
}

}  // namespace
