/*
 * Decodes the rendered Ogg Vorbis tracks, measures their spectra, prints a comparison of the track
 * families and draws the tracks' spectrograms into one indexed-colour PNG. Worker threads take a
 * path through decode, spectra and band_profile and store the results in a slot of their own. Once
 * the workers have joined, report goes through the slots in path order, groups the profiles by
 * family and correlates the family means. The same spectra then go to draw_cell, which paints into
 * a Sheet of palette indices, and write_png saves it with the table from colours. An unreadable
 * track ends the run before the tables are printed or the sheet is written.
 */
#include "tools/sound/src/music/report.hpp"

#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "tools/sound/src/music/instruments.hpp"
#include "tools/sound/src/music/palettes.hpp"

namespace dunavrel_sound::music {
namespace {

namespace fs = std::filesystem;

// Samples in one transform. It must be a power of two: the bit-reversed order and the doubling
// passes of PowerSpectrum depend on it.
constexpr size_t WINDOW = 4096;
// The lower edge of both the bands and the picture. It must stay above zero, as frequencies are
// divided by it before a logarithm. The sheet's caption and the octave table's heading spell out
// the range as fixed text, so a change here needs one there too.
constexpr double LOW_HZ = 40.0;
constexpr double HIGH_HZ = 16000.0;
constexpr int BANDS_PER_OCTAVE = 6;

// What decode gets from one file. The family stays empty until report looks the name up in the
// palettes.
struct Track {
    std::string name;
    std::string family;
    std::vector<float> mono;
    // Taken per channel, since the mono mix can hide it: 0.8 on the left and -0.8 on the right
    // average to 0, yet the peak is 0.8.
    float peak = 0.0f;  // over both channels
    float seconds = 0.0f;
};

// Returns nothing if the file can't be opened, isn't stereo at RATE, or breaks off with a decoding
// error. The rate has to match because bins are later turned into Hz with RATE and not with the
// file's own value.
std::optional<Track> decode(const fs::path& path) {
    OggVorbis_File vf;
    // A failed open leaves nothing to release, so ov_clear is needed only on the exits after this
    // line.
    if (ov_fopen(path.c_str(), &vf) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&vf, -1);
    if (info == nullptr || info->channels != 2 || info->rate != RATE) {
        ov_clear(&vf);
        return std::nullopt;
    }
    Track t;
    t.name = path.stem().string();
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Gives up to 4096 samples per channel, often fewer; 0 marks the end and a negative value
        // an error. The buffers behind pcm belong to the decoder and hold only until the next
        // read, so the samples are used at once.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return std::nullopt;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            t.mono.push_back(0.5f * (pcm[0][i] + pcm[1][i]));
            t.peak = std::max({t.peak, std::abs(pcm[0][i]), std::abs(pcm[1][i])});
        }
    }
    ov_clear(&vf);
    t.seconds = static_cast<float>(t.mono.size()) / RATE;
    return t;
}

// The transform of WINDOW points, its twiddles and its order worked out once.
class PowerSpectrum {
  public:
    PowerSpectrum() : cos_(WINDOW / 2), sin_(WINDOW / 2), order_(WINDOW), hann_(WINDOW) {
        const double tau = 2.0 * std::numbers::pi;
        for (size_t k = 0; k < WINDOW / 2; ++k) {
            cos_[k] = std::cos(-tau * static_cast<double>(k) / WINDOW);
            sin_[k] = std::sin(-tau * static_cast<double>(k) / WINDOW);
        }
        // Fills order_ with bit-reversed indices by counting j upwards from its top bit. With 12
        // bits, i = 1, 2, 3 give 2048, 1024, 3072. At the last i, bit runs down to 0 and the inner
        // loop stops.
        for (size_t i = 0, j = 0; i < WINDOW; ++i) {
            order_[i] = j;
            size_t bit = WINDOW >> 1;
            for (; (j & bit) != 0; bit >>= 1) j ^= bit;
            j ^= bit;
        }
        // The divisor is WINDOW, not WINDOW - 1, so two windows half a length apart add up to
        // exactly 1 at each sample they share.
        for (size_t i = 0; i < WINDOW; ++i)
            hann_[i] = 0.5 - 0.5 * std::cos(tau * static_cast<double>(i) / WINDOW);
    }

