// The game-server link: one connection at a time on its own thread ("kovarn-net"), reached
// through two channels (frames out, worker events back), and the link's side of `net::Net`.
// The message rules are the protocol's `LinkState` (`rules`); the link states 0-3, the keeper's
// flags and the retry times sit on top of it here.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/variant_kinds.hpp"
#include "engine/src/app/app.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"

// Exported with this header: the link's channels and the events the pump publishes.
#include "client/src/link/net/channel.hpp"
#include "client/src/link/net/events.hpp"

namespace dunavrel_core {
struct CustomMap;
struct CustomMapDoc;
}  // namespace dunavrel_core

namespace dunavrel_client::net {

using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::DisconnectReason;

inline constexpr double RETRY_SECS = 30.0;

enum LinkStateValue : uint8_t {
    LINK_IDLE = 0,
    LINK_CONNECTING = 1,
    LINK_OPEN = 2,
    LINK_RESUMING = 3
};

// The switch of the automated runs that puts the link in lock step, heard only when the game
// runs at the films' fixed step (the runs that set that step ask for it).
inline constexpr std::string_view LOCK_STEP_SWITCH = "KOVARN_LOCKSTEP";
inline constexpr double LOCK_STEP_TIMEOUT_SECS = 10.0;

// The link in lock step with a server that answers each keep-alive after all it has to say to
// the messages before it (the stand-in of the films): every frame's pump waits for the reply it
// is owed and takes the worker's events up to it, no further, and a keep-alive goes out each
// frame. What arrives in a frame, and the measured ping, then depend on the frames alone.
struct LockStep {
    enum class Awaited : uint8_t {
        None = 0,
        Opening,     // the connection: open or failed
        FirstFrame,  // the answer to the Hello, or the end of the link
        Pong,        // the answer to the frame's keep-alive, or the end of the link
    };
    bool asked = false;  // by the switch
    bool on = false;     // asked, and the game runs at the fixed step
    Awaited awaited = Awaited::None;
    uint64_t pong_ms = 0;  // the keep-alive whose Pong is awaited
    double timeout_secs = LOCK_STEP_TIMEOUT_SECS;
    bool stalled = false;  // a reply did not come in time; the game must end
};

// The net module's resource: the link, its states and its session.
struct Net {
    // Made once, in plugin.cpp, for the files that insert or drop the resource.
    Net();
    Net(Net&& other) noexcept;
    Net& operator=(Net&& other) noexcept;
    ~Net();

