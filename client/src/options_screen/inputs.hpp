// What the menu navigation reads of other modules: the keys, pads and phones, the menu's state
// and rows, the window's shape and the overlays that hold the input; the preview's pictures,
// caption and worn look, and the real-time clock.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/options_screen/options_screen.hpp"
#include "client/src/remote_pad/remote_pad.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::options_screen::inputs {

inline void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}

inline bool key_just_pressed(const dunavrel_engine::World& world,
                             dunavrel_engine::input::KeyCode key) {
    const auto* keys =
        world.get_resource<dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>>();
    return keys != nullptr && keys->just_pressed(key);
}

inline bool any_pad_just_pressed(const dunavrel_engine::World& world,
                                 dunavrel_engine::input::GamepadButton button) {
    for (const auto* pad : input::connected_gamepads(world))
        if (pad->buttons.just_pressed(button)) return true;
    return false;
}

// The tab codes (6 and up) the first phone sent this frame.
inline std::vector<uint8_t> phone_codes(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    if (pads == nullptr) return {};
    return pads->slots[0].nav;
}

// The pairing modal of the phone pads holds the input while it is open.
inline bool pad_modal_open(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    return pads != nullptr && pads->modal_open;
}

// The seams of `options_screen.hpp`.
inline bool crate_opening(const dunavrel_engine::World& world) {
    return common::seam_value<input::CrateOpening>(world).on;
}
inline bool used_as_controller(const dunavrel_engine::World& world) {
    return common::seam_value<UsedAsController>(world).on;
}
inline bool clan_shown(const dunavrel_engine::World& world) {
    return common::seam_value<ClanShown>(world).on;
}
// The touch input mode is the large layout.
inline bool large_layout(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}
inline bool view_taller_than_wide(const dunavrel_engine::World& world) {
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    return window != nullptr && window->height > window->width;
}

// The menu view's width in UI pixels: the UI surface's, else the smallest view's.
inline float view_width(const dunavrel_engine::World& world) {
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    return surface != nullptr ? surface->size.width : 480.0f;
}

// The rows of the current screen, as the screen shows them.
inline std::vector<menu::MenuRow> screen_rows(const dunavrel_engine::World& world) {
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    const auto& net = menu::read_required<menu::Net>(world, "net::Net");
    const auto& online = menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
    const auto& settings = menu::read_required<settings::Settings>(world, "Settings");
    const auto* setup = world.get_resource<session::MatchSetup>();
    const auto* touch = world.get_resource<ui_kit::TouchLayout>();
    dunavrel_core::Mode mode = setup != nullptr ? setup->mode : dunavrel_core::Mode::Classic;
    const bool over_lobby =
        state.screen.kind == menu::screen_number(menu::ScreenKind::RulesScreen) &&
        !state.history.empty() &&
        state.history.back().screen.kind == menu::screen_number(menu::ScreenKind::RoomLobbyScreen);
    const bool lobby =
        state.screen.kind == menu::screen_number(menu::ScreenKind::RoomLobbyScreen) || over_lobby;
    if (lobby && net.rules.room) mode = net.rules.room->settings.mode;
    bool phones_joined = false;
    if (const auto* pads = world.get_resource<remote_pad::RemotePads>())
        for (const auto& slot : pads->slots) phones_joined = phones_joined || slot.connected;
    const menu::RowContext ctx{net,
                               online,
                               settings,
                               state.text_edit,
                               0.0,
                               over_lobby,
                               settings.account_token.has_value(),
                               touch != nullptr && touch->on,
                               menu::home_offers_campaign(world),
                               &session::known_maps(world),
                               state.screen.kind};
    return menu::menu_screen_rows(state.screen.kind, state.screen.arg, mode, ctx, phones_joined);
}

// ---- What the options screens' builders share.

// The atlas picture `index` (the empty picture before the assets are built).
inline dunavrel_engine::ui::ImageNode picture(const ui_kit::Kit& kit, uint64_t index) {
    return assets::atlas_image(assets::game_or_empty(kit.assets), index);
}
// The nine-slice frame of `index` filling the parent behind its content.
inline void spawn_frame(dunavrel_engine::ChildCommands& parent, const ui_kit::Kit& kit,
                        uint64_t index, const dunavrel_engine::render::LinearColor& tint,
                        float edge) {
    assets::AtlasIconNode f =
        assets::atlas_icon_node(assets::game_or_empty(kit.assets), index, tint, edge);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

}  // namespace dunavrel_client::options_screen::inputs
