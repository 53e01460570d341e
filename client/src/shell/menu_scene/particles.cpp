// The logo's sparks and the stage's embers, each stream on its own clock so that the long-run
// rate is one particle per period whatever the frame rate. The clocks run every frame, but what
// they owe is released only in the first frame of each of the menus' pulse steps, in which the
// particles move on too: the frames between show the same picture.
#include <optional>

#include "client/src/shell/menu_scene/inputs.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::menu_scene {

namespace render = dunavrel_engine::render;

namespace {

// Kept for the program's life; the counts wrap.
struct MenuParticleClocks {
    float spark_clock = 0.0f;
    uint32_t spark_count = 0;
    float ember_clock = 0.0f;
    uint32_t ember_count = 0;
    // The pulse step of the last frame the streams ran in; unset before the first.
    std::optional<float> step;
};

void spawn_ember(dunavrel_engine::Commands& commands, const assets::GameAssets& assets,
                 const EmberDraw& d) {
    const std::array<float, 3> c = d.colour;
    render::Sprite sprite = assets::atlas_sprite(assets, d.sprite);
    // Unseen until the effects first colour it.
    sprite.color = {c[0], c[1], c[2], 0.0f};
    fx::Particle p;
    p.pos = {d.point[0], d.point[1]};
    p.vel = {d.velocity[0], d.velocity[1]};
    p.accel = {0.0f, 3.5f};
    p.color_from = {0.85f * c[0], 0.85f * c[1], 0.85f * c[2], 0.68f};
    p.color_to = {0.35f * c[0], 0.35f * c[1], 0.45f * c[2], 0.0f};
    p.scale_from = 0.8f;
    p.scale_to = 0.25f;
    p.drag = 0.6f;
    p.life = d.life;
    p.fade_in = 0.4f;
    p.step_rate = inputs::STEPS_PER_SEC;
    commands.spawn(
        sprite,
        render::Transform::from_xyz(snap_quarter(d.point[0]), snap_quarter(d.point[1]), 10.0f), p,
        dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::Menu});
}

}  // namespace

void spawn_menu_particles(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* assets = world.get_resource<assets::GameAssets>();
    if (assets == nullptr) return;
    const uint8_t effects = inputs::effects(world);
    if (!inputs::home(world) || effects == 0) return;
    MenuParticleClocks& clocks = ctx.local<MenuParticleClocks>();
    const float dt = inputs::delta_secs(world);
    const float t = inputs::elapsed_secs(world);
    clocks.spark_clock += dt;
    clocks.ember_clock += dt;
    // What the clocks owe waits for the first frame of the next step.
    const float step = inputs::step_time(t);
    if (clocks.step == step) return;
    clocks.step = step;
    const StageCanvas c = inputs::canvas(world);
    const uint32_t ms = to_u32(t * 1000.0f);
    dunavrel_engine::Commands commands = ctx.commands();

    const float spark_period = effects == 2 ? 0.035f : 0.09f;
    // From the logo as it is drawn in this step.
    const std::array<float, 2> at = logo_place(c, step).spark_point();
    while (clocks.spark_clock > spark_period) {
        clocks.spark_clock -= spark_period;
        ++clocks.spark_count;
        spawn_menu_spark(commands, *assets, (7919u * clocks.spark_count) ^ ms, at[0], at[1]);
    }

    const float ember_period = effects == 2 ? 0.14f : 0.34f;
    while (clocks.ember_clock > ember_period) {
        clocks.ember_clock -= ember_period;
        ++clocks.ember_count;
        spawn_ember(commands, *assets, ember_draw(clocks.ember_count, ms, c));
    }
}

}  // namespace dunavrel_client::menu_scene
