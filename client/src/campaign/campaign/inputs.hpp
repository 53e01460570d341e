// What the campaign reads and writes of other modules, in one place: the environment and the
// clocks, the settings (language, unlocked races), the running match and its installation, the
// camera's fade, the application state and the F5 key.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::campaign::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// The application clock since start-up, in nanoseconds, wrapping at 64 bits.
inline uint64_t elapsed_nanos(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    if (t == nullptr) return 0;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(t->elapsed).count());
}

using common::unix_secs;

inline texts::Language language_of(uint8_t lang) {
    return static_cast<texts::Language>(std::min<uint8_t>(lang, 2));
}
inline std::string_view campaign_text(uint8_t lang, uint8_t index) {
    return texts::campaign_text(language_of(lang), index);
}
inline std::string_view golden_heart_name(uint8_t lang) {
    return texts::golden_heart_name(language_of(lang));
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}

// Adds a race to the settings' unlocked races (the settings' saver writes them); false when it
// was there already, is the miner, or there are no settings.
inline bool unlock_race(dunavrel_engine::World& world, uint8_t race) {
    auto s = world.get_resource_mut<settings::Settings>();
    if (!s || race == 0 || race > 3) return false;
    const auto r = static_cast<settings::Race>(race);
    const auto& list = s.get().unlocked_races;
    if (std::find(list.begin(), list.end(), r) != list.end()) return false;
    s->unlocked_races.push_back(r);
    return true;
}

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// Installs a local match of the game with its crew of `people` local players and its view
// (and, with `fresh_spectate`, a spectate record that follows nobody); each replaces the one
// before.
inline void install_match(dunavrel_engine::World& world, dunavrel_core::GameState game,
                          uint8_t people, bool fresh_spectate) {
    const session::ViewSize size = session::match_view_size(game);
    camera::View view;
    view.cols = size.cols;
    view.rows = size.rows;
    view.fit_exact = size.royale;
    world.insert_resource(view);
    if (fresh_spectate) world.insert_resource(camera::Spectate{});
    std::vector<uint8_t> slots(people);
    for (uint8_t i = 0; i < people; ++i) slots[i] = i;
    world.insert_resource(session::Match{std::move(game), std::move(slots), std::nullopt});
}

// Without the camera (windowless runs) there is nothing to fade.
inline void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}
inline bool in_state(const dunavrel_engine::World& world, common::AppState state) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return s != nullptr && s->value == state;
}

inline bool f5_pressed(const dunavrel_engine::World& world) {
    namespace input = dunavrel_engine::input;
    const auto* keys = world.get_resource<input::ButtonInput<input::KeyCode>>();
    return keys != nullptr && keys->just_pressed(input::KeyCode::F5);
}

inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::campaign");
}

}  // namespace dunavrel_client::campaign::inputs
