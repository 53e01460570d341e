// What the story module reads and writes of other modules: the campaign menu's view and seams,
// the campaign session, its saves and level start, the catalogue's stories, the settings
// (effects, language), the clock, the UI size and touch layout, the atlas's sprite table, the
// campaign texts, and the sound messages and music override.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/match/audio/audio.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::campaign_story::inputs {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

inline std::shared_ptr<spdlog::logger> log() {
    return engine::logger("dunavrel_client::campaign_story");
}

// The campaign map of the catalogue, or none when the campaign data failed to load.
inline const core::MineMap* campaign_map() {
    const auto& catalog = core::campaign_catalog();
    return catalog.map ? &*catalog.map : nullptr;
}

inline engine::Mut<campaign_menu::MenuView> view(engine::World& world) {
    return world.resource_mut<campaign_menu::MenuView>();
}
inline campaign::Campaign& session(engine::World& world) {
    return world.resource_mut<campaign::Campaign>().bypass();
}
inline bool online(const engine::World& world) {
    return world.resource<campaign::Campaign>().online.has_value();
}
inline std::optional<core::CampaignRun> active_run(const engine::World& world) {
    return campaign::active_campaign_run(world.resource<campaign::Campaign>());
}
// Records the story as seen in the selected slot's run (local play) and saves the campaign.
inline void mark_seen_and_save(engine::World& world, std::string_view id) {
    {
        auto c = world.resource_mut<campaign::Campaign>();
        if (!c.get().online && c.get().selected_slot && c.get().saves.slots[*c.get().selected_slot])
            core::mark_story_seen(*c->saves.slots[*c->selected_slot], id);
    }
    campaign::save_campaign(world);
}
inline bool start_level(engine::World& world, std::string_view node) {
    return campaign::start_campaign_run(world, node);
}

inline void send_story_step(engine::World& world, uint8_t code) {
    common::run_seam<SendStoryStep>(world, code);
}

inline float real_secs(const engine::World& world) {
    const auto* t = world.get_resource<engine::RealTime>();
    return t != nullptr ? engine::secs_f32(t->elapsed) : 0.0f;
}
inline bool has_clock(const engine::World& world) {
    return world.contains_resource<engine::RealTime>();
}
inline bool minimal_effects(const engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr && s->effects == settings::EffectsLevel::Minimal;
}
inline std::string_view text(uint8_t lang, texts::CampaignMenuText key) {
    return campaign::campaign_text(lang, static_cast<uint8_t>(key));
}
inline bool touch_layout(const engine::World& world) {
    return common::seam_value<ui_kit::TouchLayout>(world).on;
}
inline float layout_height(const engine::World& world) {
    return static_cast<float>(campaign_menu::menu_layout_size(world)[1]);
}
inline const assets::GameAssets* game_assets(const engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}
// The atlas page and entry of a sprite.
inline assets::SpriteEntry sprite_entry(uint64_t sprite) {
    return assets::sprite_entry(sprite);
}

inline void play_sfx(engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}
inline void play_voice(engine::World& world, uint8_t race, uint8_t line) {
    world.send(audio::PlayVoice{race, static_cast<audio::VoiceLine>(line)});
}
inline void play_synth(engine::World& world, audio::SynthClip clip) {
    world.send(audio::PlaySynth{clip});
}
inline void add_sound_messages(engine::App& app) {
    app.add_message<audio::PlaySfx>();
    app.add_message<audio::PlayVoice>();
    app.add_message<audio::PlaySynth>();
}
// The music of each ending's story and credits.
inline uint8_t ending_track(bool gold) {
    return audio::track_number(gold ? audio::MusicTrack::FinalOuro
                                    : audio::MusicTrack::FinalVerdadeiro);
}
inline constexpr uint8_t NO_MUSIC = audio::NO_TRACK;
inline void set_music(engine::World& world, uint8_t track) {
    if (auto music = world.get_resource_mut<audio::MusicOverride>())
        music.set_if_neq(&audio::MusicOverride::track, track);
    else
        world.insert_resource(audio::MusicOverride{track});
}
inline uint8_t music(const engine::World& world) {
    const auto* m = world.get_resource<audio::MusicOverride>();
    return m != nullptr ? m->track : audio::NO_TRACK;
}

}  // namespace dunavrel_client::campaign_story::inputs
