// Playback of voice lines, emote sounds and synthesized clips.
#include "client/src/match/audio/synth.hpp"

#include <utility>
#include <vector>

#include "client/src/match/audio/inputs.hpp"
#include "client/src/match/audio/sfx.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;

// Turns each frame's voice, emote and synth messages into one-shot audio entities. At most one
// voice line starts, picked by choose_voice_line from the messages and from whether an ActiveVoice
// entity exists; emotes and clips start without such a limit. Samples come from the sound bank's
// slots, decoded on first use, and each gain is scaled by the effect volume step over 10.
constexpr float VOICE_GAIN = 0.84f;
constexpr float EMOTE_GAIN = 0.78f;
constexpr float SYNTH_GAIN = 0.85f;
constexpr float VOICE_JITTER = 0.03f;

// Victory and emote lines: the lines after the others.
bool cuts_in(VoiceLine line) {
    // Rests on the order of the enum: a line declared after Victory cuts in too.
    return line >= VoiceLine::Victory;
}

ea::PlaybackSettings once(float volume, float speed) {
    ea::PlaybackSettings s;
    s.mode = ea::PlaybackMode::Despawn;
    s.volume = volume;
    s.speed = speed;
    return s;
}

}  // namespace

VoiceChoice choose_voice_line(std::span<const PlayVoice> messages, bool speaking) {
    std::optional<PlayVoice> chosen;
    for (const PlayVoice& m : messages) {
        if (m.race >= sound_data::VOICE_RACES ||
            std::to_underlying(m.line) >= sound_data::VOICE_LINES)
            continue;
        // An ordinary line is taken only while nothing is chosen, a cutting one at any time.
        // Ordinary, Victory, ordinary therefore gives Victory, and of two cutting lines the later
        // wins.
        if (!chosen || cuts_in(m.line)) chosen = m;
    }
    if (!chosen) return {};
    if (cuts_in(chosen->line)) return {chosen, speaking};
    if (speaking) return {};
    return {chosen, false};
}

void play_synth(dunavrel_engine::SystemCtx& ctx) {
    struct State {
        uint64_t rng = 0;
    };
    std::vector<PlayVoice> lines;
    std::vector<PlayEmoteSfx> emotes;
    std::vector<PlaySynth> clips;
    for (const PlayVoice& m : ctx.read<PlayVoice>()) lines.push_back(m);
    for (const PlayEmoteSfx& m : ctx.read<PlayEmoteSfx>()) emotes.push_back(m);
    for (const PlaySynth& m : ctx.read<PlaySynth>()) clips.push_back(m);
    if (lines.empty() && emotes.empty() && clips.empty()) return;

    const float v = static_cast<float>(inputs::sfx_volume(ctx.world())) / 10.0f;
    auto bank_mut = ctx.get_resource_mut<SoundBank>();
    // At volume 0 no line is cut either, as this returns before the choice. Step 5 gives v = 0.5
    // and a voice gain of 0.42.
    if (v <= 0.0f || !bank_mut) return;
    SoundBank& bank = bank_mut.bypass();
    auto commands = ctx.commands();

    std::vector<dunavrel_engine::Entity> speaking;
    for (auto [e, marker] : ctx.query<const ActiveVoice>()) speaking.push_back(e);
    const VoiceChoice choice = choose_voice_line(lines, !speaking.empty());
    if (choice.cut)
        for (const auto e : speaking) commands.entity(e).despawn();
    if (choice.line) {
        const auto voice = sound_data::voice_of(choice.line->race, choice.line->line);
        if (PcmHandle h = fill_slot(bank.voices, std::to_underlying(voice), sound_data::voices())) {
            // The generator state stays with the system between frames, so successive lines differ
            // in speed, from 0.97 to just under 1.03.
            const float speed = jitter_factor(ctx.local<State>().rng, VOICE_JITTER);
            commands.spawn(ea::AudioPlayer<Pcm>{std::move(h)}, once(VOICE_GAIN * v, speed),
                           ActiveVoice{});
        }
    }
    // The remainder keeps the index inside the table: an emote number equal to EMOTE_COUNT plays
    // emote 0.
    for (const PlayEmoteSfx& m : emotes)
        if (PcmHandle h =
                fill_slot(bank.emotes, m.emote % sound_data::EMOTE_COUNT, sound_data::emotes()))
            commands.spawn(ea::AudioPlayer<Pcm>{std::move(h)}, once(EMOTE_GAIN * v, 1.0f));
    for (const PlaySynth& m : clips)
        if (PcmHandle h = fill_slot(bank.synth, std::to_underlying(m.sound), sound_data::synth()))
            commands.spawn(ea::AudioPlayer<Pcm>{std::move(h)}, once(SYNTH_GAIN * v, 1.0f));
}

}  // namespace dunavrel_client::audio
