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

#include "client/src/assets/assets.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/map_thumb/map_thumb.hpp"
#include "client/src/remote_pad/remote_pad.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "core/src/maps/game_map.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/text/case_mapping.hpp"

namespace dunavrel_client::tutorial::inputs {

using texts::TutorialText;

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}
inline common::env::TutorialSwitches switches(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<common::env::TutorialSwitches>();
    return s != nullptr ? *s : common::env::TutorialSwitches{};
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// The input kind the player used last: 0 keyboard, 1 game pad, 2 touch.
inline uint8_t input_kind(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : uint8_t{0};
}

inline std::vector<uint8_t> pause_presses(const dunavrel_engine::World& world, std::size_t count) {
    return input::pause_pressed_players(world, count);
}
inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}
inline void clear_press_latch(dunavrel_engine::World& world) {
    auto latch = world.resource_mut<input::PressLatch>();
    latch->latched = {};
}

// The phone-pad pairing panel is open, or this device is another host's phone pad.
inline bool pads_hold_input(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    return (pads != nullptr && pads->modal_open) ||
           common::seam_value<input::LocalControllerActive>(world).on;
}

inline void play_sfx(dunavrel_engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}

// The UI screen in UI units; 480 by 270 before the camera exists.
inline std::array<uint32_t, 2> screen_size(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    return targets != nullptr ? targets->canvas : std::array<uint32_t, 2>{480, 270};
}
inline bool large_text(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}

inline std::string_view text(texts::Language lang, TutorialText key) {
    return texts::tutorial_text(lang, key);
}
inline std::string_view mode_name(texts::Language lang, dunavrel_core::Mode mode) {
    const auto index = std::min<uint8_t>(static_cast<uint8_t>(mode), 5);
    return texts::results_text(lang, static_cast<texts::ResultsText>(index));
}
inline std::string_view arena_name(texts::Language lang, dunavrel_core::ArenaIndex arena) {
    return texts::map_display_name(lang, {dunavrel_core::MapChoiceTag::Fixed, arena, {}});
}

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

inline const assets::GameAssets& pages_of(const assets::GameAssets* game) {
    static const assets::GameAssets none;
    return game != nullptr ? *game : none;
}
inline dunavrel_engine::ui::ImageNode picture(const assets::GameAssets* game, uint64_t sprite) {
    return assets::atlas_image(pages_of(game), sprite);
}
inline assets::AtlasIconNode frame(const assets::GameAssets* game, uint64_t sprite,
                                   const dunavrel_engine::render::LinearColor& tint, float scale) {
    return assets::atlas_icon_node(pages_of(game), sprite, tint, scale);
}
inline void set_picture(const assets::GameAssets* game, dunavrel_engine::ui::ImageNode& image,
                        uint64_t sprite) {
    assets::set_atlas_image(pages_of(game), image, sprite);
}
inline bool picture_stale(const assets::GameAssets* game,
                          const dunavrel_engine::ui::ImageNode& image, uint64_t sprite) {
    return assets::atlas_image_stale(pages_of(game), image, sprite);
}
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

inline dunavrel_engine::ui::TextShadow text_shadow() {
    return ui_kit::text_shadow();
}
inline void spawn_key_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                          bool large, std::string_view name) {
    ui_kit::spawn_key_cap(parent, {large, game}, ui_kit::KeyCapLabel::text(std::string(name)),
                          false, ui_kit::FOOTER_KEY_CAP_HEIGHT, ui_kit::FOOTER_KEY_CAP_TEXT,
                          ui_kit::FOOTER_KEY_CAP);
}
inline void spawn_arrow_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                            bool large, float degrees) {
    ui_kit::spawn_key_cap(parent, {large, game}, ui_kit::KeyCapLabel::arrow(degrees), false,
                          ui_kit::FOOTER_KEY_CAP_HEIGHT, ui_kit::FOOTER_KEY_CAP_TEXT,
                          ui_kit::FOOTER_KEY_CAP);
}

inline std::string_view item_name(texts::Language lang, dunavrel_core::ItemKind kind) {
    return texts::item_name(lang, kind);
}
inline std::string_view item_hint(texts::Language lang, dunavrel_core::ItemKind kind) {
    return texts::item_hint(lang, kind);
}
inline std::string_view arena_line(texts::Language lang, uint8_t arena) {
    return texts::arena_line(lang, static_cast<dunavrel_core::ArenaIndex>(arena));
}
inline std::string upper_case(std::string_view text) {
    return dunavrel_engine::text::to_upper(text);
}

// The thumbnail of built-in arena `arena` (no custom map is asked for); none without the
// thumbnails.
inline std::optional<dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> arena_thumb(
    const map_thumb::MapThumbs* thumbs, uint8_t arena) {
    if (thumbs == nullptr) return std::nullopt;
    return map_thumb::map_thumb_image(
        *thumbs,
        {dunavrel_core::MapChoiceTag::Fixed, static_cast<dunavrel_core::ArenaIndex>(arena), {}},
        session::NO_KNOWN_MAPS);
}
inline const map_thumb::MapThumbs* map_thumbs(const dunavrel_engine::World& world) {
    return world.get_resource<map_thumb::MapThumbs>();
}

// The level a campaign or custom-level match plays; null when it cannot be found.
inline const dunavrel_core::CampaignLevel* level_of(const dunavrel_core::GameState& game) {
    return dunavrel_core::game_level_def(game);
}

// The seams the tutorial writes: the session's gates and the input module's page flag.
inline void insert_gate_seams(dunavrel_engine::App& app,
                              bool (*closed)(const dunavrel_engine::World&),
                              bool (*idle)(const dunavrel_engine::World&)) {
    app.insert_resource(session::TutorialClosed{closed});
    app.insert_resource(session::TutorialIdle{idle});
    app.insert_resource(input::TutorialPageShowing{});
}
inline void write_page_showing(dunavrel_engine::World& world, bool showing) {
    if (auto seam = world.get_resource_mut<input::TutorialPageShowing>())
        seam.set_if_neq(&input::TutorialPageShowing::on, showing);
}

}  // namespace dunavrel_client::tutorial::inputs
