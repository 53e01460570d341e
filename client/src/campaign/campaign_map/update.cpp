// The chunks around the view: when the view enters another rectangle of chunks, the chunks that
// fell outside go and the pieces of those that came in are spawned, the node markers with their
// name plates and the depth signs with their labels.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"
#include "client/src/campaign/campaign_map/pieces.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/observer.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using render::LinearColor;
using render::Transform;

using motion::CELL;
using motion::cell_index;
// Depths of the flat pieces, which do not depend on y: ground 0.5, overlay 0.6, junction 0.65,
// shade 2.0. They stay below what depth_of gives the upright pieces, about 10 near world y 0, so
// the floor does not cover a wall or a marker. That holds while world y stays under 65536, where
// depth_of comes down to 2.
constexpr float GROUND_Z = 0.5f, OVERLAY_Z = 0.6f, SHADE_Z = 2.0f, JUNCTION_Z = 0.65f;
constexpr float LAMP_SPRITE_LIFT = 12.0f, SIGN_LIFT = 4.0f, MARKER_LIFT = 3.0f;
constexpr float LAMP_FPS = 6.0f, MARKER_FPS = 5.0f;
constexpr float PLATE_W = 32.0f, PLATE_H = 42.0f, BOSS_PLATE_W = 48.0f, BOSS_PLATE_H = 52.0f;
constexpr float ICON_ROW_H = 9.0f, PLATE_LIFT = 26.0f, BOSS_PLATE_LIFT = 34.0f;
constexpr float SIGN_LABEL_W = 64.0f, SIGN_LABEL_LIFT = 28.0f;
constexpr float LABEL_SIZE = 6.0f, LARGE_LABEL_SIZE = 7.5f;

// Sorts upright pieces by where they stand: y 0 gives 10 and y -8192 gives 11, so a piece lower on
// the map draws over one behind it. Callers add small offsets to break ties on the same spot. An
// offset of 0.02 weighs as much as 163.84 units of y, so raising one also lets its piece cover
// neighbours further down.
float depth_of(float world_y) {
    return 10.0f - world_y / 8192.0f;
}

ui::Text label_text(std::string value, LinearColor colour, bool large) {
    ui::Text t;
    t.text = std::move(value);
    t.size = large ? LARGE_LABEL_SIZE : LABEL_SIZE;
    t.color = colour;
    t.shadow = ui::TextShadow{LinearColor::srgb(0.05f, 0.04f, 0.1f, 0.92f), {0.0f, 1.1f}};
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    return t;
}

ui::Node icon_node(float size) {
    ui::Node n;
    n.width = ui::Val::px(size);
    n.height = ui::Val::px(size);
    n.flex_shrink = 0.0f;
    return n;
}

// What the spawns of one chunk need.
struct Spawner {
    // The spawns go through commands, while the references point at data owned by the caller; a
    // Spawner must not outlive the chunk loop's pass that made it.
    engine::Commands commands;
    const assets::GameAssets& pictures;
    const MapScene& scene;
    bool large = false;
    // Receives the entities that have to be despawned with the chunk. Something spawned at the top
    // level but not pushed here would stay on the map after its chunk has gone.
    std::vector<engine::Entity>& out;

    render::Sprite sprite(uint64_t index) const { return standing(pictures, index); }
    template <class... Cs>
    void world_sprite(uint64_t index, float x, float y, float z, Cs&&... more) {
        // The extra components are forwarded into the same spawn, which is how a lamp gets its
        // light and its animation together with its sprite.
        out.push_back(commands
                          .spawn(sprite(index), Transform::from_xyz(x, y, z), ChunkPiece{},
                                 in_campaign(), std::forward<Cs>(more)...)
                          .id());
    }

    void node(uint64_t i, float x, float y);
    void sign(uint64_t i, float x, float y);
    void piece(ChunkEntry entry);
};

template <class List>
const auto& at(const List& list, uint64_t i) {
    // The index is checked before the list is read, and the message names both numbers. The result
    // is a reference into the list, not a copy.
    DUNAVREL_ENGINE_CHECK(i < list.size(), "a chunk names piece {} of a list of {}", i,
                          list.size());
    return list[i];
}

