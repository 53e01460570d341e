// The online menu's plugin: its record, the seams of the modules below that it fills, and its
// Update systems.
#include "client/src/online_menu/inputs.hpp"
#include "client/src/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

void plugin(dunavrel_engine::App& app) {
    auto& world = app.world();
    if (world.get_resource<OnlineUi>() == nullptr) world.insert_resource(OnlineUi{});
    add_start_up_links(app);
}

}  // namespace dunavrel_client::online_menu
