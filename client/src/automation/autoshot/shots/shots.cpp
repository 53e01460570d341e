// The shots' set-up steps.
#include "client/src/automation/autoshot/shots/shots.hpp"

#include <array>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::autoshot::shots {

namespace {

// Log target shared by the rated-map warnings and the editor warning below.
constexpr std::string_view SHOTS_TARGET = "dunavrel_client::autoshot";

// The writable way to the steps for the systems here: their run counters and done flags all change
// through this reference.
ShotSteps& steps_of(dunavrel_engine::World& world) {
    return world.resource_mut<ShotSteps>().bypass();
}

// The variant is fixed in a named function because `queue_shot_room_entry` queues a plain function
// pointer; this one and `join_typed_room` share a signature, so one conditional can pick between
// them.
void join_created_room(dunavrel_engine::World& world) {
    join_shot_room(world, 0);
}
void join_typed_room(dunavrel_engine::World& world) {
    join_shot_room(world, 1);
}

// The screen kind is read when the queued command runs, not when it is queued, so the data loaded
// belongs to the screen open at that point.
void load_current_screen(dunavrel_engine::World& world) {
    inputs::load_screen_data(world, inputs::menu_kind(world));
}

// Counts a step's run: true on its third run alone, and the count stops there.
bool third_run(std::uint32_t& runs) {
    // Calls find 0, 1, 2 and return false, false, true, leaving the count at 3. From then on this
    // guard returns before the increment, so the counter cannot wrap round and fire again.
    if (runs > 2) return false;
    return runs++ == 2;
}

}  // namespace

// One edit is carried through the loop, so the filter meets each decoded code point together with
// the text accepted so far. Empty input gives empty text.
std::string filtered_text(std::string_view text, menu::TextFieldKind kind) {
    menu::TextEdit edit;
    edit.kind = kind;
    for (const char32_t c : dunavrel_core::decode_utf8_text(text))
        inputs::filter_typed_char(edit, c, 0.0f);
    return edit.text;
}

// The position in `words` is the filter's number, so their order matters: "epic" sits at index 2
// and gives 2. The match is exact, so "Epic" or an unknown word gives nullopt.
std::optional<std::uint8_t> shop_filter_of_word(std::string_view word) {
    constexpr std::array<std::string_view, 4> words = {"common", "rare", "epic", "legendary"};
    for (std::uint8_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return i;
    return std::nullopt;
}

// Without a chosen filter, or without the online UI resource, the shop keeps the filter it has.
void set_shot_shop_filter(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto filter = world.resource<ShotSteps>().shop_filter;
    if (!filter) return;
    if (auto online = world.get_resource_mut<online_ui::OnlineUi>())
        online->shop.rarity_filter = *filter;
}

void select_shot_shop_item(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto row = world.resource<ShotSteps>().shop_item;
    if (row && world.contains_resource<online_ui::OnlineUi>()) inputs::show_shop_item(world, *row);
}

// Does nothing unless the shop has a shortfall recorded. The pack's row is worked out from
// `online` before `focus_menu_row` starts changing the world, and the pointer is not used after
// that.
void select_needed_diamond_pack(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    if (online == nullptr || !online->shop.shortfall) return;
    inputs::focus_menu_row(world, inputs::needed_diamond_pack(*online));
}

void open_shot_player_row(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    ShotSteps& steps = steps_of(world);
    // The run is counted before the screen is looked at. If the third run finds another screen or
    // no menu state, the step is spent and is not tried again.
    if (!third_run(steps.player_row_runs)) return;
    const auto* state = world.get_resource<menu::MenuState>();
    if (state == nullptr ||
        state->screen.kind != menu::screen_number(menu::ScreenKind::PlayerControlsScreen))
        return;
    // The rows are rebuilt from the screen's argument, so the focus index is checked against this
    // list before it is used; a focus past its end starts no capture.
    const std::vector<menu::MenuRow> rows = inputs::player_controls_rows(state->screen.arg);
    if (state->focus < rows.size()) (void)inputs::begin_row_capture(world, rows[state->focus]);
}

// Works in order: read, register, name, cache, choose. Both failures return before the setup, the
// settings or the map cache are touched, so a bad file leaves them as they were.
void stage_rated_map(dunavrel_engine::World& world, const RatedMap& rated,
                     session::MatchSetup& setup, settings::Settings& settings) {
    const auto log = dunavrel_engine::logger(SHOTS_TARGET);
    const auto text = common::files::read_file(rated.path, maps_cache::BODY_CAP_BYTES);
    if (!text) {
        // A file over the body cap gets its own wording; other read failures log the reason the
        // reader gave.
        const bool large = text.error().kind == common::files::ReadFailure::TooLarge;
        log->warn("KOVARN_AUTOSHOT_RATE: não foi possível ler {}: {}", rated.path,
                  large ? std::string("arquivo grande demais") : text.error().reason);
        return;
    }
    const auto id = inputs::register_custom_map_text(world, *text);
    if (!id) {
        log->warn("KOVARN_AUTOSHOT_RATE: {} não é um mapa válido", rated.path);
        return;
    }
    constexpr std::string_view NAME = "Encruzilhada";
    inputs::name_custom_map(world, *id, NAME);
    maps_cache::Entry entry;
    entry.code = rated.code;
    // The key is the hex form of the id just registered, which ties the cached entry to the same
    // map that the setup chooses below.
    entry.key = dunavrel_core::custom_map_id_hex(*id);
    entry.name = NAME;
    entry.author = "Autor1";
    entry.kind = "arena";
    entry.body = *text;
    inputs::remember_cached_map(world, std::move(entry));
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = *id;
    // The choice is stored for the current mode and passes through the playability check first, so
    // the mode may end up with something other than this map.
    setup.maps[setup.mode] = dunavrel_core::keep_map_choice_if_playable(
        choice, setup.mode, inputs::known_custom_map(world, *id));
    // A token already in the settings is kept.
    if (!settings.account_token) settings.account_token = "picareta";
}

// Variant 1 joins by code; any other value takes the creating path. The steps resource may be
// absent, in which case no code or map is applied and the room is entered plainly.
void join_shot_room(dunavrel_engine::World& world, std::uint8_t variant) {
    const ShotSteps* steps = world.get_resource<ShotSteps>();
    if (variant == 1) {
        if (steps != nullptr && steps->room_code) {
            // A code that does not normalise leaves the UI's room code unchanged, and the join
            // below still goes ahead with whatever is there.
            if (const auto code = dunavrel_protocol::normalize_room_code(*steps->room_code))
                world.resource_mut<online_ui::OnlineUi>()->room_code = *code;
        }
        inputs::enter_room(world, 1);
        return;
    }
    // A map to pick takes precedence over creating a room, hence the return before `enter_room`.
    if (steps != nullptr && steps->autojoin_map) {
        inputs::pick_room_map(world, *steps->autojoin_map);
        return;
    }
    inputs::enter_room(world, 0);
}

void queue_shot_room_entry(dunavrel_engine::SystemCtx& ctx) {
    const Autoshot& shot = ctx.world().resource<Autoshot>();
    // The equality test lets one frame number through, so no done flag is needed. Lobby variant 2
    // enters no room.
    if (shot.lobby_variant == 2 || shot.frame_count != 5) return;
    ctx.commands().add(shot.lobby_variant == 1 ? &join_typed_room : &join_created_room);
}

void type_shot_text(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const ShotSteps& steps = world.resource<ShotSteps>();
    // The done flag keeps a later frame from putting the same text over the field again. On a
    // screen that does not match, the flag stays unset and the step waits for the next frame.
    if (steps.typed_done || !steps.typed) return;
    const std::uint64_t kind = inputs::menu_kind(world);
    if (kind != menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen) &&
        kind != menu::screen_number(menu::ScreenKind::FriendsScreen))
        return;
    menu::TextEdit edit;
    edit.kind = steps.typed_kind;
    edit.text = filtered_text(*steps.typed, steps.typed_kind);
    // Committing a room code goes on to join the room; committing other text has no follow-up.
    edit.then = steps.typed_kind == menu::TextFieldKind::RoomCode ? menu::AfterCommit::JoinRoom
                                                                  : menu::AfterCommit::Nothing;
    if (auto state = world.get_resource_mut<menu::MenuState>()) state->text_edit = std::move(edit);
    steps_of(world).typed_done = true;
}

