// Bounded waits on a running link's events, and a count of the link's worker threads.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "client/src/link/net/link.hpp"
#include "client/src/link/net/net.hpp"

namespace dunavrel_client::net::testing {

inline constexpr auto LINK_DEADLINE = std::chrono::seconds(5);

// The link's events until `Closed` (included) or `stop_after` events, at most the deadline.
inline std::vector<WorkerEvent> events_until_closed(ServerLink& link, size_t stop_after = 1000) {
    std::vector<WorkerEvent> out;
    const auto until = std::chrono::steady_clock::now() + LINK_DEADLINE;
    while (std::chrono::steady_clock::now() < until && out.size() < stop_after) {
        if (auto event = link.from_worker.try_receive()) {
            out.push_back(std::move(*event));
            if (std::holds_alternative<WorkerEvent::Closed>(out.back().value)) break;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return out;
}

// Waits for the worker's `Connected`; false when another event or nothing came first.
inline bool wait_connected(ServerLink& link) {
    const auto events = events_until_closed(link, 1);
    return events.size() == 1 && std::holds_alternative<WorkerEvent::Connected>(events[0].value);
}

// Starts a link to `address` and waits for its worker's `Connected`.
inline bool start_connected(Net& net, const std::string& address) {
    net.server_url = address;
    start_server_link(net, LINK_CONNECTING);
    return net.link && wait_connected(*net.link);
}

inline size_t worker_threads() {
    size_t count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == WORKER_THREAD) ++count;
    }
    return count;
}

// Waits, at most the deadline, for every worker thread to end: its body, then the thread.
inline bool workers_gone() {
    const auto until = std::chrono::steady_clock::now() + LINK_DEADLINE;
    if (!ws_link::wait_detached(
            std::chrono::duration_cast<std::chrono::milliseconds>(LINK_DEADLINE)))
        return false;
    while (worker_threads() > 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::vector<uint8_t> frame_bytes(const WorkerEvent& event) {
    const auto* frame = std::get_if<WorkerEvent::Frame>(&event.value);
    return frame ? frame->bytes : std::vector<uint8_t>{};
}

inline size_t count_frames(const std::vector<WorkerEvent>& events) {
    size_t n = 0;
    for (const auto& e : events) n += std::holds_alternative<WorkerEvent::Frame>(e.value);
    return n;
}

}  // namespace dunavrel_client::net::testing
