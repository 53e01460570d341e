// The audio module's plugin: messages, resources, sound types and the order of its systems.
#include "client/src/match/audio/audio.hpp"

#include "client/src/base/common/common.hpp"
#include "client/src/match/audio/ambience.hpp"
#include "client/src/match/audio/events.hpp"
#include "client/src/match/audio/music.hpp"
#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sfx.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "client/src/match/audio/synth.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {

void plugin(dunavrel_engine::App& app) {
    using namespace dunavrel_engine;
    dunavrel_client::common::declare_seam<BossCueSound>(app, "audio");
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
    // The music plays the compressed streams as they are.
    dunavrel_engine::audio::add_audio_source<dunavrel_engine::audio::OggAudio>(app);

    app.add_systems(PreStartup, system<&load_sound_bank>());
    app.add_systems(Startup, system<&spawn_audio_listener>());
    // The menus play a handful of sounds, decoded as each is first played; a match, the map
    // editor and the campaign map decode the rest ahead, one a frame, so that a blast's first
    // sound does not wait for its decoding.
    app.add_systems(Update, system<&preload_sounds>().run_if(
                                not_(in_state(dunavrel_client::common::AppState::Menu))));
    // One chain: the senders first, so a frame's requests play in it; the effects lower the
    // music before the music player applies it.
    app.add_systems(Update, chain(system<&play_event_sounds>(), system<&play_event_synth>(),
                                  system<&play_zone_sounds>(), system<&play_map_ambience>(),
                                  system<&play_sfx>(), system<&play_synth>(),
                                  system<&choose_match_music>(), system<&play_music>()));
}

}  // namespace dunavrel_client::audio
