// What the menu navigation reads of other modules: the keys, pads and phones, the menu's state
// and rows, the window's shape and the overlays that hold the input; the preview's pictures,
// caption and worn look, and the real-time clock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picture.hpp"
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
                               state.screen.kind,
                               world.get_resource<menu::Neighbours>()};
    return menu::menu_screen_rows(state.screen.kind, state.screen.arg, mode, ctx, phones_joined);
}

// ---- The friends', shop's and online screens' answers (`Neighbours`, neutral without a
// writer).

inline const Neighbours* neighbours(const dunavrel_engine::World& world) {
    return world.get_resource<Neighbours>();
}
// The number of actions a friend or request row offers, and the one selected on it.
inline std::size_t friend_row_actions(const dunavrel_engine::World& world, const MenuRow& row) {
    const auto* n = neighbours(world);
    return n != nullptr && n->friend_row_actions != nullptr ? n->friend_row_actions(world, row) : 0;
}
inline uint8_t selected_friend_action(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    return online != nullptr ? online->social.armed_flag : 0;
}
inline screen_nav::ShopGridShape shop_panel_geometry(const dunavrel_engine::World& world,
                                                     bool large, float width, float height) {
    const auto* n = neighbours(world);
    if (n != nullptr && n->shop_panel_geometry != nullptr)
        return n->shop_panel_geometry(large, width, height);
    return screen_nav::ShopGridShape{1, width < menu::WIDE_VIEW_FROM};
}
inline bool shop_dialog_pending(const dunavrel_engine::World& world) {
    const auto* n = neighbours(world);
    return n != nullptr && n->shop_dialog_pending != nullptr && n->shop_dialog_pending(world);
}
inline void open_gift_dialog(dunavrel_engine::World& world, uint64_t cosmetic) {
    const auto* n = neighbours(world);
    if (n != nullptr && n->open_gift_dialog != nullptr) n->open_gift_dialog(world, cosmetic);
}
// The shop's three neighbour checks, each answering no without a writer.
inline screen_nav::ShopChecks shop_checks(const dunavrel_engine::World& world) {
    const auto* n = neighbours(world);
    if (n == nullptr) return {};
    return {n->focus_item_kind_is_5, n->focus_item_kind_is_5_alt, n->focus_item_kind_in_9_12};
}
using OnlineFocusStep = std::optional<uint64_t> (*)(std::span<const NavEntry>, uint64_t, uint8_t,
                                                    bool);
inline OnlineFocusStep online_focus_step(const dunavrel_engine::World& world) {
    const auto* n = neighbours(world);
    return n != nullptr ? n->online_focus_step : nullptr;
}
// The trophy road's milestones as the menu lists them, and whether its data has arrived.
inline api::TrophyRoadView road_milestones(const dunavrel_engine::World& world) {
    return menu::road_milestones(
        menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi"),
        menu::read_required<settings::Settings>(world, "Settings"));
}
inline bool trophy_data_arrived(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    return online != nullptr && online->trophy_road.has_value();
}
inline bool signed_in(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings").account_token.has_value();
}
// The UI surface's height (the smallest view's without one).
inline float view_height(const dunavrel_engine::World& world) {
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    return surface != nullptr ? surface->size.height : 270.0f;
}

// ---- What the options screens' builders share.

// The menu palette.
inline dunavrel_engine::render::LinearColor light_text() {
    return dunavrel_engine::render::LinearColor::srgb(0.925f, 0.949f, 0.988f);
}
inline dunavrel_engine::render::LinearColor value_gold() {
    return dunavrel_engine::render::LinearColor::srgb(1.0f, 0.831f, 0.298f);
}
inline dunavrel_engine::render::LinearColor muted_label() {
    return dunavrel_engine::render::LinearColor::srgb(0.659f, 0.714f, 0.824f);
}
inline dunavrel_engine::render::LinearColor absent_grey() {
    return dunavrel_engine::render::LinearColor::srgb(0.478f, 0.525f, 0.62f);
}
// One of the four players' colours (a later player takes the fourth).
inline dunavrel_engine::render::LinearColor player_colour(uint64_t player) {
    const auto& c = common::PLAYER_COLOURS[std::min<uint64_t>(player, 3)];
    return dunavrel_engine::render::LinearColor::srgb(c[0], c[1], c[2]);
}

