// The host session on the relay, frame by frame: the link's events and the relay's messages,
// the join link, the keep-alive and the reconnection after a loss.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/online/pad_host/inputs.hpp"
#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;

// Turns the relay's messages into pad state for the game and keeps the hosted session alive. Each
// pad_relay_step clears the one-step signals, takes in the link's events, pings when due and
// retries a lost link. Messages write into pads.slots, where held bits last between steps while
// pressed_now, navigation, emote and pause requests last for one, so these must be read before the
// next step. The token from the relay ties the steps together: it is sent again on each new link,
// and without it a lost session is not retried.
constexpr double KEEP_ALIVE_SECS = 3.0;
constexpr double FIRST_RETRY_SECS = 0.4;
constexpr double RETRY_SECS = 1.0;
constexpr double LOST_AFTER_SECS = 15.0;

// The navigation names by their codes.
constexpr std::array<std::string_view, 8> NAV_NAMES = {"up",      "down", "left",     "right",
                                                       "confirm", "back", "tab_prev", "tab_next"};

// Changes ASCII letters only, so the result does not depend on the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only these three spellings count, in any letter case; other addresses are treated as reachable
// by phones.
bool is_loopback(std::string_view host) {
    std::string h(host);
    std::ranges::transform(h, h.begin(), lower);
    return h == "localhost" || h == "127.0.0.1" || h == "::1";
}

// Returns a view into the caller's text, which must outlive it. Text made of blanks alone comes
// back empty.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

void empty_slot(PadSlot& slot) {
    slot = PadSlot{};
}

// Runs for the first opening and again after a reconnection, storing the token that a later
// host_open will present.
void on_hosted(RemotePads& pads, const host_msg::Hosted& m, const HostFrame& frame) {
    std::string join_url;
    if (frame.lan != nullptr) {
        join_url = pad_join_link(pads.server_address, m.code, frame.public_url, *frame.lan);
    } else {
        LanAddress none{nullptr, std::optional<std::string>{}};
        join_url = pad_join_link(pads.server_address, m.code, frame.public_url, none);
    }
    pads.token = m.token;
    pads.status = StatusHosted{m.code, std::move(join_url)};
    for (const auto& s : m.slots) {
        // Slot numbers come from the relay, so they are checked before they index the array.
        if (s.slot >= PAD_SLOTS) continue;
        pads.slots[s.slot].connected = s.connected;
        pads.slots[s.slot].reserved = s.reserved;
    }
    pads.changed = true;
}

// Ends the session for good: retries need StatusReconnecting, which is entered only from a hosted
// session with a token. Dropping the link also stops the event loop in pad_relay_step.
void on_err(RemotePads& pads, std::string code) {
    pads.status = StatusError{std::move(code)};
    pads.token.reset();
    pads.link.reset();
    pads.changed = true;
}

void on_input(RemotePads& pads, const host_msg::Input& m) {
    if (m.slot >= PAD_SLOTS) return;
    PadSlot& slot = pads.slots[m.slot];
    // An input without a number is a plain release. It clears what is held but leaves last_seq and
    // the presses already noted.
    if (!m.s) {
        slot.held = 0;
        slot.map_button = false;
        return;
    }
    // Drops repeats and late arrivals: after 7, another 7 or a 5 is ignored and 8 is taken.
    if (*m.s <= slot.last_seq) return;
    slot.last_seq = *m.s;
    const uint8_t bits = m.b & 63u;
    // Keeps the bits that were not down before: held 8 and new bits 24 give 16. As these are added
    // to pressed and pressed_now, a press and its release arriving in one step are still seen.
    const auto fresh = static_cast<uint8_t>(bits & ~slot.held);
    slot.pressed |= fresh;
    slot.pressed_now |= fresh;
    slot.held = bits;
    slot.map_button = (m.b & 64u) != 0;
    if (m.slot == 0 && m.b != 0) pads.menu_pad_input = true;
}

