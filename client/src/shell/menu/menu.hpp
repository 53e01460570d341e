// The main menu's model: the menu state and its screen stack, the rows of every screen with
// their texts in three languages, the rules and map choice of each mode, and the menu plugin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/input/mouse.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::map_thumb {
struct MapThumbs;
}

// The game-server link, which the menu reads and writes as it is.
namespace dunavrel_client::menu {
using net::Net;
using net::NetEvent;
}  // namespace dunavrel_client::menu

// The menu's own records, declared over the settings' records above.
#include "client/src/shell/menu/neighbours.hpp"
#include "client/src/shell/menu/row.hpp"
#include "client/src/shell/menu/stand_ins.hpp"
#include "client/src/shell/menu/state.hpp"
// The reads every menu screen makes of those records.
#include "client/src/shell/menu/reads.hpp"
// The list panel over those records.
#include "client/src/shell/menu/list_panel.hpp"

namespace dunavrel_client::menu {

using Lang = settings::Language;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::DisconnectReason;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomSettings;
using dunavrel_protocol::RoomView;

// ---- The screen stack (the state's invariants hold through these).

// Covers the current screen (its focus kept) with (kind, arg), focus 0.
void push_menu_screen(MenuState& state, uint64_t kind, uint64_t arg);
// The back step: the last covered screen comes back with its focus and the field being typed
// closes; nothing without a covered screen.
void pop_screen(MenuState& state);

// Whether a row takes the keyboard's and the gamepads' focus: every row but the section headers,
// the friends lists' section headers and hints (tags 0 and 1 in the value's low byte, whatever
// section or hint the byte above names) and the clan's head, weekly goal and tiers. The one rule
// of every screen's focus.
[[nodiscard]] bool row_selectable(const MenuRow& row);
// The focus after a step of +1 or -1 over the rows, past the rows that take no focus; the
// start when none does.
[[nodiscard]] uint64_t step_menu_focus(std::span<const MenuRow> rows, uint64_t start, int step);
// The stored focus clamped to the rows, moved forwards (cyclically) to the first row that takes
// the focus; kept at the clamp when none does; 0 without rows.
[[nodiscard]] uint64_t normalise_focus(std::span<const MenuRow> rows, uint64_t stored);

struct CaptureRequest {
    uint8_t device = 0;  // 0 keyboard, 1 gamepad
    uint8_t action = 0;
    uint64_t player = 0;
};
// Starts a capture at the real-time clock, replacing any capture running.
void begin_binding_capture(dunavrel_engine::World& world, const CaptureRequest& request);
// The capture a row of the player's controls starts: a key binding the keyboard's, a pad binding
// the pad's, for its action and player; none for any other row (the gamepad choice included).
[[nodiscard]] std::optional<CaptureRequest> capture_request_of(const MenuRow& row);
// The player controls screen's rows: the gamepad choice, the eight key bindings and the four pad
// bindings of the player.
[[nodiscard]] std::vector<MenuRow> player_controls_rows(uint64_t player);

// ---- Rules and maps of the local setup (`session::MatchSetup`).

// One entry of a map-choice list: a map, or the community entry that always ends it.
struct MapListEntry {
    dunavrel_core::MapChoice choice;
    bool community = false;
    friend bool operator==(const MapListEntry&, const MapListEntry&) = default;
};
using MapList = std::vector<MapListEntry>;

// The choice when the mode can play it here (a custom map only when `known_maps` holds it), else
// built-in arena 0.
[[nodiscard]] dunavrel_core::MapChoice playable_choice(
    const dunavrel_core::MapChoice& choice, dunavrel_core::Mode mode,
    const dunavrel_core::CustomMapSet& known_maps);
// Players of a battle-royale match: the capacity of its known custom map, else the rules' slots.
[[nodiscard]] uint8_t mode_slots(const session::MatchSetup& setup,
                                 const dunavrel_core::CustomMapSet& known_maps);
// At most five recently played custom maps of `known_maps` the mode can play, most recent first.
[[nodiscard]] std::vector<dunavrel_core::MapId> recent_maps_for_mode(
    std::span<const MapCacheEntry> entries, dunavrel_core::Mode mode,
    const dunavrel_core::CustomMapSet& known_maps);
[[nodiscard]] MapList map_choice_list(dunavrel_core::Mode mode,
                                      std::vector<dunavrel_core::MapId> recent);
[[nodiscard]] std::size_t chosen_map_index(const session::MatchSetup& setup, const MapList& list,
                                           const dunavrel_core::CustomMapSet& known_maps);
// Makes entry `index` of the current mode's list the choice; past the end, nothing.
void pick_map_choice(dunavrel_engine::World& world, std::size_t index);
// The text naming an online room's map.
[[nodiscard]] std::string room_map_label(
    Lang lang, const online_ui::RoomMapPick& picked, const RoomSettings& room,
    const dunavrel_core::CustomMapSet& known_maps,
    const custom_meta::CustomMeta& names = custom_meta::NO_MAP_NAMES);

// ---- Screen rows.

// What the rows and their texts read besides the row, borrowed for the call.
struct RowContext {
    const Net& net;
    const OnlineUi& online;
    const settings::Settings& settings;
    const std::optional<TextEdit>& text_edit;
    double now = 0.0;  // the clock the online notices are stamped with
    bool rules_over_lobby = false;
    bool signed_in = false;
    bool touch_layout = false;
    bool campaign_entry = true;  // the home screen offers the campaign
    const dunavrel_core::CustomMapSet* known_maps = &session::NO_KNOWN_MAPS;  // never null
    uint64_t screen = 0;                     // the kind of the screen the rows are on
    const Neighbours* neighbours = nullptr;  // the shop's, friends' and clan's rows
    const custom_meta::CustomMeta* map_names = &custom_meta::NO_MAP_NAMES;  // never null
};

// The sound test's entries: the music tracks, then the sounds.
inline constexpr uint64_t SOUND_TEST_ENTRIES = texts::SOUND_TEST_NAME_COUNT;
inline constexpr uint64_t MUSIC_ENTRIES = 27;

[[nodiscard]] std::vector<MenuRow> menu_screen_rows(uint64_t kind, uint64_t arg,
                                                    dunavrel_core::Mode mode, const RowContext& ctx,
                                                    bool players_on_touch);
// Whether the home screen offers the campaign in this world: the switch, and a module that
// handles `AppState::CampaignMap`.
[[nodiscard]] bool home_offers_campaign(const dunavrel_engine::World& world);
// Crates waiting: the largest of the loaded counts.
[[nodiscard]] uint32_t crate_count(const OnlineUi& online);

// ---- Labels shared by the rows and panels.

// The toast's menu text while it is shown (3 s from when it was set), none otherwise.
[[nodiscard]] std::optional<uint8_t> shown_toast(const OnlineUi& online, double now);

// The account's best trophy count: its all-time peak or a mode's peak, at least 0.
[[nodiscard]] int32_t account_peak(const api::Account& account);
[[nodiscard]] api::TrophyRoadView road_milestones(const OnlineUi& online,
                                                  const settings::Settings& settings);
struct Reward {
    uint32_t kind = 0;  // 0 coins, 1 diamonds, other: an item
    uint32_t amount = 0;
    std::string item_key;
};
[[nodiscard]] std::string reward_label(Lang lang, const Reward& reward);
// The stored value the online menu keeps for a field on that screen.
[[nodiscard]] std::string text_field_value(const OnlineUi& online, uint64_t screen,
                                           TextFieldKind kind);
using settings::gamepad_button_name;

// ---- Key names and online errors.

using settings::binding_label;
// A `Closed` session's text is its close code's.
[[nodiscard]] std::string online_error_text(Lang lang, const DisconnectReason& reason);

// ---- Row texts.

struct RowTexts {
    std::string label;
    std::optional<std::string> value;
    friend bool operator==(const RowTexts&, const RowTexts&) = default;
};
[[nodiscard]] RowTexts menu_row_texts(const MenuRow& row, const settings::Settings& settings,
                                      const session::MatchSetup& setup,
                                      const std::optional<BindingCapture>& capture,
                                      const RowContext& ctx);
// A three-way setting's row (visual effects, others' taunts, resolution): the texts of its
// values 0 to 2 and the current one (a stored byte past 2 counts as 2); none for another row.
struct RowChoices {
    std::array<std::string, 3> texts;
    uint8_t current = 0;
    friend bool operator==(const RowChoices&, const RowChoices&) = default;
};
[[nodiscard]] std::optional<RowChoices> menu_row_choices(const MenuRow& row,
                                                         const settings::Settings& settings,
                                                         Lang lang);
// Whether activating the row opens a text field (name, room code, server, the account's and the
// clan's fields).
[[nodiscard]] bool is_text_field(const MenuRow& row);
// The help line under a focused row; empty for rows without one.
[[nodiscard]] std::string_view menu_row_hint(const MenuRow& row, Lang lang);
inline constexpr uint8_t TOGGLE_OFF = 0;
inline constexpr uint8_t TOGGLE_ON = 1;
inline constexpr uint8_t NOT_A_TOGGLE = 2;
[[nodiscard]] uint8_t menu_row_toggle_state(const MenuRow& row, bool flashes,
                                            const session::MatchSetup& setup, const Net& net,
                                            const OnlineUi& online);
[[nodiscard]] std::string_view mode_name(Lang lang, dunavrel_core::Mode mode);

// ---- Row actions.

// Performs what `row` stands for on a step (-1 or +1) and a confirm (pressed, clicked, Enter,
// the confirm button), then plays the interface sound of an effective action.
void apply_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                       bool confirm);
// The back step: releases what the current screen holds and returns to the screen below it.
// Plays no sound.
void leave_menu_screen(dunavrel_engine::World& world);
// The shop's overlays, each closed with the menu focus given back to where it was when the
// overlay opened; false (and nothing changed) when it was closed already. Closing the checkout
// prompt says the payment was cancelled.
bool close_shop_dialog(dunavrel_engine::World& world);  // the gift dialog
bool close_shop_prompt(dunavrel_engine::World& world);  // the shortfall dialog, and its order
bool close_shop_dialog_and_views(dunavrel_engine::World& world);  // the checkout prompt
// Leaving the shop: the notice dropped, the tab, filters and dialogs back to their start.
void reset_shop_on_leaving(online_ui::ShopUi& shop);
// Opens, or opens again, the phone-pad hosting for the server address; gives the pad host's
// new state word (1-3 running, 4 failed).
uint8_t open_phone_pads(dunavrel_engine::World& world, const std::string& server_url);
// Makes `kind` the current screen: popping back to it when it is in the history, else as a
// root (home alone, home and the friends tab under the lobby, home under any other).
void go_to_screen(MenuState& state, uint64_t kind);

