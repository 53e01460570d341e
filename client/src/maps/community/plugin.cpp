// The community plugin: its records, the editor's operations it declares, and the operations it
// fills in the menu, the online menu's replies and the rating question.
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
using engine::World;

// The offline flag goes into both resources before the reply is applied, so the reply's handling
// and the refresh after it read the new value. CommunityState and rate::CommunityOffline hold the
// same fact for different readers and must change together. The refresh comes last because it
// draws what the reply has changed.
void community_reply(World& world, const api::ApiEvent& event, bool offline) {
    community_state_mut(world).set_if_neq(&CommunityState::offline, offline);
    world.resource_mut<rate::CommunityOffline>().set_if_neq(&rate::CommunityOffline::on, offline);
    apply_community_reply(world, event.number, event.request, event.result);
    refresh_community_view(world);
}

// Fills the menu's operation table, so the menu reaches this plugin without calling its functions
// by name. Without a Neighbours resource nothing is filled in and no error is raised, so that
// resource has to be in the world before the plugin is added. The wrapping lambdas fit these
// functions to the menu's signatures, and the one for open_map_by_code drops its result.
void install_menu_operations(World& world) {
    auto neighbours = world.get_resource_mut<menu::Neighbours>();
    if (!neighbours) return;
    neighbours->is_share_code = [](std::string_view text) { return is_share_code(text); };
    neighbours->request_community_page = &request_community_page;
    neighbours->open_map_by_code = [](World& w, const std::string& code) {
        (void)open_map_by_code(w, code);
    };
    neighbours->refresh_community_tab = &refresh_community_tab;
    neighbours->commit_community_search = [](World& w, const std::string& text) {
        commit_community_search(w, text);
    };
    neighbours->community_search = [](const World& w) {
        return menu::read_required<CommunityState>(w, "community::CommunityState").search;
    };
    neighbours->install_community_preset = [](World& w, const settings::MapsView& preset) {
        install_filter_preset(w, preset);
    };
}

}  // namespace

// Entries whose key does not read as a custom map id are skipped. A name already held for an id is
// replaced, so with two entries of the same id the later one in the list wins.
void seed_map_names(custom_meta::CustomMeta& names, std::span<const menu::MapCacheEntry> entries) {
    for (const menu::MapCacheEntry& entry : entries) {
        if (const auto id = dunavrel_core::parse_custom_map_id(entry.key))
            names.names.insert_or_assign(*id, entry.name);
    }
}

void open_map_from_env(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    auto switches = world.get_resource_mut<MapSwitches>();
    if (!switches || switches.get().opened) return;
    // Marked as done before the value is looked at, so an absent value or one without a share code
    // also uses up the one attempt and is not read again every frame.
    switches.bypass().opened = true;
    const std::optional<std::string> value = switches.get().map;
    if (!value) return;
    const std::optional<std::string> code = share_code_of(*value);
    if (!code) return;
    // The editor is entered before the map is opened; play_map_from_env, which runs in the Editor
    // state, then takes over and waits for the map to load.
    inputs::enter_editor(world);
    (void)open_map_by_code(world, *code);
}

// Works in steps kept in MapSwitches: 0 waits for something to play, 1 has asked for the opened
// map, 2 has started a challenge and ends the work. A map that brings up no challenge card stays
// at 1, where the system still watches for a card but asks for nothing again.
void play_map_from_env(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const MapSwitches* switches = world.get_resource<MapSwitches>();
    if (switches == nullptr || !switches->play || switches->play_step >= 2) return;
    uint8_t step = switches->play_step;
    const CommunityState& state = world.resource<CommunityState>();
    const bool card = std::holds_alternative<ChallengePlayCard>(inputs::dialog(world));
    if (step == 0) {
        // A detail kept from an earlier fetch shows at once, but the map plays only once this
        // fetch has answered.
        const bool ready = card || (state.opened && state.opened->detail &&
                                    state.opened->status.is(PageState::Loaded));
        if (!ready) return;
        step = 1;
        // The step is stored before the action runs, so PlayOpened is asked for once, whatever the
        // action changes. With a card already on screen that request is skipped, as the card is
        // what it would lead to.
        world.resource_mut<MapSwitches>()->play_step = step;
        if (!card) community_action(world, {.tag = CommunityCommand::PlayOpened});
    }
    // The dialog is read afresh instead of using card, because PlayOpened may have just brought up
    // the challenge card. In that case the challenge starts in this same call; otherwise a later
    // frame finds the card.
    if (std::holds_alternative<ChallengePlayCard>(inputs::dialog(world))) {
        world.resource_mut<MapSwitches>()->play_step = 2;
        community_action(world, {.tag = CommunityCommand::PlayChallenge});
    }
}

