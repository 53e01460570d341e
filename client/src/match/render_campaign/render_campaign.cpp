// The campaign render plugin: its two resources, the recorder of where things stood before each
// step, the reset on leaving the match, and the chain of twenty-four in the arena renderer's set.
#include "client/src/match/render_campaign/render_campaign.hpp"

#include "client/src/match/render_campaign/inputs.hpp"
#include "client/src/match/render_campaign/launch.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::system;

void rebuild_entity_index(const core::GameState& game, Track& track) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr) return;
    // Both maps are emptied before refilling, so an enemy or miner that has left the level leaves
    // no old position behind for a later one to blend from.
    track.enemies.clear();
    for (const core::Enemy& e : level->enemies) track.enemies[e.serial] = FixedXY{e.x, e.y};
    track.miners.clear();
    for (size_t i = 0; i < level->miners.size(); ++i)
        track.miners[i] = FixedXY{level->miners[i].x, level->miners[i].y};
    // A level with no boss writes nullopt here, which also clears the centre of a boss that was
    // there a step earlier.
    track.boss = level->boss ? std::optional<FixedXY>(FixedXY{level->boss->x, level->boss->y})
                             : std::nullopt;
}

// Turning online matches away keeps the recorder from overwriting the positions that online
// smoothing puts into the same Track.
bool local_match_condition(engine::SystemCtx& ctx) {
    const session::Match* match = inputs::running_match(ctx.world());
    return match != nullptr && !inputs::online(*match);
}

void record_campaign_track(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    engine::Mut<Track> track = world.resource_mut<Track>();
    // The refill below writes through bypass(), so the change is flagged by hand, and this happens
    // even when there is no match and nothing is refilled.
    track.mark_changed();
    if (match == nullptr) return;
    rebuild_entity_index(match->game, track.bypass());
}

void reset_campaign_render(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Only the flag goes down here; this function despawns no sprites. Track is emptied because a
    // serial or miner index of the next match could otherwise find a position from this one.
    // LaunchTicks is emptied because the launch guards compare tick numbers, and a remembered tick
    // equal to one in the next match would suppress its launch.
    world.resource_mut<Scene>()->pools_spawned = false;
    *world.resource_mut<Track>() = Track{};
    *world.resource_mut<LaunchTicks>() = LaunchTicks{};
}

// The boss, posed by its look into the boss slots.
void update_boss_slots(engine::SystemCtx& ctx) {
    render_chefes::update_boss_slots(ctx, ctx.world().resource<Track>().boss);
}

void plugin(engine::App& app) {
    engine::World& world = app.world();
    // Each resource goes in only when absent, so a value already in the world is kept.
    if (!world.contains_resource<Scene>()) world.insert_resource(Scene{});
    if (!world.contains_resource<Track>()) world.insert_resource(Track{});
    if (!world.contains_resource<LaunchTicks>()) world.insert_resource(LaunchTicks{});
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_campaign_render>());
    // Recording comes before the fixed step, so during drawing Track holds the old position and
    // the match the new one, and the sprites blend between the two.
    app.add_systems(engine::FixedPreUpdate,
                    system<&record_campaign_track>().run_if(&local_match_condition));
    // The inner chains keep their order too, so the twenty-four run strictly one after another.
    // The launchers of bits, such as the afterimages and the front debris, come before
    // update_campaign_bits. Outside InMatch, or without a Match resource, none of them runs.
    app.add_systems(
        engine::Update,
        engine::chain(
            system<&spawn_campaign_sprite_pools>(), system<&update_enemy_sprites>(),
            system<&update_campaign_miners>(), system<&update_downed_sos>(),
            system<&update_wave_marks>(), system<&update_enemy_stars>(),
            system<&spawn_enemy_afterimages>(), system<&update_boss_slots>(),
            system<&update_warn_tiles>(), system<&update_ray_tiles>(),
            system<&update_grease_marks>(),
            engine::chain(system<&update_spider_marks>(), system<&update_foe_marks>(),
                          system<&update_riders>(), system<&spawn_enemy_front_debris>()),
            system<&update_campaign_rocks>(), system<&update_campaign_marks>(),
            engine::chain(system<&update_exit_hatch>(), system<&update_campaign_exit_arrow>()),
            system<&update_door_sparks>(), system<&spawn_campaign_event_effects>(),
            system<&update_campaign_poofs>(), system<&update_campaign_bits>(),
            system<&feed_campaign_lights>())
            .in_set<render::RenderSet>()
            .after<&camera::follow_camera_target>()
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::render_campaign
