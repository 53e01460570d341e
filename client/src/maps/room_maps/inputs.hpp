// What the room maps read and write of other modules: the link and its room, the online menu's
// record and room actions, the menu's state, the local match setup, the settings' saved browse
// view, the editor's drafts, hub and document, the community browser's filter and page, the
// custom maps' names and the maps cache.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/log.hpp"
#include "protocol/src/messages/client_msg.hpp"

namespace dunavrel_client::room_maps::inputs {

inline std::shared_ptr<spdlog::logger> room_maps_log() {
    return dunavrel_engine::logger(std::string(LOG_TARGET));
}

// ---- The link and the room.

inline const net::Net& net_of(const dunavrel_engine::World& world) {
    return menu::net_of(world);
}
inline dunavrel_engine::Mut<net::Net> net_mut(dunavrel_engine::World& world) {
    return menu::write_required<net::Net>(world, "net::Net");
}
inline void send(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(net_mut(world).bypass(), std::move(msg));
}
inline void set_last_error(dunavrel_engine::World& world,
                           std::optional<dunavrel_protocol::DisconnectReason> error) {
    auto net = net_mut(world);
    if (net.get().last_error != error) net->last_error = std::move(error);
}

// ---- The online menu.

inline const online_ui::OnlineUi& online_ui(const dunavrel_engine::World& world) {
    return menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
}
inline dunavrel_engine::Mut<online_ui::OnlineUi> online_ui_mut(dunavrel_engine::World& world) {
    return menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
}
// Creates a room (connecting first, or asking a guest's name) with the current mode's setup.
inline void create_room(dunavrel_engine::World& world) {
    online_menu::enter_room(world, false);
}
inline void send_room_settings(dunavrel_engine::World& world,
                               dunavrel_protocol::RoomSettings settings) {
    online_menu::send_room_settings(world, std::move(settings));
}
inline void install_pick_for_auto_join(dunavrel_engine::App& app,
                                       void (*run)(dunavrel_engine::World&, const std::string&)) {
    app.insert_resource(online_menu::PickRoomCustomMap{run});
}

// ---- The menu.

inline const menu::MenuState& menu_state(const dunavrel_engine::World& world) {
    return menu::menu_of(world);
}
inline void set_menu_state(dunavrel_engine::World& world, menu::MenuState state) {
    menu::write_required<menu::MenuState>(world, "menu::MenuState").set_if_neq(std::move(state));
}
// Already in that state, nothing is entered again (the menu's scene and screen stay).
inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    auto next = menu::write_required<dunavrel_engine::NextState<common::AppState>>(
        world, "NextState<AppState>");
    next->set_if_neq(state);
}
inline bool in_state(const dunavrel_engine::World& world, common::AppState state) {
    const auto* current = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return current != nullptr && current->get() == state;
}
inline void install_room_map_row(dunavrel_engine::World& world,
                                 void (*run)(dunavrel_engine::World&, int8_t, bool)) {
    if (auto neighbours = world.get_resource_mut<menu::Neighbours>())
        neighbours->apply_room_map_choice = run;
}

// ---- The match setup and the settings.

inline dunavrel_engine::Mut<session::MatchSetup> match_setup_mut(dunavrel_engine::World& world) {
    return menu::write_required<session::MatchSetup>(world, "session::MatchSetup");
}
inline const settings::MapsView& saved_maps_view(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings").maps_view;
}
inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// ---- The editor.

// The player's drafts in list order; none without the editor's list.
inline std::span<const editor::Draft> drafts(const dunavrel_engine::World& world) {
    const auto* drafts = world.get_resource<editor::Drafts>();
    if (drafts == nullptr) return {};
    return drafts->list;
}
// The editor's hub on its Explore tab, from wherever the player was.
inline void enter_editor_explore(dunavrel_engine::World& world) {
    (void)menu::read_required<editor::Editor>(world, "editor::Editor");
    editor::enter_editor(world);
    world.resource_mut<editor::Editor>()->hub_tab = 0;
}
inline void save_open_document(dunavrel_engine::World& world) {
    (void)editor::save_editor_draft(world);
}
inline void install_editor_side(dunavrel_engine::World& world,
                                void (*send)(dunavrel_engine::World&, const std::string&),
                                void (*pick)(dunavrel_engine::World&, const std::string&)) {
    if (auto side = world.get_resource_mut<community::EditorSide>()) {
        side.bypass().send_room_custom_map = send;
        side.bypass().pick_room_custom_map = pick;
    }
}

// ---- The community browser.

// The browser's filter for picking a room's map: the default one with the saved order and
// period, the battle-royale kind for such a room; a stand-in the browser does not save.
inline void open_room_map_browser(dunavrel_engine::World& world, dunavrel_core::Mode mode) {
    const settings::MapsView& saved = saved_maps_view(world);
    community::BrowseFilter filter = community::default_community_filter();
    filter.order = saved.order;
    filter.period = saved.period;
    filter.kind =
        mode == dunavrel_core::Mode::BattleRoyale ? std::optional<std::string>("br") : std::nullopt;
    community::install_filter_preset(world, std::move(filter));
    community::refresh_community_tab(world);
}

// ---- The names and the cache.

inline void set_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                         std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}
// Remembers a map in the cache; the cache is marked changed only when it took the entry.
inline void remember_map(dunavrel_engine::World& world, maps_cache::Entry entry) {
    auto cache = world.get_resource_mut<maps_cache::MapCache>();
    if (!cache) return;
    if (maps_cache::remember_cached_map(cache.bypass(), std::move(entry))) cache.mark_changed();
}
// The signed-in player's nickname; none while signed out.
inline std::optional<std::string> own_nickname(const dunavrel_engine::World& world) {
    const auto& account = online_ui(world).account;
    if (!account) return std::nullopt;
    return account->nick;
}

}  // namespace dunavrel_client::room_maps::inputs
