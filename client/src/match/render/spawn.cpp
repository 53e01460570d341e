// The fixed pools of a match's arena sprites, and the reset when a match is left.
#include "client/src/match/render/render.hpp"

#include "client/src/match/render/player_pools.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// A sprite on the arena page (page 3), as the tile pools are built.
Sprite arena_cell(const assets::GameAssets& game_assets, uint64_t cell, er::Vec2 anchor) {
    const assets::AtlasPage page =
        assets::resolve_page(game_assets, static_cast<uint32_t>(assets::Page::WorldBase2));
    Sprite s;
    s.image = page.image;
    s.atlas = er::TextureAtlas{page.layout, static_cast<uint32_t>(cell)};
    s.texel_scale = page.world_scale;
    s.anchor = anchor;
    return s;
}

// The empty marker type is what tells one layer's entities from another's, as they share the same
// slots. Extra components are forwarded into the same spawn, so a layer can carry more than the
// common set.
template <class Marker, class... Extra>
void pool_tile(engine::Commands& commands, const Sprite& sprite, Slot slot, float z, bool hidden,
               Extra&&... extra) {
    commands.spawn(sprite, Transform::from_xyz(0.0f, 0.0f, z), slot, Marker{}, MATCH_SCOPED,
                   hidden ? Visibility::Hidden : Visibility::Inherited,
                   std::forward<Extra>(extra)...);
}

// The picture each pool shows at spawn, before its sync system gives it one.
constexpr uint64_t SPAWN_SHADOW = 11, SPAWN_OVERLAY = 28, SPAWN_BLOB = 19, SPAWN_FLAME = 60,
                   SPAWN_GAS = 103, SPAWN_PUFF = 507, SPAWN_WARN = 145;

}  // namespace

// Builds each layer's sprite once and copies it into every slot, then lays out the paint grid and
// hands over to the player pools. View tiles start at x and y 0 and know only their slot, so their
// place on screen has to come from the sync systems; paint tiles get their final world position
// here.
void spawn_arena_sprites(engine::SystemCtx& ctx) {
    const assets::GameAssets* found = ctx.world().get_resource<assets::GameAssets>();
    const assets::GameAssets& a = assets::game_or_empty(found);
    engine::Commands commands = ctx.commands();
    const er::Vec2 bottom = er::anchor::BOTTOM_CENTER;
    const er::Vec2 centre = er::anchor::CENTER;

    const Sprite floor = arena_cell(a, 0, bottom);
    const Sprite shadow = arena_cell(a, SPAWN_SHADOW, bottom);
    const Sprite overlay = arena_cell(a, SPAWN_OVERLAY, bottom);
    const Sprite blob = arena_cell(a, SPAWN_BLOB, bottom);
    const Sprite flame = arena_cell(a, SPAWN_FLAME, bottom);
    const Sprite gas = arena_cell(a, SPAWN_GAS, centre);
    const Sprite puff = arena_cell(a, SPAWN_PUFF, centre);
    const Sprite warn = arena_cell(a, SPAWN_WARN, bottom);
    for (int32_t dy = 0; dy < POOL_ROWS; ++dy)
        for (int32_t dx = 0; dx < POOL_COLS; ++dx) {
            const Slot slot{dx, dy};
            // The floor carries its layers: the floor picture moves it onto a layer of its own.
            pool_tile<FloorTile>(commands, floor, slot, 0.0f, false, er::RenderLayers{});
            // Depth sets the stacking: paint lies at 1, just above the floor at 0, then shadow 2,
            // warning 2.4, blob 2.5, overlay and flame 10, gas 21 and its puff 21.1. Overlay and
            // flame share a depth, so z alone does not order those two.
            pool_tile<ShadowTile>(commands, shadow, slot, 2.0f, true);
            pool_tile<OverlayTile>(commands, overlay, slot, 10.0f, true);
            pool_tile<BlobTile>(commands, blob, slot, 2.5f, true);
            pool_tile<FlameTile>(commands, flame, slot, 10.0f, true);
            pool_tile<GasTile>(commands, gas, slot, 21.0f, true);
            pool_tile<GasPuffTile>(commands, puff, slot, 21.1f, true);
            pool_tile<WarnTile>(commands, warn, slot, 2.4f, true);
        }

    for (int32_t row = 0; row < PAINT_ROWS; ++row)
        for (int32_t col = 0; col < PAINT_COLS; ++col) {
            // Cells that touch along a row or column never get the same splat, as a step changes
            // the sum by 7 or 11 and neither is a multiple of 3. Column 2, row 1 gives 25 % 3 = 1,
            // and column 3 gives 32 % 3 = 2.
            const auto v = static_cast<uint32_t>((7 * col + 11 * row) % 3);
            const bool mirrored = (col + row) % 2 != 0;
            Sprite tile = anchored_sprite(a, assets::PAINT_SPLATS[v], centre);
            tile.flip_x = mirrored;
            // Cells are 16 units wide and the sprite is centred, hence the 8; y is negated because
            // rows count downwards while world y points up. Column 2, row 1 lands at (40, -24).
            // The id is kept so the gloss can be attached.
            const engine::Entity parent =
                commands
                    .spawn(tile,
                           Transform::from_xyz(static_cast<float>(col * 16 + 8),
                                               -static_cast<float>(row * 16 + 8), 1.0f),
                           Visibility::Hidden, PaintTile{col, row, NEVER, false, 0}, MATCH_SCOPED)
                    .id();
            Sprite gloss = anchored_sprite(a, assets::PAINT_OVERLAYS[v], centre);
            gloss.color = er::LinearColor{1.0f, 1.0f, 1.0f, 0.45f};
            gloss.flip_x = mirrored;
            // The transform is relative to the splat, so the gloss sits on the same centre at
            // depth 1.04, still below the shadows.
            commands.spawn(gloss, Transform::from_xyz(0.0f, 0.0f, 0.04f), engine::ChildOf{parent});
        }

    spawn_player_sprites(commands, a);
}

// The sprite map is emptied so that no entity of the old match is looked up in the next one. The
// other two resources are replaced whole, which also puts the mood times back to NEVER.
void reset_render_state(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (auto bombs = world.get_resource_mut<BombSprites>()) bombs->sprites.clear();
    world.insert_resource(CellAnims{});
    world.insert_resource(PlayerMoods{});
}

}  // namespace dunavrel_client::render
