// Sound-effect playback: merging, ducking, voice limits, jitter, gains and voice entities.
#include "client/src/match/audio/sfx.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/src/match/audio/inputs.hpp"
#include "client/src/match/audio/sfx_tables.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;

// Turns the frame's sound messages into playing voices. play_sfx gathers the three message kinds,
// merge_sfx_requests folds duplicates into one request each, and play_sfx_requests ducks the
// music, applies the voice limits and works out gain and pitch. It starts voices through the
// SfxVoices interface, which EntitySfxVoices fulfils by spawning entities; their SfxVoice parts
// are what later frames count against the limits. The ducking goes into the MusicDuck that the
// music system reads.
constexpr float PLACED_BOOST = 1.6f;
constexpr float CROWD_FACTOR = 0.82f;  // each voice already playing in the group
constexpr float SFX_JITTER = 0.04f;
constexpr float SILENT_VOLUME = 0.01f;

bool jittered(Sfx sound) {
    return std::find(JITTER_SOUNDS.begin(), JITTER_SOUNDS.end(), sound) != JITTER_SOUNDS.end();
}

// Voices as entities: counted from `SfxVoice`, started as audio players through commands.
class EntitySfxVoices final : public SfxVoices {
  public:
    EntitySfxVoices(dunavrel_engine::SystemCtx& ctx, SoundBank& bank) : ctx_(ctx), bank_(bank) {}

    std::array<uint8_t, 256> playing() override {
        std::array<uint8_t, 256> counts{};
        for (auto [e, voice] : ctx_.query<const SfxVoice>()) {
            const auto group = std::to_underlying(voice.group);
            // Held at 255, since a wrap to zero would make a full group look empty.
            counts[group] = static_cast<uint8_t>(std::min(counts[group] + 1, 255));
        }
        return counts;
    }

    void start(const SfxStart& s) override {
        PcmHandle handle = sound_handle(bank_, s.sound);
        if (!handle) return;
        ea::PlaybackSettings settings;
        // The entity goes when its sound ends and takes its SfxVoice along, which frees the place
        // in the group.
        settings.mode = ea::PlaybackMode::Despawn;
        settings.volume = s.gain;
        settings.speed = s.pitch;
        settings.spatial = s.placed;
        auto commands = ctx_.commands();
        ea::AudioPlayer<Pcm> player{std::move(handle)};
        // One unit in front of the listener, between its ears as the pan says.
        if (s.placed)
            commands.spawn(std::move(player), settings, ea::AudioPosition{s.pan, 0.0f, 1.0f},
                           SfxVoice{s.group});
        else
            commands.spawn(std::move(player), settings, SfxVoice{s.group});
    }

  private:
    dunavrel_engine::SystemCtx& ctx_;
    SoundBank& bank_;
};

}  // namespace

// For unplaced sounds the first message wins, plain before pitched, so a pitched copy of a sound
// also sent plain is lost. A placed sound keeps the volume and pan of its loudest message: 0.3 at
// pan -1 and 0.8 at pan 0.5 become 0.8 at 0.5. Placed and unplaced requests for one sound stay
// separate.
std::vector<SfxRequest> merge_sfx_requests(std::span<const PlaySfx> plain,
                                           std::span<const PlaySfxPitched> pitched,
                                           std::span<const PlaySfxAt> placed) {
    std::vector<SfxRequest> out;
    const auto add_unplaced = [&out](Sfx sound, float pitch) {
        for (const SfxRequest& r : out)
            if (!r.placed && r.sound == sound) return;
        out.push_back({false, 0.0f, pitch, 1.0f, sound});
    };
    for (const PlaySfx& m : plain) add_unplaced(m.sound, 1.0f);
    for (const PlaySfxPitched& m : pitched) add_unplaced(m.sound, m.pitch);
    for (const PlaySfxAt& m : placed) {
        const auto same = std::find_if(out.begin(), out.end(), [&m](const SfxRequest& r) {
            return r.placed && r.sound == m.sound;
        });
        if (same == out.end()) {
            out.push_back({true, m.pan, 1.0f, m.volume, m.sound});
        } else if (m.volume > same->volume) {
            same->volume = m.volume;
            same->pan = m.pan;
        }
    }
    return out;
}

Sfx sfx_group(Sfx sound) {
    // The three explosions share one count, so mixing them cannot get past the limit of four.
    return sound == Sfx::Explosion2 || sound == Sfx::Explosion3 ? Sfx::Explosion : sound;
}

