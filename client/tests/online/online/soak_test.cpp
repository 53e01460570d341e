// Long online matches of several client apps against the stand-in's live match, over real
// loopback sockets on one test clock: every scripted input reaches the server in order, and at
// the end every client's confirmed state and prediction agree with the server's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "client/tests/support/online_harness.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/state_hash.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/tests/support/field_diff.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::HarnessOptions;
using dunavrel_client::testing::OnlineHarness;

constexpr uint32_t TICKS_PER_MINUTE = 60 * core::TICKS_PER_SECOND;
// The last ticks of a run hold every key up, so that the predictions end on the server's inputs.
constexpr uint32_t QUIET_TICKS = 90;

// A player's seeded keys: a new byte every 6 to 40 ticks, the dynamite key now and then.
class KeyScript {
  public:
    explicit KeyScript(uint64_t seed) : rng_(seed) {}
    uint8_t at(uint32_t tick) {
        if (tick >= next_) {
            const uint64_t r = core::next_u64(rng_);
            static constexpr uint8_t DIRS[] = {0, core::INPUT_UP, core::INPUT_DOWN,
                                               core::INPUT_LEFT, core::INPUT_RIGHT};
            input_ = DIRS[r % 5];
            if ((r >> 8) % 6 == 0) input_ |= core::INPUT_ACTION;
            next_ = tick + 6 + static_cast<uint32_t>((r >> 16) % 35);
        }
        return input_;
    }

  private:
    uint64_t rng_;
    uint32_t next_ = 0;
    uint8_t input_ = 0;
};

struct SoakCase {
    const char* name;
    core::Mode mode;
    size_t clients;
    uint8_t bots;
    uint32_t ticks;
    bool drop = false;  // seat 1's connection is lost a third of the way in
};

void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << c.name;
}

// The sequence numbers heard from a seat, read against what its client sent: 1 to the last
// without a gap, or with the one gap of an outage.
std::string input_gaps(const std::vector<uint32_t>& heard, uint32_t last_sent, bool outage) {
    if (heard.empty()) return "no input heard";
    if (heard.front() != 1) return "the first input is " + std::to_string(heard.front());
    int gaps = 0;
    for (size_t i = 1; i < heard.size(); ++i) {
        if (heard[i] == heard[i - 1] + 1) continue;
        if (heard[i] <= heard[i - 1])
            return "input " + std::to_string(heard[i]) + " after " + std::to_string(heard[i - 1]);
        ++gaps;
    }
    if (heard.back() != last_sent)
        return "the last input heard is " + std::to_string(heard.back()) + ", the last sent " +
               std::to_string(last_sent);
    if (gaps > (outage ? 1 : 0)) return std::to_string(gaps) + " gaps";
    return {};
}

uint64_t hash_without_events(core::GameState game) {
    game.events.clear();
    return core::testing::state_hash(game);
}

class OnlineSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(OnlineSoak, InputsArriveAndEveryClientEndsOnTheServersState) {
    const SoakCase& c = GetParam();
    std::vector<std::string> names{"ana", "bia", "caio", "duda", "edu", "fabi"};
    HarnessOptions options{
        .match = dunavrel_stand_in::live_match(c.mode, static_cast<uint8_t>(c.clients), c.bots,
                                               0x50A4 + c.clients, 3, names),
        .clients = c.clients,
    };
    OnlineHarness h(std::move(options));
    ASSERT_TRUE(h.connect()) << h.why();

    std::vector<KeyScript> scripts;
    for (size_t i = 0; i < c.clients; ++i) scripts.emplace_back(0xC0FFEE + i * 7919);
    const uint32_t drop_at = c.ticks / 3;
    bool dropped = false;
    bool gone = false;  // the server saw the link go
    bool back = false;
    const bool ran = h.run(c.ticks, [&](uint32_t t) {
        for (size_t i = 0; i < c.clients; ++i)
            h.hold(i, t + QUIET_TICKS >= c.ticks ? 0 : scripts[i].at(t));
        if (c.drop && t == drop_at) {
            h.match().drop(1);
            dropped = true;
        }
        if (dropped && !h.match().connected(1)) gone = true;
        if (gone && h.match().connected(1)) back = true;
    });
    ASSERT_TRUE(ran) << h.why();
    if (c.drop) {
        ASSERT_TRUE(back) << "the dropped client never came back";
    }
    // The last tick goes out whole: an event update carries the players, cells and dynamite
    // but not every field of the mode's state.
    h.match().send_full_states();
    ASSERT_TRUE(h.tick()) << h.why();
    ASSERT_TRUE(h.settle()) << h.why();

