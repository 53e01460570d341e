// Loudness and profile of a clip: K-weighting, gated block levels and the spectral centroid.
#include "tools/sound/src/measure.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace dunavrel_sound {
namespace {

// Turns mono clips into numbers that can be compared: loudness, a profile of features, a voiced
// share, levels in dB and a likeness score. The K-weighted mean square of 20 ms blocks is the
// common base; active_blocks marks the blocks that count, and most measures then read the weighted
// powers or go back to the samples of those blocks. Spectral measures run Hann-windowed frames
// through the in-place fft. No state outlives a call, but frame positions are found as block index
// times block length, so each function must derive the same block length from the rate.
constexpr double BLOCK_SECONDS = LOUDNESS_BLOCK_SECONDS;
constexpr double GATE_DB = 20.0;      // below the loudest block, a block is not active
constexpr double SILENCE_DB = -70.0;  // below this, never active
// The fft needs a power of two. At 48 kHz a frame of 1024 samples gives bins 46.875 Hz apart.
constexpr size_t FFT_SIZE = 1024;

// A second-order filter that remembers its last two inputs and outputs. That history belongs to
// one stream of samples, so each clip needs its own instance for each stage, starting from zeros.
struct Biquad {
    double b0, b1, b2, a1, a2;  // normalised by a0
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value is moved before the newer one is overwritten; in the other order both
        // delays would hold the same sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, from the cookbook formulas so that any rate works.
Biquad high_shelf(double rate) {
    // The square root of the shelf's linear gain: 10^(4/40) is about 1.259, and its square, 1.585,
    // is the +4 dB reached far above the corner.
    const double a = std::pow(10.0, 4.0 / 40.0);
    const double w = 2.0 * std::numbers::pi * 1500.0 / rate;
    // The divisor is 2Q with Q = sqrt(2)/2, about 0.707.
    const double alpha = std::sin(w) / (2.0 * std::numbers::sqrt2 / 2.0);
    const double c = std::cos(w);
    const double s = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    // The values fill b0, b1, b2, a1, a2 in the order of the fields, and the history keeps its
    // zero defaults. For a constant input the coefficients give a gain of exactly 1, so the shelf
    // leaves the lows alone.
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad high_pass(double rate) {
    const double w = 2.0 * std::numbers::pi * 38.0 / rate;
    // Q is 0.5 here, so the divisor is 1 and alpha is simply the sine.
    const double alpha = std::sin(w) / (2.0 * 0.5);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    // The three b coefficients sum to zero, which removes a constant offset from the clip before
    // its power is measured.
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Mean squares of each K-weighted clip in blocks; a last partial block counts by its own length.
// The clips go through their filters side by side, a few at a time, each with its own filters
// and in its own order, so that each comes out as it would alone, only sooner.
std::vector<std::vector<double>> block_powers_each(std::span<const std::span<const float>> monos,
                                                   int rate) {
    constexpr size_t LANES = 4;
    // 960 samples at 48 kHz. The floor of 1 matters for rates under 50, where the product
    // truncates to zero and no block would ever fill.
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    std::vector<std::vector<double>> out(monos.size());
    for (size_t first = 0; first < monos.size(); first += LANES) {
        const size_t lanes = std::min(LANES, monos.size() - first);
        std::array<Biquad, LANES> shelf;
        std::array<Biquad, LANES> pass;
        std::array<double, LANES> sum{};
        std::array<size_t, LANES> n{};
        size_t longest = 0;
        // Filters are built anew for each group of lanes, so no history leaks from one group of
        // clips into the next.
        for (size_t j = 0; j < lanes; ++j) {
            shelf[j] = high_shelf(rate);
            pass[j] = high_pass(rate);
            longest = std::max(longest, monos[first + j].size());
        }
        for (size_t i = 0; i < longest; ++i) {
            for (size_t j = 0; j < lanes; ++j) {
                const std::span<const float> mono = monos[first + j];
                // A shorter clip drops out here while the longer ones in its group run on; its
                // filters and its sum stay as its last sample left them.
                if (i >= mono.size()) continue;
                const double y = pass[j].step(shelf[j].step(mono[i]));
                sum[j] += y * y;
                // A full block is closed and the sum restarted. With 2400 samples at 48 kHz this
                // closes two blocks of 960 and leaves 480 samples for the step after the loop.
                if (++n[j] == block) {
                    out[first + j].push_back(sum[j] / static_cast<double>(n[j]));
                    sum[j] = 0.0;
                    n[j] = 0;
                }
            }
        }
        // The remainder is divided by its own count, not by the block length, so a short last
        // block is not measured as quieter than it is. A clip that ends on a block boundary adds
        // nothing, and an empty clip gives an empty list.
        for (size_t j = 0; j < lanes; ++j)
            if (n[j] > 0) out[first + j].push_back(sum[j] / static_cast<double>(n[j]));
    }
    return out;
}

// One clip goes through the same code as many, so single and grouped measurements agree.
std::vector<double> block_powers(std::span<const float> mono, int rate) {
    const std::span<const float> one[] = {mono};
    return std::move(block_powers_each(one, rate)[0]);
}

// Converts a power, not an amplitude: 0.01 gives -20 dB. Zero power maps to -200, which keeps the
// results finite and serves as the mark of silence for the callers.
double db_of(double power) {
    return power > 0.0 ? 10.0 * std::log10(power) : -200.0;
}

// One flag for each block. With the loudest block at -12 dB the gate is -32 dB; with the loudest
// at -60 dB the relative gate would be -80, so the -70 floor takes over. Digital silence sits at
// -200 and therefore has no active block.
std::vector<bool> active_blocks(const std::vector<double>& powers) {
    double loudest = 0.0;
    for (const double p : powers) loudest = std::max(loudest, p);
    const double gate = std::max(db_of(loudest) - GATE_DB, SILENCE_DB);
    std::vector<bool> out;
    for (const double p : powers) out.push_back(db_of(p) >= gate);
    return out;
}

}  // namespace

// Radix-2 transform: the values are first put in bit-reversed order, then merged in pairs of
// growing length. The result is not scaled, so callers must work with ratios or allow for the
// factor of the size themselves.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // j counts in step with i but with its bits reversed, carrying from the top bit down. For a
    // size of 8, i = 1 meets j = 4 and they swap; when i reaches 4, j is 1 and the test i < j
    // stops the pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins transforms of half the length into ones of the full length, so the passes
    // must run from short to long.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                // Both inputs are read before either is overwritten, which is what lets the
                // transform run in place.
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

float loudness_target_db(Family family) {
    // The match's effects and voices share one level; emotes and the menus' clips sit a step
    // under it, so that they never cover the match.
    switch (family) {
        case Family::Effects:
        case Family::Voices:
            return -16.0f;
        case Family::Emotes:
        case Family::Synth:
            return -18.0f;
    }
    // Reached only by a value outside the four families, which then gets the level of the effects.
    return -16.0f;
}

namespace {

// The mean square over the active blocks, in dB.
float gated_loudness_db(const std::vector<double>& powers) {
    // Averaging is done on powers and turned to dB at the end. Powers 0.1, 0.05 and 0.0001 are
    // -10, -13 and -40 dB; the last is under the gate of -30, so the mean is 0.075, or about -11.2
    // dB.
    const std::vector<bool> active = active_blocks(powers);
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < powers.size(); ++i)
        if (active[i]) {
            sum += powers[i];
            ++n;
        }
    return static_cast<float>(n > 0 ? db_of(sum / static_cast<double>(n)) : -200.0);
}

}  // namespace

float loudness_db(std::span<const float> mono, int rate) {
    return gated_loudness_db(block_powers(mono, rate));
}

std::vector<std::vector<double>> loudness_blocks_each(std::span<const std::span<const float>> monos,
                                                      int rate) {
    return block_powers_each(monos, rate);
}

// The gate follows the loudest block of the list passed in, so a block may count within a chosen
// stretch and not within the whole clip.
float loudness_of_blocks_db(const std::vector<double>& powers) {
    return gated_loudness_db(powers);
}

// Results keep the order of the clips, and a silent or empty clip yields -200.
std::vector<float> loudness_db_each(std::span<const std::span<const float>> monos, int rate) {
    std::vector<float> out;
    for (const std::vector<double>& powers : block_powers_each(monos, rate))
        out.push_back(gated_loudness_db(powers));
    return out;
}

// Finds the active span from the weighted blocks, reads the shape from those blocks, then goes
// back to the unweighted samples for the centroid and the pitch.
Profile profile(std::span<const float> mono, int rate) {
    const std::vector<double> powers = block_powers(mono, rate);
    const std::vector<bool> active = active_blocks(powers);
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    Profile out;
    // Starts one past the last index, so that if no block is active it keeps that value and the
    // check below can tell.
    size_t first = powers.size();
    size_t last = 0;
    size_t loudest = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        if (!active[i]) continue;
        first = std::min(first, i);
        last = i;
        // Starting from block 0 is sound even if that block is inactive, since an active block has
        // more power. On a tie the earlier block stays.
        if (powers[i] > powers[loudest]) loudest = i;
    }
    // A clip without an active block returns the default profile, all zeros.
    if (first == powers.size()) return out;
    const size_t span = last - first + 1;
    // The last block may be partial, so its nominal end is cut to the clip's length.
    const size_t end_frame = std::min(mono.size(), (last + 1) * block);
    out.active_seconds = static_cast<float>(end_frame - first * block) / static_cast<float>(rate);
    // With the active span on blocks 2 to 6 and the loudest at 3, this is 1/4. A span of one block
    // would divide zero by zero, hence the fixed 0.
    out.peak_at =
        span > 1 ? static_cast<float>(loudest - first) / static_cast<float>(span - 1) : 0.0f;
    // A span of 10 blocks compares 2 at each end; under 4 blocks it falls back to one. Both sums
    // hold the same number of blocks, so their ratio is that of the means.
    const size_t quarter = std::max<size_t>(1, span / 4);
    double head = 0.0;
    double tail = 0.0;
    for (size_t i = 0; i < quarter; ++i) {
        head += powers[first + i];
        tail += powers[last - i];
    }
    // Positive when the sound ends quieter than it began.
    out.decay_db = static_cast<float>(db_of(head) - db_of(tail));
    for (size_t k = 0; k < ENVELOPE_POINTS; ++k) {
        // Integer arithmetic puts the first point on the first active block and the last on the
        // last: for a span of 31 the points are 2 blocks apart. Short spans repeat blocks.
        const size_t at = first + (span - 1) * k / (ENVELOPE_POINTS - 1);
        out.envelope[k] =
            static_cast<float>(std::max(db_of(powers[at]) - db_of(powers[loudest]), -30.0));
    }

