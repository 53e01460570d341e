// What the audio systems read of other modules, in one place: the settings, the application
// state and clock, the match and its events, the camera's player and view, the looks' races,
// and the few campaign lookups.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/files/boss_file.hpp"
#include "core/src/campaign/files/level_file.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::audio::inputs {

// The effect volume step (0 to 10); the settings' own default while no settings are loaded.
inline uint8_t sfx_volume(const dunavrel_engine::World& world) {
    const auto* settings = world.get_resource<settings::Settings>();
    return settings != nullptr ? settings->sfx_volume : settings::Settings{}.sfx_volume;
}

// The music volume step (0 to 10), likewise.
inline uint8_t music_volume(const dunavrel_engine::World& world) {
    const auto* settings = world.get_resource<settings::Settings>();
    return settings != nullptr ? settings->music_volume : settings::Settings{}.music_volume;
}

// The menu while no state is registered (tests that leave the app's states out).
inline common::AppState app_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr ? state->value : common::AppState::Menu;
}

// Real time since the first frame, and this frame's real delta in seconds.
inline dunavrel_engine::Duration real_elapsed(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? t->elapsed : dunavrel_engine::Duration{0};
}
inline float real_delta(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? t->delta_secs() : 0.0f;
}
inline float now_secs(const dunavrel_engine::World& world) {
    return static_cast<float>(dunavrel_engine::secs_f64(real_elapsed(world)));
}

// The running match and this frame's events, as the session holds them.
inline const dunavrel_core::GameState* match(const dunavrel_engine::World& world) {
    const auto* running = world.get_resource<session::Match>();
    return running != nullptr ? &running->game : nullptr;
}
inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    return session::frame_events(world);
}

// Whose ears the match is heard with: the camera's own player and the spectated one.
struct Seat {
    uint64_t player = 0;
    std::optional<uint64_t> target;
};
inline Seat listener_seat(const dunavrel_engine::World& world) {
    const auto* spectate = world.get_resource<camera::Spectate>();
    if (spectate == nullptr) return {};
    return {spectate->own, spectate->target};
}

// The visible world: origin in world pixels, size in cells.
struct ViewRect {
    float left = 0.0f;
    float top = 0.0f;
    float cols = 15.0f;
    float rows = 13.0f;
};
inline ViewRect view(const dunavrel_engine::World& world) {
    const auto* v = world.get_resource<camera::View>();
    if (v == nullptr) return {};
    return {v->scroll[0], v->scroll[1], static_cast<float>(v->cols), static_cast<float>(v->rows)};
}

// The races of the match's players as the looks module keeps them; none without its record
// (then no voices).
inline std::optional<std::vector<uint8_t>> races(const dunavrel_engine::World& world) {
    const auto* races = world.get_resource<looks::Races>();
    if (races == nullptr) return std::nullopt;
    return races->by_player;
}

// The boss cue lookup of `BossCueSound`; every cue silent (255) without it.
inline uint8_t silent_boss_cue(dunavrel_core::BossKind, uint8_t) {
    return 255;
}
inline uint8_t (*boss_cue_sound(const dunavrel_engine::World& world))(dunavrel_core::BossKind,
                                                                      uint8_t) {
    const auto* seam = world.get_resource<BossCueSound>();
    return seam != nullptr && seam->cue != nullptr ? seam->cue : &silent_boss_cue;
}

// The music name of the level the match plays: a registered challenge map's, else the
// catalogue level's at the match's index. None when no level is found.
inline std::optional<std::string> level_music_name(const dunavrel_core::GameState& game) {
    namespace core = dunavrel_core;
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr) return std::nullopt;
    if (level->is_custom_level != 0) {
        const core::CustomMap* map = core::played_custom_map(game, level->custom_map_id);
        if (map == nullptr || !map->level || !map->doc.desafio) return std::nullopt;
        return map->doc.desafio->musica;
    }
    const core::CampaignCatalog& catalog = core::campaign_catalog();
    if (level->level_index >= catalog.levels.size()) return std::nullopt;
    const std::string_view text = catalog.levels[level->level_index].text();
    if (auto file =
            core::data::read_document<core::file::LevelFile>(text, core::file::read_level_file))
        return file->musica;
    if (auto file =
            core::data::read_document<core::file::ArenaFile>(text, core::file::read_arena_file))
        return file->musica;
    return std::nullopt;
}

}  // namespace dunavrel_client::audio::inputs
