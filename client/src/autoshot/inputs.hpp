// What the automated runs read and write of other modules: the running match, the settings, the
// menu's screen, the minimap's open-map marker, the tutorial, the online room and the HTTP API's
// records that the built-in answers are made of.
#pragma once

#include <cstdint>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/autoshot/autoshot.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/custom_meta/custom_meta.hpp"
#include "client/src/debug_text/debug_text.hpp"
#include "client/src/input/input.hpp"
#include "client/src/invite_toast/invite_toast.hpp"
#include "client/src/maps_cache/maps_cache.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/minimap/minimap.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/rank_panel/rank_panel.hpp"
#include "client/src/season_pass/season_pass.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/shop/shop.hpp"
#include "client/src/text_input/text_input.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "core/src/map_id_text.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/match/step.hpp"
#include "core/src/new_game.hpp"
#include "core/src/utf8.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::autoshot::inputs {

// The game of the running match; none outside a match.
inline const dunavrel_core::GameState* running_game(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr ? &match->game : nullptr;
}

// The run's settings: the defaults with the environment's overrides (never the player's file),
// a nickname for the online screens, the language and effects asked for, and silence in films.
inline void apply_settings(dunavrel_engine::World& world,
                           const dunavrel_core::env::Environment& env, const ShotPlan& plan) {
    settings::Settings record = settings::default_settings(env);
    const settings::EnvOverrides overrides = settings::apply_env_overrides(record, env);
    if (plan.screen_kind &&
        *plan.screen_kind == menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen) &&
        record.player_name.empty())
        record.player_name = "Toco";
    if (plan.language) record.lang = static_cast<texts::Language>(*plan.language);
    if (plan.effects) record.effects = static_cast<settings::EffectsLevel>(*plan.effects);
    if (plan.shot.film_length) {
        record.music_volume = 0;
        record.sfx_volume = 0;
    }
    world.insert_resource(std::move(record));
    world.insert_resource(overrides);
}

inline void apply_editor_env_options(dunavrel_engine::World& world, bool document_mode) {
    common::run_seam<EditorStartOptions>(world, document_mode);
}

// The run's settings record, as `apply_settings` put it in.
inline settings::Settings& run_settings(dunavrel_engine::World& world) {
    return *world.resource_mut<settings::Settings>();
}

inline void insert_map_marker(dunavrel_engine::World& world) {
    world.insert_resource(minimap::AutoshotMapMarker{});
}

// Opens the menu screen over the current one, focused on `row` (0 without).
inline void open_screen(dunavrel_engine::World& world, std::uint64_t kind, std::uint64_t arg,
                        std::optional<std::uint64_t> row) {
    auto menu = world.get_resource_mut<menu::MenuState>();
    if (!menu) return;
    menu->history.push_back(menu::ScreenMark{menu.get().screen, menu.get().focus});
    menu->screen = menu::MenuScreen{kind, arg};
    menu->focus = row.value_or(0);
}

// The current menu screen kind; 0 (home) without the menu.
inline std::uint64_t menu_kind(const dunavrel_engine::World& world) {
    const auto* menu = world.get_resource<menu::MenuState>();
    return menu != nullptr ? menu->screen.kind : 0;
}

// Sets the focused row of the current menu screen.
inline void focus_menu_row(dunavrel_engine::World& world, std::uint64_t row) {
    if (auto menu = world.get_resource_mut<menu::MenuState>()) menu->focus = row;
}

// The tutorial's page flag: its pages are on screen; none without the tutorial state.
inline std::optional<bool> tutorial_page_shown(const dunavrel_engine::World& world) {
    const auto* tutorial = world.get_resource<tutorial::Tutorial>();
    if (tutorial == nullptr) return std::nullopt;
    return tutorial->open;
}

// Whether the tutorial's pages hold the match (the staging then leaves it alone).
inline bool tutorial_active(const dunavrel_engine::World& world) {
    return tutorial_page_shown(world).value_or(false);
}

// The room lobby is up with the client in a room of at least `members` members, every member
// but the host and the client's own seat ready.
inline bool room_ready_for_shot(const dunavrel_engine::World& world, std::uint64_t members) {
    if (menu_kind(world) != menu::screen_number(menu::ScreenKind::RoomLobbyScreen)) return false;
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || !net::room(*link)) return false;
    const auto& view = *net::room(*link);
    if (view.members.size() < members) return false;
    for (std::size_t i = 0; i < view.members.size(); ++i) {
        if (i == view.host || i == view.you) continue;
        if (!view.members[i].ready) return false;
    }
    return true;
}

// Shows the pause menu over the running local match: the match paused by player 1 on its
// first page.
inline void open_pause_menu(dunavrel_engine::World& world) {
    auto match = world.get_resource_mut<session::Match>();
    if (!match || match.get().game.paused) return;
    dunavrel_core::pause_match(match->game, 0);
    if (auto state = world.get_resource_mut<pause::PauseState>()) state->selected = 0;
}

// Wears each comma-separated piece that is a cosmetic's id (trimmed), in order; the others are
// skipped.
inline void wear_pieces(settings::Settings& record, std::string_view pieces) {
    while (true) {
        const std::size_t comma = pieces.find(',');
        const std::string_view piece = dunavrel_core::trim_unicode_space(pieces.substr(0, comma));
        if (const auto row = dunavrel_protocol::find_cosmetic(piece); row && !piece.empty())
            dunavrel_protocol::equip_item(record.looks, row->kind, piece);
        if (comma == std::string_view::npos) return;
        pieces.remove_prefix(comma + 1);
    }
}

