// Two clients against the simulated server: a campaign level (so that deltas apply) over a link
// of 80 ms ± 30 ms each way with 5 % of the server's frames lost, and a classic match fed by
// partial updates. Each client runs its fixed steps and frames as the online match does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/tests/support/sim_server.hpp"
#include "protocol/tests/support/store_feed.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

constexpr double LATENCY = 0.080;
constexpr double JITTER = 0.030;
constexpr double ROUND_TRIP = 2 * LATENCY;
// The clients' fixed steps fall between the server's ticks.
constexpr double CLIENT_PHASE = 0.004;

// One input byte from a time on.
struct Change {
    double at = 0.0;
    uint8_t input = 0;
};

uint8_t input_at(const std::vector<Change>& script, double t) {
    uint8_t input = 0;
    for (const Change& c : script)
        if (c.at <= t) input = c.input;
    return input;
}

// Whether the script changes its input within [from, to].
bool changes_within(const std::vector<Change>& script, double from, double to) {
    return std::any_of(script.begin(), script.end(),
                       [&](const Change& c) { return c.at >= from && c.at <= to; });
}

struct Predicted {
    double at = 0.0;
    uint32_t tick = 0;
    uint32_t base = 0;  // the newest stored tick it was built from
    uint64_t hash = 0;
};

struct SimClient {
    SyncState sync;
    std::vector<Change> script;
    size_t requests = 0;
    size_t states_received = 0;
    std::vector<Predicted> predicted;
    std::optional<LocalPose> last_pose;
    uint32_t last_newest = 0;
    // Frames whose drawn local position jumped by half a cell or more although the store had
    // followed the server (its newest tick moved on by no more than the prediction's lead).
    size_t jumps = 0;
    size_t jumps_after_stalls = 0;
    float largest_offset = 0.0f;
};

struct Sim {
    SimServer server;
    std::array<SimClient, 2> clients;
    uint32_t first_tick;  // of the server's match before its first step
    double start;
    double now;

    Sim(GameState game, SimServerConfig config)
        : server(game, 2, config, 0.0),
          first_tick(game.steps),
          start(CLIENT_PHASE),
          now(CLIENT_PHASE) {
        for (size_t c = 0; c < 2; ++c) {
            clients[c].sync = new_sync_state(c, game.campaign);
            clients[c].sync.lead_seconds = ROUND_TRIP;
        }
    }

    // One fixed step and one frame of each client at `now`, after the server's ticks due.
    void step(bool run_server = true) {
        if (run_server) server.run_until(now);
        for (size_t c = 0; c < clients.size(); ++c) {
            SimClient& cl = clients[c];
            for (const ServerMsg& msg : server.receive(c, now)) {
                ++cl.states_received;
                const StoreFeed fed = feed_store(cl.sync, msg, now);
                EXPECT_FALSE(fed.refused);
                if (fed.reply) {
                    ++cl.requests;
                    server.send_from_client(c, now, *fed.reply);
                }
            }
            const uint8_t input = input_at(cl.script, now - start);
            if (auto msg = advance_prediction(cl.sync, input, now))
                server.send_from_client(c, now, *msg);
            if (cl.sync.predicted && !cl.sync.snapshots.empty()) {
                cl.predicted.push_back({now - start, cl.sync.predicted->steps,
                                        cl.sync.snapshots.back().tick,
                                        dunavrel_core::testing::state_hash(*cl.sync.predicted)});
            }
            const auto frame = smooth_positions(cl.sync, now, TICK_SECONDS, 0.5);
            const std::optional<LocalPose> pose = frame ? frame->local : std::nullopt;
            const uint32_t newest = cl.sync.snapshots.empty() ? 0 : cl.sync.snapshots.back().tick;
            if (pose && cl.last_pose) {
                const int32_t jump = std::max(std::abs(pose->pos.x - cl.last_pose->pos.x),
                                              std::abs(pose->pos.y - cl.last_pose->pos.y));
                const bool stalled = newest - cl.last_newest > PREDICTION_LEAD_MAX_TICKS;
                if (jump >= CELL_UNITS / 2) ++(stalled ? cl.jumps_after_stalls : cl.jumps);
            }
            cl.last_newest = newest;
            cl.largest_offset = std::max(
                cl.largest_offset, std::hypot(cl.sync.smooth_offset.x, cl.sync.smooth_offset.y));
            cl.last_pose = pose;
        }
        now += TICK_SECONDS;
    }
    // Seconds from the clients' start at which the server reached a tick.
    [[nodiscard]] double server_time(uint32_t tick) const {
        return (static_cast<double>(tick) - first_tick - 1) * TICK_SECONDS - start;
    }
    void run_for(double seconds) {
        const double until = now + seconds;
        while (now < until) step();
    }
};