    std::optional<ServerLink> link;
    std::string server_url;  // normalized; what the next start opens
    // The message rules, which keep the session the server describes: `rules.config.name` is
    // the player name, `rules.config.token` the account token, `rules.config.address` the
    // configured server (a match server's move stays on its host), `rules.waiting` the pending
    // queue, `rules.room` the room, `rules.resume_key` the session identity,
    // `rules.ping_samples` the ping, `rules.queue` the queue status, `rules.ranked_result` the
    // rank record, `rules.match_running`, `rules.match_player` and `rules.match_detail` the
    // match the server started. The functions below name them.
    dunavrel_protocol::LinkState rules;
    // The maps the server registered in this process.
    dunavrel_protocol::ServerMaps server_maps;
    std::optional<DisconnectReason> last_error;
    uint8_t link_state = LINK_IDLE;
    bool link_up = false;  // between the server's welcome and the end of the link
    bool keep_open = false;
    bool no_auto_reconnect = false;
    double retry_at = 0.0;
    double lost_at = 0.0;
    double next_attempt_at = 0.0;
    double last_keepalive_at = 0.0;
    double now = 0.0;
    // What the server's welcome carried: the account's name and the session's number.
    std::optional<std::string> welcome_text;
    uint64_t welcome_number = 0;
    // The room's custom map as the server sent it, once it checked out.
    std::optional<ServerMsg::MapData> room_map;
    double matched_at = 0.0;
    uint8_t matched_mode = 255;  // the mode of the match the queue found; 255 none
    // The certificate file that verifies wss:// servers; empty: the system's trust roots.
    std::string trust_file;
    LockStep lock_step;
};

// The session records the rules keep, by the names the screens know them by.
[[nodiscard]] inline const std::optional<RoomView>& room(const Net& net) {
    return net.rules.room;
}
[[nodiscard]] inline const std::optional<QueueStatus>& queue(const Net& net) {
    return net.rules.queue;
}
[[nodiscard]] inline bool in_match(const Net& net) {
    return net.rules.match_running;
}
[[nodiscard]] inline uint8_t seat(const Net& net) {
    return net.rules.match_player;
}
[[nodiscard]] inline const std::optional<std::string>& match_text(const Net& net) {
    return net.rules.match_detail;
}
[[nodiscard]] inline const std::optional<ServerMsg::RankedResult>& rank_record(const Net& net) {
    return net.rules.ranked_result;
}
[[nodiscard]] inline const std::vector<uint32_t>& ping_samples(const Net& net) {
    return net.rules.ping_samples;
}
[[nodiscard]] inline bool has_session_id(const Net& net) {
    return net.rules.resume_key.has_value();
}
[[nodiscard]] std::vector<ClientMsg>& pending(Net& net);
[[nodiscard]] std::optional<uint32_t> ping_ms(const Net& net);

// The menus' status code of a reason, and the value that tells two of one code apart: a server
// error's own index with its value (a version, a wait, a date), every other reason 27 + its
// index (a close with its close code).
struct StatusCode {
    uint16_t code = 0;
    uint64_t payload = 0;
    friend bool operator==(const StatusCode&, const StatusCode&) = default;
};
[[nodiscard]] StatusCode status_code(const DisconnectReason& reason);

// Opens a worker for `server_url` (state 1 fresh, 3 resuming), replacing any link; a failure
// is logged and leaves no link.
void start_server_link(Net& net, uint8_t state);
// Ends the link, if any, and clears the session; the error, the retry time, the keeper's flags,
// the address, the name and the token stay.
void close_server_link(Net& net);
// Ends the link after a failure: the retry time, the reason, its `Ended` event.
void lose_server_link(Net& net, DisconnectReason reason, std::vector<NetEvent>& events);

// Once a frame: drains the worker's events, opens sessions, keeps the session, the keep-alive
// and the resume attempts, and appends what the game must hear to `events`, in order. False
// when it had nothing to do (no link and no resume pending), which leaves `net` untouched. In
// lock step it waits for the reply owed first (at most `timeout_secs` of the steady clock),
// takes the events up to it, and marks the link stalled when it did not come.
bool pump_server_messages(Net& net, double now, std::vector<NetEvent>& events);

// The custom maps this program knows, which the menus list and local matches are built with
// (read through `session::known_maps`): the maps the server sent over the link, which inserts
// the resource and writes a new table each time a map arrives (a table once written is never
// changed).
struct KnownMaps {
    std::shared_ptr<const dunavrel_core::CustomMapSet> maps;
};

// A map text from the server read, within the reader's limits; none when it does not read
// (whatever the reader throws counts as that).
[[nodiscard]] std::optional<dunavrel_core::CustomMapDoc> read_server_map(std::string_view text);
// The same text read and compiled with the program's campaign; none when it does not read or
// compile.
[[nodiscard]] std::optional<dunavrel_core::CustomMap> build_server_map(std::string_view text);
// Registers a map the caller read, compiled and checked, in the program's table of known maps,
// counted with the link's maps against the one limit of maps from the server; `KnownMaps` is
// handed the new table at once. A map already known is given back without counting; none when
// the limit is reached.
const dunavrel_core::CustomMap* register_server_map(dunavrel_engine::World& world,
                                                    dunavrel_core::CustomMap map);

// The system set of `receive_server_messages`; whatever reads the frame's events runs after it.
struct NetSet {};
// PreUpdate: the pump with the real-time clock, its events written as `NetEvent` messages;
// `Net` is marked changed only when the pump worked. A stalled lock step is logged as an error
// and ends the game with code 1.
void receive_server_messages(dunavrel_engine::SystemCtx& ctx);

// The status line of the menu screens' headers, and its style.
enum class StatusStyle : uint8_t { Progress = 0, Error = 1, Hint = 2 };
struct StatusLine {
    std::string text;
    StatusStyle style = StatusStyle::Progress;
    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};
// What the caller adds to the link: the online menu's own pending line, whether it shows the
// room, and the text of `last_error` (the menu's error line), when there is one.
struct StatusView {
    const Net& net;
    std::optional<StatusLine> pending;
    bool room_screen = false;
    std::optional<std::string> error_text;
};
[[nodiscard]] std::optional<StatusLine> online_status_text(texts::Language lang,
                                                           const StatusView& view,
                                                           uint64_t screen_kind);

// Inserts `Net` (idle) when there is none, adds the `NetEvent` messages and the receive system.
void plugin(dunavrel_engine::App& app);

// Encodes the message and hands it to the worker; dropped without a link.
void encode_client_message(std::optional<ServerLink>& link, const ClientMsg& msg);
// Every screen's and system's send: at once while the link is up, else queued (inputs and
// keep-alives dropped).
void send_to_server(Net& net, ClientMsg msg);

}  // namespace dunavrel_client::net
