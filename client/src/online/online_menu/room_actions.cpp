// The room actions: creating and joining rooms, the host's settings, the member's team and
// ready flag, the start, the squad search, the room link, and the helpers around them.
#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/names/names.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::online_menu {

namespace {

using dunavrel_core::MapChoice;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::Mode;
using dunavrel_core::Rules;
using dunavrel_engine::World;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomSettings;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::RoomView;

// Menu text keys of the toasts.
constexpr uint8_t TOAST_LINK_COPIED = 28;
constexpr uint8_t TOAST_LINK_FAILED = 31;

// C++ `%` keeps the sign of the dividend, so a step below zero has to be lifted back into 0..n-1:
// -1 % 5 is -1 and becomes 4. `n` must be above zero.
constexpr int positive_mod(int value, int n) {
    const int r = value % n;
    return r < 0 ? r + n : r;
}

// Points into the link's own state, so writes through it change the room the menu shows. It stops
// being valid once that room is reset, as `leave_room` does.
RoomView* room_of(World& world) {
    auto& room = inputs::net_of(world).rules.room;
    return room ? &*room : nullptr;
}

// The room when the player may change its settings: its host, in the lobby, not a campaign.
RoomView* hosted_room(World& world) {
    // Callers take a copy of `settings` from this pointer and edit the copy. `send_room_settings`
    // compares its argument with the room's settings, so an edit made in place would look like no
    // change and would not be sent.
    RoomView* room = room_of(world);
    if (room == nullptr || room->you != room->host || room->status != RoomStatus::Lobby ||
        room->settings.mode == Mode::Campaign)
        return nullptr;
    return room;
}

// The local member in a lobby, when `you` names one.
dunavrel_protocol::MemberView* own_member(RoomView* room) {
    // `you` is an index into `members`, so it is checked against the size before use. A non-null
    // result also means that the room itself is non-null, which `cycle_slot_choice` relies on.
    if (room == nullptr || room->status != RoomStatus::Lobby || room->you >= room->members.size())
        return nullptr;
    return &room->members[room->you];
}

// Null when the map is not among the maps known on this machine, which can happen for a room whose
// host picked a map this player does not have.
const dunavrel_core::CustomMap* custom_map(const World& world, const MapChoice& map) {
    return inputs::known_maps(world).find(map.custom);
}

// A remembered map for a mode: random stays; a known custom map that allows the mode stays; a
// fixed arena stays, in battle royale only the first; anything else is the first arena.
MapChoice valid_map_for(const World& world, const session::MatchSetup& choices, Mode mode) {
    const auto kept = choices.maps.find(mode);
    if (kept == choices.maps.end()) return MapChoice{};
    return menu::playable_choice(kept->second, mode, inputs::known_maps(world));
}

// Keeps the rules for the mode in the setup, unless they are already there.
void store_rules(World& world, Mode mode, const Rules& rules) {
    // A mode without an entry is stored too, even if its rules equal what `rules_for_mode` would
    // have given.
    session::MatchSetup& choices = inputs::match_setup(world);
    const auto it = choices.rules.find(mode);
    if (it == choices.rules.end() || it->second != rules) choices.rules[mode] = rules;
}

// Shared tail of creating and joining. The old notice and error are cleared before connecting,
// because `connect_to_server` may itself record an error and that one has to stay visible.
void send_create_or_join(World& world, ClientMsg msg) {
    OnlineUi& online = inputs::online_ui(world);
    online.notice.reset();
    inputs::net_of(world).last_error.reset();
    connect_to_server(world);
    // Without a link there is no reply to wait for. Setting `awaiting_room` here would make
    // `enter_room` turn down the next attempts until something cleared it.
    if (!inputs::net_of(world).link) return;
    inputs::send(world, std::move(msg));
    inputs::online_ui(world).awaiting_room = true;
}

}  // namespace