    // The power spectra of the Hann windows at `a` and `b` of x, both in one complex transform:
    // a's in the real part, b's in the imaginary part.
    void pair(const float* a, const float* b, std::vector<double>& pa, std::vector<double>& pb) {
        // The work buffers keep their size after the first call, so later calls don't allocate
        // here.
        re_.resize(WINDOW);
        im_.resize(WINDOW);
        for (size_t i = 0; i < WINDOW; ++i) {
            // Storing the input in bit-reversed order lets the passes below work in place and
            // leave the result in natural order.
            re_[order_[i]] = a[i] * hann_[i];
            im_[order_[i]] = b[i] * hann_[i];
        }
        // Merges transforms of length len / 2 into transforms of length len, from 2 up to WINDOW,
        // which takes 12 passes. The stride lets all passes share one twiddle table: at len = 8 it
        // is 512, so k = 1 reads entry 512, an angle of -45 degrees.
        for (size_t len = 2; len <= WINDOW; len <<= 1) {
            const size_t half = len / 2;
            const size_t stride = WINDOW / len;
            for (size_t i = 0; i < WINDOW; i += len) {
                for (size_t k = 0; k < half; ++k) {
                    const double wr = cos_[k * stride];
                    const double wi = sin_[k * stride];
                    const size_t u = i + k;
                    const size_t v = u + half;
                    const double vr = re_[v] * wr - im_[v] * wi;
                    const double vi = re_[v] * wi + im_[v] * wr;
                    // The lower half must be written first, because it needs the old value at u,
                    // which the next lines overwrite.
                    re_[v] = re_[u] - vr;
                    im_[v] = im_[u] - vi;
                    re_[u] += vr;
                    im_[u] += vi;
                }
            }
        }
        pa.resize(WINDOW / 2);
        pb.resize(WINDOW / 2);
        for (size_t k = 0; k < WINDOW / 2; ++k) {
            // The mirrored bin. The remainder makes bin 0 its own partner, where WINDOW - 0 would
            // be past the end.
            const size_t m = (WINDOW - k) % WINDOW;
            // A(k) = (Z(k) + conj Z(N - k)) / 2, B(k) = (Z(k) - conj Z(N - k)) / 2i.
            const double ar = 0.5 * (re_[k] + re_[m]);
            const double ai = 0.5 * (im_[k] - im_[m]);
            const double br = 0.5 * (im_[k] + im_[m]);
            // Dividing by 2i swaps the parts and turns one sign, hence m before k here.
            const double bi = 0.5 * (re_[m] - re_[k]);
            pa[k] = ar * ar + ai * ai;
            pb[k] = br * br + bi * bi;
        }
    }

  private:
    std::vector<double> cos_, sin_;
    std::vector<size_t> order_;
    std::vector<double> hann_;
    // Scratch space that pair overwrites on each call, so one object can't serve two threads at a
    // time; spectra makes its own.
    std::vector<double> re_, im_;
};

// Power spectra of Hann windows, one every `hop` samples.
std::vector<std::vector<double>> spectra(const std::vector<float>& x, size_t hop) {
    PowerSpectrum transform;
    std::vector<std::vector<double>> out;
    // A step covers two windows, as pair transforms two at once. For 8192 samples and a hop of
    // 2048 the windows start at 0, 2048 and 4096. Input shorter than WINDOW gives no spectra at
    // all.
    for (size_t at = 0; at + WINDOW <= x.size(); at += 2 * hop) {
        const size_t next = at + hop;
        const bool both = next + WINDOW <= x.size();
        std::vector<double> a, b;
        // With an odd window left over, the same window is passed twice to stay inside x, and the
        // second result is dropped.
        transform.pair(x.data() + at, x.data() + (both ? next : at), a, b);
        out.push_back(std::move(a));
        if (both) out.push_back(std::move(b));
    }
    return out;
}

// Only whole bands count: log2(16000 / 40) * 6 is 51.86, which gives 51. Profiles, family means
// and the octave table all take their length from here.
size_t band_count() {
    return static_cast<size_t>(std::floor(std::log2(HIGH_HZ / LOW_HZ) * BANDS_PER_OCTAVE));
}