void Spawner::node(uint64_t i, float x, float y) {
    const campaign_layout::NodePiece& p = at(scene.layout.nodes, i);
    // The looks are a separate list beside the layout's nodes, matched by index. A node without a
    // look yet gets neither marker nor plate.
    if (i >= scene.node_looks.size()) return;
    const NodeLook& look = scene.node_looks[i];
    // The marker stands on the cell's top edge, a little raised.
    const float marker_y = y + CELL + MARKER_LIFT;
    // The depth comes from the raised marker_y, the same value the sprite is placed at, so
    // position and sorting agree. The added 0.02 puts the marker over a wall on the same line.
    auto marker = commands.spawn(
        sprite(look.sprite), Transform::from_xyz(x, marker_y, depth_of(marker_y) + 0.02f),
        ChunkPiece{}, in_campaign(), Anim{look.sprite, look.frames, MARKER_FPS});
    if (look.light)
        marker.insert(PortalLight{look.light->radius, look.light->intensity, look.light->color});
    // Pushed before the check of ui_root, so that a marker spawned without a plate is still
    // removed with its chunk.
    out.push_back(marker.id());
    if (!scene.ui_root) return;

    ui::Node plate;
    plate.position_type = ui::PositionType::Absolute;
    plate.width = ui::Val::px(p.is_boss ? BOSS_PLATE_W : PLATE_W);
    // The row of requirement icons adds 9 pixels: an ordinary plate is 42 high without it and 51
    // with it, a boss plate 52 or 61.
    plate.height = ui::Val::px((p.is_boss ? BOSS_PLATE_H : PLATE_H) +
                               (look.requirement_icons.empty() ? 0.0f : ICON_ROW_H));
    plate.flex_direction = ui::FlexDirection::Column;
    plate.align_items = ui::AlignItems::Center;
    // The contents are packed at the bottom of the fixed height, so spare room stays above them
    // and the name keeps its distance from the marker whether or not there are icons.
    plate.justify_content = ui::JustifyContent::End;
    plate.row_gap = ui::Val::px(1.0f);
    const float lift = p.is_boss ? BOSS_PLATE_LIFT : PLATE_LIFT;
    // The node gets no left or top here. The Plate component carries the world point that the
    // plate belongs to, 26 above the cell's bottom edge, or 34 for a boss.
    const Plate anchor{{x, y + lift}};
    engine::ChildCommands under_root(commands, *scene.ui_root);
    auto button = under_root.spawn(plate, ui::Button{ui::ActivateOn::Press}, anchor, ChunkPiece{});
    // The handler runs long after this call has returned, so it captures its own id instead of
    // referring to p. It only queues the pick.
    button.observe([id = p.node_id](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
        inputs::queue_pick(sys.commands(), id);
    });
    // The children ignore the pointer, so a press on an icon or on the name reaches the button
    // beneath. They are not pushed to out, since they hang under the button.
    button.with_children([&](engine::ChildCommands& inside) {
        if (!look.requirement_icons.empty()) {
            ui::Node row;
            row.column_gap = ui::Val::px(1.0f);
            inside.spawn(row, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& r) {
                for (const uint64_t icon : look.requirement_icons)
                    r.spawn(icon_node(8.0f), assets::atlas_image(pictures, icon),
                            ui::Pickable::ignore());
            });
        }
        ui::Node back;
        back.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(1.0f));
        back.column_gap = ui::Val::px(2.0f);
        back.align_items = ui::AlignItems::Center;
        inside
            .spawn(back, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.72f)},
                   PlateBack{p.node_id}, ui::Pickable::ignore())
            .with_children([&](engine::ChildCommands& b) {
                if (!look.open)
                    b.spawn(icon_node(6.0f), assets::atlas_image(pictures, inputs::LOCK),
                            ui::Pickable::ignore());
                const LinearColor colour =
                    look.open ? LinearColor::white() : LinearColor::srgb(0.6f, 0.57f, 0.66f);
                // The label keeps its width; a row wider than the plate spills out evenly.
                ui::Node label;
                label.flex_shrink = 0.0f;
                b.spawn(label, label_text(look.label, colour, large), ui::Pickable::ignore());
                // Medal m takes picture m of inputs::MEDALS, so the two must keep the same order,
                // and a look must not hold more medals than there are pictures. Medals not won
                // leave no gap.
                for (std::size_t m = 0; m < look.medals.size(); ++m)
                    if (look.medals[m])
                        b.spawn(icon_node(6.0f), assets::atlas_image(pictures, inputs::MEDALS[m]),
                                ui::Pickable::ignore());
            });
    });
    out.push_back(button.id());
}

