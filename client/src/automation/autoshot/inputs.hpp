// What the automated runs read and write of other modules: the atlas pages still decoding, the
// running match, the settings, the menu's screen, the minimap's open-map marker, the tutorial,
// the online room and the HTTP API's records that the built-in answers are made of.
#pragma once

#include <cstdint>
#include <string>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/base/assets/assets.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/online/season_pass/season_pass.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::autoshot::inputs {

// The game of the running match; none outside a match.
const dunavrel_core::GameState* running_game(const dunavrel_engine::World& world);

// The run's settings: the defaults with the environment's overrides (never the player's file),
// a nickname for the online screens, the language and effects asked for, and silence in films.
void apply_settings(dunavrel_engine::World& world, const dunavrel_core::env::Environment& env,
                    const ShotPlan& plan);

// The run's settings record, as `apply_settings` put it in.
settings::Settings& run_settings(dunavrel_engine::World& world);

void insert_map_marker(dunavrel_engine::World& world);

// Opens the menu screen over the current one, focused on `row` (0 without).
void open_screen(dunavrel_engine::World& world, std::uint64_t kind, std::uint64_t arg,
                 std::optional<std::uint64_t> row);

// The current menu screen kind; 0 (home) without the menu.
std::uint64_t menu_kind(const dunavrel_engine::World& world);

// Sets the focused row of the current menu screen.
void focus_menu_row(dunavrel_engine::World& world, std::uint64_t row);

// The tutorial's page flag: its pages are on screen; none without the tutorial state.
std::optional<bool> tutorial_page_shown(const dunavrel_engine::World& world);

// Whether the tutorial's pages hold the match (the staging then leaves it alone).
bool tutorial_active(const dunavrel_engine::World& world);

// The room lobby is up with the client in a room of at least `members` members, every member
// but the host and the client's own seat ready.
bool room_ready_for_shot(const dunavrel_engine::World& world, std::uint64_t members);

// Shows the pause menu over the running local match: the match paused by player 1 on its
// first page.
void open_pause_menu(dunavrel_engine::World& world);

// Wears each comma-separated piece that is a cosmetic's id (trimmed), in order; the others are
// skipped.
void wear_pieces(settings::Settings& record, std::string_view pieces);

// An account text of the language with its value filled in.
std::string account_notice(texts::Language lang, texts::AccountText key, std::string_view value);

// One typed character through its field's filter.
void filter_typed_char(menu::TextEdit& edit, char32_t c, float now);

// Creates (0) or joins (1) the room of the online menu.
void enter_room(dunavrel_engine::World& world, std::uint8_t join);

// Asks the server for what a menu screen shows.
void load_screen_data(dunavrel_engine::World& world, std::uint64_t kind);

// Picks a room's custom map through the room maps; without them one line and no room.
void pick_room_map(dunavrel_engine::World& world, const std::string& map);

// The campaign shows `run` (or the save it holds, with `keep`), on its map or its saved games.
void stage_campaign(dunavrel_engine::World& world, bool keep, bool show_map,
                    dunavrel_core::CampaignRun run);

// The shop's gift dialog for a catalogue row, and its step for a friend (the first call picks
// the friend as the one who receives it).
void open_gift_dialog(dunavrel_engine::World& world, std::uint64_t row);
void shop_gift_action(dunavrel_engine::World& world, std::uint64_t friend_id);

// The shop's listing and its dialogs: where a catalogue row's entry stands, the tab turned to a
// row with its entry focused, the pack the shortfall dialog suggests and the notice of a bought
// paid track.
std::optional<std::uint64_t> shop_item_position(const online_ui::OnlineUi& online, bool signed_in,
                                                std::uint64_t row);
void show_shop_item(dunavrel_engine::World& world, std::uint64_t row);
std::uint64_t needed_diamond_pack(const online_ui::OnlineUi& online);
std::string paid_track_notice(texts::Language lang, const api::PassView& pass);

// The player controls screen's rows, and the binding capture its rows start (the menu's pending
// transition, stamped with the real-time clock).
std::vector<menu::MenuRow> player_controls_rows(std::uint64_t player);
bool begin_row_capture(dunavrel_engine::World& world, const menu::MenuRow& row);

// The link's last ranked result, as the rank panel reads it.
void write_ranked_result(dunavrel_engine::World& world, const rank_panel::RankedResult& result);

// A custom map's text read, compiled and registered with the link's maps; its id, or none.
std::optional<dunavrel_core::MapId> register_custom_map_text(dunavrel_engine::World& world,
                                                             std::string_view text);
const dunavrel_core::CustomMap* known_custom_map(const dunavrel_engine::World& world,
                                                 const dunavrel_core::MapId& id);
void name_custom_map(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                     std::string_view name);
// Puts the map first in the community-maps cache (kept in memory only: the run saves nothing).
void remember_cached_map(dunavrel_engine::World& world, maps_cache::Entry entry);

// Shows a toast: the next invitation serial for an invitation; nothing without the toasts.
void push_toast(dunavrel_engine::World& world, invite_toast::Notice notice);

// The game server's address, for the lobby shot's error line.
std::string server_address(const dunavrel_engine::World& world);

}  // namespace dunavrel_client::autoshot::inputs
