// The campaign map's plugin: the scene resource, the chain of eight before the camera's follow
// while the campaign map state lasts, and the reset on leaving it.
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/src/campaign_map/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::campaign_map {

void plugin(dunavrel_engine::App& app) {
    using dunavrel_engine::system;
    app.init_resource<MapScene>();
    inputs::hold_map_thumbnails(app);
    app.add_systems(
        dunavrel_engine::Update,
        dunavrel_engine::chain(
            system<&spawn_campaign_map_scene>(), system<&walk_campaign_miner>(),
            system<&track_campaign_map_pointer>(), system<&follow_campaign_map_camera>(),
            system<&update_campaign_map>(), system<&update_campaign_map_lights>(),
            system<&update_campaign_map_plates>(), system<&animate_campaign_map_sprites>())
            .before<&camera::follow_camera_target>()
            .run_if(dunavrel_engine::in_state(common::AppState::CampaignMap)));
    app.add_systems(dunavrel_engine::on_exit(common::AppState::CampaignMap),
                    system<&reset_campaign_map_scene>());
}

}  // namespace dunavrel_client::campaign_map