// The direction the core moves the player in from this state, trying each in turn.
uint8_t a_free_direction(const GameState& game, size_t player) {
    for (uint8_t d : {INPUT_RIGHT, INPUT_LEFT, INPUT_DOWN, INPUT_UP}) {
        GameState probe = game;
        probe.players[player].input = d;
        step_match(probe);
        if (probe.players[player].x != game.players[player].x ||
            probe.players[player].y != game.players[player].y)
            return d;
    }
    return 0;
}

// How many full-state requests the client must have sent for what it received: one when a
// delta arrives that does not follow from its base, and no more until a full state arrives.
size_t requests_for(const std::vector<SentState>& sent, size_t received) {
    size_t requests = 0;
    bool fits = false;
    bool asked = false;
    for (const SentState& s : sent) {
        if (received == 0) break;
        if (s.lost) {
            fits = false;
            continue;
        }
        --received;
        if (s.kind == SentKind::Full) {
            fits = true;
            asked = false;
        } else if (!fits && !asked) {
            ++requests;
            asked = true;
        }
    }
    return requests;
}

// 80 ms ± 30 ms each way; 5 % of the server's frames lost, none of the clients'.
SimServerConfig lossy_link(uint64_t seed) {
    SimServerConfig config;
    config.to_clients = {LATENCY, JITTER, 0.05, seed};
    config.from_clients = {LATENCY, JITTER, 0.0, seed + 1};
    return config;
}

TEST(SyncSim, ACampaignLevelOverALossyLinkStaysInStep) {
    const CampaignRoom room(0x5EED);
    Sim sim(room.game(), lossy_link(17));

    // Client 0 stands still for a second, then moves where it can; client 1 turns later.
    const std::vector<uint8_t> turns = {INPUT_LEFT, INPUT_UP, INPUT_RIGHT, INPUT_DOWN};
    sim.run_for(1.0);
    SimClient& local = sim.clients[0];
    ASSERT_TRUE(local.sync.predicted.has_value());
    const uint8_t free = a_free_direction(*local.sync.predicted, 0);
    ASSERT_NE(free, 0);
    local.script.push_back({sim.now - sim.start, free});
    for (int i = 0; i < 4; ++i) {
        local.script.push_back({3.0 + 2.4 * i, turns[static_cast<size_t>(i)]});
        sim.clients[1].script.push_back({2.2 + 2.4 * i, turns[static_cast<size_t>(3 - i)]});
    }

    // The drawn position moves within one fixed step, long before the server hears of it.
    ASSERT_TRUE(local.last_pose.has_value());
    const FixedPos before = local.last_pose->pos;
    const FixedPos at_server = {sim.server.game().players[0].x, sim.server.game().players[0].y};
    sim.step();
    sim.step();
    ASSERT_TRUE(local.last_pose.has_value());
    EXPECT_NE(local.last_pose->pos, before) << "the local player moves at once";
    EXPECT_EQ(sim.server.game().players[0].x, at_server.x) << "the server has not moved it yet";
    EXPECT_EQ(sim.server.game().players[0].y, at_server.y);

    sim.run_for(11.0);

    for (size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const SimClient& cl = sim.clients[c];
        // Steady inputs: the predicted state at each tick is the server's at that tick.
        size_t compared = 0;
        for (const Predicted& p : cl.predicted) {
            const bool steady = !changes_within(sim.clients[0].script, p.at - 0.45, p.at + 0.3) &&
                                !changes_within(sim.clients[1].script, p.at - 0.45, p.at + 0.3);
            const double base_age = p.at - sim.server_time(p.base);
            if (!steady || base_age > 0.3 || sim.server.hash_at(p.tick) == 0) continue;
            ++compared;
            EXPECT_EQ(p.hash, sim.server.hash_at(p.tick)) << "tick " << p.tick << " at " << p.at;
        }
        EXPECT_GT(compared, 150u);

        // Corrections are drawn away: while the store follows the server the drawn position
        // moves by steps. Only a state that lands after a lost reply and a wait for the next
        // full state may move it further at once.
        EXPECT_LT(cl.largest_offset, SMOOTH_SNAP_UNITS);
        EXPECT_EQ(cl.jumps, 0u);
        EXPECT_LE(cl.jumps_after_stalls, 2u);

        // One request per loss of step.
        EXPECT_EQ(cl.requests, requests_for(sim.server.sent(c), cl.states_received));
        EXPECT_GE(cl.requests, 3u);
    }
    EXPECT_GT(sim.clients[0].largest_offset, 1.0f) << "some correction was needed";
}