// The long-term amplitude in sixth-octave bands, scaled to a sum of 1.
std::vector<double> band_profile(const std::vector<std::vector<double>>& specs) {
    // The size of this vector doubles as the mark for "no band" in band_of, so a bin whose index
    // comes out as 51 is left out of the sums as well.
    std::vector<double> bands(band_count(), 0.0);
    // Each bin's band, or none outside LOW_HZ to HIGH_HZ.
    std::vector<size_t> band_of(WINDOW / 2, bands.size());
    for (size_t i = 1; i < band_of.size(); ++i) {
        const double hz = static_cast<double>(i) * RATE / WINDOW;
        if (hz < LOW_HZ || hz >= HIGH_HZ) continue;
        // The band is the number of whole sixth-octaves above LOW_HZ: 100 Hz gives log2(2.5) * 6 =
        // 7.93, so band 7.
        band_of[i] = static_cast<size_t>(std::log2(hz / LOW_HZ) * BANDS_PER_OCTAVE);
    }
    for (const auto& p : specs)
        for (size_t i = 1; i < p.size(); ++i)
            if (band_of[i] < bands.size()) bands[band_of[i]] += p[i];
    double sum = 0.0;
    for (double& b : bands) {
        // Power is averaged over time first and the root taken afterwards. The lower limit of 1
        // keeps a track without spectra from dividing by zero.
        b = std::sqrt(b / static_cast<double>(std::max<size_t>(1, specs.size())));
        sum += b;
    }
    // Dividing by the sum takes the track's overall loudness out, so only the shape of the
    // spectrum is compared. A silent track stays all zeros.
    for (double& b : bands) b /= sum > 0.0 ? sum : 1.0;
    return bands;
}

// Pearson's coefficient, from -1 to 1. Both inputs must be non-empty and of equal length, which
// band_count ensures for the profiles. A flat or silent profile has no variance and yields 0
// instead of a division by zero.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0.0, mb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(a.size());
    mb /= static_cast<double>(b.size());
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// ---- The sheet ----

