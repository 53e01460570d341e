// spawn_map_pieces: the scenery pieces of the scene a match shows, built whole when its key
// changes and left alone otherwise.
#include <algorithm>
#include <utility>
#include <vector>

#include "client/src/match/render_maps/cells.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
namespace a = assets;
using engine::transform::Transform;
using engine::transform::Visibility;
using InMatch = engine::DespawnOnExit<common::AppState>;

namespace {

// Ends a piece's life when the application leaves the match state; a change of scene within that
// state is handled by the `MapPiece` query in `spawn_map_pieces`. A piece needs both components.
constexpr InMatch MATCH_SCOPED{common::AppState::InMatch};
constexpr uint8_t MODE_BATTLE_ROYALE = 4;
constexpr uint8_t MODE_PAINT = 3;
constexpr uint8_t PROPPED_MINE = static_cast<uint8_t>(core::ArenaIndex::Escorada);
// Four arms plus the crystal itself.
constexpr int32_t CRYSTAL_PIECES = 5;
constexpr uint8_t STEAM_PUFFS = 3;
constexpr uint8_t JET_PUFFS = 5;

// The bottom edge of a row in world pixels, y up.
float bottom_of(int32_t row) {
    // Row 0 ends at -16 and row 3 at -64; adding 16 gives the row's top edge.
    return -16.0f * static_cast<float>(row + 1);
}

// The one white texel the ceiling shadows tint: a sprite without a picture draws nothing.
struct WhiteTexel {
    er::Handle<er::Image> image;
};

// Makes the image on the first call and keeps its handle as a world resource, so later scenes
// reuse it. Without an image store it returns an empty handle and records nothing, which lets the
// next build try again.
er::Handle<er::Image> white_texel(engine::World& world) {
    if (const auto* made = world.get_resource<WhiteTexel>()) return made->image;
    if (!world.contains_resource<er::Assets<er::Image>>()) return {};
    const er::Handle<er::Image> image = world.resource_mut<er::Assets<er::Image>>()->add(
        er::Image::filled(1, 1, {255, 255, 255, 255}));
    world.insert_resource(WhiteTexel{image});
    return image;
}

// Holds references to the caller's commands and assets, so it must not outlive the `spawn_pieces`
// call it is made for.
struct Spawner {
    engine::Commands& commands;
    const a::GameAssets& assets;
    er::Handle<er::Image> white;

