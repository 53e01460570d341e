// What the toasts read and ask of other modules: the online record, the link, the menu's
// state, the settings, the clocks, the keys and pads, the input device, the canvas and the
// match view, the atlas, the texts and item names, the friends' invitations and the shop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"

namespace dunavrel_client::invite_toast::inputs {

using menu::menu_mut;
using menu::menu_of;
using menu::net_of;
using menu::real_now;
using settings::language;
inline const online_ui::OnlineUi& online_of(const dunavrel_engine::World& world) {
    return menu::online_of(world);
}
inline bool in_match(const dunavrel_engine::World& world) {
    return menu::in_app_state(world, common::AppState::InMatch);
}
// The input device: 0 keyboard and mouse, 1 gamepad, 2 touch.
inline uint8_t input_device(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : 0;
}
inline std::array<uint32_t, 2> canvas(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    return targets != nullptr ? targets->canvas : std::array<uint32_t, 2>{480, 270};
}
inline const camera::View* match_view(const dunavrel_engine::World& world) {
    return world.get_resource<camera::View>();
}
// The top of the arena picture under touch controls.
inline float touch_arena_top(uint32_t rows, bool top_space, float width, float height) {
    return touch::arena_rect(dunavrel_core::ARENA_WIDTH, rows, top_space, width, height).top;
}

inline bool key_just_pressed(const dunavrel_engine::World& world,
                             dunavrel_engine::input::KeyCode key) {
    const auto* keys =
        world.get_resource<dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>>();
    return keys != nullptr && keys->just_pressed(key);
}
inline bool has_keyboard(const dunavrel_engine::World& world) {
    return world
        .contains_resource<dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>>();
}
inline bool any_pad_just_pressed(const dunavrel_engine::World& world,
                                 dunavrel_engine::input::GamepadButton button) {
    for (const auto* pad : input::connected_gamepads(world))
        if (pad->buttons.just_pressed(button)) return true;
    return false;
}

// The friends' kept invitations and their focus, the room actions, the shop.
inline void keep_rows_focus(dunavrel_engine::World& world, const std::function<void()>& change) {
    friends_menu::keep_rows_focus(world, change);
}
inline std::vector<online_ui::KeptInvite>& kept_invites(dunavrel_engine::World& world) {
    return menu::write_required<online_ui::OnlineUi>(world, "online_ui::OnlineUi")->social.invites;
}
inline void take_invite(dunavrel_engine::World& world, uint32_t serial) {
    (void)friends_menu::take_invite(world, serial);
}
inline void join_friend_room(dunavrel_engine::World& world, const std::string& code) {
    friends_menu::join_friend_room(world, code);
}
inline void reset_friend_action(dunavrel_engine::World& world) {
    (void)online_menu::disarm_menu_row(world);
}
inline void request_friends(dunavrel_engine::World& world) {
    online_menu::request_friends(world, 0.0f);
}
inline void request_shop(dunavrel_engine::World& world) {
    shop::request_shop(world);
}
inline std::string_view mode_name(Lang lang, dunavrel_core::Mode mode) {
    return menu::mode_name(lang, mode);
}
// A cosmetic item's name in the language, or "?" for an id the catalogue does not hold.
inline std::string item_name(Lang lang, std::string_view id) {
    const auto name = dunavrel_protocol::cosmetic_name(id, static_cast<std::size_t>(lang));
    return name ? std::string(*name) : std::string("?");
}

}  // namespace dunavrel_client::invite_toast::inputs
