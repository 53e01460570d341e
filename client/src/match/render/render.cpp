// The render plugin: the shared resources, the pools' spawn and reset, and the chain of twenty.
#include "client/src/match/render/render.hpp"

#include "client/src/match/render/draw.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
using engine::system;

// Wires the arena renderer into the app: shared resources first, then the spawn and reset pair
// tied to the match state, then the per-frame chain that works on what was spawned. Each resource
// is inserted only when missing, so whatever another module already put there keeps its contents.
void plugin(engine::App& app) {
    engine::World& world = app.world();
    if (!world.contains_resource<BombSprites>()) world.insert_resource(BombSprites{});
    app.add_message<FootstepPuff>();
    if (!world.contains_resource<CellAnims>()) world.insert_resource(CellAnims{});
    if (!world.contains_resource<PlayerMoods>()) world.insert_resource(PlayerMoods{});
    if (!world.contains_resource<br_scenery::BrRegions>())
        world.insert_resource(br_scenery::BrRegions{});
    // The looks module fills these; until it runs the miners wear their race's default look.
    if (!world.contains_resource<looks::Outfits>()) world.insert_resource(looks::Outfits{});
    if (!world.contains_resource<looks::Races>()) world.insert_resource(looks::Races{});
    if (!world.contains_resource<looks::Worn>()) world.insert_resource(looks::Worn{});
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_arena_sprites>());
    // The reset deals only with bookkeeping held in resources; the pooled tiles are not despawned
    // there but carry a match scope.
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_render_state>());
    add_floor_picture(app);
    // The order matters: the moods come before the player sprites, whose poses read them, and the
    // drop flights before the arena tiles, which hide a cell's picture while something is still
    // flying to it. The chain follows the camera because a tile slot is an offset from the view's
    // top-left cell. Both run conditions are needed, since being in the state does not by itself
    // prove that the match record exists.
    app.add_systems(engine::Update,
                    engine::chain(system<&init_br_regions>(), system<&update_player_moods>(),
                                  system<&spawn_drop_flights>(), system<&animate_drop_flights>(),
                                  system<&sync_arena_tiles>(), system<&sync_gas_tiles>(),
                                  system<&sync_warn_tiles>(), system<&sync_cracks>(),
                                  system<&sync_paint_tiles>(), system<&sync_bomb_sprites>(),
                                  system<&sync_player_sprites>(), system<&sync_player_outfits>(),
                                  system<&sync_player_rings>(), system<&sync_celebrations>(),
                                  system<&sync_bag_sprites>(), system<&sync_roller_icons>(),
                                  system<&sync_respawn_markers>(), system<&sync_dust>(),
                                  system<&feed_arena_lights>(), system<&feed_dynamic_lights>())
                        .in_set<RenderSet>()
                        .after<&camera::follow_camera_target>()
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::render