    Sprite sprite(uint64_t index, er::Vec2 anchor) const {
        Sprite s = a::atlas_sprite(assets, index);
        s.anchor = anchor;
        return s;
    }
    template <class Component>
    void hidden(Sprite s, Transform t, Component c) const {
        commands.spawn(std::move(s), t, Visibility::Hidden, c, MapPiece{}, MATCH_SCOPED);
    }
    template <class Component>
    void hidden(uint64_t index, er::Vec2 anchor, float z, Component c) const {
        // The origin is a placeholder: `update_crystal_flames` and `update_ceiling_shadows`, for
        // instance, call `place` on a piece in the same pass that shows it.
        hidden(sprite(index, anchor), Transform::from_xyz(0.0f, 0.0f, z), c);
    }
};

bool has_cell(const core::Layout& layout, core::LayoutKind kind) {
    return std::ranges::any_of(layout.cells,
                               [&](const core::LayoutCell& c) { return c.kind == kind; });
}

// Works from the map definition, not from the live cells, so a piece exists for its cell whatever
// happens there later, and the animating systems decide from the live game whether it is seen.
void spawn_pieces(const Spawner& s, const core::GameState& game, const MapScene& key) {
    const er::Vec2 centre = er::anchor::CENTER;
    const er::Vec2 bottom = er::anchor::BOTTOM_CENTER;
    const core::Layout& layout = core::game_map_def(game);
    const auto each_cell = [&](core::LayoutKind kind, auto&& f) {
        each_layout_cell(layout, kind, f);
    };

    each_cell(core::LayoutKind::Crystal, [&](int32_t c, int32_t r, size_t) {
        for (int32_t k = 0; k < CRYSTAL_PIECES; ++k) {
            // k 0-3 are the sides in the order of `ARMS` (up, down, left, right); the fifth piece
            // gets 255, which `update_crystal_flames` tests before it indexes that table.
            const auto side = k < 4 ? static_cast<uint8_t>(k) : CRYSTAL_ITSELF;
            s.hidden(a::FLAMES[1], centre, 0.0f, CrystalFlame{c, r, side});
        }
    });

    // The supports belong to the arena itself and also to a module that carries its trick.
    if (key.arena == PROPPED_MINE || key.module_trick == PROPPED_MINE) {
        std::vector<core::CellXY> seen;
        for (const core::CellXY prop : core::prop_cells(layout))
            for (const core::CellXY cell : core::non_wall_cells(layout, prop.x, prop.y)) {
                // Two props can hold up the same cell. Its supports are then spawned once, while
                // shadow and dust are spawned for each prop, since each pair follows the collapse
                // of its own prop.
                if (std::ranges::find(seen, cell) == seen.end()) {
                    seen.push_back(cell);
                    const SupportFlips flips = support_flips(cell.x, cell.y);
                    for (const float z : {0.5f, 0.51f}) {
                        Sprite support = s.sprite(a::SUPPORT[0], bottom);
                        support.flip_x = flips.x;
                        support.flip_y = flips.y;
                        // Supports are spawned at their final place and without
                        // `Visibility::Hidden`, as they stand from the start and wait for no
                        // event.
                        s.commands.spawn(
                            std::move(support),
                            Transform::from_xyz(centre_x(cell.x), bottom_of(cell.y), z), MapPiece{},
                            MATCH_SCOPED);
                    }
                }
                Sprite shade;
                shade.image = s.white;
                // Alpha 0 is the starting value; `update_ceiling_shadows` raises it from 0.2 to
                // 0.62 over the collapse. The single texel is stretched to a whole cell by
                // `custom_size`.
                shade.color = er::LinearColor::srgb(0.06f, 0.03f, 0.02f, 0.0f);
                shade.custom_size = er::Vec2{16.0f, 16.0f};
                // The added 8 lifts the point from the row's bottom edge to the cell's middle: -56
                // for row 3. Depth 19.5 keeps the darkening behind the dust at 20.
                s.hidden(std::move(shade),
                         Transform::from_xyz(centre_x(cell.x), bottom_of(cell.y) + 8.0f, 19.5f),
                         CeilingShadow{prop.x, prop.y, cell.x, cell.y});
                s.hidden(a::COLLAPSE_DUST[0], bottom, 20.0f,
                         CeilingDust{prop.x, prop.y, cell.x, cell.y});
            }
    }

    each_cell(core::LayoutKind::Vent, [&](int32_t c, int32_t r, size_t i) {
        // Features share the cells' index but the list may be shorter. The tag must be checked
        // before `b` is taken as the jet's direction below.
        if (i >= layout.features.size() || layout.features[i].tag != core::FeatureTag::Vent) return;
        for (uint8_t k = 0; k < STEAM_PUFFS; ++k)
            s.hidden(a::STEAM[0], centre, 20.0f, SteamPuff{c, r, k});
        // Depths from 20 to 20.04 give the overlapping puffs of a jet a fixed drawing order.
        for (uint8_t k = 0; k < JET_PUFFS; ++k)
            s.hidden(a::STEAM[0], centre, 20.0f + 0.01f * static_cast<float>(k),
                     JetPuff{c, r, k, layout.features[i].b});
    });

    if (key.mode == MODE_PAINT)
        for (int32_t r = 0; r < layout.height; ++r)
            for (int32_t c = 0; c < layout.width; ++c) {
                const size_t i = static_cast<size_t>(c + r * layout.width);
                // The same guard as in `each_layout_cell`, for a definition whose cell list is
                // shorter than width times height.
                if (i >= layout.cells.size()) continue;
                const core::LayoutKind k = layout.cells[i].kind;
                if (k == core::LayoutKind::Vent || k == core::LayoutKind::Belt)
                    s.hidden(a::BELTS[0], bottom, 1.2f, OverPaint{c, r});
            }

    // One splash per player, not per water cell. The number of players is read when the scene is
    // built and is not part of the scene key.
    if (has_cell(layout, core::LayoutKind::Water))
        for (size_t p = 0; p < game.players.size(); ++p)
            s.hidden(a::WADING_SPLASHES[0], bottom, 0.0f, Splash{p});

    const auto stations =
        static_cast<uint64_t>(std::ranges::count_if(layout.cells, [](const core::LayoutCell& c) {
            return c.kind == core::LayoutKind::Station;
        }));
    // Each station stands for one trolley, so two stations give eight pieces, and t is the trolley
    // index they carry.
    for (uint64_t t = 0; t < stations; ++t) {
        s.hidden(a::TROLLEYS[0], bottom, 0.0f, TrolleyPart{0, t});
        s.hidden(a::BLOB_SHADOWS[0], centre, 2.5f, TrolleyPart{1, t});
        s.hidden(a::WISP[0], centre, 0.0f, TrolleyPart{2, t});
        s.hidden(a::WISP[0], centre, 2.2f, TrolleyPart{3, t});
    }

    each_cell(core::LayoutKind::Cage, [&](int32_t c, int32_t r, size_t) {
        const float y = bottom_of(r);
        // Depth grows by 1/512 a row, the same slope as the 16 / 8192 in `update_crystal_flames`,
        // so lower rows draw in front. The additions of 0.001 for the door and 0.0012 for the lamp
        // put the lamp over its door and stay below one row's step of about 0.00195.
        const float z = 10.0f + static_cast<float>(r + 1) / 512.0f;
        s.hidden(s.sprite(a::CAGE_DOORS[0], bottom),
                 Transform::from_xyz(centre_x(c), y, z + 0.001f), CageDoor{c, r});
        // 18 pixels above the bottom edge is 2 above the top edge, the same point where
        // `map_lights` puts the cage's light: -46 for row 3.
        s.hidden(s.sprite(a::SPARK_STREAK[0], centre),
                 Transform::from_xyz(centre_x(c), y + 18.0f, z + 0.0012f), CageLamp{c, r});
    });
}

}  // namespace