// ---- Row commands. Each runs on the world with exclusive access, then applies the world
// commands it queued; queue one with `queue_menu_command`. The guarded ones (the pointer's)
// do nothing while a text field is open or a binding is being captured.

// A stepper arrow or a choice of a row: focus, then the step without a confirm (none for step
// 0). Guarded.
void press_row_arrow(dunavrel_engine::World& world, const MenuRow& row, uint64_t focus,
                     int8_t step);
// One of the buttons inside a friend row. Guarded.
void press_row_part(dunavrel_engine::World& world, const MenuRow& row, uint64_t focus,
                    uint64_t button);
// The pointer entering a row: takes the focus (sound 17) while the hover gate is open and the
// input is not touch. Guarded.
void hover_row(dunavrel_engine::World& world, uint64_t focus);
// A mode card: makes the mode the setup's (sound 17 when it changes). Guarded.
void pick_setup_mode(dunavrel_engine::World& world, dunavrel_core::Mode mode);
// The back button of a top bar: off home, the back step and sound 19. Guarded.
void press_back(dunavrel_engine::World& world);
// The key, pad and phone input on the focused row.
void step_focused_row(dunavrel_engine::World& world, const MenuRow& row, int8_t step);
void confirm_focused_row(dunavrel_engine::World& world, const MenuRow& row);
// The tab step on the new-match screen: the mode row stepped.
void step_setup_mode_tab(dunavrel_engine::World& world, int8_t step);
// Back from the keys, pads and phones: the back step and sound 19.
void back_from_input(dunavrel_engine::World& world);

