// The autoshot module's reads of the other modules, compiled once here rather than in every file
// that includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::inputs {

// Gives the staging code one narrow function for each thing it reads from or changes in other
// modules, most of them a resource lookup or a forwarded call. Functions that use get_resource
// cope with a missing resource by returning a neutral value or doing nothing. Those that
// dereference resource_mut need the resource to be in the world already, so apply_settings has to
// run before run_settings. Pointers and references handed out here refer to data owned elsewhere
// and should not be kept across changes to the world.
const dunavrel_core::GameState* running_game(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr ? &match->game : nullptr;
}

void apply_settings(dunavrel_engine::World& world, const dunavrel_core::env::Environment& env,
                    const ShotPlan& plan) {
    // The layers go from weakest to strongest: defaults, then the environment, then the plan. A
    // language named by the plan therefore wins over one set in the environment.
    settings::Settings record = settings::default_settings(env);
    const settings::EnvOverrides overrides = settings::apply_env_overrides(record, env);
    if (plan.screen_kind &&
        *plan.screen_kind == menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen) &&
        record.player_name.empty())
        record.player_name = "Toco";
    // The plan's numbers are cast straight to the enums, so they have to be valid values by the
    // time they get here.
    if (plan.language) record.lang = static_cast<texts::Language>(*plan.language);
    if (plan.effects) record.effects = static_cast<settings::EffectsLevel>(*plan.effects);
    if (plan.shot.film_length) {
        record.music_volume = 0;
        record.sfx_volume = 0;
    }
    // The record is moved into the world and must not be used below this line. The overrides go in
    // as a resource of their own beside it.
    world.insert_resource(std::move(record));
    world.insert_resource(overrides);
}

settings::Settings& run_settings(dunavrel_engine::World& world) {
    return *world.resource_mut<settings::Settings>();
}

void insert_map_marker(dunavrel_engine::World& world) {
    world.insert_resource(minimap::AutoshotMapMarker{});
}

void open_screen(dunavrel_engine::World& world, std::uint64_t kind, std::uint64_t arg,
                 std::optional<std::uint64_t> row) {
    auto menu = world.get_resource_mut<menu::MenuState>();
    if (!menu) return;
    // The current screen and focus are saved before the next lines overwrite them; in the other
    // order the history would point back at the new screen itself.
    menu->history.push_back(menu::ScreenMark{menu.get().screen, menu.get().focus});
    menu->screen = menu::MenuScreen{kind, arg};
    menu->focus = row.value_or(0);
}

std::uint64_t menu_kind(const dunavrel_engine::World& world) {
    const auto* menu = world.get_resource<menu::MenuState>();
    // Since 0 is also the home screen's number, a caller can't tell a missing menu from the home
    // screen by this value.
    return menu != nullptr ? menu->screen.kind : 0;
}

void focus_menu_row(dunavrel_engine::World& world, std::uint64_t row) {
    if (auto menu = world.get_resource_mut<menu::MenuState>()) menu->focus = row;
}

// Has three answers: no tutorial state, pages closed and pages open. tutorial_active folds the
// first two into false.
std::optional<bool> tutorial_page_shown(const dunavrel_engine::World& world) {
    const auto* tutorial = world.get_resource<tutorial::Tutorial>();
    if (tutorial == nullptr) return std::nullopt;
    return tutorial->open;
}

bool tutorial_active(const dunavrel_engine::World& world) {
    return tutorial_page_shown(world).value_or(false);
}

bool room_ready_for_shot(const dunavrel_engine::World& world, std::uint64_t members) {
    if (menu_kind(world) != menu::screen_number(menu::ScreenKind::RoomLobbyScreen)) return false;
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || !net::room(*link)) return false;
    const auto& view = *net::room(*link);
    // This is a minimum, so a fuller room passes too, but then the extra members have to be ready
    // as well.
    if (view.members.size() < members) return false;
    for (std::size_t i = 0; i < view.members.size(); ++i) {
        // The host's and the client's seats are skipped, and they may be the same one. With four
        // members and seat 0 as both, seats 1, 2 and 3 decide; a client alone in its room passes
        // when one member is enough.
        if (i == view.host || i == view.you) continue;
        if (!view.members[i].ready) return false;
    }
    return true;
}

void open_pause_menu(dunavrel_engine::World& world) {
    auto match = world.get_resource_mut<session::Match>();
    // A match that is already paused is left alone, so a repeated call does not move the selection
    // back to the first row.
    if (!match || match.get().game.paused) return;
    dunavrel_core::pause_match(match->game, 0);
    if (auto state = world.get_resource_mut<pause::PauseState>()) state->selected = 0;
}

void wear_pieces(settings::Settings& record, std::string_view pieces) {
    while (true) {
        const std::size_t comma = pieces.find(',');
        // Without a comma, find gives npos and substr takes the whole rest, so the last piece
        // needs no code of its own. For "a, b" the loop sees "a" and then " b", trimmed to "b".
        const std::string_view piece = dunavrel_core::trim_unicode_space(pieces.substr(0, comma));
        if (const auto row = dunavrel_protocol::find_cosmetic(piece); row && !piece.empty())
            dunavrel_protocol::equip_item(record.looks, row->kind, piece);
        // Has to return before the prefix is removed: npos + 1 wraps round to 0, which would
        // remove nothing and repeat the last piece forever.
        if (comma == std::string_view::npos) return;
        pieces.remove_prefix(comma + 1);
    }
}

