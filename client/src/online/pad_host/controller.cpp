// This device as another game's pad, frame by frame: code entry, joining, the keys and pads
// read as the relay's input bits and navigation events, the keep-alive and the round trip.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/online/pad_host/inputs.hpp"
#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;
using dunavrel_engine::input::ButtonState;
using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyCode;
using dunavrel_engine::input::LogicalKeyKind;

// Runs the controller's side of a pad session as a state machine held in c.status: code entry,
// connecting, joined. Each pad_session_step first takes in the link's events, which may change the
// status, and then reads the keys for the status that results. Submitting a code opens the link,
// the Connected event sends the join, and the Joined message starts play; an error or a closed
// link leads back to code entry. While joined, a match sends input bits when they change, and
// other screens send named navigation events from slot 0. The token, the sequence number and the
// last bits sent live in LocalController from one frame to the next.
constexpr double PING_SECS = 2.0;
constexpr StickRadii STICK{0.30f, 0.22f, 0.45f};

// The counts tell how many places of the fixed arrays are filled. The places left over hold the
// enum's zero value, which could be a real key or button, so loops must stop at the counts.
struct NavInput {
    const char* name;
    std::array<KeyCode, 3> keys;
    size_t key_count;
    std::array<GamepadButton, 2> buttons;
    size_t button_count;
};
// The names are matched by spelling against NAV_NAMES in host.cpp, where an unknown name is
// ignored, so a change here needs the same change there. Escape is absent because joined_frame
// handles it before it reads this table.
const std::array<NavInput, 8> NAV_INPUTS = {{
    {"up", {KeyCode::ArrowUp, KeyCode::KeyW}, 2, {GamepadButton::DPadUp}, 1},
    {"down", {KeyCode::ArrowDown, KeyCode::KeyS}, 2, {GamepadButton::DPadDown}, 1},
    {"left", {KeyCode::ArrowLeft, KeyCode::KeyA}, 2, {GamepadButton::DPadLeft}, 1},
    {"right", {KeyCode::ArrowRight, KeyCode::KeyD}, 2, {GamepadButton::DPadRight}, 1},
    {"confirm",
     {KeyCode::Enter, KeyCode::NumpadEnter, KeyCode::Space},
     3,
     {GamepadButton::South, GamepadButton::Start},
     2},
    {"back", {KeyCode::Backspace}, 1, {GamepadButton::East, GamepadButton::Select}, 2},
    {"tab_prev", {KeyCode::KeyQ}, 1, {GamepadButton::LeftTrigger}, 1},
    {"tab_next", {KeyCode::KeyE}, 1, {GamepadButton::RightTrigger}, 1},
}};

// An action with no key bound counts as not held.
bool held(const PadKeys& keys, std::optional<KeyCode> key) {
    return key && keys.pressed.contains(*key);
}

// Null when no pad is assigned or when the index is past the list, for example index 1 with a
// single pad. The pointer leads into keys.pads, so it must not outlive the frame's keys.
const PadKeys::Pad* assigned(const PadKeys& keys) {
    if (!keys.assigned_pad || *keys.assigned_pad >= keys.pads.size()) return nullptr;
    return &keys.pads[*keys.assigned_pad];
}