// Works as a chain of gates: a usable name, then a usable code when joining, then no request
// already waiting. A gate that opens a text field ends the call, and for the name the field
// carries the action to resume after it is committed.
void enter_room(World& world, bool join) {
    const settings::Settings& settings = inputs::settings_of(world);
    // An account token is enough by itself; the typed name matters only to a player without one.
    if (!settings.account_token && !dunavrel_protocol::sanitize_player_name(settings.player_name)) {
        (void)inputs::open_text_input(
            world, menu::TextFieldKind::PlayerName,
            join ? menu::AfterCommit::JoinRoom : menu::AfterCommit::CreateRoom);
        return;
    }
    std::optional<std::string> code;
    if (join) {
        // Only a well-formed code goes to the server; any other opens the field again.
        code = dunavrel_protocol::normalize_room_code(inputs::online_ui(world).room_code);
        if (!code) {
            (void)inputs::open_text_input(world, menu::TextFieldKind::RoomCode,
                                          menu::AfterCommit::Nothing);
            return;
        }
    }
    // A second press while the first request is unanswered would otherwise send another create or
    // join.
    if (inputs::online_ui(world).awaiting_room) return;
    if (join) return send_create_or_join(world, ClientMsg{ClientMsg::JoinRoom{std::move(*code)}});
    const session::MatchSetup& choices = inputs::match_setup(world);
    // A new room starts from the player's own setup: its mode, the rules kept for that mode, and
    // the remembered map if it can still be played there. Bots start switched on whatever the
    // setup says.
    RoomSettings room;
    room.mode = choices.mode;
    room.rules = session::rules_for_mode(choices, choices.mode);
    room.map = valid_map_for(world, choices, choices.mode);
    room.bots = true;
    send_create_or_join(world, ClientMsg{ClientMsg::CreateRoom{
                                   dunavrel_protocol::sanitize_room_settings(std::move(room))}});
}

// Leaves at once on this side, without waiting for an answer. The message goes out before the
// local room is dropped, and `left_room` records that the player chose to go.
void leave_room(World& world) {
    net::Net& net = inputs::net_of(world);
    if (!net.rules.room) return;
    net::send_to_server(net, ClientMsg{ClientMsg::LeaveRoom{}});
    net.rules.room.reset();
    inputs::online_ui(world).left_room = true;
}

// Resets more than errors: the wait for a room, the map picks, the ranked search and the notice go
// as well. It touches local state only, so the server is told nothing and a joined room stays
// joined.
void clear_online_errors(World& world) {
    inputs::net_of(world).last_error.reset();
    OnlineUi& online = inputs::online_ui(world);
    online.awaiting_room = false;
    online.left_room = false;
    online.picking_room_map = false;
    online.create_room_for_map = false;
    online.ranked_lobby = false;
    online.shown_error.reset();
    online.room_map_pick = {};
    online.pending_room_map.reset();
    online.ranked_search.reset();
    online.notice.reset();
}

// Steps through mode numbers 0 to 4 and wraps, so -1 from mode 0 gives mode 4. Rules and map are
// swapped together with the mode, because those of the old mode may not fit the new one; the
// result is sanitized before it is sent.
void change_room_mode(World& world, int8_t step) {
    const RoomView* room = hosted_room(world);
    if (room == nullptr) return;
    const auto mode =
        static_cast<Mode>(positive_mod(static_cast<int>(room->settings.mode) + step, 5));
    const session::MatchSetup& choices = inputs::match_setup(world);
    RoomSettings settings = room->settings;
    settings.mode = mode;
    settings.rules = session::rules_for_mode(choices, mode);
    settings.map = valid_map_for(world, choices, mode);
    send_room_settings(world, dunavrel_protocol::sanitize_room_settings(std::move(settings)));
}

// Offers only the sizes that hold everyone already in the room. With 17 members the choices are 24
// and 32, and stepping wraps between those two. A room on a custom map keeps its slot count.
void change_room_slots(World& world, int8_t step) {
    const RoomView* room = hosted_room(world);
    if (room == nullptr || room->settings.map.tag == MapChoiceTag::Custom) return;
    const size_t members = room->members.size();
    // Ensures that the search below finds a size, so `choices` has at least one entry and `n` is
    // not zero.
    if (members > 32) return;
    static constexpr std::array<uint8_t, 4> SLOTS{8, 16, 24, 32};
    const auto first = static_cast<size_t>(
        std::ranges::find_if(SLOTS, [&](uint8_t s) { return s >= members; }) - SLOTS.begin());
    const auto choices = std::span(SLOTS).subspan(first);
    const auto n = static_cast<int>(choices.size());
    const auto found = std::ranges::find(choices, room->settings.rules.slots);
    // When the current count is not on offer, starting from `-step` makes `index + step` zero, so
    // either direction lands on the smallest size that fits. With 17 members and 16 slots, both +1
    // and -1 give 24.
    const int index = found != choices.end() ? static_cast<int>(found - choices.begin()) : -step;
    RoomSettings settings = room->settings;
    settings.rules.slots = choices[static_cast<size_t>(positive_mod(index + step, n))];
    // Kept in the player's own setup as well, so the next room created in this mode starts with
    // the same rules.
    store_rules(world, settings.mode, settings.rules);
    send_room_settings(world, std::move(settings));
}

