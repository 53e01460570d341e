// The map's motion: the crew's walk, the pointer, the camera, the lights, the plates and the
// sprite frames. Until the rest are built the scene stands still, and the plates and the signs'
// labels hang under their world points.
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/src/campaign_map/inputs.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::campaign_map {

namespace engine = dunavrel_engine;

void walk_campaign_miner(engine::SystemCtx&) {}
void track_campaign_map_pointer(engine::SystemCtx&) {}
void follow_campaign_map_camera(engine::SystemCtx&) {}
void update_campaign_map_lights(engine::SystemCtx&) {}
void animate_campaign_map_sprites(engine::SystemCtx&) {}

// Each plate is centred over its anchor with its bottom on it, each label likewise with its
// 8-pixel line: UI pixels are world units on the camera's canvas, y down from the view's top.
void update_campaign_map_plates(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const inputs::WorldView view = inputs::world_view(world);
    const auto place = [&](std::array<float, 2> anchor, engine::Mut<engine::ui::Node> node,
                           float width, float height) {
        node.set_if_neq(&engine::ui::Node::left,
                        engine::ui::Val::px(anchor[0] - view.corner[0] - width / 2.0f));
        node.set_if_neq(&engine::ui::Node::top,
                        engine::ui::Val::px(view.corner[1] - anchor[1] - height));
    };
    world.query<const Plate, engine::ui::Node>().each(
        [&](const Plate& plate, engine::Mut<engine::ui::Node> node) {
            place(plate.anchor, node, node.get().width.value, node.get().height.value);
        });
    world.query<const SignLabel, engine::ui::Node>().each(
        [&](const SignLabel& label, engine::Mut<engine::ui::Node> node) {
            place(label.anchor, node, node.get().width.value, 8.0f);
        });
}

}  // namespace dunavrel_client::campaign_map
