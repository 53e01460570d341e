// What the session reads and writes of other modules, in one place: the settings, the
// environment, the local inputs, the camera's view, the tutorial's gate, and the modules not
// built yet (campaign starts, test runs, the recorder, the map cache), one seam each.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "core/src/game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::session::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline const settings::Settings* settings_of(const dunavrel_engine::World& world) {
    return world.get_resource<settings::Settings>();
}

// The input bytes of the first min(count, 4) local players; takes their latched presses.
inline std::vector<uint8_t> local_inputs(dunavrel_engine::World& world, std::size_t count) {
    return input::pack_local_inputs(world, count);
}

// The real-time clock's elapsed time; zero without the clock.
inline dunavrel_engine::Duration real_elapsed(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? t->elapsed : dunavrel_engine::Duration{0};
}

// The tutorial's pages are open, or were closed this frame.
inline bool tutorial_pages_open(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<tutorial::Tutorial>();
    return t != nullptr && t->open;
}
inline bool tutorial_blocks_pause(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<tutorial::Tutorial>();
    return t != nullptr && (t->open || t->just_closed);
}

// A fresh view of that size (the battle-royale one fitted exactly to its cells) and a
// spectate record that follows nobody.
inline void reset_view(dunavrel_engine::World& world, uint32_t cols, uint32_t rows, bool royale) {
    camera::View view;
    view.cols = cols;
    view.rows = rows;
    view.fit_exact = royale;
    world.insert_resource(view);
    world.insert_resource(camera::Spectate{});
}

// Without the camera (windowless runs) there is nothing to fade.
inline void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

// The campaign module does not exist yet: no campaign start from the environment.
inline std::optional<std::pair<dunavrel_core::GameState, uint8_t>> campaign_start(
    const dunavrel_engine::World&) {
    return std::nullopt;
}
// Nor a campaign continuation after a level's result.
inline bool continue_campaign_after_result(dunavrel_engine::World&) {
    return false;
}
// The editor's test runs do not exist yet: no arena test-run setup.
inline std::optional<dunavrel_core::MatchSetup> test_run_config(const dunavrel_engine::World&) {
    return std::nullopt;
}
// Nor a custom-level test run to start again.
inline bool restart_test_run(dunavrel_engine::World&) {
    return false;
}
// The campaign recorder does not exist yet: nothing records the inputs.
inline void record_inputs(dunavrel_engine::World&, const std::vector<uint8_t>&, bool) {}
// The community-map cache does not exist yet: nothing to mark.
inline void mark_cached_map_played(dunavrel_engine::World&, const dunavrel_core::MapId&, uint64_t) {
}

}  // namespace dunavrel_client::session::inputs
