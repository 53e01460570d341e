// The pump: once a frame, the worker's events through the message rules, the link states on
// top of them (the resume schedule, the end-of-link reasons, the match server's move) and the
// events the game hears.
#include <chrono>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "client/src/link/net/inputs.hpp"
#include "client/src/link/net/net.hpp"

namespace dunavrel_client::net {

NetEvent::NetEvent() = default;
template <class E>
    requires(dunavrel_core::IS_ALTERNATIVE<E, NetEvent::Value>)
NetEvent::NetEvent(E e) : value(std::in_place_type<E>, std::move(e)) {}
NetEvent::NetEvent(const NetEvent& other) = default;
NetEvent::NetEvent(NetEvent&& other) noexcept = default;
NetEvent& NetEvent::operator=(const NetEvent& other) = default;
NetEvent& NetEvent::operator=(NetEvent&& other) noexcept = default;
NetEvent::~NetEvent() = default;
bool operator==(const NetEvent&, const NetEvent&) = default;

// The event of each kind, made here once for every file that publishes one.
template NetEvent::NetEvent(NetEvent::Welcome);
template NetEvent::NetEvent(NetEvent::Resumed);
template NetEvent::NetEvent(NetEvent::Reconnecting);
template NetEvent::NetEvent(NetEvent::RoomUpdate);
template NetEvent::NetEvent(NetEvent::RoomLeft);
template NetEvent::NetEvent(NetEvent::MatchStarted);
template NetEvent::NetEvent(NetEvent::FullState);
template NetEvent::NetEvent(NetEvent::EventUpdate);
template NetEvent::NetEvent(NetEvent::DeltaState);
template NetEvent::NetEvent(NetEvent::CampaignState);
template NetEvent::NetEvent(NetEvent::CampaignNode);
template NetEvent::NetEvent(NetEvent::RoomMap);
template NetEvent::NetEvent(NetEvent::Queue);
template NetEvent::NetEvent(NetEvent::Matched);
template NetEvent::NetEvent(NetEvent::RankUpdate);
template NetEvent::NetEvent(NetEvent::MoveToRoom);
template NetEvent::NetEvent(NetEvent::Invite);
template NetEvent::NetEvent(NetEvent::Request);
template NetEvent::NetEvent(NetEvent::Emote);
template NetEvent::NetEvent(NetEvent::Ended);

static_assert(std::is_nothrow_move_constructible_v<NetEvent::Value> &&
              std::is_nothrow_move_assignable_v<NetEvent::Value>);

namespace {

using dunavrel_protocol::CloseCode;
using dunavrel_protocol::LinkEvent;
using dunavrel_protocol::LinkOutput;
using dunavrel_protocol::ServerErrorKind;

constexpr double KEEP_ALIVE_SECS = 1.0;
constexpr double FIRST_ATTEMPT_SECS = 0.5;
constexpr double ATTEMPT_GAP_SECS = 1.0;
constexpr double GIVE_UP_SECS = 60.0;
constexpr double SHORT_RETRY_SECS = 3.0;
constexpr uint8_t NO_CLOSE_CODE = 255;

void send_on_link(Net& net, std::vector<std::vector<uint8_t>>& frames) {
    if (!net.link) return;
    for (auto& frame : frames) (void)net.link->to_worker.send(std::move(frame));
}

void write_logs(const LinkOutput& out) {
    for (const auto& line : out.log) {
        std::string_view text = line.text;
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (line.level == dunavrel_protocol::LinkLogLevel::Info)
            net_log()->info("{}", text);
        else
            net_log()->warn("{}", text);
    }
}

void ended(Net& net, DisconnectReason reason, std::vector<NetEvent>& events) {
    net.last_error = reason;
    events.push_back(NetEvent{NetEvent::Ended{reason}});
}

// The short retry after a resumable loss of an open link outside a room.
void short_retry(Net& net, double now) {
    net.retry_at = now + SHORT_RETRY_SECS + (net.retry_at - now - RETRY_SECS);
}

void enter_reconnection(Net& net, double now, std::vector<NetEvent>& events) {
    net.link_state = LINK_RESUMING;
    net.lost_at = now;
    net.next_attempt_at = now + FIRST_ATTEMPT_SECS;
    events.push_back(NetEvent{NetEvent::Reconnecting{}});
}

// The end of the link: the reason by the link state and the server's close code.
void link_ended(Net& net, double now, std::vector<NetEvent>& events) {
    const uint8_t code = net.link ? net.link->close_code : NO_CLOSE_CODE;
    net.link.reset();
    net.link_up = false;
    // The rules keep the room, the identity and the queue for a resume; the phase goes down.
    net.rules.phase = dunavrel_protocol::LinkPhase::Down;
    net.rules.close_reason.reset();
    if (net.link_state == LINK_RESUMING) return;
    const uint8_t state = net.link_state;
    const bool resumable_place = state == LINK_OPEN && room(net) && has_session_id(net);
    if (code == NO_CLOSE_CODE) {
        if (state == LINK_CONNECTING) {
            lose_server_link(net, {dunavrel_protocol::DisconnectKind::Unreachable}, events);
        } else if (resumable_place) {
            enter_reconnection(net, now, events);
        } else {
            lose_server_link(net, {dunavrel_protocol::DisconnectKind::Lost}, events);
            if (state == LINK_OPEN) short_retry(net, now);
        }
        return;
    }
    const bool resumable = code == 1 || code >= 4;
    if (resumable && resumable_place) {
        enter_reconnection(net, now, events);
        return;
    }
    lose_server_link(net, {dunavrel_protocol::DisconnectKind::Closed, {}, CloseCode{code}}, events);
    if (state == LINK_OPEN && resumable) short_retry(net, now);
}

// A match found on another server: the session here ends, the ticket waits for the new link.
void move_to_match_server(Net& net, const std::string& address, const std::string& ticket,
                          std::vector<NetEvent>& events) {
    const std::string name = net.rules.config.name;
    const auto token = net.rules.config.token;
    const double matched_at = net.matched_at;
    const uint8_t matched_mode = net.matched_mode;
    close_server_link(net);
    net.server_url = ws_link::normalize_server_address(address);
    net.rules.config.name = name;
    net.rules.config.token = token;
    net.matched_at = matched_at;
    net.matched_mode = matched_mode;
    pending(net).push_back(ClientMsg{ClientMsg::Claim{ticket}});
    start_server_link(net, LINK_CONNECTING);
    if (!net.link) {
        net.link_state = LINK_IDLE;
        ended(net, {dunavrel_protocol::DisconnectKind::Unreachable}, events);
    }
}

// A state made into its event where it is kept: a state is large, and each move on the way
// (into a temporary, into the argument, into the list) costs as much as the first.
template <class E, class M>
void publish_state(std::vector<NetEvent>& events, M&& state) {
    events.emplace_back().value.emplace<E>(std::forward<M>(state));
}

// A server message the rules passed on, as the game's event.
struct Publish {
    Net& net;
    double now;
    std::vector<NetEvent>& events;

