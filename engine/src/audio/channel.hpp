// A bounded single-producer single-consumer channel: how the game and the audio thread talk.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace dunavrel_engine::audio {

// Exactly one thread pushes and exactly one thread pops. Neither side blocks or allocates
// after construction, so the audio callback may use it.
template <class T>
class SpscChannel {
  public:
    // Holds at most `capacity` values at once.
    explicit SpscChannel(size_t capacity) : slots_(capacity + 1) {}
    SpscChannel(const SpscChannel&) = delete;
    SpscChannel& operator=(const SpscChannel&) = delete;

    // Producer side. On a full channel the value is left in `value` and false is returned.
    bool try_push(T& value) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        const size_t next = advance(tail);
        if (next == head_.load(std::memory_order_acquire)) return false;
        slots_[tail] = std::move(value);
        tail_.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side.
    std::optional<T> try_pop() {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
        std::optional<T> out(std::move(slots_[head]));
        // Leave a moved-from husk behind: it owns nothing, so the producer may overwrite it.
        slots_[head] = T{};
        head_.store(advance(head), std::memory_order_release);
        return out;
    }

  private:
    size_t advance(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

    std::vector<T> slots_;
    alignas(64) std::atomic<size_t> head_{0};
    alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace dunavrel_engine::audio
