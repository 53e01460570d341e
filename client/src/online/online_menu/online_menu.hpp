// The online menu: the room actions, the screen history and the one-at-a-time requests of the
// competitive screens, the game-server link on the current address and account, the ranked
// queue, and the commands the menu screens queue. Its state is `online_ui::OnlineUi`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/kinds.hpp"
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

// The web link of a room on a game-server address, as the link reads it: https for wss, else
// http; empty when the link refuses the address or it names no server.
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

// ---- The account link keeper.

// How long a keeper link waits for the server to name the player, and the least time between two
// of its openings.
inline constexpr double KEEPER_WAIT_SECS = 30.0;

// What the keeper does this frame.
enum class KeeperStep : uint8_t { Stay = 0, Open, Close, CloseAndOpen };

// The account the keeper keeps the link for: the settings' server address (already normalized)
// and the account token (none: a guest, or signed out).
struct KeeperAccount {
    std::string_view server;
    const std::optional<std::string>& token;
};

// The step for the link as it stands at `now` (seconds of the link's clock). Only a link the
// keeper opened itself is ever closed, and nothing is touched while the player is in a room.
[[nodiscard]] KeeperStep keeper_step(const net::Net& net, const KeeperAccount& account, double now);

// The link's open and close, which tests replace.
struct LinkOps {
    std::function<void(net::Net&, uint8_t state)> start = &net::start_server_link;
    std::function<void(net::Net&)> close = &net::close_server_link;
};

// Carries out a step: a close, then an opening under `name` for the account; an opening whose
// worker could not start leaves the link down.
void apply_keeper_step(net::Net& net, KeeperStep step, const KeeperAccount& account,
                       const std::string& name, double now, const LinkOps& ops = {});

// Update, every state, with the world: keeps the signed-in player's own link to the game server.
void keep_server_link(dunavrel_engine::SystemCtx& ctx);

// ---- The room named at start-up (`KOVARN_JOIN`).

// A resource: the room code of `KOVARN_JOIN` still to be joined; cleared once, never set again.
struct PendingRoomJoin {
    std::optional<std::string> code;
};

// A resource: what `join_room_from_env` keeps between frames (frame-clock seconds).
struct RoomJoinWatch {
    std::optional<float> started_at;       // the first frame that saw a code pending
    std::optional<float> connected_since;  // since when the link has been up without a break
};

// What the join waits on, as one frame sees it.
struct RoomJoinFacts {
    float now = 0.0f;
    bool link_up = false;  // the link's state is Connected
    common::AppState state = common::AppState::Menu;
    uint64_t screen_kind = 0;
    bool room_playing = false;  // in a room whose match is in progress
    bool signed_in = false;
};

enum class RoomJoinStep : uint8_t { Wait = 0, Abandon, Join };

// A guest joins on the first home frame of the menu; a signed-in player once the link has been
// up for more than 0.4 s, or 4 s after the code was first seen. A match abandons the join.
[[nodiscard]] RoomJoinStep room_join_step(RoomJoinWatch& watch, const RoomJoinFacts& facts);

// A switch's room code, normalized; a value that is no room code logs one warning naming the
// switch and the value (its first 16 characters, quoted) and gives none.
[[nodiscard]] std::optional<std::string> room_code_switch(
    const dunavrel_core::env::Environment& env, std::string_view name);

// Update, no run condition: queues `join_pending_room` once the join is due.
void join_room_from_env(dunavrel_engine::SystemCtx& ctx);

// With the world: a name for a guest, the social screen, the room-code field and the join.
void join_pending_room(dunavrel_engine::World& world, const std::string& code);

// ---- Automatic online joining (`KOVARN_ONLINE_AUTOJOIN`).

enum class AutoJoinMode : uint8_t { Ranked = 0, Create = 1, Join = 2 };

// A resource, present only with a valid `KOVARN_ONLINE_AUTOJOIN` (frame-clock seconds).
struct AutoJoin {
    float ready_sent_at = 0.0f;
    float start_sent_at = 0.0f;
    uint32_t starts = 0;
    AutoJoinMode mode = AutoJoinMode::Ranked;
    bool started = false;      // `start_auto_join` was queued
    bool code_logged = false;  // the room's code went to the log
    friend bool operator==(const AutoJoin&, const AutoJoin&) = default;
};

// "ranked", "create" or "join" after trimming; any other value logs a warning and gives none.
[[nodiscard]] std::optional<AutoJoinMode> auto_join_switch(
    const dunavrel_core::env::Environment& env);

// The next mode byte of a comma-separated list of mode ids, consuming `rest` up to it; ids that
// name no mode and the campaign are skipped; none at the end.
[[nodiscard]] std::optional<uint8_t> next_ranked_mode(std::string_view& rest);
// Every mode of the list in order, or the four of the ranked queue (0-3) when it gives none.
[[nodiscard]] std::vector<uint8_t> ranked_modes(const std::optional<std::string>& list);

// One frame of the automatic joining on the link's room: logs the code once, sends the guest's
// ready and the host's start (or team search) at most once a second. True when
// `start_auto_join` is due (the first frame in the menu).
bool drive_auto_join(AutoJoin& join, net::Net& net, float now, bool in_menu,
                     const dunavrel_core::env::Environment& env);

// Update, only with `AutoJoin`.
void auto_join_online(dunavrel_engine::SystemCtx& ctx);

// With the world: the first step of the automatic joining in mode `mode`.
void start_auto_join(dunavrel_engine::World& world, AutoJoinMode mode);