    const uint32_t last = h.match().tick();
    const core::GameState server_last = h.match().game();
    // The server runs on past the predictions, on the same held keys, to compare them with.
    (void)h.match().run_ticks(2 *
                              static_cast<uint32_t>(dunavrel_protocol::PREDICTION_LEAD_MAX_TICKS));
    for (size_t i = 0; i < c.clients; ++i) {
        SCOPED_TRACE("client " + std::to_string(i));
        const auto& sync = h.world(i).resource<OnlineSync>().state;
        const std::string gaps =
            input_gaps(h.match().inputs_heard(i), sync.input_seq, c.drop && i == 1);
        EXPECT_EQ(gaps, "") << "inputs heard from the client";
        ASSERT_FALSE(sync.snapshots.empty());
        EXPECT_EQ(sync.snapshots.back().tick, last);
        EXPECT_EQ(hash_without_events(sync.snapshots.back().game), h.match().hash_at(last))
            << "the confirmed state at the last tick; fields apart:"
            << dunavrel_protocol::testing::field_diff(sync.snapshots.back().game, server_last);
        ASSERT_TRUE(sync.predicted.has_value()) << "no prediction at the end";
        const uint32_t predicted_tick = sync.predicted->steps;
        EXPECT_GE(predicted_tick, last);
        EXPECT_EQ(hash_without_events(*sync.predicted), h.match().hash_at(predicted_tick))
            << "the prediction at tick " << predicted_tick;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Matches, OnlineSoak,
    ::testing::Values(
        SoakCase{"TwoClientsClassic", core::Mode::Classic, 2, 0, 3 * TICKS_PER_MINUTE},
        SoakCase{"FourClientsBattleRoyale", core::Mode::BattleRoyale, 4, 0, 3 * TICKS_PER_MINUTE},
        SoakCase{"TwoClientsOneDroppedAndBack", core::Mode::Classic, 2, 0, 3 * TICKS_PER_MINUTE,
                 true}),
    [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

// A client beside a scripted seat that walks and two of the core's bots: the room names
// every seat, the script's steps reach the client's match, and the bots play.
TEST(OnlineLiveMatch, ScriptedSeatsAndBotsPlayBesideAClient) {
    auto match = dunavrel_stand_in::live_match(core::Mode::Classic, 2, 2, 11, 1,
                                               {"ana", "roteiro", "robô", "robô"});
    const core::GameState start = match.game;
    // Away from the wall the seat starts at.
    const uint8_t away = start.players[1].y > start.height * core::CELL_UNITS / 2
                             ? core::INPUT_UP
                             : core::INPUT_DOWN;
    match.seats[1].kind = dunavrel_stand_in::SeatKind::Scripted;
    match.seats[1].script = [away](uint32_t) { return away; };
    OnlineHarness h({.match = std::move(match), .clients = 1});
    ASSERT_TRUE(h.connect()) << h.why();
    ASSERT_TRUE(h.run(6 * core::TICKS_PER_SECOND)) << h.why();
    ASSERT_TRUE(h.settle()) << h.why();

    const auto* seat = session::online_seat(h.world(0));
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->names,
              (std::vector<std::optional<std::string>>{"ana", "roteiro", "robô", "robô"}));
    const core::GameState& shown = h.world(0).resource<OnlineSync>().state.snapshots.back().game;
    EXPECT_NE(shown.players[1].y, start.players[1].y) << "the scripted seat walked";
    EXPECT_FALSE(shown.players[2].is_human());
    EXPECT_TRUE(h.match().inputs_heard(1).empty()) << "no client sits in the scripted seat";
}

}  // namespace
}  // namespace dunavrel_client::online