void change_room_teams(World& world, int8_t step) {
    const RoomView* room = hosted_room(world);
    if (room == nullptr) return;
    static constexpr std::array<uint8_t, 3> SIZES{1, 2, 4};
    const uint8_t size = room->settings.rules.team_size;
    // Sizes between the offered ones count as the step below: 3 is treated as 2, so +1 gives 4 and
    // -1 gives 1. Anything above 3 is treated as 4, from which +1 wraps to 1.
    const int index = size <= 1 ? 0 : size <= 3 ? 1 : 2;
    RoomSettings settings = room->settings;
    settings.rules.team_size = SIZES[static_cast<size_t>(positive_mod(index + step, 3))];
    store_rules(world, settings.mode, settings.rules);
    send_room_settings(world, std::move(settings));
}

void toggle_room_flag(World& world) {
    const RoomView* room = hosted_room(world);
    if (room == nullptr) return;
    RoomSettings settings = room->settings;
    settings.bots = !settings.bots;
    send_room_settings(world, std::move(settings));
}

// Puts the rules of one mode back to what `rules_for_mode` gives when nothing is stored. On a
// rules page opened from the room lobby, the host resets the room's rules; in every other case the
// player's own setup is reset.
void online_menu_action(World& world) {
    const menu::MenuState& state = inputs::menu_state(world);
    // The rules screen can be reached from several places, so the screen just below it in the
    // history tells whether it belongs to the room.
    const bool room_rules_page =
        state.screen.kind == menu::screen_number(menu::ScreenKind::RulesScreen) &&
        !state.history.empty() &&
        state.history.back().screen.kind == menu::screen_number(menu::ScreenKind::RoomLobbyScreen);
    const RoomView* room = room_rules_page ? hosted_room(world) : nullptr;
    if (room == nullptr) {
        forget_mode_rules(inputs::match_setup(world));
        return;
    }
    // A throwaway setup built from the room: erasing its only rules entry and asking again yields
    // the unset rules without first disturbing the player's own setup.
    session::MatchSetup from_room = room_choice_set(world, room->settings);
    forget_mode_rules(from_room);
    const Mode mode = room->settings.mode;
    const Rules rules = session::rules_for_mode(from_room, mode);
    store_rules(world, mode, rules);
    RoomSettings settings = room->settings;
    settings.rules = rules;
    send_room_settings(world, std::move(settings));
}

// Applies the change locally before the server has answered, so the lobby shows it at once. It
// does not check who is calling; the actions above get that check from `hosted_room`.
void send_room_settings(World& world, RoomSettings settings) {
    RoomView* room = room_of(world);
    // Equal settings must stop here, since going on would clear everyone's ready flag for nothing.
    if (room == nullptr || room->settings == settings) return;
    room->settings = settings;
    // The others were ready for the old settings, so they have to confirm again. The host's own
    // flag is left alone.
    for (size_t i = 0; i < room->members.size(); ++i)
        if (i != room->host) room->members[i].ready = false;
    inputs::send(world, ClientMsg{ClientMsg::UpdateRoom{std::move(settings)}});
}

// Presents a room as a match setup, so code written for the player's own choices can work on it.
// Only the room's mode gets an entry in `rules` and `maps`; the human and bot counts are fixed
// numbers, not read from the room.
session::MatchSetup room_choice_set(const World& world, const RoomSettings& settings) {
    MapChoice map = settings.map;
    // A custom map unknown here, or a fixed arena in battle royale, falls back to the default
    // choice. Only the returned setup is affected; the room keeps its map.
    if (map.tag == MapChoiceTag::Custom && custom_map(world, map) == nullptr) map = MapChoice{};
    if (map.tag == MapChoiceTag::Fixed && settings.mode == Mode::BattleRoyale) map = MapChoice{};
    session::MatchSetup choices;
    choices.rules[settings.mode] = settings.rules;
    choices.maps[settings.mode] = map;
    choices.mode = settings.mode;
    choices.humans = 1;
    choices.bots = 3;
    return choices;
}

// Erases the entry of the setup's current mode; rules kept for other modes stay.
void forget_mode_rules(session::MatchSetup& choices) {
    choices.rules.erase(choices.mode);
}

// Moves the member's team choice around a ring and sends the result. Outside battle royale each
// slot counts as a team of its own.
void cycle_slot_choice(World& world, int8_t step) {
    RoomView* room = room_of(world);
    dunavrel_protocol::MemberView* me = own_member(room);
    if (me == nullptr) return;
    const Rules& rules = room->settings.rules;
    const int per_team =
        room->settings.mode == Mode::BattleRoyale ? std::max<int>(rules.team_size, 1) : 1;
    const int teams = rules.slots / per_team;
    const int members = room->members.empty() ? 1 : std::min<int>(room->members.size(), 255);
    // No more teams are offered than there are members, and at least one, so the modulus is not
    // zero. In battle royale 32 slots with teams of 4 make 8 teams; with 3 members the count is 3,
    // and -1 from team 0 gives 2.
    const int count = std::max(std::min(teams, members), 1);
    // A member who has not chosen counts as being on 0, so the first +1 gives 1.
    const auto choice =
        static_cast<uint8_t>(positive_mod(static_cast<int>(me->slot.value_or(0)) + step, count));
    me->slot = choice;
    inputs::send(world, ClientMsg{ClientMsg::SetSlotChoice{choice}});
}

