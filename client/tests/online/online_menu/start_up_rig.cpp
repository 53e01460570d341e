/*
 * Sets up a headless world in the menu state with the resources the link and start-up code reads,
 * and gives tests short ways to reach them. The menu's room entry is replaced by a recorder, so a
 * test sees which entries were asked for without a room being opened.
 */
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "client/tests/support/app_frames.hpp"

namespace dunavrel_client::online_menu::testing {

bool frames_until(const std::vector<engine::App*>& apps, const std::function<bool()>& done) {
    return dunavrel_client::testing::frames_of_apps_until(apps, done, LINK_DEADLINE);
}

WorldRig::WorldRig(std::map<std::string, std::string> vars) {
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(common::AppState::Menu);
    app.add_message<net::NetEvent>();
    engine::World& w = app.world();
    w.insert_resource(
        common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
    w.init_resource<settings::Settings>();
    w.init_resource<net::Net>();
    w.init_resource<menu::MenuState>();
    w.init_resource<online_ui::OnlineUi>();
    w.init_resource<session::MatchSetup>();
    w.init_resource<Entries>();
    menu::Neighbours neighbours;
    // The number is appended as digits because to_string widens the uint8_t to an integer: a join
    // of 1 is recorded as "enter_room 1".
    neighbours.enter_room = [](engine::World& world, uint8_t join) {
        world.resource_mut<Entries>()->calls.push_back("enter_room " + std::to_string(join));
    };
    w.insert_resource(std::move(neighbours));
}

net::Net& WorldRig::net() {
    return *world().resource_mut<net::Net>();
}
settings::Settings& WorldRig::settings() {
    return *world().resource_mut<settings::Settings>();
}
const std::vector<std::string>& WorldRig::entries() {
    return world().resource<Entries>().calls;
}
uint64_t WorldRig::screen() {
    return world().resource<menu::MenuState>().screen.kind;
}

// Writes the current state's value directly, so the new state can be read at once, without a
// frame.
void WorldRig::set_state(common::AppState state) {
    world().resource_mut<engine::State<common::AppState>>()->value = state;
}

}  // namespace dunavrel_client::online_menu::testing
