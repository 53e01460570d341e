// The link's handling of each server message, its sending rules and its clock.
#include "protocol/src/link/link_state.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>
#include <utility>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_protocol {

namespace {

constexpr std::string_view BAD_FRAME = " mensagem do servidor inválida: ";
constexpr std::string_view FRAME_TOO_LONG = " mensagem do servidor longa demais: ";
constexpr std::string_view OTHER_CATALOGUE = "as fases deste cliente não são as do servidor";
constexpr std::string_view MATCH_FOUND_REFUSED = "MatchFound recusado: ";
constexpr std::string_view TOKEN_HELD_BACK =
    "conta não enviada: a ligação não é wss:// nem local: ";

void warn(LinkOutput& out, std::string text) {
    out.log.push_back({LinkLogLevel::Warning, std::move(text)});
}

void publish(LinkOutput& out, LinkEvent::Failed failed) {
    out.publish.push_back({std::move(failed)});
}

// Remembers the reason as the link's last failure and publishes it, but leaves the phase alone: a
// failure reported through here does not by itself end the session.
void fail(LinkState& link, LinkOutput& out, DisconnectReason reason) {
    link.last_failure = reason;
    publish(out, LinkEvent::Failed{reason});
}

// wss above ws; an address that does not parse is weaker than both.
int scheme_strength(const std::expected<ServerAddress, AddressError>& address) {
    // The order is all that counts: a move from ws to wss compares 2 >= 1 and passes, one from wss
    // to ws compares 1 >= 2 and does not.
    if (!address) return 0;
    return address->scheme == "wss" ? 2 : 1;
}

// Shared by `RoomLeft` and the end of a session. The room and the ranked result are not touched
// here; each caller decides on those.
void drop_match_data(LinkState& link) {
    link.match_running = false;
    link.match_player = 0;
    link.match_detail.reset();
}

// The end of a session: everything the link kept of it goes.
void end_session(LinkState& link) {
    // The configuration, the address with its parsed target and `last_failure` stay, so the link
    // can still be opened again.
    link.resuming = false;
    link.resume_key.reset();
    link.account.reset();
    link.room.reset();
    link.queue.reset();
    link.campaign.reset();
    drop_match_data(link);
    link.ranked_result.reset();
    link.ping_samples.clear();
    link.waiting.clear();
    // Minus infinity makes the elapsed time infinite, so the first tick of the next session sends
    // a keep-alive at once.
    link.last_keep_alive = -std::numeric_limits<double>::infinity();
}

// Encodes without looking at the phase. `link_opened` relies on that, as its Hello has to leave
// before the link is in session; other messages go through `send_to_server`, which checks.
void send_now(LinkOutput& out, const ClientMsg& msg) {
    out.send.push_back(encode_client_message(msg));
}

// Opens the session. If a resume was asked for and the server did not grant it, the old room is
// forgotten and `SeatLost` is published in place of `Connected`; the link is in session all the
// same, under the new key.
void on_welcome(LinkState& link, const ServerMsg::Welcome& m, LinkOutput& out) {
    link.phase = LinkPhase::InSession;
    link.resume_key = m.key;
    link.session_number = m.id;
    link.account = m.account;
    if (link.resuming && !m.resumed) {
        link.room.reset();
        fail(link, out, {DisconnectKind::SeatLost, {}});
    } else {
        out.publish.push_back({LinkEvent::Connected{m.resumed}});
    }
    // Cleared only after the test above has read it. The messages held back since before the
    // session then go out in the order they were queued, the claim of a redirected match among
    // them; without the clear, the next Welcome would send them again.
    link.resuming = false;
    for (const ClientMsg& msg : link.waiting) send_now(out, msg);
    link.waiting.clear();
}

// `now` is in seconds and the message's `ms` in milliseconds of the same clock: at 12.5 s a Pong
// with 12460 gives 12500 - 12460 = 40. A stamp ahead of the clock counts as 0.
void on_pong(LinkState& link, const ServerMsg::Pong& m, double now) {
    const double rtt = std::round(std::max(now * 1000.0 - static_cast<double>(m.ms), 0.0));
    const double max = std::numeric_limits<uint32_t>::max();
    // `std::max` above lets a NaN through, and converting a NaN or a value beyond the range to an
    // integer is undefined, hence the test and the cap before the cast.
    const uint32_t sample = std::isnan(rtt) ? 0 : static_cast<uint32_t>(std::min(rtt, max));
    link.ping_samples.push_back(sample);
    // The oldest sample sits at the front, so the list slides over the latest `PING_SAMPLES`
    // replies.
    if (link.ping_samples.size() > PING_SAMPLES) link.ping_samples.erase(link.ping_samples.begin());
}

// Claims the ticket either on the server named in the message, after a reconnection, or on the
// present connection. Both paths publish the message here themselves, which is why `Apply` does
// not pass it on.
void on_match_found(LinkState& link, const ServerMsg::MatchFound& m, LinkOutput& out) {
    ClientMsg claim{ClientMsg::Claim{m.ticket}};
    if (m.server) {
        const std::string target = complete_server_address(*m.server);
        // A redirect never leaves the configured host nor drops to a weaker scheme; each
        // address is read once, by the parser the connection uses.
        const auto to = parse_address(target);
        // The host is compared with the configured address, so a chain of redirects cannot drift
        // away from it, while the scheme is compared with the address in use: once on wss, a later
        // ws target is refused. Port and path may differ.
        const auto configured = parse_address(complete_server_address(link.config.address));
        if (to && configured && to->host == configured->host &&
            scheme_strength(to) >= scheme_strength(parse_address(link.address))) {
            // The address and its parsed form change together, because `link_opened` decides on
            // the token from `target`.
            link.address = target;
            link.target = *to;
            link.phase = LinkPhase::Connecting;
            // The Hello to the new server carries no resume key. The claim waits in the queue
            // until that server's Welcome.
            link.resuming = false;
            link.close_reason.reset();
            link.waiting.push_back(std::move(claim));
            out.reconnect_to = target;
            out.publish.push_back({ServerMsg{m}});
            return;
        }
        // A server's text: escaped and cut for the log, and logged once however often it comes.
        if (link.refused_redirect != *m.server) {
            link.refused_redirect = *m.server;
            warn(out, std::string(MATCH_FOUND_REFUSED) + dunavrel_core::log_text(*m.server));
        }
    }
    // Reached without a server in the message or with a refused one: the ticket is then claimed
    // over the current connection, or queued if the link is not in session.
    send_to_server(link, std::move(claim), out);
    out.publish.push_back({ServerMsg{m}});
}

// Accepts a map only if its body reads, the id computed from it equals the key sent, and the map
// is already known or can be built and registered. Every other outcome, a full `maps` included,
// ends as `MapRejected`.
void on_map_data(LinkState& link, ServerMaps& maps, const ServerMsg::MapData& m, LinkOutput& out) {
    using namespace dunavrel_core;
    bool accepted = false;
    // Whatever the reader or the builder throws on a server's text is a refusal, like any other
    // map that does not check out.
    try {
        if (const auto doc = read_custom_map(m.body); doc && custom_map_id(*doc) == m.key) {
            // A map sent twice is accepted without a second build and without using up another
            // place in `maps`.
            if (find_custom_map(m.key) != nullptr) {
                accepted = true;
            } else if (!maps.full()) {
                if (auto built = build_custom_map(*doc, campaign_catalog().enemies);
                    built && built->id == m.key) {
                    // Counted only after the registration has returned, so one that throws takes
                    // no place.
                    register_custom_map(std::move(*built));
                    ++maps.registered;
                    accepted = true;
                }
            }
        }
    } catch (const std::exception&) {
        accepted = false;
    }
    if (accepted) {
        out.publish.push_back({ServerMsg{m}});
        return;
    }
    warn(out, "MapData recusado: a chave " + custom_map_id_hex(m.key) + " não bate com o corpo");
    fail(link, out, {DisconnectKind::MapRejected, {}});
}

// What the link does with each message. Each handler says whether the message then goes on to
// the game as it came: it is moved on whole, not copied.
struct Apply {
    LinkState& link;
    ServerMaps& maps;
    LinkOutput& out;
    double now;