// An account text of the language with its value filled in.
inline std::string account_notice(texts::Language lang, texts::AccountText key,
                                  std::string_view value) {
    return texts::fill_text(texts::account_text(lang, key), value);
}

// One typed character through its field's filter.
inline void filter_typed_char(menu::TextEdit& edit, char32_t c, float now) {
    text_input::filter_typed_char(edit, c, now);
}

// Creates (0) or joins (1) the room of the online menu.
inline void enter_room(dunavrel_engine::World& world, std::uint8_t join) {
    menu::enter_room(world, join);
}

// Asks the server for what a menu screen shows.
inline void load_screen_data(dunavrel_engine::World& world, std::uint64_t kind) {
    menu::load_screen_data(world, kind);
}

// Picks a room's custom map through the room maps; without them one line and no room.
inline void pick_room_map(dunavrel_engine::World& world, const std::string& map) {
    if (world.get_resource<online_menu::PickRoomCustomMap>() != nullptr) {
        common::run_seam<online_menu::PickRoomCustomMap>(world, map);
        return;
    }
    dunavrel_engine::logger("dunavrel_client::autoshot")
        ->info("KOVARN_AUTOJOIN_MAP: sem mapas de sala nesta versão; nenhuma sala");
}

// The campaign shows `run` (or the save it holds, with `keep`), on its map or its saved games.
inline void stage_campaign(dunavrel_engine::World& world, bool keep, bool show_map,
                           dunavrel_core::CampaignRun run) {
    auto campaign = world.resource_mut<campaign::Campaign>();
    const std::uint8_t slot = campaign.get().selected_slot.value_or(0);
    auto& saved = campaign->saves.slots[slot];
    if (!keep || !saved) saved = std::move(run);
    campaign->selected_slot = show_map ? std::optional<std::uint8_t>(slot) : std::nullopt;
    campaign->pending_online.reset();
}

// The shop's gift dialog for a catalogue row, and its step for a friend (the first call picks
// the friend as the one who receives it).
inline void open_gift_dialog(dunavrel_engine::World& world, std::uint64_t row) {
    shop::open_gift_dialog(world, row);
}
inline void shop_gift_action(dunavrel_engine::World& world, std::uint64_t friend_id) {
    shop::shop_gift_action(world, friend_id);
}

// The shop's listing and its dialogs: where a catalogue row's entry stands, the tab turned to a
// row with its entry focused, the pack the shortfall dialog suggests and the notice of a bought
// paid track.
inline std::optional<std::uint64_t> shop_item_position(const online_ui::OnlineUi& online,
                                                       bool signed_in, std::uint64_t row) {
    return shop::item_listing_position(online, signed_in, row);
}
inline void show_shop_item(dunavrel_engine::World& world, std::uint64_t row) {
    (void)shop::show_shop_item(world, row);
}
inline std::uint64_t needed_diamond_pack(const online_ui::OnlineUi& online) {
    return shop::suggested_pack_index(online);
}
inline std::string paid_track_notice(texts::Language lang, const api::PassView& pass) {
    return shop::paid_track_notice(lang, pass);
}

// The player controls screen's rows, and the binding capture its rows start (the menu's pending
// transition, stamped with the real-time clock).
inline std::vector<menu::MenuRow> player_controls_rows(std::uint64_t player) {
    return menu::player_controls_rows(player);
}
inline bool begin_row_capture(dunavrel_engine::World& world, const menu::MenuRow& row) {
    const auto request = menu::capture_request_of(row);
    if (request) menu::begin_binding_capture(world, *request);
    return request.has_value();
}

// The link's last ranked result, as the rank panel reads it.
inline void write_ranked_result(dunavrel_engine::World& world,
                                const rank_panel::RankedResult& result) {
    world.resource_mut<net::Net>()->rules.ranked_result = rank_panel::ranked_message_of(result);
}

// A custom map's text read, compiled and registered with the link's maps; its id, or none.
inline std::optional<dunavrel_core::MapId> register_custom_map_text(dunavrel_engine::World& world,
                                                                    std::string_view text) {
    return maps_cache::register_custom_map_text(world, text);
}
inline const dunavrel_core::CustomMap* known_custom_map(const dunavrel_engine::World& world,
                                                        const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}
inline void name_custom_map(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                            std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}
// Puts the map first in the community-maps cache (kept in memory only: the run saves nothing).
inline void remember_cached_map(dunavrel_engine::World& world, maps_cache::Entry entry) {
    (void)maps_cache::remember_cached_map(*world.resource_mut<maps_cache::MapCache>(),
                                          std::move(entry));
}

// Shows a toast: the next invitation serial for an invitation; nothing without the toasts.
inline void push_toast(dunavrel_engine::World& world, invite_toast::Notice notice) {
    auto toasts = world.get_resource_mut<invite_toast::Toasts>();
    if (!toasts) return;
    if (auto* invite = std::get_if<invite_toast::Notice::Invite>(&notice.value))
        invite->serial = ++toasts->invite_serial;
    invite_toast::push_toast_once(*toasts, std::move(notice));
}

// The game server's address, for the lobby shot's error line.
inline std::string server_address(const dunavrel_engine::World& world) {
    const auto* record = world.get_resource<settings::Settings>();
    return record != nullptr ? record->server_url : std::string{};
}

}  // namespace dunavrel_client::autoshot::inputs
