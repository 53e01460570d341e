// What the link's own files share: the worker thread, the link's limits, the retry jitter and the
// system that hands the known maps on.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "client/src/link/net/net.hpp"

namespace dunavrel_client::net {

inline constexpr const char* WORKER_THREAD = "kovarn-net";
inline constexpr size_t WORKER_STACK_BYTES = 2 * 1024 * 1024;
// The largest server message; a larger one ends the session.
inline constexpr size_t SERVER_MESSAGE_CAP = 256 * 1024;
// Each frame sent, the Close of a closing link among them: a server that stops reading cannot
// hold the worker longer.
inline constexpr auto WRITE_DEADLINE = std::chrono::milliseconds(5000);

// The retry jitter in milliseconds, 0-3999, from the wall clock's nanoseconds since 1970.
[[nodiscard]] uint32_t retry_jitter_ms(int64_t wall_ns);
// The thread body: the transport over `ws_link`, then the thread ends.
void net_worker_main(ws_link::Request request, ws_link::Options options, Receiver<Frame> frames,
                     Sender<WorkerEvent> events);
// The limits of the game link.
[[nodiscard]] ws_link::Options server_link_options(const Net& net);
// Hands the menus and matches the maps the link made known (`KnownMaps`): a new table each time
// one arrived. PreUpdate, after `receive_server_messages`.
void publish_known_maps(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::net
