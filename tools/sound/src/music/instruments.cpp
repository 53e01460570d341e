// The instruments: oscillators with band-limited edges, envelopes, state-variable filters,
// modal bodies, a plucked string, the kit and the room.
#include "tools/sound/src/music/instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dunavrel_sound::music {
namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float DT = 1.0f / static_cast<float>(RATE);

// A sine table read with linear interpolation: music needs millions of sines.
class SineTable {
  public:
    SineTable() {
        for (size_t i = 0; i <= SIZE; ++i)
            table_[i] = std::sin(TWO_PI * static_cast<float>(i) / static_cast<float>(SIZE));
    }
    // `phase` in cycles, any value.
    float operator()(float phase) const {
        const float p = (phase - std::floor(phase)) * static_cast<float>(SIZE);
        const auto i = static_cast<size_t>(p);
        const float f = p - static_cast<float>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

  private:
    static constexpr size_t SIZE = 4096;
    std::array<float, SIZE + 1> table_{};
};

const SineTable& sine() {
    static const SineTable table;
    return table;
}

class Noise {
  public:
    explicit Noise(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    float next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        const uint64_t x = s_ * 0x2545F4914F6CDD1DULL;
        return static_cast<float>(x >> 40) * (2.0f / 16777216.0f) - 1.0f;
    }
    float uniform() { return 0.5f * (next() + 1.0f); }

  private:
    uint64_t s_;
};

float poly_blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

enum class Wave : uint8_t { Sine, Tri, Saw, Square };

struct Osc {
    float phase = 0.0f;
    float integ = 0.0f;  // the leaky integrator that turns a square into a triangle

    float next(Wave w, float inc) {
        float out = 0.0f;
        switch (w) {
            case Wave::Sine:
                out = sine()(phase);
                break;
            case Wave::Saw:
                out = 2.0f * phase - 1.0f - poly_blep(phase, inc);
                break;
            case Wave::Square:
            case Wave::Tri: {
                float sq = phase < 0.5f ? 1.0f : -1.0f;
                sq += poly_blep(phase, inc);
                float t2 = phase + 0.5f;
                if (t2 >= 1.0f) t2 -= 1.0f;
                sq -= poly_blep(t2, inc);
                if (w == Wave::Square) {
                    out = sq;
                } else {
                    integ = inc * 4.0f * sq + (1.0f - inc * 0.5f) * integ;
                    out = integ;
                }
                break;
            }
        }
        phase += inc;
        if (phase >= 1.0f) phase -= 1.0f;
        return out;
    }
};

// Chamberlin-style state-variable filter (TPT form), low-pass output.
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float g = 0.0f, k = 1.4f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    void set(float cutoff, float q) {
        cutoff = std::clamp(cutoff, 20.0f, 0.45f * static_cast<float>(RATE));
        g = std::tan(std::numbers::pi_v<float> * cutoff * DT);
        k = 1.0f / q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns low-pass; band-pass in `bp`, high-pass in `hp`.
    float run(float x, float* bp = nullptr, float* hp = nullptr) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        if (bp != nullptr) *bp = v1;
        if (hp != nullptr) *hp = x - k * v1 - v2;
        return v2;
    }
};

// Attack, decay to sustain, release after the note's length; all in seconds.
struct Adsr {
    float a = 0.01f, d = 0.2f, s = 0.7f, r = 0.2f;
    float at(float t, float held) const {
        float level;
        if (t < a) {
            level = t / a;
        } else if (t < a + d) {
            level = 1.0f - (1.0f - s) * (t - a) / d;
        } else {
            level = s;
        }
        if (t > held) {
            const float lt = std::min(held, a + d);
            const float from =
                lt < a ? lt / a : (lt < a + d ? 1.0f - (1.0f - s) * (lt - a) / d : s);
            level = std::min(level, from) * std::max(0.0f, 1.0f - (t - held) / r);
        }
        return level;
    }
};

std::pair<float, float> pan_gains(float pan) {
    const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    return {std::cos(a), std::sin(a)};
}

