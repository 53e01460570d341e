// The campaign menu's rig with the campaign map: a run in slot 0, the camera's view and canvas,
// and the map's scene, page and view corner at hand. The bodies are in map_rig.cpp.
#pragma once

#include <set>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"

namespace dunavrel_client::campaign_map::testing {

namespace engine = dunavrel_engine;

class MapRig : public campaign_menu::testing::Rig {
  public:
    MapRig();
    const MapScene& scene();
    void open_run_page();
    // Puts the view's top-left corner at a world point.
    void look_at(float x, float y);
    template <class T>
    std::set<engine::Entity> with() {
        std::set<engine::Entity> out;
        world().query<const T>().each([&](engine::Entity e, const T&) { out.insert(e); });
        return out;
    }
};

}  // namespace dunavrel_client::campaign_map::testing
