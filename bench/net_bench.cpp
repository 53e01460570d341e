// The game-server link over loopback: how long a queued frame takes to reach the stand-in, and
// how long a replaced link's Close frame takes. Each iteration's time is the stand-in's
// arrival time less the moment of the call; the median and the 90th percentile are counters.
// And the pump: one frame's drain of 1,000 waiting updates of a four-player match, and a room
// session dropped on loopback until it is resumed. And a whole online frame of a four-player
// match: its server message read and stored, the prediction rebuilt over the 20 ticks it runs
// ahead, and the display smoothed into the shown match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/sim_server.hpp"
#include "protocol/tests/support/store_feed.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace {

using namespace dunavrel_client::net;
using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;

// Polls the worker's channel and judges by the first event it finds, whatever kind that is:
// Connected gives true, any other gives false at once, and so does a wait of 5 s with no event.
// The event is taken off the channel here, so a later pump of the same link won't see it.
bool connected(ServerLink& link) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (auto event = link.from_worker.try_receive())
            return std::holds_alternative<WorkerEvent::Connected>(event->value);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

// Takes its own copy of the samples because it sorts them. The indexes are whole-number ranks: 500
// samples give ms[250] and ms[450], 5 samples give ms[2] and ms[4], so the 90th percentile of five
// is simply the longest. A single sample gives ms[0] for both. With no samples, as after an early
// stop, no counters are set.
void report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::ranges::sort(ms);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

// Counts over the whole record list, which is why callers compare it with a running total and not
// with one.
size_t count(const std::vector<Record>& records, Record::Kind kind) {
    return static_cast<size_t>(
        std::ranges::count_if(records, [&](const Record& r) { return r.kind == kind; }));
}

// Opens a link to the stand-in and waits for its worker's `Connected`; false, with the
// benchmark's error set, when it does not come.
bool open_link(benchmark::State& state, const StandIn& stand_in, Net& net) {
    net.server_url = stand_in.game_address();
    start_server_link(net, LINK_CONNECTING);
    if (net.link && connected(*net.link)) return true;
    state.SkipWithError("the link did not open");
    return false;
}

void BM_QueuedFrameReachesServer(benchmark::State& state) {
    StandIn stand_in({});
    Net net;
    if (!open_link(state, stand_in, net)) return;
    // connected() took the Connected event straight from the channel and nothing pumps this link,
    // so its open state is written by hand before the first send.
    net.link_state = LINK_OPEN;
    net.link_up = true;
    std::vector<double> ms;
    size_t sent = 0;
    for (auto _ : state) {
        const auto at = std::chrono::steady_clock::now();
        // The counter is both the input's number and the total of messages to wait for: the first
        // round sends number 1 and waits for one Message record, the second sends 2 and waits for
        // two.
        send_to_server(net, ClientMsg{ClientMsg::Input{static_cast<uint32_t>(++sent), 5}});
        stand_in.wait_for(
            [&](const auto& records) { return count(records, Record::Kind::Message) >= sent; });
        // Only one input is in flight at a time, so the newest record is read as this one's
        // arrival. Its own time stamp is used, which keeps the wake-up of the waiting thread out
        // of the sample.
        const auto arrived = stand_in.records().back().at;
        const double secs = std::chrono::duration<double>(arrived - at).count();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
    }
    close_server_link(net);
    report(state, std::move(ms));
}
BENCHMARK(BM_QueuedFrameReachesServer)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

