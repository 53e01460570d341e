// The frame-rate governor: four-second windows of measured frames, and on two slow windows in a
// row one step down: the scene's render scale first, then (on touch) the effects and resolution
// settings, which settings.json keeps.
#include "client/src/match/touch/inputs.hpp"
#include "client/src/match/touch/touch.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
using settings::EffectsLevel;
using settings::ResolutionPreset;

// The start (loading, the first screen) is never measured.
constexpr float SETTLE_SECS = 12.0f;
// A frame this long is a hitch or a load, not the device's pace.
constexpr float HITCH_SECS = 0.25f;
constexpr float WINDOW_SECS = 4.0f;
constexpr float SLOW_FPS = 28.0f;
constexpr uint32_t SLOW_WINDOWS = 2;
constexpr uint8_t COARSEST_RENDER_SCALE = 2;

}  // namespace

bool GovernorWindow::measure(float elapsed, float dt) {
    if (elapsed < SETTLE_SECS) return false;
    if (dt > HITCH_SECS) {
        window_time = 0.0f;
        window_frames = 0;
        return false;
    }
    window_time += dt;
    ++window_frames;
    if (window_time < WINDOW_SECS) return false;
    const float fps = static_cast<float>(window_frames) / window_time;
    slow_windows = fps < SLOW_FPS ? slow_windows + 1 : 0;
    window_time = 0.0f;
    window_frames = 0;
    if (slow_windows < SLOW_WINDOWS) return false;
    slow_windows = 0;
    return true;
}

bool lower_touch_quality(settings::Settings& s) {
    const bool rich = s.effects == EffectsLevel::High;
    if (!s.resolution) {
        if (rich) {
            s.effects = EffectsLevel::Low;
            s.resolution = ResolutionPreset::High;
        } else {
            s.resolution = ResolutionPreset::Medium;
        }
        return true;
    }
    if (rich) {
        s.effects = EffectsLevel::Low;
        return true;
    }
    switch (*s.resolution) {
        case ResolutionPreset::High:
            s.resolution = ResolutionPreset::Medium;
            return true;
        case ResolutionPreset::Medium:
            s.resolution = ResolutionPreset::Low;
            return true;
        case ResolutionPreset::Low:
            break;
    }
    if (s.effects == EffectsLevel::Low) {
        s.effects = EffectsLevel::Minimal;
        return true;
    }
    return false;
}

void auto_lower_quality(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (inputs::quality_fixed(world)) return;
    const auto* time = world.get_resource<engine::RealTime>();
    if (time == nullptr) return;
    GovernorWindow& window = ctx.local<GovernorWindow>();
    const float elapsed = static_cast<float>(time->elapsed_secs_f64());
    if (!window.measure(elapsed, time->delta_secs())) return;
    if (inputs::render_scale(world) < COARSEST_RENDER_SCALE) {
        inputs::raise_render_scale(world);
        return;
    }
    if (!inputs::touch_mode(world)) return;
    auto s = world.get_resource_mut<settings::Settings>();
    if (!s) return;
    settings::Settings lowered = s.get();
    if (lower_touch_quality(lowered)) s.set_if_neq(std::move(lowered));
}

}  // namespace dunavrel_client::touch
