// The map's motion: the crew's walk, the pointer, the camera, the lights, the plates and the
// sprite frames. The scene stands still until they are built.
#include "client/src/campaign_map/campaign_map.hpp"

namespace dunavrel_client::campaign_map {

void walk_campaign_miner(dunavrel_engine::SystemCtx&) {}
void track_campaign_map_pointer(dunavrel_engine::SystemCtx&) {}
void follow_campaign_map_camera(dunavrel_engine::SystemCtx&) {}
void update_campaign_map_lights(dunavrel_engine::SystemCtx&) {}
void update_campaign_map_plates(dunavrel_engine::SystemCtx&) {}
void animate_campaign_map_sprites(dunavrel_engine::SystemCtx&) {}

}  // namespace dunavrel_client::campaign_map
