// What the session reads and writes of other modules, in one place: the settings, the
// environment, the local inputs, the camera's view, the tutorial's gates, and the modules
// above (campaign starts, test runs, the recorder, the map cache), one seam each.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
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

// The tutorial's gates, through the seams it writes; both hold without it.
inline bool tutorial_closed(const dunavrel_engine::World& world) {
    const auto* seam = world.get_resource<TutorialClosed>();
    return seam == nullptr || seam->run == nullptr || seam->run(world);
}
inline bool tutorial_idle(const dunavrel_engine::World& world) {
    const auto* seam = world.get_resource<TutorialIdle>();
    return seam == nullptr || seam->run == nullptr || seam->run(world);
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

// The seams of the camera and the input module that the session writes: how the camera reads
// the running match, and whether the match is halted (paused or over).
inline void insert_match_seams(dunavrel_engine::App& app,
                               camera::MatchView (*read)(const dunavrel_engine::World&)) {
    app.insert_resource(camera::RunningMatch{read});
    app.insert_resource(input::MatchHalted{});
}
inline void write_match_halted(dunavrel_engine::World& world, bool halted) {
    if (auto seam = world.get_resource_mut<input::MatchHalted>())
        seam.set_if_neq(&input::MatchHalted::on, halted);
}

// Without the camera (windowless runs) there is nothing to fade.
inline void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

// The seams of `session.hpp`.
inline std::optional<std::pair<dunavrel_core::GameState, uint8_t>> campaign_start(
    dunavrel_engine::World& world) {
    return common::run_seam<CampaignStart>(world);
}
inline bool continue_campaign_after_result(dunavrel_engine::World& world) {
    return common::run_seam<ContinueCampaignAfterResult>(world);
}
inline std::optional<dunavrel_core::MatchSetup> test_run_config(dunavrel_engine::World& world) {
    return common::run_seam<TestRunConfig>(world);
}
inline bool restart_test_run(dunavrel_engine::World& world) {
    return common::run_seam<RestartTestRun>(world);
}
inline void record_inputs(dunavrel_engine::World& world, const std::vector<uint8_t>& bytes,
                          bool paused) {
    common::run_seam<RecordInputs>(world, bytes, paused);
}
inline void mark_cached_map_played(dunavrel_engine::World& world, const dunavrel_core::MapId& map,
                                   uint64_t secs) {
    maps_cache::mark_played_in_world(world, map, secs);
}
}  // namespace dunavrel_client::session::inputs