// Each round opens two links, the one to be replaced and its replacement, and `opened` goes up for
// both. The first round therefore waits for Opened record 1 and leaves the total at 2, and the
// second waits for record 3.
void BM_ReplacedLinkCloses(benchmark::State& state) {
    StandIn stand_in({});
    Net net;
    net.server_url = stand_in.game_address();
    std::vector<double> ms;
    size_t opened = 0;
    for (auto _ : state) {
        start_server_link(net, LINK_CONNECTING);
        ++opened;
        if (!net.link || !connected(*net.link) || !stand_in.wait_for([&](const auto& records) {
                return count(records, Record::Kind::Opened) >= opened;
            })) {
            state.SkipWithError("the link did not open");
            break;
        }
        // The loop keeps the last Opened record, so `old` ends as the newest connection, the one
        // about to be replaced. Connections of earlier rounds are still in the list and are passed
        // over.
        size_t old = 0;
        for (const auto& r : stand_in.records())
            if (r.kind == Record::Kind::Opened) old = r.connection;
        // The clock is read just before the second start on the same Net, as that call is what
        // replaces the live link.
        const auto at = std::chrono::steady_clock::now();
        start_server_link(net, LINK_CONNECTING);
        const auto old_closed = [&](const Record& r) {
            return r.kind == Record::Kind::Closed && r.connection == old;
        };
        stand_in.wait_for(
            [&](const auto& records) { return std::ranges::any_of(records, old_closed); });
        auto arrived = at;
        for (const auto& r : stand_in.records())
            if (old_closed(r)) arrived = r.at;
        const double secs = std::chrono::duration<double>(arrived - at).count();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
        // The replacing link opens before the next round, so that its Opened is counted.
        if (!net.link || !connected(*net.link)) break;
        // Counts the replacement, so that the next round's wait is for its own link and isn't met
        // by this one.
        ++opened;
        close_server_link(net);
    }
    report(state, std::move(ms));
}
BENCHMARK(BM_ReplacedLinkCloses)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// A round trip as the game sees it: a keep-alive queued, the stand-in's Pong taken from the
// worker's events. The game side looks for it without pause, as a frame would at its start.
void BM_LoopbackRoundTrip(benchmark::State& state) {
    dunavrel_stand_in::Options options;
    options.answer_keep_alives = true;
    StandIn stand_in(options);
    Net net;
    if (!open_link(state, stand_in, net)) return;
    std::vector<double> ms;
    uint64_t sent = 0;
    for (auto _ : state) {
        const auto at = std::chrono::steady_clock::now();
        // Encoded straight onto the link, with a new number each round.
        encode_client_message(net.link, ClientMsg{ClientMsg::KeepAlive{++sent}});
        bool answered = false;
        const auto until = at + std::chrono::seconds(5);
        while (!answered && std::chrono::steady_clock::now() < until) {
            if (auto event = net.link->from_worker.try_receive())
                answered = std::holds_alternative<WorkerEvent::Frame>(event->value);
        }
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count();
        if (!answered) {
            state.SkipWithError("no Pong came");
            break;
        }
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
    }
    close_server_link(net);
    report(state, std::move(ms));
}
BENCHMARK(BM_LoopbackRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// An update of a four-player match as the server sends it each tick.
std::vector<uint8_t> four_player_update(uint32_t tick) {
    ServerMsg::Update update;
    update.tick = tick;
    // Falls by one a tick. Callers must keep the tick at 5400 or below, or the unsigned
    // subtraction wraps; the bench goes up to 999, which gives 4401.
    update.round_clock = 5400 - tick;
    update.alive_mask = 0xF;
    update.players.resize(4);
    update.cells.resize(3);
    for (uint16_t i = 0; i < 3; ++i) update.cells[i].index = static_cast<uint16_t>(tick % 195 + i);
    update.entities.resize(2);
    return dunavrel_protocol::testing::server_frame(ServerMsg{update});
}

// No worker or socket runs here. The link is put together from two channels whose far ends the
// bench holds: it plays the worker by sending events in and taking the pump's outgoing frames out.
void BM_PumpThousandWaitingFrames(benchmark::State& state) {
    Net net;
    auto [frames_out, frames_in] = make_channel<Frame>();
    auto [events_out, events_in] = make_channel<WorkerEvent>();
    net.link.emplace(ServerLink{std::move(frames_out), std::move(events_in), 255});
    net.link_state = LINK_OPEN;
    net.link_up = true;
    // No Welcome is ever pumped on this link, so the session phase is set directly.
    net.rules.phase = dunavrel_protocol::LinkPhase::InSession;
    std::vector<std::vector<uint8_t>> frames;
    for (uint32_t tick = 0; tick < 1000; ++tick) frames.push_back(four_player_update(tick));
    std::vector<NetEvent> events;
    std::vector<Frame> sent;
    for (auto _ : state) {
        state.PauseTiming();
        events.clear();
        for (const auto& f : frames) (void)events_out.send(WorkerEvent{WorkerEvent::Frame{f}});
        state.ResumeTiming();
        (void)pump_server_messages(net, 10.0, events);
        benchmark::DoNotOptimize(events.data());
        state.PauseTiming();
        // Each update must come out as exactly one event, 1,000 for 1,000; otherwise the time
        // would be for less work than the name says.
        if (events.size() != frames.size()) state.SkipWithError("an update went missing");
        // Anything the pump queued for the worker is emptied between rounds, so that the outgoing
        // channel doesn't grow as rounds go by.
        sent.clear();
        (void)frames_in.take_all(sent);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PumpThousandWaitingFrames)->Unit(benchmark::kMicrosecond);

double secs_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Pumps on the real clock until an event of `kind` comes, at most 5 s; when it came.
std::optional<double> pump_until_event(Net& net, uint8_t kind,
                                       std::chrono::steady_clock::time_point start) {
    std::vector<NetEvent> events;
    // The limit runs from `start`, not from the call. Two calls with the same start share the 5 s:
    // if the first returns at 0.2 s, the second has 4.8 s left. The shared start also keeps the
    // time given to the pump from going back.
    while (secs_since(start) < 5.0) {
        events.clear();
        (void)pump_server_messages(net, secs_since(start), events);
        for (const NetEvent& e : events)
            if (e.kind() == kind) return secs_since(start);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return std::nullopt;
}

void BM_DroppedRoomSessionResumes(benchmark::State& state) {
    ServerMsg::Welcome welcome;
    welcome.key[0] = 7;
    welcome.resumed = true;  // a fresh link hears Welcome whatever the flag says
    dunavrel_protocol::RoomView room;
    room.code = "ABCD";
    room.members.resize(2);
    dunavrel_stand_in::Options options;
    // The order matters: the drop comes after Welcome and the room, so what is lost is a room
    // session and not a bare connection.
    options.script = {dunavrel_stand_in::server_message(ServerMsg{welcome}),
                      dunavrel_stand_in::server_message(ServerMsg{ServerMsg::Room{room}}),
                      {dunavrel_stand_in::Step::Kind::Drop}};
    std::vector<double> ms;
    for (auto _ : state) {
        StandIn stand_in(options);
        Net net;
        net.server_url = stand_in.game_address();
        const auto start = std::chrono::steady_clock::now();
        start_server_link(net, LINK_CONNECTING);
        const auto dropped = pump_until_event(net, EVENT_RECONNECTING, start);
        const auto resumed = dropped ? pump_until_event(net, EVENT_RESUMED, start) : std::nullopt;
        close_server_link(net);
        if (!dropped || !resumed) {
            state.SkipWithError("the session was not resumed");
            break;
        }
        // Both times count from the same start, so the difference leaves out the first opening:
        // dropped at 0.1 s and resumed at 0.6 s gives a sample of 500 ms.
        const double secs = resumed.value() - dropped.value();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
    }
    report(state, std::move(ms));
}
BENCHMARK(BM_DroppedRoomSessionResumes)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Sizes the recorded traffic and the run together. Each frame takes one message with no bounds
// check, so warm-up plus timed frames, 60 + 600, must not exceed the 661 messages recorded;
// raising the iterations alone would read past the end.
constexpr int ONLINE_FRAMES = 660;
constexpr int ONLINE_WARM_FRAMES = 60;

void BM_FullOnlineFrame(benchmark::State& state) {
    namespace core = dunavrel_core;
    namespace protocol = dunavrel_protocol;
    core::MatchSetup setup;
    setup.mode = core::Mode::Classic;
    setup.players = 4;
    setup.rules.time_secs = 180;
    setup.rules.wins_to_match = 3;
    setup.rules.slots = 4;
    setup.rules.team_size = 1;
    core::GameState game = core::new_game(setup, 7);
    game.phase = core::MatchPhase::playing();
    // The server's state messages to seat 0, one a tick: event updates between full states.
    protocol::testing::SimMatch server(game, 4, 60, false);
    // All messages are made and encoded before the timing, which keeps the server's simulation out
    // of the measured frame.
    std::vector<std::vector<uint8_t>> traffic;
    for (int t = 0; t < ONLINE_FRAMES + 1; ++t) {
        // Each seat holds one of four input bits, changed every 20 ticks and offset by seat. At t
        // = 45, t / 20 is 2, so seats 0 to 3 hold bits 2, 3, 0 and 1, that is 4, 8, 1 and 2.
        for (size_t i = 0; i < 4; ++i)
            server.set_input(i, static_cast<uint8_t>(1u << ((t / 20 + i) % 4)));
        server.step();
        protocol::testing::SentKind kind{};
        traffic.push_back(protocol::testing::server_frame(server.state_message(0, kind)));
    }

    dunavrel_engine::World world;
    world.insert_resource(
        dunavrel_client::session::Match{game, {0}, dunavrel_client::session::OnlineSeat{}});
    world.insert_resource(dunavrel_client::session::Interp{});
    world.insert_resource(dunavrel_client::session::FrameEvents{});
    protocol::SyncState sync = protocol::new_sync_state(0);
    sync.lead_seconds = 19.0 * protocol::TICK_SECONDS;  // the prediction runs 20 ticks ahead
    double now = 0.0;
    size_t next = 0;
    // One frame in the order the data needs: the message is stored first, so that the prediction
    // starts from the newest state, and the smoothing then reads that prediction. The clock moves
    // one tick per frame, matching the one message taken.
    const auto frame = [&] {
        const auto msg = protocol::decode_server_msg(traffic[next++]);
        if (msg) (void)protocol::testing::feed_store(sync, *msg, now);
        // `next` has already moved on, so it counts from 1: left is held for 1 to 29, released for
        // 30 to 59, held again from 60.
        const uint8_t input = static_cast<uint8_t>(next / 30 % 2 == 0 ? core::INPUT_LEFT : 0);
        (void)protocol::advance_prediction(sync, input, now);
        if (auto drawn = protocol::smooth_positions(sync, now, protocol::TICK_SECONDS, 0.5))
            dunavrel_client::online::write_smoothed_match(world, *drawn, 0);
        world.resource_mut<dunavrel_client::session::FrameEvents>()->events.clear();
        now += protocol::TICK_SECONDS;
    };
    // Lets snapshots and prediction build up first, so that the timed frames show the steady cost
    // and not the start.
    for (int i = 0; i < ONLINE_WARM_FRAMES; ++i) frame();
    int64_t ahead = 0;
    for (auto _ : state) {
        frame();
        // Adds how far the prediction is past the newest snapshot: 120 steps against tick 100 adds
        // 20. A frame lacking either adds nothing but still counts in the mean below, so it would
        // pull `ticks_ahead` down.
        if (sync.predicted && !sync.snapshots.empty())
            ahead += static_cast<int64_t>(sync.predicted->steps) - sync.snapshots.back().tick;
    }
    state.counters["ticks_ahead"] =
        static_cast<double>(ahead) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullOnlineFrame)
    ->Iterations(ONLINE_FRAMES - ONLINE_WARM_FRAMES)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