    // Centroid and pitch over Hann-windowed frames that start inside the active span.
    std::vector<double> window(FFT_SIZE);
    for (size_t i = 0; i < FFT_SIZE; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                         static_cast<double>(FFT_SIZE));
    double weighted = 0.0;
    double energy = 0.0;
    double pitch_sum = 0.0;
    double pitch_weight = 0.0;
    std::vector<std::complex<double>> bins(FFT_SIZE);
    std::vector<std::complex<double>> lags(2 * FFT_SIZE);
    // Frames overlap by half, since the window fades both ends of each frame. A frame that runs
    // past the clip is filled with zeros.
    for (size_t at = first * block; at < end_frame; at += FFT_SIZE / 2) {
        for (size_t i = 0; i < FFT_SIZE; ++i)
            bins[i] = at + i < mono.size() ? mono[at + i] * window[i] : 0.0;
        // The windowed samples must be copied before fft(bins) overwrites them; the upper half of
        // lags stays zero as padding.
        std::fill(lags.begin(), lags.end(), 0.0);
        std::copy(bins.begin(), bins.end(), lags.begin());
        fft(bins);
        double frame_energy = 0.0;
        // Bin 0 is left out because a constant offset has no pitch, and the bins from the middle
        // up mirror the lower ones for real input. Bin 10 at 48 kHz stands for 468.75 Hz.
        for (size_t k = 1; k < FFT_SIZE / 2; ++k) {
            const double e = std::norm(bins[k]);
            weighted += e * static_cast<double>(k) * rate / static_cast<double>(FFT_SIZE);
            frame_energy += e;
        }
        energy += frame_energy;
        // The autocorrelation is the transform of the power spectrum (zero-padded so that it
        // does not wrap).
        fft(lags);
        for (auto& x : lags) x = std::norm(x);
        fft(lags);
        const double r0 = lags[0].real();
        // A silent frame has no correlation to divide by; it also added nothing to the energy.
        if (r0 <= 0.0) continue;
        // Lags are periods in samples. At 48 kHz the search runs from 32 to 512, as 800 is cut to
        // half a frame, so the overlap below never drops under 0.5.
        const size_t min_lag = static_cast<size_t>(rate / 1500.0);
        const size_t max_lag = std::min(FFT_SIZE / 2, static_cast<size_t>(rate / 60.0));
        // Past the first dip, so that the slow swing of low noise is not taken for a period.
        size_t lag = 1;
        while (lag < max_lag && lags[lag].real() > 0.0) ++lag;
        double best = 0.0;
        // If the correlation never dips, the search is left with the longest lag at most.
        for (lag = std::max(lag, min_lag); lag <= max_lag; ++lag) {
            // Undo the taper of a finite frame, which shortens the overlap at long lags.
            const double overlap = 1.0 - static_cast<double>(lag) / FFT_SIZE;
            best = std::max(best, lags[lag].real() / r0 / overlap);
        }
        // The overlap correction can push a peak above 1, so it is capped. Weighting by frame
        // energy lets the loud frames decide.
        pitch_sum += std::min(best, 1.0) * frame_energy;
        pitch_weight += frame_energy;
    }
    out.centroid_hz = energy > 0.0 ? static_cast<float>(weighted / energy) : 0.0f;
    out.pitched = pitch_weight > 0.0 ? static_cast<float>(pitch_sum / pitch_weight) : 0.0f;
    return out;
}

namespace {

// A power of two, as the transform needs, and twice the frame of the profile, so that longer
// periods fit.
constexpr size_t VOICE_FRAME = 2048;
constexpr double VOICE_LOW_HZ = 75.0;
constexpr double VOICE_HIGH_HZ = 1000.0;

std::vector<double> hann(size_t n) {
    std::vector<double> w(n);
    for (size_t i = 0; i < n; ++i)
        w[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                    static_cast<double>(n));
    return w;
}

// The autocorrelation of a frame, through the transform of its power spectrum (zero-padded so
// that it does not wrap).
std::vector<double> autocorrelation(const std::vector<double>& frame) {
    // The size doubles to make room for the padding, so the frame itself must be a power of two
    // long.
    std::vector<std::complex<double>> a(2 * frame.size());
    std::copy(frame.begin(), frame.end(), a.begin());
    fft(a);
    for (auto& x : a) x = std::norm(x);
    fft(a);
    std::vector<double> out(frame.size());
    // Values keep the transform's scale of twice the frame size; callers divide by lag 0, which
    // cancels it.
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i].real();
    return out;
}

}  // namespace

