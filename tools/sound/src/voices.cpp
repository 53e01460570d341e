// Formant voices: harmonics of a glottal pitch shaped by vowel resonances, with breath,
// consonant bursts and each race's own colour.
#include "tools/sound/src/voices.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/sound/src/formant.hpp"
#include "tools/sound/src/measure.hpp"

namespace dunavrel_sound {
namespace {

using vowel::A;
using vowel::E;
using vowel::I;
using vowel::O;
using vowel::U;

struct Race {
    const char* name;
    float f0;        // speaking pitch, Hz
    float formants;  // scale of the vowel resonances (smaller heads resonate higher)
    float breath;    // share of breath noise
    float rattle;    // depth of a bony rattle on the amplitude
    float jitter;    // roughness of the pitch
    float pace;      // syllables faster above 1
};

constexpr std::array<Race, RACES> RACE_VOICES = {{
    {"miner", 128.0f, 1.0f, 0.06f, 0.0f, 0.01f, 1.0f},
    {"goblin", 255.0f, 1.22f, 0.05f, 0.0f, 0.03f, 1.3f},
    {"dwarf", 86.0f, 0.88f, 0.1f, 0.0f, 0.06f, 0.9f},
    {"skeleton", 165.0f, 1.06f, 0.45f, 0.6f, 0.02f, 1.1f},
}};

constexpr std::array<const char*, LINES> LINE_NAMES = {"remark", "hurt", "death", "victory",
                                                       "emote"};

enum class Onset : uint8_t { None, Breath, Stop };

struct Syllable {
    Onset onset;
    Vowel vowel;
    float seconds;
    float pitch_from;  // factors of the race's pitch
    float pitch_to;
    float loud;
    float gap_after = 0.0f;
};

const std::array<std::vector<Syllable>, LINES> LINE_SYLLABLES = {{
    // A remark in passing: "ha-bo-de".
    {{Onset::Breath, A, 0.13f, 1.0f, 1.1f, 0.8f},
     {Onset::Stop, O, 0.15f, 1.05f, 0.95f, 0.9f},
     {Onset::Stop, E, 0.16f, 1.0f, 0.85f, 0.75f}},
    // Hurt: a short "uh-ah!".
    {{Onset::None, U, 0.07f, 1.3f, 1.4f, 0.8f}, {Onset::Breath, A, 0.15f, 1.45f, 0.95f, 1.0f}},
    // Death: a long falling cry.
    {{Onset::Breath, A, 0.75f, 1.5f, 0.75f, 1.0f}, {Onset::None, O, 0.35f, 0.75f, 0.5f, 0.7f}},
    // Victory: "hey-ho!", rising.
    {{Onset::Breath, E, 0.22f, 1.1f, 1.35f, 0.9f, 0.04f},
     {Onset::Breath, O, 0.42f, 1.3f, 1.55f, 1.0f}},
    // Emote: a laugh.
    {{Onset::Breath, A, 0.1f, 1.3f, 1.25f, 1.0f, 0.04f},
     {Onset::Breath, A, 0.1f, 1.25f, 1.2f, 0.9f, 0.04f},
     {Onset::Breath, A, 0.1f, 1.2f, 1.12f, 0.8f, 0.04f},
     {Onset::Breath, I, 0.14f, 1.15f, 1.0f, 0.7f}},
}};

void speak(Buffer& out, float start, const Syllable& s, const Race& race, Rng& rng) {
    const float dur = s.seconds / race.pace;
    const size_t first = frames_of(start);
    const size_t n = frames_of(dur);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    double phase = 0.0;
    float wander = 0.0f;
    constexpr double TAU = 2.0 * std::numbers::pi;
    const float attack = 0.018f;
    const float release = std::min(0.05f, dur * 0.4f);
    float breath_low = 0.0f;
    float breath_band = 0.0f;
    const float bf =
        2.0f * std::sin(static_cast<float>(std::numbers::pi) * s.vowel.f2 * race.formants / RATE);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        wander += (rng.bipolar() * race.jitter - wander) * 0.002f;
        const float f0 =
            race.f0 * (s.pitch_from + (s.pitch_to - s.pitch_from) * k) * (1.0f + wander * 4.0f);
        float env = std::min(1.0f, t / attack);
        if (dur - t < release) env *= (dur - t) / release;
        if (race.rattle > 0.0f)
            env *=
                1.0f - race.rattle * 0.5f * (1.0f + std::sin(static_cast<float>(TAU) * 29.0f * t));
        float voiced = 0.0f;
        for (int h = 1; h * f0 < 5000.0f; ++h) {
            const float fh = static_cast<float>(h) * f0;
            voiced += vowel_gain(fh, s.vowel, race.formants) /
                      std::pow(static_cast<float>(h), 0.6f) *
                      static_cast<float>(std::sin(phase * h));
        }
        phase += TAU * f0 / RATE;
        // Breath: noise through the second resonance, strongest at the syllable's onset.
        breath_low += bf * breath_band;
        breath_band += bf * (rng.bipolar() - breath_low - 0.3f * breath_band);
        float breath = race.breath;
        if (s.onset == Onset::Breath && t < 0.06f) breath += 0.6f * (1.0f - t / 0.06f);
        float sample = voiced * (1.0f - race.breath * 0.5f) + breath_band * breath * 1.5f;
        // A stop is a short burst of the breath noise, not a full-band click.
        if (s.onset == Onset::Stop && t < 0.015f)
            sample += breath_band * 2.5f * (1.0f - t / 0.015f);
        out[first + i] += s.loud * env * sample;
    }
}

}  // namespace

const char* race_name(int race) {
    return RACE_VOICES[race].name;
}

const char* line_name(int line) {
    return LINE_NAMES[line];
}

std::string voice_name(int race, int line) {
    return "voice_" + std::to_string(race) + "_" + race_name(race) + "_" + std::to_string(line) +
           "_" + line_name(line);
}

Buffer render_voice(int race, int line) {
    const Race& r = RACE_VOICES[race];
    Rng rng(static_cast<uint64_t>(1000 + race * 10 + line));
    Buffer out;
    float at = 0.02f;
    for (const Syllable& s : LINE_SYLLABLES[line]) {
        speak(out, at, s, r, rng);
        at += s.seconds / r.pace + s.gap_after;
    }
    const float seconds = at + 0.05f;
    lowpass(out, 6500.0f);
    finish(out, seconds, loudness_target_db(Family::Voices));
    return out;
}

}  // namespace dunavrel_sound
