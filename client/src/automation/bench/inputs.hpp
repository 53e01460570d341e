// What the benchmark mode reads and writes of other modules: the environment, the settings,
// the session's match setup and the application state.
#pragma once

#include "client/src/automation/bench/bench.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::bench::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline void set_effects(dunavrel_engine::World& world, settings::EffectsLevel level) {
    if (auto s = world.get_resource_mut<settings::Settings>()) s->effects = level;
}
inline void set_resolution(dunavrel_engine::World& world, settings::ResolutionPreset preset) {
    if (auto s = world.get_resource_mut<settings::Settings>()) s->resolution = preset;
}

// A bot match of the mode: no human, four bots, the mode's default rules with `change` applied.
template <class F>
void insert_bot_setup(dunavrel_engine::World& world, dunavrel_core::Mode mode, F change) {
    session::MatchSetup setup;
    setup.humans = 0;
    setup.bots = 4;
    setup.mode = mode;
    change(session::rules_for_mode_mut(setup));
    world.insert_resource(std::move(setup));
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}
inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}
// `KOVARN_BENCH_STILL`: the editor scenario neither moves the view nor paints.
inline bool still(const dunavrel_engine::World& world) {
    return dunavrel_core::env::read_env_var(environment(world), "KOVARN_BENCH_STILL").has_value();
}

// The editor's side of the editor scenario, from the editor's operations; none in an app
// without the editor.
inline std::optional<EditorBench> editor_side(const dunavrel_engine::World& world) {
    if (!world.contains_resource<editor::Editor>()) return std::nullopt;
    return EditorBench{&editor::open_bench_draft, &editor::bench_map_size, &editor::set_bench_view,
                       [](dunavrel_engine::World& w, const Stroke& stroke) {
                           editor::paint_bench_stroke(w, stroke.tile, {stroke.x, stroke.y},
                                                      {stroke.to_x, stroke.to_y});
                       }};
}

// The campaign's system that asks for the match state once, from the menu.
inline constexpr auto enter_match_once = &campaign::enter_match_once;

}  // namespace dunavrel_client::bench::inputs