// After the other player turns, the local player's drawn offset is under one unit 0.5 s later.
TEST(SyncSim, TheOtherPlayersTurnsLeaveNoOffsetBehind) {
    const CampaignRoom room(0x5EED);
    Sim sim(room.game(), lossy_link(41));
    sim.clients[0].script = {{0.2, INPUT_RIGHT}, {2.2, INPUT_DOWN}};
    std::vector<double> turns;
    for (int i = 0; i < 5; ++i) {
        const double at = 1.0 + 0.6 * i + (i >= 2 ? 1.0 : 0.0);
        turns.push_back(at);
        sim.clients[1].script.push_back({at, i % 2 == 0 ? INPUT_UP : INPUT_LEFT});
    }
    for (double at : turns) {
        sim.run_for(at + 0.5 - (sim.now - sim.start));
        SCOPED_TRACE(at);
        if (changes_within(sim.clients[0].script, at - 0.5, at + 0.5)) continue;
        const SmoothOffset o = sim.clients[0].sync.smooth_offset;
        EXPECT_LT(std::hypot(o.x, o.y), 1.0f);
    }
    EXPECT_LT(sim.clients[0].largest_offset, SMOOTH_SNAP_UNITS);
}

// Partial updates keep a client's newest state on the server's players, cells and entities.
TEST(SyncSim, PartialUpdatesFollowTheServer) {
    TestMatch m;
    m.players = 2;
    m.seed = 77;
    GameState g = make_match(m);
    finish_countdown(g);
    SimServerConfig config;
    config.to_clients = {LATENCY, JITTER, 0.0, 5};
    config.from_clients = {LATENCY, JITTER, 0.0, 6};
    config.full_state_every = 100'000;
    config.deltas = false;
    Sim sim(g, config);
    sim.clients[0].script = {{0.1, INPUT_RIGHT}, {0.8, INPUT_DOWN | INPUT_ACTION}, {1.0, INPUT_UP}};
    sim.clients[1].script = {{0.3, INPUT_LEFT}, {1.2, INPUT_ACTION}, {1.3, INPUT_DOWN}};
    sim.run_for(3.0);
    // The server stops; what is in flight arrives.
    for (int i = 0; i < 20; ++i) sim.step(false);

    const GameState& server = sim.server.game();
    for (size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const SyncState& sync = sim.clients[c].sync;
        ASSERT_FALSE(sync.snapshots.empty());
        const GameState& got = sync.snapshots.back().game;
        EXPECT_EQ(sync.snapshots.back().tick, server.steps);
        EXPECT_EQ(got.players, server.players);
        EXPECT_EQ(got.cells, server.cells);
        EXPECT_EQ(got.flames, server.flames);
        EXPECT_EQ(got.dynamite, server.dynamite);
        EXPECT_EQ(got.phase, server.phase);
        EXPECT_EQ(got.tick, server.tick);
        EXPECT_EQ(sim.clients[c].requests, 0u);
    }
}

}  // namespace