    bool operator()(const ServerMsg::Welcome& m) const {
        on_welcome(link, m, out);
        return false;
    }
    bool operator()(const ServerMsg::Room& m) const {
        link.room = m.room;
        // Back in the lobby only the running flag falls; the player number and the match detail
        // stay until the room is left, the session ends or another match starts.
        if (m.room.status == RoomStatus::Lobby) link.match_running = false;
        return true;
    }
    bool operator()(const ServerMsg::RoomLeft&) const {
        link.room.reset();
        link.campaign.reset();
        drop_match_data(link);
        return true;
    }
    bool operator()(const ServerMsg::Error& m) const {
        // A server error reaches the game as a `Failed` event, not as the message itself. Only a
        // version mismatch also drops the room.
        if (m.error.kind == ServerErrorKind::VersionMismatch) link.room.reset();
        fail(link, out, {DisconnectKind::Server, m.error});
        return false;
    }
    bool operator()(const ServerMsg::MatchStart& m) const {
        link.match_running = true;
        link.match_player = m.player;
        link.match_detail = m.detail;
        return true;
    }
    bool operator()(const ServerMsg::Pong& m) const {
        on_pong(link, m, now);
        return false;
    }
    bool operator()(const ServerMsg::Closing& m) const {
        // The reason is only stored here; `link_closed` uses it once the connection has really
        // ended. In the other phases there is no open connection for it to describe.
        if (link.phase == LinkPhase::Open || link.phase == LinkPhase::InSession)
            link.close_reason = m.reason;
        return false;
    }
    bool operator()(const ServerMsg::Queue& m) const {
        link.queue = m.status;
        return true;
    }
    bool operator()(const ServerMsg::MatchFound& m) const {
        on_match_found(link, m, out);
        return false;
    }
    bool operator()(const ServerMsg::RankedResult& m) const {
        link.ranked_result = m;
        return true;
    }
    bool operator()(const ServerMsg::CampaignState& m) const {
        // A differing catalogue is only logged; the campaign state is still taken and passed on.
        if (m.catalog_hash != link.config.catalog_fingerprint)
            warn(out, std::string(OTHER_CATALOGUE));
        link.campaign = m;
        return true;
    }
    bool operator()(const ServerMsg::MapData& m) const {
        on_map_data(link, maps, m, out);
        return false;
    }
    // Full states, updates and deltas go to the online sync; notes, invitations, social notes
    // and emotes to the screens.
    template <class M>
    bool operator()(const M&) const {
        // An exact overload above wins over this template, so only messages without a handler of
        // their own arrive here.
        return true;
    }
};

}  // namespace

