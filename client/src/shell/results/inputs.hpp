// What the results read and write of other modules, in one place: the match, the settings and
// texts, the assets and UI kit, the looks, the emotes, the menu navigation, the real-time clock,
// the application state, the pause menu's frame highlight, the arena's player colours, the crate
// opening and the online menu's crate and advert facts, the rating question's seam, and
// whether this device serves as a pad of another game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::results::inputs {

// The players' colours as the arena draws them: the four slots, then the further teams.
inline constexpr const auto& PLAYER_COLOURS = render::PLAYER_COLOURS;

// The custom maps' names; none before any was learnt.
inline const custom_meta::CustomMeta& map_names(const dunavrel_engine::World& world) {
    const auto* names = world.get_resource<custom_meta::CustomMeta>();
    return names != nullptr ? *names : custom_meta::NO_MAP_NAMES;
}
inline std::optional<std::string> custom_map_name(const custom_meta::CustomMeta& names,
                                                  const dunavrel_core::MapId& id) {
    const auto name = custom_meta::custom_map_name(names, id);
    if (!name) return std::nullopt;
    return std::string(*name);
}

inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// The local player's worn emotes (the settings' looks).
inline std::vector<std::string> own_emotes(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->looks.emotes : std::vector<std::string>{};
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}
inline float real_delta(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? t->delta_secs() : 0.0f;
}

// The canvas is at least as wide as high (the UI surface; landscape without one).
inline bool landscape(const dunavrel_engine::World& world) {
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    return surface == nullptr || surface->size.width >= surface->size.height;
}

inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}

// Plays the running local match again with its rules (the session's).
inline void restart_match(dunavrel_engine::World& world) {
    session::restart_match(world);
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// The emote balloons of the match; none before the emote module has inserted them.
inline const emote::Balloons* balloons(const dunavrel_engine::World& world) {
    return world.get_resource<emote::Balloons>();
}
// The emote buttons' action: the local player's quick emote at that position.
inline void send_emote_at(dunavrel_engine::World& world, std::size_t position) {
    if (!world.contains_resource<emote::Wheels>()) return;
    emote::send_emote(world, position);
}

// The phone-pad pairing dialog holds the menu navigation while it shows.
inline bool pad_pairing_open(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    return pads != nullptr && pads->modal_open;
}
// The seams of `results.hpp`.
inline bool rating_question_up(const dunavrel_engine::World& world) {
    return common::seam_value<RatingQuestionUp>(world).on;
}
inline bool crate_overlay_open(const dunavrel_engine::World& world) {
    const auto* crates = world.get_resource<crate_open::CrateOpenState>();
    return crates != nullptr && crate_open::overlay_shown(*crates);
}
inline void open_crate_screen(dunavrel_engine::World& world) {
    crate_open::open_crate_screen(world);
}

// The crates not opened yet, as every crate button counts them.
inline uint32_t unopened_crate_count(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    return online != nullptr ? crate_open::unopened_crate_count(*online) : 0;
}
// The rewarded advert is ready (offered, a view left today, stage 2), and its coins.
inline std::optional<uint32_t> ready_advert_coins(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    if (online == nullptr) return std::nullopt;
    const online_ui::RewardedAd& ad = online->rewarded;
    if (ad.byte == 0 || ad.choice.value_or(0) == 0 || ad.state != 2) return std::nullopt;
    return ad.value;
}
// This device serves as another game's pad (the pad module writes the fact).
inline bool serving_as_pad(const dunavrel_engine::World& world) {
    return common::seam_value<input::LocalControllerActive>(world).on;
}

}  // namespace dunavrel_client::results::inputs
