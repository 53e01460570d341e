// The plugin: the two screens' builders and the friends screen's scroll rule in the menu's
// builders, and the system that has the friends list built again when it is scrolled past the
// rows spawned.
#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"

namespace dunavrel_client::social_screen {

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        world.insert_resource(menu_screen::default_screen_builders());
    if (auto neighbours = world.get_resource_mut<menu::Neighbours>())
        neighbours->social_screen_rows = &social_panel_rows;
    auto builders = world.resource_mut<menu_screen::ScreenBuilders>();
    builders->play_with_friends = &build_social_screen;
    builders->friends = &build_friends_panel;
    builders->friends_scroll = [](const ScreenInputs& in, float offset) {
        const PanelGeometry g =
            social_panel_geometry(static_cast<float>(in.viewport.width),
                                  static_cast<float>(in.viewport.height), in.touch_layout);
        return social_focus_offset(g, in.rows, in.focus, offset);
    };
    // After the drag has moved this frame's scroll, before the menu builds its screen.
    app.add_systems(dunavrel_engine::Update,
                    dunavrel_engine::system<&parts::follow_friends_scroll>()
                        .after<&touch::drag_scroll>()
                        .before<&menu::run_menu_screen>());
}

}  // namespace dunavrel_client::social_screen
