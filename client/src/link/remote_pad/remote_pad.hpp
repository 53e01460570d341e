// The phone pads' records and their relay: the host session with its four pad slots, this
// device as another game's pad, the relay's messages (the two strict readers and the sorted
// compact writer), the link to the relay on its own "dunavrel-pad" thread, and the conversion
// of an analogue vector into direction bits. No game types: what reads the match is pad_host's.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::ws_link {
class Wake;
}  // namespace dunavrel_client::ws_link

namespace dunavrel_client::remote_pad {

// ---- The link to the relay.

// What a link reports to the game, in order; `Closed` is the last of every link.
struct PadLinkEvent {
    enum class Kind : uint8_t { Connected = 0, Text, Closed };
    Kind kind = Kind::Closed;
    std::string text;  // Text: one whole message
    friend bool operator==(const PadLinkEvent&, const PadLinkEvent&) = default;
};

// Where a link stands as the game has seen it: connecting until its `Connected`, ended after
// its `Closed`.
enum class PadLinkState : uint8_t { Connecting = 0, Open, Ended };

// The two queues between the game and a link's worker.
struct PadChannels;

// The game's handle of one relay link. Copies share the link; when the last copy goes the link
// closes (its worker writes what was queued, sends a Close frame and ends on its own).
class PadLink {
  public:
    // A link with no worker, and the worker's end of it: what `start_pad_relay` hands its
    // thread, and what the tests drive by hand.
    static std::pair<PadLink, std::shared_ptr<PadChannels>> make();

    // Queues one text for the relay; false when the worker has already ended (the text is lost).
    bool send(std::string text) const;
    // At most `max` of the waiting events, in order.
    [[nodiscard]] std::vector<PadLinkEvent> take(size_t max = MAX_EVENTS_A_FRAME);
    [[nodiscard]] PadLinkState state() const { return state_; }
    // Waits at most `deadline` for an event (the game never waits; the tests do).
    bool wait(std::chrono::milliseconds deadline) const;

    // A frame takes at most this many events; the rest wait for the next.
    static constexpr size_t MAX_EVENTS_A_FRAME = 256;

    friend bool operator==(const PadLink& a, const PadLink& b) { return a.sender_ == b.sender_; }

  private:
    struct Sender;
    std::shared_ptr<Sender> sender_;
    PadLinkState state_ = PadLinkState::Connecting;
};

// The worker's end of a link.
struct PadChannels {
    // The worker stops reading while this many events wait for the game.
    static constexpr size_t MAX_QUEUED = 1024;

