// The plugin: the sign-in, account and profile builders in the menu screens' builders.
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"

namespace dunavrel_client::account_screens {

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    auto builders = world.resource_mut<menu_screen::ScreenBuilders>();
    builders->sign_in = &sign_in_screen_builder;
    builders->account = &account_screen_builder;
    builders->profile = &profile_screen_builder;
}

}  // namespace dunavrel_client::account_screens
