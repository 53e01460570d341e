// Formant voices: harmonics of a glottal pitch shaped by vowel resonances, with breath,
// consonant bursts and hisses. Each race has its own words and rhythm for every line and its
// own throat: the goblin's nasal buzz, the dwarf's deep chest voice with its gravel, the
// skeleton's hollow, quavering rasp between knocking bones.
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

// A race's voice: its pitch and head, and the timbre of its throat.
struct Race {
    const char* name;
    float f0;        // speaking pitch, Hz
    float formants;  // scale of the vowel resonances (smaller heads resonate higher)
    float breath;    // share of breath noise
    float rattle;    // depth of a bony rattle on the amplitude
    float jitter;    // roughness of the pitch
    float pace;      // syllables faster above 1
    float tilt;      // fall of the harmonics: low is buzzy and bright, high is dark and round
    float nasal;     // a pinched resonance high in the nose
    float growl;     // a rough undertone an octave below the pitch
    float whisper;   // share of the voice given to breath through the vowel's resonances
    float quaver;    // a trembling of the pitch, semitones
    float ring;      // a narrow hollow resonance high above the vowel (an empty skull)
};

constexpr std::array<Race, RACES> RACE_VOICES = {{
    // The miner: a plain, open voice.
    {"miner", 128.0f, 1.0f, 0.06f, 0.0f, 0.01f, 1.0f, 0.6f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    // The goblin: high, quick and nasal, a buzzing reedy throat.
    {"goblin", 250.0f, 1.3f, 0.04f, 0.0f, 0.04f, 1.0f, 0.15f, 1.2f, 0.0f, 0.0f, 0.0f, 0.0f},
    // The dwarf: the deepest voice that still speaks, from a big chest: dark, round vowels of a
    // large head and a little gravel under every word.
    {"dwarf", 100.0f, 0.8f, 0.04f, 0.0f, 0.03f, 1.0f, 1.6f, 0.0f, 0.3f, 0.0f, 0.0f, 0.0f},
    // The skeleton: an old, dry voice out of an empty skull: thin and buzzing, trembling,
    // ringing hollow, breathy at the edge, and its bones knocking between the words.
    {"skeleton", 168.0f, 1.15f, 0.05f, 0.3f, 0.02f, 1.0f, 0.2f, 0.0f, 0.0f, 0.2f, 0.7f, 1.6f},
}};

constexpr std::array<const char*, LINES> LINE_NAMES = {"remark", "hurt", "death", "victory",
                                                       "emote"};

enum class Onset : uint8_t { None, Breath, Stop, Hiss };

struct Syllable {
    Onset onset;
    Vowel vowel;
    float seconds;
    float pitch_from;  // factors of the race's pitch
    float pitch_to;
    float loud;
    float gap_after = 0.0f;
    int clicks = 0;  // bones knocking through the syllable
};

using Line = std::vector<Syllable>;
using Words = std::array<Line, LINES>;

// Each race's own words for the five lines: its tongue, its rhythm and its melody.
const std::array<Words, RACES>& race_words() {
    static const std::array<Words, RACES> words = {{
        // The miner.
        {{
            // A remark in passing: "ha-bo-de".
            {{Onset::Breath, A, 0.13f, 1.0f, 1.1f, 0.8f},
             {Onset::Stop, O, 0.15f, 1.05f, 0.95f, 0.9f},
             {Onset::Stop, E, 0.16f, 1.0f, 0.85f, 0.75f}},
            // Hurt: a short "uh-ah!".
            {{Onset::None, U, 0.07f, 1.3f, 1.4f, 0.8f},
             {Onset::Breath, A, 0.15f, 1.45f, 0.95f, 1.0f}},
            // Death: a long falling cry.
            {{Onset::Breath, A, 0.75f, 1.5f, 0.75f, 1.0f},
             {Onset::None, O, 0.35f, 0.75f, 0.5f, 0.7f}},
            // Victory: "hey-ho!", rising.
            {{Onset::Breath, E, 0.22f, 1.1f, 1.35f, 0.9f, 0.04f},
             {Onset::Breath, O, 0.42f, 1.3f, 1.55f, 1.0f}},
            // Emote: a laugh.
            {{Onset::Breath, A, 0.1f, 1.3f, 1.25f, 1.0f, 0.04f},
             {Onset::Breath, A, 0.1f, 1.25f, 1.2f, 0.9f, 0.04f},
             {Onset::Breath, A, 0.1f, 1.2f, 1.12f, 0.8f, 0.04f},
             {Onset::Breath, I, 0.14f, 1.15f, 1.0f, 0.7f}},
        }},
        // The goblin: chattering, zig-zagging, every syllable clipped.
        {{
            // "ki-ti-ka-tak!", quick and up and down.
            {{Onset::Stop, I, 0.06f, 1.1f, 1.3f, 0.8f, 0.02f},
             {Onset::Stop, I, 0.06f, 0.9f, 1.0f, 0.7f, 0.02f},
             {Onset::Stop, A, 0.06f, 1.2f, 1.35f, 0.85f, 0.02f},
             {Onset::Stop, E, 0.05f, 1.0f, 1.1f, 0.7f, 0.03f},
             {Onset::Stop, A, 0.1f, 1.3f, 0.9f, 0.9f}},
            // Hurt: a squeal that shoots up, "iik!".
            {{Onset::None, I, 0.2f, 1.2f, 2.0f, 1.0f}},
            // Death: three yelps falling away.
            {{Onset::Stop, I, 0.12f, 1.8f, 1.5f, 1.0f, 0.05f},
             {Onset::Stop, E, 0.12f, 1.5f, 1.2f, 0.85f, 0.05f},
             {Onset::None, A, 0.3f, 1.2f, 0.7f, 0.7f}},
            // Victory: a rising cackle, "he-he-he-hiii!".
            {{Onset::Breath, E, 0.05f, 1.2f, 1.25f, 0.8f, 0.03f},
             {Onset::Breath, E, 0.05f, 1.3f, 1.35f, 0.8f, 0.03f},
             {Onset::Breath, E, 0.05f, 1.4f, 1.45f, 0.85f, 0.03f},
             {Onset::Breath, I, 0.25f, 1.6f, 2.0f, 1.0f}},
            // Emote: a giggle of tiny "hi"s, quicker and quicker.
            {{Onset::Breath, I, 0.05f, 1.6f, 1.55f, 0.9f, 0.06f},
             {Onset::Breath, I, 0.05f, 1.55f, 1.5f, 0.85f, 0.05f},
             {Onset::Breath, I, 0.05f, 1.5f, 1.45f, 0.8f, 0.04f},
             {Onset::Breath, I, 0.05f, 1.45f, 1.4f, 0.75f, 0.03f},
             {Onset::Breath, I, 0.05f, 1.4f, 1.35f, 0.7f, 0.02f},
             {Onset::Breath, E, 0.12f, 1.35f, 1.1f, 0.6f}},
        }},
        // The dwarf: few, long, heavy words with stops like hammer blows.
        {{
            // "hrrum ... bor.", two weighty syllables apart.
            {{Onset::Breath, U, 0.34f, 1.0f, 0.95f, 0.9f, 0.1f},
             {Onset::Stop, O, 0.38f, 1.05f, 0.85f, 1.0f}},
            // Hurt: a grunt from the chest, "ungh".
            {{Onset::Stop, U, 0.32f, 1.15f, 0.85f, 1.0f}},
            // Death: a long groan that sinks, and a last sigh.
            {{Onset::Breath, O, 1.0f, 1.2f, 0.85f, 1.0f, 0.1f},
             {Onset::None, U, 0.3f, 0.9f, 0.8f, 0.6f}},
            // Victory: "ho! ... hoo-ROH!", from deep in the chest.
            {{Onset::Stop, O, 0.18f, 1.0f, 1.05f, 1.0f, 0.08f},
             {Onset::Breath, U, 0.16f, 1.0f, 1.1f, 0.8f, 0.02f},
             {Onset::Stop, O, 0.45f, 1.25f, 1.15f, 1.0f}},
            // Emote: a slow belly laugh, "ho ... ho ... ho".
            {{Onset::Breath, O, 0.2f, 1.1f, 1.0f, 1.0f, 0.14f},
             {Onset::Breath, O, 0.2f, 1.05f, 0.95f, 0.9f, 0.14f},
             {Onset::Breath, O, 0.28f, 1.0f, 0.85f, 0.85f}},
        }},
        // The skeleton: dry, trembling words, a hiss here and there and the bones knocking.
        {{
            // "sss-kha-ra", a hiss and a hollow croak.
            {{Onset::Hiss, A, 0.3f, 1.0f, 1.05f, 0.8f, 0.05f, 1},
             {Onset::Stop, A, 0.18f, 1.05f, 0.9f, 0.9f, 0.04f},
             {Onset::Stop, O, 0.22f, 0.95f, 0.8f, 0.75f, 0.0f, 1}},
            // Hurt: a clatter of bones and a cracked "aah".
            {{Onset::Stop, O, 0.1f, 1.3f, 1.4f, 0.8f, 0.04f, 2},
             {Onset::None, A, 0.26f, 1.5f, 1.1f, 1.0f}},
            // Death: a long quavering wail as the bones fall apart.
            {{Onset::Breath, O, 0.5f, 1.3f, 1.0f, 1.0f, 0.06f, 1},
             {Onset::None, U, 0.8f, 1.0f, 0.7f, 0.8f, 0.0f, 3}},
            // Victory: "kha! kha! khaaa!", hollow and knocking.
            {{Onset::Stop, A, 0.12f, 1.2f, 1.2f, 1.0f, 0.08f, 1},
             {Onset::Stop, A, 0.12f, 1.25f, 1.25f, 1.0f, 0.08f, 1},
             {Onset::Stop, A, 0.4f, 1.35f, 1.5f, 1.0f, 0.0f, 1}},
            // Emote: a chattering laugh, "heh-heh-heh-hehh", the jaw knocking under it.
            {{Onset::Breath, E, 0.09f, 1.1f, 1.1f, 0.9f, 0.03f, 1},
             {Onset::Stop, E, 0.09f, 1.1f, 1.05f, 0.85f, 0.03f},
             {Onset::Stop, E, 0.09f, 1.05f, 1.0f, 0.8f, 0.03f, 1},
             {Onset::Hiss, A, 0.3f, 1.0f, 0.9f, 0.7f, 0.0f, 1}},
        }},
    }};
    return words;
}

float peak(float f, float centre, float width) {
    const float x = (f - centre) / width;
    return 1.0f / (1.0f + x * x);
}

// A bone knocking on bone: two hard, quickly damped resonances.
void knock(Buffer& out, float start, float amp, Rng& rng) {
    const size_t first = frames_of(start);
    const size_t n = frames_of(0.025f);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    const float f1 = 1700.0f + 500.0f * rng.uniform();
    const float f2 = f1 * 2.3f;
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float body = std::sin(TAU * f1 * t) * std::exp(-t * 260.0f) +
                           0.6f * std::sin(TAU * f2 * t) * std::exp(-t * 420.0f);
        out[first + i] += amp * (body + 0.3f * rng.bipolar() * std::exp(-t * 900.0f));
    }
}

