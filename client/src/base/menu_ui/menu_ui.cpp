// The pulse and the frame animation of the menus' pictures.
#include "client/src/base/menu_ui/menu_ui.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/inputs.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/still_wake.hpp"

namespace dunavrel_client::menu_ui {
namespace {

namespace ui = dunavrel_engine::ui;

float frame_secs(dunavrel_engine::SystemCtx& ctx) {
    return dunavrel_engine::secs_f32(ctx.resource<dunavrel_engine::FrameTime>().elapsed);
}

// fps x t as a whole count, saturating at both ends.
uint64_t saturating_count(float v) {
    if (!(v > 0.0f)) return 0;                        // negative, zero and NaN
    // This power of two is exact as a float. The test must come before the cast, because
    // converting a float outside the range of uint64_t is undefined.
    constexpr float LIMIT = 18446744073709551616.0f;  // 2^64
    if (v >= LIMIT) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(v);
}

}  // namespace

// With 8 steps a second, t = 1.30 gives floor(10.4) / 8 = 1.25.
float pulse_step_time(float t) {
    return std::floor(t * PULSE_STEPS) / PULSE_STEPS;
}

// At t = 1.30 and rate 8 the next step is 11 / 8 = 1.375, so 0.075 s remain; exactly on a step the
// answer is a whole step, 0.125 s. Infinity stands for no next step.
float secs_to_next_step(float t, float rate) {
    if (!(rate > 0.0f) || !std::isfinite(t)) return std::numeric_limits<float>::infinity();
    // Rounding can put the difference just below zero, hence the lower bound.
    return std::max((std::floor(t * rate) + 1.0f) / rate - t, 0.0f);
}

void wake_within(dunavrel_engine::World& world, float seconds) {
    if (auto wake = world.get_resource_mut<dunavrel_engine::window::StillWake>())
        wake.bypass().wake_within(seconds);
}

float pulse_brightness(float t) {
    const float s = pulse_step_time(t);
    // Taking the absolute value folds the sine's negative half upwards, so the pulse repeats about
    // every 0.98 s (pi / 3.2) and stays at or above 0.82.
    return std::fabs(std::sin(s * 3.2f)) * 0.18f + 0.82f;
}

// With first 10, 4 frames and 8 fps, t = 1.30 counts 10 frames; 10 % 4 = 2 gives index 12.
uint64_t anim_frame(const UiAnim& anim, float t) {
    const uint64_t k = saturating_count(anim.fps * t);
    // At least 1, so the modulo below cannot divide by zero.
    const uint64_t frames = anim.frames > 0 ? anim.frames : 1;
    return uint64_t{anim.first} + k % frames;
}

void pulse_ui(dunavrel_engine::SystemCtx& ctx) {
    const float g = pulse_brightness(frame_secs(ctx));
    const auto colour = dunavrel_engine::render::LinearColor::srgb(g, g, g, 1.0f);
    bool pulsing = false;
    for (auto [e, image] : ctx.query<ui::ImageNode>().with<Pulse>()) {
        image.set_if_neq(&ui::ImageNode::color, colour);
        pulsing = true;
    }
    // Asks for a wake-up only if an image pulses; otherwise a still menu would be redrawn for
    // nothing.
    if (pulsing) wake_within(ctx.world(), secs_to_next_step(frame_secs(ctx), PULSE_STEPS));
}

void animate_ui_images(dunavrel_engine::SystemCtx& ctx) {
    const assets::GameAssets* game = inputs::game_assets(ctx.world());
    if (game == nullptr) return;
    const float t = frame_secs(ctx);
    // Gathers the earliest frame change of all the animations, so one wake-up serves them all. It
    // stays infinite when no image has more than one frame.
    float next = std::numeric_limits<float>::infinity();
    for (auto [e, anim, image] : ctx.query<const UiAnim, ui::ImageNode>()) {
        if (anim.frames > 1) next = std::min(next, secs_to_next_step(t, anim.fps));
        const uint64_t frame = anim_frame(anim, t);
        // The stale test first, so that an image showing its frame is not marked changed.
        if (assets::atlas_image_stale(*game, image.get(), frame))
            assets::set_atlas_image(*game, *image, frame);
    }
    wake_within(ctx.world(), next);
}

void plugin(dunavrel_engine::App& app) {
    using common::AppState;
    namespace engine = dunavrel_engine;
    // Outside these two states a `Pulse` image keeps the last colour written to it.
    app.add_systems(engine::Update,
                    engine::system<&pulse_ui>().run_if(engine::any_of(
                        engine::in_state(AppState::Menu), engine::in_state(AppState::Editor))));
    app.add_systems(engine::Update, engine::system<&animate_ui_images>());
}

}  // namespace dunavrel_client::menu_ui
