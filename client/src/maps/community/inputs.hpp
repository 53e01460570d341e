// What the community reads and writes of other modules: the settings and the account, the HTTP
// API, the frame clock, the clipboard, the link (the room, and the count of maps registered
// from the server), the local match setup, the menu's state and touch layout, the map cache,
// the rating question, the touch scroll, the texts and the error texts; and the editor's side
// through `EditorSide`, whose operations are empty until the editor fills them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_client::community::inputs {

std::shared_ptr<spdlog::logger> community_log();

// ---- Settings and account.

const settings::Settings& settings_of(const dunavrel_engine::World& world);
texts::Language language(const dunavrel_engine::World& world);
// The signed-in account's nickname; none while signed out or before the account is read.
std::optional<std::string> account_nick(const dunavrel_engine::World& world);
// Keeps the saved filter in the settings, which the settings saver writes out.
void save_filter(dunavrel_engine::World& world, const BrowseFilter& filter);

// ---- The API and the clocks.

uint64_t send_request(dunavrel_engine::World& world, api::ApiRequest request);
std::string api_error_text(texts::Language lang, const api::ApiFailure& failure);
float frame_secs(const dunavrel_engine::World& world);
// Seconds of the wall clock, for the map cache's "played"; 0 when it cannot be read.
using common::unix_secs;
bool set_clipboard(std::string_view text);

// ---- The link, the room and the maps.

// Picking a map for an online room, in a room, as its host.
bool room_host(const dunavrel_engine::World& world);
// The registered map of that identity; none when the program does not know it.
const dunavrel_core::CustomMap* known_map(const dunavrel_engine::World& world,
                                          const dunavrel_core::MapId& id);
// Registers a checked map within the one count of maps from the server; none past it.
const dunavrel_core::CustomMap* register_checked_map(dunavrel_engine::World& world,
                                                     dunavrel_core::CustomMap map);

// ---- The menu and the match setup.

void request_state(dunavrel_engine::World& world, common::AppState state);
bool touch_layout(const dunavrel_engine::World& world);
void reset_scroll(dunavrel_engine::World& world);

// ---- The custom maps' names, the map cache and the rating question.

void set_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                  std::string_view name);

const menu::MapCache& map_cache(const dunavrel_engine::World& world);
// Changes the cache through `change` and marks it only when it changed.
template <class F>
void change_map_cache(dunavrel_engine::World& world, F&& change) {
    auto cache = menu::write_required<menu::MapCache>(world, "menu::MapCache");
    menu::MapCache next = cache.get();
    change(next);
    if (next.entries == cache.get().entries) return;
    next.dirty = true;
    cache.bypass() = std::move(next);
    cache.mark_changed();
}
const std::optional<rate::RateQuestion>& rate_question(const dunavrel_engine::World& world);
void dismiss_rate_prompt(dunavrel_engine::World& world);

// ---- The editor's side.

const EditorSide& editor_side(const dunavrel_engine::World& world);
// Logs once that an editor operation is missing.
void log_missing_editor(dunavrel_engine::World& world, uint8_t op, std::string_view name);
// The editor's dialog, kept in the editor: none without one.
EditorDialog dialog(const dunavrel_engine::World& world);
void set_dialog(dunavrel_engine::World& world, EditorDialog value);
// Closes the dialog when it is one of the community's.
void close_dialog(dunavrel_engine::World& world);

// ---- Commands: sounds, the search field, the editor hub, the sign-in screen and the tags.

inline constexpr uint8_t SOUND_CHANGE = 17;
void play_sfx(dunavrel_engine::World& world, uint8_t sound);
// The text input on the map-search field, holding the current search.
void open_search_field(dunavrel_engine::World& world, std::string value);
void enter_editor(dunavrel_engine::World& world);
// The menu back at its root with the sign-in screen open over it.
void open_sign_in_screen(dunavrel_engine::World& world);
// The key of map tag number `i` in the catalogue's order (at most 13).
inline std::string_view map_tag_key(size_t i) {
    return dunavrel_protocol::MAP_TAGS[std::min<size_t>(i, dunavrel_protocol::MAP_TAGS.size() - 1)]
        .id;
}
inline size_t map_tag_count() {
    return dunavrel_protocol::MAP_TAGS.size();
}
bool tag_fits_kind(std::string_view tag, std::string_view kind);
// The switches of the environment the program started with.
std::optional<std::string> read_switch(const dunavrel_engine::World& world, std::string_view name);

}  // namespace dunavrel_client::community::inputs