// Builds the frame's bits: 1 up, 2 down, 4 left, 8 right, 16 bomb, 32 detonate, 64 for Tab or
// Select, which the host stores as map_button. Keyboard and pad are merged with OR, so right on
// the keys and bomb on the pad give 8 | 16 = 24. The arrows work beside the bound direction keys.
uint8_t input_bits(LocalController& c, const PadKeys& keys) {
    uint8_t bits = 0;
    if (held(keys, keys.up) || keys.pressed.contains(KeyCode::ArrowUp)) bits |= 1;
    if (held(keys, keys.down) || keys.pressed.contains(KeyCode::ArrowDown)) bits |= 2;
    if (held(keys, keys.left) || keys.pressed.contains(KeyCode::ArrowLeft)) bits |= 4;
    if (held(keys, keys.right) || keys.pressed.contains(KeyCode::ArrowRight)) bits |= 8;
    if (held(keys, keys.bomb)) bits |= 16;
    if (held(keys, keys.detonate)) bits |= 32;
    if (keys.pressed.contains(KeyCode::Tab)) bits |= 64;
    if (const auto* pad = assigned(keys)) {
        const auto on = [pad](GamepadButton b) { return pad->pressed.contains(b); };
        // Opposite directions cancel out: left and right together give 0, the same as neither.
        const int x =
            (on(GamepadButton::DPadRight) ? 1 : 0) - (on(GamepadButton::DPadLeft) ? 1 : 0);
        const int y = (on(GamepadButton::DPadUp) ? 1 : 0) - (on(GamepadButton::DPadDown) ? 1 : 0);
        if (y > 0) bits |= 1;
        if (y < 0) bits |= 2;
        if (x < 0) bits |= 4;
        if (x > 0) bits |= 8;
        // The stick counts only while the d-pad is neutral. Its previous bits go back in with the
        // new position, so they must be kept in c between frames.
        if (x == 0 && y == 0) {
            c.stick_bits =
                stick_to_directions(c.stick_bits, STICK, std::clamp(pad->stick_x, -1.0f, 1.0f),
                                    -std::clamp(pad->stick_y, -1.0f, 1.0f));
            bits |= c.stick_bits;
        } else {
            // Forgets the stick's direction while the d-pad leads, so the next stick reading does
            // not start from an old one.
            c.stick_bits = 0;
        }
        if (on(keys.pad_bomb)) bits |= 16;
        if (on(keys.pad_detonate)) bits |= 32;
        if (on(GamepadButton::Select)) bits |= 64;
    }
    return bits;
}

// Without a link the message is silently dropped, so callers need not check for one.
void send(LocalController& c, Json message) {
    if (c.link) send_link_json(*c.link, message);
}

// Recording the bits here lets joined_frame send only changes. The number rises with each input,
// because the host drops an input whose number is not above the last one it took.
void send_in(LocalController& c, uint8_t bits) {
    c.last_bits = bits;
    send(c, JsonObject{{"b", uint64_t{bits}}, {"s", c.seq}, {"t", "in"}});
    ++c.seq;
}

// A slot past the end of the host's list counts as active: with two slots listed, slot 3 gives
// true.
bool slot_active(const LocalHostState& state, uint64_t slot) {
    return slot >= state.slots.size() || state.slots[slot].active;
}

// Carries the code of the failed attempt back into the entry, so Enter alone can try it again. The
// code is copied out before c.status is replaced, since j and k point into the old status. The
// token is left alone here; a caller that wants it gone clears it first.
void to_code_entry(LocalController& c, std::string message) {
    std::string code;
    if (const auto* j = std::get_if<ControllerJoined>(&c.status)) code = j->code;
    if (const auto* k = std::get_if<ControllerConnecting>(&c.status)) code = k->code;
    c.status = ControllerEnterCode{std::move(code), std::move(message)};
    c.changed = true;
}

