// The crew on the map: a new selection of an open node plans its route through the tunnels, the
// crew walks it in a line behind the leader and gathers in a row where it stops, each miner in
// its race's picture over its shadow.
#include <algorithm>
#include <cmath>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
using render::Transform;
using render::Visibility;

constexpr float FOLLOW_RATE = 14.0f;  // how fast a miner closes on its place, per second
// Same slope by y as the map's upright pieces but 0.05 higher, above the offsets of lamps, markers
// and signs, so a miner on the same line draws in front of them.
constexpr float MINER_Z = 10.05f;
constexpr float SHADOW_Z = 2.5f;

// A selection of another open node on the map sends the crew there from the cell it stands in.
// Once planned, the same selection does not plan again, even without a route.
void plan_route(const engine::World& world, MapScene& s) {
    // miner_node is the selection that was last planned for. The early returns below leave it
    // alone, so a node that is still closed or has no cell is tried again next frame.
    const std::string_view sel = inputs::selected(world);
    if (sel == s.miner_node) return;
    const std::optional<core::CampaignRun> run = inputs::active_run(world);
    const core::MineMap* map = inputs::campaign_map();
    if (!run || map == nullptr || !core::node_is_open(*core::program_campaign(), *run, *map, sel))
        return;
    const auto at = std::ranges::find(s.node_cells, sel, &NodeCell::node_id);
    if (at == s.node_cells.end()) return;
    // Starts from where the crew is now, so a new selection in the middle of a walk replaces the
    // old route from that cell.
    const GridPoint start = motion::cell_at(s.miner_pos);
    s.miner_path = campaign_layout::find_map_path(s.layout.path_cells, start, at->cell);
    // An empty path is normal when the crew already stands on the node's cell; only the other case
    // is worth a log line. As miner_node is set below, it is logged once per selection.
    if (s.miner_path.empty() && start != at->cell)
        inputs::log()->debug("no tunnel leads from ({}, {}) to {}; the crew stays", start.x,
                             start.y, sel);
    s.miner_speed = motion::walk_speed(s.miner_path.size());
    s.miner_node = std::string(sel);
}

void show(engine::Mut<Visibility>& v, bool shown) {
    // Inherited rather than plainly visible, so a shown entity still follows its parent when that
    // is hidden.
    v.set_if_neq(shown ? Visibility::Inherited : Visibility::Hidden);
}

// The layers over each shown miner's body, in the body's frame: the back piece and the hat by
// facing (down while standing, up, or sideways), the overalls in the slot's colour, the face
// unless walking away.
void dress_miners(engine::World& world, const assets::GameAssets& pictures, const MapScene& s,
                  const std::vector<uint8_t>& races, const std::array<uint64_t, 4>& frames,
                  uint32_t n, bool mirrored) {
    const bool up = s.miner_walking && s.miner_facing == motion::FACING_UP;
    const bool sideways = s.miner_walking && (s.miner_facing == motion::FACING_LEFT ||
                                              s.miner_facing == motion::FACING_RIGHT);
    // Picks the picture within the back and hat sheets: 0 for down or standing, 1 for up, 2 for
    // sideways. Left and right share picture 2, which the caller's mirrored flag flips for left.
    const uint64_t facing = up ? 1 : sideways ? 2 : 0;
    world.query<const MinerLayer, sprites::Sprite, Transform, Visibility>().each(
        [&](const MinerLayer& layer, engine::Mut<sprites::Sprite> sprite,
            engine::Mut<Transform> transform, engine::Mut<Visibility> visibility) {
            // The slot is also used to index races, so races must hold at least n entries.
            if (layer.slot >= n || layer.slot >= frames.size()) return;
            const inputs::RaceSheets sheets = inputs::race_sheets(races[layer.slot]);
            std::optional<uint64_t> picture;
            float depth = 0.0f;
            render::LinearColor colour = render::LinearColor::white();
            switch (layer.kind) {
                case MinerLayerKind::Back:
                    picture = sheets.backs + facing;
                    // Seen from behind, the back piece lies over the overalls (0.0001) but under
                    // the hat (0.0003). Otherwise its negative depth puts it behind the body.
                    depth = up ? 0.00025f : -0.0001f;
                    break;
                case MinerLayerKind::Outfit: {
                    // Uses the frame that the body was given this frame, so the overalls move in
                    // step with it.
                    picture = sheets.outfit + frames[layer.slot];
                    depth = 0.0001f;
                    const std::array<float, 3> c = inputs::slot_colour(layer.slot);
                    colour = render::LinearColor::srgb(c[0], c[1], c[2]);
                    break;
                }
                case MinerLayerKind::Face:
                    // Walking up leaves the picture unset, and the layer is then hidden below.
                    if (!up) picture = sheets.faces + (sideways ? 1 : 0);
                    depth = 0.0002f;
                    break;
                case MinerLayerKind::Hat:
                    picture = sheets.hats + facing;
                    depth = 0.0003f;
                    break;
            }
            show(visibility, picture.has_value());
            if (!picture) return;
            sprites::set_sprite_frame(pictures, sprite, *picture);
            sprite.set_if_neq(&sprites::Sprite::flip_x, mirrored);
            sprite.set_if_neq(&sprites::Sprite::color, colour);
            transform.set_if_neq(&Transform::translation, render::Vec3{0.0f, 0.0f, depth});
        });
}

}  // namespace