// A subtractive voice: unison oscillators spread in stereo, a filter opened by an envelope,
// vibrato after a delay.
struct Patch {
    Wave wave = Wave::Saw;
    int unison = 1;
    float detune_cents = 0.0f;
    float spread = 0.0f;
    Adsr amp{};
    float cutoff = 2000.0f;      // Hz at bright 0
    float bright_cut = 3000.0f;  // added at bright 1
    float env_cut = 0.0f;        // Hz added at the top of the filter envelope
    float env_cut_decay = 8.0f;
    float q = 0.8f;
    float vibrato = 0.0f;  // semitones
    float vibrato_hz = 5.0f;
    float vibrato_delay = 0.3f;
    float sub = 0.0f;  // square an octave down
    Wave second = Wave::Sine;
    float second_ratio = 0.0f;  // a second oscillator at this ratio (0 none)
    float second_level = 0.0f;
    float tremolo = 0.0f;
    float tremolo_hz = 0.0f;
    float gain = 0.3f;
};

void play_patch(const Patch& p, const Note& n, float bright, Bus& bus, uint64_t seed) {
    Noise rnd(seed);
    const size_t release = static_cast<size_t>(p.amp.r * RATE) + 1;
    const size_t total = n.length + release;
    const float held = static_cast<float>(n.length) * DT;
    std::array<Osc, 8> osc{};
    std::array<float, 8> ratio{};
    std::array<float, 8> gl{}, gr{};
    const int u = std::clamp(p.unison, 1, 8);
    for (int i = 0; i < u; ++i) {
        const float pos =
            u == 1 ? 0.0f : 2.0f * static_cast<float>(i) / static_cast<float>(u - 1) - 1.0f;
        ratio[i] = std::pow(2.0f, pos * p.detune_cents / 1200.0f);
        osc[i].phase = rnd.uniform();
        const auto [l, r] = pan_gains(n.pan + pos * p.spread);
        gl[i] = l / std::sqrt(static_cast<float>(u));
        gr[i] = r / std::sqrt(static_cast<float>(u));
    }
    Osc sub_osc, second_osc;
    Svf fl, fr;
    const float base_cut = p.cutoff + p.bright_cut * bright;
    const float vib_phase0 = rnd.uniform();
    for (size_t f = 0; f < total; ++f) {
        const float t = static_cast<float>(f) * DT;
        if ((f & 31) == 0) {
            const float cut = base_cut + p.env_cut * n.vel * std::exp(-t * p.env_cut_decay);
            fl.set(cut, p.q);
            fr.set(cut, p.q);
        }
        float vib = 1.0f;
        if (p.vibrato > 0.0f && t > p.vibrato_delay) {
            const float depth = p.vibrato * std::min(1.0f, (t - p.vibrato_delay) * 2.0f);
            vib = 1.0f + depth * 0.0578f * sine()(vib_phase0 + t * p.vibrato_hz);
        }
        const float inc = n.freq * DT * vib;
        float l = 0.0f, r = 0.0f;
        for (int i = 0; i < u; ++i) {
            const float s = osc[i].next(p.wave, inc * ratio[i]);
            l += s * gl[i];
            r += s * gr[i];
        }
        const auto [cl, cr] = pan_gains(n.pan);
        if (p.sub > 0.0f) {
            const float s = p.sub * sub_osc.next(Wave::Square, inc * 0.5f);
            l += s * cl;
            r += s * cr;
        }
        if (p.second_ratio > 0.0f) {
            const float s = p.second_level * second_osc.next(p.second, inc * p.second_ratio);
            l += s * cl;
            r += s * cr;
        }
        float env = p.amp.at(t, held) * n.vel * p.gain;
        if (p.tremolo > 0.0f) env *= 1.0f - p.tremolo * (0.5f + 0.5f * sine()(t * p.tremolo_hz));
        bus.add(n.start + f, fl.run(l) * env, fr.run(r) * env);
    }
}

// A struck body: partials (ratio, level, decay per second) with a soft mallet click.
struct Partial {
    float ratio, level, decay;
};

