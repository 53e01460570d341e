// What the crate opening reads and writes of other modules: the settings, the online menu's
// record (the pending crates), the API, the sounds, the frame clock, the match being played,
// the menu navigation and the phone pads, the texts, the assets and UI kit, the cosmetics
// catalogue; and the crate facts it writes for the input, the menu input and the menu.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::crate_open::inputs {

inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return world.resource<settings::Settings>();
}
inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// The pending crates, as the online menu keeps them; none before its plugin.
inline std::span<const api::CrateView> pending_crates(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    return online != nullptr ? std::span<const api::CrateView>(online->crates)
                             : std::span<const api::CrateView>{};
}

inline void send_request(dunavrel_engine::World& world, api::ApiRequest request) {
    const settings::Settings& settings = settings_of(world);
    (void)api::send_api_request(*world.resource_mut<api::Api>(), settings, std::move(request));
}

inline void play_synth(dunavrel_engine::World& world, audio::SynthClip clip) {
    world.send(audio::PlaySynth{clip});
}
// The race's unlock line.
inline void play_race_voice(dunavrel_engine::World& world, api::Race race) {
    world.send(audio::PlayVoice{static_cast<uint8_t>(race), static_cast<audio::VoiceLine>(3)});
}

inline float frame_secs(const dunavrel_engine::World& world) {
    return dunavrel_engine::secs_f32(world.resource<dunavrel_engine::FrameTime>().elapsed);
}
inline float frame_delta(const dunavrel_engine::World& world) {
    return world.resource<dunavrel_engine::FrameTime>().delta_secs();
}

// A match is being played: the match state with a match not over yet.
inline bool match_being_played(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    if (state == nullptr || state->value != common::AppState::InMatch) return false;
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr && match->game.phase.tag != dunavrel_core::MatchPhaseTag::MatchOver;
}

// Confirm and back are someone else's: the phone-pad pairing is open, or this device serves
// as another game's pad.
inline bool pads_hold_input(const dunavrel_engine::World& world) {
    const auto* phones = world.get_resource<remote_pad::RemotePads>();
    return (phones != nullptr && phones->modal_open) ||
           common::seam_value<input::LocalControllerActive>(world).on;
}
inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}

// The crate fact the input, and the menu input through it, hold back on while a crate is shown.
inline void write_crate_facts(dunavrel_engine::World& world, bool shown) {
    world.resource_mut<input::CrateOpening>().set_if_neq(&input::CrateOpening::on, shown);
}
inline void insert_crate_facts(dunavrel_engine::World& world,
                               void (*open)(dunavrel_engine::World&)) {
    world.insert_resource(input::CrateOpening{});
    world.insert_resource(menu::OpenCrateScreen{open});
}

inline std::optional<std::string_view> cosmetic_name(std::string_view id, texts::Language lang) {
    return dunavrel_protocol::cosmetic_name(id, static_cast<std::size_t>(lang));
}

}  // namespace dunavrel_client::crate_open::inputs
