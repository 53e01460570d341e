// The enemies riding the mine trolleys, drawn on the rider sprites with their riding loop; one
// about to jump off shakes sideways every other tick.
#include "client/src/match/render_campaign/draw.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// An enemy about to jump still counts as a rider, so it stays on the trolley until its state
// changes again.
bool riding(const core::Enemy& e) {
    return core::enemy_in(e.state, core::EnemyState::Riding) ||
           core::enemy_in(e.state, core::EnemyState::JumpWarn);
}

}  // namespace

void update_riders(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const Track& track = world.resource<Track>();
    const float alpha = inputs::alpha(world);
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    // Riders are packed in list order, so slot n shows the nth rider of this frame and not a fixed
    // enemy. Riders beyond RIDER_SLOTS are left out. Entries from count on stay null and are not
    // read, because the slot test below returns first.
    std::array<const core::Enemy*, RIDER_SLOTS> riders{};
    size_t count = 0;
    for (const core::Enemy& e : level->enemies)
        if (riding(e) && count < riders.size()) riders[count++] = &e;
    world.query<const Rider, Sprite, Transform, Visibility>().each(
        [&](const Rider& r, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            if (r.slot >= count) return draw::show(v, false);
            const core::Enemy& e = *riders[r.slot];
            // The earlier position is looked up by serial, since a slot can change its enemy
            // between frames.
            const draw::Point p = draw::blended_point(draw::recorded(track.enemies, e.serial),
                                                      FixedXY{e.x, e.y}, alpha);
            float x = draw::snap(p[0]);
            const float y = draw::snap(p[1] - 4.0f);
            if (core::enemy_in(e.state, core::EnemyState::JumpWarn) && e.age % 2 == 0) x += 1.0f;
            // Six pictures of five ticks each: age 12 gives picture 2, and age 30 starts again at
            // 0.
            sprites::set_sprite_frame(game_assets, sprite, assets::STOWAWAY_RIDE[e.age / 5 % 6]);
            // The depth is 10 - y/8192 and leaves out the 6 units of lift, so a rider lower on the
            // screen is drawn in front.
            draw::move_to(t, {x, y + 6.0f, y * -0.00012207031f + 10.0f + 0.002f});
            draw::show(v, true);
        });
}

}  // namespace dunavrel_client::render_campaign
