// The stand-in's ranked queue: clients that queue hear the queue's state every second of the
// clock; once two share a mode both hear of the match found in the lowest mode they share, the
// room becomes that match's, ranked, and starts by itself after its wait.
#include <gtest/gtest.h>

#include "client/tests/support/online_harness.hpp"
#include "tools/online_stand_in/ranked_queue.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
using core::Mode;
using dunavrel_client::testing::OnlineHarness;
using dunavrel_stand_in::QueuePair;
using dunavrel_stand_in::RankedQueue;

// `pair_up` takes connections in the order they joined and removes the two it pairs. When no two
// share a mode it returns nothing and leaves the queue as it was.
TEST(StandInRankedQueue, PairsTheFirstTwoThatShareAModeInTheLowestShared) {
    struct Case {
        const char* name;
        std::vector<std::vector<Mode>> joins;  // connection i joins with joins[i]
        std::optional<QueuePair> pair;
    };
    // In "lowest shared" the two clients list the same modes in opposite orders and still get
    // `Deathmatch`, so the mode's own order decides and not the order of a list. In "first that
    // share" connection 0 came first but shares nothing, so it is passed over and 1 and 2 are
    // paired.
    const std::vector<Case> cases{
        {"alone", {{Mode::Paint}}, std::nullopt},
        {"nothing shared", {{Mode::Paint}, {Mode::Classic}}, std::nullopt},
        {"one shared", {{Mode::Paint}, {Mode::Classic, Mode::Paint}}, QueuePair{0, 1, Mode::Paint}},
        {"lowest shared",
         {{Mode::Paint, Mode::Deathmatch}, {Mode::Deathmatch, Mode::Paint}},
         QueuePair{0, 1, Mode::Deathmatch}},
        {"first that share",
         {{Mode::GoldRush}, {Mode::Paint}, {Mode::Paint}},
         QueuePair{1, 2, Mode::Paint}},
        {"an empty list leaves", {{Mode::Paint}, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        RankedQueue queue;
        for (size_t i = 0; i < c.joins.size(); ++i) queue.join(i, c.joins[i]);
        // Read after the joins, because a join with an empty list doesn't leave that connection
        // queued. A pair then takes exactly two away, and no pair takes none.
        const auto size_before = queue.size();
        EXPECT_EQ(queue.pair_up(), c.pair) << c.name;
        EXPECT_EQ(queue.size(), size_before - (c.pair ? 2 : 0)) << c.name;
    }
}

TEST(StandInRankedQueue, CountsWholeSecondsAndTheQueue) {
    RankedQueue queue;
    queue.join(4, {Mode::Paint});
    uint32_t told = 0;
    // Of the 150 ticks the 60th and the 120th report a whole second, so `told` ends at 2.
    // Connection 4 waits through all 150, which is 2 whole seconds; connection 9 joins before the
    // tick at `t` 70 and waits through 80, which is 1.
    for (uint32_t t = 0; t < 150; ++t) {
        if (t == 70) queue.join(9, {Mode::Classic});
        if (queue.tick()) ++told;
    }
    EXPECT_EQ(told, 2u) << "each 60 ticks";
    ASSERT_TRUE(queue.status(4));
    EXPECT_EQ(queue.status(4)->waited_secs, 2u);
    EXPECT_EQ(queue.status(9)->waited_secs, 1u);
    EXPECT_EQ(queue.status(9)->in_queue, 2u);
    EXPECT_EQ(queue.status(9)->modes, std::vector<Mode>{Mode::Classic});
    // Once a connection has left it has no status at all, and the count the others hear drops from
    // 2 to 1.
    queue.leave(4);
    EXPECT_FALSE(queue.status(4));
    EXPECT_EQ(queue.status(9)->in_queue, 1u);
}

TEST(StandInRankedQueue, TwoClientsQueueAndTheRankedRoomStartsItself) {
    auto match = dunavrel_stand_in::live_match(Mode::Paint, 2, 0, 11, 1, {"ana", "bia"});
    // The hello of a client must not start the match here; the start has to come from the ranked
    // room's own wait of 30 ticks.
    match.start_on_hello = false;
    match.ranked_queue = true;
    match.ranked_start_ticks = 30;
    OnlineHarness h({.match = std::move(match), .clients = 2});
    const auto send = [&](size_t i, dunavrel_protocol::ClientMsg msg) {
        net::send_to_server(*h.world(i).resource_mut<net::Net>(), std::move(msg));
    };
    for (size_t i = 0; i < 2; ++i) {
        {
            // The inner block lets go of the link's handle before `frames_until` runs the app,
            // which works on the same resource.
            auto link = h.world(i).resource_mut<net::Net>();
            link->server_url = h.stand_in().game_address();
            link->rules.config.name = i == 0 ? "ana" : "bia";
            net::start_server_link(*link, net::LINK_CONNECTING);
        }
        // Each client waits for its session id first, so the join messages below go out on a link
        // that is already set up.
        ASSERT_TRUE(h.frames_until(
            i,
            [](dunavrel_engine::World& w) { return net::has_session_id(w.resource<net::Net>()); },
            0));
    }
    const auto queue_of = [](dunavrel_engine::World& w) {
        return net::queue(w.resource<net::Net>());
    };

    send(0, {dunavrel_protocol::ClientMsg::JoinQueue{{Mode::Paint}}});
    ASSERT_TRUE(
        h.frames_until(0, [&](dunavrel_engine::World& w) { return queue_of(w).has_value(); }, 0));
    EXPECT_EQ(queue_of(h.world(0))->in_queue, 1u);
    (void)h.match().run_ticks(125);
    // 125 ticks hold 2 whole seconds, 120 ticks, and 5 spare. The status crosses a socket, so the
    // client still needs frames after the clock has moved before it can show the 2.
    ASSERT_TRUE(h.frames_until(
        0, [&](dunavrel_engine::World& w) { return queue_of(w) && queue_of(w)->waited_secs == 2; },
        0));

    // The second client lists `Classic` first, but `Paint` is the one mode both asked for, so it
    // must be the mode both hear.
    send(1, {dunavrel_protocol::ClientMsg::JoinQueue{{Mode::Classic, Mode::Paint}}});
    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE(h.frames_until(
            i,
            [&](dunavrel_engine::World& w) {
                // The match found and the ranked room are both awaited, since they may not be
                // heard in the same frame; the room is tested before it is read because there may
                // be none yet.
                const auto& link = w.resource<net::Net>();
                return link.matched_mode == static_cast<uint8_t>(Mode::Paint) && net::room(link) &&
                       net::room(link)->ranked;
            },
            0))
            << "client " << i;
    EXPECT_FALSE(h.match().started());
    (void)h.match().run_ticks(29);
    // The wait is 30 ticks: after 29 the match must still stand, and the one tick that follows
    // starts it.
    EXPECT_FALSE(h.match().started()) << "one tick before the room's wait ends";
    (void)h.match().run_ticks(1);
    EXPECT_TRUE(h.match().started());
    (void)h.match().run_ticks(1);  // the first state, which the match view is built from
    // Both clients must enter the match by themselves: the test sends nothing after the two joins.
    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE(h.frames_until(
            i,
            [](dunavrel_engine::World& w) {
                return w.resource<dunavrel_engine::State<common::AppState>>().get() ==
                       common::AppState::InMatch;
            },
            0))
            << "client " << i;
}

}  // namespace
}  // namespace dunavrel_client::online