std::string account_notice(texts::Language lang, texts::AccountText key, std::string_view value) {
    return texts::fill_text(texts::account_text(lang, key), value);
}

void filter_typed_char(menu::TextEdit& edit, char32_t c, float now) {
    text_input::filter_typed_char(edit, c, now);
}

void enter_room(dunavrel_engine::World& world, std::uint8_t join) {
    menu::enter_room(world, join);
}

void load_screen_data(dunavrel_engine::World& world, std::uint64_t kind) {
    menu::load_screen_data(world, kind);
}

void pick_room_map(dunavrel_engine::World& world, const std::string& map) {
    // The resource itself is the callable entry to the room maps, so its presence tells whether
    // that feature is there. Without it the run logs one line and goes on.
    if (world.get_resource<online_menu::PickRoomCustomMap>() != nullptr) {
        common::run_seam<online_menu::PickRoomCustomMap>(world, map);
        return;
    }
    dunavrel_engine::logger("dunavrel_client::autoshot")
        ->info("KOVARN_AUTOJOIN_MAP: sem mapas de sala nesta versão; nenhuma sala");
}

void stage_campaign(dunavrel_engine::World& world, bool keep, bool show_map,
                    dunavrel_core::CampaignRun run) {
    auto campaign = world.resource_mut<campaign::Campaign>();
    // Read before selected_slot is changed below; with no slot selected the run is staged in slot
    // 0.
    const std::uint8_t slot = campaign.get().selected_slot.value_or(0);
    auto& saved = campaign->saves.slots[slot];
    // With keep, an existing save stays and the given run is dropped, but an empty slot still
    // takes the run. Without keep, the run replaces whatever the slot held.
    if (!keep || !saved) saved = std::move(run);
    // An empty selection shows the list of saved games and a set one shows the map, so the slot is
    // filled in both cases but selected in one.
    campaign->selected_slot = show_map ? std::optional<std::uint8_t>(slot) : std::nullopt;
    campaign->pending_online.reset();
}

void open_gift_dialog(dunavrel_engine::World& world, std::uint64_t row) {
    shop::open_gift_dialog(world, row);
}

void shop_gift_action(dunavrel_engine::World& world, std::uint64_t friend_id) {
    shop::shop_gift_action(world, friend_id);
}

std::optional<std::uint64_t> shop_item_position(const online_ui::OnlineUi& online, bool signed_in,
                                                std::uint64_t row) {
    return shop::item_listing_position(online, signed_in, row);
}

void show_shop_item(dunavrel_engine::World& world, std::uint64_t row) {
    (void)shop::show_shop_item(world, row);
}

std::uint64_t needed_diamond_pack(const online_ui::OnlineUi& online) {
    return shop::suggested_pack_index(online);
}

std::string paid_track_notice(texts::Language lang, const api::PassView& pass) {
    return shop::paid_track_notice(lang, pass);
}

std::vector<menu::MenuRow> player_controls_rows(std::uint64_t player) {
    return menu::player_controls_rows(player);
}

bool begin_row_capture(dunavrel_engine::World& world, const menu::MenuRow& row) {
    // A row that binds nothing yields no request. The result is then false and no capture is
    // started.
    const auto request = menu::capture_request_of(row);
    if (request) menu::begin_binding_capture(world, *request);
    return request.has_value();
}

void write_ranked_result(dunavrel_engine::World& world, const rank_panel::RankedResult& result) {
    // Converted back to the link's message form, because the rank panel reads its result from
    // there. An earlier result is overwritten.
    world.resource_mut<net::Net>()->rules.ranked_result = rank_panel::ranked_message_of(result);
}

std::optional<dunavrel_core::MapId> register_custom_map_text(dunavrel_engine::World& world,
                                                             std::string_view text) {
    return maps_cache::register_custom_map_text(world, text);
}

const dunavrel_core::CustomMap* known_custom_map(const dunavrel_engine::World& world,
                                                 const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}

void name_custom_map(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                     std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}

void remember_cached_map(dunavrel_engine::World& world, maps_cache::Entry entry) {
    (void)maps_cache::remember_cached_map(*world.resource_mut<maps_cache::MapCache>(),
                                          std::move(entry));
}

void push_toast(dunavrel_engine::World& world, invite_toast::Notice notice) {
    auto toasts = world.get_resource_mut<invite_toast::Toasts>();
    if (!toasts) return;
    // The serial has to be set before the notice is moved away on the last line. It is counted up
    // first, so with the counter at 4 the invitation gets 5, replacing any serial the caller had
    // put in. Other kinds of notice leave the counter alone.
    if (auto* invite = std::get_if<invite_toast::Notice::Invite>(&notice.value))
        invite->serial = ++toasts->invite_serial;
    invite_toast::push_toast_once(*toasts, std::move(notice));
}

std::string server_address(const dunavrel_engine::World& world) {
    const auto* record = world.get_resource<settings::Settings>();
    // Gives an empty text while no settings are in the world, so the caller always has a string to
    // show.
    return record != nullptr ? record->server_url : std::string{};
}

}  // namespace dunavrel_client::autoshot::inputs
