// What the automated runs read and write of other modules: the running match, the settings, the
// menu's screen, the minimap's open-map marker, the tutorial and the online room.
#pragma once

#include <cstdint>
#include <string>

#include "client/src/autoshot/autoshot.hpp"
#include "client/src/debug_text/debug_text.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/minimap/minimap.hpp"
#include "client/src/net/net.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::autoshot::inputs {

// The game of the running match; none outside a match.
inline const dunavrel_core::GameState* running_game(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr ? &match->game : nullptr;
}

// The run's settings: the defaults with the environment's overrides (never the player's file),
// a nickname for the online screens, the language and effects asked for, and silence in films.
inline void apply_settings(dunavrel_engine::World& world,
                           const dunavrel_core::env::Environment& env, const ShotPlan& plan) {
    settings::Settings record = settings::default_settings(env);
    const settings::EnvOverrides overrides = settings::apply_env_overrides(record, env);
    if (plan.screen_kind &&
        *plan.screen_kind == menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen) &&
        record.player_name.empty())
        record.player_name = "Toco";
    if (plan.language) record.lang = static_cast<texts::Language>(*plan.language);
    if (plan.effects) record.effects = static_cast<settings::EffectsLevel>(*plan.effects);
    if (plan.shot.film_length) {
        record.music_volume = 0;
        record.sfx_volume = 0;
    }
    world.insert_resource(std::move(record));
    world.insert_resource(overrides);
}

inline void apply_editor_env_options(dunavrel_engine::World& world, bool document_mode) {
    common::run_seam<EditorStartOptions>(world, document_mode);
}

inline void insert_map_marker(dunavrel_engine::World& world) {
    world.insert_resource(minimap::AutoshotMapMarker{});
}

// Opens the menu screen over the current one, focused on `row` (0 without).
inline void open_screen(dunavrel_engine::World& world, std::uint64_t kind, std::uint64_t arg,
                        std::optional<std::uint64_t> row) {
    auto menu = world.get_resource_mut<menu::MenuState>();
    if (!menu) return;
    menu->history.push_back(menu::ScreenMark{menu.get().screen, menu.get().focus});
    menu->screen = menu::MenuScreen{kind, arg};
    menu->focus = row.value_or(0);
}

// The current menu screen kind; 0 (home) without the menu.
inline std::uint64_t menu_kind(const dunavrel_engine::World& world) {
    const auto* menu = world.get_resource<menu::MenuState>();
    return menu != nullptr ? menu->screen.kind : 0;
}

// Sets the focused row of the current menu screen.
inline void focus_menu_row(dunavrel_engine::World& world, std::uint64_t row) {
    if (auto menu = world.get_resource_mut<menu::MenuState>()) menu->focus = row;
}

// The tutorial's page flag: its pages are on screen; none without the tutorial state.
inline std::optional<bool> tutorial_page_shown(const dunavrel_engine::World& world) {
    const auto* tutorial = world.get_resource<tutorial::Tutorial>();
    if (tutorial == nullptr) return std::nullopt;
    return tutorial->open;
}

// Whether the tutorial's pages hold the match (the staging then leaves it alone).
inline bool tutorial_active(const dunavrel_engine::World& world) {
    const auto* tutorial = world.get_resource<tutorial::Tutorial>();
    return tutorial != nullptr && tutorial->open;
}

// The room lobby is up with the client in a room of at least `members` members, every member
// but the host and the client's own seat ready.
inline bool room_ready_for_shot(const dunavrel_engine::World& world, std::uint64_t members) {
    if (menu_kind(world) != menu::screen_number(menu::ScreenKind::RoomLobbyScreen)) return false;
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || !net::room(*link)) return false;
    const auto& view = *net::room(*link);
    if (view.members.size() < members) return false;
    for (std::size_t i = 0; i < view.members.size(); ++i) {
        if (i == view.host || i == view.you) continue;
        if (!view.members[i].ready) return false;
    }
    return true;
}

// Shows the pause menu over the running local match: the match paused by player 1 on its
// first page.
inline void open_pause_menu(dunavrel_engine::World& world) {
    auto match = world.get_resource_mut<session::Match>();
    if (!match || match.get().game.paused) return;
    dunavrel_core::pause_match(match->game, 0);
    if (auto state = world.get_resource_mut<pause::PauseState>()) state->selected = 0;
}

// The game server's address, for the lobby shot's error line.
inline std::string server_address(const dunavrel_engine::World& world) {
    const auto* record = world.get_resource<settings::Settings>();
    return record != nullptr ? record->server_url : std::string{};
}

}  // namespace dunavrel_client::autoshot::inputs