void play_modal(const Partial* partials, size_t count, const Note& n, float hold_decay, float gain,
                float tremolo_hz, Bus& bus, uint64_t seed) {
    Noise rnd(seed);
    float slowest = 1e9f;
    for (size_t i = 0; i < count; ++i) slowest = std::min(slowest, partials[i].decay);
    // Ring until the slowest partial is 60 dB down, or the note ends and dampens it.
    const float ring =
        std::min(6.9f / slowest, static_cast<float>(n.length) * DT + 6.9f / hold_decay);
    const size_t total = static_cast<size_t>(ring * RATE) + 1;
    const float held = static_cast<float>(n.length) * DT;
    const auto [cl, cr] = pan_gains(n.pan);
    std::array<float, 8> phase{};
    for (size_t i = 0; i < count && i < 8; ++i) phase[i] = rnd.uniform();
    for (size_t f = 0; f < total; ++f) {
        const float t = static_cast<float>(f) * DT;
        const float damp = t > held ? std::exp(-(t - held) * hold_decay) : 1.0f;
        float s = 0.0f;
        for (size_t i = 0; i < count && i < 8; ++i) {
            const Partial& p = partials[i];
            s += p.level * std::exp(-t * p.decay) * sine()(phase[i] + n.freq * p.ratio * t);
        }
        const float attack = std::min(1.0f, t * 800.0f);
        float env = attack * damp * n.vel * gain;
        if (tremolo_hz > 0.0f) env *= 0.8f + 0.2f * sine()(t * tremolo_hz);
        bus.add(n.start + f, s * env * cl, s * env * cr);
    }
}

// A plucked string (Karplus-Strong) with a brightness-dependent loss filter.
void play_pluck(const Note& n, float bright, float gain, Bus& bus, uint64_t seed) {
    Noise rnd(seed);
    const float period = static_cast<float>(RATE) / n.freq;
    const auto len = static_cast<size_t>(period);
    const float frac = period - static_cast<float>(len);
    std::vector<float> line(len + 2);
    // A softened burst: the pick's noise through a gentle low-pass.
    float lp = 0.0f;
    for (float& s : line) {
        lp += (rnd.next() - lp) * (0.35f + 0.5f * bright);
        s = lp;
    }
    const float held = static_cast<float>(n.length) * DT;
    const size_t total = n.length + static_cast<size_t>(0.25f * RATE);
    const auto [cl, cr] = pan_gains(n.pan);
    size_t at = 0;
    float prev = 0.0f;
    const float loss = 0.996f;
    for (size_t f = 0; f < total; ++f) {
        const size_t next = (at + 1) % line.size();
        const float cur = line[at] * (1.0f - frac) + line[next] * frac;
        float out = 0.5f * (cur + prev) * loss;
        prev = cur;
        line[at] = out;
        at = next;
        const float t = static_cast<float>(f) * DT;
        const float damp = t > held ? std::max(0.0f, 1.0f - (t - held) * 4.0f) : 1.0f;
        out *= damp * n.vel * gain;
        bus.add(n.start + f, out * cl, out * cr);
    }
}

