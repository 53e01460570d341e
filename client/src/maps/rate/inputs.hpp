// What the rating reads and writes of other modules: the settings, the API, the frame clock, the
// running match and the room's custom map, the maps cache, the results' operations it fills, the
// navigation and the phone pads, the input device, the assets, the editor's icons, the texts and
// the error texts; and the seam of the community screen's redraw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/state/map_id_text.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::rate::inputs {

inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return world.resource<settings::Settings>();
}
inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}
inline bool signed_in(const dunavrel_engine::World& world) {
    return settings_of(world).account_token.has_value();
}

inline void send_request(dunavrel_engine::World& world, api::ApiRequest request) {
    const settings::Settings& settings = settings_of(world);
    (void)api::send_api_request(*world.resource_mut<api::Api>(), settings, std::move(request));
}
inline std::string failure_text(const dunavrel_engine::World& world,
                                const api::ApiFailure& failure) {
    return online_ui::api_error_text(language(world), failure);
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? dunavrel_engine::secs_f32(time->elapsed) : 0.0f;
}

// ---- The map cache: the one place the rating reads and writes its entries.
inline const maps_cache::MapCache& map_cache(const dunavrel_engine::World& world) {
    return menu::read_required<maps_cache::MapCache>(world, "maps_cache::MapCache");
}
// Changes one entry through `change`; the cache is marked changed only when the entry did.
template <class F>
void change_cache_entry(dunavrel_engine::World& world, size_t index, F&& change) {
    auto cache = world.resource_mut<maps_cache::MapCache>();
    maps_cache::Entry entry = cache.get().entries[index];
    change(entry);
    if (entry == cache.get().entries[index]) return;
    maps_cache::MapCache& value = *cache;
    value.entries[index] = std::move(entry);
    value.dirty = true;
}

// ---- The match that just ended.
inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}
// A test run from the editor plays, other than a community map played from the browser.
inline bool editor_test_run(const dunavrel_engine::World& world) {
    const auto* seam = world.get_resource<results::Neighbours>();
    if (seam == nullptr || !seam->test_run || !seam->test_run(world)) return false;
    return !seam->map_play_origin || seam->map_play_origin(world) != 2;
}
// The share code of the room's custom map, empty without one.
inline std::string room_map_code(const dunavrel_engine::World& world) {
    const auto* net = world.get_resource<net::Net>();
    if (net == nullptr || !net->room_map || !net->room_map->code) return {};
    return *net->room_map->code;
}
// The last community call got no answer at all.
inline bool community_offline(const dunavrel_engine::World& world) {
    return common::seam_value<CommunityOffline>(world).on;
}
inline std::string map_id_hex(const dunavrel_core::MapId& id) {
    return dunavrel_core::custom_map_id_hex(id);
}

// ---- The results' operations the rating fills.
inline void install_results_operations(dunavrel_engine::App& app,
                                       void (*online)(dunavrel_engine::World&),
                                       void (*local)(dunavrel_engine::World&)) {
    app.world().init_resource<results::Neighbours>();
    auto seam = app.world().resource_mut<results::Neighbours>();
    seam->rate_after_online_match = online;
    seam->rate_after_local_match = local;
}
// The facts that hold the menu navigation and the results' options back while an after-play
// question shows.
inline void insert_rate_facts(dunavrel_engine::World& world) {
    world.insert_resource(input::MapRatingShowing{});
    world.insert_resource(results::RatingQuestionUp{});
}
inline void write_rate_facts(dunavrel_engine::World& world, bool shown) {
    world.resource_mut<input::MapRatingShowing>().set_if_neq(&input::MapRatingShowing::on, shown);
    world.resource_mut<results::RatingQuestionUp>().set_if_neq(&results::RatingQuestionUp::on,
                                                               shown);
}

// ---- Input.
// The phone-pad pairing is open, or this device serves as another game's pad.
inline bool pads_hold_input(const dunavrel_engine::World& world) {
    const auto* phones = world.get_resource<remote_pad::RemotePads>();
    return (phones != nullptr && phones->modal_open) ||
           common::seam_value<input::LocalControllerActive>(world).on;
}
inline bool text_field_focused(const dunavrel_engine::World& world) {
    return common::seam_value<input::TextFieldFocused>(world).on;
}
inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}
inline input::InputMode input_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? *mode : input::InputMode::KeyboardMouse;
}
inline void refresh_community_view(dunavrel_engine::World& world) {
    common::run_seam<RefreshCommunityView>(world);
}

// ---- The overlay.
inline const editor::icons::Icons* editor_icons(const dunavrel_engine::World& world) {
    return world.get_resource<editor::icons::Icons>();
}
using editor::icons::find_icon;
// The UI view's width in UI pixels; 480 before the surface is known.
inline float view_width(const dunavrel_engine::World& world) {
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    return surface != nullptr ? surface->size.width : 480.0f;
}

// ---- Tags.
inline bool tag_fits(std::string_view tag, std::string_view kind) {
    return dunavrel_protocol::find_map_tag(tag, kind);
}

}  // namespace dunavrel_client::rate::inputs
