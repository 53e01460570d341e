// The one seam through which the menu and the text fields ask the modules above them to act:
// each module installs its operations in its plugin (the seam test checks that the program
// leaves none empty); in an app without that module the operation does nothing; tests install
// recording fakes. Included through menu.hpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/shell/menu/row.hpp"
#include "client/src/shell/menu/stand_ins.hpp"
#include "client/src/shell/menu/state.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/messages/client_msg.hpp"

namespace dunavrel_client::menu {

struct MenuRow;
struct RowTexts;
struct RowContext;
// A friends row's texts, as the friends module words them.
struct FriendRowText {
    std::string label;
    std::optional<std::string> value;
};

// A resource; each member is named on the seam board by the menu's plugin.
struct Neighbours {
    std::function<void(dunavrel_engine::World&, uint8_t join)> enter_room;
    std::function<void(dunavrel_engine::World&, const api::ApiRequest&)> send_menu_request;
    std::function<void(dunavrel_engine::World&)> request_sign_in_code;
    std::function<void(dunavrel_engine::World&)> submit_signup;
    std::function<void(dunavrel_engine::World&, const std::string& code)> verify_email_change;
    std::function<void(dunavrel_engine::World&, const std::string& nickname)> send_friend_request;
    std::function<void(dunavrel_engine::World&, const std::string& text, uint8_t kind)>
        set_pending_request;
    std::function<bool(std::string_view text)> is_share_code;
    std::function<void(dunavrel_engine::World&)> request_community_page;
    std::function<void(dunavrel_engine::World&, const std::string& code)> open_map_by_code;
    std::function<uint64_t(dunavrel_engine::World&, const api::ApiRequest&)> shop_api_request;
    std::function<void(dunavrel_engine::World&)> enter_editor;
    std::function<void(dunavrel_engine::World&)> refresh_community_tab;
    std::function<void(dunavrel_engine::World&, uint64_t arg)> load_screen_data;
    std::function<void(dunavrel_engine::World&)> rebuild_menu_screen;
    // The keys, pads and phones on the menu screens, once a frame (the options screen's module).
    std::function<void(dunavrel_engine::SystemCtx&)> run_options_input;
    // Starts the phone-pad relay at the address and keeps its link in `remote_pad::RemotePads`:
    // true, or false with the error text.
    std::function<bool(dunavrel_engine::World&, const std::string& url, std::string& error)>
        start_pad_relay;
    // The menu hub's hero actions.
    std::function<void(dunavrel_engine::World&)> cheer_menu_hero;
    std::function<void(dunavrel_engine::World&, int32_t step)> step_menu_hero;
    // Opens a text field with the value it edits (the text-input module's).
    std::function<void(dunavrel_engine::World&, TextFieldKind, AfterCommit)> open_text_input;
    // The online menu's room operations.
    std::function<void(dunavrel_engine::World&)> leave_room;
    std::function<void(dunavrel_engine::World&)> clear_online_errors;
    std::function<void(dunavrel_engine::World&, const dunavrel_protocol::RoomSettings&)>
        send_room_settings;
    // The shop's rows: one acted on (true when it acted), its texts, and the shop screen's rows
    // (the open dialog's, else the listing's).
    std::function<bool(dunavrel_engine::World&, const MenuRow&, int8_t step, bool confirm)>
        shop_menu_action;
    std::function<RowTexts(const MenuRow&, const RowContext&)> shop_entry_texts;
    std::function<std::vector<MenuRow>(const RowContext&)> shop_rows;
    // The friends module's rows: a step or activation on a friends row (whether it was handled),
    // a friends row's texts, and the rows of the friends screen.
    std::function<bool(dunavrel_engine::World&, const MenuRow&, int8_t step, bool confirm)>
        friend_row_action;
    std::function<FriendRowText(const MenuRow&, settings::Language, const net::Net&,
                                const online_ui::OnlineUi&)>
        friend_row_texts;
    std::function<std::vector<MenuRow>(const online_ui::OnlineUi&)> friends_screen_rows;
    // The social screens' module: the invitations and friends in open rooms of the
    // play-with-friends screen, signed in, between its two cards and "All friends".
    std::function<std::vector<MenuRow>(const online_ui::OnlineUi&)> social_screen_rows;
    // The clan rows' words (label and value) and what performing one does (true when it acted),
    // both the clan menu's: the row, the language, the field being typed in, the online record.
    std::function<RowTexts(const MenuRow&, settings::Language, const std::optional<TextEdit>&,
                           const online_ui::OnlineUi&)>
        clan_row_texts;
    std::function<bool(dunavrel_engine::World&, const MenuRow&, int8_t step, bool enter)>
        clan_menu_action;
    // The community search field: its commit (stored, searched, a share code opened) and the
    // text it holds.
    std::function<void(dunavrel_engine::World&, const std::string& text)> commit_community_search;
    std::function<std::string(const dunavrel_engine::World&)> community_search;
    // A browse filter that stands in for the player's saved one until the menu restores it.
    std::function<void(dunavrel_engine::World&, const settings::MapsView&)>
        install_community_preset;
    // The open editor document's name (MapName) or description (MapDescription): the committed
    // value given to it, and the value it holds (empty without a document).
    std::function<void(dunavrel_engine::World&, TextFieldKind, const std::string& value)>
        commit_map_text;
    std::function<std::string(const dunavrel_engine::World&, TextFieldKind)> map_text;
    // The room map row's picker: a step of -1 or +1, or the row activated (+1 with confirm).
    std::function<void(dunavrel_engine::World&, int8_t step, bool confirm)> apply_room_map_choice;
};

// The calls, each through `Neighbours` (which must exist). An operation no module installed does
// nothing; the queries give the neutral answer (false, request handle 0).
void enter_room(dunavrel_engine::World& world, uint8_t join);
void send_to_server(dunavrel_engine::World& world, const dunavrel_protocol::ClientMsg& msg);
void send_menu_request(dunavrel_engine::World& world, const api::ApiRequest& request);
void request_sign_in_code(dunavrel_engine::World& world);
void submit_signup(dunavrel_engine::World& world);
void verify_email_change(dunavrel_engine::World& world, const std::string& code);
void send_friend_request(dunavrel_engine::World& world, const std::string& nickname);
void set_pending_request(dunavrel_engine::World& world, const std::string& text, uint8_t kind);
[[nodiscard]] bool is_share_code(dunavrel_engine::World& world, std::string_view text);
void request_community_page(dunavrel_engine::World& world);
void open_map_by_code(dunavrel_engine::World& world, const std::string& code);
[[nodiscard]] uint64_t shop_api_request(dunavrel_engine::World& world,
                                        const api::ApiRequest& request);
void enter_editor(dunavrel_engine::World& world);
void refresh_community_tab(dunavrel_engine::World& world);
void commit_community_search(dunavrel_engine::World& world, const std::string& text);
// Empty without the community module.
[[nodiscard]] std::string community_search(dunavrel_engine::World& world);
void install_community_preset(dunavrel_engine::World& world, const settings::MapsView& preset);
void commit_map_text(dunavrel_engine::World& world, TextFieldKind kind, const std::string& value);
[[nodiscard]] std::string map_text(dunavrel_engine::World& world, TextFieldKind kind);
void apply_room_map_choice(dunavrel_engine::World& world, int8_t step, bool confirm);
void load_screen_data(dunavrel_engine::World& world, uint64_t arg);
void rebuild_menu_screen(dunavrel_engine::World& world);
void run_options_input(dunavrel_engine::SystemCtx& ctx);
// Without the relay's module the start fails with a text saying so.
[[nodiscard]] bool start_pad_relay(dunavrel_engine::World& world, const std::string& url,
                                   std::string& error);
void cheer_menu_hero(dunavrel_engine::World& world);
void step_menu_hero(dunavrel_engine::World& world, int32_t step);
// False when no module is installed to open the field.
bool ask_text_input(dunavrel_engine::World& world, TextFieldKind kind, AfterCommit then);
void leave_room(dunavrel_engine::World& world);
void clear_online_errors(dunavrel_engine::World& world);
void send_room_settings(dunavrel_engine::World& world,
                        const dunavrel_protocol::RoomSettings& settings);
// False (not acted) without the shop.
[[nodiscard]] bool shop_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                                    bool confirm);

// False without the friends module.
bool friend_row_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                       bool confirm);

// False (not handled) without the clan menu.
[[nodiscard]] bool clan_menu_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                                    bool enter);

// A resource the plugin inserts; its absence is a broken setup that stops the program, naming it.
template <class T>
const T& read_required(const dunavrel_engine::World& world, const char* name) {
    const T* value = world.get_resource<T>();
    DUNAVREL_ENGINE_CHECK(value != nullptr, "the resource {} is missing", name);
    return *value;
}
template <class T>
dunavrel_engine::Mut<T> write_required(dunavrel_engine::World& world, const char* name) {
    dunavrel_engine::Mut<T> value = world.get_resource_mut<T>();
    DUNAVREL_ENGINE_CHECK(static_cast<bool>(value), "the resource {} is missing", name);
    return value;
}

}  // namespace dunavrel_client::menu
