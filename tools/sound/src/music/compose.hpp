// The sequencer: turns a score into the notes of its parts (pad, bass, arpeggio, melody and
// its answer, drums, the mine's colour), plays them and masters the track.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/sound/src/music/scores.hpp"

namespace dunavrel_sound::music {

// The track's length in frames: whole bars within 62 to 100 s for a loop (sections of eight
// bars where they fit), the score's own length for a piece played once.
size_t track_frames(const Score& score);

// The finished track: interleaved stereo at RATE, exactly `track_frames` long. A loop ends
// where it begins: what rings past its end is folded into its head.
std::vector<float> render_track(const Score& score);

}  // namespace dunavrel_sound::music
