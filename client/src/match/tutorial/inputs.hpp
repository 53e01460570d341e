// What the tutorial reads and writes of other modules, in one place: the match, the settings and
// texts, the environment and its switches, the real clock, the input kind, the pause presses and
// menu navigation, the press latch, the phone pads, the sounds, the screen, the UI kit, and the
// seams of the session and the input module that the tutorial writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/text/case_mapping.hpp"

namespace dunavrel_client::tutorial::inputs {

using texts::TutorialText;

dunavrel_core::env::Environment environment(const dunavrel_engine::World& world);
common::env::TutorialSwitches switches(const dunavrel_engine::World& world);

float real_secs(const dunavrel_engine::World& world);

// The input kind the player used last: 0 keyboard, 1 game pad, 2 touch.
uint8_t input_kind(const dunavrel_engine::World& world);

std::vector<uint8_t> pause_presses(const dunavrel_engine::World& world, std::size_t count);
std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world);
void clear_press_latch(dunavrel_engine::World& world);

// The phone-pad pairing panel is open, or this device is another host's phone pad.
bool pads_hold_input(const dunavrel_engine::World& world);

void play_sfx(dunavrel_engine::World& world, audio::Sfx sound);

// The UI screen in UI units; 480 by 270 before the camera exists.
std::array<uint32_t, 2> screen_size(const dunavrel_engine::World& world);
bool large_text(const dunavrel_engine::World& world);

std::string_view text(texts::Language lang, TutorialText key);
std::string_view mode_name(texts::Language lang, dunavrel_core::Mode mode);
std::string_view arena_name(texts::Language lang, dunavrel_core::ArenaIndex arena);

// ---- The atlas and the UI kit, for the page builder and the scene's pools.

// Atlas sprites the pages draw.
inline constexpr uint64_t PANEL_FRAME = assets::UI_FRAMES[1];               // 137
inline constexpr uint64_t BUTTON_FRAME = assets::UI_FRAMES[2];              // 138
inline constexpr uint64_t BADGE_LIT = assets::UI_FRAMES[3];                 // 139
inline constexpr uint64_t VIEWPORT_FRAME = assets::UI_FRAMES[4];            // 140
inline constexpr uint64_t BADGE_DIM = assets::UI_FRAMES[5];                 // 141
inline constexpr uint64_t KEY_CAP = assets::KEY_CAP[0];                     // 146
inline constexpr uint64_t ARROW = assets::ARROW[0];                         // 147
inline constexpr uint64_t PRIMARY_FRAME = assets::UI_FRAMES_2[0];           // 2465
inline constexpr uint64_t ICON_FRAME = assets::UI_FRAMES_2[5];              // 2470
inline constexpr uint64_t PLAYER_FACES = assets::COLOUR_PORTRAITS[0];       // 2324 to 2327
inline constexpr uint64_t PAD_ICON = assets::PHONE_PAD_ICON[0];             // 2479
inline constexpr uint64_t BULLET = assets::GLINT[0];                        // 125
inline constexpr uint64_t ARENA_BADGES = assets::MAP_REQUIREMENT_ICONS[0];  // 4015, every second

using assets::atlas_icon_node;
using assets::atlas_image;
using assets::atlas_image_stale;
using assets::game_or_empty;
using assets::set_atlas_image;
const assets::GameAssets* game_assets(const dunavrel_engine::World& world);

dunavrel_engine::ui::TextShadow text_shadow();
void spawn_key_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                   bool large, std::string_view name);
void spawn_arrow_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                     bool large, float degrees);

std::string_view item_name(texts::Language lang, dunavrel_core::ItemKind kind);
std::string_view item_hint(texts::Language lang, dunavrel_core::ItemKind kind);
std::string_view arena_line(texts::Language lang, uint8_t arena);
std::string upper_case(std::string_view text);

// The thumbnail of built-in arena `arena` (no custom map is asked for); none without the
// thumbnails.
using map_thumb::builtin_map_thumb;
const map_thumb::MapThumbs* map_thumbs(const dunavrel_engine::World& world);

// The level a campaign or custom-level match plays; null when it cannot be found.
const dunavrel_core::CampaignLevel* level_of(const dunavrel_core::GameState& game);

// The seams the tutorial writes: the session's gates and the input module's page flag.
void insert_gate_seams(dunavrel_engine::App& app, bool (*closed)(const dunavrel_engine::World&),
                       bool (*idle)(const dunavrel_engine::World&));
void write_page_showing(dunavrel_engine::World& world, bool showing);

}  // namespace dunavrel_client::tutorial::inputs
