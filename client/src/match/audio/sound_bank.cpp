// The sound bank: slots, decoding on first use, the preloader and the music lengths.
#include "client/src/match/audio/sound_bank.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/match/audio/music_tracks.hpp"

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::audio {

namespace sa = dunavrel_engine::audio;

SoundBank make_sound_bank(std::span<const sound_data::Stream> music) {
    SoundBank bank;
    bank.sfx.resize(sound_data::SFX_COUNT);
    bank.voices.resize(sound_data::VOICE_COUNT);
    bank.emotes.resize(sound_data::EMOTE_COUNT);
    bank.synth.resize(sound_data::SYNTH_COUNT);
    // The tracks compiled into the program are read where they are: only the one playing is
    // paged in, a few pages at a time as it plays.
    for (const sound_data::Stream& track : music) {
        const auto bytes = track.bytes();
        bank.music.push_back(std::make_shared<const sa::OggAudio>(sa::OggAudio{nullptr, bytes}));
        bank.music_seconds.push_back(sa::ogg_length_seconds(bytes));
    }
    return bank;
}

PcmHandle fill_slot(std::vector<SoundSlot>& slots, size_t index,
                    std::span<const sound_data::Stream> streams) {
    if (index >= slots.size() || index >= streams.size()) return nullptr;
    if (!slots[index]) {
        auto decoded = decode_pcm(streams[index].bytes());
        if (decoded) {
            slots[index] = std::make_shared<const Pcm>(std::move(*decoded));
        } else {
            dunavrel_engine::logger("dunavrel_client::audio")
                ->warn("embedded sound {} does not decode: {}", index, decoded.error().message);
            // Silence in the slot, so the damaged stream is not decoded again on every play.
            auto empty = std::make_shared<const sa::PcmSamples>(sa::PcmSamples{{}, 44100, 1});
            slots[index] = std::make_shared<const Pcm>(Pcm{empty, 44100, 1});
        }
    }
    return slots[index];
}

PcmHandle sound_handle(SoundBank& bank, sound_data::Sfx sound) {
    return fill_slot(bank.sfx, std::to_underlying(sound), sound_data::sfx());
}

std::shared_ptr<const sa::OggAudio> music_handle(SoundBank& bank, uint8_t track) {
    if (track >= MUSIC_TRACKS.size()) return nullptr;
    if (bank.music.size() < MUSIC_TRACKS.size()) {
        bank.music.resize(MUSIC_TRACKS.size());
        bank.music_seconds.resize(MUSIC_TRACKS.size(), INFINITY);
    }
    if (!bank.music[track]) {
        const std::string path =
            std::string("assets/audio/music/") + MUSIC_TRACKS[track].file + ".ogg";
        // Read with a cap like every other file: a track is a few megabytes at most.
        const auto text = common::files::read_file(path, MUSIC_FILE_MAX_BYTES);
        if (!text || text->empty()) {
            dunavrel_engine::logger("dunavrel_client::audio")
                ->warn("não foi possível ler a música {}", path);
            return nullptr;
        }
        auto bytes = std::make_shared<std::vector<uint8_t>>(text->begin(), text->end());
        bank.music_seconds[track] = sa::ogg_length_seconds(*bytes);
        bank.music[track] = std::make_shared<const sa::OggAudio>(sa::OggAudio{std::move(bytes)});
    }
    return bank.music[track];
}

void load_sound_bank(dunavrel_engine::SystemCtx& ctx) {
    ctx.commands().insert_resource(make_sound_bank(sound_data::music()));
}

void preload_sounds(dunavrel_engine::SystemCtx& ctx) {
    struct Counter {
        size_t next = 0;
    };
    Counter& counter = ctx.local<Counter>();
    if (counter.next >= sound_data::SFX_COUNT) return;
    auto bank = ctx.get_resource_mut<SoundBank>();
    if (!bank) return;
    const auto sound = static_cast<sound_data::Sfx>(counter.next++);
    // Decoding fills a slot; that is no change that readers of the bank need to see.
    (void)sound_handle(bank.bypass(), sound);
}

}  // namespace dunavrel_client::audio
