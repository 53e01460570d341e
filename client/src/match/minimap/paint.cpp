// The minimap's picture each frame: the cells in view remembered, the picture painted whole and
// marked for upload when it differs from the one shown, and the explosions heard kept as pings.
#include <span>
#include <vector>

#include "client/src/match/minimap/inputs.hpp"
#include "client/src/match/minimap/logic.hpp"
#include "client/src/match/minimap/minimap.hpp"

namespace dunavrel_client::minimap {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;

void update_minimap_visible_cells(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const std::optional<ViewRect> view = inputs::view(world);
    auto map = world.get_resource_mut<MiniMap>();
    if (match == nullptr || !view || !map) return;
    mark_visible_cells(*map, match->game, *view);
}

void paint_minimap(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const std::optional<ViewRect> view = inputs::view(world);
    const inputs::BrRegions* regions = inputs::regions(world);
    const MiniMap* map = world.get_resource<MiniMap>();
    if (match == nullptr || !view || regions == nullptr || map == nullptr ||
        royale_of(match->game) == nullptr)
        return;
    auto images = world.get_resource_mut<render::Assets<render::Image>>();
    if (!images) return;
    const render::Image* shown = images.get().get(map->image);
    if (shown == nullptr || shown->width != static_cast<uint32_t>(map->width) ||
        shown->height != static_cast<uint32_t>(map->height))
        return;
    // Painted aside first: most frames paint what is shown already, and a picture marked for
    // the upload is drawn again with all it lies under in the HUD.
    std::vector<uint8_t>& painted = ctx.local<std::vector<uint8_t>>();
    painted.assign(shown->data.begin(), shown->data.end());
    paint_picture(painted, *map, match->game, *regions, *view);
    if (painted == shown->data) return;
    images->get_mut(map->image)->data.swap(painted);
}

void record_minimap_noise(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const inputs::Spectate* spectate = inputs::spectate(world);
    auto noise = world.get_resource_mut<Noise>();
    if (match == nullptr || spectate == nullptr || !noise || royale_of(match->game) == nullptr)
        return;
    const uint64_t viewed = inputs::viewed_player(match->game, *spectate);
    record_noise(noise->pings, match->game, viewed, inputs::frame_events(world),
                 inputs::real_secs(world));
}

}  // namespace dunavrel_client::minimap