uint8_t sfx_voice_limit(Sfx sound) {
    return sfx_group(sound) == Sfx::Explosion ? 4 : 3;
}

float jitter_factor(uint64_t& rng, float spread) {
    if (rng == 0) rng = 0x2545F4914F6CDD1DULL;
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    // The top 24 bits fit a float exactly and give r from 0 up to but not including 1. With a
    // spread of 0.04, r = 0.75 gives 1.02, and the factor stays around 0.96 to 1.04.
    const float r = static_cast<float>(rng >> 40) * (1.0f / 16777216.0f);
    return 1.0f + spread * (2.0f * r - 1.0f);
}

bool play_sfx_requests(std::span<const SfxRequest> requests, uint8_t sfx_volume, MusicDuck& duck,
                       uint64_t& rng, SfxVoices& voices) {
    bool ducked = false;
    // Every request ducks, even one that is dropped below.
    for (const SfxRequest& r : requests)
        for (const DuckSound& d : DUCK_SOUNDS)
            if (d.sound == r.sound) {
                // Overlapping ducks combine to the lowest floor and the longest hold, so a weaker
                // sound cannot cut a stronger one short.
                duck.floor = std::min(duck.floor, d.floor);
                duck.hold = std::max(duck.hold, d.hold_secs);
                ducked = true;
            }
    const float v = static_cast<float>(sfx_volume) / 10.0f;
    // Checked after the ducking, so the music still dips when effects are turned down to zero.
    if (v <= 0.0f) return ducked;
    std::array<uint8_t, 256> counts = voices.playing();
    for (const SfxRequest& r : requests) {
        // Dropped before it can take a voice from an audible sound.
        if (r.volume <= SILENT_VOLUME) continue;
        const Sfx group = sfx_group(r.sound);
        const uint8_t n = counts[std::to_underlying(group)];
        if (n >= sfx_voice_limit(r.sound)) continue;
        // Voices started in this loop are spawned through commands, so the count from playing()
        // does not include them; adding them here makes the limit hold within one frame.
        ++counts[std::to_underlying(group)];
        float pitch = r.pitch;
        if (jittered(r.sound)) pitch *= jitter_factor(rng, SFX_JITTER);
        // n is the count before this voice, so the first plays at full gain. Volume 0.5 at step 8
        // with two voices playing gives 0.5 x 0.8 x 0.6724, about 0.27, or 0.43 once placed.
        float gain = r.volume * v * std::pow(CROWD_FACTOR, static_cast<float>(n));
        if (r.placed) gain *= PLACED_BOOST;
        voices.start({r.sound, group, gain, pitch, r.placed, r.pan});
    }
    return ducked;
}

void spawn_audio_listener(dunavrel_engine::SystemCtx& ctx) {
    // The ears lie at -1 and 1 on the x axis, the span in which a placed voice uses its pan as x;
    // pan -1 is thus straight ahead of the left ear.
    ctx.commands().spawn(ea::SpatialListener{{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
}

void play_sfx(dunavrel_engine::SystemCtx& ctx) {
    // Kept by the system between frames, so the jitter goes on through its sequence instead of
    // repeating the same draws each frame.
    struct State {
        uint64_t rng = 0;
    };
    std::vector<PlaySfx> plain;
    std::vector<PlaySfxPitched> pitched;
    std::vector<PlaySfxAt> placed;
    for (const PlaySfx& m : ctx.read<PlaySfx>()) plain.push_back(m);
    for (const PlaySfxPitched& m : ctx.read<PlaySfxPitched>()) pitched.push_back(m);
    for (const PlaySfxAt& m : ctx.read<PlaySfxAt>()) placed.push_back(m);
    if (plain.empty() && pitched.empty() && placed.empty()) return;
    const auto requests = merge_sfx_requests(plain, pitched, placed);

    const uint8_t sfx_volume = inputs::sfx_volume(ctx.world());
    auto bank = ctx.get_resource_mut<SoundBank>();
    auto duck = ctx.get_resource_mut<MusicDuck>();
    if (!bank || !duck) return;
    EntitySfxVoices voices(ctx, bank.bypass());
    // The duck is passed through bypass() and marked as changed only when a request really ducked.
    if (play_sfx_requests(requests, sfx_volume, duck.bypass(), ctx.local<State>().rng, voices))
        duck.mark_changed();
}

}  // namespace dunavrel_client::audio