const Patch& patch_of(Voice v) {
    static const std::array<Patch, 12> patches = [] {
        std::array<Patch, 12> p{};
        // Strings
        p[0].wave = Wave::Saw;
        p[0].unison = 4;
        p[0].detune_cents = 14.0f;
        p[0].spread = 0.7f;
        p[0].amp = {0.35f, 0.4f, 0.85f, 0.6f};
        p[0].cutoff = 1100.0f;
        p[0].bright_cut = 2600.0f;
        p[0].vibrato = 0.08f;
        p[0].vibrato_hz = 5.2f;
        p[0].gain = 0.16f;
        // Warm
        p[1].wave = Wave::Tri;
        p[1].unison = 3;
        p[1].detune_cents = 9.0f;
        p[1].spread = 0.8f;
        p[1].amp = {0.7f, 0.6f, 0.85f, 1.0f};
        p[1].cutoff = 900.0f;
        p[1].bright_cut = 1400.0f;
        p[1].second = Wave::Saw;
        p[1].second_ratio = 1.0f;
        p[1].second_level = 0.25f;
        p[1].gain = 0.2f;
        // Glass
        p[2].wave = Wave::Sine;
        p[2].unison = 2;
        p[2].detune_cents = 7.0f;
        p[2].spread = 0.9f;
        p[2].amp = {0.6f, 0.5f, 0.8f, 1.2f};
        p[2].cutoff = 6000.0f;
        p[2].second = Wave::Sine;
        p[2].second_ratio = 3.0f;
        p[2].second_level = 0.18f;
        p[2].tremolo = 0.25f;
        p[2].tremolo_hz = 3.1f;
        p[2].gain = 0.26f;
        // Organ
        p[3].wave = Wave::Sine;
        p[3].unison = 2;
        p[3].detune_cents = 4.0f;
        p[3].spread = 0.4f;
        p[3].amp = {0.02f, 0.1f, 0.95f, 0.12f};
        p[3].cutoff = 7000.0f;
        p[3].sub = 0.45f;
        p[3].second = Wave::Square;
        p[3].second_ratio = 2.0f;
        p[3].second_level = 0.22f;
        p[3].tremolo = 0.12f;
        p[3].tremolo_hz = 6.5f;
        p[3].gain = 0.16f;
        // Choir
        p[4].wave = Wave::Saw;
        p[4].unison = 5;
        p[4].detune_cents = 18.0f;
        p[4].spread = 0.9f;
        p[4].amp = {0.8f, 0.5f, 0.9f, 1.0f};
        p[4].cutoff = 700.0f;
        p[4].bright_cut = 700.0f;
        p[4].q = 2.2f;
        p[4].vibrato = 0.1f;
        p[4].vibrato_hz = 4.6f;
        p[4].gain = 0.15f;
        // BassPluck
        p[5].wave = Wave::Saw;
        p[5].amp = {0.004f, 0.25f, 0.45f, 0.06f};
        p[5].cutoff = 260.0f;
        p[5].bright_cut = 500.0f;
        p[5].env_cut = 1800.0f;
        p[5].env_cut_decay = 14.0f;
        p[5].q = 1.1f;
        p[5].sub = 0.5f;
        p[5].gain = 0.34f;
        // BassRound
        p[6].wave = Wave::Tri;
        p[6].amp = {0.006f, 0.3f, 0.7f, 0.08f};
        p[6].cutoff = 700.0f;
        p[6].bright_cut = 500.0f;
        p[6].second = Wave::Sine;
        p[6].second_ratio = 0.5f;
        p[6].second_level = 0.6f;
        p[6].gain = 0.42f;
        // BassDrive
        p[7].wave = Wave::Saw;
        p[7].unison = 2;
        p[7].detune_cents = 8.0f;
        p[7].amp = {0.004f, 0.2f, 0.7f, 0.05f};
        p[7].cutoff = 420.0f;
        p[7].bright_cut = 900.0f;
        p[7].env_cut = 1200.0f;
        p[7].env_cut_decay = 10.0f;
        p[7].q = 1.3f;
        p[7].sub = 0.55f;
        p[7].gain = 0.3f;
        // Square lead
        p[8].wave = Wave::Square;
        p[8].unison = 2;
        p[8].detune_cents = 6.0f;
        p[8].spread = 0.3f;
        p[8].amp = {0.01f, 0.2f, 0.6f, 0.12f};
        p[8].cutoff = 1800.0f;
        p[8].bright_cut = 2800.0f;
        p[8].vibrato = 0.15f;
        p[8].vibrato_hz = 5.5f;
        p[8].vibrato_delay = 0.25f;
        p[8].gain = 0.13f;
        // Saw lead
        p[9].wave = Wave::Saw;
        p[9].unison = 3;
        p[9].detune_cents = 10.0f;
        p[9].spread = 0.35f;
        p[9].amp = {0.01f, 0.3f, 0.7f, 0.15f};
        p[9].cutoff = 1500.0f;
        p[9].bright_cut = 3000.0f;
        p[9].env_cut = 1500.0f;
        p[9].env_cut_decay = 5.0f;
        p[9].vibrato = 0.18f;
        p[9].vibrato_hz = 5.8f;
        p[9].gain = 0.12f;
        // Flute
        p[10].wave = Wave::Sine;
        p[10].amp = {0.06f, 0.2f, 0.85f, 0.12f};
        p[10].cutoff = 5000.0f;
        p[10].second = Wave::Tri;
        p[10].second_ratio = 2.0f;
        p[10].second_level = 0.12f;
        p[10].vibrato = 0.2f;
        p[10].vibrato_hz = 5.0f;
        p[10].vibrato_delay = 0.2f;
        p[10].gain = 0.3f;
        // Brass
        p[11].wave = Wave::Saw;
        p[11].unison = 3;
        p[11].detune_cents = 7.0f;
        p[11].spread = 0.4f;
        p[11].amp = {0.05f, 0.3f, 0.75f, 0.15f};
        p[11].cutoff = 600.0f;
        p[11].bright_cut = 1400.0f;
        p[11].env_cut = 2400.0f;
        p[11].env_cut_decay = 6.0f;
        p[11].vibrato = 0.1f;
        p[11].vibrato_delay = 0.35f;
        p[11].gain = 0.14f;
        return p;
    }();
    return patches[static_cast<size_t>(v)];
}

}  // namespace

