// What the pad systems read of other modules: the application state and clock, the match and
// its events, the pause menu, the help pages, the settings, the local match setup, the link's
// room, the menus' pad seams and the server addresses' web form.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::pad_host::inputs {

// The server address as the link reads it, and its web side.
inline std::expected<ws_link::Request, std::string> server_request(std::string_view address) {
    return ws_link::server_request(address);
}
inline std::string http_base(const ws_link::Request& server) {
    return ws_link::http_base(server);
}
inline std::optional<std::string> normalize_room_code(std::string_view text) {
    return dunavrel_protocol::normalize_room_code(text);
}
inline bool is_battle_royale(const session::MatchSetup& setup) {
    return setup.mode == dunavrel_core::Mode::BattleRoyale;
}
inline std::vector<std::string> quick_emotes(const std::vector<std::string>& emotes) {
    return dunavrel_protocol::quick_emotes(emotes);
}

inline double real_secs(const dunavrel_engine::World& world) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    return clock != nullptr ? clock->elapsed_secs_f64() : 0.0;
}
inline bool in_match_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::InMatch;
}
inline bool in_online_room(const dunavrel_engine::World& world) {
    const auto* net = world.get_resource<net::Net>();
    return net != nullptr && net->rules.room.has_value();
}
inline std::optional<std::string> public_url(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    if (shared == nullptr) return std::nullopt;
    return dunavrel_core::env::read_env_var(shared->env, "KOVARN_PUBLIC_URL");
}
inline bool pause_menu_open(const dunavrel_engine::World& world) {
    const auto* pause = world.get_resource<pause::PauseState>();
    return pause != nullptr && pause->open;
}
inline bool tutorial_page_open(const dunavrel_engine::World& world) {
    const auto* tutorial = world.get_resource<tutorial::Tutorial>();
    return tutorial != nullptr && !tutorial->pages.empty();
}

}  // namespace dunavrel_client::pad_host::inputs