namespace inputs {

void log_missing_editor(World& world, uint8_t op, std::string_view name) {
    if (!world.contains_resource<MissingEditorLogged>()) world.init_resource<MissingEditorLogged>();
    auto logged = world.resource_mut<MissingEditorLogged>();
    // One bit an operation, so each absent operation is logged once and not at every call: op 3
    // tests and sets the value 8. The mask has 32 bits, so op must stay below 32.
    const uint32_t bit = 1u << op;
    if ((logged.get().bits & bit) != 0) return;
    logged.bypass().bits |= bit;
    community_log()->info("{}: this app has no editor; nothing done", name);
}

}  // namespace inputs

void plugin(engine::App& app) {
    World& world = app.world();
    // A state already in the world is kept, so whoever builds the app may put in its own before
    // adding this plugin.
    if (!world.contains_resource<CommunityState>()) world.insert_resource(CommunityState{});
    world.init_resource<EditorSide>();
    // Declaring an operation does not fill it in. An app without the editor leaves them empty, so
    // callers test an operation before calling it and report an empty one through
    // log_missing_editor.
    common::declare_seam_operation<&EditorSide::document_open>(app, "community");
    common::declare_seam_operation<&EditorSide::document_code>(app, "community");
    common::declare_seam_operation<&EditorSide::set_document_code>(app, "community");
    common::declare_seam_operation<&EditorSide::save_editor_draft>(app, "community");
    common::declare_seam_operation<&EditorSide::clear_draft_codes>(app, "community");
    common::declare_seam_operation<&EditorSide::add_document_problems>(app, "community");
    common::declare_seam_operation<&EditorSide::find_draft>(app, "community");
    common::declare_seam_operation<&EditorSide::editor_toast>(app, "community");
    common::declare_seam_operation<&EditorSide::hub_tab>(app, "community");
    common::declare_seam_operation<&EditorSide::canvas_size>(app, "community");
    common::declare_seam_operation<&EditorSide::view_document>(app, "community");
    common::declare_seam_operation<&EditorSide::copy_map_to_editor>(app, "community");
    common::declare_seam_operation<&EditorSide::edit_map_in_editor>(app, "community");
    common::declare_seam_operation<&EditorSide::start_map_match>(app, "community");
    common::declare_seam_operation<&EditorSide::open_document>(app, "community");
    common::declare_seam_operation<&EditorSide::find_published_draft>(app, "community");
    common::declare_seam_operation<&EditorSide::start_test_run>(app, "community");
    common::declare_seam_operation<&EditorSide::send_room_custom_map>(app, "community");
    common::declare_seam_operation<&EditorSide::pick_room_custom_map>(app, "community");
    common::declare_seam_operation<&EditorSide::dialog>(app, "community");
    common::declare_seam_operation<&EditorSide::set_dialog>(app, "community");
    // The names are copied once, while the plugin is being built: a cache inserted later, or
    // entries added to it later, are not picked up here. CustomMeta is created only when absent,
    // so names already known for other ids stay.
    if (const auto* cache = world.get_resource<menu::MapCache>()) {
        if (!world.contains_resource<custom_meta::CustomMeta>())
            world.init_resource<custom_meta::CustomMeta>();
        seed_map_names(*world.resource_mut<custom_meta::CustomMeta>(), cache->entries);
    }
    app.add_message<audio::PlaySfx>();
    // The switches are read once, here. For KOVARN_MAP_PLAY it matters only whether there is a
    // value, not what it says.
    world.insert_resource(
        MapSwitches{.map = inputs::read_switch(world, "KOVARN_MAP"),
                    .play = inputs::read_switch(world, "KOVARN_MAP_PLAY").has_value()});
    install_menu_operations(world);
    if (auto replies = world.get_resource_mut<online_menu::ReplyNeighbours>())
        replies->community = &community_reply;
    world.insert_resource(rate::RefreshCommunityView{&refresh_community_view});
    world.insert_resource(rate::CommunityOffline{});
    world.insert_resource(menu::ApplyCommunityFilter{&apply_community_filter});
    app.add_systems(engine::Startup, engine::system<&sync_browse_filter>());
    // The two run conditions form a chain: the first system works in the Menu state and enters the
    // editor, and the second does nothing until the Editor state is reached.
    app.add_systems(engine::Update, engine::system<&open_map_from_env>().run_if(
                                        engine::in_state(common::AppState::Menu)));
    app.add_systems(engine::Update, engine::system<&play_map_from_env>().run_if(
                                        engine::in_state(common::AppState::Editor)));
}

}  // namespace dunavrel_client::community
