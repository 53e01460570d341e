// The online menu: the room actions, the screen history and the one-at-a-time requests of the
// competitive screens, the game-server link on the current address and account, the ranked
// queue, and the commands the menu screens queue. Its state is `online_ui::OnlineUi`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/session/session.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::online_menu {

using online_ui::OnlineUi;

// ---- Screens and requests.

// Opens a screen on top of the back history (focus 0), clears the notice, resets the fields of
// the screen opened and asks for its data.
void open_menu_screen(dunavrel_engine::World& world, uint64_t kind, uint64_t arg);
// Opens the sign-in screen and remembers the screen to open once signed in.
void require_sign_in(dunavrel_engine::World& world, std::optional<uint64_t> after);
// The friends (11) and clan (13) screens, through the sign-in for a guest.
void open_friends_screen(dunavrel_engine::World& world);
void open_clan_screen(dunavrel_engine::World& world);
// Drops the focused row's waiting action; gives the record for further changes.
OnlineUi& disarm_menu_row(dunavrel_engine::World& world);
// Replaces the menu notice.
void set_pending_request(dunavrel_engine::World& world, const std::string& text, uint8_t kind);
// Starts one HTTP API call; its number.
uint64_t comp_api_request(dunavrel_engine::World& world, api::ApiRequest request);
// Like `comp_api_request`, but dropped while a competitive request is in flight.
void send_menu_request(dunavrel_engine::World& world, api::ApiRequest request);
// A clan request through the shop's launcher, one at a time.
void clan_api_request(dunavrel_engine::World& world, api::ApiRequest request);
// The name the game-server link presents.
[[nodiscard]] std::string online_display_name(const dunavrel_engine::World& world);
// Keeps the link when it is up on the current address and account (renamed only); else opens it
// afresh.
void connect_to_server(dunavrel_engine::World& world);
// Connects and enters the ranked queue with the modes.
void join_ranked_queue(dunavrel_engine::World& world, const std::vector<uint8_t>& modes);

// ---- The room actions. Steps are -1 or +1; a host action does nothing unless the player is
// the host of a room in the lobby that is not a campaign room.

void enter_room(dunavrel_engine::World& world, bool join);
void leave_room(dunavrel_engine::World& world);
void change_room_mode(dunavrel_engine::World& world, int8_t step);
void change_room_slots(dunavrel_engine::World& world, int8_t step);
void change_room_teams(dunavrel_engine::World& world, int8_t step);
void toggle_room_flag(dunavrel_engine::World& world);
// Restores the default rules of the current mode: the room's from its rules page, else the
// local setup's.
void online_menu_action(dunavrel_engine::World& world);
// Sends settings that differ from the room's; the others' ready flags are cleared.
void send_room_settings(dunavrel_engine::World& world, dunavrel_protocol::RoomSettings settings);
[[nodiscard]] session::MatchSetup room_choice_set(const dunavrel_engine::World& world,
                                                  const dunavrel_protocol::RoomSettings& settings);
void forget_mode_rules(session::MatchSetup& choices);
void cycle_slot_choice(dunavrel_engine::World& world, int8_t step);
void toggle_ready(dunavrel_engine::World& world);
void start_room_match(dunavrel_engine::World& world);
void toggle_room_search(dunavrel_engine::World& world);
// The room's web link on the clipboard; toast 28, or 31 when the clipboard fails.
void copy_room_link(dunavrel_engine::World& world);
void ensure_player_name(dunavrel_engine::World& world);
void clear_online_errors(dunavrel_engine::World& world);
void request_account(dunavrel_engine::World& world);

// The web link of a room on a game-server address: https for wss and https, else http.
[[nodiscard]] std::string room_link(std::string_view server_address, std::string_view code);

// ---- The clipboard.

// A resource: where the room link goes. Without a writer the system clipboard is used; tests
// put a recording one in its place. `run` gives false when the clipboard refused the text.
struct Clipboard {
    bool (*run)(dunavrel_engine::World&, const std::string& text) = nullptr;
};

// The trophy road from the home screen's player card: its sound, then the screen.
void open_trophy_road(dunavrel_engine::World& world);

// ---- The queued commands of the menu screens.

// Each runs its action on the world, then applies the commands the action queued.
void queue_sign_in_to_buy(dunavrel_engine::Commands commands);
void queue_open_trophy_road(dunavrel_engine::Commands commands);
void queue_copy_room_link(dunavrel_engine::Commands commands);
void queue_disarm_menu_row(dunavrel_engine::Commands commands);

// Update: the facts the menu screens read of the record (the queue's start, the account
// offline, the clan loaded and shown), written only when they change.
void publish_online_facts(dunavrel_engine::SystemCtx& ctx);

// Inserts `OnlineUi` (kept when there is one), installs the online menu in the seams of the
// modules below it and registers its Update systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_menu
