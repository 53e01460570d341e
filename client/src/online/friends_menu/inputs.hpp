// What the friends rows read and ask of other modules: the online record, the link, the menu's
// state, the settings, the clocks, the texts, and the online menu's requests and room actions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::friends_menu::inputs {

inline online_ui::OnlineUi& online_of(dunavrel_engine::World& world) {
    return *menu::write_required<online_ui::OnlineUi>(world, "online_ui::OnlineUi");
}
inline const online_ui::OnlineUi& online_of(const dunavrel_engine::World& world) {
    return menu::read_required<online_ui::OnlineUi>(world, "online_ui::OnlineUi");
}
inline const net::Net& net_of(const dunavrel_engine::World& world) {
    return menu::read_required<net::Net>(world, "net::Net");
}
inline const menu::MenuState& menu_of(const dunavrel_engine::World& world) {
    return menu::read_required<menu::MenuState>(world, "menu::MenuState");
}
inline menu::MenuState& menu_mut(dunavrel_engine::World& world) {
    return *menu::write_required<menu::MenuState>(world, "menu::MenuState");
}
inline Lang language(const dunavrel_engine::World& world) {
    return settings::language(world);
}
inline float real_now(const dunavrel_engine::World& world) {
    const auto& clock = menu::read_required<dunavrel_engine::RealTime>(world, "RealTime");
    return dunavrel_engine::secs_f32(clock.elapsed);
}
inline bool in_menu_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::Menu;
}

inline std::string_view online_text(Lang lang, texts::OnlineText key) {
    return texts::online_text(lang, key);
}
inline std::string_view mode_name(Lang lang, dunavrel_core::Mode mode) {
    return menu::mode_name(lang, mode);
}

// The online menu's operations.
inline void request_friends(dunavrel_engine::World& world, float max_age) {
    online_menu::request_friends(world, max_age);
}
inline void send_api(dunavrel_engine::World& world, api::ApiRequest request) {
    (void)online_menu::comp_api_request(world, std::move(request));
}
inline void reset_friend_action(dunavrel_engine::World& world) {
    (void)online_menu::disarm_menu_row(world);
}
inline void connect_to_server(dunavrel_engine::World& world) {
    online_menu::connect_to_server(world);
}
inline void leave_room(dunavrel_engine::World& world) {
    online_menu::leave_room(world);
}
inline void enter_room_by_code(dunavrel_engine::World& world, const std::string& code) {
    auto& online = online_of(world);
    online.notice.reset();
    online.room_code = code;
    online_menu::enter_room(world, true);
}
inline void send_to_server(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(*menu::write_required<net::Net>(world, "net::Net"), std::move(msg));
}
inline uint8_t link_state(const dunavrel_engine::World& world) {
    return net_of(world).link_state;
}
inline void set_notice(dunavrel_engine::World& world, std::string text) {
    online_of(world).notice = online_ui::Notice{std::move(text), online_ui::NOTICE_INFO};
}

}  // namespace dunavrel_client::friends_menu::inputs