// Judges each active block by one long frame centred on it, and returns the voiced blocks over the
// active ones.
float voiced_share(std::span<const float> mono, int rate) {
    const std::vector<double> powers = block_powers(mono, rate);
    const std::vector<bool> active = active_blocks(powers);
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    const std::vector<double> window = hann(VOICE_FRAME);
    // The window's own autocorrelation: what a steady tone's would be, so the share of it that
    // a frame reaches is its voicing whatever the lag.
    const std::vector<double> taper = autocorrelation(window);
    const auto min_lag = static_cast<size_t>(rate / VOICE_HIGH_HZ);
    const size_t max_lag = std::min(VOICE_FRAME / 2, static_cast<size_t>(rate / VOICE_LOW_HZ));
    size_t counted = 0;
    size_t voiced = 0;
    std::vector<double> frame(VOICE_FRAME);
    for (size_t b = 0; b < powers.size(); ++b) {
        if (!active[b]) continue;
        ++counted;
        const size_t centre = b * block + block / 2;
        for (size_t i = 0; i < VOICE_FRAME; ++i) {
            // The position is kept half a frame ahead and compared before the subtraction, as
            // unsigned arithmetic would wrap below zero. For block 0 of 960 samples the centre is
            // 480, so the first 544 entries are zeros.
            const size_t at = centre + i;
            frame[i] = at >= VOICE_FRAME / 2 && at - VOICE_FRAME / 2 < mono.size()
                           ? mono[at - VOICE_FRAME / 2] * window[i]
                           : 0.0;
        }
        const std::vector<double> r = autocorrelation(frame);
        // Such a block stays in the count as unvoiced.
        if (r[0] <= 0.0) continue;
        // Past the first dip, so that the slow swing of low noise is not taken for a period.
        size_t lag = 1;
        while (lag < max_lag && r[lag] > 0.0) ++lag;
        double best = 0.0;
        // A raw ratio of 0.4 at a lag where the window's own ratio is 0.8 gives 0.5, which just
        // counts as voiced.
        for (lag = std::max(lag, min_lag); lag <= max_lag; ++lag)
            best = std::max(best, (r[lag] / r[0]) / (taper[lag] / taper[0]));
        if (best >= VOICED_AUTOCORRELATION) ++voiced;
    }
    return counted > 0 ? static_cast<float>(voiced) / static_cast<float>(counted) : 0.0f;
}