void Bus::reserve_frames(size_t n) {
    l.assign(n, 0.0f);
    r.assign(n, 0.0f);
}

float midi_hz(float n) {
    return 440.0f * std::pow(2.0f, (n - 69.0f) / 12.0f);
}

void play(Voice voice, const Note& note, float bright, Bus& bus, uint64_t seed) {
    static constexpr Partial MARIMBA[] = {
        {1.0f, 1.0f, 6.0f}, {3.93f, 0.35f, 16.0f}, {9.2f, 0.08f, 30.0f}};
    static constexpr Partial VIBES[] = {
        {1.0f, 1.0f, 1.4f}, {4.0f, 0.3f, 5.0f}, {10.0f, 0.05f, 12.0f}};
    static constexpr Partial BELL[] = {{1.0f, 1.0f, 1.2f},
                                       {2.0f, 0.5f, 1.8f},
                                       {2.76f, 0.4f, 2.5f},
                                       {5.4f, 0.2f, 4.0f},
                                       {0.5f, 0.3f, 1.0f}};
    static constexpr Partial CRYSTAL[] = {
        {1.0f, 1.0f, 1.6f}, {2.76f, 0.45f, 2.2f}, {5.4f, 0.25f, 3.5f}, {8.93f, 0.1f, 6.0f}};
    static constexpr Partial PIANO[] = {
        {1.0f, 1.0f, 1.8f}, {2.0f, 0.45f, 3.0f}, {3.0f, 0.18f, 4.5f}, {4.0f, 0.08f, 6.0f}};
    switch (voice) {
        case Voice::Mallet:
            play_modal(MARIMBA, 3, note, 20.0f, 0.5f, 0.0f, bus, seed);
            return;
        case Voice::Vibes:
            play_modal(VIBES, 3, note, 5.0f, 0.4f, 5.5f, bus, seed);
            return;
        case Voice::Bell:
            play_modal(BELL, 5, note, 3.0f, 0.22f, 0.0f, bus, seed);
            return;
        case Voice::Crystal:
            play_modal(CRYSTAL, 4, note, 2.5f, 0.22f, 0.0f, bus, seed);
            return;
        case Voice::Piano:
            play_modal(PIANO, 4, note, 8.0f, 0.4f, 0.0f, bus, seed);
            return;
        case Voice::Pluck:
            play_pluck(note, bright, 0.5f, bus, seed);
            return;
        default:
            play_patch(patch_of(voice), note, bright, bus, seed);
            return;
    }
}