void Spawner::sign(uint64_t i, float x, float y) {
    (void)at(scene.layout.signs, i);
    // Unlike a node, a sign without a look is still spawned, with a default one; the check above
    // has only made sure that the layout knows the sign.
    const SignLook look = i < scene.sign_looks.size() ? scene.sign_looks[i] : SignLook{};
    // The lit picture directly follows the unlit one in the atlas, so the flag is added to the
    // index.
    world_sprite(inputs::SIGNS + (look.lit ? 1 : 0), x, y + SIGN_LIFT,
                 depth_of(y + SIGN_LIFT) + 0.03f);
    if (!scene.ui_root) return;
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.width = ui::Val::px(SIGN_LABEL_W);
    node.justify_content = ui::JustifyContent::Center;
    const LinearColor colour =
        look.lit ? LinearColor::srgb(1.0f, 0.86f, 0.32f) : LinearColor::srgb(0.7f, 0.66f, 0.78f);
    engine::ChildCommands under_root(commands, *scene.ui_root);
    auto label = under_root.spawn(node, ui::Pickable::ignore(), SignLabel{{x, y + SIGN_LABEL_LIFT}},
                                  ChunkPiece{});
    label.with_children([&](engine::ChildCommands& l) {
        l.spawn(ui::Node{}, label_text(look.name, colour, large), ui::Pickable::ignore());
    });
    out.push_back(label.id());
}

void Spawner::piece(ChunkEntry entry) {
    const auto place = [](GridPoint c) {
        // Cell rows count downward while world y grows upward, hence the minus sign. The extra row
        // makes y the cell's bottom edge: row 0 gives -CELL, row 2 gives -3 * CELL.
        return std::array<float, 2>{CELL * static_cast<float>(c.x) + 8.0f,
                                    -CELL * static_cast<float>(c.y + 1)};
    };
    const campaign_layout::CampaignLayout& l = scene.layout;
    switch (entry.kind) {
        case PieceKind::Ground: {
            const campaign_layout::GroundPiece& g = at(l.ground, entry.index);
            const auto [x, y] = place(g.cell);
            world_sprite(g.sprite, x, y, GROUND_Z);
            // A ground cell can therefore yield two entities from one entry, and both are recorded
            // for removal.
            if (g.overlay) world_sprite(*g.overlay, x, y, OVERLAY_Z);
            return;
        }
        case PieceKind::Shade: {
            const campaign_layout::SpritePiece& s = at(l.shades, entry.index);
            const auto [x, y] = place(s.cell);
            return world_sprite(s.sprite, x, y, SHADE_Z);
        }
        case PieceKind::Wall: {
            const campaign_layout::SpritePiece& w = at(l.walls, entry.index);
            const auto [x, y] = place(w.cell);
            return world_sprite(w.sprite, x, y, depth_of(y));
        }
        case PieceKind::Lamp: {
            const campaign_layout::LampPiece& m = at(l.lamps, entry.index);
            const auto [x, y] = place(m.cell);
            // Sprite and depth both use the lifted y. A lit lamp runs through two frames, an unlit
            // one stays on its single frame.
            return world_sprite(m.sprite, x, y + LAMP_SPRITE_LIFT,
                                depth_of(y + LAMP_SPRITE_LIFT) + 0.01f, Lamp{m.color, m.lit},
                                Anim{m.sprite, m.lit ? 2u : 1u, LAMP_FPS});
        }
        case PieceKind::Junction: {
            const campaign_layout::JunctionPiece& j = at(l.junctions, entry.index);
            const auto [x, y] = place(j.cell);
            return world_sprite(inputs::JUNCTIONS + j.variant, x, y, JUNCTION_Z);
        }
        case PieceKind::Sign: {
            const auto [x, y] = place(at(l.signs, entry.index).cell);
            return sign(entry.index, x, y);
        }
        case PieceKind::NodeMarker: {
            const auto [x, y] = place(at(l.nodes, entry.index).cell);
            return node(entry.index, x, y);
        }
    }
}

