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

#include "client/src/net/net.hpp"
#include "core/src/env.hpp"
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
// seconds) only ever go from empty to set.
struct OnlineCapture {
    std::string path;  // the first picture's file
    std::string when;  // the moment the capture starts at
    std::optional<float> started_at;
    std::optional<float> first_shot_at;
    std::optional<float> back_at;
    std::optional<float> second_shot_at;
    float delay_secs = CAPTURE_DELAY_DEFAULT;
    bool go_back = false;  // after the first picture, back to the room for a second one
    friend bool operator==(const OnlineCapture&, const OnlineCapture&) = default;
};

// The capture the four switches ask for, read under their own names only; none without
// `KOVARN_AUTOSHOT_ONLINE`.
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
// A run condition: the capture has started, or its moment has come.
bool online_capture_due(dunavrel_engine::SystemCtx& ctx);
// Update, while the capture is due: the picture, the way back to the room, the room's picture
// and the exit, one step at a time.
void log_online_capture(dunavrel_engine::SystemCtx& ctx);

// ---- the co-op campaign's members -------------------------------------------------------------

// The link between the campaign and an online co-op room.
struct CoopLink {
    bool owns_run = false;  // this client plays the shared run from its own save slot
    uint8_t own_slot = 0;
    std::optional<uint8_t> mirror_slot{};  // where a client that does not own the run keeps it
    std::string room_code{};
    std::optional<dunavrel_protocol::ServerMsg::CampaignState> last_state{};
    std::optional<std::string> post_boss_node{};  // whose post-boss line is due
    uint8_t saved_crew_size = 1;                  // restored when the link ends
    uint8_t saved_crew_option = 0;
    bool ask_slot = false;  // the player must choose a save slot
    friend bool operator==(const CoopLink&, const CoopLink&) = default;
};
inline constexpr uint8_t NO_CAMPAIGN_NOTICE = 255;
// The campaign texts the online sync shows through `notice`.
inline constexpr uint8_t NOTICE_NO_CONNECTION = 93;
inline constexpr uint8_t NOTICE_CAMPAIGN_OFF = 94;
inline constexpr uint8_t NOTICE_SAVE_REFUSED = 95;
inline constexpr uint8_t NOTICE_OTHER_LEVELS = 96;

// The members of the campaign that online play reads and writes.
struct CoopMembers {
    std::optional<CoopLink> online_link;
    bool pending_start = false;  // an online co-op campaign was asked for, not yet confirmed
    uint8_t pending_slot = 0;
    std::optional<std::pair<std::string, uint8_t>> remembered_room;  // code, slot
    uint8_t crew_size = 1;                                           // 1-4
    uint8_t crew_option = 0;
    uint8_t notice = NO_CAMPAIGN_NOTICE;
    dunavrel_protocol::CampaignSaves saves;
    friend bool operator==(const CoopMembers&, const CoopMembers&) = default;
};

// The co-op campaign as online play reaches it. Without a writer there is no campaign link and
// the campaign branches do nothing.
struct CoopCampaign {
    CoopMembers* (*members)(dunavrel_engine::World&) = nullptr;
    void (*save_campaign)(dunavrel_engine::World&) = nullptr;
    void (*end_online_campaign)(dunavrel_engine::World&) = nullptr;
    void (*apply_online_story_event)(dunavrel_engine::World&) = nullptr;
    // 22 or 23: clears a pending start with its notice.
    void (*set_online_campaign_phase)(dunavrel_engine::World&, uint8_t error) = nullptr;
    // Whether a post-boss line exists for the node.
    bool (*has_post_boss_line)(const dunavrel_engine::World&, const std::string& node) = nullptr;
};

// The crew of a campaign room: its members, 1 when there are none, at most 4.
[[nodiscard]] uint8_t campaign_crew(size_t members);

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
// there, fills the seams online play owns and declares its own.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online
