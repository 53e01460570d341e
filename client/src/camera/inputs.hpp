// What the camera systems read of other modules, in one place: the application state, the
// effects setting, the switches, the cave texture, the input mode and whether a match runs.
#pragma once

#include "client/src/assets/assets.hpp"
#include "client/src/common/common.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::camera::inputs {

inline bool in_match_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::InMatch;
}

// "Low", the settings' own default, while no settings are loaded.
inline settings::EffectsLevel effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->effects : settings::EffectsLevel::Low;
}

// The shared environment (tests and automated runs inject one); the process environment
// without it.
inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// The cave texture the assets module decoded; no picture without its resource (windowless
// tests that leave the assets out).
inline dunavrel_engine::render::Handle<dunavrel_engine::render::Image> cave_texture(
    const dunavrel_engine::World& world) {
    const auto* game = world.get_resource<assets::GameAssets>();
    return game != nullptr ? game->cave_texture
                           : dunavrel_engine::render::Handle<dunavrel_engine::render::Image>{};
}

// The input module does not exist yet: the mode reads as keyboard and mouse.
inline bool touch_input(const dunavrel_engine::World&) {
    return false;
}

// The session module does not exist yet: no match runs.
inline bool match_running(const dunavrel_engine::World&) {
    return false;
}

// The scenery theme of the running match (255, the default theme, without one).
inline uint8_t match_theme(const dunavrel_engine::World&) {
    return 255;
}

}  // namespace dunavrel_client::camera::inputs
