// The map scene's build when the map page opens, its teardown when the page is left, and the
// reset on leaving the campaign map state.
#include <algorithm>
#include <cmath>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/looks.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"
#include "client/src/campaign/campaign_map/pieces.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using render::Transform;

using motion::CELL;
// Keeps the map scene in step with the menu's map page, using the scene's built flag to act only
// on a change. Opening the page lays out the map, works out the looks of nodes and signs, sorts
// the pieces by chunk, spawns the entities that do not depend on chunks, and places crew and
// camera. Leaving the page despawns the tagged entities and clears the flag, so the next opening
// starts from the run as it then is. Leaving the whole state only resets the bookkeeping, because
// the entities spawned here carry a despawn-on-exit tag.
constexpr int32_t UI_ROOT_Z = 4;
// Subtracted from the depth, so it moves the marker back, not forward.
constexpr float START_MARKER_LIFT = 0.5f;

// Drops everything of the open page: the entities, the chunks and the rectangle they filled.
void tear_down(engine::SystemCtx& ctx, MapScene& scene) {
    engine::World& world = ctx.world();
    engine::Commands commands = ctx.commands();
    // Entities are gathered before the first despawn is issued, so the queries do not walk storage
    // that is being changed; the list's order is the order of despawning.
    std::vector<engine::Entity> doomed;
    // The plates and labels first, before the UI root they hang from takes them along.
    world.query<const ChunkPiece>().each(
        [&](engine::Entity e, const ChunkPiece&) { doomed.push_back(e); });
    world.query<const Piece>().each([&](engine::Entity e, const Piece&) { doomed.push_back(e); });
    for (const engine::Entity e : doomed) commands.entity(e).despawn();
    // The layout and looks are left in place, as the next build overwrites them.
    scene.built = false;
    scene.loaded_chunks.clear();
    scene.last_chunk_rect.reset();
}

}  // namespace

// The wanted place is two cells right and one up, rows being counted downwards: a start at (10, 5)
// asks for (12, 4).
GridPoint start_flag_cell(const CampaignLayout& layout, GridPoint start) {
    const GridPoint wanted{start.x + 2, start.y - 1};
    const auto walled = [&](GridPoint c) {
        return std::ranges::any_of(
            layout.walls, [&](const campaign_layout::SpritePiece& w) { return w.cell == c; });
    };
    if (!walled(wanted)) return wanted;
    // A wall would hide it: the open cell around the start nearest that place, the first
    // found in rows from the top on a tie.
    std::optional<GridPoint> best;
    int64_t best_d = 0;
    // Only the eight neighbours that are path cells compete, by squared distance to the wanted
    // place. For a start at (10, 5), cell (11, 4) scores 1 and wins if it is path; otherwise (11,
    // 5) follows with 2.
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const GridPoint c{start.x + dx, start.y + dy};
            if ((dx == 0 && dy == 0) || !layout.path_cells.contains(c)) continue;
            // Widened before subtracting, so far-off cells cannot overflow 32 bits.
            const int64_t ex = int64_t{c.x} - wanted.x, ey = int64_t{c.y} - wanted.y;
            const int64_t d = ex * ex + ey * ey;
            if (!best || d < best_d) {
                best = c;
                best_d = d;
            }
        }
    // With no path cell around the start, the marker goes to the wanted place even though a wall
    // stands there.
    return best.value_or(wanted);
}

