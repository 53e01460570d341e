// The sound bank: every embedded sound by its table's name, the short ones decoded once on first
// use (sound effects preloaded one per frame), the music kept compressed with its length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sound_data.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/audio/ogg.hpp"

namespace dunavrel_client::audio {

// The largest music file read: every track is far smaller; a bigger file is refused unread.
inline constexpr size_t MUSIC_FILE_MAX_BYTES = size_t{16} << 20;

// A strong handle of a decoded sound: every holder keeps it alive.
using PcmHandle = std::shared_ptr<const Pcm>;
// Empty, or the handle of its decoded sound. Slots only ever go from empty to filled.
using SoundSlot = PcmHandle;

struct SoundBank {
    std::vector<SoundSlot> sfx;     // by `sound_data::Sfx`
    std::vector<SoundSlot> voices;  // by `sound_data::Voice`
    std::vector<SoundSlot> emotes;  // by `sound_data::Emote`
    std::vector<SoundSlot> synth;   // by `sound_data::SynthClip`
    // One compressed stream per music track, played by streaming.
    std::vector<std::shared_ptr<const dunavrel_engine::audio::OggAudio>> music;
    // Seconds per track; +infinity where the stream does not tell.
    std::vector<float> music_seconds;
};

// The bank with every short-sound slot empty and the music of `music` (track order).
SoundBank make_sound_bank(std::span<const sound_data::Stream> music);

// The slot's handle, decoding `streams[index]` into it first when it is empty. A stream that
// does not decode (a damaged build) is logged once and fills the slot with silence. Null for
// an index beyond the table.
PcmHandle fill_slot(std::vector<SoundSlot>& slots, size_t index,
                    std::span<const sound_data::Stream> streams);

// The decoded sound effect `sound`, decoded now if this is its first use; null for a value
// beyond the table.
PcmHandle sound_handle(SoundBank& bank, sound_data::Sfx sound);

// The music of `track`: the bank's slot, or, when it is empty, the file
// "assets/audio/music/<file name>.ogg", kept in the slot. Null for a track beyond the table or
// a file that cannot be read (logged); such a track stays silent.
std::shared_ptr<const dunavrel_engine::audio::OggAudio> music_handle(SoundBank& bank,
                                                                     uint8_t track);

// Pre-start-up, once: inserts `SoundBank`.
void load_sound_bank(dunavrel_engine::SystemCtx& ctx);
// Update, every frame outside the menus: decodes sound effect 0 in the first frame it runs, 1
// in the second, ... and nothing once every effect is decoded.
void preload_sounds(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
