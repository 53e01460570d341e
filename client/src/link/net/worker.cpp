// The worker thread: one connection, waited on together with the frames the game hands over.
#include "client/src/link/net/inputs.hpp"
#include "client/src/link/net/link.hpp"
#include "client/src/link/net/net.hpp"

namespace dunavrel_client::net {

namespace {

// The longest wait on the socket: a frame queued by the game raises the channel's event, which
// ends the wait at once, so this only bounds a wait that nothing ends.
constexpr auto READ_WAIT = std::chrono::milliseconds(100);

// The loop over an open connection; the text of the error that ended it, if any.
std::optional<std::string> transport_loop(ws_link::Connection& connection, Receiver<Frame>& frames,
                                          Sender<WorkerEvent>& events) {
    std::vector<Frame> outgoing;
    for (;;) {
        outgoing.clear();
        const bool game_there = frames.take_all(outgoing);
        for (const Frame& frame : outgoing) {
            if (auto sent = connection.send(frame); !sent) return sent.error();
        }
        if (!game_there) {
            connection.close();
            return std::nullopt;
        }
        auto got = connection.poll(READ_WAIT, frames.wake());
        if (!got) return got.error();
        switch (got->got) {
            case ws_link::Got::Binary:
                if (!events.send(WorkerEvent{WorkerEvent::Frame{std::move(got->payload)}}))
                    return std::nullopt;
                break;
            case ws_link::Got::Closed:
                return std::nullopt;
            case ws_link::Got::Text:
            case ws_link::Got::Nothing:
                break;
        }
    }
}

}  // namespace

void net_worker_main(ws_link::Request request, ws_link::Options options, Receiver<Frame> frames,
                     Sender<WorkerEvent> events) {
    std::optional<std::string> failure;
    {
        ws_link::Connection connection;
        if (auto opened = connection.open(request, options); !opened) {
            failure = opened.error();
        } else {
            // A game that has already let go still gets its Close frame from the loop.
            (void)events.send(WorkerEvent{WorkerEvent::Connected{}});
            failure = transport_loop(connection, frames, events);
        }
    }
    if (failure) transport_log()->info("conexão encerrada: {}", *failure);
    (void)events.send(WorkerEvent{WorkerEvent::Closed{}});
}

}  // namespace dunavrel_client::net
