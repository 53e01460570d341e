// The audio plugin: output set-up, voice start, per-frame control and end of players.
#include "engine/src/audio/audio_plugin.hpp"

#include "engine/src/app/time.hpp"
#include "engine/src/audio/native_log.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::audio {
namespace {

// Runs the game-thread side of audio: each PostUpdate it gathers ended voices, turns changed sinks
// and positions into mixer requests, then submits them. Requests, including those from starting a
// voice or removing a sink, wait in the mixer's outbox, so submitting comes last in the chain. The
// functions share the AudioOutput resource. Without a device, the submit step also runs the mixer
// itself, so voices still advance and end.
constexpr size_t SILENT_CHUNK_FRAMES = 1024;

// With the default ears, a voice at x = 3 is 4 units from the left ear and 2 from the right,
// giving gains of 1/16 and 1/4.
EarGains gains_at(World& world, const AudioPosition& p) {
    SpatialListener ears;
    if (auto listener = world.query<const SpatialListener>().single())
        ears = std::get<1>(*listener);
    const float at[3] = {p.x, p.y, p.z};
    return spatial_gains(at, ears.left_ear, ears.right_ear);
}

// A sink marked finished has no voice left to stop. In Despawn and Remove modes the flag is never
// set, so a stop goes out for an ended voice; the mixer ignores ids it cannot find.
void stop_removed_sink(Trigger<OnRemove<AudioSink>>& trigger, SystemCtx& ctx) {
    auto out = ctx.get_resource_mut<AudioOutput>();
    const AudioSink* sink = ctx.world().get<AudioSink>(trigger.target());
    if (!out || sink == nullptr || sink->finished) return;
    out.bypass().mixer->stop(sink->voice);
}

}  // namespace

// The id is valid at once, though the mixer sees the voice only after the next submit. A muted
// voice plays at volume 0, so it still advances and ends. A spatial one without a position sits at
// the origin.
VoiceId start_voice(World& world, std::unique_ptr<Source> source, const PlaybackSettings& settings,
                    const AudioPosition* position) {
    VoiceParams params;
    params.volume = settings.muted ? 0.0f : settings.volume;
    params.speed = settings.speed;
    params.looping = settings.mode == PlaybackMode::Loop;
    params.paused = settings.paused;
    if (settings.spatial) {
        const EarGains g = gains_at(world, position != nullptr ? *position : AudioPosition{});
        params.left = g.left;
        params.right = g.right;
    }
    auto out = world.resource_mut<AudioOutput>();
    return out.bypass().mixer->play(std::move(source), params);
}

void end_player(Commands& commands, Entity e, PlaybackMode mode, Mut<AudioSink>& sink) {
    switch (mode) {
        case PlaybackMode::Despawn:
            commands.entity(e).despawn();
            break;
        case PlaybackMode::Remove:
            commands.entity(e).remove<AudioSink>();
            break;
        case PlaybackMode::Once:
        case PlaybackMode::Loop:
            // A loop ends only when its source cannot start again.
            sink->finished = true;
            break;
    }
}

// The list is replaced each frame, so an id must be handled before the next call. Sorting is
// required by the binary search in `has_finished`.
void collect_finished_voices(SystemCtx& ctx) {
    auto out = ctx.resource_mut<AudioOutput>();
    AudioOutput& o = out.bypass();
    o.finished = o.mixer->take_finished();
    std::sort(o.finished.begin(), o.finished.end());
}

void sync_audio_sinks(SystemCtx& ctx) {
    auto out = ctx.resource_mut<AudioOutput>();
    Mixer& mixer = *out.bypass().mixer;
    // A change does not tell which field was written, so all three values are sent.
    for (auto [e, sink] : ctx.query<const AudioSink>().changed<AudioSink>()) {
        if (sink.finished) continue;
        mixer.set_volume(sink.voice, sink.volume);
        mixer.set_speed(sink.voice, sink.speed);
        mixer.set_voice_paused(sink.voice, sink.paused);
    }
    for (auto [e, sink, settings, position] :
         ctx.query<const AudioSink, const PlaybackSettings, const AudioPosition>()
             .changed<AudioPosition>()) {
        if (sink.finished || !settings.spatial) continue;
        const EarGains g = gains_at(ctx.world(), position);
        mixer.set_gains(sink.voice, g.left, g.right);
    }
}

void submit_audio(SystemCtx& ctx) {
    auto out = ctx.resource_mut<AudioOutput>();
    AudioOutput& o = out.bypass();
    o.mixer->submit();
    // With a device, its callback already runs the mixer, and the command channel allows one
    // consumer only.
    if (!o.silent()) return;
    const RealTime* time = ctx.get_resource<RealTime>();
    // A negative delta would become a huge unsigned frame count in the cast below.
    if (time == nullptr || time->delta.count() <= 0) return;
    // Whole frames of this frame's real time; the rest carries over so nothing drifts.
    const uint64_t total =
        static_cast<uint64_t>(time->delta.count()) * o.mixer->output_rate() + o.silent_remainder;
    // At 44100 Hz, 16 ms gives 705.6 frames: 705 run now and 600,000,000 is carried, so the next
    // 16 ms runs 706.
    uint64_t frames = total / 1'000'000'000ULL;
    o.silent_remainder = total % 1'000'000'000ULL;
    o.silent_buffer.resize(SILENT_CHUNK_FRAMES * 2);
    while (frames > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(frames, SILENT_CHUNK_FRAMES));
        o.mixer->run_unheard(o.silent_buffer.data(), n);
        frames -= n;
    }
}

void audio_plugin(App& app) {
    World& world = app.world();
    const OutputConfig config =
        world.get_resource<OutputConfig>() ? *world.get_resource<OutputConfig>() : OutputConfig{};
    AudioOutput output;
    // The mixer lives on the heap, so the device's pointer to it survives moving `output` into the
    // world.
    output.mixer = std::make_unique<Mixer>(config.sample_rate);
    route_native_logs();
    auto device = AudioDevice::open(*output.mixer, config);
    const auto log = logger("dunavrel_engine::audio");
    if (device) {
        log->info("audio output through {}", (*device)->driver());
        output.device = std::move(*device);
    } else {
        log->warn("{}; the game runs silent", device.error().reason);
    }
    world.insert_resource(std::move(output));
    world.add_observer(&stop_removed_sink);

    // Systems from `add_audio_source` run between the first two, so a voice started this frame is
    // also submitted this frame.
    app.add_systems(PostUpdate, chain(system<&collect_finished_voices>(),
                                      system<&sync_audio_sinks>(), system<&submit_audio>())
                                    .in_set<AudioPlayback>());
}

}  // namespace dunavrel_engine::audio