namespace {

void spawn_fixed_entities(engine::Commands& commands, const assets::GameAssets& pictures,
                          const core::MineMap& map, MapScene& scene) {
    // A map whose start id names no node just goes without the marker; everything below is still
    // spawned.
    if (const core::Node* start = core::node_by_id(map, map.inicio)) {
        // On the bottom centre of its cell, a little behind the walls of its row.
        const GridPoint cell = start_flag_cell(scene.layout, start->em);
        // Grid rows grow downwards and world y upwards, so the bottom edge of row y is at minus (y
        // + 1) cells. Depth grows as the foot goes down: a foot at -64 gives 10 + 0.0078 - 0.5,
        // about 9.508, so lower things cover higher ones.
        const float foot = -CELL * static_cast<float>(cell.y + 1);
        commands.spawn(standing(pictures, inputs::START_MARKER),
                       Transform::from_xyz(CELL * static_cast<float>(cell.x) + 8.0f, foot,
                                           10.0f - foot / 8192.0f - START_MARKER_LIFT),
                       Piece{}, in_campaign());
    }
    // The bats fly from this frame on; the crew, its shadows and the cursor wait hidden until
    // their systems show them where they belong.
    for (const float phase : {0.0f, 2.7f})
        commands.spawn(assets::atlas_sprite(pictures, inputs::FAR_BAT), Transform{}, FarBat{phase},
                       Piece{}, in_campaign());
    const auto hidden = render::Visibility::Hidden;
    // One body per crew slot, with four clothing layers as children. The layers inherit
    // visibility, so hiding the body hides them, and they carry no Piece tag because they go with
    // their parent. The shadow is a separate entity and has to be hidden by itself.
    for (uint8_t slot = 0; slot < 4; ++slot) {
        commands
            .spawn(standing(pictures, inputs::MINER), Transform{}, hidden, Miner{slot, {}}, Piece{},
                   in_campaign())
            .with_children([&](engine::ChildCommands& worn) {
                for (const MinerLayerKind kind : {MinerLayerKind::Back, MinerLayerKind::Outfit,
                                                  MinerLayerKind::Face, MinerLayerKind::Hat})
                    worn.spawn(standing(pictures, inputs::MINER), Transform{},
                               render::Visibility::Inherited, MinerLayer{slot, kind});
            });
        commands.spawn(standing(pictures, inputs::MINER_SHADOW), Transform{}, hidden,
                       MinerShadow{slot}, Piece{}, in_campaign());
    }
    commands.spawn(standing(pictures, inputs::CURSOR), Transform{}, hidden, Cursor{}, Piece{},
                   in_campaign());
    // A full-screen root for the map's UI that ignores the pointer, so it does not block what lies
    // under it. The stored id is good only while the scene is built, as the root is despawned with
    // the other pieces.
    ui::Node full;
    full.position_type = ui::PositionType::Absolute;
    full.width = ui::Val::percent(100.0f);
    full.height = ui::Val::percent(100.0f);
    scene.ui_root = commands
                        .spawn(full, ui::Pickable::ignore(), ui::GlobalZIndex{UI_ROOT_Z}, Piece{},
                               in_campaign())
                        .id();
}

// The node the crew stands on at the opening: the menu's selection when it is open, else the
// run's node, else the start.
const core::Node* crew_node(const core::MineMap& map, const core::CampaignRun& run,
                            const std::string& selected) {
    // An unknown or closed selection falls through to the run's node, which is taken without
    // asking whether it is open. The result is null only if the start is missing too.
    if (const core::Node* n = core::node_by_id(map, selected);
        n != nullptr && core::node_is_open(*core::program_campaign(), run, map, n->id))
        return n;
    if (const core::Node* n = core::node_by_id(map, run.node)) return n;
    return core::node_by_id(map, map.inicio);
}

// Stores positions in the layout's lists, not pointers, so the index must be rebuilt whenever the
// layout is. A chunk gets an entry only once a piece falls in it.
template <class List>
void index_list(ChunkIndex& index, const List& list, PieceKind kind) {
    for (uint64_t i = 0; i < list.size(); ++i) {
        const GridPoint cell = list[i].cell;
        index[chunk_of(cell)].push_back({kind, i});
    }
}

}  // namespace

GridPoint chunk_of(GridPoint cell) {
    // Floor division by 4; plain division would put cells -3 to 3 all in chunk 0. Here -1 and -4
    // give -1, and -5 gives -2. Adding 1 before negating keeps the lowest int32 from overflowing.
    const auto fdiv = [](int32_t v) { return v >= 0 ? v / 4 : -((-(v + 1)) / 4) - 1; };
    return {fdiv(cell.x), fdiv(cell.y)};
}

