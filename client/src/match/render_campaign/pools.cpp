// The campaign's fixed sprite pools: 524 hidden sprites spawned once per stay in a match, the
// first frame it has a campaign part, each tagged with its pool's marker and slot.
#include "client/src/match/render_campaign/inputs.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

constexpr engine::DespawnOnExit<common::AppState> MATCH_SCOPED{common::AppState::InMatch};

struct Spawner {
    engine::Commands& commands;
    const assets::GameAssets& game_assets;

    template <class Marker>
    void one(Marker marker, uint64_t picture, bool centred) {
        Sprite sprite = assets::atlas_sprite(game_assets, picture);
        sprite.anchor = centred ? er::anchor::CENTER : er::anchor::BOTTOM_CENTER;
        commands.spawn(sprite, Transform::from_xyz(0.0f, 0.0f, 0.0f), Visibility::Hidden, marker,
                       MATCH_SCOPED);
    }
    template <class Marker>
    void pool(size_t n, uint64_t picture, bool centred = false) {
        for (size_t k = 0; k < n; ++k) one(Marker{k}, picture, centred);
    }
};

// The placeholder pictures of the pools that later steps fill.
constexpr uint64_t WAVE_MARK = 2780, DOOR_SPARK = 2657, WARN_TILE = 2694, RAY_TILE = 2986,
                   GREASE_TILE = 3038, SLIDE_MARK = 3041, SPIDER_MARK = 3124, FOE_MARK = 3271,
                   ROCK = 2693, MARK = 2688, EXIT_HATCH = 2664, EXIT_ARROW = 10511;

}  // namespace

void spawn_campaign_sprite_pools(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (world.resource<Scene>().pools_spawned || inputs::level(world) == nullptr) return;
    world.resource_mut<Scene>()->pools_spawned = true;
    engine::Commands commands = ctx.commands();
    Spawner s{commands, inputs::game_assets(world)};
    // The shadows are drawn about their centre: the atlas's blob lies in the middle of its
    // picture, so that the blob's centre is where the shade stands, under the feet.
    const uint64_t shade = assets::BLOB_SHADOWS[1], star = assets::STUN_STARS[0],
                   bubble = assets::CAPTIVE_BUBBLE[0];
    for (size_t i = 0; i < ENEMY_SLOTS; ++i) {
        s.one(EnemyBody{i}, assets::MOLE_WALK[0], false);
        s.one(EnemyShade{i}, shade, true);
        s.one(EnemyStar{i, 0}, star, true);
        s.one(EnemyStar{i, 1}, star, true);
    }
    for (size_t i = 0; i < MINER_SLOTS; ++i) {
        s.one(MinerBody{i}, assets::CAPTIVE_WALK[0], false);
        s.one(MinerShade{i}, shade, true);
        s.one(MinerBubble{i}, bubble, true);
        s.one(MinerStar{i, 0}, star, true);
        s.one(MinerStar{i, 1}, star, true);
    }
    s.pool<DownedSos>(4, bubble, true);
    s.pool<WaveMark>(24, WAVE_MARK);
    s.pool<DoorSpark>(4, DOOR_SPARK, true);
    s.pool<WarnTile>(110, WARN_TILE);
    s.pool<RayTile>(48, RAY_TILE);
    s.pool<GreaseTile>(64, GREASE_TILE);
    s.pool<SlideMark>(4, SLIDE_MARK);
    s.pool<SpiderMark>(24, SPIDER_MARK);
    s.pool<FoeMark>(48, FOE_MARK);
    s.pool<Rider>(RIDER_SLOTS, assets::STOWAWAY_RIDE[0]);
    s.pool<Rock>(12, ROCK);
    s.pool<Mark>(4, MARK);
    s.pool<ExitHatch>(4, EXIT_HATCH);
    s.pool<ExitArrow>(2, EXIT_ARROW);
    s.pool<render_chefes::BossSlot>(render_chefes::BOSS_SLOTS, assets::BLOB_SHADOWS[0]);
}

}  // namespace dunavrel_client::render_campaign
