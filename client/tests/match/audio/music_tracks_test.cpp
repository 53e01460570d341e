// The 27 embedded music tracks, decoded and measured: stereo at 44,100 Hz, each length in its
// range, never silent (but the jingles' tails), tonal rather than noise, loops that join
// seamlessly, and no two tracks alike in tempo and harmony.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "client/src/match/audio/music_tracks.hpp"
#include "client/src/match/audio/sound_data.hpp"
#include "engine/src/audio/ogg.hpp"

namespace dunavrel_client::audio {
namespace {

constexpr int RATE = 44100;

struct Decoded {
    std::vector<float> mono;
    std::vector<int16_t> stereo;
    size_t frames = 0;
};

// In place, of a power-of-two length, with the twiddles of that length from `roots`
// (e^(-2 pi i k / n) for k below n / 2).
void fft(std::vector<std::complex<float>>& a, const std::vector<std::complex<float>>& roots) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const size_t stride = n / len;
        for (size_t i = 0; i < n; i += len) {
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * roots[k * stride];
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power spectra of 4096-sample Hann windows, one every `hop` samples.
std::vector<std::vector<float>> spectra(const std::vector<float>& x, size_t hop) {
    constexpr size_t N = 4096;
    std::vector<float> hann(N);
    for (size_t i = 0; i < N; ++i)
        hann[i] =
            0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / N);
    std::vector<std::complex<float>> roots(N / 2);
    for (size_t k = 0; k < N / 2; ++k)
        roots[k] = std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(k) / N);
    std::vector<std::vector<float>> out;
    std::vector<std::complex<float>> a(N);
    for (size_t at = 0; at + N <= x.size(); at += hop) {
        for (size_t i = 0; i < N; ++i) a[i] = x[at + i] * hann[i];
        fft(a, roots);
        std::vector<float> p(N / 2);
        for (size_t i = 0; i < N / 2; ++i) p[i] = std::norm(a[i]) + 1e-12f;
        out.push_back(std::move(p));
    }
    return out;
}

// Geometric over arithmetic mean of the power, 100 Hz to 8 kHz: 1 for white noise.
float flatness(const std::vector<std::vector<float>>& specs) {
    double sum = 0.0;
    for (const auto& p : specs) {
        double logs = 0.0, lin = 0.0;
        size_t n = 0;
        for (size_t i = 100 * 4096 / RATE; i < 8000 * 4096 / RATE; ++i, ++n) {
            logs += std::log(static_cast<double>(p[i]));
            lin += p[i];
        }
        sum += std::exp(logs / static_cast<double>(n)) / (lin / static_cast<double>(n));
    }
    return static_cast<float>(sum / static_cast<double>(std::max<size_t>(1, specs.size())));
}

std::array<float, 12> chroma(const std::vector<std::vector<float>>& specs) {
    std::array<float, 12> c{};
    for (const auto& p : specs)
        for (size_t i = 1; i < p.size(); ++i) {
            const float hz = static_cast<float>(i) * RATE / 4096.0f;
            if (hz < 60.0f || hz > 2000.0f) continue;
            const float midi = 69.0f + 12.0f * std::log2(hz / 440.0f);
            const auto pc = static_cast<size_t>(std::lround(midi)) % 12;
            c[pc] += std::sqrt(p[i]);
        }
    float norm = 0.0f;
    for (float v : c) norm += v * v;
    for (float& v : c) v /= std::sqrt(norm);
    return c;
}

// Beats per minute from the autocorrelation of the onset strength, 70 to 180.
float tempo(const std::vector<float>& x) {
    constexpr size_t HOP = 512;
    std::vector<float> energy;
    for (size_t at = 0; at + HOP <= x.size(); at += HOP) {
        float e = 0.0f;
        for (size_t i = 0; i < HOP; ++i) e += x[at + i] * x[at + i];
        energy.push_back(std::log(1e-6f + e));
    }
    std::vector<float> onset(energy.size(), 0.0f);
    for (size_t i = 1; i < energy.size(); ++i) onset[i] = std::max(0.0f, energy[i] - energy[i - 1]);
    const float fps = static_cast<float>(RATE) / HOP;
    float best = 0.0f, best_bpm = 0.0f;
    for (float bpm = 70.0f; bpm <= 180.0f; bpm += 0.5f) {
        const float lag = 60.0f / bpm * fps;
        const auto l0 = static_cast<size_t>(lag);
        const float f = lag - static_cast<float>(l0);
        float acc = 0.0f;
        for (size_t i = 0; i + l0 + 1 < onset.size(); ++i)
            acc += onset[i] * (onset[i + l0] * (1.0f - f) + onset[i + l0 + 1] * f);
        if (acc > best) {
            best = acc;
            best_bpm = bpm;
        }
    }
    return best_bpm;
}

TEST(MusicTracks, AreStereoTracksOfTheirLengthsTonalSeamlessAndDistinct) {
    const auto streams = sound_data::music();
    const auto files = sound_data::music_files();
    ASSERT_EQ(streams.size(), MUSIC_TRACKS.size());
    ASSERT_EQ(files.size(), MUSIC_TRACKS.size());
    std::vector<float> tempos;
    std::vector<std::array<float, 12>> chromas;
    for (size_t t = 0; t < streams.size(); ++t) {
        const TrackInfo& info = MUSIC_TRACKS[t];
        SCOPED_TRACE(info.file);
        EXPECT_EQ(std::string(files[t]), info.file);
        auto pcm = dunavrel_engine::audio::decode_ogg(streams[t].bytes());
        ASSERT_TRUE(pcm.has_value());
        ASSERT_EQ(pcm->channels, 2);
        ASSERT_EQ(pcm->sample_rate, static_cast<uint32_t>(RATE));
        const size_t frames = pcm->frames();
        const float seconds = static_cast<float>(frames) / RATE;
        EXPECT_GE(seconds, info.min_seconds - 0.001f);
        EXPECT_LE(seconds, info.max_seconds + 0.001f);
        EXPECT_NEAR(dunavrel_engine::audio::ogg_length_seconds(streams[t].bytes()), seconds,
                    0.001f);

        std::vector<float> mono(frames);
        for (size_t f = 0; f < frames; ++f)
            mono[f] = (pcm->samples[2 * f] + pcm->samples[2 * f + 1]) / 65536.0f;

        // No two seconds below -40 dBFS (a once-played piece may fade out over its tail): each
        // window of two seconds, one every half second, is the four half seconds it spans.
        const size_t half = RATE / 2;
        const size_t end =
            info.once ? frames - std::min(frames, static_cast<size_t>(3 * RATE)) : frames;
        std::vector<double> halves;
        for (size_t at = 0; at + half <= end; at += half) {
            double sum = 0.0;
            for (size_t i = 0; i < half; ++i) {
                const double l = pcm->samples[2 * (at + i)] / 32768.0;
                const double r = pcm->samples[2 * (at + i) + 1] / 32768.0;
                sum += (l * l + r * r) / 2.0;
            }
            halves.push_back(sum);
        }
        for (size_t h = 0; h + 4 <= halves.size(); ++h) {
            const double sum = halves[h] + halves[h + 1] + halves[h + 2] + halves[h + 3];
            const double db = 10.0 * std::log10(sum / (4 * half) + 1e-20);
            ASSERT_GT(db, -40.0) << "quiet at " << static_cast<float>(h * half) / RATE << " s";
        }

        const auto specs = spectra(mono, RATE / 4);
        EXPECT_LT(flatness(specs), 0.2f);

        if (!info.once) {
            // The step across the loop's join is no larger than the steps inside it.
            for (size_t c = 0; c < 2; ++c) {
                int largest = 0;
                for (size_t f = 1; f < frames; ++f)
                    largest = std::max(
                        largest, std::abs(pcm->samples[2 * f + c] - pcm->samples[2 * (f - 1) + c]));
                const int join = std::abs(pcm->samples[c] - pcm->samples[2 * (frames - 1) + c]);
                EXPECT_LE(join, largest) << "channel " << c;
            }
        }
        tempos.push_back(tempo(mono));
        chromas.push_back(chroma(specs));
    }
    for (size_t a = 0; a < tempos.size(); ++a)
        for (size_t b = a + 1; b < tempos.size(); ++b) {
            float dot = 0.0f;
            for (size_t i = 0; i < 12; ++i) dot += chromas[a][i] * chromas[b][i];
            const bool same_tempo = std::abs(tempos[a] - tempos[b]) <= 0.03f * tempos[a];
            EXPECT_FALSE(same_tempo && dot > 0.97f)
                << MUSIC_TRACKS[a].file << " and " << MUSIC_TRACKS[b].file
                << " are alike: " << tempos[a] << " and " << tempos[b] << " bpm, chroma " << dot;
        }
}

// Loudness of the clicks a join could make: the mean square of the second difference (what a
// step or a corner in the wave gives) over `width` samples of one channel from `at`, the
// track read round its end as the loop plays it.
double edge_energy(const std::vector<int16_t>& stereo, size_t frames, size_t channel, size_t at,
                   size_t width) {
    const auto sample = [&](size_t f) {
        return static_cast<double>(stereo[2 * (f % frames) + channel]) / 32768.0;
    };
    double sum = 0.0;
    for (size_t i = 0; i < width; ++i) {
        const size_t f = at + i + frames;
        const double d2 = sample(f + 1) - 2.0 * sample(f) + sample(f - 1);
        sum += d2 * d2;
    }
    return sum / static_cast<double>(width);
}

TEST(MusicTracks, PeakUnderOneDecibelBelowFullScaleAndJoinWithoutAClick) {
    constexpr size_t TEN_MS = RATE / 100;
    constexpr int PEAK_LIMIT = 29204;  // -1 dBFS
    const auto streams = sound_data::music();
    ASSERT_EQ(streams.size(), MUSIC_TRACKS.size());
    for (size_t t = 0; t < streams.size(); ++t) {
        const TrackInfo& info = MUSIC_TRACKS[t];
        SCOPED_TRACE(info.file);
        auto pcm = dunavrel_engine::audio::decode_ogg(streams[t].bytes());
        ASSERT_TRUE(pcm.has_value());
        const size_t frames = pcm->frames();
        int peak = 0;
        for (const int16_t x : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
        EXPECT_LE(peak, PEAK_LIMIT);
        // A click is a corner in the wave: its energy gathers in the 2 ms around it, stands out
        // of the 20 ms about it, and is loud enough to hear (above -50 dBFS).
        constexpr size_t TWO_MS = RATE / 500;
        constexpr double AUDIBLE = 1e-5;
        const auto clicks = [&](size_t channel, size_t corner, size_t around_from,
                                size_t around_width) {
            const double at = edge_energy(pcm->samples, frames, channel, corner, TWO_MS);
            const double about =
                edge_energy(pcm->samples, frames, channel, around_from, around_width);
            return at > AUDIBLE && at > 3.0 * about;
        };
        for (size_t c = 0; c < 2; ++c) {
            SCOPED_TRACE(c == 0 ? "left" : "right");
            if (info.once) {
                // A piece played once starts and ends in silence, without a corner.
                EXPECT_LE(std::abs(pcm->samples[c]), 328);
                EXPECT_LE(std::abs(pcm->samples[2 * (frames - 1) + c]), 328);
                EXPECT_FALSE(clicks(c, 1, 1, TEN_MS));
                EXPECT_FALSE(clicks(c, frames - TWO_MS - 1, frames - TEN_MS - 1, TEN_MS));
            } else {
                // A loop's last and first 10 ms, heard as the loop plays them.
                EXPECT_FALSE(clicks(c, frames - TWO_MS / 2, frames - TEN_MS, 2 * TEN_MS));
            }
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::audio
