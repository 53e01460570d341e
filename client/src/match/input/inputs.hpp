// What the input module reads of other modules, in one place: the players' controls, the
// environment, the touch layout flag, and the seams of `input.hpp` that hold the navigation back
// (the tutorial's pages among them).
#pragma once

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/input/input.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::input::inputs {

// The controls of the settings; the defaults while no settings are loaded.
inline std::array<settings::PlayerControls, settings::LOCAL_PLAYERS> controls(
    const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->players : settings::default_controls();
}

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline const remote_pad::RemotePads* phones(const dunavrel_engine::World& world) {
    return world.get_resource<remote_pad::RemotePads>();
}

// The plugin makes sure the flag exists.
inline void set_touch_layout(dunavrel_engine::World& world, bool on) {
    if (auto layout = world.get_resource_mut<ui_kit::TouchLayout>())
        layout.set_if_neq(&ui_kit::TouchLayout::on, on);
}

// The seams of `input.hpp`, neutral while their writers are absent.
inline bool text_field_focused(const dunavrel_engine::World& world) {
    return common::seam_value<TextFieldFocused>(world).on;
}
inline bool binding_capture(const dunavrel_engine::World& world) {
    return common::seam_value<BindingCapture>(world).on;
}
inline bool pause_open(const dunavrel_engine::World& world) {
    return common::seam_value<PauseOpen>(world).on;
}
inline bool match_halted(const dunavrel_engine::World& world) {
    return common::seam_value<MatchHalted>(world).on;
}
inline bool map_rating_showing(const dunavrel_engine::World& world) {
    return common::seam_value<MapRatingShowing>(world).on;
}
inline bool crate_opening(const dunavrel_engine::World& world) {
    return common::seam_value<CrateOpening>(world).on;
}
inline bool local_controller_active(const dunavrel_engine::World& world) {
    return common::seam_value<LocalControllerActive>(world).on;
}

inline bool tutorial_page_showing(const dunavrel_engine::World& world) {
    return common::seam_value<TutorialPageShowing>(world).on;
}

inline bool in_match_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::InMatch;
}

}  // namespace dunavrel_client::input::inputs
