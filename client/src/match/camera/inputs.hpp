// What the camera systems read of other modules, in one place: the application state, the
// effects setting, the switches, the cave texture, the input mode, the running match and the
// first player's spectate presses.
#pragma once

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "core/src/state/new_game.hpp"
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

// The resolution setting; none (High) while no settings are loaded.
inline std::optional<settings::ResolutionPreset> resolution(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->resolution : std::nullopt;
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

// The input mode is touch; keyboard and mouse while the input module has not run.
inline bool touch_input(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}

// The touch switch as the input module reads it for its first mode.
inline bool touch_switch(const dunavrel_core::env::Environment& env) {
    return input::initial_input_mode(env) == input::InputMode::Touch;
}

// The running match through the session's `RunningMatch`; none outside one.
inline MatchView running_match(const dunavrel_engine::World& world) {
    const auto* seam = world.get_resource<RunningMatch>();
    return seam != nullptr && seam->read != nullptr ? seam->read(world) : MatchView{};
}

inline bool match_running(const dunavrel_engine::World& world) {
    return running_match(world).game != nullptr;
}
// The same as a run condition.
inline bool match_exists(dunavrel_engine::SystemCtx& ctx) {
    return match_running(ctx.world());
}

// The scenery theme of the running match (255, the default theme, without one).
inline uint8_t match_theme(const dunavrel_engine::World& world) {
    const MatchView match = running_match(world);
    return match.game != nullptr ? dunavrel_core::game_theme(*match.game) : uint8_t{255};
}

// Player slot 0 just pressed bomb or detonate (`input::ACTION_BOMB`, `input::ACTION_DETONATE`).
inline bool spectate_step_pressed(const dunavrel_engine::World& world, uint8_t action) {
    return input::action_just_pressed(world, action);
}

// The spectate controls take player slot 0's latched presses.
inline void consume_first_latch(dunavrel_engine::World& world) {
    if (auto latch = world.get_resource_mut<input::PressLatch>()) latch->latched[0] = 0;
}

}  // namespace dunavrel_client::camera::inputs
