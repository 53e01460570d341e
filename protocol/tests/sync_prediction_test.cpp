// The prediction's pacing, input messages, rebuilds and corrections, and the smoothing's render
// clock, event hand-out and local pose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

// A campaign level in play, its snapshot stored at its own tick.
struct Level {
    CampaignRoom room{21};
    GameState game;
    SyncState sync;
    // Steps the game before storing it, so the snapshot's tick is the step count reached. It
    // arrives at 10.0, and the tests reckon their own times from there. `local` is the index of
    // the player the prediction drives.
    explicit Level(size_t local = 0, int played = 20) {
        game = room.game();
        step_for(game, played);
        sync = new_sync_state(local);
        store(game, 10.0);
    }
    void store(const GameState& g, double now) {
        push_snapshot(sync, {g, {}, g.steps, false}, now);
    }
    // 0 also stands for having no prediction at all.
    uint32_t predicted_tick() const { return sync.predicted ? sync.predicted->steps : 0; }
};

// No message and a message of another kind both give nullopt, so comparing with an expected Input
// fails in either case without a bad access.
std::optional<ClientMsg::Input> input_msg(const std::optional<ClientMsg>& msg) {
    if (!msg) return std::nullopt;
    const auto* input = std::get_if<ClientMsg::Input>(&msg->value);
    return input ? std::optional(*input) : std::nullopt;
}

