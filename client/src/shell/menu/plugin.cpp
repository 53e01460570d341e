// The menu plugin: its resources and stand-ins, the hover gate before the UI picking, the
// entry and exit steps of the menu state and the Update chain.
#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/stack.hpp"
#include "client/src/shell/menu/systems.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::menu {
namespace {

// Gives the app a default record of the type unless it already has one, so calling it again
// changes nothing.
template <class T>
void insert_missing(dunavrel_engine::App& app, T value = {}) {
    // The test protects what an earlier module stored: inserting an empty Neighbours over a filled
    // one would drop the operations already installed in it.
    if (!app.world().contains_resource<T>()) app.insert_resource(std::move(value));
}

// Wraps the function of the same name in inputs, which takes a world, in the signature that a
// system needs, so that it can be registered on leaving the menu.
void clear_music_override(dunavrel_engine::SystemCtx& ctx) {
    inputs::clear_music_override(ctx.world());
}

// Each operation of `Neighbours` is a seam of its own: its module installs it.
void declare_neighbour_seams(dunavrel_engine::App& app) {
    // The list is kept by hand, one line for each member of Neighbours; a member added there needs
    // its line here too, or it stays off the seam board.
    common::declare_seam_operation<&Neighbours::enter_room>(app, "menu");
    common::declare_seam_operation<&Neighbours::send_menu_request>(app, "menu");
    common::declare_seam_operation<&Neighbours::request_sign_in_code>(app, "menu");
    common::declare_seam_operation<&Neighbours::submit_signup>(app, "menu");
    common::declare_seam_operation<&Neighbours::verify_email_change>(app, "menu");
    common::declare_seam_operation<&Neighbours::send_friend_request>(app, "menu");
    common::declare_seam_operation<&Neighbours::set_pending_request>(app, "menu");
    common::declare_seam_operation<&Neighbours::is_share_code>(app, "menu");
    common::declare_seam_operation<&Neighbours::request_community_page>(app, "menu");
    common::declare_seam_operation<&Neighbours::open_map_by_code>(app, "menu");
    common::declare_seam_operation<&Neighbours::shop_api_request>(app, "menu");
    common::declare_seam_operation<&Neighbours::enter_editor>(app, "menu");
    common::declare_seam_operation<&Neighbours::refresh_community_tab>(app, "menu");
    common::declare_seam_operation<&Neighbours::commit_community_search>(app, "menu");
    common::declare_seam_operation<&Neighbours::commit_map_text>(app, "menu");
    common::declare_seam_operation<&Neighbours::map_text>(app, "menu");
    common::declare_seam_operation<&Neighbours::community_search>(app, "menu");
    common::declare_seam_operation<&Neighbours::install_community_preset>(app, "menu");
    common::declare_seam_operation<&Neighbours::apply_room_map_choice>(app, "menu");
    common::declare_seam_operation<&Neighbours::load_screen_data>(app, "menu");
    common::declare_seam_operation<&Neighbours::rebuild_menu_screen>(app, "menu");
    common::declare_seam_operation<&Neighbours::run_options_input>(app, "menu");
    common::declare_seam_operation<&Neighbours::start_pad_relay>(app, "menu");
    common::declare_seam_operation<&Neighbours::cheer_menu_hero>(app, "menu");
    common::declare_seam_operation<&Neighbours::step_menu_hero>(app, "menu");
    common::declare_seam_operation<&Neighbours::open_text_input>(app, "menu");
    common::declare_seam_operation<&Neighbours::leave_room>(app, "menu");
    common::declare_seam_operation<&Neighbours::clear_online_errors>(app, "menu");
    common::declare_seam_operation<&Neighbours::send_room_settings>(app, "menu");
    common::declare_seam_operation<&Neighbours::shop_menu_action>(app, "menu");
    // The members that give row texts and row lists have no forwarding call in neighbours.cpp, so
    // code that uses them reads the table and must deal with an empty one itself.
    common::declare_seam_operation<&Neighbours::shop_entry_texts>(app, "menu");
    common::declare_seam_operation<&Neighbours::shop_rows>(app, "menu");
    common::declare_seam_operation<&Neighbours::friend_row_action>(app, "menu");
    common::declare_seam_operation<&Neighbours::friend_row_texts>(app, "menu");
    common::declare_seam_operation<&Neighbours::friends_screen_rows>(app, "menu");
    common::declare_seam_operation<&Neighbours::social_screen_rows>(app, "menu");
    // The clan rows.
    common::declare_seam_operation<&Neighbours::clan_row_texts>(app, "menu");
    common::declare_seam_operation<&Neighbours::clan_menu_action>(app, "menu");
}

// Before the input module reads this frame's navigation.
void write_navigation_holds(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const MenuState& state = world.resource<MenuState>();
    // The two flags go separately: the first is true while a text field is being edited, the
    // second while a binding capture is open. menu_guarded joins the same two into one answer.
    inputs::write_navigation_holds(world, state.text_edit.has_value(), state.capture.has_value());
}

}  // namespace