    // The next text for the relay, if any; `gone` tells whether the game dropped its handle.
    std::optional<std::string> next_out(bool& gone);
    // Hands one event to the game; false when the game no longer listens.
    bool deliver(PadLinkEvent event);
    [[nodiscard]] size_t waiting_in();
    // The worker has ended: later texts are refused.
    void end();

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> out;
    std::deque<PadLinkEvent> in;
    bool game_gone = false;
    bool worker_gone = false;
    // Raised by every text queued and by the handle going: the worker's wait ends at once.
    std::shared_ptr<const ws_link::Wake> wake;
};

// The link's fixed limits; the tests shorten the handshake deadline.
struct PadLinkOptions {
    std::chrono::milliseconds handshake_deadline{5000};
    std::chrono::milliseconds write_deadline{5000};
    // A certificate file trusted beside the system's store; empty: the one the switch names.
    std::string trust_file;
};
inline constexpr size_t PAD_MESSAGE_CAP = 65536;

// The relay's URL for a game-server address: "{ws|wss}://{authority}/ws/pad", the authority
// as the link reads it; an address the link refuses stays one that `start_pad_relay` refuses.
[[nodiscard]] std::string pad_relay_url(std::string_view server_address);
// Opens a link and returns at once (the connection is made on a detached "dunavrel-pad"
// thread); the error text when the URL does not read or no thread starts.
[[nodiscard]] std::expected<PadLink, std::string> start_pad_relay(
    std::string_view url, const PadLinkOptions& options = {});
// The thread's body: runs `text_transport` and ends when it returns.
void pad_worker_main(const std::string& url, std::shared_ptr<PadChannels> channels,
                     PadLinkOptions options);
// The link's body: connects, passes texts both ways until an end, logs a failure's text (never
// the URL's user part, a token or a code) and reports `Closed`.
void text_transport(const std::string& url, PadChannels& channels, const PadLinkOptions& options);

// This machine's LAN address as the phones would reach it: the local address of a UDP socket
// routed to the first of three outside addresses (no packet is sent) that gives an IPv4 one
// outside 127/8 and 0.0.0.0.
[[nodiscard]] std::optional<std::string> probe_lan_address();
// The probe behind the host session's join link, asked once and kept; the tests put in their own.
struct LanAddress {
    std::function<std::optional<std::string>()> probe = probe_lan_address;
    std::optional<std::optional<std::string>> found;
};
[[nodiscard]] std::optional<std::string> lan_address(LanAddress& cell);

// ---- The relay's messages.

// A generic JSON value as the client writes it: objects are ordered maps, so members come out
// in ascending byte order of their names.
struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
struct Json {
    std::variant<std::nullptr_t, bool, uint64_t, std::string, JsonArray, JsonObject> value;
    // Out of line, in messages.cpp: each one builds the variant its own way, and a header that
    // nearly every file includes should not make them all compile those.
    Json();
    Json(std::nullptr_t);
    Json(bool b);
    Json(uint64_t n);
    Json(uint32_t n);
    Json(int n);  // a negative number reads as 0
    Json(std::string s);
    Json(const char* s);
    Json(JsonArray a);
    Json(JsonObject o);
};
// Compact: no blanks, members sorted, integers in decimal, standard string escapes.
[[nodiscard]] std::string write_json(const Json& value);

// One pad slot as the host shows it to its pad.
struct SlotMeta {
    bool active = false;
    std::string color;
    bool detonator = false;
    bool alive = false;
    bool holding = false;
    bool can_emote = false;
    std::vector<std::string> emotes;
    friend bool operator==(const SlotMeta&, const SlotMeta&) = default;
};
// The state a host publishes for its pads.
struct LocalHostState {
    std::string ui;  // "menu", "pause" or "match"
    bool br = false;
    std::vector<SlotMeta> slots;
    friend bool operator==(const LocalHostState&, const LocalHostState&) = default;
};
[[nodiscard]] Json slot_meta_json(const SlotMeta& slot);
// {"br":…,"slots":[…],"t":"state","ui":…}
[[nodiscard]] Json state_json(const LocalHostState& state);

// What the relay sends a host.
namespace host_msg {
struct HostedSlot {
    uint64_t slot = 0;
    bool connected = false;
    bool reserved = false;
    friend bool operator==(const HostedSlot&, const HostedSlot&) = default;
};
struct Hosted {
    std::string code;
    std::string token;
    std::vector<HostedSlot> slots;
    friend bool operator==(const Hosted&, const Hosted&) = default;
};
struct PadJoined {
    uint64_t slot = 0;
    friend bool operator==(const PadJoined&, const PadJoined&) = default;
};
struct PadLeft {
    uint64_t slot = 0;
    std::string reason;
    friend bool operator==(const PadLeft&, const PadLeft&) = default;
};
struct Input {
    uint64_t slot = 0;
    uint8_t b = 0;
    std::optional<uint32_t> s;
    friend bool operator==(const Input&, const Input&) = default;
};
struct Event {
    uint64_t slot = 0;
    std::string ev;
    uint8_t arg = 0;
    friend bool operator==(const Event&, const Event&) = default;
};
struct Pong {
    uint64_t n = 0;
    friend bool operator==(const Pong&, const Pong&) = default;
};
struct Err {
    std::string code;
    friend bool operator==(const Err&, const Err&) = default;
};
}  // namespace host_msg
using HostServerMsg = std::variant<host_msg::Hosted, host_msg::PadJoined, host_msg::PadLeft,
                                   host_msg::Input, host_msg::Event, host_msg::Pong, host_msg::Err>;

// What the relay sends a pad.
namespace pad_msg {
struct Joined {
    uint64_t slot = 0;
    std::string token;
    LocalHostState state;
    friend bool operator==(const Joined&, const Joined&) = default;
};
struct State {
    LocalHostState state;
    friend bool operator==(const State&, const State&) = default;
};
struct HostStatus {
    bool online = false;
    friend bool operator==(const HostStatus&, const HostStatus&) = default;
};
using host_msg::Err;
using host_msg::Pong;
}  // namespace pad_msg
using PadServerMsg =
    std::variant<pad_msg::Joined, pad_msg::State, pad_msg::HostStatus, pad_msg::Pong, pad_msg::Err>;

// The strict readers: a text that does not decode whole is none (and nothing else happens).
[[nodiscard]] std::optional<HostServerMsg> read_host_server_msg(std::string_view text);
[[nodiscard]] std::optional<PadServerMsg> read_pad_server_msg(std::string_view text);

// The pairing codes' 32 symbols (no I, O, 0 or 1).
inline constexpr std::string_view PAD_CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// A "hosted" whose code is not four of them, or whose token is longer, counts as an "err".
inline constexpr size_t MAX_TOKEN_BYTES = 128;
[[nodiscard]] bool is_pad_code(std::string_view code);

// ---- The host session.

// Where the session stands.
struct StatusOff {
    friend bool operator==(const StatusOff&, const StatusOff&) = default;
};
struct StatusConnecting {
    friend bool operator==(const StatusConnecting&, const StatusConnecting&) = default;
};
struct StatusHosted {
    std::string code;
    std::string join_url;
    friend bool operator==(const StatusHosted&, const StatusHosted&) = default;
};
struct StatusReconnecting {
    std::string code;
    std::string join_url;
    friend bool operator==(const StatusReconnecting&, const StatusReconnecting&) = default;
};
struct StatusError {
    std::string text;
    friend bool operator==(const StatusError&, const StatusError&) = default;
};
using PadStatus =
    std::variant<StatusOff, StatusConnecting, StatusHosted, StatusReconnecting, StatusError>;

// One pad slot; slot k belongs to local player k. Input bits are those of the input byte
// (0 up, 1 down, 2 left, 3 right, 4 bomb, 5 detonate).
struct PadSlot {
    std::vector<uint8_t> nav;  // navigation codes of this frame (0-5 the menu actions, 6 and 7
                               // the tab steps); only slot 0 gets any
    uint32_t last_seq = 0;
    bool emote_requested = false;
    uint8_t emote_index = 0;  // 0-3, one of the player's quick emotes
    bool connected = false;
    bool reserved = false;
    bool map_button = false;
    bool pause_requested = false;
    uint8_t held = 0;         // bits 0-5 held now
    uint8_t pressed = 0;      // bits pressed since the input module last took them
    uint8_t pressed_now = 0;  // bits pressed during this frame
    friend bool operator==(const PadSlot&, const PadSlot&) = default;
};

inline constexpr std::size_t PAD_SLOTS = 4;

// The phone-pad host session, a resource. The relay link joins it with the relay worker.
struct RemotePads {
    PadStatus status = StatusOff{};
    std::optional<PadLink> link;
    std::array<PadSlot, PAD_SLOTS> slots{};
    std::string server_address;
    // The join link last drawn as a QR picture, and that picture.
    std::optional<
        std::pair<std::string, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>>>
        qr_cache;
    std::optional<std::string> token;
    std::optional<std::string> last_state;
    // The record `last_state` was written from: a steady frame compares records, not texts.
    std::optional<LocalHostState> last_state_record;
    uint64_t modal_focus = 0;
    std::array<double, PAD_SLOTS> last_haptic{};  // seconds of `clock`
    double last_send = 0.0;
    double lost_at = 0.0;
    double next_retry = 0.0;
    double clock = 0.0;
    bool accepting = false;
    bool modal_open = false;
    bool changed = false;
    bool menu_pad_input = false;  // slot 0 sent navigation or held input this frame
    friend bool operator==(const RemotePads&, const RemotePads&) = default;
};

// Direction bits (1 up, 2 down, 4 left, 8 right) of the vector (x, y), y growing downwards,
// given the bits reported last time: a new direction needs `start` and a share above 0.643 of
// the unit vector; a held one stays from `keep` with a share above 0.53, and only from `full`
// may others join it.
struct StickRadii {
    float start = 0.0f;
    float keep = 0.0f;
    float full = 0.0f;
};
[[nodiscard]] uint8_t stick_to_directions(uint8_t held, StickRadii radii, float x, float y);

// Sends one host message as compact sorted JSON and marks `last_send`; without a link nothing
// (and `last_send` stays).
void send_pad_json(RemotePads& pads, const Json& message);
// Closes the pairing modal and stops new pads from joining; joined pads stay.
void stop_accepting_pads(RemotePads& pads);
// Removes the pad of slot 0-3 (the relay is told) and empties the slot.
void kick_pad(RemotePads& pads, uint64_t slot);

// ---- This device as another game's pad.

struct ControllerOff {
    friend bool operator==(const ControllerOff&, const ControllerOff&) = default;
};
struct ControllerEnterCode {
    std::string code;                    // up to four symbols typed
    std::optional<std::string> message;  // why the last attempt failed
    friend bool operator==(const ControllerEnterCode&, const ControllerEnterCode&) = default;
};
struct ControllerConnecting {
    std::string code;
    friend bool operator==(const ControllerConnecting&, const ControllerConnecting&) = default;
};
struct ControllerJoined {
    std::string code;
    std::string ui;
    std::optional<uint32_t> rtt;  // milliseconds
    uint64_t slot = 0;
    bool online = false;
    bool active = false;
    friend bool operator==(const ControllerJoined&, const ControllerJoined&) = default;
};
using ControllerStatus =
    std::variant<ControllerOff, ControllerEnterCode, ControllerConnecting, ControllerJoined>;

// This device acting as a pad of another host, a resource.
struct LocalController {
    std::optional<PadLink> link;
    std::string server_address;
    LocalHostState host_state;
    std::optional<std::string> token;
    ControllerStatus status = ControllerOff{};
    double last_ping = 0.0;
    uint32_t seq = 0;
    bool changed = false;
    uint8_t last_bits = 0;
    uint8_t stick_bits = 0;
    friend bool operator==(const LocalController&, const LocalController&) = default;
};

// Sends one pad message on a link (no time stamp).
void send_link_json(const PadLink& link, const Json& message);
// Ends the pad role: "leave" on the link, the link dropped, the token cleared, `Off`.
void leave_pad_host(LocalController& controller);

}  // namespace dunavrel_client::remote_pad
