// Starting, replacing, closing and losing the game-server link, and the send path.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "client/src/link/net/inputs.hpp"
#include "client/src/link/net/link.hpp"
#include "client/src/link/net/net.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::net {

namespace {

// What a closed link leaves of the rules: the configuration, the account, the catalogue data,
// the seat and the rank record stay, the session goes.
void clear_session(dunavrel_protocol::LinkState& rules) {
    rules.phase = dunavrel_protocol::LinkPhase::Down;
    rules.resuming = false;
    rules.resume_key.reset();
    rules.room.reset();
    rules.queue.reset();
    rules.campaign.reset();
    rules.match_running = false;
    rules.match_detail.reset();
    rules.ping_samples.clear();
    rules.close_reason.reset();
    rules.waiting.clear();
}

}  // namespace

std::vector<ClientMsg>& pending(Net& net) {
    return net.rules.waiting;
}

std::optional<uint32_t> ping_ms(const Net& net) {
    return dunavrel_protocol::link_ping_ms(net.rules);
}

ws_link::Options server_link_options(const Net& net) {
    ws_link::Options options;
    options.limits.message_cap = SERVER_MESSAGE_CAP;
    options.limits.frame_kind = ws_link::FrameKind::Binary;
    options.limits.write_deadline = WRITE_DEADLINE;
    options.trust_file = net.trust_file;
    return options;
}

void start_server_link(Net& net, uint8_t state) {
    net.link_state = state;
    net.link_up = false;
    const auto failed = [&](const std::string& text) {
        net_log()->warn("não abriu a conexão com {}: {}",
                        dunavrel_core::log_text(ws_link::address_for_log(net.server_url)), text);
        net.link.reset();
    };
    auto request = ws_link::request_for(net.server_url);
    if (!request) return failed(request.error());
    auto [frames_out, frames_in] = make_waking_channel<Frame>();
    auto [events_out, events_in] = make_channel<WorkerEvent>();
    // The worker logs; its logger is made here, before the thread, so that the loggers outlast
    // the exit's wait for the thread.
    (void)transport_log();
    // The thread body owns its ends; a start that fails drops them with it.
    auto body = std::make_shared<std::pair<Receiver<Frame>, Sender<WorkerEvent>>>(
        std::move(frames_in), std::move(events_out));
    const auto started = ws_link::spawn_detached(
        WORKER_THREAD, WORKER_STACK_BYTES,
        [request = std::move(*request), options = server_link_options(net), body]() mutable {
            net_worker_main(std::move(request), std::move(options), std::move(body->first),
                            std::move(body->second));
        });
    if (!started) return failed(started.error());
    net.rules.address = net.server_url;
    if (auto parsed = dunavrel_protocol::parse_address(net.server_url))
        net.rules.target = std::move(*parsed);
    else
        net.rules.target.reset();
    // The first address opened is the configured one, unless the screens named another.
    if (net.rules.config.address.empty()) net.rules.config.address = net.server_url;
    // The campaign data is compared with the server's on every campaign state this link reads.
    net.rules.config.catalog_fingerprint = campaign_fingerprint();
    dunavrel_protocol::link_connecting(net.rules);
    net.link.emplace(ServerLink{std::move(frames_out), std::move(events_in), 255});
    if (net.lock_step.asked) net.lock_step.awaited = LockStep::Awaited::Opening;
}

void close_server_link(Net& net) {
    net.link.reset();
    net.lock_step.awaited = LockStep::Awaited::None;
    net.link_state = LINK_IDLE;
    net.link_up = false;
    clear_session(net.rules);
    net.welcome_text.reset();
    net.room_map.reset();
    net.matched_mode = 255;
}

uint32_t retry_jitter_ms(int64_t wall_ns) {
    if (wall_ns < 0) return 0;
    const double sub_second = static_cast<double>(wall_ns % 1'000'000'000);
    const double ms = std::floor(sub_second / 1'000'000'000.0 * 4000.0);
    return static_cast<uint32_t>(std::clamp(ms, 0.0, 3999.0));
}

void lose_server_link(Net& net, DisconnectReason reason, std::vector<NetEvent>& events) {
    const bool keeper_without_room = !net.rules.room && net.keep_open;
    close_server_link(net);
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const auto wall_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count();
    net.retry_at = net.now + RETRY_SECS + retry_jitter_ms(wall_ns) / 1000.0;
    if (reason.kind == DisconnectKind::Closed && reason.close.code == 3)
        net.no_auto_reconnect = true;
    if (keeper_without_room) return;
    net.last_error = reason;
    events.push_back(NetEvent{NetEvent::Ended{reason}});
}

StatusCode status_code(const DisconnectReason& reason) {
    if (reason.kind == DisconnectKind::Server) {
        const auto& e = reason.error;
        uint64_t payload = 0;
        switch (e.kind) {
            case dunavrel_protocol::ServerErrorKind::VersionMismatch:
                payload = e.server;
                break;
            case dunavrel_protocol::ServerErrorKind::QueueCooldown:
                payload = e.secs;
                break;
            case dunavrel_protocol::ServerErrorKind::Banned:
                payload = e.until;
                break;
            default:
                break;
        }
        return {static_cast<uint16_t>(e.kind), payload};
    }
    const auto code = static_cast<uint16_t>(dunavrel_protocol::WIRE_SERVER_ERRORS +
                                            static_cast<uint16_t>(reason.kind));
    return {code, reason.kind == DisconnectKind::Closed ? uint64_t{reason.close.code} : 0};
}

void encode_client_message(std::optional<ServerLink>& link, const ClientMsg& msg) {
    if (!link) return;
    // A worker that has gone drops the frame; the pump hears of it from `Closed`.
    (void)link->to_worker.send(dunavrel_protocol::encode_client_message(msg));
}

void send_to_server(Net& net, ClientMsg msg) {
    // The rules send at once only in session: the phase follows `link_up` here.
    using dunavrel_protocol::LinkPhase;
    if (net.link_up && net.link)
        net.rules.phase = LinkPhase::InSession;
    else if (net.rules.phase == LinkPhase::InSession)
        net.rules.phase = LinkPhase::Open;
    dunavrel_protocol::LinkOutput out;
    dunavrel_protocol::send_to_server(net.rules, std::move(msg), out);
    for (auto& frame : out.send) {
        if (net.link) (void)net.link->to_worker.send(std::move(frame));
    }
}

}  // namespace dunavrel_client::net
