// What the minimap reads of other modules, in one place: the running match and the frame's
// events, whom the view shows and where it stands, the battle-royale scenery regions, the HUD
// root it hangs under, the language and the large-text flag, the real-time clock, the held map
// controls (keys, pads, the touch battle-royale button, a phone pad), the players' names and
// colours.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::minimap::inputs {

using HudFrame = hud::HudFrame;
using Spectate = camera::Spectate;
using BrRegions = br_scenery::BrRegions;
using texts::Language;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The game events of this frame's steps, in step order.
inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    return session::frame_events(world);
}

inline const Spectate* spectate(const dunavrel_engine::World& world) {
    return world.get_resource<Spectate>();
}
// The player the view shows, by the camera's own rule.
inline uint64_t viewed_player(const dunavrel_core::GameState& game, const Spectate& spectate) {
    return camera::viewed_player(game, spectate);
}

// The view's corner and size in cells, by the camera.
using camera::ViewRect;
inline std::optional<ViewRect> view(const dunavrel_engine::World& world) {
    return camera::view_rect(world);
}

inline const BrRegions* regions(const dunavrel_engine::World& world) {
    return world.get_resource<BrRegions>();
}
inline std::optional<uint8_t> theme_at(const BrRegions& r, int32_t col, int32_t row) {
    return br_scenery::theme_at(r, col, row);
}
inline bool is_layout_wall(const BrRegions& r, int32_t col, int32_t row) {
    return br_scenery::is_layout_wall(r, col, row);
}

inline std::optional<Language> language(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    if (s == nullptr) return std::nullopt;
    return s->lang;
}
// The UI-wide large-text flag of the touch layout, and the size a text takes under it.
inline bool large_text(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world).touch;
}
inline float scaled_size(float size, bool large) {
    return ui_kit::scaled_text_size(size, large);
}
inline std::string map_hint(Language lang) {
    return std::string(texts::base_text(lang, texts::BaseText::TabMap));
}

// Seconds of the real-time clock, which runs on while the match is paused.
inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// The map control is held: Tab, a pad's Select, the touch battle-royale button, the first
// phone pad's map button.
inline bool map_held(const dunavrel_engine::World& world) {
    namespace in = dunavrel_engine::input;
    if (const auto* keys = world.get_resource<in::ButtonInput<in::KeyCode>>())
        if (keys->pressed(in::KeyCode::Tab)) return true;
    if (const auto* pads = world.get_resource<in::Gamepads>())
        for (const in::Gamepad& pad : pads->connected())
            if (pad.buttons.pressed(in::GamepadButton::Select)) return true;
    if (const auto* touch = world.get_resource<input::TouchPad>())
        if (touch->extra != 0) return true;
    if (const auto* phones = world.get_resource<remote_pad::RemotePads>())
        if (phones->slots[0].map_button) return true;
    return false;
}

// A player's name as the match HUD's cards show it: the seat's name online, else the default.
inline std::string display_name(const dunavrel_engine::World& world,
                                const dunavrel_core::GameState& game, Language lang,
                                uint64_t slot) {
    return hud::display_name(world, game, lang, static_cast<std::size_t>(slot));
}

// The team colours (sRGB), by team byte modulo 8; the first four are the slots' colours.
inline constexpr const std::array<std::array<float, 3>, 8>& TEAM_COLOURS = render::PLAYER_COLOURS;

}  // namespace dunavrel_client::minimap::inputs
