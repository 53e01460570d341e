// The link in lock step: against the stand-in's match in lock step over a real loopback link,
// what each frame takes is the same on every run, the client's keys included, one tick a frame
// with a ping of one frame;
// a reply that does not come stalls the link, and the receive system then ends the game with
// code 1 and an error line.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/tests/link/net/pump_support.hpp"
#include "client/tests/support/log_capture.hpp"
#include "engine/src/app/plugins.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::net {
namespace {

namespace engine = dunavrel_engine;
using Awaited = LockStep::Awaited;
using testing::FakeWorker;

constexpr double FRAME_SECS = 1.0 / 60.0;

// What a run of `frames` frames took, frame by frame.
struct Played {
    std::vector<std::vector<uint8_t>> kinds;  // the events of each frame, by kind
    std::vector<uint32_t> state_ticks;        // the tick of each state heard, in order
    std::optional<uint32_t> ping;
    uint64_t last_hash = 0;  // the stand-in's state at the last tick heard
    bool stalled = false;
    friend bool operator==(const Played&, const Played&) = default;
};

void lock(Net& net) {
    net.lock_step.asked = true;
    net.lock_step.on = true;
}

// The player's keys by frame: a walk right, a stick, a walk down; none with `still`.
uint8_t keys_at(uint32_t frame, bool still) {
    if (still) return 0;
    if (frame < 12) return dunavrel_core::INPUT_RIGHT;
    if (frame < 14) return dunavrel_core::INPUT_ACTION;
    return dunavrel_core::INPUT_DOWN;
}

// `frames` frames of the client against the stand-in's classic match in lock step, already in
// play, the client's keys sent after each frame's pump as the game's fixed step does.
Played play(uint32_t frames, bool still = false) {
    auto options = dunavrel_stand_in::live_match(dunavrel_core::Mode::Classic, 1, 3, 0xD0BA, 5,
                                                 {"Você", "Tonho", "Zuleica", "Bento"});
    options.game.phase = dunavrel_core::MatchPhase::playing();
    options.lock_step = true;
    auto match = std::make_shared<dunavrel_stand_in::LiveMatch>(std::move(options));
    dunavrel_stand_in::Options stand_in_options;
    stand_in_options.live = match;
    dunavrel_stand_in::StandIn stand_in(stand_in_options);

    Net net;
    lock(net);
    net.server_url = stand_in.game_address();
    net.rules.config.name = "Você";
    start_server_link(net, LINK_CONNECTING);
    Played run;
    uint32_t seq = 0;
    for (uint32_t frame = 0; frame < frames && !net.lock_step.stalled; ++frame) {
        std::vector<NetEvent> events;
        (void)pump_server_messages(net, frame * FRAME_SECS, events);
        std::vector<uint8_t>& kinds = run.kinds.emplace_back();
        for (const NetEvent& e : events) {
            kinds.push_back(e.kind());
            if (const auto* full = std::get_if<NetEvent::FullState>(&e.value))
                run.state_ticks.push_back(full->state.tick);
            if (const auto* delta = std::get_if<NetEvent::DeltaState>(&e.value))
                run.state_ticks.push_back(delta->delta.tick);
            if (const auto* update = std::get_if<NetEvent::EventUpdate>(&e.value))
                run.state_ticks.push_back(update->update.tick);
        }
        if (net.link_up)
            send_to_server(net, ClientMsg{ClientMsg::Input{++seq, keys_at(frame, still)}});
    }
    run.ping = ping_ms(net);
    run.stalled = net.lock_step.stalled;
    if (!run.state_ticks.empty()) run.last_hash = match->hash_at(run.state_ticks.back());
    close_server_link(net);
    stand_in.stop();
    return run;
}

TEST(LockStep, EachFrameTakesTheSameTicksOnEveryRun) {
    // The first frame opens the link, the second takes the welcome; from then on each frame
    // takes the tick the stand-in stepped on the last frame's keep-alive.
    for (const uint32_t frames : {3u, 40u, 130u}) {
        SCOPED_TRACE(frames);
        const Played first = play(frames);
        ASSERT_FALSE(first.stalled);
        EXPECT_EQ(first, play(frames));
        ASSERT_EQ(first.state_ticks.size(), frames - 2);
        for (size_t i = 1; i < first.state_ticks.size(); ++i)
            EXPECT_EQ(first.state_ticks[i], first.state_ticks[i - 1] + 1);
        // One frame of the fixed step, whatever the loopback's own round trip.
        EXPECT_EQ(first.ping, frames > 2 ? std::optional<uint32_t>(17) : std::nullopt);
    }
    // The keys reached the match: standing still ends elsewhere.
    EXPECT_NE(play(40).last_hash, play(40, true).last_hash);
}

TEST(LockStep, AFrameTakesNothingPastTheReplyItAwaits) {
    Net net;
    lock(net);
    net.lock_step.timeout_secs = 0.05;
    // The session's opening frame ends with its first keep-alive, whose Pong is now owed.
    FakeWorker worker = testing::open_session(net, 1.0, false);
    ASSERT_EQ(net.lock_step.awaited, Awaited::Pong);
    const uint64_t first_ms = dunavrel_protocol::keep_alive_ms(1.0);

    worker.frame(testing::room_message());
    worker.frame(ServerMsg{ServerMsg::Pong{first_ms}});
    worker.frame(testing::room_message(dunavrel_protocol::RoomStatus::Playing));
    const double second = 1.0 + FRAME_SECS;
    EXPECT_EQ(testing::pump_at(net, second).size(), 1u);
    EXPECT_EQ(net::room(net)->status, dunavrel_protocol::RoomStatus::Lobby);
    EXPECT_FALSE(net.lock_step.stalled);
    std::vector<ClientMsg> sent = worker.sent();
    ASSERT_EQ(sent.size(), 1u) << "the next frame's keep-alive";
    const auto* alive = std::get_if<ClientMsg::KeepAlive>(&sent[0].value);
    ASSERT_NE(alive, nullptr);
    EXPECT_EQ(alive->ms, dunavrel_protocol::keep_alive_ms(second));

    // The room after the Pong is the next frame's, taken once its own Pong came.
    worker.frame(ServerMsg{ServerMsg::Pong{alive->ms}});
    EXPECT_EQ(testing::pump_at(net, second + FRAME_SECS).size(), 1u);
    EXPECT_EQ(net::room(net)->status, dunavrel_protocol::RoomStatus::Playing);
    EXPECT_EQ(ping_ms(net), 17u);
}

TEST(LockStep, AReplyThatDoesNotComeStallsTheLink) {
    const struct {
        std::string name;
        Awaited awaited;
    } cases[] = {
        {"the connection", Awaited::Opening},
        {"the Hello's answer", Awaited::FirstFrame},
        {"the keep-alive's Pong", Awaited::Pong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Net net;
        lock(net);
        net.lock_step.timeout_secs = 0.05;
        FakeWorker worker = testing::attach_fake_worker(net, LINK_CONNECTING);
        net.lock_step.awaited = c.awaited;
        EXPECT_TRUE(testing::pump_at(net, 1.0).empty());
        EXPECT_TRUE(net.lock_step.stalled);

        // The end of the link answers any wait.
        Net ended;
        lock(ended);
        FakeWorker closing = testing::attach_fake_worker(ended, LINK_CONNECTING);
        ended.lock_step.awaited = c.awaited;
        closing.closed();
        (void)testing::pump_at(ended, 1.0);
        EXPECT_FALSE(ended.lock_step.stalled);
        EXPECT_EQ(ended.lock_step.awaited, Awaited::None);
    }
}

TEST(LockStep, OutsideTheFixedStepTheLinkNeverWaits) {
    // Asked for, but the game runs on the clock: the keep-alive keeps its second.
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.add_plugins<&plugin>();
    app.world().resource_mut<engine::TimeSource>()->kind = engine::TimeSource::Kind::Clock;
    app.world().resource_mut<Net>()->lock_step.asked = true;
    app.world().resource_mut<Net>()->lock_step.timeout_secs = 0.05;
    FakeWorker worker =
        testing::attach_fake_worker(*app.world().resource_mut<Net>(), LINK_CONNECTING);
    app.world().resource_mut<Net>()->lock_step.awaited = Awaited::Opening;
    app.update();
    app.update();
    EXPECT_FALSE(app.world().resource<Net>().lock_step.stalled);
    EXPECT_FALSE(app.exit_requested());
}

TEST(LockStep, AStalledLinkEndsTheGameWithCodeOne) {
    dunavrel_client::testing::LogCapture log("dunavrel_client::net");
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.add_plugins<&plugin>();
    app.world().resource_mut<Net>()->lock_step.asked = true;
    app.world().resource_mut<Net>()->lock_step.timeout_secs = 0.05;
    app.update();
    EXPECT_FALSE(app.exit_requested());
    FakeWorker worker =
        testing::attach_fake_worker(*app.world().resource_mut<Net>(), LINK_CONNECTING);
    app.world().resource_mut<Net>()->lock_step.awaited = Awaited::Opening;
    app.update();
    ASSERT_TRUE(app.exit_requested());
    EXPECT_EQ(app.exit_requested()->code, 1);
    EXPECT_NE(log.text().find("o servidor não respondeu em 0.05 s no passo fixo"),
              std::string::npos)
        << log.text();
}

}  // namespace
}  // namespace dunavrel_client::net
