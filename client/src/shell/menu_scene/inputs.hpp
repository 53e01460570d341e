// What the menu stage reads of other modules, in one place: the pictures it shows by name, the
// canvas and its touch layout, the frame clock and the menus' pulse steps, the settings it reads,
// the menu's screen, the map that colours the stage and the worn character look.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/time.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::menu_scene::inputs {

// The stage's pictures.
inline constexpr uint32_t LOGO = assets::TITLE_LOGO[0];
inline constexpr uint32_t PEDESTAL = assets::HERO_PEDESTAL[0];
inline constexpr uint32_t SOFT_SHADOW = assets::BLOB_SHADOWS[0];
inline constexpr uint32_t SPARK_ROUND = assets::SPARK_DOT[0];
inline constexpr uint32_t SPARK_DROP = assets::DROPLET[0];
inline constexpr uint32_t HERO_FIRST = assets::LOBBY_HEROES.first;
inline constexpr uint32_t LOOK_FIRST = assets::SKINS.first;
inline constexpr uint32_t LOOK_FRAMES = assets::SKIN_FRAMES;
inline constexpr uint32_t LOOK_SHEETS = assets::SKIN_SHEETS;

// The canvas as the camera fitted it last: its size and the world position of its top-left
// corner; the start canvas around the origin before the camera exists.
inline StageCanvas canvas(const dunavrel_engine::World& world) {
    StageCanvas c;
    if (const auto* targets = world.get_resource<camera::RenderTargets>()) {
        c.width = targets->canvas[0];
        c.height = targets->canvas[1];
        c.left = targets->light_origin[0];
        c.top = targets->light_origin[1];
    }
    const auto* touch = world.get_resource<ui_kit::TouchLayout>();
    c.touch_layout = touch != nullptr && touch->on;
    return c;
}

inline float delta_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? t->delta_secs() : 0.0f;
}
inline float elapsed_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}
// The start of the menus' pulse step holding frame time `t`: the stage's slow animations move on
// with it, so that their changes fall on the frames the pulse draws anew anyway.
inline float step_time(float t) {
    return menu_ui::pulse_step_time(t);
}
// How many of those steps there are a second: the stage's sparks and embers move on in them.
inline constexpr float STEPS_PER_SEC = menu_ui::PULSE_STEPS;

// The effects level 0 minimal, 1 low, 2 high.
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}

// The menu's current screen kind; home while the menu has no state.
inline uint64_t screen_kind(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<menu::MenuState>();
    return state != nullptr ? state->screen.kind : 0;
}
inline bool home(const dunavrel_engine::World& world) {
    return screen_kind(world) == menu::screen_number(menu::ScreenKind::HomeScreen);
}

// The scenery theme of a map choice for a mode: none in battle royale, for Galeria, the random
// choice and a custom map that `known_maps` does not hold.
inline std::optional<uint8_t> choice_theme(const dunavrel_core::MapChoice& choice,
                                           dunavrel_core::Mode mode,
                                           const dunavrel_core::CustomMapSet& known_maps) {
    if (mode == dunavrel_core::Mode::BattleRoyale) return std::nullopt;
    const dunavrel_core::MapChoice kept =
        dunavrel_core::keep_map_choice_if_playable(choice, mode, known_maps.find(choice.custom));
    uint8_t theme = 255;
    switch (kept.tag) {
        case dunavrel_core::MapChoiceTag::Fixed:
            theme = dunavrel_core::theme_of(kept.builtin);
            break;
        case dunavrel_core::MapChoiceTag::Custom:
            if (const auto* map = known_maps.find(kept.custom)) theme = map->theme;
            break;
        case dunavrel_core::MapChoiceTag::Random:
            break;
    }
    if (theme > 8) return std::nullopt;
    return theme;
}

// The theme of the map being set up on the screen shown: the local setup's on the new-match and
// rules screens, the room's on the room lobby, none elsewhere.
inline std::optional<uint8_t> stage_theme(const dunavrel_engine::World& world) {
    using menu::ScreenKind;
    const uint64_t kind = screen_kind(world);
    if (kind == menu::screen_number(ScreenKind::NewMatchScreen) ||
        kind == menu::screen_number(ScreenKind::RulesScreen)) {
        const auto* setup = world.get_resource<session::MatchSetup>();
        if (setup == nullptr) return std::nullopt;
        const auto it = setup->maps.find(setup->mode);
        return choice_theme(it != setup->maps.end() ? it->second : dunavrel_core::MapChoice{},
                            setup->mode, session::known_maps(world));
    }
    if (kind == menu::screen_number(ScreenKind::RoomLobbyScreen)) {
        const auto* net = world.get_resource<menu::Net>();
        if (net == nullptr || !net->rules.room) return std::nullopt;
        return choice_theme(net->rules.room->settings.map, net->rules.room->settings.mode,
                            session::known_maps(world));
    }
    return std::nullopt;
}

// The saved race, and the look slot of the saved skin when it names a character look.
inline uint8_t saved_race(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? static_cast<uint8_t>(s->looks.race) : 0;
}
struct WornLook {
    uint16_t row = 0;
    uint16_t slot = 0;
    friend bool operator==(const WornLook&, const WornLook&) = default;
};
inline std::optional<WornLook> worn_look(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    if (s == nullptr || !s->looks.skin) return std::nullopt;
    const std::optional<size_t> row = dunavrel_protocol::cosmetic_index(*s->looks.skin);
    if (!row || dunavrel_protocol::COSMETICS[*row].kind != dunavrel_protocol::SKIN)
        return std::nullopt;
    return WornLook{static_cast<uint16_t>(*row), dunavrel_protocol::kind_slot(*row)};
}

}  // namespace dunavrel_client::menu_scene::inputs