void speak(Buffer& out, float start, const Syllable& s, const Race& race, Rng& rng) {
    const float dur = s.seconds / race.pace;
    const size_t first = frames_of(start);
    const size_t n = frames_of(dur);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    double phase = 0.0;
    float wander = 0.0f;
    constexpr double TAU = 2.0 * std::numbers::pi;
    const float attack = s.onset == Onset::Stop ? 0.008f : 0.018f;
    const float release = std::min(0.05f, dur * 0.4f);
    // Breath through the vowel's first two resonances.
    float low1 = 0.0f, band1 = 0.0f, low2 = 0.0f, band2 = 0.0f;
    const float c1 =
        2.0f * std::sin(static_cast<float>(std::numbers::pi) * s.vowel.f1 * race.formants / RATE);
    const float c2 =
        2.0f * std::sin(static_cast<float>(std::numbers::pi) * s.vowel.f2 * race.formants / RATE);
    float previous_noise = 0.0f;
    const float hiss_span = s.onset == Onset::Hiss ? 0.45f * dur : 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        wander += (rng.bipolar() * race.jitter - wander) * 0.002f;
        float f0 =
            race.f0 * (s.pitch_from + (s.pitch_to - s.pitch_from) * k) * (1.0f + wander * 4.0f);
        if (race.quaver > 0.0f)
            f0 *= semitones(race.quaver * std::sin(static_cast<float>(TAU) * 6.5f * (start + t)));
        float env = std::min(1.0f, t / attack);
        if (dur - t < release) env *= (dur - t) / release;
        if (race.rattle > 0.0f)
            env *=
                1.0f - race.rattle * 0.5f * (1.0f + std::sin(static_cast<float>(TAU) * 29.0f * t));
        float voiced = 0.0f;
        for (int h = 1; static_cast<float>(h) * f0 < 5000.0f; ++h) {
            const float fh = static_cast<float>(h) * f0;
            const float gain = vowel_gain(fh, s.vowel, race.formants) +
                               race.nasal * peak(fh, 2700.0f * race.formants, 260.0f) +
                               race.ring * peak(fh, 3400.0f, 140.0f);
            voiced += gain / std::pow(static_cast<float>(h), race.tilt) *
                      static_cast<float>(std::sin(phase * h));
        }
        // The growl: every other period pressed harder, a rough undertone an octave down.
        if (race.growl > 0.0f)
            voiced *= 1.0f - race.growl * 0.5f * (1.0f + static_cast<float>(std::sin(phase * 0.5)));
        phase += TAU * f0 / RATE;
        const float noise = rng.bipolar();
        low1 += c1 * band1;
        band1 += c1 * (noise - low1 - 0.35f * band1);
        low2 += c2 * band2;
        band2 += c2 * (noise - low2 - 0.3f * band2);
        const float breath_band = 0.6f * band1 + band2;
        float breath = race.breath;
        if (s.onset == Onset::Breath && t < 0.06f) breath += 0.6f * (1.0f - t / 0.06f);
        float sample = voiced * (1.0f - race.breath * 0.5f) * (1.0f - race.whisper) +
                       breath_band * (breath + race.whisper * 1.2f) * 1.5f;
        // A stop is a short burst of the breath noise, not a full-band click.
        if (s.onset == Onset::Stop && t < 0.015f)
            sample += breath_band * 2.5f * (1.0f - t / 0.015f);
        // A hiss: bright noise before the vowel, and no voice under it.
        if (t < hiss_span) {
            const float edge = std::min(1.0f, (hiss_span - t) / 0.03f);
            sample = sample * (1.0f - edge) + 0.9f * (noise - previous_noise) * edge;
        }
        previous_noise = noise;
        out[first + i] += s.loud * env * sample;
    }
    for (int c = 0; c < s.clicks; ++c)
        knock(out,
              start + dur * (static_cast<float>(c) + 0.3f * rng.uniform()) /
                          static_cast<float>(s.clicks),
              0.5f * s.loud, rng);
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
    for (const Syllable& s : race_words()[static_cast<size_t>(race)][static_cast<size_t>(line)]) {
        speak(out, at, s, r, rng);
        at += s.seconds / r.pace + s.gap_after;
    }
    const float seconds = at + 0.05f;
    lowpass(out, 6500.0f);
    finish(out, seconds, loudness_target_db(Family::Voices));
    return out;
}

}  // namespace dunavrel_sound
