// The campaign menu's rig with the campaign map: a run in slot 0, the camera's view and canvas,
// and the map's scene, page and view corner at hand.
#pragma once

#include <set>

#include "client/src/camera/camera.hpp"
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/tests/campaign_menu/rig.hpp"

namespace dunavrel_client::campaign_map::testing {

namespace engine = dunavrel_engine;

class MapRig : public campaign_menu::testing::Rig {
  public:
    MapRig() : Rig({}, false) {
        app.insert_resource(camera::View{});
        app.insert_resource(camera::RenderTargets{});
        app.add_plugins<&campaign_map::plugin>();
        enter_campaign();
        new_run(0);
        campaign().selected_slot = 0;
    }
    const MapScene& scene() { return world().resource<MapScene>(); }
    void open_run_page() {
        view_mut()->page = campaign_menu::MenuPage::of(campaign_menu::PageTag::Run);
        app.update();
    }
    // Puts the view's top-left corner at a world point.
    void look_at(float x, float y) {
        world().resource_mut<camera::RenderTargets>()->light_origin = {x, y};
        app.update();
    }
    template <class T>
    std::set<engine::Entity> with() {
        std::set<engine::Entity> out;
        world().query<const T>().each([&](engine::Entity e, const T&) { out.insert(e); });
        return out;
    }
};

}  // namespace dunavrel_client::campaign_map::testing