// The controls pages' pictures; the row frames are the options page's too.
namespace controls_art {
inline constexpr uint64_t ROW_FRAME = 138;
inline constexpr uint64_t ROW_FRAME_FOCUSED = 139;
inline constexpr uint64_t ARROW_GLYPH = 147;
inline constexpr uint64_t CARD_FRAME = 2468;
inline constexpr uint64_t CARD_FRAME_FOCUSED = 2469;
inline constexpr uint64_t KEYBOARD_ICON = 2478;
inline constexpr uint64_t GAMEPAD_ICON = 2479;
// The first picture of player p's walking figure, the look sheet p of the atlas's miner looks
// (the fourth's past the fourth).
inline uint64_t figure(uint64_t player) {
    return assets::SKINS[assets::SKIN_FRAMES * std::min<uint64_t>(player, 3)];
}
}  // namespace controls_art
inline constexpr uint64_t LOCAL_PLAYERS = 4;

// A one-line text that does not wrap, with the standard shadow, ignoring the pointer.
inline void spawn_line(dunavrel_engine::ChildCommands& parent, std::string content,
                       const dunavrel_engine::render::LinearColor& colour, float size) {
    dunavrel_engine::ui::Text t = ui_kit::line_text(std::move(content), colour, size);
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    parent.spawn(dunavrel_engine::ui::Node{}, std::move(t),
                 dunavrel_engine::ui::Pickable::ignore());
}

// The atlas picture `index` (the empty picture before the assets are built).
using assets::atlas_image;
// The editor's icon image `key`; the default (empty) image when the icons hold none.
using editor::icons::icon_handle;

// No gamepad chosen, for a card whose player has no controls to read one from.
inline constexpr std::optional<uint8_t> NO_PAD = std::nullopt;

// A player card's gamepad line: the pad icon in gold and "Gamepad 2" in light text, or the icon
// and "Gamepad: none" in grey.
inline void spawn_gamepad_line(dunavrel_engine::ChildCommands& row, const ui_kit::Kit& kit,
                               settings::Language lang, const std::optional<uint8_t>& pad,
                               float text_size) {
    const bool chosen = pad.has_value();
    dunavrel_engine::ui::Node icon;
    icon.width = dunavrel_engine::ui::Val::px(10.0f);
    icon.height = dunavrel_engine::ui::Val::px(10.0f);
    icon.flex_shrink = 0.0f;
    dunavrel_engine::ui::ImageNode image = atlas_image(kit.assets, controls_art::GAMEPAD_ICON);
    image.color = chosen ? value_gold() : absent_grey();
    row.spawn(icon, std::move(image), dunavrel_engine::ui::Pickable::ignore());
    std::string line(texts::base_text(lang, texts::BaseText::Gamepad));
    if (chosen)
        line += " " + std::to_string(unsigned{pad.value_or(0)} + 1);
    else
        line += ": " + std::string(texts::base_text(lang, texts::BaseText::NoBinding));
    spawn_line(row, std::move(line), chosen ? light_text() : absent_grey(), text_size);
}
// The nine-slice frame of `index` filling the parent behind its content.
inline void spawn_frame(dunavrel_engine::ChildCommands& parent, const ui_kit::Kit& kit,
                        uint64_t index, const dunavrel_engine::render::LinearColor& tint,
                        float edge) {
    assets::AtlasIconNode f = assets::atlas_icon_node(kit.assets, index, tint, edge);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

}  // namespace dunavrel_client::options_screen::inputs
