// What the community reads and writes of other modules: the settings and the account, the HTTP
// API, the frame clock, the clipboard, the link (the room, and the count of maps registered
// from the server), the local match setup, the menu's state and touch layout, the map cache,
// the rating question, the touch scroll, the texts and the error texts; and the editor's side
// through `EditorSide`, whose operations are empty until the editor fills them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/community/community.hpp"
#include "client/src/custom_meta/custom_meta.hpp"
#include "client/src/maps_cache/maps_cache.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/rate/rate.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_client::community::inputs {

inline std::shared_ptr<spdlog::logger> community_log() {
    return dunavrel_engine::logger("dunavrel_client::community");
}

// ---- Settings and account.

inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings");
}
inline texts::Language language(const dunavrel_engine::World& world) {
    return settings_of(world).lang;
}
// The signed-in account's nickname; none while signed out or before the account is read.
inline std::optional<std::string> account_nick(const dunavrel_engine::World& world) {
    if (!settings_of(world).account_token) return std::nullopt;
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    if (online == nullptr || !online->account) return std::nullopt;
    return online->account->nick;
}
// Keeps the saved filter in the settings, which the settings saver writes out.
inline void save_filter(dunavrel_engine::World& world, const BrowseFilter& filter) {
    menu::write_required<settings::Settings>(world, "Settings")
        .set_if_neq(&settings::Settings::maps_view, filter);
}

// ---- The API and the clocks.

inline uint64_t send_request(dunavrel_engine::World& world, api::ApiRequest request) {
    const settings::Settings& settings = settings_of(world);
    auto api = menu::write_required<api::Api>(world, "api::Api");
    return api::send_api_request(*api, settings, std::move(request));
}
inline std::string api_error_text(texts::Language lang, const api::ApiFailure& failure) {
    return online_ui::api_error_text(lang, failure);
}
inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? dunavrel_engine::secs_f32(time->elapsed) : 0.0f;
}
// Seconds of the wall clock, for the map cache's "played"; 0 when it cannot be read.
using common::unix_secs;
inline bool set_clipboard(std::string_view text) {
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}

// ---- The link, the room and the maps.

// Picking a map for an online room, in a room, as its host.
inline bool room_host(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    const auto* net = world.get_resource<net::Net>();
    if (online == nullptr || net == nullptr || !online->picking_room_map) return false;
    const auto& room = net::room(*net);
    return room.has_value() && room->host == room->you;
}
// The registered map of that identity; none when the program does not know it.
inline const dunavrel_core::CustomMap* known_map(const dunavrel_engine::World& world,
                                                 const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}
// Registers a checked map within the one count of maps from the server; none past it.
inline const dunavrel_core::CustomMap* register_checked_map(dunavrel_engine::World& world,
                                                            dunavrel_core::CustomMap map) {
    return net::register_server_map(world, std::move(map));
}

// ---- The menu and the match setup.

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set_if_neq(state);
}
inline bool touch_layout(const dunavrel_engine::World& world) {
    const auto* touch = world.get_resource<ui_kit::TouchLayout>();
    return touch != nullptr && touch->on;
}
inline void reset_scroll(dunavrel_engine::World& world) {
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) {
        touch::ScrollDrag reset = drag.get();
        touch::reset_drag(reset);
        drag.set_if_neq(reset);
    }
}

// ---- The custom maps' names, the map cache and the rating question.

inline void set_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                         std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}

inline const menu::MapCache& map_cache(const dunavrel_engine::World& world) {
    return menu::read_required<menu::MapCache>(world, "menu::MapCache");
}
// Changes the cache through `change` and marks it only when it changed.
template <class F>
void change_map_cache(dunavrel_engine::World& world, F&& change) {
    auto cache = menu::write_required<menu::MapCache>(world, "menu::MapCache");
    menu::MapCache next = cache.get();
    change(next);
    if (next.entries == cache.get().entries) return;
    next.dirty = true;
    cache.bypass() = std::move(next);
    cache.mark_changed();
}
inline const std::optional<rate::RateQuestion>& rate_question(const dunavrel_engine::World& world) {
    return menu::read_required<rate::Rate>(world, "rate::Rate").question;
}
inline void dismiss_rate_prompt(dunavrel_engine::World& world) {
    rate::dismiss_rate_prompt(world);
}

// ---- The editor's side.

inline const EditorSide& editor_side(const dunavrel_engine::World& world) {
    return menu::read_required<EditorSide>(world, "community::EditorSide");
}
// Logs once that an editor operation is missing.
void log_missing_editor(dunavrel_engine::World& world, uint8_t op, std::string_view name);
// The editor's dialog, kept in the editor: none without one.
inline EditorDialog dialog(const dunavrel_engine::World& world) {
    const EditorSide& side = editor_side(world);
    return side.dialog ? side.dialog(world) : EditorDialog{};
}
inline void set_dialog(dunavrel_engine::World& world, EditorDialog value) {
    const EditorSide& side = editor_side(world);
    if (!side.set_dialog) return log_missing_editor(world, EDITOR_SET_DIALOG, "set_dialog");
    auto set = side.set_dialog;
    set(world, std::move(value));
}
// Closes the dialog when it is one of the community's.
inline void close_dialog(dunavrel_engine::World& world) {
    if (!std::holds_alternative<std::monostate>(dialog(world))) set_dialog(world, std::monostate{});
}

// ---- Commands: sounds, the search field, the editor hub, the sign-in screen and the tags.

inline constexpr uint8_t SOUND_CHANGE = 17;
inline void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}
// The text input on the map-search field, holding the current search.
inline void open_search_field(dunavrel_engine::World& world, std::string value) {
    const auto* neighbours = world.get_resource<menu::Neighbours>();
    if (neighbours != nullptr && neighbours->open_text_input) {
        neighbours->open_text_input(world, menu::TextFieldKind::CommunitySearch,
                                    menu::AfterCommit::Nothing);
        return;
    }
    auto state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
    state->text_edit = menu::TextEdit{std::move(value), 0.0f, false, menu::AfterCommit::Nothing,
                                      menu::TextFieldKind::CommunitySearch};
}
inline void enter_editor(dunavrel_engine::World& world) {
    menu::enter_editor(world);
}
// The menu back at its root with the sign-in screen open over it.
inline void open_sign_in_screen(dunavrel_engine::World& world) {
    auto state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
    menu::MenuState next;
    menu::go_to_screen(next, menu::screen_number(menu::ScreenKind::SignInScreen));
    state.set_if_neq(std::move(next));
}
// The key of map tag number `i` in the catalogue's order (at most 13).
inline std::string_view map_tag_key(size_t i) {
    return dunavrel_protocol::MAP_TAGS[std::min<size_t>(i, dunavrel_protocol::MAP_TAGS.size() - 1)]
        .id;
}
inline size_t map_tag_count() {
    return dunavrel_protocol::MAP_TAGS.size();
}
inline bool tag_fits_kind(std::string_view tag, std::string_view kind) {
    return dunavrel_protocol::find_map_tag(tag, kind);
}
// The switches of the environment the program started with.
inline std::optional<std::string> read_switch(const dunavrel_engine::World& world,
                                              std::string_view name) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    if (shared != nullptr) return dunavrel_core::env::read_env_var(shared->env, name);
    return dunavrel_core::env::read_env_var(name);
}

}  // namespace dunavrel_client::community::inputs