bool inside(const ChunkRect& r, GridPoint c) {
    // Both ends count: a rectangle from 0 to 2 on each axis holds nine chunks.
    return c.x >= r.min_x && c.x <= r.max_x && c.y >= r.min_y && c.y <= r.max_y;
}

}  // namespace

ChunkRect chunk_rect_of_view(std::array<uint32_t, 2> size, std::array<float, 2> corner) {
    const float w = static_cast<float>(size[0]), h = static_cast<float>(size[1]);
    // The corner is the view's top left: x runs right from it and y runs down. A corner of (0, 0)
    // with a size of 320 by 180 covers x 0 to 320 and y -180 to 0.
    const float x_min = std::min(corner[0], corner[0] + w),
                x_max = std::max(corner[0], corner[0] + w);
    const float y_min = std::min(corner[1] - h, corner[1]),
                y_max = std::max(corner[1] - h, corner[1]);
    // Negating y turns world height into rows, which swaps the ends: the top edge, y_max, gives
    // the lowest row.
    const GridPoint low = chunk_of({cell_index(x_min), cell_index(-y_max)});
    const GridPoint high = chunk_of({cell_index(x_max), cell_index(-y_min)});
    // One chunk more on each side, so pieces are spawned before they scroll into view.
    return {low.x - 1, low.y - 1, high.x + 1, high.y + 1};
}

void update_campaign_map(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!world.resource<MapScene>().built) return;
    const inputs::WorldView view = inputs::world_view(world);
    const ChunkRect rect = chunk_rect_of_view(view.size, view.corner);
    auto scene = world.resource_mut<MapScene>();
    // Nothing is done while the view stays within the same rectangle. Pieces already spawned are
    // not refreshed here either; they keep their look until their chunk leaves.
    if (scene.get().last_chunk_rect == rect) return;
    const assets::GameAssets* pictures = inputs::game_assets(world);
    // Comes before the rectangle is stored. Were it stored first, a frame without pictures would
    // count as done and the chunks would stay empty until the view moved on.
    if (pictures == nullptr) return;
    MapScene& s = *scene;
    s.last_chunk_rect = rect;

    engine::Commands commands = ctx.commands();
    std::vector<GridPoint> leaving;
    // Collected first and erased in a second loop, because erasing from the map while walking
    // through it would invalidate the iterator.
    for (const auto& [chunk, entities] : s.loaded_chunks)
        if (!inside(rect, chunk)) leaving.push_back(chunk);
    for (const GridPoint chunk : leaving) {
        const auto at_chunk = s.loaded_chunks.find(chunk);
        for (const engine::Entity e : at_chunk->second) commands.entity(e).despawn();
        s.loaded_chunks.erase(at_chunk);
    }

    std::vector<GridPoint> coming;
    // Goes over the chunks that have pieces, not over the rectangle, so the part of it beyond the
    // map's edge costs nothing.
    for (const auto& [chunk, pieces] : s.chunk_index)
        if (inside(rect, chunk) && !s.loaded_chunks.contains(chunk)) coming.push_back(chunk);
    const bool large = inputs::large_text(world);
    for (const GridPoint chunk : coming) {
        std::vector<engine::Entity> spawned;
        Spawner spawner{commands, *pictures, s, large, spawned};
        for (const ChunkEntry entry : s.chunk_index.at(chunk)) spawner.piece(entry);
        // Stored even when nothing was spawned, which marks the chunk as loaded. The list is moved
        // out only after the spawner has made its last use of it.
        s.loaded_chunks.emplace(chunk, std::move(spawned));
    }
}

}  // namespace dunavrel_client::campaign_map
