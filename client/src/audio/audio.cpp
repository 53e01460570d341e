// The audio module's plugin: messages, resources, sound types and the order of its systems.
#include "client/src/audio/audio.hpp"

#include "client/src/audio/pcm.hpp"
#include "client/src/audio/sfx.hpp"
#include "client/src/audio/sound_bank.hpp"
#include "client/src/audio/synth.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {

void plugin(dunavrel_engine::App& app) {
    using namespace dunavrel_engine;
    app.add_message<PlaySfx>();
    app.add_message<PlaySfxAt>();
    app.add_message<PlaySfxPitched>();
    app.add_message<PlayVoice>();
    app.add_message<PlayEmoteSfx>();
    app.add_message<PlaySynth>();

    app.init_resource<MusicOverride>();
    app.init_resource<Playlist>();
    app.init_resource<MatchMusic>();
    app.init_resource<MusicDuck>();

    app.require_plugins<&dunavrel_engine::audio::audio_plugin>();
    dunavrel_engine::audio::add_audio_source<Pcm>(app);

    app.add_systems(PreStartup, system<&load_sound_bank>());
    app.add_systems(Startup, system<&spawn_audio_listener>());
    app.add_systems(Update, system<&preload_sounds>());
    // The players run after every sender of the chain, so a frame's requests play in it.
    app.add_systems(Update, chain(system<&play_sfx>(), system<&play_synth>()));
}

}  // namespace dunavrel_client::audio
