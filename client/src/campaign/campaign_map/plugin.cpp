// The campaign map's plugin: the scene resource, the chain of eight before the camera's follow
// while the campaign map state lasts, the reset on leaving it, and the thumbnail cache with the
// node panel it builds for the campaign menu.
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace engine = dunavrel_engine;

void build_node_panel(engine::World& world, engine::ChildCommands& parent,
                      const campaign_menu::NodePanelRequest& request) {
    NodePanelInputs in;
    in.level = request.level;
    // The cache and the store only grow; nothing reads them as changed.
    if (auto thumbs = world.get_resource_mut<Thumbs>()) in.thumbs = &thumbs.bypass();
    if (auto images = inputs::image_store(world)) in.images = &images.bypass();
    in.assets = inputs::game_assets(world);
    in.node_open = request.open;
    in.language = request.language;
    in.campaign = request.campaign;
    in.menu_view = request.view;
    in.online = request.online;
    in.run = request.run;
    in.map = request.map;
    in.node = request.node;
    in.medals = request.medals;
    in.touch = request.touch;
    spawn_campaign_node_panel(parent, in);
}

}  // namespace

void plugin(engine::App& app) {
    using engine::system;
    app.init_resource<MapScene>();
    if (!app.world().contains_resource<Thumbs>()) app.insert_resource(Thumbs{});
    inputs::install_node_panel(app, &build_node_panel);
    app.add_systems(
        engine::Update,
        engine::chain(system<&spawn_campaign_map_scene>(), system<&walk_campaign_miner>(),
                      system<&track_campaign_map_pointer>(), system<&follow_campaign_map_camera>(),
                      system<&update_campaign_map>(), system<&update_campaign_map_lights>(),
                      system<&update_campaign_map_plates>(),
                      system<&animate_campaign_map_sprites>())
            .before<&camera::follow_camera_target>()
            .run_if(engine::in_state(common::AppState::CampaignMap)));
    app.add_systems(engine::on_exit(common::AppState::CampaignMap),
                    system<&reset_campaign_map_scene>());
}

}  // namespace dunavrel_client::campaign_map