float peak_dbfs(std::span<const float> mono) {
    float peak = 0.0f;
    for (const float x : mono) peak = std::max(peak, std::abs(x));
    // The peak is squared because db_of takes a power: 0.5 becomes 0.25, or about -6 dB. An empty
    // clip gives -200.
    return static_cast<float>(db_of(static_cast<double>(peak) * peak));
}

float active_rms_db(std::span<const float> mono, int rate) {
    // The weighted signal picks the blocks, but the sum below takes the samples as they are.
    const std::vector<bool> active = active_blocks(block_powers(mono, rate));
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < mono.size(); ++i)
        if (i / block < active.size() && active[i / block]) {
            sum += static_cast<double>(mono[i]) * mono[i];
            ++n;
        }
    return static_cast<float>(n > 0 ? db_of(sum / static_cast<double>(n)) : -200.0);
}

float loudest_stretch_db(std::span<const float> mono, int rate, float seconds) {
    const std::vector<double> powers = block_powers(mono, rate);
    // Rounded rather than truncated, so 0.4 s is 20 blocks whatever the float division leaves
    // behind; at least one block.
    const auto width =
        std::max<size_t>(1, static_cast<size_t>(std::lround(seconds / BLOCK_SECONDS)));
    double best = 0.0;
    // The lower bound of 1 lets a clip without blocks pass through once and come out as -200.
    for (size_t first = 0; first < std::max<size_t>(1, powers.size()); ++first) {
        double sum = 0.0;
        for (size_t i = first; i < std::min(powers.size(), first + width); ++i) sum += powers[i];
        // Dividing by the full width is what counts missing blocks as silence: 5 blocks of 0.1 in
        // a width of 20 give 0.025, about -16 dB.
        best = std::max(best, sum / static_cast<double>(width));
        // Once the window touches the end, later starts would sum a subset of the same blocks and
        // cannot be louder.
        if (first + width >= powers.size()) break;
    }
    return static_cast<float>(db_of(best));
}