std::string complete_server_address(std::string_view address) {
    std::string out(address);
    if (out.find("://") == std::string::npos) out = "ws://" + out;
    // Skips the two slashes of "://", which would otherwise be taken for the start of a path.
    const size_t authority = out.find("://") + 3;
    if (out.find('/', authority) == std::string::npos) out += "/ws";
    return out;
}

std::string address_host(std::string_view address) {
    const auto parsed = parse_address(address);
    return parsed ? parsed->host : std::string();
}

bool is_loopback_host(std::string_view host) {
    // Expects the host as `parse_address` gives it: lower case, and IPv6 without brackets.
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 in dotted form: four decimal parts below 256, the first 127.
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    size_t i = 0;
    // The bound includes the size itself, so a trailing dot yields one last empty part and a
    // refusal: "127.0.0.1." would otherwise count four good parts.
    while (i <= host.size()) {
        size_t end = host.find('.', i);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view part = host.substr(i, end - i);
        // At most three digits also keeps `value` below 1000, so it cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        i = end + 1;
    }
    // Short forms such as "127.1" have only two parts and are refused.
    return parts == 4;
}

// Over plain ws the token may go to this machine only; over wss to whatever host the address
// names.
bool token_allowed(const ServerAddress& address) {
    return address.scheme == "wss" || is_loopback_host(address.host);
}

