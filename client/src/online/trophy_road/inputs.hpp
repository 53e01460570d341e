// What the trophy road reads and writes of other modules: the settings, the online menu's record
// and its sign-in, the API, the menu's state, rows and built-in road, the menu screen's builders
// and shown screen, the drag scroll, the crate opening, the sounds, the assets and UI kit, the
// texts and the cosmetics catalogue.
#pragma once

#include <optional>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"

namespace dunavrel_client::trophy_road::inputs {

using Pulse = menu_ui::Pulse;
using DragScroll = touch::DragScroll;
using ScrollDrag = touch::ScrollDrag;
using menu_screen::ScreenBuilders;
using menu_screen::ScreenInputs;
inline constexpr uint8_t DEVICE_TOUCH = menu_screen::DEVICE_TOUCH;

inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return world.resource<settings::Settings>();
}
inline const online_ui::OnlineUi& online_of(const dunavrel_engine::World& world) {
    return world.resource<online_ui::OnlineUi>();
}
inline online_ui::OnlineUi& online_mut(dunavrel_engine::World& world) {
    return *world.resource_mut<online_ui::OnlineUi>();
}
inline uint32_t unopened_crates(const online_ui::OnlineUi& online) {
    return crate_open::unopened_crate_count(online);
}
inline void open_crate_screen(dunavrel_engine::World& world) {
    crate_open::open_crate_screen(world);
}
inline void require_sign_in(dunavrel_engine::World& world) {
    online_menu::require_sign_in(world, std::nullopt);
}
inline uint64_t send_request(dunavrel_engine::World& world, api::ApiRequest request) {
    return online_menu::comp_api_request(world, std::move(request));
}
inline void play_synth(dunavrel_engine::World& world, audio::SynthClip clip) {
    world.send(audio::PlaySynth{clip});
}

// The road as the menu lists its rows: the server's, or the built-in one at the account's peak.
inline api::TrophyRoadView road_milestones(const online_ui::OnlineUi& online,
                                           const settings::Settings& settings) {
    return menu::road_milestones(online, settings);
}
inline void focus_row(dunavrel_engine::World& world, uint64_t row) {
    world.resource_mut<menu::MenuState>()->focus = row;
}
inline bool on_trophy_road(const dunavrel_engine::World& world) {
    return world.resource<menu::MenuState>().screen.kind ==
           menu::screen_number(menu::ScreenKind::TrophyRoadScreen);
}
// Has the menu screen built again in its next frame.
inline void rebuild_screen(dunavrel_engine::World& world) {
    if (auto view = world.get_resource_mut<menu::MenuView>()) view->signature.reset();
}

inline std::optional<std::string_view> cosmetic_name(std::string_view id, texts::Language lang) {
    return dunavrel_protocol::cosmetic_name(id, static_cast<std::size_t>(lang));
}
inline uint64_t cosmetic_sprite(std::string_view id) {
    return crate_open::cosmetic_sprite(id);
}
inline uint64_t crate_sprite(api::CrateTier tier) {
    return crate_open::crate_sprite(tier);
}
inline std::string_view crate_name(texts::Language lang, api::CrateTier tier) {
    return crate_open::crate_tier_name(lang, tier);
}
inline uint64_t race_sprite(api::Race race) {
    return crate_open::race_sprite(race);
}

}  // namespace dunavrel_client::trophy_road::inputs