void hit(Hit kind, size_t start, float vel, float pan, float tune, Bus& bus, uint64_t seed) {
    Noise rnd(seed);
    const auto [cl, cr] = pan_gains(pan);
    const auto emit = [&](size_t f, float s) { bus.add(start + f, s * cl * vel, s * cr * vel); };
    const auto frames = [](float secs) { return static_cast<size_t>(secs * RATE); };
    switch (kind) {
        case Hit::Kick: {
            float ph = 0.0f;
            for (size_t f = 0; f < frames(0.45f); ++f) {
                const float t = static_cast<float>(f) * DT;
                const float freq = 48.0f * tune + 110.0f * std::exp(-t * 28.0f);
                ph += freq * DT;
                const float click =
                    f < 40 ? rnd.next() * 0.3f * (1.0f - static_cast<float>(f) / 40.0f) : 0.0f;
                emit(f, 0.9f * std::exp(-t * 7.5f) * sine()(ph) + click);
            }
            return;
        }
        case Hit::Snare: {
            Svf bp;
            bp.set(2400.0f * tune, 0.7f);
            float ph = 0.0f;
            for (size_t f = 0; f < frames(0.3f); ++f) {
                const float t = static_cast<float>(f) * DT;
                float band;
                bp.run(rnd.next(), &band);
                ph += 185.0f * tune * DT;
                emit(f, 0.55f * band * std::exp(-t * 16.0f) +
                            0.35f * std::exp(-t * 30.0f) * sine()(ph));
            }
            return;
        }
        case Hit::HatClosed:
        case Hit::HatOpen:
        case Hit::Shaker: {
            Svf hpf;
            hpf.set(kind == Hit::Shaker ? 5000.0f : 8000.0f, 0.7f);
            const float decay =
                kind == Hit::HatClosed ? 70.0f : (kind == Hit::HatOpen ? 9.0f : 35.0f);
            const float att = kind == Hit::Shaker ? 0.012f : 0.0005f;
            for (size_t f = 0; f < frames(kind == Hit::HatOpen ? 0.5f : 0.12f); ++f) {
                const float t = static_cast<float>(f) * DT;
                float high;
                hpf.run(rnd.next(), nullptr, &high);
                emit(f, 0.28f * high * std::min(1.0f, t / att) * std::exp(-t * decay));
            }
            return;
        }
        case Hit::Clap: {
            Svf bp;
            bp.set(1300.0f, 1.2f);
            for (size_t f = 0; f < frames(0.25f); ++f) {
                const float t = static_cast<float>(f) * DT;
                float band;
                bp.run(rnd.next(), &band);
                const float burst = t < 0.03f ? (std::fmod(t, 0.01f) < 0.004f ? 1.0f : 0.3f)
                                              : std::exp(-(t - 0.03f) * 18.0f);
                emit(f, 0.7f * band * burst);
            }
            return;
        }
        case Hit::Tom:
        case Hit::Timpani: {
            float ph = 0.0f, ph2 = 0.0f;
            const bool timp = kind == Hit::Timpani;
            const float base = (timp ? 98.0f : 130.0f) * tune;
            for (size_t f = 0; f < frames(timp ? 1.4f : 0.5f); ++f) {
                const float t = static_cast<float>(f) * DT;
                const float freq = base * (1.0f + 0.25f * std::exp(-t * 25.0f));
                ph += freq * DT;
                ph2 += freq * 1.5f * DT;
                const float body = sine()(ph) + (timp ? 0.4f * sine()(ph2) : 0.0f);
                const float stick =
                    f < 200 ? 0.2f * rnd.next() * (1.0f - static_cast<float>(f) / 200.0f) : 0.0f;
                emit(f, 0.7f * std::exp(-t * (timp ? 2.8f : 9.0f)) * body + stick);
            }
            return;
        }
        case Hit::Crash: {
            Svf hpf;
            hpf.set(4500.0f, 0.6f);
            for (size_t f = 0; f < frames(2.2f); ++f) {
                const float t = static_cast<float>(f) * DT;
                float high;
                hpf.run(rnd.next(), nullptr, &high);
                emit(f, 0.22f * high * std::exp(-t * 2.2f));
            }
            return;
        }
        case Hit::Rim:
        case Hit::WoodBlock:
        case Hit::Pick:
        case Hit::Anvil:
        case Hit::Clack:
        case Hit::Drip: {
            struct Body {
                float f, decay;
                std::array<float, 4> ratios;
                float noise;
                float gain;
            };
            Body b{};
            switch (kind) {
                case Hit::Rim:
                    b = {1700.0f, 60.0f, {1.0f, 2.3f, 0.0f, 0.0f}, 0.3f, 0.45f};
                    break;
                case Hit::WoodBlock:
                    b = {820.0f, 40.0f, {1.0f, 2.6f, 0.0f, 0.0f}, 0.1f, 0.5f};
                    break;
                case Hit::Pick:
                    b = {2350.0f, 28.0f, {1.0f, 2.76f, 5.4f, 8.93f}, 0.2f, 0.32f};
                    break;
                case Hit::Anvil:
                    b = {1050.0f, 5.0f, {1.0f, 2.76f, 5.4f, 3.1f}, 0.1f, 0.25f};
                    break;
                case Hit::Clack:
                    b = {310.0f, 45.0f, {1.0f, 1.9f, 3.3f, 0.0f}, 0.5f, 0.55f};
                    break;
                default:
                    b = {900.0f, 30.0f, {1.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0.4f};
                    break;
            }
            const bool drip = kind == Hit::Drip;
            std::array<float, 4> ph{};
            for (size_t f = 0; f < frames(drip ? 0.2f : std::min(1.5f, 7.0f / b.decay)); ++f) {
                const float t = static_cast<float>(f) * DT;
                float s = 0.0f;
                const float glide = drip ? 1.0f + 1.4f * std::min(1.0f, t * 25.0f) : 1.0f;
                for (size_t i = 0; i < 4; ++i) {
                    if (b.ratios[i] == 0.0f) continue;
                    ph[i] += b.f * tune * b.ratios[i] * glide * DT;
                    s += sine()(ph[i]) *
                         std::exp(-t * b.decay * (1.0f + 0.6f * static_cast<float>(i))) /
                         (1.0f + static_cast<float>(i));
                }
                if (f < 120) s += b.noise * rnd.next() * (1.0f - static_cast<float>(f) / 120.0f);
                emit(f, b.gain * s);
            }
            return;
        }
        case Hit::Chain: {
            for (int link = 0; link < 5; ++link) {
                const auto at = static_cast<size_t>(rnd.uniform() * 0.09f * RATE);
                hit(Hit::Pick, start + at, vel * (0.5f + 0.4f * rnd.uniform()), pan,
                    tune * (0.8f + 0.5f * rnd.uniform()), bus,
                    seed + 17 + static_cast<uint64_t>(link));
            }
            return;
        }
        case Hit::Creak: {
            Svf bp;
            bp.set(700.0f * tune, 6.0f);
            Osc o;
            for (size_t f = 0; f < frames(0.5f); ++f) {
                const float t = static_cast<float>(f) * DT;
                const float freq = 55.0f + 25.0f * t + 8.0f * rnd.next();
                float band;
                bp.run(o.next(Wave::Saw, freq * DT), &band);
                const float env = std::sin(std::numbers::pi_v<float> * t / 0.5f);
                emit(f, 0.6f * band * env);
            }
            return;
        }
        case Hit::Crusher: {
            hit(Hit::Kick, start, vel, pan, 0.8f * tune, bus, seed + 1);
            hit(Hit::Anvil, start + 40, vel * 0.8f, pan, 0.6f * tune, bus, seed + 2);
            return;
        }
        case Hit::Steam: {
            Svf bp;
            bp.set(3200.0f, 0.8f);
            for (size_t f = 0; f < frames(0.9f); ++f) {
                const float t = static_cast<float>(f) * DT;
                float band;
                bp.run(rnd.next(), &band);
                const float env = std::sin(std::numbers::pi_v<float> * t / 0.9f);
                emit(f, 0.12f * band * env * env);
            }
            return;
        }
    }
}

void reverb(const Bus& in, Bus& out, float size, float damp, float mix) {
    // Four combs and two all-passes per side, tuned apart so the sides decorrelate.
    static constexpr std::array<size_t, 4> COMB_L = {1557, 1617, 1491, 1422};
    static constexpr std::array<size_t, 4> COMB_R = {1580, 1640, 1514, 1445};
    static constexpr std::array<size_t, 2> AP_L = {556, 441};
    static constexpr std::array<size_t, 2> AP_R = {579, 464};
    const float feedback = 0.7f + 0.26f * size;
    const float d = 0.15f + 0.5f * damp;
    const auto run = [&](const std::vector<float>& x, std::vector<float>& y,
                         const std::array<size_t, 4>& combs, const std::array<size_t, 2>& aps) {
        std::array<std::vector<float>, 4> cb;
        std::array<float, 4> store{};
        std::array<size_t, 4> ci{};
        for (size_t i = 0; i < 4; ++i) cb[i].assign(combs[i], 0.0f);
        std::array<std::vector<float>, 2> ab;
        std::array<size_t, 2> ai{};
        for (size_t i = 0; i < 2; ++i) ab[i].assign(aps[i], 0.0f);
        const size_t n = std::min(x.size(), y.size());
        for (size_t f = 0; f < n; ++f) {
            const float input = x[f] * 0.03f;
            float acc = 0.0f;
            for (size_t i = 0; i < 4; ++i) {
                const float o = cb[i][ci[i]];
                store[i] = o * (1.0f - d) + store[i] * d;
                cb[i][ci[i]] = input + store[i] * feedback;
                if (++ci[i] == cb[i].size()) ci[i] = 0;
                acc += o;
            }
            for (size_t i = 0; i < 2; ++i) {
                const float b = ab[i][ai[i]];
                const float o = -acc + b;
                ab[i][ai[i]] = acc + b * 0.5f;
                if (++ai[i] == ab[i].size()) ai[i] = 0;
                acc = o;
            }
            y[f] += acc * mix;
        }
    };
    run(in.l, out.l, COMB_L, AP_L);
    run(in.r, out.r, COMB_R, AP_R);
}

}  // namespace dunavrel_sound::music