bool token_allowed(std::string_view address) {
    const auto parsed = parse_address(address);
    return parsed && token_allowed(*parsed);
}

LinkEvent::LinkEvent() noexcept = default;
LinkEvent::LinkEvent(const LinkEvent&) = default;
LinkEvent::LinkEvent(LinkEvent&&) noexcept = default;
LinkEvent& LinkEvent::operator=(const LinkEvent&) = default;
LinkEvent& LinkEvent::operator=(LinkEvent&&) noexcept = default;
LinkEvent::~LinkEvent() = default;
bool operator==(const LinkEvent&, const LinkEvent&) = default;

// These are declared `noexcept`, so a member that threw while being moved would end the program
// through `std::terminate`; the assertions below rule that out for the member types they name.
LinkState::LinkState() noexcept = default;
LinkState::LinkState(const LinkState&) = default;
LinkState::LinkState(LinkState&&) noexcept = default;
LinkState& LinkState::operator=(const LinkState&) = default;
LinkState& LinkState::operator=(LinkState&&) noexcept = default;
LinkState::~LinkState() = default;
bool operator==(const LinkState&, const LinkState&) = default;

// The moves and the default constructions throw nothing, as declared.
static_assert(std::is_nothrow_move_constructible_v<decltype(LinkEvent::value)> &&
              std::is_nothrow_move_assignable_v<decltype(LinkEvent::value)> &&
              std::is_nothrow_default_constructible_v<decltype(LinkEvent::value)>);
static_assert(std::is_nothrow_move_constructible_v<std::optional<ServerAddress>> &&
              std::is_nothrow_move_assignable_v<std::optional<ServerAddress>> &&
              std::is_nothrow_move_assignable_v<std::optional<RoomView>> &&
              std::is_nothrow_move_assignable_v<std::optional<QueueStatus>> &&
              std::is_nothrow_move_assignable_v<std::optional<ServerMsg::CampaignState>> &&
              std::is_nothrow_move_assignable_v<std::optional<ServerMsg::RankedResult>> &&
              std::is_nothrow_move_assignable_v<LinkConfig>);

LinkState new_link(LinkConfig config) {
    LinkState link;
    // Read before `config` is moved from further down. An address that does not parse leaves
    // `target` empty, and `link_opened` then holds the token back.
    link.address = complete_server_address(config.address);
    if (auto parsed = parse_address(link.address)) link.target = std::move(*parsed);
    link.config = std::move(config);
    return link;
}

std::optional<uint32_t> link_ping_ms(const LinkState& link) {
    if (link.ping_samples.empty()) return std::nullopt;
    // The smallest sample, so a single slow reply does not raise the figure: 40, 180 and 45 give
    // 40.
    return *std::ranges::min_element(link.ping_samples);
}

bool link_in_session(const LinkState& link) {
    return link.phase == LinkPhase::InSession;
}

void link_connecting(LinkState& link) {
    link.phase = LinkPhase::Connecting;
}

// Sends the Hello and nothing else; queued messages wait for the Welcome that answers it.
LinkOutput link_opened(LinkState& link) {
    LinkOutput out;
    link.phase = LinkPhase::Open;
    link.close_reason.reset();
    ClientMsg::Hello hello;
    hello.name = link.config.name;
    if (link.resuming) hello.resume = link.resume_key;
    if (link.config.token) {
        // Decided anew at each opening, since a redirect may have changed the target. When the
        // token is held back, the Hello still goes out without it.
        if (link.target && token_allowed(*link.target))
            hello.token = link.config.token;
        else
            warn(out, std::string(TOKEN_HELD_BACK) + dunavrel_core::log_text(link.address));
    }
    send_now(out, ClientMsg{std::move(hello)});
    return out;
}

