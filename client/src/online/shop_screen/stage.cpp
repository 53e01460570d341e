// The stage routine of a card's look figure: standing, running, then a flourish, six seconds a
// loop, every figure on the same clock.
#include <cmath>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;

namespace {

constexpr float ROUTINE_SECS = 6.0f;
constexpr float RUN_FROM = 2.4f;
constexpr float FLOURISH_FROM = 4.4f;

// The whole frames of `rate` a second in `secs`, none below zero.
uint64_t frames_in(float rate, float secs) {
    const float f = std::floor(rate * secs);
    return f > 0.0f ? static_cast<uint64_t>(f) : 0;
}

}  // namespace

uint64_t stage_offset(float t) {
    float h = std::fmod(t, ROUTINE_SECS);
    if (h < 0.0f) h += ROUTINE_SECS;
    if (h < RUN_FROM) return frames_in(6.5f, h) % 8;
    if (h < FLOURISH_FROM) return 8 + frames_in(12.5f, h - RUN_FROM) % 8;
    return 54 + frames_in(9.5f, h - FLOURISH_FROM) % 6;
}

void animate_shop_stage(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* clock = world.get_resource<engine::RealTime>();
    const float t = clock != nullptr ? engine::secs_f32(clock->elapsed) : 0.0f;
    const uint64_t offset = stage_offset(t);
    const assets::GameAssets& pages =
        assets::game_or_empty(world.get_resource<assets::GameAssets>());
    world.query<const Stage, engine::ui::ImageNode>().each(
        [&](const Stage& stage, engine::Mut<engine::ui::ImageNode> image) {
            const uint64_t sprite = stage.base + offset;
            if (assets::atlas_image_stale(pages, image.get(), sprite))
                assets::set_atlas_image(pages, *image, sprite);
        });
}

}  // namespace dunavrel_client::shop_screen