SoundMap sound_map(std::span<const float> mono, int rate) {
    constexpr size_t FRAME = 2048;
    constexpr double LOW_HZ = 63.0;
    // 480 samples at 48 kHz. The rate must be at least 100, since the frame count is divided by
    // the hop.
    const auto hop = static_cast<size_t>(rate / 100);
    const std::vector<bool> active = active_blocks(block_powers(mono, rate));
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    SoundMap out;
    const auto first = std::find(active.begin(), active.end(), true);
    if (first == active.end()) return out;
    const auto last = std::find(active.rbegin(), active.rend(), true);
    const size_t from = static_cast<size_t>(first - active.begin()) * block;
    // The reverse search counts blocks from the end: with 10 blocks and the last active one at
    // index 6, the offset is 3 and the span ends at block 7, exclusive.
    const size_t to = std::min(
        mono.size(), (active.size() - static_cast<size_t>(last - active.rbegin())) * block);
    // Which band each bin falls in, or none below the lowest.
    std::vector<int> band_of(FRAME / 2, -1);
    for (size_t k = 1; k < FRAME / 2; ++k) {
        const double hz = static_cast<double>(k) * rate / static_cast<double>(FRAME);
        // Three bands to the octave: 126 Hz is one octave above 63 and opens band 3. Bins outside
        // the 24 bands keep -1 and are skipped later.
        const double band = std::floor(3.0 * std::log2(hz / LOW_HZ));
        if (band >= 0.0 && band < static_cast<double>(SOUND_MAP_BANDS))
            band_of[k] = static_cast<int>(band);
    }
    // Frames of 10 ms, each added to the step of the span it falls in, weighed by how many
    // frames the step holds.
    const size_t frames = (to - from + hop - 1) / hop;
    out.frames = SOUND_MAP_STEPS;
    out.cells.assign(SOUND_MAP_STEPS * SOUND_MAP_BANDS, 0.0f);
    const std::vector<double> window = hann(FRAME);
    std::vector<std::complex<double>> bins(FRAME);
    for (size_t f = 0; f < frames; ++f) {
        const size_t centre = from + f * hop;
        for (size_t i = 0; i < FRAME; ++i) {
            const size_t j = centre + i;
            bins[i] = j >= FRAME / 2 && j - FRAME / 2 < mono.size()
                          ? mono[j - FRAME / 2] * window[i]
                          : 0.0;
        }
        fft(bins);
        std::array<double, SOUND_MAP_BANDS> bands{};
        for (size_t k = 1; k < FRAME / 2; ++k)
            if (band_of[k] >= 0) bands[static_cast<size_t>(band_of[k])] += std::norm(bins[k]);
        // Stretches or squeezes the span onto the fixed steps: of 100 frames, frame 50 lands in
        // step 16. With the weight of 32/100 a step's sum acts as a mean, so clips of different
        // length stay comparable.
        const size_t step = f * SOUND_MAP_STEPS / frames;
        const double weight = static_cast<double>(SOUND_MAP_STEPS) / static_cast<double>(frames);
        for (size_t k = 0; k < SOUND_MAP_BANDS; ++k)
            out.cells[step * SOUND_MAP_BANDS + k] +=
                static_cast<float>(std::sqrt(bands[k]) * weight);
    }
    return out;
}

// Correlation of the two maps after each mean is taken out, so a plain change of volume does not
// alter the score.
float likeness(const SoundMap& a, const SoundMap& b) {
    // A silent sound has no cells and is like nothing, not even another silent one.
    if (a.cells.size() != b.cells.size() || a.cells.empty()) return 0.0f;
    const size_t n = a.cells.size();
    double ma = 0.0, mb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ma += a.cells[i];
        mb += b.cells[i];
    }
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double x = a.cells[i] - ma;
        const double y = b.cells[i] - mb;
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // A map with the same value in each cell has no variance, and the division would be by zero.
    return aa > 0.0 && bb > 0.0 ? static_cast<float>(ab / std::sqrt(aa * bb)) : 0.0f;
}

float likeness_limit(Family family) {
    switch (family) {
        // Two effects more alike than this are heard as one sound: the same spectrum moving the
        // same way, told apart only by length or a little pitch.
        case Family::Effects:
        case Family::Voices:
        case Family::Emotes:
        case Family::Synth:
            return 0.85f;
    }
    return 0.85f;
}

}  // namespace dunavrel_sound
