// The stand-in's ranked queue: the clients that queue for modes, the seconds each has waited on
// the match's clock, and the pairing of two queued clients that share a mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_stand_in {

inline constexpr uint32_t QUEUE_TICKS_PER_SECOND = 60;

// Two queued clients, by connection, and the mode they were matched in.
struct QueuePair {
    size_t first = 0, second = 0;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    friend bool operator==(const QueuePair&, const QueuePair&) = default;
};

class RankedQueue {
  public:
    // A client queues (again: its modes and wait start anew); an empty list leaves the queue.
    void join(size_t connection, const std::vector<dunavrel_core::Mode>& modes);
    void leave(size_t connection);
    [[nodiscard]] bool queued(size_t connection) const;
    [[nodiscard]] size_t size() const { return waiting_.size(); }

    // The first two queued clients, in the order they joined, that share a mode, with the
    // lowest mode they share; both leave the queue. None while no two do.
    [[nodiscard]] std::optional<QueuePair> pair_up();

    // One tick of the clock: true on the ticks that end a whole second of the queue's life,
    // when every queued client hears its status.
    bool tick();
    // What the connection hears: its modes, its whole seconds waited and the queue's size.
    [[nodiscard]] std::optional<dunavrel_protocol::QueueStatus> status(size_t connection) const;
    [[nodiscard]] std::vector<size_t> connections() const;

  private:
    struct Waiting {
        std::vector<dunavrel_core::Mode> modes;
        uint32_t ticks = 0;
        uint64_t order = 0;
    };
    std::map<size_t, Waiting> waiting_;
    uint64_t joined_ = 0;
    uint32_t clock_ = 0;
};

}  // namespace dunavrel_stand_in