// The pointer on a drawn row: pointing at the widget focuses row `index` (`hover_row`),
// pressing it performs `row` there (`press_row`); `observe_row_pointer` attaches both.
void observe_row_hover(dunavrel_engine::EntityCommands& widget, uint64_t index);
void observe_row_press(dunavrel_engine::EntityCommands& widget, const MenuRow& row, uint64_t index);
void observe_row_pointer(dunavrel_engine::EntityCommands& widget, const MenuRow& row,
                         uint64_t index);

// Queues `command` (a `void(World&)`) to run after the current system, applying the commands it
// queued before the next one runs.
template <class F>
void queue_menu_command(dunavrel_engine::Commands commands, F command) {
    commands.add([command = std::move(command)](dunavrel_engine::World& world) mutable {
        command(world);
        world.flush();
    });
}

// ---- Systems.

// The slots of the Update chain that the text fields fill: typing and the touch watch after
// the options input, the caret blink before the screen is built.
struct MenuTypingSlot {};
struct MenuCaretSlot {};

// The chain's input systems after the binding capture: the keys, pads and phones on the menu
// screens (the options screen's module installs its body in `Neighbours`); the link's room,
// queue and error events and the expiry of its status notice.
void run_options_screen(dunavrel_engine::SystemCtx& ctx);
void follow_room_events(dunavrel_engine::SystemCtx& ctx);
// Last of the chain: the screen builder, once a frame.
void run_menu_screen(dunavrel_engine::SystemCtx& ctx);