void run_menu_screen(dunavrel_engine::SystemCtx& ctx) {
    // The rebuild needs the whole world, so it is queued as a command and does not run inside the
    // system. The lambda captures nothing and therefore does not depend on the context still
    // existing when it runs.
    ctx.commands().add([](dunavrel_engine::World& world) {
        rebuild_menu_screen(world);
        // Applies what the rebuild itself queued, so the new screen is complete when this command
        // ends.
        world.flush();
    });
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    // The menu's own records go in first, because the systems registered below read MenuState
    // without a fallback.
    insert_missing<MenuState>(app);
    insert_missing<MenuView>(app);
    insert_missing<HoverGate>(app);
    // The online modules' records and the operation table, for an app that leaves those modules
    // out; a module that is in inserts its own record first.
    insert_missing<OnlineUi>(app);
    insert_missing<Net>(app);
    insert_missing<MapCache>(app);
    // An empty table is enough: each forwarding call finds its member empty and gives the neutral
    // answer, whereas no table at all would stop the program.
    insert_missing<Neighbours>(app);
    insert_missing<remote_pad::RemotePads>(app);
    inputs::insert_navigation_holds(app);
    common::declare_seam<CampaignModulePresent>(app, "menu");
    common::declare_seam<OpenOnlineScreen>(app, "menu");
    common::declare_seam<RequireSignIn>(app, "menu");
    common::declare_seam<OnlineRoomAction>(app, "menu");
    common::declare_seam<BranchAction>(app, "menu");
    common::declare_seam<OpenCrateScreen>(app, "menu");
    common::declare_seam<ActivateMilestone>(app, "menu");
    common::declare_seam<ApplyCommunityFilter>(app, "menu");
    common::declare_seam<StartLocalController>(app, "menu");
    declare_neighbour_seams(app);
    // This system is outside MenuChain and has no run condition, so it also runs while the app is
    // in other states.
    app.add_systems(engine::PreUpdate,
                    system<&write_navigation_holds>().before<&input::update_menu_nav>());
    app.add_message<NetEvent>();
    app.add_message<engine::input::MouseMotion>();
    // Placed between the two sets so that the gate sees this frame's input and the picking sees
    // this frame's gate.
    app.add_systems(engine::PreUpdate, system<&open_hover_gate>()
                                           .after<engine::input::InputSystems>()
                                           .before<engine::ui::UiPickingSystems>());
    app.add_plugins<&menu_ui::plugin>();
    // Entry and exit form a pair: the screen is restored on the way in, and the music override is
    // cleared on the way out so that it does not outlast the menu.
    app.add_systems(engine::on_enter(common::AppState::Menu), system<&restore_menu_screen>());
    app.add_systems(engine::on_exit(common::AppState::Menu), system<&clear_music_override>());

    // The condition covers everything placed in the set, including the two slots below, so none of
    // it runs outside the menu state.
    app.configure_set<MenuChain>(engine::Update).run_if(engine::in_state(common::AppState::Menu));
    // An empty place in the order for systems registered elsewhere: whatever joins it runs once
    // the options screen has run and before room events are followed.
    app.configure_set<MenuTypingSlot>(engine::Update)
        .in_set<MenuChain>()
        .after<&run_options_screen>()
        .before<&follow_room_events>();
    // The second such place, after room events and ahead of the rebuild, so a change made here is
    // there when the rebuild runs in the same frame.
    app.configure_set<MenuCaretSlot>(engine::Update)
        .in_set<MenuChain>()
        .after<&follow_room_events>()
        .before<&run_menu_screen>();
    // With the slots, a frame runs as capture_binding_input, run_options_screen, MenuTypingSlot,
    // follow_room_events, MenuCaretSlot, run_menu_screen. The rebuild is last so that it works
    // from the state the earlier steps left.
    app.add_systems(engine::Update,
                    engine::chain(system<&capture_binding_input>(), system<&run_options_screen>(),
                                  system<&follow_room_events>(), system<&run_menu_screen>())
                        .in_set<MenuChain>());
}

}  // namespace dunavrel_client::menu
