// The minimap's picture each frame: the cells in view remembered, the picture painted whole in
// place and marked for upload, and the explosions heard kept as pings.
#include <span>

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
    if (!images || !images->contains(map->image)) return;
    render::Image* picture = images->get_mut(map->image);  // marks it for the upload
    if (picture == nullptr || picture->width != static_cast<uint32_t>(map->width) ||
        picture->height != static_cast<uint32_t>(map->height))
        return;
    paint_picture(picture->data, *map, match->game, *regions, *view);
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