void on_message(LocalController& c, PadServerMsg msg, double now) {
    std::visit(
        [&](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, pad_msg::Joined>) {
                std::string code;
                if (const auto* j = std::get_if<ControllerJoined>(&c.status)) code = j->code;
                if (const auto* k = std::get_if<ControllerConnecting>(&c.status)) code = k->code;
                c.token = m.token;
                // The active flag and the ui text are taken before m.state is moved into
                // c.host_state, as the moved-from state can no longer be relied on.
                const bool active = slot_active(m.state, m.slot);
                std::string ui = m.state.ui;
                c.host_state = std::move(m.state);
                c.status =
                    ControllerJoined{std::move(code), std::move(ui), 0u, m.slot, true, active};
                c.changed = true;
            } else if constexpr (std::is_same_v<T, pad_msg::State>) {
                c.host_state = std::move(m.state);
                if (auto* j = std::get_if<ControllerJoined>(&c.status)) {
                    j->ui = c.host_state.ui;
                    j->active = slot_active(c.host_state, j->slot);
                    c.changed = true;
                }
            } else if constexpr (std::is_same_v<T, pad_msg::HostStatus>) {
                if (auto* j = std::get_if<ControllerJoined>(&c.status)) {
                    j->online = m.online;
                    c.changed = true;
                }
            } else if constexpr (std::is_same_v<T, pad_msg::Pong>) {
                if (auto* j = std::get_if<ControllerJoined>(&c.status)) {
                    // The pong's n is the ping's send time in milliseconds, while now is in
                    // seconds: n = 12000 read at 12.045 gives 45. Negative results become 0, and
                    // the upper limit keeps the conversion to uint32_t in range.
                    const double rtt = std::max(0.0, now * 1000.0 - static_cast<double>(m.n));
                    j->rtt = static_cast<uint32_t>(
                        std::min(std::round(rtt), double{std::numeric_limits<uint32_t>::max()}));
                    c.changed = true;
                }
            } else if constexpr (std::is_same_v<T, pad_msg::Err>) {
                // Dropping the link also ends the event loop in pad_session_step. The token goes
                // too, so the next join is sent with a null token, whereas a closed link keeps it.
                c.link.reset();
                c.token.reset();
                to_code_entry(c, m.code);
            }
        },
        msg);
}

// Only opens the link; the join itself is sent once the Connected event comes in. A code that
// cannot be normalized empties the entry and leaves before the link is touched, while a link that
// fails to start keeps the code for another try.
void submit(LocalController& c, const std::string& code, const StartLink& start) {
    const auto normal = inputs::normalize_room_code(code);
    c.changed = true;
    if (!normal) {
        c.status = ControllerEnterCode{"", std::string("not_found")};
        return;
    }
    c.link.reset();
    auto link = start ? start(pad_relay_url(c.server_address))
                      : std::expected<PadLink, std::string>(std::unexpected("no relay"));
    if (!link) {
        c.status = ControllerEnterCode{*normal, link.error()};
        return;
    }
    c.link = std::move(*link);
    c.status = ControllerConnecting{*normal};
}

void enter_code(LocalController& c, const PadKeys& keys, const StartLink& start) {
    auto& entry = std::get<ControllerEnterCode>(c.status);
    // Edits a copy, which is also what submit receives: submit replaces c.status, and a reference
    // to entry.code would then dangle.
    std::string code = entry.code;
    bool enter = false;
    bool leave = false;
    for (const auto& e : keys.typed) {
        if (e.state != ButtonState::Pressed) continue;
        if (e.logical_key.kind == LogicalKeyKind::Character) {
            for (char ch : e.logical_key.value) {
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
                // Characters outside the alphabet and those beyond the fourth are skipped without
                // a message.
                if (code.size() < 4 && PAD_CODE_ALPHABET.find(ch) != std::string_view::npos)
                    code += ch;
            }
        } else if (e.logical_key.kind == LogicalKeyKind::Named) {
            if (e.logical_key.value == "Backspace" && !code.empty()) code.pop_back();
            if (e.logical_key.value == "Enter") enter = true;
            if (e.logical_key.value == "Escape") leave = true;
        }
    }
    // Escape wins over whatever else was typed in the same frame.
    if (leave) {
        leave_pad_host(c);
        return;
    }
    // The fourth character submits by itself, so Enter serves to resend a full code that did not
    // change, for instance after a lost link. Any change clears the earlier message.
    if (code != entry.code) {
        entry.code = code;
        entry.message.reset();
        c.changed = true;
        if (code.size() == 4) submit(c, code, start);
    } else if (enter && code.size() == 4) {
        submit(c, code, start);
    }
}