// Seams: the co-op campaign's hosting (its module writes it) and the room maps' pick of a custom
// map for the room being prepared (the room maps write it).
struct HostOnlineCampaign {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct PickRoomCustomMap {
    void (*run)(dunavrel_engine::World&, const std::string& map) = nullptr;
};

// Reads the start-up switches into the app: `PendingRoomJoin` always, `AutoJoin` and its system
// with a valid `KOVARN_ONLINE_AUTOJOIN`; registers the keeper and the join.
void add_start_up_links(dunavrel_engine::App& app);

// Update: the facts the menu screens read of the record (the queue's start, the account
// offline, the clan loaded and shown), written only when they change.
void publish_online_facts(dunavrel_engine::SystemCtx& ctx);

// ---- The account and competitive rows, and the API's replies.

// Runs the competitive row `code` (0-30) with its value `index`: on activation, or for the
// codes that step (8, 9, 13, 14, 18) on a step of -1 or +1 too. False when the row did not take
// it (12, leaving, is the menu's own), so the menu plays no sound.
bool comp_menu_action(dunavrel_engine::World& world, uint64_t code, uint64_t index, int8_t step,
                      bool activated);
void request_sign_in_code(dunavrel_engine::World& world);
void submit_signup(dunavrel_engine::World& world);
void restart_sign_in(dunavrel_engine::World& world);
void cancel_email_change(dunavrel_engine::World& world);
void request_deletion_code(dunavrel_engine::World& world);
void verify_email_change(dunavrel_engine::World& world, const std::string& code);
void send_friend_request(dunavrel_engine::World& world, const std::string& nickname);
void open_player_profile(dunavrel_engine::World& world, const std::string& nickname);
// Asks for the friend list unless the last ask is younger than `max_age` seconds.
void request_friends(dunavrel_engine::World& world, float max_age);
void request_leaderboard_page(dunavrel_engine::World& world);
void cycle_leaderboard(dunavrel_engine::World& world, int8_t step);
void start_ranked_search(dunavrel_engine::World& world);
void queue_battle_royale(dunavrel_engine::World& world);
// 0 friends not loaded, 1 a stranger, 2 a friend, 3 asked already (case ignored).
[[nodiscard]] uint8_t friend_status(const OnlineUi& online, std::string_view nickname);

// A resource: the sign-in the calls go out under. Every sign-in and sign-out starts a new one;
// a call numbered from `first_call` on was sent under the current one.
struct SignInGeneration {
    uint64_t number = 0;
    uint64_t first_call = 0;
};

// Applies one reply: its guard, what it stores, shows and asks for next.
void apply_api_reply(dunavrel_engine::World& world, const api::ApiEvent& event);
// True, releasing it, when the competitive request in flight is `number`.
bool take_pending_request(dunavrel_engine::World& world, uint64_t number);
void apply_sign_in(dunavrel_engine::World& world, const api::Account& account,
                   const std::string& token);
void sign_out(dunavrel_engine::World& world, const std::string& text, uint8_t kind);
void apply_ad_reply(dunavrel_engine::World& world, uint64_t number, const api::ApiResult& result);
// A ranked match's record from the game server (`net::rank_record`) copied into the account and
// the player's own profile, when held; nothing without a record.
void apply_rank_update(dunavrel_engine::World& world);
// The board id a ranked mode's rating is kept under ("classic" … "br"); empty for a mode
// without a board.
[[nodiscard]] std::string_view rank_board_of(dunavrel_core::Mode mode);
void request_clan(dunavrel_engine::World& world);
void show_info_notice(dunavrel_engine::World& world, const std::string& text);
// Appends the value unless it is 0 or already there; whether it did.
template <class T>
bool add_unique_byte(std::vector<T>& list, T value) {
    if (value == T{} || std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}
void push_crate_record(std::vector<api::CrateView>& crates, const api::CrateView& crate);
// The frame's replies, in the order they came, then the commands they queued.
void apply_api_batch(dunavrel_engine::World& world, const std::vector<api::ApiEvent>& events);
// Update: one command for all of the frame's replies; none without replies.
void apply_api_events(dunavrel_engine::SystemCtx& ctx);

// ---- What the replies hand to the modules above: each operation is installed by its module
// (the shop, the community maps, the friends screen); in an app without it the reply is dropped.

enum class ShopCall : uint8_t {
    Reply = 0,     // a shop, pass, pack, checkout, claim or advert reply (`event`)
    SyncLooks,     // the worn looks follow the account (`account`)
    DefaultLooks,  // the worn looks back to the defaults, after a sign-out
    RequestShop,
    RequestPacks,
    ResetClaims,  // the shop's claim counters and advert request to 0, after a sign-out
};
struct ReplyNeighbours {
    std::function<void(dunavrel_engine::World&, ShopCall, const api::ApiEvent*,
                       const api::Account*)>
        shop;
    // A community-map reply, and whether it came without an answer (the editor's offline mark).
    std::function<void(dunavrel_engine::World&, const api::ApiEvent&, bool offline)> community;
    // Stores a changed friend list, the friends screen's focus kept on the same entry.
    std::function<void(dunavrel_engine::World&, const api::FriendsView&)> keep_friend_focus;
};
// Fills the menu's account seams and the competitive rows' branch, declares the replies' seams
// and registers the replies' system; called by the plugin.
void install_account_seams(dunavrel_engine::App& app);

// A resource the plugin inserts: opens the trophy road's screen, as the home screen's trophy pill
// does; the pill opens nothing in an app without the online menu.
struct OpenTrophyRoad {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// Inserts `OnlineUi` (kept when there is one), installs the online menu in the seams of the
// modules below it and registers its Update systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_menu