TEST(SyncPrediction, PacesItsStepsTowardsTheTarget) {
    struct Case {
        const char* name;
        int64_t ahead;  // of the target, once rebuilt
        uint32_t steps;
    };
    // 2 ahead still gets the normal single step; at 3 ahead the call waits, and at 3 behind it
    // runs two.
    const Case cases[] = {
        {"2 ahead", 2, 1},
        {"3 ahead", 3, 0},
        {"3 behind", -3, 2},
        {"on target", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level s;
        rebuild_prediction(s.sync);
        const uint32_t from = s.predicted_tick();
        // This is the formula solved for `now`. With ahead = 2, now lies 3 ticks before 10.0 -
        // lead_seconds, the rounding sees -3 + 1, and the target falls 2 ticks below the
        // prediction. With ahead = -3 it lies 2 ticks after, and 2 + 1 puts the target 3 above.
        ASSERT_EQ(from, s.game.steps);
        // The target is the newest tick plus round((now - arrival + lead) * 60 + 1).
        const double now = 10.0 - s.sync.lead_seconds + (-1.0 - c.ahead) * TICK_SECONDS;
        ASSERT_EQ(prediction_target_tick(s.sync, now), static_cast<int64_t>(from) - c.ahead);
        (void)advance_prediction(s.sync, INPUT_RIGHT, now);
        EXPECT_EQ(s.predicted_tick(), from + c.steps);
        // The log gains one record for each step run, under the tick that step reaches: none when
        // the call waits, two when it catches up.
        ASSERT_EQ(s.sync.input_log.size(), c.steps);
        for (uint32_t i = 0; i < c.steps; ++i) {
            EXPECT_EQ(s.sync.input_log[i].tick, from + 1 + i);
            EXPECT_EQ(s.sync.input_log[i].input, INPUT_RIGHT);
        }
    }
    Level s;
    // 1e300 is far outside the range of int64_t, so the cap has to act before the value becomes a
    // tick.
    EXPECT_EQ(prediction_target_tick(s.sync, 1e300), s.game.steps + 20) << "the lead is capped";
    EXPECT_EQ(prediction_target_tick(SyncState{}, 10.0), 0) << "no target without a state";
}

TEST(SyncPrediction, InputMessagesGoOutOnChangesFromTheFirst) {
    SyncState sync = new_sync_state(0);
    EXPECT_FALSE(advance_prediction(sync, 0, 1.0).has_value()) << "no change from the start's 0";
    const auto first = input_msg(advance_prediction(sync, INPUT_UP, 1.1));
    ASSERT_TRUE(first.has_value()) << "a change goes out with no state stored";
    // The number counts messages, not calls: the four calls of this test send two, numbered 1 and
    // 2.
    EXPECT_EQ(*first, (ClientMsg::Input{1, INPUT_UP}));
    EXPECT_FALSE(advance_prediction(sync, INPUT_UP, 1.2).has_value());
    EXPECT_EQ(input_msg(advance_prediction(sync, 0, 1.3)), (ClientMsg::Input{2, 0}));
    // Sending needs no snapshot but stepping does, so nothing was predicted or logged.
    EXPECT_FALSE(sync.predicted.has_value());
    EXPECT_TRUE(sync.input_log.empty());
}

// The server's step with only one player's input written, as the prediction writes it.
void step_local(GameState& g, size_t local, uint8_t input) {
    // The other players keep whatever input the state already holds.
    g.players[local].input = input;
    // The last step's events are removed first, so they are not still in the state when the next
    // step runs.
    g.events.clear();
    step_match(g);
}

// A rebuild re-runs the logged inputs from the new base up to where the prediction was.
TEST(SyncPrediction, RebuildsFromTheNewestStateWithTheLoggedInputs) {
    Level s;
    double now = 10.0;
    const uint8_t inputs[] = {INPUT_RIGHT, INPUT_RIGHT, INPUT_DOWN, INPUT_DOWN, INPUT_LEFT, 0};
    for (uint8_t input : inputs) (void)advance_prediction(s.sync, input, now += TICK_SECONDS);
    ASSERT_GT(s.predicted_tick(), s.game.steps + 4);
    const GameState ahead = *s.sync.predicted;
    const size_t logged = s.sync.input_log.size();
    ASSERT_EQ(logged, s.predicted_tick() - s.game.steps);

    // The server confirms two ticks with the logged inputs.
    GameState confirmed = s.game;
    // The inputs are read from the log and not from the array above, because pacing may run no
    // step or two for one call, so a position in the array need not match a tick.
    step_local(confirmed, 0, s.sync.input_log[0].input);
    step_local(confirmed, 0, s.sync.input_log[1].input);
    s.store(confirmed, now);
    rebuild_prediction(s.sync);
    EXPECT_EQ(*s.sync.predicted, ahead) << "the same inputs give the same prediction";
    EXPECT_EQ(s.sync.smooth_offset, (SmoothOffset{}));
    // If the old base was tick N, the log began at N + 1. With N + 2 confirmed, record N + 1 goes
    // and N + 2 stays, as it names the input held at the new base; hence one record fewer.
    EXPECT_EQ(s.sync.input_log.front().tick, confirmed.steps) << "the record in force stays";
    EXPECT_EQ(s.sync.input_log.size(), logged - 1);
}

TEST(SyncPrediction, DropsAPredictionTooFarAhead) {
    struct Case {
        uint32_t ahead;
        bool kept;
    };
    for (const Case c : {Case{60, true}, Case{61, false}}) {
        SCOPED_TRACE(c.ahead);
        Level s(0, 120);
        GameState later = s.game;
        step_for(later, static_cast<int>(c.ahead));
        // Put in by hand: pacing aims at most 20 ticks past the newest state and would not get
        // this far ahead.
        s.sync.predicted = later;
        s.sync.input_log = {{s.game.steps, 0}, {later.steps, 0}};
        // Asks for the rebuild explicitly, since no new snapshot came with the prediction set
        // here.
        s.sync.dirty = true;
        rebuild_prediction(s.sync);
        EXPECT_EQ(s.sync.predicted.has_value(), c.kept);
        // Prediction and log are dropped together; records left behind would belong to ticks of a
        // prediction that is gone.
        EXPECT_EQ(s.sync.input_log.empty(), !c.kept);
        if (c.kept) {
            EXPECT_EQ(s.predicted_tick(), later.steps);
        }

        // The next snapshot starts a new prediction.
        step_for(s.game, 1);
        s.store(s.game, 11.0);
        rebuild_prediction(s.sync);
        EXPECT_TRUE(s.sync.predicted.has_value());
    }
}

TEST(SyncPrediction, ABotDrivenLocalPlayerIsNotPredicted) {
    Level s(1);
    GameState bot = s.game;
    // Player 1 is the local one in this test. A goal kind other than CONTROL_HUMAN makes it a bot,
    // whose moves do not come from the local input.
    bot.players[1].bot_memory.goal.kind = GOAL_NONE;
    step_for(bot, 1);
    s.store(bot, 11.0);
    EXPECT_FALSE(advance_prediction(s.sync, 0, 11.0).has_value());
    EXPECT_FALSE(s.sync.predicted.has_value());
    // There is still a frame, since the snapshots suffice to draw the match; it just lacks a local
    // pose.
    const auto frame = smooth_positions(s.sync, 11.0, TICK_SECONDS, 0.5);
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(frame->local.has_value());

    GameState human = bot;
    human.players[1].bot_memory.goal.kind = CONTROL_HUMAN;
    step_for(human, 1);
    // Set after the step, so the step cannot change the goal or the input before they reach the
    // store.
    human.players[0].bot_memory.goal.kind = GOAL_NONE;  // now the other player is the bot
    human.players[0].input = INPUT_UP;
    s.store(human, 11.1);
    rebuild_prediction(s.sync);
    ASSERT_TRUE(s.sync.predicted.has_value()) << "predicted again once driven by input";
    EXPECT_TRUE(s.sync.predicted->players[0].is_human()) << "the other bot loses its brain";
    // The stored INPUT_UP is cleared as well, so the prediction does not carry on the bot's last
    // move.
    EXPECT_EQ(s.sync.predicted->players[0].input, 0);
    EXPECT_TRUE(smooth_positions(s.sync, 11.1, TICK_SECONDS, 0.5)->local.has_value());
}

// A correction of the local player is drawn away over time; a large one snaps.
TEST(SyncPrediction, CorrectionsAreSmoothedOrSnapped) {
    struct Case {
        int32_t moved;
        bool smoothed;
    };
    // The limit between smoothing and snapping lies somewhere from 100 to 400.
    for (const Case c : {Case{100, true}, Case{400, false}}) {
        SCOPED_TRACE(c.moved);
        Level s;
        double now = 10.0;
        for (int i = 0; i < 4; ++i) (void)advance_prediction(s.sync, 0, now += TICK_SECONDS);
        // With 1.0 as the last argument the pose sits on the predicted position itself, not
        // between two ticks, so the x values compare directly.
        const auto before = smooth_positions(s.sync, now, TICK_SECONDS, 1.0);
        ASSERT_TRUE(before && before->local);

        GameState moved = s.game;
        step_for(moved, 1);
        moved.players[0].x += c.moved;
        s.store(moved, now);
        // No rebuild is called here, as smooth_positions does it after a store. A frame time of 0
        // lets nothing decay: the predicted x grows by 100, the offset becomes -100, and the drawn
        // pose stays put. At 400 there is no offset and the pose jumps the whole way.
        const auto after = smooth_positions(s.sync, now, 0.0, 1.0);
        ASSERT_TRUE(after && after->local);
        const int32_t jump = after->local->pos.x - before->local->pos.x;
        EXPECT_EQ(jump, c.smoothed ? 0 : c.moved);
        EXPECT_FLOAT_EQ(s.sync.smooth_offset.x, c.smoothed ? -static_cast<float>(c.moved) : 0.0f);

        // One decay time divides the offset by e: -100 becomes about -36.79, which rounds to -37,
        // so the pose is drawn 37 short of the predicted x.
        const auto later = smooth_positions(s.sync, now, SMOOTH_DECAY_SECONDS, 1.0);
        EXPECT_NEAR(s.sync.smooth_offset.x, c.smoothed ? -c.moved / std::exp(1.0) : 0.0, 1e-3);
        EXPECT_EQ(later->local->pos.x,
                  s.sync.predicted->players[0].x + std::lround(s.sync.smooth_offset.x));
    }
}

TEST(SyncPrediction, ADeadLocalPlayerHasNoPose) {
    for (bool dead_in_prediction : {true, false}) {
        SCOPED_TRACE(dead_in_prediction);
        Level s;
        // Rebuilt before the edit, so there is a prediction to change and smooth_positions does
        // not make a new one over it.
        rebuild_prediction(s.sync);
        if (dead_in_prediction) {
            s.sync.predicted->players[0].alive = false;
        } else {
            // The prediction still has the player alive here; the death in the newest snapshot is
            // enough by itself.
            s.sync.snapshots.back().game.players[0].alive = false;
        }
        const auto frame = smooth_positions(s.sync, 10.0, TICK_SECONDS, 0.0);
        ASSERT_TRUE(frame.has_value());
        EXPECT_FALSE(frame->local.has_value());
    }
}

// ---- smoothing ----

// Snapshots of ticks `from` to `to`, each with one event naming its tick.
SyncState store_of(uint32_t from, uint32_t to, double now) {
    SyncState sync = new_sync_state(0);
    for (uint32_t t = from; t <= to; ++t)
        push_snapshot(
            sync,
            {GameState{}, {GameEvent::at(EventKind::BlockDestroyed, int32_t(t), 0)}, t, false},
            now);
    // With dirty cleared, no prediction is rebuilt from these default-made games, and the tests
    // see the render clock alone.
    sync.dirty = false;
    return sync;
}

std::vector<int32_t> ticks_of(const std::vector<GameEvent>& events) {
    std::vector<int32_t> out;
    for (const GameEvent& e : events) out.push_back(e.x);
    return out;
}

TEST(SyncSmoothing, TheRenderClockStartsBehindTheServerWithinTheStore) {
    SyncState sync = store_of(1000, 1000, 5.0);
    const auto frame = smooth_positions(sync, 5.1, TICK_SECONDS, 0.0);
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(sync.render_clock_set);
    EXPECT_EQ(sync.render_tick, 1000.0) << "1000 + 6 - 5 is clamped to the newest tick";
    EXPECT_EQ(frame->from, frame->to) << "a single snapshot is drawn from and to";
    EXPECT_EQ(frame->factor, 1.0f);
    EXPECT_EQ(ticks_of(frame->events), std::vector<int32_t>{1000});
    // The snapshot is still stored and the clock still stands on it, so what was handed out is
    // tracked apart from what is drawn.
    EXPECT_TRUE(smooth_positions(sync, 5.12, TICK_SECONDS, 0.0)->events.empty())
        << "its events are handed out once";

    SyncState empty = new_sync_state(0);
    EXPECT_FALSE(smooth_positions(empty, 5.0, TICK_SECONDS, 0.0).has_value());
}

TEST(SyncSmoothing, TheRenderClockRunsGentlyOrJumps) {
    struct Case {
        double off;  // ticks behind its estimate
        double next;
    };
    // The estimate as tick 200 arrives: 200 - 5. A frame of one tick moves the clock on by
    // 1 + 0.05 x the gap, the correction within ±0.2.
    const double estimate = 195.0;
    // In numbers: 165 moves to 166.2, as 0.05 x 30 = 1.5 is cut to 0.2; 164 is one tick too far
    // off and jumps to 195; 199 moves to 199.8, slowed but not turned back; 193 moves to 194.1.
    // All stay below the newest tick, 200, so its clamp does not affect them.
    const Case cases[] = {
        {30.0, estimate - 30.0 + 1.2},
        {31.0, estimate},
        {-4.0, estimate + 4.0 + 0.8},
        {2.0, estimate - 2.0 + 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        SyncState sync = store_of(100, 200, 10.0);
        sync.render_clock_set = true;
        sync.render_tick = estimate - c.off;
        (void)smooth_positions(sync, 10.0, TICK_SECONDS, 0.0);
        EXPECT_NEAR(sync.render_tick, c.next, 1e-9);
    }
}

TEST(SyncSmoothing, DrawsBetweenTheSnapshotsAroundTheClock) {
    SyncState sync = store_of(10, 13, 1.0);
    // The clock starts at its estimate: 3.5 ticks after tick 13 arrived, 5 ticks behind it.
    const auto frame = smooth_positions(sync, 1.0 + 3.5 * TICK_SECONDS, TICK_SECONDS, 0.0);
    ASSERT_TRUE(frame.has_value());
    EXPECT_NEAR(sync.render_tick, 11.5, 1e-9);
    // Events go out up to the snapshot being drawn towards: tick 12 is included although the clock
    // is only at 11.5, and tick 13 waits. Those of tick 10 are handed out before its snapshot is
    // dropped.
    EXPECT_EQ(ticks_of(frame->events), (std::vector<int32_t>{10, 11, 12}));
    ASSERT_EQ(sync.snapshots.size(), 3u) << "the oldest is no longer needed";
    EXPECT_EQ(frame->from->tick, 11u);
    EXPECT_EQ(frame->to->tick, 12u);
    // The clock's place between the two ticks: (11.5 - 11) / (12 - 11).
    EXPECT_NEAR(frame->factor, 0.5f, 1e-6);
}

}  // namespace