// Swapping the arguments draws a second value from the same hash, so no random state is needed and
// a cell looks the same after each rebuild. If the hashes were 9 and 12, the support would be
// mirrored upside down but not across.
SupportFlips support_flips(int32_t col, int32_t row) {
    return {render::cell_hash(col, row) % 2 == 0, render::cell_hash(row, col) % 3 == 0};
}

void spawn_map_pieces(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || !world.contains_resource<MapScene>()) return;
    const MapScene key = scene_key(match->game);
    // Tag 255 never counts as equal, so the first run after a reset always builds.
    if (same_scene(world.resource<MapScene>(), key)) return;
    *world.resource_mut<MapScene>() = key;

    engine::Commands commands = ctx.commands();
    world.query<const MapPiece>().each(
        [&](engine::Entity e, const MapPiece&) { commands.entity(e).despawn(); });
    // Comes after the key is stored and the old pieces are despawned: battle royale thus clears
    // the previous scene once, and later frames stop at the key comparison.
    if (key.mode == MODE_BATTLE_ROYALE) return;
    const a::GameAssets* found = inputs::game_assets(world);
    spawn_pieces(Spawner{commands, assets::game_or_empty(found), white_texel(world)}, match->game,
                 key);
}

}  // namespace dunavrel_client::render_maps