void on_event(RemotePads& pads, const host_msg::Event& m) {
    if (m.slot >= PAD_SLOTS) return;
    PadSlot& slot = pads.slots[m.slot];
    // Pause and emote are accepted from any slot, while navigation further down is for slot 0. Two
    // pauses in a step count as one, and of two emotes the later index stays.
    if (m.ev == "pause") {
        slot.pause_requested = true;
        return;
    }
    if (m.ev == "emote") {
        if (m.arg > 3) return;
        slot.emote_requested = true;
        slot.emote_index = m.arg;
        return;
    }
    if (m.slot != 0) return;
    // The position in NAV_NAMES is the code stored, so "confirm" becomes 4. Codes are queued in
    // order of arrival, and an unknown name adds nothing.
    for (size_t code = 0; code < NAV_NAMES.size(); ++code) {
        if (NAV_NAMES[code] != m.ev) continue;
        slot.nav.push_back(static_cast<uint8_t>(code));
        pads.menu_pad_input = true;
        return;
    }
}

void on_message(RemotePads& pads, const HostServerMsg& msg, const HostFrame& frame) {
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, host_msg::Hosted>) {
                // A session we could not show or reopen is as good as refused.
                if (!is_pad_code(m.code) || m.token.size() > MAX_TOKEN_BYTES)
                    on_err(pads, "invalid");
                else
                    on_hosted(pads, m, frame);
            } else if constexpr (std::is_same_v<T, host_msg::PadJoined>) {
                if (m.slot >= PAD_SLOTS) return;
                PadSlot& slot = pads.slots[m.slot];
                slot.connected = true;
                slot.reserved = false;
                // The controller counts from 1 again after joining. With an old last_seq of 500
                // its first 500 inputs would be thrown away.
                slot.last_seq = 0;
                slot.held = 0;
                slot.map_button = false;
                if (frame.setup != nullptr && !frame.in_online_room)
                    adjust_setup_for_pad(*frame.setup, m.slot);
                pads.changed = true;
            } else if constexpr (std::is_same_v<T, host_msg::PadLeft>) {
                if (m.slot >= PAD_SLOTS) return;
                PadSlot& slot = pads.slots[m.slot];
                slot.connected = false;
                // Only a timeout keeps the place reserved. Clearing the held bits stops the player
                // from moving on after the pad is gone.
                slot.reserved = m.reason == "timeout";
                slot.held = 0;
                slot.map_button = false;
                pads.changed = true;
            } else if constexpr (std::is_same_v<T, host_msg::Input>) {
                on_input(pads, m);
            } else if constexpr (std::is_same_v<T, host_msg::Event>) {
                on_event(pads, m);
            } else if constexpr (std::is_same_v<T, host_msg::Err>) {
                on_err(pads, m.code);
            }
        },
        msg);
}

}  // namespace

// Drops the fraction, so 1.2345 gives 1234. The negated test also sends NaN to 0, and the upper
// limit avoids a conversion that would not fit in uint64_t.
uint64_t whole_ms(double secs) {
    const double ms = secs * 1000.0;
    if (!(ms > 0.0)) return 0;
    if (ms >= static_cast<double>(std::numeric_limits<uint64_t>::max()))
        return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(ms);
}

// The public address is consulted only when the server is a loopback one, and it comes before the
// LAN address; with neither, the loopback base stays. An empty code gives the bare "/c" page.
std::string pad_join_link(std::string_view server_address, std::string_view code,
                          const std::optional<std::string>& public_url, LanAddress& lan) {
    // The host the link reads; a loopback one is replaced by an address the phones can reach.
    auto server = inputs::server_request(server_address);
    // An address the relay refuses names no page a phone could open: no link (the pairing code
    // is all there is to type).
    if (!server || server->host.empty()) return {};
    std::string base = inputs::http_base(*server);
    if (is_loopback(server->host)) {
        const std::string_view chosen = public_url ? trimmed(*public_url) : std::string_view{};
        if (!chosen.empty()) {
            base = std::string(chosen);
            while (!base.empty() && base.back() == '/') base.pop_back();
        } else if (auto address = lan_address(lan)) {
            // Only the host is replaced, so the new base keeps the rest of the server request.
            server->host = *address;
            base = inputs::http_base(*server);
        }
    }
    if (code.empty()) return base + "/c";
    return base + "/c/" + std::string(code);
}