// Within a chunk the pieces keep this order of lists, ground first and node markers last.
ChunkIndex index_chunks(const CampaignLayout& layout) {
    ChunkIndex index;
    index_list(index, layout.ground, PieceKind::Ground);
    index_list(index, layout.shades, PieceKind::Shade);
    index_list(index, layout.walls, PieceKind::Wall);
    index_list(index, layout.lamps, PieceKind::Lamp);
    index_list(index, layout.junctions, PieceKind::Junction);
    index_list(index, layout.signs, PieceKind::Sign);
    index_list(index, layout.nodes, PieceKind::NodeMarker);
    return index;
}

void spawn_campaign_map_scene(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const inputs::MenuFacts menu = inputs::menu(world);
    auto scene = world.resource_mut<MapScene>();
    if (!menu.map_page) {
        if (scene.get().built) tear_down(ctx, *scene);
        return;
    }
    // Runs on every update of the state, so an open page that is already built must stop here.
    if (scene.get().built) return;
    const std::optional<core::CampaignRun> run = inputs::active_run(world);
    const core::MineMap* map = inputs::campaign_map();
    const assets::GameAssets* pictures = inputs::game_assets(world);
    // If something is not ready the built flag stays false, and the next update tries again.
    if (!run || map == nullptr || pictures == nullptr) return;

    MapScene& s = *scene;
    s.layout = campaign_layout::build_campaign_layout(*map, *run);
    const LookContext looks{inputs::language(world), inputs::gold_ending_earned(world)};
    // Looks and cells are pushed in the order of the layout's nodes, so one index serves all three
    // lists as well as the chunk index. The sign looks below follow the same rule.
    s.node_looks.clear();
    s.node_cells.clear();
    for (const campaign_layout::NodePiece& piece : s.layout.nodes) {
        s.node_looks.push_back(node_look(*map, *run, piece, looks));
        s.node_cells.push_back({piece.node_id, piece.cell, piece.is_boss});
    }
    s.sign_looks.clear();
    for (const campaign_layout::SignPiece& piece : s.layout.signs)
        s.sign_looks.push_back(sign_look(*map, *run, piece, looks.lang));
    s.chunk_index = index_chunks(s.layout);

    engine::Commands commands = ctx.commands();
    spawn_fixed_entities(commands, *pictures, *map, s);

    const campaign_layout::CellBounds& b = s.layout.cell_bounds;
    const auto wx = [](int64_t v) { return CELL * static_cast<float>(v); };
    const float x0 = wx(b.min_x), x1 = wx(int64_t{b.max_x} + 1);
    // The y axis flips, so the last row gives the lower edge. The +1 takes in the whole last cell
    // and the -2 leaves two spare rows on top: rows 0 to 9 span from -10 to +2 cells.
    const float y0 = -wx(int64_t{b.max_y} + 1), y1 = -wx(int64_t{b.min_y} - 2);
    s.bounds = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    s.loaded_chunks.clear();
    s.last_chunk_rect.reset();
    if (const core::Node* c = crew_node(*map, *run, menu.selected)) {
        // Half a cell is added to reach the cell's centre, downwards in y.
        s.miner_pos = {CELL * static_cast<float>(c->em.x) + 8.0f,
                       -CELL * static_cast<float>(c->em.y) - 8.0f};
        s.miner_node = c->id;
    }
    s.miner_path.clear();
    // Has to come after the crew is placed, since the camera starts on it.
    s.camera_focus = s.miner_pos;
    s.pan = {0.0f, 0.0f};
    s.focus_key = menu.selected;
    // Set last, once nothing can return early any more.
    s.built = true;
}

void reset_campaign_map_scene(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    {
        // The inner scope ends the hold on the scene before reset_view is given the whole world.
        auto scene = world.resource_mut<MapScene>();
        scene->built = false;
        scene->loaded_chunks.clear();
        scene->last_chunk_rect.reset();
    }
    inputs::reset_view(world);
}

}  // namespace dunavrel_client::campaign_map