    void operator()(const ServerMsg::Welcome&) const {}
    void operator()(const ServerMsg::Room& m) const {
        events.push_back({NetEvent::RoomUpdate{m.room}});
    }
    void operator()(const ServerMsg::RoomLeft&) const {
        net.room_map.reset();
        events.push_back({NetEvent::RoomLeft{}});
    }
    void operator()(const ServerMsg::Error&) const {}
    void operator()(const ServerMsg::MatchStart& m) const {
        events.push_back({NetEvent::MatchStarted{m.player}});
    }
    // The states move on into their events: the rules' output is the pump's own.
    void operator()(ServerMsg::FullState&& m) const {
        publish_state<NetEvent::FullState>(events, std::move(m));
    }
    void operator()(ServerMsg::Update&& m) const {
        publish_state<NetEvent::EventUpdate>(events, std::move(m));
    }
    void operator()(const ServerMsg::Pong&) const {}
    void operator()(const ServerMsg::Closing&) const {}
    void operator()(const ServerMsg::Queue& m) const {
        events.push_back({NetEvent::Queue{m.status}});
    }
    void operator()(const ServerMsg::MatchFound& m) const {
        net.rules.queue.reset();
        net.rules.ranked_result.reset();
        net.matched_at = now;
        net.matched_mode = static_cast<uint8_t>(m.mode);
        events.push_back({NetEvent::Matched{}});
    }
    void operator()(const ServerMsg::RankedResult&) const {
        events.push_back({NetEvent::RankUpdate{}});
    }
    void operator()(const ServerMsg::ServerNote& m) const {
        events.push_back({NetEvent::MoveToRoom{m.text}});
    }
    void operator()(const ServerMsg::Invite& m) const { events.push_back({NetEvent::Invite{m}}); }
    void operator()(const ServerMsg::Social& m) const {
        events.push_back({NetEvent::Request{m.note}});
    }
    void operator()(ServerMsg::Delta&& m) const {
        publish_state<NetEvent::DeltaState>(events, std::move(m));
    }
    void operator()(ServerMsg::CampaignState&& m) const {
        publish_state<NetEvent::CampaignState>(events, std::move(m));
    }
    void operator()(const ServerMsg::StatusNote& m) const {
        events.push_back({NetEvent::CampaignNode{m}});
    }
    void operator()(const ServerMsg::MapData& m) const {
        net.room_map = m;
        events.push_back({NetEvent::RoomMap{m}});
    }
    void operator()(const ServerMsg::Emote& m) const {
        events.push_back({NetEvent::Emote{m.emote, m.player}});
    }
};

// What the rules made of one frame, carried out on the link and told to the game.
void carry_out(Net& net, LinkOutput& out, double now, std::vector<NetEvent>& events) {
    write_logs(out);
    const uint8_t state_before = net.link_state;
    std::optional<std::string> ticket;
    for (LinkEvent& e : out.publish) {
        if (auto* msg = std::get_if<ServerMsg>(&e.value)) {
            if (const auto* found = std::get_if<ServerMsg::MatchFound>(&msg->value))
                ticket = found->ticket;
            std::visit(Publish{net, now, events}, std::move(msg->value));
        } else if (const auto* opened = std::get_if<LinkEvent::Connected>(&e.value)) {
            net.link_up = true;
            net.link_state = LINK_OPEN;
            net.welcome_number = net.rules.session_number;
            if (net.rules.account)
                net.welcome_text = net.rules.account->second;
            else
                net.welcome_text.reset();
            const bool resumed = state_before == LINK_RESUMING;
            events.push_back(resumed && opened->resumed ? NetEvent{NetEvent::Resumed{}}
                                                        : NetEvent{NetEvent::Welcome{}});
        } else if (const auto* failed = std::get_if<LinkEvent::Failed>(&e.value)) {
            const DisconnectReason& reason = failed->reason;
            if (reason.kind == dunavrel_protocol::DisconnectKind::SeatLost) {
                // The welcome of a resume that came too late: a fresh session, the seat gone.
                net.link_up = true;
                net.link_state = LINK_OPEN;
                net.rules.match_running = false;
                net.welcome_number = net.rules.session_number;
            }
            // A keeper's link without a room does not report that the server is full.
            if (reason.kind == dunavrel_protocol::DisconnectKind::Server &&
                reason.error.kind == ServerErrorKind::Unavailable && net.keep_open && !room(net))
                continue;
            ended(net, reason, events);
        }
    }
    if (net.link && net.rules.close_reason) net.link->close_code = net.rules.close_reason->code;
    send_on_link(net, out.send);
    if (out.reconnect_to && ticket) move_to_match_server(net, *out.reconnect_to, *ticket, events);
}

using Awaited = LockStep::Awaited;

// The worker's next event: in lock step with a reply owed, waited for within the timeout, the
// link marked stalled when none came.
std::optional<WorkerEvent> next_worker_event(Net& net) {
    auto event = net.link->from_worker.try_receive();
    LockStep& lock = net.lock_step;
    if (event || !lock.on || lock.awaited == Awaited::None) return event;
    const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(lock.timeout_secs));
    event = net.link->from_worker.receive_until(std::chrono::steady_clock::now() + wait);
    if (!event) lock.stalled = true;
    return event;
}

// Whether the frame is the server's Pong to the keep-alive of `ms`.
bool pong_of(std::span<const uint8_t> frame, uint64_t ms) {
    const auto msg = dunavrel_protocol::decode_server_msg(frame);
    if (!msg) return false;
    const auto* pong = std::get_if<ServerMsg::Pong>(&msg->value);
    return pong != nullptr && pong->ms == ms;
}

// Whether the event is the reply lock step waits for, the end of the link answering every wait.
bool answers(Awaited awaited, const WorkerEvent& event, bool pong) {
    if (std::holds_alternative<WorkerEvent::Closed>(event.value)) return awaited != Awaited::None;
    switch (awaited) {
        case Awaited::Opening:
            return std::holds_alternative<WorkerEvent::Connected>(event.value);
        case Awaited::FirstFrame:
            return std::holds_alternative<WorkerEvent::Frame>(event.value);
        case Awaited::Pong:
            return pong;
        case Awaited::None:
            return false;
    }
    return false;
}

}  // namespace

