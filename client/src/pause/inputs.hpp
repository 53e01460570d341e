// What the pause menu reads and writes of other modules, in one place: the match, the settings
// and texts, the assets, the local pause presses and menu navigation, the sounds, the tutorial,
// the application state, and the modules not built yet (looks, test runs, online play), one
// seam each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::pause::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline texts::Language language(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->lang : texts::Language::En;
}

// The local players (of the first `count`) whose pause control was pressed this frame.
inline std::vector<uint8_t> pause_presses(const dunavrel_engine::World& world, std::size_t count) {
    return input::pause_pressed_players(world, count);
}
inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}
// The controls kind the help pages show: the input mode's byte.
inline uint8_t controls_kind(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : uint8_t{0};
}

inline void play_sfx(dunavrel_engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// The objective kind of the level a campaign match plays: a custom level's own; the campaign
// catalogue's levels are looked up by the campaign module, which does not exist yet.
inline std::optional<std::size_t> level_objective_kind(const dunavrel_core::LevelState& level) {
    if (level.is_custom_level == 0) return std::nullopt;
    const dunavrel_core::CustomMap* map = dunavrel_core::find_custom_map(level.custom_map_id);
    if (map == nullptr || !map->level) return std::nullopt;
    return map->level->objective.index();
}

// The looks module does not exist yet: no player wears an outfit, so portraits go by colour.
inline std::optional<uint8_t> outfit_of(const dunavrel_engine::World&, uint64_t) {
    return std::nullopt;
}
// The phone-pad screens hold the menu navigation (none are built yet).
inline bool pad_screens_hold_nav(const dunavrel_engine::World&) {
    return false;
}
// The editor's test runs do not exist yet: no test-run record, origin 0.
inline bool test_run_active(const dunavrel_engine::World&) {
    return false;
}
inline uint8_t test_run_origin(const dunavrel_engine::World&) {
    return 0;
}
inline void back_to_editor(dunavrel_engine::World&) {}
// Online play does not exist yet: its requests go nowhere.
inline void leave_online_match(dunavrel_engine::World&) {}
inline void send_resume_request(dunavrel_engine::World&) {}
// The per-seat names of an online match (none yet: the shared default names).
inline std::optional<std::vector<std::optional<std::string>>> seat_names(
    const dunavrel_engine::World&) {
    return std::nullopt;
}

}  // namespace dunavrel_client::pause::inputs