// Empties `out` first, so one object can serve frame after frame. A frame that is too long or does
// not decode is logged and dropped, and the link's state stays as it was.
void link_frame(LinkState& link, ServerMaps& maps, std::span<const uint8_t> frame, double now,
                LinkOutput& out) {
    out.publish.clear();
    out.send.clear();
    out.log.clear();
    out.reconnect_to.reset();
    if (frame.size() > FRAME_BYTES_MAX) {
        warn(out, std::string(FRAME_TOO_LONG) + std::to_string(frame.size()) + " bytes");
        return;
    }
    auto msg = decode_server_msg(frame);
    if (!msg) {
        warn(out, std::string(BAD_FRAME) + std::string(decode_error_text(msg.error().kind)));
        return;
    }
    // The handlers see the message as const, so it is still whole when it is moved into the event
    // afterwards.
    if (std::visit(Apply{link, maps, out, now}, std::as_const(msg->value)))
        out.publish.emplace_back(std::move(*msg));
}

LinkOutput link_frame(LinkState& link, ServerMaps& maps, std::span<const uint8_t> frame,
                      double now) {
    LinkOutput out;
    link_frame(link, maps, frame, now, out);
    return out;
}

// Tells three endings apart: never opened (`Unreachable`), closed with a reason the server
// announced (`Closed`), and cut without one (`Lost`). Only an announced reason can rule out a
// retry.
LinkOutput link_closed(LinkState& link) {
    LinkOutput out;
    LinkEvent::Ended ended;
    if (link.phase == LinkPhase::Connecting || link.phase == LinkPhase::Down) {
        ended.reason = {DisconnectKind::Unreachable, {}};
        ended.retry = true;
    } else if (link.close_reason) {
        ended.reason = {DisconnectKind::Closed, {}, *link.close_reason};
        ended.close = link.close_reason;
        ended.retry = close_code_retries(*link.close_reason);
    } else {
        ended.reason = {DisconnectKind::Lost, {}};
        ended.retry = true;
    }
    // Taken before the phase changes to `Down`. `resuming` counts too, so that a failed attempt to
    // reconnect does not lose the session: it drops, the next attempt ends while `Connecting`, and
    // the one after still sends the resume key.
    const bool had_session = link.phase == LinkPhase::InSession || link.resuming;
    link.phase = LinkPhase::Down;
    link.close_reason.reset();
    if (ended.retry) {
        // The next Hello asks the server for the same session.
        link.resuming = had_session && link.resume_key.has_value();
    } else {
        end_session(link);
    }
    link.last_failure = ended.reason;
    out.publish.push_back({ended});
    return out;
}

LinkOutput link_tick(LinkState& link, double now) {
    LinkOutput out;
    if (link.phase != LinkPhase::InSession) return out;
    // Written as a negated `>=` so that a NaN clock also returns here instead of being stored as
    // the last time.
    if (!(now - link.last_keep_alive >= KEEP_ALIVE_SECS)) return out;
    link.last_keep_alive = now;
    send_now(out, ClientMsg{ClientMsg::KeepAlive{keep_alive_ms(now)}});
    return out;
}

// Sends at once in session, otherwise queues for the next Welcome.
void send_to_server(LinkState& link, ClientMsg msg, LinkOutput& out) {
    if (link.phase == LinkPhase::InSession) {
        send_now(out, msg);
        return;
    }
    // Inputs and keep-alives are dropped instead of queued: they belong to their moment, and a
    // late keep-alive would carry an old clock value.
    if (std::holds_alternative<ClientMsg::Input>(msg.value) ||
        std::holds_alternative<ClientMsg::KeepAlive>(msg.value))
        return;
    link.waiting.push_back(std::move(msg));
}

LinkOutput send_to_server(LinkState& link, ClientMsg msg) {
    LinkOutput out;
    send_to_server(link, std::move(msg), out);
    return out;
}

uint64_t keep_alive_ms(double now) {
    const double ms = now * 1000.0;
    // Converting a negative, NaN or too large double to an unsigned integer is undefined, so those
    // cases are settled before the cast. Ordinary values lose their fraction: 1234.5 ms gives
    // 1234.
    if (std::isnan(ms) || ms <= 0.0) return 0;
    // 2^64 as a double; every double below it converts.
    if (ms >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(ms);
}

}  // namespace dunavrel_protocol