void walk_campaign_miner(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!world.resource<MapScene>().built) return;
    const inputs::Clock clock = inputs::real_clock(world);
    // A long frame is cut short, so the crew does not leap along its path after a stall. The
    // animation uses clock.t, which is not cut.
    const float dt = std::min(clock.dt, motion::LONGEST_WALK_FRAME);
    auto scene = world.resource_mut<MapScene>();
    MapScene& s = *scene;
    // Planning comes before walking, so a new route is taken up in the same frame.
    plan_route(world, s);
    motion::walk(s, s.miner_speed * dt);

    const auto [people, bots] = inputs::crew_count(world);
    // A map without a node has no crew to show.
    const uint32_t n = s.node_cells.empty() ? 0 : motion::crew_on_map(people, bots);
    const std::vector<uint8_t> races = inputs::crew_races(world, std::max<uint32_t>(n, 1));
    const assets::GameAssets* pictures = inputs::game_assets(world);
    // The share of the old offset that is kept. At 60 frames a second, exp(-14 / 60) is about
    // 0.79, so a miner closes some 21 percent of the gap per frame. Two half frames multiply to
    // the same result, which makes the pace independent of the frame rate.
    const float e = std::exp(-FOLLOW_RATE * dt);
    // Filled by the pass over the bodies and read by the pass over the shadows, as frames is read
    // by dress_miners. The bodies therefore have to come first.
    std::array<std::optional<std::array<float, 2>>, 4> placed;
    std::array<uint64_t, 4> frames{};
    const bool mirrored = s.miner_walking && s.miner_facing == motion::FACING_LEFT;
    // Miner and MinerShadow exclude each other in the two queries, so a body and a shadow are not
    // moved by the same pass.
    world.query<Miner, sprites::Sprite, Transform, Visibility>().without<MinerShadow>().each(
        [&](engine::Mut<Miner> miner, engine::Mut<sprites::Sprite> sprite,
            engine::Mut<Transform> transform, engine::Mut<Visibility> visibility) {
            const uint8_t slot = miner.get().slot;
            show(visibility, slot < n);
            // A hidden miner keeps its last offset and eases on from there when it is shown again.
            if (slot >= n) return;
            const uint64_t frame =
                motion::miner_frame(slot, s.miner_walking, s.miner_facing, clock.t);
            if (pictures != nullptr)
                sprites::set_sprite_frame(*pictures, sprite,
                                          inputs::race_sheets(races[slot]).body + frame);
            sprite.set_if_neq(&sprites::Sprite::flip_x, mirrored);
            if (slot < frames.size()) frames[slot] = frame;
            const std::array<float, 2> g =
                motion::formation(slot, n, s.miner_walking, s.miner_facing);
            const std::array<float, 2> o = miner.get().offset;
            const std::array<float, 2> next{o[0] * e + g[0] * (1.0f - e),
                                            o[1] * e + g[1] * (1.0f - e)};
            // Only the offset from the leader is eased and stored; the leader's position is added
            // afterwards, so the line does not lag behind the crew as a whole.
            miner.set_if_neq(&Miner::offset, next);
            const std::array<float, 2> at = motion::miner_place(s.miner_pos, next);
            if (slot < placed.size()) placed[slot] = at;
            transform.set_if_neq(&Transform::translation,
                                 render::Vec3{at[0], at[1], MINER_Z - at[1] / 8192.0f});
        });
    world.query<const MinerShadow, Transform, Visibility>().without<Miner>().each(
        [&](const MinerShadow& shadow, engine::Mut<Transform> transform,
            engine::Mut<Visibility> visibility) {
            const bool shown = shadow.slot < n && shadow.slot < placed.size();
            show(visibility, shown);
            // A shadow whose slot no body has filled this frame keeps its old place.
            if (!shown || !placed[shadow.slot]) return;
            const std::array<float, 2> at = *placed[shadow.slot];
            transform.set_if_neq(&Transform::translation,
                                 render::Vec3{at[0], at[1] + 1.0f, SHADOW_Z});
        });
    // Without pictures the bodies and shadows still move; just the choice of pictures waits.
    if (pictures != nullptr) dress_miners(world, *pictures, s, races, frames, n, mirrored);
}

}  // namespace dunavrel_client::campaign_map