// Makes room for the pad's player and never lowers the number of humans. Slots count from 0, so
// slot 2 wants 3 humans: 1 human and 3 bots become 3 humans and 1 bot, within the total of 4.
// Battle royale setups are left as they are.
void adjust_setup_for_pad(session::MatchSetup& setup, uint64_t slot) {
    if (inputs::is_battle_royale(setup)) return;
    const auto wanted = static_cast<uint8_t>(std::min<uint64_t>(slot + 1, 4));
    if (setup.humans >= wanted) return;
    setup.humans = wanted;
    setup.bots = std::min<uint8_t>(setup.bots, static_cast<uint8_t>(4 - wanted));
    // Keeps at least two players: slot 0 joining an empty setup gives 1 human and 1 bot.
    if (setup.humans + setup.bots < 2) setup.bots = static_cast<uint8_t>(2 - setup.humans);
}

// True when a step would find no link to read, no retry to make and no one-step signal to clear.
bool pad_relay_idle(const RemotePads& pads) {
    if (pads.link || std::holds_alternative<StatusReconnecting>(pads.status) || pads.menu_pad_input)
        return false;
    return std::ranges::none_of(pads.slots, [](const PadSlot& slot) {
        return !slot.nav.empty() || slot.emote_requested || slot.pause_requested ||
               slot.pressed_now != 0;
    });
}

void pad_relay_step(RemotePads& pads, const HostFrame& frame) {
    pads.clock = frame.now;
    // Cleared before the events are read, so a signal lasts exactly until the next step. The held
    // and pressed bits are not touched.
    for (PadSlot& slot : pads.slots) {
        slot.nav.clear();
        slot.emote_requested = false;
        slot.pause_requested = false;
        slot.pressed_now = 0;
    }
    pads.menu_pad_input = false;

    if (pads.link) {
        for (const PadLinkEvent& event : pads.link->take()) {
            if (!pads.link) break;  // an "err" dropped it; the rest is the old link's
            switch (event.kind) {
                case PadLinkEvent::Kind::Connected:
                    send_pad_json(pads, JsonObject{{"accepting", pads.accepting},
                                                   {"t", "host_open"},
                                                   {"token", pads.token ? Json(*pads.token)
                                                                        : Json(nullptr)}});
                    pads.last_state.reset();
                    break;
                case PadLinkEvent::Kind::Text:
                    if (auto msg = read_host_server_msg(event.text)) on_message(pads, *msg, frame);
                    break;
                case PadLinkEvent::Kind::Closed:
                    pads.link.reset();
                    // A close before the relay has answered is an error at once. During a
                    // reconnection neither branch applies, so lost_at and next_retry keep their
                    // values and the time limit goes on running.
                    if (std::holds_alternative<StatusConnecting>(pads.status)) {
                        pads.status = StatusError{"unreachable"};
                        pads.changed = true;
                    } else if (const auto* hosted = std::get_if<StatusHosted>(&pads.status);
                               hosted != nullptr && pads.token) {
                        // The code and link are copied into the new status before the assignment
                        // destroys the one hosted points into.
                        pads.status = StatusReconnecting{hosted->code, hosted->join_url};
                        pads.lost_at = pads.clock;
                        pads.next_retry = pads.clock + FIRST_RETRY_SECS;
                        pads.changed = true;
                    }
                    break;
            }
        }
    }

    if (std::holds_alternative<StatusHosted>(pads.status) && pads.link &&
        pads.clock - pads.last_send >= KEEP_ALIVE_SECS)
        send_pad_json(pads, JsonObject{{"n", whole_ms(pads.clock)}, {"t", "ping"}});

    // A retry waits while an earlier attempt still has its link.
    if (std::holds_alternative<StatusReconnecting>(pads.status) && !pads.link &&
        pads.clock >= pads.next_retry) {
        if (pads.clock - pads.lost_at > LOST_AFTER_SECS) {
            pads.status = StatusError{"lost"};
            pads.token.reset();
            // The slots keep their state during the retries and are emptied only here, once the
            // session is given up.
            for (PadSlot& slot : pads.slots) empty_slot(slot);
            pads.changed = true;
        } else {
            // Set before the attempt, so a failed start also waits its full second. A link that
            // starts leaves the status at reconnecting until the relay answers.
            pads.next_retry = pads.clock + RETRY_SECS;
            if (frame.start) {
                if (auto link = frame.start(pad_relay_url(pads.server_address)))
                    pads.link = std::move(*link);
            }
        }
    }
}

}  // namespace dunavrel_client::pad_host
