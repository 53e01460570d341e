// The next zone's dashed outline and the edge arrows toward incoming dynamite, each from a pool
// of sprites that grows to the most pieces seen in the match and hides the spare ones; and the
// plugin of the world marks.
#include <vector>

#include "client/src/match/br_world/br_world.hpp"
#include "client/src/match/br_world/inputs.hpp"
#include "client/src/match/br_world/logic.hpp"
#include "client/src/match/br_world/texel.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::br_world {

namespace engine = dunavrel_engine;
using engine::Entity;
using engine::render::Vec2;
using engine::render::Vec3;
using engine::transform::Transform;
using engine::transform::Visibility;
using inputs::Sprite;

namespace {

// The colour at full alpha. The update works on a copy and sets the pulsing alpha there, so this
// one stays the base for new sprites.
const LinearColor DASH_GOLD = LinearColor::srgb(1.0f, 0.92f, 0.55f);

// True when the entity lives and has all that the updates write to. The marker is part of the test
// so that an id now standing for something else is not moved about. A sprite whose spawn is still
// queued fails it too.
template <class Marker>
bool pooled(const engine::World& world, Entity e) {
    return world.alive(e) && world.has<Marker>(e) && world.has<Sprite>(e) &&
           world.has<Transform>(e) && world.has<Visibility>(e);
}

// Drops what is gone from the pool and spawns what the frame needs beyond it; the new pieces
// are placed from the next frame on.
template <class Marker>
void keep_pool(engine::SystemCtx& ctx, std::vector<Entity>& pool, std::size_t needed,
               const Sprite& fresh) {
    engine::World& world = ctx.world();
    // The pools outlive a match but their sprites do not, so ids left from the last match are
    // dropped here. It also means that queued spawns must be applied before the next run, or their
    // ids would be dropped and new sprites made.
    std::erase_if(pool, [&](Entity e) { return !pooled<Marker>(world, e); });
    engine::Commands commands = ctx.commands();
    // Grows and never shrinks. With 8 sprites and 12 needed it spawns 4; with 5 needed it spawns
    // none, and the caller hides the last 3.
    while (pool.size() < needed)
        pool.push_back(
            commands
                .spawn(Sprite(fresh), Transform{}, Visibility::Hidden, Marker{},
                       engine::DespawnOnExit<common::AppState>{common::AppState::InMatch})
                .id());
}

void set_visibility(engine::World& world, Entity e, Visibility v) {
    if (auto vis = world.get_mut<Visibility>(e)) vis.set_if_neq(v);
}

}  // namespace

void update_zone_dashes(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const std::optional<ViewRect> view = inputs::view(world);
    // Without a match or a view the sprites stay as the last frame left them.
    if (match == nullptr || !view) return;
    const std::vector<Dash> dashes = next_zone_dashes(match->game, *view);
    Sprite fresh;
    fresh.image = white_texel(world);
    fresh.color = DASH_GOLD;
    fresh.custom_size = Vec2{1.0f, 1.0f};
    // Works on a copy of the list, so no reference into the resource is held while the world
    // changes. The list must be stored back at the end: a return in between would lose the ids of
    // sprites just queued, and they would be spawned again.
    std::vector<Entity> pool = world.resource<DashPool>().entities;
    keep_pool<ZoneDash>(ctx, pool, dashes.size(), fresh);
    LinearColor colour = DASH_GOLD;
    colour.a = dash_alpha(inputs::real_secs(world));
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const Entity e = pool[i];
        // Passes over the sprites queued in this very call, which have no components to write yet.
        if (!pooled<ZoneDash>(world, e)) continue;
        // Dashes fill the pool from the front, so whatever lies past their count is spare.
        if (i >= dashes.size()) {
            set_visibility(world, e, Visibility::Hidden);
            continue;
        }
        const Dash& d = dashes[i];
        if (auto s = world.get_mut<Sprite>(e)) {
            s->custom_size = Vec2{d.w, d.h};
            s->color = colour;
        }
        if (auto t = world.get_mut<Transform>(e)) t->translation = Vec3{d.x, d.y, Z_DASH};
        set_visibility(world, e, Visibility::Inherited);
    }
    world.resource_mut<DashPool>()->entities = std::move(pool);
}

// Runs the same pool scheme as the zone dashes. Which arrows exist depends on the viewed player,
// so a change of the watched player can change the whole set.
void update_edge_arrows(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const std::optional<ViewRect> view = inputs::view(world);
    if (match == nullptr || !view) return;
    const dunavrel_core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    const std::vector<ArrowAt> arrows = edge_arrows(game, v, *view);
    std::vector<Entity> pool = world.resource<ArrowPool>().entities;
    keep_pool<EdgeArrow>(ctx, pool, arrows.size(),
                         inputs::atlas_sprite(world, inputs::EDGE_ARROW_PICTURE));
    // One choice for all arrows keeps them blinking together. In the dark phase they are still
    // placed and turned, so they come back at the right spot.
    const Visibility lit = arrows_lit(game.steps) ? Visibility::Inherited : Visibility::Hidden;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const Entity e = pool[i];
        if (!pooled<EdgeArrow>(world, e)) continue;
        if (i >= arrows.size()) {
            set_visibility(world, e, Visibility::Hidden);
            continue;
        }
        const ArrowAt& a = arrows[i];
        if (auto t = world.get_mut<Transform>(e)) {
            // The centre of a 16 pixel cell, with y turned upward: column 3, row 2 gives 56, -40.
            t->translation = Vec3{16.0f * static_cast<float>(a.col) + 8.0f,
                                  -(16.0f * static_cast<float>(a.row) + 8.0f), Z_ARROW};
            // Set again each frame because a pooled sprite is not tied to one stick: the arrow at
            // an index may have another heading than the last one there.
            t->rotation = heading_rotation(a.heading);
            t->scale = Vec3{1.0f, 1.0f, 1.0f};
        }
        set_visibility(world, e, lit);
    }
    world.resource_mut<ArrowPool>()->entities = std::move(pool);
}

void plugin(engine::App& app) {
    using engine::system;
    // Both pools must exist before the updates run, since those read them without checking. They
    // are inserted once and not per match.
    app.insert_resource(DashPool{});
    app.insert_resource(ArrowPool{});
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_br_world_markers>());
    // Runs after the camera has followed its target, so dashes and arrows are cut to the view of
    // this frame and do not trail a scrolling one. The updates need both the match state and the
    // match resource.
    app.add_systems(engine::Update,
                    engine::group(system<&update_breath_bars>(), system<&update_br_you_marker>(),
                                  system<&update_ally_marks>(), system<&update_bleed_rescue_bars>(),
                                  system<&update_zone_dashes>(), system<&update_edge_arrows>())
                        .after<&camera::follow_camera_target>()
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::br_world
