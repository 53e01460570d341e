// What the boss card reads and writes of other modules, in one place: the running match, the
// settings (language, effects), the campaign's gold ending, the catalogue's boss levels, the
// environment switches, the real-time clock, the keys and pads, the touch layout's large texts,
// the atlas pictures and the bosses' portraits, and the card's sound.
#pragma once

#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::boss_card::inputs {

namespace input = dunavrel_engine::input;

// The portrait frame's backdrop: a square panel with a riveted rim.
inline constexpr uint64_t FRAME_BACKDROP = assets::HOME_CARD_FRAMES[0];

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}
inline bool minimal_effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr && s->effects == settings::EffectsLevel::Minimal;
}
inline bool large_text(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}

// Without the campaign the final boss keeps its disguise.
inline bool gold_ending_earned(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr && campaign::campaign_gold_ending_earned(*c);
}

// A switch counts as set when present at all, empty included.
inline bool switch_set(const dunavrel_engine::World& world, std::string_view name) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    const dunavrel_core::env::Environment env =
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
    return dunavrel_core::env::read_env_var(env, name).has_value();
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// Enter, Space, Escape or keypad Enter, or a pad's south, east or Start button, this frame.
inline bool dismiss_pressed(const dunavrel_engine::World& world) {
    if (const auto* keys = world.get_resource<input::ButtonInput<input::KeyCode>>())
        if (keys->any_just_pressed({input::KeyCode::Enter, input::KeyCode::Space,
                                    input::KeyCode::Escape, input::KeyCode::NumpadEnter}))
            return true;
    if (const auto* pads = world.get_resource<input::Gamepads>())
        for (const input::Gamepad& pad : pads->connected())
            if (pad.buttons.any_just_pressed({input::GamepadButton::South,
                                              input::GamepadButton::Start,
                                              input::GamepadButton::East}))
                return true;
    return false;
}

inline void play_card_sound(dunavrel_engine::World& world) {
    world.send(audio::PlaySynth{audio::SynthClip::BossCard});
}

inline std::string_view boss_id(uint8_t boss) {
    return dunavrel_core::data::BOSS_KIND_IDS[std::min<std::size_t>(
        boss, dunavrel_core::data::BOSS_KIND_IDS.size() - 1)];
}
// The catalogue's level of a boss id; none when it is missing (its error text is dropped).
inline const dunavrel_core::CampaignLevel* boss_level(std::string_view id) {
    const auto level = dunavrel_core::campaign_level(dunavrel_core::campaign_catalog(), id);
    return level ? *level : nullptr;
}

inline uint64_t portrait_sprite(uint8_t boss) {
    return render_chefes::boss_visual(boss).portrait_sprite();
}

}  // namespace dunavrel_client::boss_card::inputs