// Seams: facts and operations of the modules above (the campaign, the online menu, social,
// shop, crates, the trophy road, this device as another game's pad); each answers no or does
// nothing while absent.
// A module handles `AppState::CampaignMap` (the home screen then offers the campaign).
struct CampaignModulePresent {
    bool on = false;
};
// Opens a screen of the online menu by kind.
struct OpenOnlineScreen {
    void (*run)(dunavrel_engine::World&, uint64_t kind) = nullptr;
};
// Asks the player to sign in, then goes on to the row command `then` (-1 for none).
struct RequireSignIn {
    void (*run)(dunavrel_engine::World&, int64_t then) = nullptr;
};
// A step of a room row of the online menu.
struct OnlineRoomAction {
    void (*run)(dunavrel_engine::World&, MenuRowKind, int8_t step) = nullptr;
};
// The row actions of the online menu, social and shop screens; true when handled.
struct BranchAction {
    bool (*run)(dunavrel_engine::World&, MenuRowKind, uint64_t value, uint64_t value2, int8_t step,
                bool confirm) = nullptr;
};
struct OpenCrateScreen {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
// The trophy road's milestone row confirmed, by the milestone's index; true when it acted.
struct ActivateMilestone {
    bool (*run)(dunavrel_engine::World&, uint64_t index) = nullptr;
};
struct ApplyCommunityFilter {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct StartLocalController {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// Inserts the menu's resources (and the records of the modules above it), the hover gate,
// the entry and exit steps and the Update chain; adds the menu pictures' plugin; declares the
// seams above and the operations of `Neighbours`.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::menu