void toggle_ready(World& world) {
    dunavrel_protocol::MemberView* me = own_member(room_of(world));
    if (me == nullptr) return;
    me->ready = !me->ready;
    // The message carries the new value rather than a request to flip.
    inputs::send(world, ClientMsg{ClientMsg::SetReady{me->ready}});
}

// Only asks for the start: the local room status is not changed here, and the members' ready flags
// are not looked at.
void start_room_match(World& world) {
    const RoomView* room = room_of(world);
    if (room == nullptr || room->you != room->host || room->status != RoomStatus::Lobby) return;
    inputs::net_of(world).last_error.reset();
    inputs::send(world, ClientMsg{ClientMsg::StartMatch{}});
}

void toggle_room_search(World& world) {
    const RoomView* room = room_of(world);
    if (room == nullptr) return;
    // Stopping comes before the conditions below, so a running search can be ended even if the
    // room no longer meets them.
    if (room->searching) return inputs::send(world, ClientMsg{ClientMsg::StopSearch{}});
    if (room->ranked || room->status != RoomStatus::Lobby ||
        room->settings.mode != Mode::BattleRoyale || room->settings.rules.team_size != 4 ||
        room->members.size() > 4)
        return;
    for (size_t i = 0; i < room->members.size(); ++i) {
        // Each member needs a rank, the host included, but the host need not be ready. In a room
        // of three, one unranked member or one unready guest is enough to hold the search back.
        const auto& member = room->members[i];
        if (!member.rank || (i != room->host && !member.ready)) return;
    }
    inputs::net_of(world).last_error.reset();
    inputs::send(world, ClientMsg{ClientMsg::StartSearch{}});
}

// An empty result means that the address could not be read or names no host; `copy_room_link`
// takes it as a failure.
std::string room_link(std::string_view server_address, std::string_view code) {
    const auto server = inputs::server_request(server_address);
    if (!server || server->host.empty()) return {};
    return fmt::format("{}/s/{}", ws_link::http_base(*server), code);
}

void copy_room_link(World& world) {
    const RoomView* room = room_of(world);
    if (room == nullptr) return;
    const std::string link = room_link(inputs::settings_of(world).server_url, room->code);
    // An address the link refuses names no page a friend could open: nothing goes to the
    // clipboard, and the share row says the link was not copied.
    bool copied = false;
    if (link.empty()) {
        inputs::online_menu_log()->warn("no room link: the server address does not read");
    } else {
        std::string error;
        copied = inputs::put_on_clipboard(world, link, error);
        if (!copied)
            inputs::online_menu_log()->warn("the room link did not go to the clipboard: {}",
                                            error.empty() ? std::string("refused") : error);
    }
    OnlineUi& online = inputs::online_ui(world);
    online.toast = copied ? TOAST_LINK_COPIED : TOAST_LINK_FAILED;
    online.toast_at = inputs::link_clock(world);  // the real time the menu reads it on
}

// Gives a player without an account or an acceptable name a numbered one, so that `enter_room`
// does not stop to ask. An existing good name is not replaced.
void ensure_player_name(World& world) {
    const settings::Settings& settings = inputs::settings_of(world);
    if (settings.account_token || dunavrel_protocol::sanitize_player_name(settings.player_name))
        return;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The number comes from the fraction of the current second, spread over 1000 to 9999: half a
    // second gives 4500 + 1000 = 5500. The cap at 8999 keeps it to four digits, and a clock before
    // the epoch leaves 1000. Two players can get the same number.
    uint32_t number = 1000;
    if (since.count() >= 0) {
        const auto nanos =
            std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() % 1'000'000'000;
        number += std::min<uint32_t>(
            static_cast<uint32_t>(std::floor(static_cast<double>(nanos) / 1e9 * 9000.0)), 8999);
    }
    inputs::settings_mut(world)->player_name = fmt::format("Zovuruz {}", number);
}

// Starts the friends page from a clean state. The account request bypasses `send_menu_request`, so
// a menu request still in flight does not hold it back and its number is not recorded.
void request_account(World& world) {
    clear_online_errors(world);
    menu::push_menu_screen(inputs::menu_state(world),
                           menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen), 0);
    if (!inputs::settings_of(world).account_token) return;
    (void)comp_api_request(world, api::ApiRequest{api::ApiRequest::GetAccount{}});
    // The screen lists the friends and where they are: asked anew each time it opens, so that
    // it never shows the list of an earlier visit.
    request_friends(world, 0.0f);
}

}  // namespace dunavrel_client::online_menu