void joined_frame(LocalController& c, const PadKeys& keys, double now) {
    auto& j = std::get<ControllerJoined>(c.status);
    // The Connected event sets last_ping, so after a connection at 10.0 the first ping goes out on
    // the first joined frame at 12.0 or later.
    if (now - c.last_ping >= PING_SECS) {
        c.last_ping = now;
        send(c, JsonObject{{"n", whole_ms(now)}, {"t", "ping"}});
    }
    // Outside a match Escape means "back", sent from slot 0 only, and the frame ends there for the
    // other slots too. During a match it falls through and acts only if it is the bound pause key.
    if (keys.just_pressed.contains(KeyCode::Escape) && j.ui != "match") {
        if (j.slot == 0) send(c, JsonObject{{"ev", "back"}, {"t", "ev"}});
        return;
    }
    const PadKeys::Pad* pad = assigned(keys);
    if (j.ui == "match" && j.active) {
        const uint8_t bits = input_bits(c, keys);
        if (pad != nullptr && pad->just_pressed.contains(keys.pad_pause))
            send(c, JsonObject{{"ev", "pause"}, {"t", "ev"}});
        if (keys.pause && keys.just_pressed.contains(*keys.pause))
            send(c, JsonObject{{"ev", "pause"}, {"t", "ev"}});
        // Holding right over many frames sends 8 once, and letting go sends 0 once.
        if (bits != c.last_bits) send_in(c, bits);
        return;
    }
    // When the match ends or the slot turns inactive, one zero input releases what the host still
    // sees as held. It also sets last_bits to 0, so it is not repeated.
    if (c.last_bits != 0) send_in(c, 0);
    if (!j.active || j.slot != 0) return;
    for (const NavInput& nav : NAV_INPUTS) {
        bool pressed = false;
        for (size_t i = 0; i < nav.key_count; ++i)
            pressed = pressed || keys.just_pressed.contains(nav.keys[i]);
        if (pad != nullptr)
            for (size_t i = 0; i < nav.button_count; ++i)
                pressed = pressed || pad->just_pressed.contains(nav.buttons[i]);
        // A key and a button for the same name pressed in one frame still send a single event.
        if (pressed) send(c, JsonObject{{"ev", nav.name}, {"t", "ev"}});
    }
}

}  // namespace

void pad_session_step(LocalController& c, const PadKeys& keys, double now, const StartLink& start) {
    if (c.link) {
        for (PadLinkEvent& event : c.link->take()) {
            switch (event.kind) {
                case PadLinkEvent::Kind::Connected:
                    if (const auto* k = std::get_if<ControllerConnecting>(&c.status)) {
                        send(c, JsonObject{{"code", k->code},
                                           {"t", "pad_join"},
                                           {"token", c.token ? Json(*c.token) : Json(nullptr)}});
                        // Numbering restarts with each join, as the host sets its last_seq to 0
                        // when a pad joins and takes only higher numbers; 1 is the first to pass.
                        c.seq = 1;
                        c.last_bits = 0;
                        c.last_ping = now;
                    }
                    break;
                case PadLinkEvent::Kind::Closed:
                    c.link.reset();
                    if (std::holds_alternative<ControllerConnecting>(c.status) ||
                        std::holds_alternative<ControllerJoined>(c.status))
                        to_code_entry(c, "lost");
                    break;
                case PadLinkEvent::Kind::Text:
                    if (auto msg = read_pad_server_msg(event.text))
                        on_message(c, std::move(*msg), now);
                    break;
            }
            // A close or an error has dropped the link, so the events left over belong to a
            // connection that is gone.
            if (!c.link) break;
        }
    }
    // The status is read after the events, so a pad that joined in this frame already handles its
    // keys in it.
    if (std::holds_alternative<ControllerEnterCode>(c.status)) {
        enter_code(c, keys, start);
    } else if (std::holds_alternative<ControllerConnecting>(c.status)) {
        if (keys.just_pressed.contains(KeyCode::Escape)) leave_pad_host(c);
    } else if (std::holds_alternative<ControllerJoined>(c.status)) {
        joined_frame(c, keys, now);
    }
}

}  // namespace dunavrel_client::pad_host
