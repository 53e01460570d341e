// Online play: the state the game server sends for the running match turned, frame by frame,
// into the shown match, its seats' names, ranks and looks, the room's notices and the co-op
// campaign's link; leaving an online match; and the capture of an online screen for automated
// screenshot runs.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/app.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/rooms/rules.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/src/sync/sync_state.hpp"

namespace dunavrel_client::online {

using dunavrel_protocol::Looks;
using dunavrel_protocol::RoomView;

// ---- room notices -----------------------------------------------------------------------------

enum class NoticeKind : uint8_t {
    Dropped = 0,  // a seated player lost the connection
    Back,         // a seated player reconnected
    Left,         // a seated player left the room
};
struct RoomNotice {
    NoticeKind kind = NoticeKind::Dropped;
    std::string name;  // as the room listed the player
    float at = 0.0f;   // the frame clock's seconds when it was raised
    friend bool operator==(const RoomNotice&, const RoomNotice&) = default;
};
// A resource: the notices of the room in play, oldest first; emptied when a match view starts.
struct OnlineNotices {
    std::vector<RoomNotice> notices;
};
// A resource: the last room view received, which the next one is compared with.
struct LastRoom {
    std::optional<RoomView> room;
};

// A resource present only while an online match runs: the protocol's sync state of it.
struct OnlineSync {
    dunavrel_protocol::SyncState state;
};

// ---- the capture of automated runs ------------------------------------------------------------

inline constexpr float CAPTURE_DELAY_DEFAULT = 6.0f;

// A resource inserted only when `KOVARN_AUTOSHOT_ONLINE` names a file; its times (real-clock
// seconds, the frames' own in a film) only ever go from empty to set.
struct OnlineCapture {
    std::string path;  // the first picture's file
    std::string when;  // the moment the capture starts at
    std::optional<float> started_at;
    std::optional<float> first_shot_at;
    std::optional<float> back_at;
    std::optional<float> second_shot_at;
    float delay_secs = CAPTURE_DELAY_DEFAULT;
    bool go_back = false;  // after the first picture, back to the room for a second one
    bool link_opened = false;
    // A film: the game steps exactly 1/60 s a frame at a fixed picture quality, so the times
    // above are the frames' own; `lock_step` puts the link in lock step with its server too.
    bool film = false;
    bool lock_step = false;
    friend bool operator==(const OnlineCapture&, const OnlineCapture&) = default;
};

// The capture the switches ask for (the four of its own, the films' `KOVARN_AUTOSHOT_FILM` and
// the link's lock step), read under their own names only; none without `KOVARN_AUTOSHOT_ONLINE`.
[[nodiscard]] std::optional<OnlineCapture> read_online_capture(
    const dunavrel_core::env::Environment& env);
// The text past its first four bytes is a key of `keys`; false for a text too short for that.
[[nodiscard]] bool has_key_after_prefix(std::string_view text, const std::set<std::string>& keys);
// "_sala.png" in place of every ".png": the room picture's file.
[[nodiscard]] std::string room_shot_path(std::string_view path);
// The log line of the first picture: the tick, the local seat and the ping (empty when unknown)
// and every player's fixed-point position.
[[nodiscard]] std::string capture_line(const dunavrel_core::GameState& game,
                                       std::optional<uint8_t> seat, std::optional<uint32_t> ping);
// Update, the first frames of an automated run: opens the link to the settings' server once, so
// that a server that starts its match on the client's Hello can be captured.
void open_capture_link(dunavrel_engine::SystemCtx& ctx);
// A run condition: the capture has started, or its moment has come.
bool online_capture_due(dunavrel_engine::SystemCtx& ctx);
// Update, while the capture is due: the picture, the way back to the room, the room's picture
// and the exit, one step at a time.
void log_online_capture(dunavrel_engine::SystemCtx& ctx);

// ---- the co-op campaign ----------------------------------------------------------------------

// The co-op campaign's reactions to the server events online play hands it. Without a writer
// there is no co-op and the campaign's events change nothing.
struct CoopCampaign {
    // The view of a campaign room, once the leaving flag has been read.
    void (*room_view)(dunavrel_engine::World&, const RoomView&) = nullptr;
    void (*room_left)(dunavrel_engine::World&) = nullptr;
    // A campaign state, once the leaving flag has been read.
    void (*campaign_state)(dunavrel_engine::World&,
                           const dunavrel_protocol::ServerMsg::CampaignState&) = nullptr;
    void (*level_medals)(dunavrel_engine::World&,
                         const dunavrel_protocol::ServerMsg::StatusNote&) = nullptr;
    // The link ended or failed.
    void (*link_error)(dunavrel_engine::World&) = nullptr;
    // A server error of the campaign (22 or 23).
    void (*server_error)(dunavrel_engine::World&, uint16_t code) = nullptr;
    void (*end_online_campaign)(dunavrel_engine::World&) = nullptr;
};

// ---- the online menu's operations -------------------------------------------------------------

// Leaves the current room; without a writer `LeaveRoom` goes out and the room record is dropped.
struct LeaveRoom {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
// Leaves the current room and joins the one with the code; without a writer `LeaveRoom` and
// `JoinRoom` go out.
struct JoinFriendRoom {
    void (*run)(dunavrel_engine::World&, const std::string& code) = nullptr;
};
// Copies the link's rank record into the online menu's records.
struct CopyRankUpdate {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// ---- the shown match --------------------------------------------------------------------------

// For each seat below n, the first member sitting there: its name, or its looks.
[[nodiscard]] std::vector<std::optional<std::string>> seat_names(
    const std::optional<RoomView>& room, size_t n);
[[nodiscard]] std::vector<std::optional<Looks>> seat_looks(const std::optional<RoomView>& room,
                                                           size_t n);

// Whether the newest server state should be shown as a new match view.
[[nodiscard]] bool needs_match_view(const dunavrel_engine::World& world);
// Shows the newest confirmed server state as the running match, with its seats' records.
void start_online_match_view(dunavrel_engine::World& world);

// A resource: the player last reported as spectated; none at start and while the camera follows
// nobody.
struct SpectateReport {
    std::optional<uint8_t> last_sent_target;
};

// Writes a frame of the smoothing into the shown match: the "to" state, the players' and the
// dynamite's positions to draw from (a player absent in either state at its "to" place), the
// fraction, the campaign's position index, the local player at its predicted place and the
// events passed.
void write_smoothed_match(dunavrel_engine::World& world, const dunavrel_protocol::DrawFrame& frame,
                          size_t seat);
// PreUpdate, after the frame's events reached the sync: the smoothed match, every frame.
void smooth_online_entities(dunavrel_engine::SystemCtx& ctx);
// Fixed step: the local player's input, the prediction advanced, the input sent on a change.
void send_match_inputs(dunavrel_engine::SystemCtx& ctx);
// Update, battle royale: each change of the spectated player told to the server once.
void send_spectate_target(dunavrel_engine::SystemCtx& ctx);

// Applies one server event to the online game.
void sync_online_state(dunavrel_engine::World& world, const net::NetEvent& event);
// Leaves the online match (the pause menu's leave entry and the results screen).
void leave_online_match(dunavrel_engine::World& world);
// Removes the sync state.
void remove_online_sync(dunavrel_engine::World& world);

// PreUpdate after the net module's set: one world command for the frame's events, in order.
void queue_online_sync(dunavrel_engine::SystemCtx& ctx);
// On leaving the match state after an online match: the sync state goes.
void drop_online_sync(dunavrel_engine::SystemCtx& ctx);
// A run condition: the sync state and an online match both exist.
bool online_match_running(dunavrel_engine::SystemCtx& ctx);

// Creates the notices and the last room, registers the systems, the capture when its switch is
// there (a film's fixed step and quality, and the link's lock step, when asked), fills the seams
// online play owns and declares its own.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online
