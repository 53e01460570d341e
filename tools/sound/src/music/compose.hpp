// The sequencer: turns a score into the notes of its parts (pad, bass, arpeggio, melody and
// its answer, drums, the mine's colour), plays each part on its General MIDI instruments and
// mixes and masters the track.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "tools/sound/src/music/fluid.hpp"
#include "tools/sound/src/music/palettes.hpp"
#include "tools/sound/src/music/scores.hpp"

namespace dunavrel_sound::music {

// The track's length in frames: whole bars within 62 to 100 s for a loop (sections of eight
// bars where they fit), the score's own length for a piece played once.
size_t track_frames(const Score& score);

struct Mix {
    // Interleaved stereo at RATE, exactly `track_frames` long. A loop ends where it begins:
    // what rings past its end is folded into its head.
    std::vector<float> samples;
    // Each part's loudness where the lead plays, in dB against the lead (-inf when silent).
    std::array<float, STEMS> under_lead_db{};
    // The lead sounds, and every other part stays LEAD_MARGIN_DB under it.
    bool lead_leads = false;
};

Mix render_track(const Score& score, const Palette& palette, GmSynth& synth);

}  // namespace dunavrel_sound::music
