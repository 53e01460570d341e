// The channels between the game and the link's worker thread, the frames and worker events they
// carry, and the game's side of one worker. Included through net.hpp, after the WebSocket
// client whose wake event a waiting receiver uses.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace dunavrel_client::net {

// One end each of an unbounded first-in-first-out channel; the sender never blocks, the
// receiver only when it asks to wait, and each side sees when the other has let go of its end.
template <class T>
struct ChannelState {
    std::mutex lock;
    std::condition_variable ready;  // an item came or the sender let go
    std::deque<T> items;
    bool sender_alive = true;
    bool receiver_alive = true;
    // Raised by every send and by the sender letting go, for a receiver that waits on a socket.
    std::shared_ptr<const ws_link::Wake> wake;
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
        {
            const std::scoped_lock guard(state_->lock);
            if (!state_->receiver_alive) return false;
            state_->items.push_back(std::move(item));
        }
        state_->ready.notify_all();
        if (state_->wake) state_->wake->raise();
        return true;
    }

  private:
    void release() {
        if (!state_) return;
        {
            const std::scoped_lock guard(state_->lock);
            state_->sender_alive = false;
        }
        state_->ready.notify_all();
        if (state_->wake) state_->wake->raise();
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
    // The oldest item, waiting for one until `deadline` at most; none when the time is up or
    // the sender let go with nothing left.
    std::optional<T> receive_until(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock guard(state_->lock);
        state_->ready.wait_until(
            guard, deadline, [this] { return !state_->items.empty() || !state_->sender_alive; });
        std::optional<T> out;
        if (!state_->items.empty()) {
            out.emplace(std::move(state_->items.front()));
            state_->items.pop_front();
        }
        return out;
    }
    // The event the senders raise, for a channel made by make_waking_channel; else null.
    [[nodiscard]] const ws_link::Wake* wake() const { return state_->wake.get(); }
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
// The same with the wake event a receiver waiting on a socket needs.
template <class T>
std::pair<Sender<T>, Receiver<T>> make_waking_channel() {
    auto state = std::make_shared<ChannelState<T>>();
    state->wake = std::make_shared<const ws_link::Wake>();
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

}  // namespace dunavrel_client::net
