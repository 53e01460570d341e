// What the lobby screen reads of other modules, in one place: the atlas pictures, the editor's
// icons, the texts, the menu's rows and row commands, the online menu's record, the match setup's
// tables, the cosmetic catalogue, the core's maps, the map thumbnails and the arena pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::lobby_screen::inputs {

namespace ui = dunavrel_engine::ui;

// ---- Pictures of the atlas.

inline constexpr uint64_t ROW_FRAME = assets::UI_FRAMES[2];            // 138
inline constexpr uint64_t ROW_FRAME_FOCUS = assets::UI_FRAMES[3];      // 139
inline constexpr uint64_t AVATAR_FRAME = assets::UI_FRAMES[4];         // 140
inline constexpr uint64_t ARROW = assets::ARROW[0];                    // 147
inline constexpr uint64_t CALL_FRAME = assets::UI_FRAMES_2[0];         // 2465
inline constexpr uint64_t CALL_FRAME_FOCUS = assets::UI_FRAMES_2[1];   // 2466
inline constexpr uint64_t OFF_FRAME = assets::UI_FRAMES_2[2];          // 2467
inline constexpr uint64_t CARD_FRAME = assets::UI_FRAMES_2[3];         // 2468
inline constexpr uint64_t FIELD_FRAME = assets::UI_FRAMES_2[5];        // 2470
inline constexpr uint64_t SWITCH_OFF = assets::FLASH_ICONS[0];         // 2471
inline constexpr uint64_t SWITCH_ON = assets::FLASH_ICONS[1];          // 2472
inline constexpr uint64_t BACK_ARROW = assets::BACK_ARROW[0];          // 2476
inline constexpr uint64_t BR_ICON = assets::MODE_ICONS[4];             // 2487
inline constexpr uint64_t COLOUR_FACES = assets::COLOUR_PORTRAITS[0];  // 2324
inline constexpr uint64_t LEAGUES = assets::LEAGUES[0];                // 2395
inline constexpr uint64_t WORN_FRAMES = assets::WORN_FRAMES[0];        // 9740-9748
inline constexpr uint64_t WORN_FRAME_COUNT = 9;

// The editor's icons the lobby draws.
inline constexpr uint8_t ICON_SHARE = 17;
inline constexpr uint8_t ICON_DROPPED = 24;
inline constexpr uint8_t ICON_START = 25;
inline constexpr uint8_t ICON_COMMUNITY = 27;
inline constexpr uint8_t ICON_INVITE = 27;
inline constexpr uint8_t ICON_READY = 31;
inline constexpr uint8_t ICON_HOST = 35;

using assets::atlas_icon_node;
using assets::atlas_image;
// An editor icon; the default (empty) image when the table lacks it.
using editor::icons::icon_handle;
using editor::icons::icons_or_empty;

// ---- The match setup's tables.

using match_screen::arena_accent;
using match_screen::mode_icon;
using match_screen::rule_value_text;
inline LinearColor team_colour(uint32_t index) {
    return match_screen::team_colour(index & 7);
}
using map_thumb::builtin_map_thumb;
// The arena picture of the request, the effects setting as its lighting.
inline ui::ImageNode arena_picture(const arena_picture::ArenaPictures* pictures,
                                   const dunavrel_core::MapChoice& map, uint8_t effects,
                                   uint8_t mode, uint8_t humans, uint8_t bots, uint8_t team_size) {
    ui::ImageNode image;
    if (pictures == nullptr) return image;
    arena_picture::ArenaPictureKey key;
    key.map = map;
    key.lighting = effects;
    key.mode = mode;
    key.humans = humans;
    key.bots = bots;
    key.team_size = team_size;
    image.image = arena_picture::request_arena_picture(*pictures, key);
    return image;
}

// ---- The cosmetic catalogue: a worn id's position among its kind's rows, when of that kind.
using looks::slot_of_kind;
inline constexpr uint8_t COSMETIC_SKIN = dunavrel_protocol::SKIN;
// The head the match draws for a seat that brings looks `l`: its character look's, else its
// race's.
inline uint64_t member_portrait(const dunavrel_protocol::Looks& l) {
    looks::Outfits worn{{std::nullopt}};
    if (const auto row = looks::row_of_kind(l.skin, COSMETIC_SKIN))
        worn.by_player[0] = static_cast<looks::CosmeticRow>(*row);
    const looks::Races races{{static_cast<uint8_t>(l.race)}};
    return looks::drawn_look(&worn, &races, 0).portrait;
}
inline constexpr uint8_t COSMETIC_FRAME = dunavrel_protocol::FRAME;

// ---- The rooms and maps.

using dunavrel_protocol::room_can_start;
inline const dunavrel_core::CustomMap* registered_map(const dunavrel_core::MapChoice& map,
                                                      const dunavrel_core::CustomMapSet& known) {
    if (map.tag != dunavrel_core::MapChoiceTag::Custom) return nullptr;
    return known.find(map.custom);
}
inline bool challenge_map(const dunavrel_core::MapChoice& map,
                          const dunavrel_core::CustomMapSet& known) {
    const dunavrel_core::CustomMap* found = registered_map(map, known);
    return found != nullptr && found->kind == dunavrel_core::CustomMapKind::Desafio;
}
using dunavrel_core::keep_map_choice_if_playable;

// ---- The online menu's record: the pick the room's map card shows while the host browses the
// community maps for it.
inline RoomPick room_pick(const online_ui::OnlineUi* online) {
    if (online == nullptr) return RoomPick::None;
    return online->picking_room_map ? RoomPick::Community : RoomPick::None;
}

// ---- The menu's rows and commands.

inline std::string room_map_label(Lang lang, const menu_screen::ScreenInputs& in,
                                  const dunavrel_protocol::RoomSettings& room) {
    return menu::room_map_label(lang, {}, room, *in.known_maps, *in.map_names);
}
inline uint8_t toggle_state(const menu_screen::ScreenInputs& in, const menu::MenuRow& row) {
    if (in.view.net == nullptr || in.view.online == nullptr) return menu::NOT_A_TOGGLE;
    return menu::menu_row_toggle_state(row, false, in.match_options, *in.view.net, *in.view.online);
}
inline void press_row_arrow(dunavrel_engine::World& world, const menu::MenuRow& row, uint64_t index,
                            int8_t step) {
    menu::press_row_arrow(world, row, index, step);
}
template <class F>
void queue(dunavrel_engine::Commands commands, F command) {
    menu::queue_menu_command(commands, std::move(command));
}

inline bool guarded(const dunavrel_engine::World& world) {
    return menu::menu_guarded(world);
}
using menu::set_focus;
inline void perform_room_map(dunavrel_engine::World& world, uint64_t focus, uint8_t arg) {
    set_focus(world, focus);
    menu::apply_menu_action(world, menu::row_of(menu::MenuRowKind::RoomMap, 0, arg), 0, true);
}
inline void step_room_map(dunavrel_engine::World& world, uint64_t focus, int8_t step) {
    set_focus(world, focus);
    menu::apply_menu_action(world, menu::row_of(menu::MenuRowKind::RoomMap), step, false);
}
inline bool text_field_open(const menu_screen::ScreenInputs& in) {
    return in.menu != nullptr && in.menu->text_edit.has_value() &&
           in.menu->text_edit->kind == menu::TextFieldKind::PlayerName;
}

}  // namespace dunavrel_client::lobby_screen::inputs
