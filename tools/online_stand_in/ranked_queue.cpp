// The stand-in's ranked queue.
#include "tools/online_stand_in/ranked_queue.hpp"

#include <algorithm>
#include <variant>

#include "tools/online_stand_in/game.hpp"

namespace dunavrel_stand_in {

// Assigning by key replaces an earlier entry, so a connection holds at most one place. A client
// that joins again gets a fresh order number and goes behind everyone already waiting.
void RankedQueue::join(size_t connection, const std::vector<dunavrel_core::Mode>& modes) {
    if (modes.empty()) {
        leave(connection);
        return;
    }
    waiting_[connection] = Waiting{modes, 0, joined_++};
}

void RankedQueue::leave(size_t connection) {
    waiting_.erase(connection);
}

bool RankedQueue::queued(size_t connection) const {
    return waiting_.contains(connection);
}

std::optional<QueuePair> RankedQueue::pair_up() {
    // The map runs by connection number, not by arrival, so the order numbers are sorted first. If
    // connection 7 joined before connection 2, the list reads 7, then 2.
    std::vector<std::pair<uint64_t, size_t>> by_order;
    by_order.reserve(waiting_.size());
    for (const auto& [connection, w] : waiting_) by_order.emplace_back(w.order, connection);
    std::ranges::sort(by_order);
    // The earliest client is tried against everyone before the next one gets a turn: with modes X,
    // Y, Y, X in joining order, the first pairs with the fourth, and the middle two wait for
    // another call.
    for (size_t a = 0; a < by_order.size(); ++a)
        for (size_t b = a + 1; b < by_order.size(); ++b) {
            const auto& first = waiting_.at(by_order[a].second).modes;
            const auto& second = waiting_.at(by_order[b].second).modes;
            std::optional<dunavrel_core::Mode> common;
            for (const dunavrel_core::Mode m : first)
                if (std::ranges::find(second, m) != second.end() && (!common || m < *common))
                    common = m;
            if (!common) continue;
            // The pair holds copies because the erases below destroy the entries that `first` and
            // `second` refer to.
            const QueuePair pair{by_order[a].second, by_order[b].second, *common};
            waiting_.erase(pair.first);
            waiting_.erase(pair.second);
            return pair;
        }
    return std::nullopt;
}

bool RankedQueue::tick() {
    for (auto& [connection, w] : waiting_) ++w.ticks;
    // The clock is shared and runs even while nobody waits, so it is not in step with a client's
    // own ticks: one that joined half a second before the wrap hears 0 seconds, then 1 after 90
    // ticks.
    clock_ = (clock_ + 1) % QUEUE_TICKS_PER_SECOND;
    return clock_ == 0 && !waiting_.empty();
}

std::optional<dunavrel_protocol::QueueStatus> RankedQueue::status(size_t connection) const {
    const auto found = waiting_.find(connection);
    if (found == waiting_.end()) return std::nullopt;
    return dunavrel_protocol::QueueStatus{found->second.modes,
                                          found->second.ticks / QUEUE_TICKS_PER_SECOND,
                                          static_cast<uint32_t>(waiting_.size())};
}

std::vector<size_t> RankedQueue::connections() const {
    std::vector<size_t> out;
    out.reserve(waiting_.size());
    for (const auto& [connection, w] : waiting_) out.push_back(connection);
    return out;
}

}  // namespace dunavrel_stand_in

// ---- the live match's queue -----------------------------------------------------------------

namespace dunavrel_stand_in {

using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;

void LiveMatch::send_queue_locked(size_t connection) {
    if (Seat* seat = seat_of(connection))
        send_to(*seat, ServerMsg{ServerMsg::Queue{queue_.status(connection)}});
}

void LiveMatch::queue_heard_locked(size_t connection, const ClientMsg& msg) {
    if (!options_.ranked_queue || started_ || found_) return;
    if (const auto* join = std::get_if<ClientMsg::JoinQueue>(&msg.value)) {
        queue_.join(connection, join->modes);
        // The status goes out before the pairing, since `pair_up` removes both clients and their
        // status would then be empty.
        send_queue_locked(connection);
        const auto pair = queue_.pair_up();
        if (!pair) return;
        found_ = true;
        start_left_ = options_.ranked_start_ticks;
        const ServerMsg found = found_message(pair->mode);
        for (const size_t c : {pair->first, pair->second})
            if (Seat* seat = seat_of(c)) send_to(*seat, found);
        send_room();
        return;
    }
    if (std::holds_alternative<ClientMsg::StopSearch>(msg.value) && queue_.queued(connection)) {
        queue_.leave(connection);
        send_queue_locked(connection);
    }
}

void LiveMatch::queue_tick_locked() {
    if (!options_.ranked_queue) return;
    if (start_left_) {
        // A count of 3 starts the match on the third tick. The guard keeps a count of 0 from being
        // decremented, so it starts on the next tick. Meanwhile the queue stands still and
        // nobody's wait grows.
        if (*start_left_ > 0) --*start_left_;
        if (*start_left_ == 0) {
            start_left_.reset();
            start_locked();
        }
        return;
    }
    if (queue_.tick())
        for (const size_t c : queue_.connections()) send_queue_locked(c);
}

}  // namespace dunavrel_stand_in
