// The audio plugin: the output resource, audio players as components, their start, per-frame
// control and end, and the registration of playable sound types.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/audio/device.hpp"
#include "engine/src/audio/mixer.hpp"

namespace dunavrel_engine::audio {

enum class PlaybackMode : uint8_t {
    Once,     // play to the end and keep the entity (its sink reports `finished`)
    Loop,     // start again at the end, forever
    Despawn,  // despawn the entity at the end
    Remove,   // take the player, its settings and sink off the entity at the end
};

// How a player plays; read once, when it starts. Later changes go through `AudioSink`.
struct PlaybackSettings {
    PlaybackMode mode = PlaybackMode::Once;
    float volume = 1.0f;  // linear factor
    float speed = 1.0f;   // playback speed (pitch and duration together)
    bool paused = false;
    bool muted = false;
    // Placed by the entity's `AudioPosition` against the `SpatialListener`'s ears.
    bool spatial = false;
};

// Plays `sound` on the entity: T is a sound type registered with `add_audio_source<T>`, which
// makes a fresh `Source` for every player (`std::unique_ptr<Source> T::make_source() const`).
// The player shares the sound; nothing is copied.
template <class T>
struct AudioPlayer {
    std::shared_ptr<const T> sound;
};

// Where a spatial voice sounds, in world units.
struct AudioPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The ears every spatial voice is heard with (world positions). Without a listener the ears
// are at x = -1 and x = +1.
struct SpatialListener {
    float left_ear[3] = {-1.0f, 0.0f, 0.0f};
    float right_ear[3] = {1.0f, 0.0f, 0.0f};
};

// Added when a player starts. Writing `volume`, `speed` or `paused` changes the playing voice
// at the end of the frame; `finished` turns true when a `Once` player has ended.
struct AudioSink {
    VoiceId voice = 0;
    float volume = 1.0f;
    float speed = 1.0f;
    bool paused = false;
    bool finished = false;
};

// The output: the mixer and its device. Without a device (none found, or it failed to open)
// the game runs silent and the mixer is run on the game thread, in step with real time, so
// that voices still end when they would have.
struct AudioOutput {
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioDevice> device;  // declared after the mixer: closed before it goes
    std::vector<VoiceId> finished;        // voices that ended, reported this frame (sorted)
    uint64_t silent_remainder = 0;        // ns x rate not yet mixed in silent mode
    std::vector<float> silent_buffer;

    bool silent() const { return !device; }
    bool has_finished(VoiceId id) const {
        return std::binary_search(finished.begin(), finished.end(), id);
    }
};

// The PostUpdate set of the audio playback systems.
struct AudioPlayback {};

// Opens the output as an `OutputConfig` resource asks (defaults otherwise), logs once when
// there is no device, inserts `AudioOutput` and adds the playback systems. Stopping an entity's
// voice is taking its `AudioSink` away (or despawning it).
void audio_plugin(App& app);

// PostUpdate, in AudioPlayback: gathers the voices that ended.
void collect_finished_voices(SystemCtx& ctx);
// PostUpdate, in AudioPlayback: applies sink and position changes to the voices.
void sync_audio_sinks(SystemCtx& ctx);
// PostUpdate, in AudioPlayback, last: hands the frame's requests to the mixer (and runs the
// mixer for the frame's real time when silent).
void submit_audio(SystemCtx& ctx);

// Starts a voice for `settings` and `sound` (used by the start systems).
VoiceId start_voice(World& world, std::unique_ptr<Source> source, const PlaybackSettings& settings,
                    const AudioPosition* position);
// What happens to an entity whose voice ended, as its mode says.
void end_player(Commands& commands, Entity e, PlaybackMode mode, Mut<AudioSink>& sink);

template <class T>
void start_audio_players(SystemCtx& ctx) {
    if (ctx.get_resource<AudioOutput>() == nullptr) return;
    auto commands = ctx.commands();
    for (auto [e, player, settings] :
         ctx.query<const AudioPlayer<T>, const PlaybackSettings>().template without<AudioSink>()) {
        if (!player.sound) continue;
        const VoiceId id = start_voice(ctx.world(), player.sound->make_source(), settings,
                                       ctx.world().template get<AudioPosition>(e));
        commands.entity(e).insert(AudioSink{id, settings.muted ? 0.0f : settings.volume,
                                            settings.speed, settings.paused, false});
    }
}

template <class T>
void clean_finished_players(SystemCtx& ctx) {
    const AudioOutput* out = ctx.get_resource<AudioOutput>();
    if (out == nullptr || out->finished.empty()) return;
    auto commands = ctx.commands();
    for (auto [e, player, settings, sink] :
         ctx.query<const AudioPlayer<T>, const PlaybackSettings, AudioSink>()) {
        if (sink->finished || !out->has_finished(sink->voice)) continue;
        if (settings.mode == PlaybackMode::Remove) {
            commands.entity(e).template remove<AudioPlayer<T>>();
            commands.entity(e).template remove<PlaybackSettings>();
        }
        end_player(commands, e, settings.mode, sink);
    }
}

// Makes T playable: adds its start and clean-up systems to PostUpdate, in AudioPlayback.
template <class T>
void add_audio_source(App& app) {
    app.add_systems(PostUpdate, system<&clean_finished_players<T>>()
                                    .template in_set<AudioPlayback>()
                                    .template after<&collect_finished_voices>()
                                    .template before<&sync_audio_sinks>());
    app.add_systems(PostUpdate, system<&start_audio_players<T>>()
                                    .template in_set<AudioPlayback>()
                                    .template after<&clean_finished_players<T>>()
                                    .template before<&sync_audio_sinks>());
}

}  // namespace dunavrel_engine::audio