void open_shot_rules(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // The flag is set once the rules have been opened. Without it, coming back from the rules to
    // the lobby would open them again on the next frame.
    if (world.resource<ShotSteps>().rules_done) return;
    if (inputs::menu_kind(world) != menu::screen_number(menu::ScreenKind::RoomLobbyScreen)) return;
    inputs::open_screen(world, menu::screen_number(menu::ScreenKind::RulesScreen), 0, 0);
    steps_of(world).rules_done = true;
}

void load_shot_screen_data(dunavrel_engine::SystemCtx& ctx) {
    ShotSteps& steps = steps_of(ctx.world());
    // Runs are counted whatever screen is open; the load itself waits in the command queue.
    if (third_run(steps.load_runs)) ctx.commands().add(&load_current_screen);
}

// Needs `program_campaign()` to hold a campaign, since its result is dereferenced unchecked. Level
// 1-4 is left out of the cleared set, and the medals are keyed by the same four levels that are in
// it.
dunavrel_core::CampaignRun staged_campaign_run() {
    dunavrel_core::CampaignRun run = dunavrel_core::new_campaign_run(
        *dunavrel_core::program_campaign(), dunavrel_core::Difficulty::Normal, false, 1);
    run.cleared.insert({"1-1", "1-2", "1-3", "1-5"});
    // `full` sets the first and third flags and leaves the second off.
    const dunavrel_core::Medals full{true, false, true};
    run.medals["1-1"] = full;
    run.medals["1-2"] = dunavrel_core::Medals{true, false, false};
    run.medals["1-3"] = full;
    run.medals["1-5"] = full;
    run.node = "1-5";
    // 21 minutes at 60 ticks a second: 21 * 60 * 60 = 75600.
    run.ticks_played = 75600;
    return run;
}

void autoshot_campaign_start(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const ShotSteps& steps = world.resource<ShotSteps>();
    if (steps.campaign_done) return;
    // Both switches are copied out before `stage_campaign` gets the world to change, so nothing is
    // read through `steps` afterwards.
    const bool keep = steps.keep_save;
    const bool show_map = steps.campaign_map;
    steps_of(world).campaign_done = true;
    inputs::stage_campaign(world, keep, show_map, staged_campaign_run());
    // The campaign state is requested whichever of the two views `show_map` selected.
    world.resource_mut<dunavrel_engine::NextState<common::AppState>>()->set_if_neq(
        common::AppState::CampaignMap);
}

void autoshot_editor_start(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    ShotSteps& steps = steps_of(world);
    // The third run is used up even when the editor cannot be opened, so the warning below is
    // logged once and not on every frame.
    if (!third_run(steps.editor_runs)) return;
    const bool hub = steps.editor_hub;
    const auto* start = world.get_resource<editor::StartSwitches>();
    if (start == nullptr || start->run == nullptr) {
        dunavrel_engine::logger(SHOTS_TARGET)->warn("o editor não abre nesta versão");
        return;
    }
    // The opener's flag means the reverse of `hub`: true goes to the editor itself, false to its
    // hub.
    start->run(world, !hub);
}

}  // namespace dunavrel_client::autoshot::shots
