// The effects plugin, the shake scale from the settings and the reset when a match is left.
#include <cmath>

#include "client/src/match/fx/frame.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
using engine::system;

void sync_shake_scale(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto shake = world.get_resource_mut<camera::ScreenShake>();
    if (!shake) return;
    const float want = inputs::effects(world) != 0
                           ? static_cast<float>(inputs::shake_setting(world)) / 10.0f
                           : 0.0f;
    // Written only on a real change, so readers of the change tick see settings changes alone.
    const float have = shake.get().strength;
    if (have != want || std::isnan(have)) shake->strength = want;
}

void reset_fx_state(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (auto flames = world.get_resource_mut<LastFlames>()) flames->cells.clear();
    if (auto track = world.get_resource_mut<CalloutTrack>()) *track = CalloutTrack{};
    if (auto flash = world.get_resource_mut<FlashLevel>()) flash->level = 0.0f;
}

void plugin(engine::App& app) {
    engine::World& world = app.world();
    if (!world.contains_resource<LastFlames>()) world.insert_resource(LastFlames{});
    if (!world.contains_resource<CalloutTrack>()) world.insert_resource(CalloutTrack{});
    if (!world.contains_resource<FlashLevel>()) world.insert_resource(FlashLevel{});
    app.add_message<render::FootstepPuff>();
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_stun_stars>());
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_fx_state>());
    app.add_systems(engine::Update,
                    engine::chain(system<&spawn_callouts>(), system<&spawn_event_effects>(),
                                  system<&spawn_particles>(), system<&spawn_player_trails>(),
                                  system<&spawn_footstep_puffs>(), system<&spawn_arena_effects>(),
                                  system<&sync_stun_stars>(), system<&sync_scorch_marks>(),
                                  system<&animate_callouts>())
                        .in_set<render::RenderSet>()
                        .after<&render::feed_dynamic_lights>()
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
    // Menu particles move too, and the shake setting applies at once in the options.
    app.add_systems(engine::Update, system<&update_particles>()
                                        .in_set<render::RenderSet>()
                                        .after<&render::feed_dynamic_lights>());
    app.add_systems(engine::Update, system<&sync_shake_scale>()
                                        .in_set<render::RenderSet>()
                                        .after<&render::feed_dynamic_lights>());
}

}  // namespace dunavrel_client::fx
