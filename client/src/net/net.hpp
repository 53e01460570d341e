// The game-server link: one connection at a time on its own thread ("kovarn-net"), reached
// through two channels (frames out, worker events back), and the link's side of `net::Net`.
// The message rules are the protocol's `LinkState` (`rules`); the link states 0-3, the keeper's
// flags and the retry times sit on top of it here.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/ws_link/ws_link.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/client_msg.hpp"

namespace dunavrel_client::net {

using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::DisconnectReason;

// One end each of an unbounded first-in-first-out channel; neither side ever blocks, and each
// side sees when the other has let go of its end.
template <class T>
struct ChannelState {
    std::mutex lock;
    std::deque<T> items;
    bool sender_alive = true;
    bool receiver_alive = true;
};

template <class T>
class Sender {
  public:
    explicit Sender(std::shared_ptr<ChannelState<T>> state) : state_(std::move(state)) {}
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender&& other) noexcept {
        release();
        state_ = std::move(other.state_);
        return *this;
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;
    ~Sender() { release(); }

    // False when the receiver has gone; the item is then dropped.
    bool send(T item) {
        const std::scoped_lock guard(state_->lock);
        if (!state_->receiver_alive) return false;
        state_->items.push_back(std::move(item));
        return true;
    }

  private:
    void release() {
        if (!state_) return;
        const std::scoped_lock guard(state_->lock);
        state_->sender_alive = false;
    }
    std::shared_ptr<ChannelState<T>> state_;
};

template <class T>
class Receiver {
  public:
    explicit Receiver(std::shared_ptr<ChannelState<T>> state) : state_(std::move(state)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
        release();
        state_ = std::move(other.state_);
        return *this;
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { release(); }

    // The oldest item, without waiting.
    std::optional<T> try_receive() {
        std::optional<T> out;
        const std::scoped_lock guard(state_->lock);
        if (!state_->items.empty()) {
            out.emplace(std::move(state_->items.front()));
            state_->items.pop_front();
        }
        return out;
    }
    // Every waiting item, oldest first, and whether the sender is still there.
    bool take_all(std::vector<T>& out) {
        const std::scoped_lock guard(state_->lock);
        for (T& item : state_->items) out.push_back(std::move(item));
        state_->items.clear();
        return state_->sender_alive;
    }

  private:
    void release() {
        if (!state_) return;
        const std::scoped_lock guard(state_->lock);
        state_->receiver_alive = false;
        state_->items.clear();
    }
    std::shared_ptr<ChannelState<T>> state_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
    auto state = std::make_shared<ChannelState<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

using Frame = std::vector<uint8_t>;

// What the worker tells the game, in this order over a link's life.
struct WorkerEvent {
    struct Connected {
        friend bool operator==(const Connected&, const Connected&) = default;
    };
    struct Frame {
        std::vector<uint8_t> bytes;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    struct Closed {
        friend bool operator==(const Closed&, const Closed&) = default;
    };
    std::variant<Connected, Frame, Closed> value;
    friend bool operator==(const WorkerEvent&, const WorkerEvent&) = default;
};

// The game side of one worker.
struct ServerLink {
    Sender<Frame> to_worker;
    Receiver<WorkerEvent> from_worker;  // locked for each receive, never waited on
    uint8_t close_code = 255;           // the server's announced close code; 255 none
};

// What the link publishes to the game; the pump's other events join these.
struct NetEvent {
    struct Ended {
        DisconnectReason reason{};
        friend bool operator==(const Ended&, const Ended&) = default;
    };
    std::variant<Ended> value;
    friend bool operator==(const NetEvent&, const NetEvent&) = default;
};

inline constexpr const char* WORKER_THREAD = "kovarn-net";
inline constexpr size_t WORKER_STACK_BYTES = 2 * 1024 * 1024;
// The largest server message; a larger one ends the session.
inline constexpr size_t SERVER_MESSAGE_CAP = 256 * 1024;
inline constexpr double RETRY_SECS = 30.0;

enum LinkStateValue : uint8_t {
    LINK_IDLE = 0,
    LINK_CONNECTING = 1,
    LINK_OPEN = 2,
    LINK_RESUMING = 3
};

// The link's side of the net module's resource.
struct Net {
    std::optional<ServerLink> link;
    std::string server_url;  // normalized; what the next start opens
    // The message rules: `rules.config.name` is the player name, `rules.config.token` the
    // account token, `rules.waiting` the pending queue, `rules.room` the room,
    // `rules.resume_key` the session identity, `rules.ping_samples` the ping.
    dunavrel_protocol::LinkState rules;
    std::optional<DisconnectReason> last_error;
    uint8_t link_state = LINK_IDLE;
    bool link_up = false;  // with `rules.phase` InSession: messages go out at once
    bool keep_open = false;
    bool no_auto_reconnect = false;
    double retry_at = 0.0;
    double lost_at = 0.0;
    double next_attempt_at = 0.0;
    double last_keepalive_at = 0.0;
    double now = 0.0;
    uint8_t matched_mode = 255;
    // The certificate file that verifies wss:// servers; empty: the system's trust roots.
    std::string trust_file;
};

[[nodiscard]] std::vector<ClientMsg>& pending(Net& net);
[[nodiscard]] std::optional<uint32_t> ping_ms(const Net& net);

// Opens a worker for `server_url` (state 1 fresh, 3 resuming), replacing any link; a failure
// is logged and leaves no link.
void start_server_link(Net& net, uint8_t state);
// Ends the link, if any, and clears the session; the error, the retry time, the keeper's flags,
// the address, the name and the token stay.
void close_server_link(Net& net);
// Ends the link after a failure: the retry time, the reason, its `Ended` event.
void lose_server_link(Net& net, DisconnectReason reason, std::vector<NetEvent>& events);
// The retry jitter in milliseconds, 0-3999, from the wall clock's nanoseconds since 1970.
[[nodiscard]] uint32_t retry_jitter_ms(int64_t wall_ns);

// The thread body: the transport over `ws_link`, then the thread ends.
void net_worker_main(ws_link::Request request, ws_link::Options options, Receiver<Frame> frames,
                     Sender<WorkerEvent> events);
// The limits of the game link.
[[nodiscard]] ws_link::Options server_link_options(const Net& net);

// Encodes the message and hands it to the worker; dropped without a link.
void encode_client_message(std::optional<ServerLink>& link, const ClientMsg& msg);
// Every screen's and system's send: at once while the link is up, else queued (inputs and
// keep-alives dropped).
void send_to_server(Net& net, ClientMsg msg);

}  // namespace dunavrel_client::net