bool pump_server_messages(Net& net, double now, std::vector<NetEvent>& events) {
    if (!net.link && net.link_state != LINK_RESUMING) return false;
    net.now = now;
    LockStep& lock = net.lock_step;
    LinkOutput out;  // every frame's, its lists keeping their room from one frame to the next
    while (net.link) {
        auto event = next_worker_event(net);
        if (lock.stalled) return true;
        if (!event) break;
        const Awaited awaited = lock.on ? lock.awaited : Awaited::None;
        bool pong = false;
        if (std::holds_alternative<WorkerEvent::Connected>(event->value)) {
            net.rules.resuming = net.link_state == LINK_RESUMING && has_session_id(net);
            LinkOutput opened = dunavrel_protocol::link_opened(net.rules);
            write_logs(opened);
            send_on_link(net, opened.send);
            if (awaited == Awaited::Opening) lock.awaited = Awaited::FirstFrame;
        } else if (auto* frame = std::get_if<WorkerEvent::Frame>(&event->value)) {
            pong = awaited == Awaited::Pong && pong_of(frame->bytes, lock.pong_ms);
            dunavrel_protocol::link_frame(net.rules, net.server_maps, frame->bytes, now, out);
            carry_out(net, out, now, events);
        } else {
            link_ended(net, now, events);
        }
        if (!answers(awaited, *event, pong)) continue;
        // The reply of this frame: what came after it is the next frame's. A new link started
        // meanwhile keeps the wait for its own opening.
        if (lock.awaited == awaited) lock.awaited = Awaited::None;
        break;
    }
    const bool keep_alive_due =
        lock.on ? lock.awaited == Awaited::None : now - net.last_keepalive_at >= KEEP_ALIVE_SECS;
    if (net.link_up && net.link && keep_alive_due) {
        net.last_keepalive_at = now;
        const uint64_t ms = dunavrel_protocol::keep_alive_ms(now);
        encode_client_message(net.link, ClientMsg{ClientMsg::KeepAlive{ms}});
        if (lock.on) {
            lock.awaited = Awaited::Pong;
            lock.pong_ms = ms;
        }
    }
    if (net.link_state == LINK_RESUMING && !net.link && now >= net.next_attempt_at) {
        if (now - net.lost_at > GIVE_UP_SECS) {
            lose_server_link(net, {dunavrel_protocol::DisconnectKind::Lost}, events);
        } else {
            net.next_attempt_at = now + ATTEMPT_GAP_SECS;
            start_server_link(net, LINK_RESUMING);
        }
    }
    return true;
}

}  // namespace dunavrel_client::net