// A 5 by 7 pixel font for the labels: each glyph is seven rows of five bits.
const std::map<char, std::array<uint8_t, 7>>& glyphs() {
    // Bit 4 is the leftmost pixel, so 16 lights only the left column and 31 the full row. Letters
    // are present in lower case only; text folds capitals before it looks them up.
    static const std::map<char, std::array<uint8_t, 7>> g = {
        {'a', {14, 17, 17, 31, 17, 17, 17}}, {'b', {30, 17, 17, 30, 17, 17, 30}},
        {'c', {14, 17, 16, 16, 16, 17, 14}}, {'d', {30, 17, 17, 17, 17, 17, 30}},
        {'e', {31, 16, 16, 30, 16, 16, 31}}, {'f', {31, 16, 16, 30, 16, 16, 16}},
        {'g', {14, 17, 16, 23, 17, 17, 15}}, {'h', {17, 17, 17, 31, 17, 17, 17}},
        {'i', {14, 4, 4, 4, 4, 4, 14}},      {'j', {7, 2, 2, 2, 2, 18, 12}},
        {'k', {17, 18, 20, 24, 20, 18, 17}}, {'l', {16, 16, 16, 16, 16, 16, 31}},
        {'m', {17, 27, 21, 21, 17, 17, 17}}, {'n', {17, 17, 25, 21, 19, 17, 17}},
        {'o', {14, 17, 17, 17, 17, 17, 14}}, {'p', {30, 17, 17, 30, 16, 16, 16}},
        {'q', {14, 17, 17, 17, 21, 18, 13}}, {'r', {30, 17, 17, 30, 20, 18, 17}},
        {'s', {15, 16, 16, 14, 1, 1, 30}},   {'t', {31, 4, 4, 4, 4, 4, 4}},
        {'u', {17, 17, 17, 17, 17, 17, 14}}, {'v', {17, 17, 17, 17, 17, 10, 4}},
        {'w', {17, 17, 17, 21, 21, 21, 10}}, {'x', {17, 17, 10, 4, 10, 17, 17}},
        {'y', {17, 17, 10, 4, 4, 4, 4}},     {'z', {31, 1, 2, 4, 8, 16, 31}},
        {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
        {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
        {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
        {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
        {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
        {'_', {0, 0, 0, 0, 0, 0, 31}},       {'-', {0, 0, 0, 31, 0, 0, 0}},
        {'.', {0, 0, 0, 0, 0, 12, 12}},      {':', {0, 12, 12, 0, 12, 12, 0}},
        {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},
        {',', {0, 0, 0, 0, 12, 4, 8}},       {'/', {1, 1, 2, 4, 8, 16, 16}},
        {'+', {0, 4, 4, 31, 4, 4, 0}},       {' ', {0, 0, 0, 0, 0, 0, 0}},
        {'\'', {4, 4, 8, 0, 0, 0, 0}},
    };
    return g;
}

// An image of palette indices.
struct Sheet {
    int width;
    int height;
    // Row by row, one byte per pixel. It must hold width * height entries before the first call of
    // set, which checks the coordinates against width and height but not against this vector.
    std::vector<uint8_t> px;
    // Points outside the image are ignored, so callers may draw over the edge.
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c;
    }
    // The top left corner of the first glyph is at x, y. A character takes 6 * scale pixels, five
    // columns and a gap, so 12 at scale 2. One without a glyph leaves a blank of the same width.
    void text(int x, int y, std::string_view s, uint8_t c, int scale) {
        for (const char raw : s) {
            const char ch = static_cast<char>(raw >= 'A' && raw <= 'Z' ? raw - 'A' + 'a' : raw);
            const auto it = glyphs().find(ch);
            if (it != glyphs().end())
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if ((it->second[static_cast<size_t>(row)] >> (4 - col) & 1) != 0)
                            for (int dy = 0; dy < scale; ++dy)
                                for (int dx = 0; dx < scale; ++dx)
                                    set(x + col * scale + dx, y + row * scale + dy, c);
            x += 6 * scale;
        }
    }
};

// Palette: 0 the page, 1 the text, 2 the grid, then LEVELS steps of the level from quiet to
// loud (black, blue, magenta, orange, pale yellow).
constexpr int LEVELS = 48;
// Indices into the table that colours builds, whose first three entries must keep this order. The
// loudest level is 3 + 47 = 50, the last entry.
constexpr uint8_t PAGE = 0, INK = 1, GRID = 2, FIRST_LEVEL = 3;

std::vector<png_color> colours() {
    std::vector<png_color> c = {{24, 24, 28}, {235, 235, 235}, {210, 210, 220}};
    constexpr std::array<std::array<float, 3>, 5> STOPS = {
        {{0, 0, 4}, {30, 30, 140}, {170, 40, 150}, {245, 130, 40}, {252, 250, 190}}};
    // Spreads the levels evenly over the four spans between the five stops. Level 12 gives t =
    // 1.02, just past the second stop. The last level gives t = 4, and the limit of 3 on k makes
    // it the end of the last span instead of a read past the stops.
    for (int i = 0; i < LEVELS; ++i) {
        const float t = static_cast<float>(i) / (LEVELS - 1) * 4.0f;
        const auto k = std::min<size_t>(3, static_cast<size_t>(t));
        const float f = t - static_cast<float>(k);
        png_color pc;
        pc.red = static_cast<png_byte>(STOPS[k][0] + (STOPS[k + 1][0] - STOPS[k][0]) * f);
        pc.green = static_cast<png_byte>(STOPS[k][1] + (STOPS[k + 1][1] - STOPS[k][1]) * f);
        pc.blue = static_cast<png_byte>(STOPS[k][2] + (STOPS[k + 1][2] - STOPS[k][2]) * f);
        c.push_back(pc);
    }
    return c;
}

// Returns false if the file can't be opened, libpng reports an error, or closing fails.
bool write_png(const fs::path& path, const Sheet& sheet) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in the libpng calls below jumps back to this point with a non-zero value, so the
    // clean-up for them stands here once. It has to be set before the first of those calls.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    // Eight bits per palette index match the bytes of Sheet, so rows go to libpng without
    // conversion.
    png_set_IHDR(png, info, static_cast<png_uint_32>(sheet.width),
                 static_cast<png_uint_32>(sheet.height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const auto pal = colours();
    png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
    png_write_info(png, info);
    for (int y = 0; y < sheet.height; ++y)
        png_write_row(png,
                      sheet.px.data() + static_cast<size_t>(y) * static_cast<size_t>(sheet.width));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only at the close, so a full disk can show up here first.
    return std::fclose(f) == 0;
}

// The layout of the sheet, in pixels apart from the number of columns. A cell is its label strip
// with the spectrogram below it.
constexpr int COLUMNS = 3;
constexpr int CELL_W = 400;
constexpr int CELL_H = 120;
constexpr int LABEL_H = 20;
constexpr int GAP = 14;
constexpr int MARGIN = 16;
constexpr int HEADER = 64;
// The level drawn in the quietest colour. It must be negative, as its sign is flipped for the
// divisor in draw_cell. The label beside the colour scale is fixed text and has to follow any
// change.
constexpr float FLOOR_DB = -80.0f;

// One track's spectrogram: time across the whole track, frequency up on a log scale, the
// level against the track's loudest cell.
void draw_cell(Sheet& sheet, int x0, int y0, const Track& t,
               const std::vector<std::vector<double>>& specs) {
    // A longer label is cut to 95 characters by snprintf.
    char label[96];
    if (t.family == t.name)
        std::snprintf(label, sizeof label, "%s %.1f s", t.name.c_str(),
                      static_cast<double>(t.seconds));
    else
        std::snprintf(label, sizeof label, "%s (%s) %.1f s", t.name.c_str(), t.family.c_str(),
                      static_cast<double>(t.seconds));
    sheet.text(x0, y0 + 3, label, INK, 2);
    const int top = y0 + LABEL_H;
    std::vector<double> cells(static_cast<size_t>(CELL_W * CELL_H), 0.0);
    // Starts above zero so that a silent track can still be divided by it.
    double loudest = 1e-20;
    for (int x = 0; x < CELL_W; ++x) {
        // Shares the spectra out over the columns. With 1000 of them, column 0 takes 0 and 1, and
        // column 1 takes 2 to 4. With fewer spectra than columns, the minimum of one makes
        // neighbouring columns repeat a spectrum.
        const size_t s0 = specs.size() * static_cast<size_t>(x) / CELL_W;
        const size_t s1 = std::max(s0 + 1, specs.size() * static_cast<size_t>(x + 1) / CELL_W);
        for (int y = 0; y < CELL_H; ++y) {
            const double span = HIGH_HZ / LOW_HZ;
            // Row 0 is the top and ends at HIGH_HZ; the bottom row starts at LOW_HZ. A row spans a
            // factor of 400^(1/120), about 5 percent in frequency.
            const double f_lo =
                LOW_HZ * std::pow(span, static_cast<double>(CELL_H - 1 - y) / CELL_H);
            const double f_hi = LOW_HZ * std::pow(span, static_cast<double>(CELL_H - y) / CELL_H);
            const auto b0 = static_cast<size_t>(f_lo * WINDOW / RATE);
            // Low rows can be narrower than one bin, so at least one is taken and several rows may
            // show the same one.
            const auto b1 = std::max(b0 + 1, static_cast<size_t>(f_hi * WINDOW / RATE));
            double sum = 0.0;
            size_t n = 0;
            for (size_t s = s0; s < std::min(s1, specs.size()); ++s)
                for (size_t b = b0; b < std::min(b1, specs[s].size()); ++b, ++n) sum += specs[s][b];
            // The mean, not the sum, so that high rows with many bins don't look louder for their
            // width alone.
            const double v = sum / static_cast<double>(std::max<size_t>(1, n));
            cells[static_cast<size_t>(y * CELL_W + x)] = v;
            loudest = std::max(loudest, v);
        }
    }
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x) {
            const double v = cells[static_cast<size_t>(y * CELL_W + x)];
            // The cells hold power, hence 10 and not 20 before the logarithm. Silence is held at
            // -200 dB, which the clamp below turns into level 0. A cell at -20 dB gets level 0.75,
            // or step 35 of 47, and so palette index 38.
            const double db = 10.0 * std::log10(std::max(1e-20, v / loudest));
            const float level =
                std::clamp((static_cast<float>(db) - FLOOR_DB) / -FLOOR_DB, 0.0f, 1.0f);
            sheet.set(x0 + x, top + y,
                      static_cast<uint8_t>(FIRST_LEVEL + std::lround(level * (LEVELS - 1))));
        }
    // Grid lines at 100 Hz, 1 kHz and 10 kHz.
    for (const double hz : {100.0, 1000.0, 10000.0}) {
        // Uses the same log scale as the rows: 1 kHz lies 0.537 of the way up, 64 rows above the
        // bottom one. The lines come after the cells, which would otherwise cover them.
        const int y = top + CELL_H - 1 -
                      static_cast<int>(std::log(hz / LOW_HZ) / std::log(HIGH_HZ / LOW_HZ) * CELL_H);
        for (int x = 0; x < CELL_W; x += 3) sheet.set(x0 + x, y, GRID);
    }
}

}  // namespace

int report(const fs::path& sheet_path, const std::vector<fs::path>& paths) {
    std::vector<Track> tracks;
    std::vector<std::string> families;
    std::map<std::string, std::vector<std::vector<double>>> profiles;
    std::vector<std::vector<std::vector<double>>> all_specs;
    // The tracks are read and measured side by side, on as many threads as the machine has
    // cores, and then taken in track order.
    struct Measured {
        std::optional<Track> track;
        std::vector<std::vector<double>> specs;
        std::vector<double> profile;
    };
    // Sized in full before the threads start, so the slots never move and threads writing to
    // different ones need no lock.
    std::vector<Measured> measured(paths.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands an index to one thread only. A thread that draws an index
        // past the end is done.
        for (size_t i = next++; i < paths.size(); i = next++) {
            Measured& m = measured[i];
            m.track = decode(paths[i]);
            // The slot stays without a track, and the loop after the join reports it. That way the
            // file named is the first bad one in path order, whichever thread finished first.
            if (!m.track) continue;
            m.specs = spectra(m.track->mono, WINDOW / 2);
            m.profile = band_profile(m.specs);
        }
    };
    {
        // The core count may be reported as 0, hence the lower limit of 1. The calling thread is
        // one of the n and works too, so only n - 1 are started.
        const size_t n = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, paths.size());
        // The jthreads join when this block ends. The code below reads the slots, so it must stay
        // outside the block.
        std::vector<std::jthread> workers;
        for (size_t i = 1; i < n; ++i) workers.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        std::optional<Track>& t = measured[i].track;
        if (!t) {
            std::fprintf(stderr, "dunavrel_music: cannot read %s\n", paths[i].c_str());
            return 1;
        }
        const Palette* pal = palette_of(t->name);
        // A track without a palette forms a family of its own under its file name.
        t->family = pal != nullptr ? std::string(pal->family) : t->name;
        // Families keep the order in which they first appear. That order, not the sorted one of
        // the map, sets the rows and columns of the tables.
        if (std::find(families.begin(), families.end(), t->family) == families.end())
            families.push_back(t->family);
        profiles[t->family].push_back(std::move(measured[i].profile));
        // Pushed together with the track, so all_specs[i] belongs to tracks[i] when the cells are
        // drawn.
        all_specs.push_back(std::move(measured[i].specs));
        tracks.push_back(std::move(*t));
    }
    // A family's spectrum: the mean of its tracks'.
    std::vector<std::vector<double>> family_profile;
    for (const auto& f : families) {
        // Tracks count equally, however long they are, since their profiles are already scaled.
        std::vector<double> mean(band_count(), 0.0);
        for (const auto& prof : profiles[f])
            for (size_t i = 0; i < mean.size(); ++i)
                mean[i] += prof[i] / static_cast<double>(profiles[f].size());
        family_profile.push_back(std::move(mean));
    }
    std::printf(
        "Spectral correlation between the track families (long-term amplitude, sixth-octave "
        "bands):\n%14s",
        "");
    // Column heads are cut to six characters to fit above the numbers.
    for (const auto& f : families) std::printf(" %6.6s", f.c_str());
    std::printf("\n");
    double worst = 0.0;
    for (size_t a = 0; a < families.size(); ++a) {
        std::printf("%14s", families[a].c_str());
        for (size_t b = 0; b < families.size(); ++b) {
            const double r = correlation(family_profile[a], family_profile[b]);
            // The diagonal compares a family with itself and is left out. The value stays 0 if
            // there is one family or no pair correlates above zero.
            if (a != b) worst = std::max(worst, r);
            std::printf(" %6.3f", r);
        }
        std::printf("\n");
    }
    std::printf("Highest between two families: %.3f\n", worst);
    std::printf("Each family's share of the amplitude by octave, from 40 Hz:\n");
    for (size_t a = 0; a < families.size(); ++a) {
        std::printf("%14s", families[a].c_str());
        // Six bands make a column. With 51 bands there are nine columns, and the last holds only
        // the three bands from 10240 Hz up.
        for (size_t o = 0; o * BANDS_PER_OCTAVE < band_count(); ++o) {
            double share = 0.0;
            for (size_t b = o * BANDS_PER_OCTAVE;
                 b < std::min(band_count(), (o + 1) * BANDS_PER_OCTAVE); ++b)
                share += family_profile[a][b];
            std::printf(" %4.1f", 100.0 * share);
        }
        std::printf("\n");
    }
    std::printf("Peaks (dBFS):");
    for (const Track& t : tracks)
        std::printf(" %s %.1f", t.name.c_str(),
                    20.0 * std::log10(std::max(1e-9, static_cast<double>(t.peak))));
    std::printf("\n");
    // The lower limit of 1e-9 in these conversions prints silence as -180 dBFS instead of minus
    // infinity. A peak of 0.5 prints as -6.0.
    float highest_peak = 0.0f;
    for (const Track& t : tracks) highest_peak = std::max(highest_peak, t.peak);
    std::printf("Highest peak of a track: %.2f dBFS\n",
                20.0 * std::log10(std::max(1e-9, static_cast<double>(highest_peak))));

    // Rounds up, so a part-filled last row gets its space: 27 tracks need 9 rows and 28 need 10.
    const int rows = (static_cast<int>(tracks.size()) + COLUMNS - 1) / COLUMNS;
    Sheet sheet{2 * MARGIN + COLUMNS * CELL_W + (COLUMNS - 1) * GAP,
                HEADER + MARGIN + rows * (LABEL_H + CELL_H + GAP),
                {}};
    // Filling with the page colour also gives px its size, which has to happen before any drawing.
    sheet.px.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height), PAGE);
    sheet.text(MARGIN, MARGIN, "dunavrel music: each track's spectrogram, the whole track across",
               INK, 2);
    sheet.text(MARGIN, MARGIN + 22,
               "frequency up from 40 hz to 16 khz, dotted at 100 hz, 1 khz and 10 khz", INK, 2);
    // The colour scale, loud to the right.
    const int bar_x = sheet.width - MARGIN - 6 * LEVELS;
    for (int i = 0; i < LEVELS; ++i)
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 6; ++x)
                sheet.set(bar_x + 6 * i + x, MARGIN + 24 + y,
                          static_cast<uint8_t>(FIRST_LEVEL + i));
    // Six characters of 12 pixels end exactly where the scale begins; the four of the other label
    // end at its right edge.
    sheet.text(bar_x - 6 * 12, MARGIN + 26, "-80 db", INK, 2);
    sheet.text(bar_x + 6 * LEVELS - 6 * 8, MARGIN + 4, "0 db", INK, 2);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int col = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        // Fills the sheet row by row: track 4 goes to column 1 of row 1, with its corner at x =
        // 430, y = 218.
        draw_cell(sheet, MARGIN + col * (CELL_W + GAP), HEADER + row * (LABEL_H + CELL_H + GAP),
                  tracks[i], all_specs[i]);
    }
    // The tables are already printed by now, so a failure here costs only the picture and the exit
    // code.
    if (!write_png(sheet_path, sheet)) {
        std::fprintf(stderr, "dunavrel_music: cannot write %s\n", sheet_path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace dunavrel_sound::music
