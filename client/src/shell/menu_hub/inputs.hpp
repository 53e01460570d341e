// What the menu hub reads of other modules: the settings and their saving, the sounds, the
// menu's state and seam, the hero's cheer of the menu scene, and the API's calls.
#pragma once

#include <cstdint>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu_hub::inputs {

inline settings::Settings& settings_of(dunavrel_engine::World& world) {
    return *menu::write_required<settings::Settings>(world, "Settings");
}
inline void save_settings(dunavrel_engine::World& world) {
    settings::save_settings(world);
}

inline void play_hero_sounds(dunavrel_engine::World& world, settings::Race race,
                             audio::VoiceLine line) {
    world.send(audio::PlaySynth{audio::SynthClip::MenuHero});
    world.send(audio::PlayVoice{static_cast<uint8_t>(race), line});
}

// The menu scene holds the hero's cheer and counts it down.
inline void set_hero_cheer(dunavrel_engine::World& world, float seconds) {
    if (auto cheer = world.get_resource_mut<menu_scene::HeroCheer>()) cheer->seconds = seconds;
}

// Wears the race with no skin: item kind skin, no item key.
inline void send_equip_request(dunavrel_engine::World& world, settings::Race race) {
    const auto* settings = world.get_resource<settings::Settings>();
    auto api = world.get_resource_mut<api::Api>();
    if (settings == nullptr || !api) return;
    (void)api::send_api_request(
        *api, *settings, api::ApiRequest::EquipItem{std::nullopt, api::ItemKind::Skin, race});
}

inline const menu::MenuState& menu_state(const dunavrel_engine::World& world) {
    return menu::menu_of(world);
}
using menu::set_focus;

// The account and sign-in screens belong to the online menu, which installs them.
inline void open_account_screen(dunavrel_engine::World& world) {
    common::run_seam<OpenAccountScreen>(world);
}
inline void require_sign_in(dunavrel_engine::World& world) {
    common::run_seam<RequireSignIn>(world);
}

inline void install(dunavrel_engine::App& app, void (*cheer)(dunavrel_engine::World&),
                    void (*step)(dunavrel_engine::World&, int32_t)) {
    if (!app.world().contains_resource<menu::Neighbours>()) app.insert_resource(menu::Neighbours{});
    auto seam = app.world().resource_mut<menu::Neighbours>();
    seam->cheer_menu_hero = cheer;
    seam->step_menu_hero = step;
}

}  // namespace dunavrel_client::menu_hub::inputs
