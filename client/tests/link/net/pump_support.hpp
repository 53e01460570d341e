// A fake worker behind a link of `net::Net`: the test plays the worker's events and reads the
// frames the game handed over, and moves a clock of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::net::testing {

struct FakeWorker {
    Receiver<Frame> frames;
    Sender<WorkerEvent> events;

    void connected() { (void)events.send(WorkerEvent{WorkerEvent::Connected{}}); }
    void frame(const ServerMsg& msg) {
        (void)events.send(
            WorkerEvent{WorkerEvent::Frame{dunavrel_protocol::testing::server_frame(msg)}});
    }
    void bytes(std::vector<uint8_t> raw) {
        (void)events.send(WorkerEvent{WorkerEvent::Frame{std::move(raw)}});
    }
    void closed() { (void)events.send(WorkerEvent{WorkerEvent::Closed{}}); }
    // The client messages handed over since the last call, decoded.
    std::vector<ClientMsg> sent() {
        std::vector<Frame> raw;
        (void)frames.take_all(raw);
        std::vector<ClientMsg> out;
        for (const Frame& f : raw) {
            if (auto msg = dunavrel_stand_in::decode_client_frame(f)) out.push_back(*msg);
        }
        return out;
    }
};

// A link as `start_server_link` leaves it, with the test as its worker.
inline FakeWorker attach_fake_worker(Net& net, uint8_t state) {
    auto [frames_out, frames_in] = make_channel<Frame>();
    auto [events_out, events_in] = make_channel<WorkerEvent>();
    net.link.emplace(ServerLink{std::move(frames_out), std::move(events_in), 255});
    net.link_state = state;
    net.link_up = false;
    dunavrel_protocol::link_connecting(net.rules);
    return FakeWorker{std::move(frames_in), std::move(events_out)};
}

inline constexpr std::array<uint8_t, 16> SESSION_KEY = {1, 2,  3,  4,  5,  6,  7,  8,
                                                        9, 10, 11, 12, 13, 14, 15, 16};

inline ServerMsg welcome(bool resumed = false) {
    ServerMsg::Welcome w;
    w.id = 77;
    w.key = SESSION_KEY;
    w.resumed = resumed;
    w.account = std::pair<int64_t, std::string>{5, "Ana"};
    return ServerMsg{w};
}

inline ServerMsg room_message(dunavrel_protocol::RoomStatus status = {}) {
    dunavrel_protocol::RoomView room;
    room.code = "ABCD";
    room.status = status;
    room.members.resize(2);
    return ServerMsg{ServerMsg::Room{room}};
}

// One pump at `now`; its events.
inline std::vector<NetEvent> pump_at(Net& net, double now) {
    std::vector<NetEvent> events;
    (void)pump_server_messages(net, now, events);
    return events;
}

// A session opened at `now` (the server's welcome), in a room when asked; the worker's frames
// so far are read.
inline FakeWorker open_session(Net& net, double now, bool in_room) {
    net.rules.config.name = "Ana";
    FakeWorker worker = attach_fake_worker(net, LINK_CONNECTING);
    worker.connected();
    worker.frame(welcome());
    if (in_room) worker.frame(room_message());
    (void)pump_at(net, now);
    (void)worker.sent();
    return worker;
}

}  // namespace dunavrel_client::net::testing
