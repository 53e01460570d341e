// How loud a sound is and what it is like, measured one way for the synthesizer that levels
// the sounds and for the tests that check them.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dunavrel_sound {

// The families of short sounds, each levelled to a target of its own.
enum class Family : uint8_t { Effects, Voices, Emotes, Synth };

// Every sound of a family lies within this many dB of the family's target.
inline constexpr float LOUDNESS_TOLERANCE_DB = 3.0f;

// In dB of `loudness_db`.
float loudness_target_db(Family family);

// Loudness of a mono clip in dB relative to full scale. The clip is weighted as the ear hears
// it (the K-weighting of broadcast loudness meters: a high-pass near 38 Hz and a +4 dB shelf
// above about 1.5 kHz), cut into blocks of 20 ms, and the mean square is taken over the active
// blocks only: those no more than 20 dB below the loudest block (and above -70 dB). So a short
// strike and its quiet tail count by the strike, and a silent lead-in does not lower a sound.
// A full-scale 1 kHz sine measures about -2.3 dB, full-scale uniform white noise about -1 dB.
float loudness_db(std::span<const float> mono, int rate);
// The loudness of each clip, as `loudness_db` gives it, measured side by side.
std::vector<float> loudness_db_each(std::span<const std::span<const float>> monos, int rate);
// The same measure in two steps, for a loudness over chosen stretches of a clip: the K-weighted
// mean square of each block of each clip (blocks of LOUDNESS_BLOCK_SECONDS, a last partial
// block by its own length), then the loudness of any list of such blocks.
inline constexpr double LOUDNESS_BLOCK_SECONDS = 0.02;
std::vector<std::vector<double>> loudness_blocks_each(std::span<const std::span<const float>> monos,
                                                      int rate);
float loudness_of_blocks_db(const std::vector<double>& powers);

// What tells alike sounds apart, over the same active blocks as the loudness.
inline constexpr size_t ENVELOPE_POINTS = 16;
struct Profile {
    float centroid_hz = 0.0f;     // energy-weighted mean frequency
    float active_seconds = 0.0f;  // from the first to the end of the last active block
    float peak_at = 0.0f;         // where the loudest block lies, as a share of the active span
    float decay_db = 0.0f;        // level of the active span's last quarter under its first
    float pitched = 0.0f;  // 0 for noise to 1 for a steady voice or tone (autocorrelation at the
                           // period, 60 Hz to 1.5 kHz)
    // The level over the active span, in dB under its loudest block (0 to -30), sampled at
    // evenly spaced points: the shape of the sound whatever its length.
    std::array<float, ENVELOPE_POINTS> envelope{};
};
Profile profile(std::span<const float> mono, int rate);

// How much of a clip is voice and how hard it is: measured on the clip as decoded.
// The share of the active blocks (as the loudness gates them) whose 46 ms around them carry a
// pitch: the autocorrelation, corrected for the window, peaks at 0.5 or more at a period of
// 75 Hz to 1 kHz, the range of speech. A spoken line is mostly voiced; breath, hiss, rattle
// and a growl below speech are not.
inline constexpr float VOICED_AUTOCORRELATION = 0.5f;
float voiced_share(std::span<const float> mono, int rate);
// A voice line of every race is voiced for at least this share of its active stretch.
inline constexpr float VOICED_SHARE_MIN = 0.5f;
// The highest absolute sample, in dB of full scale.
float peak_dbfs(std::span<const float> mono);
// The plain (unweighted) RMS over the active blocks, in dB of full scale.
float active_rms_db(std::span<const float> mono, int rate);
// The K-weighted mean square over the loudest `seconds` of a clip, in dB; a clip shorter than
// that counts as followed by silence. The ear sums about that long, so a sound over before it
// is heard as weaker than its gated loudness says.
float loudest_stretch_db(std::span<const float> mono, int rate, float seconds);
inline constexpr float HEARD_SECONDS = 0.4f;
// The effects heard most often sit in the loudest band: their loudest stretch within this of
// the loudest effect's. They are levelled OFTEN_HEARD_BOOST_DB above their family, within its
// tolerance, to get there.
inline constexpr float LOUD_BAND_DB = 3.0f;
inline constexpr float OFTEN_HEARD_BOOST_DB = 2.5f;
// No decoded sample of any sound passes this, in dB of full scale.
inline constexpr float PEAK_LIMIT_DBFS = -1.0f;

// How alike two sounds are: the correlation (-1 to 1) of their maps, the amplitude in
// third-octave bands (63 Hz to 16 kHz) at SOUND_MAP_STEPS equal steps of the active span. So
// a sound and its copy made longer or shorter score 1, a copy at another pitch a little less,
// and two sounds whose spectra differ, or whose spectra move differently over time, score low.
struct SoundMap {
    size_t frames = 0;         // SOUND_MAP_STEPS, or 0 for a silent sound
    std::vector<float> cells;  // step after step, each SOUND_MAP_BANDS bands
};
inline constexpr size_t SOUND_MAP_BANDS = 24;
inline constexpr size_t SOUND_MAP_STEPS = 32;
SoundMap sound_map(std::span<const float> mono, int rate);
float likeness(const SoundMap& a, const SoundMap& b);
// No two sounds of a family are more alike than this.
float likeness_limit(Family family);

// The discrete Fourier transform in place; the size is a power of two.
void fft(std::vector<std::complex<double>>& a);

}  // namespace dunavrel_sound
