// What the match setup reads of other modules, in one place: the atlas pictures and their
// sizes, the texts, the menu's records and commands, the sounds, the picture animations, the
// arena's player colours, the cosmetic catalogue, the core's maps, the map thumbnails and the
// arena pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/ground.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::match_screen::inputs {

namespace ui = dunavrel_engine::ui;

// The players' colours as the arena draws them: the four slots, then the further teams.
inline constexpr const auto& PLAYER_COLOURS = render::PLAYER_COLOURS;

// ---- Pictures of the atlas.

inline constexpr uint64_t ROW_FRAME = assets::UI_FRAMES[2];                      // 138
inline constexpr uint64_t ROW_FRAME_FOCUS = assets::UI_FRAMES[3];                // 139
inline constexpr uint64_t ARROW = assets::ARROW[0];                              // 147
inline constexpr uint64_t CALL_FRAME = assets::UI_FRAMES_2[0];                   // 2465
inline constexpr uint64_t CALL_FRAME_FOCUS = assets::UI_FRAMES_2[1];             // 2466
inline constexpr uint64_t MODE_CARD = assets::UI_FRAMES_2[3];                    // 2468
inline constexpr uint64_t MODE_CARD_SELECTED = assets::UI_FRAMES_2[4];           // 2469
inline constexpr uint64_t SWITCH_OFF = assets::FLASH_ICONS[0];                   // 2471
inline constexpr uint64_t SWITCH_ON = assets::FLASH_ICONS[1];                    // 2472
inline constexpr uint64_t PHONE_PADS = assets::PHONE_PAD_ICON[0];                // 2479
inline constexpr uint64_t MODE_ICONS = assets::MODE_ICONS[0];                    // 2483-2487
inline constexpr uint64_t CAMPAIGN_ICON = assets::CAMPAIGN_MODE_ICON[0];         // 2731
inline constexpr uint64_t ITEM_ICONS = assets::ITEM_ICONS[0];                    // 41-50
inline constexpr uint64_t MINE_ITEM_ICONS = assets::MINE_ITEM_ICONS[0];          // 2406-2410
inline constexpr uint64_t CAMPAIGN_ITEM_ICONS = assets::CAMPAIGN_ITEM_ICONS[0];  // 2660-2663
inline constexpr uint64_t COLOUR_FACES = assets::COLOUR_PORTRAITS[0];            // 2324
inline constexpr uint64_t SKIN_FACES = assets::SKIN_PORTRAITS[0];                // 9587
inline constexpr uint64_t SKIN_MINERS = 4963;  // the skin sheets, 68 frames each
inline constexpr uint64_t SKIN_SHEET = 68;
// The legend's feature icons.
inline constexpr uint64_t BARREL = assets::BARRELS[0];         // 2418
inline constexpr uint64_t CRYSTAL = assets::CRYSTAL_CELLS[0];  // 2421
inline constexpr uint64_t BELT = assets::BELTS[0];             // 2437
inline constexpr uint64_t LEVER = assets::LEVERS[0];           // 2425
inline constexpr uint64_t PROP = assets::PROPS[0];             // 2427
inline constexpr uint64_t CART = assets::TROLLEYS[0];          // 2432
inline constexpr uint64_t WATER = assets::WATER[0];            // 2452
inline constexpr uint64_t VENT = assets::VENTS[0];             // 2454
inline constexpr uint64_t CAGE = assets::CAGE_DOORS[0];        // 2434
inline constexpr uint64_t TRACK = assets::TRACKS[0];           // 2445
inline constexpr uint64_t CRATE = assets::CRATES[0];           // 28
// The themed sets from theme 1 on: the rail of theme t at THEMED_RAIL + (t - 1) x 44, its vent
// 28 after it, the crate that changes every match at THEMED_CRATE + (t - 1) x 15.
inline constexpr uint64_t THEMED_RAIL = 4563;
inline constexpr uint64_t THEMED_RAIL_STEP = 44;
inline constexpr uint64_t THEMED_VENT_AFTER_RAIL = 28;
inline constexpr uint64_t THEMED_CRATE = 3715;
inline constexpr uint64_t THEMED_CRATE_STEP = 15;

using assets::atlas_icon_node;
using assets::atlas_image;
using assets::sprite_world_size;

// An editor icon image by number; none while the editor holds none.
using editor::icons::find_icon;

// ---- The cosmetic catalogue: a worn id's row and its place among its kind's rows (the skins'
// place is the figure index), when of that kind.
using looks::row_of_kind;
using looks::slot_of_kind;
inline constexpr uint8_t SKIN_KIND = dunavrel_protocol::SKIN;

// ---- The map thumbnails and arena pictures: an image at once, its pixels when painted.
// A built-in arena's thumbnail, which reads no custom map.
using map_thumb::builtin_map_thumb;
// The picture's key from the setup's request.
template <class Request>
arena_picture::ArenaPictureKey arena_picture_key(const Request& request) {
    arena_picture::ArenaPictureKey key;
    if (request.worn_skin) key.cosmetic = request.skin_index;
    key.map.tag = static_cast<dunavrel_core::MapChoiceTag>(request.source);
    if (key.map.tag == dunavrel_core::MapChoiceTag::Fixed)
        key.map.builtin = static_cast<dunavrel_core::ArenaIndex>(request.map[0]);
    else if (key.map.tag == dunavrel_core::MapChoiceTag::Custom)
        key.map.custom.bytes = request.map;
    key.lighting = request.effects;
    key.mode = request.mode;
    key.humans = request.humans;
    key.bots = request.bots;
    key.team_size = request.team_size;
    return key;
}
template <class Request>
ui::ImageNode arena_picture(const arena_picture::ArenaPictures* pictures, const Request& request) {
    ui::ImageNode image;
    if (pictures != nullptr)
        image.image = arena_picture::request_arena_picture(*pictures, arena_picture_key(request));
    return image;
}

// ---- The menu's state and commands.

inline bool setup_guarded(const dunavrel_engine::World& world) {
    return menu::menu_guarded(world);
}
using menu::set_focus;
inline void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}

}  // namespace dunavrel_client::match_screen::inputs
