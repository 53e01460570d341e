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

using menu::menu_mut;
using menu::menu_of;
using menu::net_of;
using menu::online_of;
using menu::real_now;
using settings::language;
inline bool in_menu_state(const dunavrel_engine::World& world) {
    return menu::in_app_state(world, common::AppState::Menu);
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
