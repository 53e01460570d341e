// Advancing the clocks once a frame, and the time plugins.
#include "engine/src/app/time.hpp"

#include <algorithm>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine {

// Takes one raw delta per frame, from the steady clock or a manual value, and advances real and
// frame time by it. Sums stay in integer nanoseconds; seconds are derived only on request. The
// plugins choose the source, and update_time reads its kind anew each frame, so it can be switched
// later.
float secs_f32(Duration d) {
    const int64_t ns = d.count();
    return static_cast<float>(ns / 1'000'000'000) +
           static_cast<float>(ns % 1'000'000'000) / 1'000'000'000.0f;
}

double secs_f64(Duration d) {
    // Both operators truncate toward zero, so negative durations add up too: -1.5 s becomes -1 +
    // -0.5.
    const int64_t ns = d.count();
    return static_cast<double>(ns / 1'000'000'000) +
           static_cast<double>(ns % 1'000'000'000) / 1'000'000'000.0;
}

void update_time(SystemCtx& ctx) {
    World& world = ctx.world();
    TimeSource& source = world.resource_mut<TimeSource>().bypass();
    Duration raw{0};
    if (source.kind == TimeSource::Kind::Manual) {
        raw = source.manual_delta;
    } else {
        const auto now = std::chrono::steady_clock::now();
        if (source.last_instant)
            raw = std::chrono::duration_cast<Duration>(now - *source.last_instant);
        source.last_instant = now;
    }
    Mut<RealTime> real = world.resource_mut<RealTime>();
    real->delta = raw;
    real->elapsed += raw;
    Mut<FrameTime> frame = world.resource_mut<FrameTime>();
    // After a 2 s stall with the default cap, real time moves 2 s but frame time 0.25 s. The
    // difference is dropped, not caught up later.
    frame->delta = frame.get().paused ? Duration{0} : std::min(raw, frame.get().max_delta);
    frame->elapsed += frame.get().delta;
}

namespace {
void install_clocks(App& app, TimeSource source) {
    app.insert_resource(source);
    app.init_resource<RealTime>();
    app.init_resource<FrameTime>();
    app.init_resource<FixedTime>();
    app.add_systems(First, system<&update_time>());
}
}  // namespace

void time_plugin(App& app) {
    // Both plugins add update_time, so having both would advance the clocks twice a frame; the one
    // already present wins.
    if (app.has_plugin(&manual_time_plugin)) {
        logger("dunavrel_engine::app")->warn("time_plugin: manual time is in use; refused");
        return;
    }
    install_clocks(app, TimeSource{});
}

void manual_time_plugin(App& app) {
    if (app.has_plugin(&time_plugin)) {
        logger("dunavrel_engine::app")->warn("manual_time_plugin: clock time is in use; refused");
        return;
    }
    install_clocks(app, TimeSource{TimeSource::Kind::Manual, FIXED_TIMESTEP, std::nullopt});
}

void use_fixed_step(World& world) {
    if (auto source = world.get_resource_mut<TimeSource>()) {
        source->kind = TimeSource::Kind::Manual;
        source->manual_delta = FIXED_TIMESTEP;
    }
}

void update_by(App& app, Duration delta) {
    Mut<TimeSource> source = app.world().resource_mut<TimeSource>();
    DUNAVREL_ENGINE_CHECK(source.get().kind == TimeSource::Kind::Manual,
                          "update_by needs manual time");
    // Must be set before the update, since update_time reads it during that frame.
    source.bypass().manual_delta = delta;
    app.update();
}

}  // namespace dunavrel_engine
