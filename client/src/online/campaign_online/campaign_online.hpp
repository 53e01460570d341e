// The online co-op campaign: up to four players play one campaign run through a campaign room
// of the game server. The server holds the group's run and decides every step; the clients
// send requests and steps and follow the campaign states it sends back. The host's own save
// becomes a copy of the group's run; a guest's chosen save only receives each level's medals.
// Also the plugin's two systems: the Invite button's copy of the link notice and the automation
// of automated online runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/env.hpp"
#include "engine/src/app/app.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::online_ui {
struct OnlineUi;
}

namespace dunavrel_client::campaign_online {

using dunavrel_protocol::ServerMsg;

// The co-op's notices (`campaign::Campaign::online_notice`), texts of the campaign table.
inline constexpr uint8_t NO_NOTICE = 255;
inline constexpr uint8_t NOTICE_NO_CONNECTION = 93;
// The link of a co-op room in play ended: the group's room is gone.
inline constexpr uint8_t NOTICE_ROOM_LOST = 138;
inline constexpr uint8_t NOTICE_CAMPAIGN_OFF = 94;
inline constexpr uint8_t NOTICE_SAVE_REFUSED = 95;
inline constexpr uint8_t NOTICE_OTHER_LEVELS = 96;
// The link notices (`campaign::Campaign::link_notice`), texts of the play menu's table.
inline constexpr uint8_t LINK_COPIED = 28;
inline constexpr uint8_t LINK_NOT_COPIED = 31;
// The server errors a hosting request may meet.
inline constexpr uint16_t ERROR_CAMPAIGN_OFF = 22;
inline constexpr uint16_t ERROR_BAD_CAMPAIGN = 23;
// The server's protocol version that a level-data mismatch is reported with.
inline constexpr uint16_t MISMATCH_SERVER = 24;
// The step codes of kind 23.
inline constexpr uint8_t STEP_FORWARD = 0;
inline constexpr uint8_t STEP_BACK = 1;
inline constexpr uint8_t STEP_FINISH = 2;
inline constexpr uint8_t STEP_RESULT = 3;  // + the won flag

inline constexpr const char* OTHER_LEVELS_LOG = "as fases deste cliente não são as do servidor";

// What the group is doing, read from a campaign state's stage.
enum class StepKind : uint8_t { Map = 0, Story, Credits, Level, Result };
[[nodiscard]] StepKind step_kind(const ServerMsg::CampaignState& state);

// The crew of a campaign room: its members, 1 when there are none, at most 4.
[[nodiscard]] uint8_t room_people(size_t members);

// ---- World actions --------------------------------------------------------------------------

// Opens a co-op from the selected save: sends kind 1 with its run, or notice 93 without a link.
void host_online_campaign(dunavrel_engine::World& world);
// A server error to a hosting request: 22 notice 94, else 95, only with a request pending.
void note_coop_hosting_error(dunavrel_engine::World& world, uint16_t code);
// Host only: kind 21, the node the host highlights.
void send_campaign_selection(dunavrel_engine::World& world, std::string_view node);
// Host only: kind 20, the level the group plays.
void send_campaign_pick(dunavrel_engine::World& world, std::string_view node);
// Host only: kind 22, the group's bot count.
void send_campaign_bots(dunavrel_engine::World& world, uint8_t bots);
// Kind 23 with the code and the held state's counter; only with a state held.
void send_campaign_online_msg(dunavrel_engine::World& world, uint8_t code);
// A guest's save for the group's medals; an empty one gets a new run of the group's.
void choose_credit_slot(dunavrel_engine::World& world, uint8_t slot);
// Back to slot mode: people and bots restored, saved, the home save's run page or the menu.
void end_online_campaign(dunavrel_engine::World& world);
// In a room whose host seat is this client's own.
[[nodiscard]] bool is_room_host(const dunavrel_engine::World& world);
// Brings the application state and the campaign menu in line with the held state.
void apply_online_story_event(dunavrel_engine::World& world);
// Leaves the co-op room at once: the room, the online match sync, the co-op, sound 19.
void leave_coop_room(dunavrel_engine::World& world);
// Copies the room's code to the clipboard and sets the online menu's link notice.
void copy_room_link(dunavrel_engine::World& world);

// ---- Reactions to the server, run by the online sync ----------------------------------------

void coop_room_view(dunavrel_engine::World& world, const dunavrel_protocol::RoomView& room);
void coop_room_left(dunavrel_engine::World& world);
void coop_campaign_state(dunavrel_engine::World& world, const ServerMsg::CampaignState& state);
void coop_level_medals(dunavrel_engine::World& world, const ServerMsg::StatusNote& medals);
void coop_link_error(dunavrel_engine::World& world);

// ---- Systems --------------------------------------------------------------------------------

// The link notice the Invite button shows: the online menu's notice while the menu shows it
// (none without the menu's record), else 255.
[[nodiscard]] uint8_t wanted_link_notice(const online_ui::OnlineUi* ui, double now);
// Update in the campaign map state: `link_notice` follows the wanted value, written only when
// it differs.
void mirror_link_notice(dunavrel_engine::SystemCtx& ctx);
// PreUpdate: the campaign menu's view of the link and the room, written when it changed.
void keep_link_state(dunavrel_engine::SystemCtx& ctx);

// The automation's switches, read each time it acts.
struct DriverSwitches {
    bool keep_credit = false;
    bool autoskip = false;
    std::vector<std::string> picks;  // trimmed, blanks skipped
    size_t members = 2;
};
[[nodiscard]] DriverSwitches read_driver_switches(const dunavrel_core::env::Environment& env);
// Its own state between runs.
struct DriverState {
    uint8_t picks = 0;
    double last_at = 0.0;
};
// One run of the automation at real-clock `now`; whether it acted.
bool drive_step(dunavrel_engine::World& world, DriverState& state, const DriverSwitches& env,
                double now);
// Update, every state, with the whole world: answers credit choices, picks levels and skips
// steps by itself, at most once a second.
void drive_online_campaign(dunavrel_engine::SystemCtx& ctx);

// Fills the online sync's, the campaign menu's, the story flow's and the results' seams, adds
// `mirror_link_notice`, and `drive_online_campaign` when `KOVARN_ONLINE_AUTOJOIN` is set.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_online
