// The battle-royale regions kept in step with the running match, first of the arena chain.
#include "client/src/match/render/render.hpp"

namespace dunavrel_client::render {

void init_br_regions(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    auto regions = world.get_resource_mut<br_scenery::BrRegions>();
    if (match == nullptr || !regions) return;
    // Runs every frame and rebuilds only when the round's layout changed; its readers look the
    // regions up each frame rather than waiting for a change.
    br_scenery::build_br_regions(regions.bypass(), match->game);
}

}  // namespace dunavrel_client::render
