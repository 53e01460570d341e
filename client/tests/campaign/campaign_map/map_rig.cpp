/*
 * Builds the windowless map app and drives it one update at a time; the camera's resources go in
 * before the map's plugin, and the run exists before its slot is selected.
 */
#include "client/tests/campaign/campaign_map/map_rig.hpp"

namespace dunavrel_client::campaign_map::testing {

MapRig::MapRig() : Rig({}, false) {
    app.insert_resource(camera::View{});
    app.insert_resource(camera::RenderTargets{});
    app.add_plugins<&campaign_map::plugin>();
    enter_campaign();
    new_run(0);
    campaign().selected_slot = 0;
}

const MapScene& MapRig::scene() {
    return world().resource<MapScene>();
}

void MapRig::open_run_page() {
    view_mut()->page = campaign_menu::MenuPage::of(campaign_menu::PageTag::Run);
    app.update();
}

// Updates once, so the map has run with the new corner.
void MapRig::look_at(float x, float y) {
    world().resource_mut<camera::RenderTargets>()->light_origin = {x, y};
    app.update();
}

}  // namespace dunavrel_client::campaign_map::testing
