// A challenge's creatures and fixed items over the canvas, on the scene's pools: the layer being
// edited drawn opaque, the other faint.
#include <array>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/canvas/geometry.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;
namespace tf = dunavrel_engine::transform;
using engine::Mut;
using engine::render::LinearColor;
using sprites::Sprite;

// The pictures of the item kinds 0 to 16 (9 is no item).
constexpr std::array<std::optional<uint32_t>, 17> ITEM_PICTURES = {
    41, 42, 43, 44, 45, 46, 47, 48, 49, std::nullopt, 2406, 2407, 2408, 2409, 2410, 2660, 2661};

// Hiding uses `Inherited` rather than a forced visible state when switched back on, so a hidden
// parent would still hide the entry.
void overlay_show(Mut<tf::Visibility>& v, bool shown) {
    v.set_if_neq(shown ? tf::Visibility::Inherited : tf::Visibility::Hidden);
}

template <class Marker>
void hide_pool(engine::World& world) {
    world.query<const Marker, tf::Visibility>().each(
        [](const Marker&, Mut<tf::Visibility> v) { overlay_show(v, false); });
}

// What one pool entry shows: a picture number and the map cell it stands on. An empty optional of
// it means the entry has nothing to show.
struct Placed {
    uint32_t picture = 0;
    CellXY cell;
};

// Shows pool entry i at what `at(i)` gives, or hides it.
template <class Marker, class At>
void fill_pool(engine::World& world, const assets::GameAssets& game, const canvas::SceneGeometry& g,
               LinearColor tint, float depth, At&& at) {
    // Each entity asks `at` with its own `index`, so the order in which the query visits the pool
    // does not matter.
    world.query<const Marker, Sprite, tf::Transform, tf::Visibility>().each(
        [&](const Marker& m, Mut<Sprite> sprite, Mut<tf::Transform> t, Mut<tf::Visibility> v) {
            const std::optional<Placed> placed = at(m.index);
            // Only the visibility changes here. The old picture, size and place stay on the hidden
            // entity and are all written again before it is next shown.
            if (!placed) return overlay_show(v, false);
            sprites::set_sprite_frame(game, sprite, placed->picture);
            sprite.set_if_neq(&Sprite::color, tint);
            const auto [w, h] = assets::sprite_world_size(placed->picture);
            // 0.0625 is 1/16, so a picture has its natural size at zoom 16. At zoom 32, `k` is 2
            // and the sprite is twice as large.
            const float k = g.zoom * 0.0625f;
            sprite.set_if_neq(&Sprite::custom_size, std::optional<engine::render::Vec2>(
                                                        engine::render::Vec2{w * k, h * k}));
            // The pools are spawned with a bottom centre anchor, so this point is where the feet
            // go: the middle of the cell across and just above its lower edge. Cell (3, 5) gives
            // the map point (3.5, 5.95).
            const std::array<float, 2> p = canvas::SceneGeometry::rounded(
                g.screen_point({static_cast<float>(placed->cell.x) + 0.5f,
                                static_cast<float>(placed->cell.y) + 0.95f}));
            // Lower rows get a slightly higher depth and so draw in front of the rows above them.
            // With `depth` 16, row 5 lies at 16.05 and row 6 at 16.06.
            t.set_if_neq(&tf::Transform::translation,
                         g.world(p[0], p[1], static_cast<float>(placed->cell.y) * 0.01f + depth));
            overlay_show(v, true);
        });
}

}  // namespace

// Kind 10 gives 2406, while kind 9 and a kind past the table both give nothing. The size check
// must come before the indexing, as the kind comes from a lookup by name.
std::optional<uint32_t> item_sprite_index(std::string_view name) {
    const uint8_t kind = dunavrel_core::item_kind_by_name(name);
    return kind < ITEM_PICTURES.size() ? ITEM_PICTURES[kind] : std::nullopt;
}

void sync_editor_overlay(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const Editor* editor = world.get_resource<Editor>();
    const view::Frame* frame = world.get_resource<view::Frame>();
    if (editor == nullptr || frame == nullptr) return;
    // The pools outlive a change of map kind, so they are hidden here, or the last challenge's
    // creatures would stay over another map.
    if (!editor->doc || !editor->editing ||
        editor->doc->map.kind != dunavrel_core::CustomMapKind::Desafio) {
        hide_pool<overlay::ActorSprite>(world);
        hide_pool<overlay::ItemSprite>(world);
        return;
    }
    const EditorDocument& doc = *editor->doc;
    if (!doc.map.desafio) return;
    const dunavrel_core::DesafioPart& part = *doc.map.desafio;
    const canvas::SceneGeometry g = canvas::geometry_of(doc, frame->canvas, frame->top_left);
    const LinearColor opaque = LinearColor::white();
    const LinearColor faint{1.0f, 1.0f, 1.0f, 0.42f};
    const assets::GameAssets& game =
        assets::game_or_empty(world.get_resource<assets::GameAssets>());
    // Entity `i` shows actor `i`. Entities past the end of the list are hidden, and an actor
    // numbered beyond the pool has no entity to show it. The base depth 16 puts creatures over the
    // items at 14 when both stand on one cell.
    fill_pool<overlay::ActorSprite>(world, game, g, doc.actor_layer ? opaque : faint, 16.0f,
                                    [&](size_t i) -> std::optional<Placed> {
                                        if (i >= part.atores.size()) return std::nullopt;
                                        const dunavrel_core::DocActor& actor = part.atores[i];
                                        // A cell outside the map hides the entity instead of
                                        // drawing it beyond the map's edge.
                                        if (!doc.map.inside(actor.x, actor.y)) return std::nullopt;
                                        return Placed{enemy_sprite_index(actor.tipo),
                                                      {actor.x, actor.y}};
                                    });
    // The tints are the reverse of the creatures' call, so exactly one of the two pools is opaque
    // at a time.
    fill_pool<overlay::ItemSprite>(
        world, game, g, doc.actor_layer ? faint : opaque, 14.0f,
        [&](size_t i) -> std::optional<Placed> {
            if (i >= part.itens_fixos.size()) return std::nullopt;
            const dunavrel_core::DocFixedItem& item = part.itens_fixos[i];
            if (!doc.map.inside(item.em.x, item.em.y)) return std::nullopt;
            const std::optional<uint32_t> picture = item_sprite_index(item.item);
            if (!picture) return std::nullopt;
            return Placed{*picture, item.em};
        });
}

}  // namespace dunavrel_client::editor
