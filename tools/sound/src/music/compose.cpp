// The sequencer: form, harmony, voice leading, the parts of each bar, and mastering.
#include "tools/sound/src/music/compose.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "tools/sound/src/measure.hpp"

namespace dunavrel_sound::music {
namespace {

// Writes a piece of music from a score as lists of MIDI notes, then plays and mixes them. The
// length is fixed first, in whole bars for a loop; Composer then walks the bars, adding pad, bass,
// arpeggio, drums, colour and melody notes to one list for each part. Mastering renders each list,
// levels it by measured loudness, checks that the melody stands out, adds reverb, closes the loop
// or fades the ends, resamples and limits. Choices come from a generator seeded by the score, so
// the order of the draws shapes the result.
constexpr size_t SECTION_BARS = 8;
// Rendered past the end of each piece: a loop folds it back onto its head, a one-off piece cuts it
// away.
constexpr float TAIL_SECONDS = 5.0f;
// Every note sounds this long after its beat, so a loop's first frame holds only what rings on
// from its end, never the edge of a new hit.
constexpr double LEAD_IN_SECONDS = 0.03;
// Each part's level is set against this loudness before the mix is levelled as a whole.
constexpr float LEVEL_REFERENCE_DB = 20.0f;
// The RMS over both channels that a finished piece is scaled to, about -17.7 dB of full scale
// before the soft knee.
constexpr double MIX_RMS = 0.13;
// Samples up to this size pass the limiter unchanged.
constexpr float KNEE = 0.45f;
constexpr float CEILING = 0.75f;  // -2.5 dBFS

// Semitones above the tonic for the seven degrees of a scale. The table starts at 0 and rises
// within one octave, which pitch relies on when it adds 12 for each octave.
std::array<int, 7> intervals(Scale s) {
    switch (s) {
        case Scale::Major:
            return {0, 2, 4, 5, 7, 9, 11};
        case Scale::Minor:
            return {0, 2, 3, 5, 7, 8, 10};
        case Scale::Dorian:
            return {0, 2, 3, 5, 7, 9, 10};
        case Scale::Phrygian:
            return {0, 1, 3, 5, 7, 8, 10};
        case Scale::Mixolydian:
            return {0, 2, 4, 5, 7, 9, 10};
        case Scale::HarmonicMinor:
            // Differs from Minor in the last degree alone, 11 in place of 10, a semitone under the
            // tonic.
            return {0, 2, 3, 5, 7, 8, 11};
        case Scale::Lydian:
            return {0, 2, 4, 6, 7, 9, 11};
    }
    return {0, 2, 4, 5, 7, 9, 11};
}

// A small xorshift generator: the same seed gives the same sequence, so a score yields the same
// notes each time. Adding or removing a draw shifts all later choices made from that instance.
class Rand {
  public:
    // The final OR keeps the state from being zero, a value the shifts could never leave. Seed 0
    // thus starts from state 1.
    explicit Rand(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL | 1) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    // Gives 0 to n - 1; n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // The top 24 bits divided by 2^24: from 0 up to but not including 1, and each value fits a
    // float exactly.
    float uniform() { return static_cast<float>(next() >> 40) / 16777216.0f; }

  private:
    uint64_t s_;
};

// One melody note in beats and scale steps.
struct MelNote {
    float at;   // beats from the phrase's start
    float len;  // beats
    int step;   // scale steps from the tonic
    float vel;
};

// Holds one piece while it is written. Build it, call compose once to fill the note lists, then
// master to turn them into sound; a second compose would append the notes again. The score and the
// palette are held by reference and must outlive it.
struct Composer {
    const Score& sc;
    std::array<int, 7> iv;
    // Counted at MIX_RATE, as are the starts and lengths of the notes.
    double beat_frames;
    size_t bars;
    const Palette& pal;
    size_t out_length;  // frames of the finished piece at RATE (the loop length, or the whole)
    size_t length;      // the same at MIX_RATE, where the parts are played and mixed
    size_t total;       // and with the tail that rings past it
    // One list for each part, indexed by the value of Stem; within a list the notes are in the
    // order written, not sorted by start.
    std::array<std::vector<MidiNote>, STEMS> stems;

    // Members are initialised in the order they are declared, so length is ready when total is
    // computed from it.
    Composer(const Score& s, const Palette& p, size_t frames)
        : sc(s),
          iv(intervals(s.scale)),
          beat_frames(60.0 / s.bpm * MIX_RATE),
          bars(0),
          pal(p),
          out_length(frames),
          length(static_cast<size_t>(
              std::llround(static_cast<double>(frames) * MIX_RATE / static_cast<double>(RATE)))),
          total(length + static_cast<size_t>(TAIL_SECONDS * MIX_RATE)) {
        // Rounds up so that a one-off piece is covered to its end. The small subtraction absorbs
        // the rounding of the frame count: without it, 32.0000001 bars would become 33.
        bars = static_cast<size_t>(
            std::ceil(static_cast<double>(frames) / (60.0 / s.bpm * RATE * s.beats) - 1e-6));
    }

    // MIDI note of scale step `step` above the tonic in the bass octave.
    float pitch(int step) const {
        // Division that rounds down for negative steps too, so the degree stays within 0 to 6.
        // Step -1 gives octave -1 and degree 6, the note just under the tonic; step 9 gives octave
        // 1 and degree 2.
        const int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
        const int deg = step - oct * 7;
        return static_cast<float>(sc.root + 12 * oct + iv[static_cast<size_t>(deg)]);
    }

    bool is_once() const { return !sc.loop; }
    // A loop has no final bar, since its last bar leads back to its first.
    bool final_bar(size_t bar) const { return is_once() && bar + 1 == bars; }

    // The scale degree a bar's chord is built on. A one-off piece cycles through progression a and
    // ends on the tonic, 0. A loop takes b in the third of each four sections, so bars 16 to 23
    // use it. The index wraps, so bars past the end may be asked for, but the progressions must
    // not be empty.
    int chord_of(size_t bar) const {
        if (is_once()) {
            if (final_bar(bar)) return 0;
            return sc.a[bar % sc.a.size()];
        }
        const size_t section = bar / SECTION_BARS;
        const auto& prog = section % 4 == 2 ? sc.b : sc.a;
        return prog[bar % prog.size()];
    }

    // Frame of a position in beats from the piece's start, with swing on the off-beats.
    size_t frame_at(double beats) const {
        // Only the position within the beat decides the swing: at a swing of 0.6 an eighth off the
        // beat comes 0.1 beat late and a sixteenth 0.05. The tolerance allows for the rounding of
        // summed positions.
        double frac = beats - std::floor(beats);
        double shift = 0.0;
        if (std::abs(frac - 0.5) < 1e-6) shift = sc.swing / 6.0;
        if (std::abs(frac - 0.25) < 1e-6 || std::abs(frac - 0.75) < 1e-6) shift = sc.swing / 12.0;
        return static_cast<size_t>(std::llround((beats + shift) * beat_frames +
                                                (sc.loop ? LEAD_IN_SECONDS * MIX_RATE : 0.0)));
    }
    // At least one frame, however short the note.
    size_t frames_of(double beats) const {
        return static_cast<size_t>(std::max(1.0, beats * beat_frames));
    }

    static uint8_t velocity(float vel) {
        // 0.9 becomes 114. The lower limit is 1 because in MIDI a note-on with velocity 0 means
        // note-off.
        return static_cast<uint8_t>(std::clamp(std::lround(vel * 127.0f), 1L, 127L));
    }

    // Adds a note for a pitched part: beats become frames here, and the patch supplies the program
    // and a shift in semitones. The key is held within the MIDI range.
    void note(Stem stem, double at_beats, double len_beats, float midi, float vel, float pan) {
        const Patch patch = patch_of(stem);
        MidiNote n;
        n.start = frame_at(at_beats);
        n.length = frames_of(len_beats);
        n.program = patch.program;
        n.key = static_cast<uint8_t>(std::clamp(std::lround(midi) + patch.shift, 0L, 127L));
        n.velocity = velocity(vel);
        n.pan = pan;
        stems[static_cast<size_t>(stem)].push_back(n);
    }

    Patch patch_of(Stem stem) const {
        switch (stem) {
            case Stem::Pad:
                return pal.pad;
            case Stem::Bass:
                return pal.bass;
            case Stem::Arp:
                return pal.arp;
            case Stem::Lead:
                return pal.lead;
            case Stem::Counter:
                return pal.counter;
            // These two parts have no patch of their own, as sound and sparkle choose the program
            // for each hit.
            case Stem::Drums:
            case Stem::Colour:
                break;
        }
        return {};
    }

    // A hit of the kit or of the mine on the track's drum kit, or on a pitched instrument
    // where the kit has no such sound; `tune` raises pitched hits.
    void sound(Stem stem, Hit h, size_t start, float vel, float pan, float tune) {
        MidiNote n;
        n.start = start;
        // A quarter of a second, unless the hit turns out to be pitched and sets its own length.
        n.length = static_cast<size_t>(0.25f * MIX_RATE);
        n.bank = static_cast<uint8_t>(DRUM_BANK);
        n.program = static_cast<uint8_t>(pal.kit);
        n.velocity = velocity(vel);
        n.pan = pan;
        // Moves the hit from the drum kit to a melodic program and turns its frequency into a key:
        // 98 Hz gives 43. The floor of 20 Hz keeps the logarithm finite.
        const auto pitched = [&](uint8_t program, float hz, float seconds) {
            n.bank = 0;
            n.program = program;
            const float key = 69.0f + 12.0f * std::log2(std::max(hz, 20.0f) / 440.0f);
            n.key = static_cast<uint8_t>(std::clamp(std::lround(key), 24L, 108L));
            n.length = static_cast<size_t>(seconds * MIX_RATE);
        };
        // Where a case sets a key alone, the hit stays on the drum bank and the key selects the
        // sound.
        switch (h) {
            case Hit::Kick:
                n.key = 36;
                break;
            case Hit::Snare:
                n.key = 38;
                break;
            case Hit::HatClosed:
                n.key = 42;
                break;
            case Hit::HatOpen:
                n.key = 46;
                break;
            case Hit::Clap:
                n.key = 39;
                break;
            case Hit::Tom:
                n.key = 45;
                break;
            case Hit::Crash:
                n.key = 49;
                break;
            case Hit::Shaker:
                n.key = 70;
                break;
            case Hit::Rim:
                // For the rim, tune is a switch and not a pitch: above 1.1 it takes another drum
                // sound, which gives the ticking groove its two alternating strokes.
                n.key = tune > 1.1f ? 76 : 37;
                break;
            case Hit::WoodBlock:
                n.key = 77;
                break;
            case Hit::Pick:
                n.key = 75;
                break;  // claves: steel on rock
            case Hit::Chain:
                n.key = 54;
                break;  // tambourine jingles
            case Hit::Clack:
                n.key = 76;
                break;  // a wood block at the rail joint
            case Hit::Anvil:
                n.key = 81;
                break;  // the open triangle's ring
            case Hit::Timpani:
                // The base of 98 Hz is undone by callers that divide a wanted frequency by 98.
                // Changing it here means changing it in drums_bar too.
                pitched(47, 98.0f * tune, 1.2f);
                break;
            case Hit::Drip:
                // The same pairing with colour_bar, which divides by 900.
                pitched(108, 900.0f * tune, 0.3f);
                break;  // kalimba
            case Hit::Steam:
                pitched(121, 440.0f * tune, 1.1f);
                break;  // breath noise
            case Hit::Crusher:
                pitched(116, 80.0f * tune, 0.4f);
                break;  // taiko
            case Hit::Creak:
                pitched(120, 220.0f * tune, 0.6f);
                break;  // fret noise
        }
        stems[static_cast<size_t>(stem)].push_back(n);
    }

    void drum(Hit h, double at_beats, float vel, float pan, float tune = 1.0f) {
        sound(Stem::Drums, h, frame_at(at_beats), vel, pan, tune);
    }
    // Takes a frame where drum takes beats, so callers run frame_at themselves.
    void colour(Hit h, size_t start, float vel, float pan, float tune) {
        sound(Stem::Colour, h, start, vel, pan, tune);
    }
    // The sparkle of gold and crystal: a tinkling bell over the chord.
    void sparkle(double at_beats, double len_beats, float midi, float vel, float pan) {
        MidiNote n;
        n.start = frame_at(at_beats);
        n.length = frames_of(len_beats);
        n.program = 112;
        // Limited to 120 rather than 127, and not moved by any patch shift.
        n.key = static_cast<uint8_t>(std::clamp(std::lround(midi), 0L, 120L));
        n.velocity = velocity(vel);
        n.pan = pan;
        stems[static_cast<size_t>(Stem::Colour)].push_back(n);
    }

    // The chord's notes near `centre`, voice-led from the previous voicing.
    std::vector<float> voicing(int degree, std::vector<float>& previous, float centre) const {
        // Thirds stacked in scale steps, so the scale decides whether the chord is major or minor.
        // Degree 0 gives 0, 2, 4, and 6 with sevenths.
        std::vector<int> steps = {degree, degree + 2, degree + 4};
        if (sc.sevenths) steps.push_back(degree + 6);
        std::vector<float> best;
        float best_cost = 1e9f;
        // Tries each inversion in three octaves, which makes 9 candidates for a triad and 12 with
        // a seventh, and keeps the cheapest.
        for (int inv = 0; inv < static_cast<int>(steps.size()); ++inv)
            for (int oct = -1; oct <= 1; ++oct) {
                std::vector<float> v;
                for (size_t i = 0; i < steps.size(); ++i) {
                    // Notes that wrap round the chord go up an octave: the first inversion of 0,
                    // 2, 4 becomes 2, 4, 7.
                    const int s = steps[(i + static_cast<size_t>(inv)) % steps.size()] +
                                  (i + static_cast<size_t>(inv) >= steps.size() ? 7 : 0);
                    v.push_back(pitch(s) + 12.0f * static_cast<float>(oct));
                }
                std::sort(v.begin(), v.end());
                float cost = 0.0f;
                float mean = 0.0f;
                for (float p : v) mean += p;
                mean /= static_cast<float>(v.size());
                // The cost is 0.6 for each semitone the mean lies off the centre, plus the
                // semitones all voices move. The first term stops the chords from drifting away
                // over many bars.
                cost += std::abs(mean - centre) * 0.6f;
                // The first chord has no predecessor, so its distance from the centre alone
                // decides. Voices are compared in sorted order, lowest with lowest.
                if (previous.size() == v.size())
                    for (size_t i = 0; i < v.size(); ++i) cost += std::abs(v[i] - previous[i]);
                if (cost < best_cost) {
                    best_cost = cost;
                    best = v;
                }
            }
        // Kept for the next call, so chords must be asked for in playing order.
        previous = best;
        return best;
    }

    // A phrase of two bars over the chords of `bar0` and the next bar.
    std::vector<MelNote> phrase(Rand& rnd, size_t bar0, int start_step, bool cadence) const {
        // One character is an eighth, and x starts a note that lasts until the next x or the bar's
        // end. Each pattern opens with x, so a bar begins with a note.
        static constexpr std::array<std::string_view, 8> RHYTHMS4 = {
            "x.x.x.xx", "x..x..x.", "x.xx.x..", "x...x.x.",
            "xx.x.x.x", "x.x...x.", "x..xx.x.", "x.x.xx.."};
        static constexpr std::array<std::string_view, 6> RHYTHMS3 = {"x.x.x.", "x...xx", "x.xxx.",
                                                                     "x..xx.", "x.x..x", "xx.x.x"};
        std::vector<MelNote> out;
        int prev = start_step;
        int direction = rnd.below(2) == 0 ? 1 : -1;
        // Patterns hold 6 characters for three beats and 8 otherwise, so a score may have at most
        // four beats to the bar.
        const int slots = sc.beats * 2;  // eighths per bar
        for (size_t b = 0; b < 2; ++b) {
            std::string_view r;
            if (sc.beats == 3) {
                r = RHYTHMS3[static_cast<size_t>(rnd.below(static_cast<int>(RHYTHMS3.size())))];
            } else {
                // Busier rhythms for livelier scores.
                const int pool = sc.energy > 0.6f ? 8 : 6;
                r = RHYTHMS4[static_cast<size_t>(rnd.below(pool))];
            }
            // The closing bar has two onsets and then a long note. The random pattern has been
            // drawn already, so a cadence uses up as many rhythm draws as any other bar.
            if (cadence && b == 1) r = sc.beats == 3 ? "x.x..." : "x.x.....";
            const int degree = chord_of(bar0 + b);
            for (int s = 0; s < slots; ++s) {
                if (r[static_cast<size_t>(s)] != 'x') continue;
                // "x..x..x." gives lengths of 3, 3 and 2 eighths.
                int len = 1;
                while (s + len < slots && r[static_cast<size_t>(s + len)] != 'x') ++len;
                // In four beats these are slots 0 and 4, the first and third beat; in three beats
                // slots 0, 2 and 4, each beat.
                const bool strong = s % (sc.beats == 3 ? 2 : 4) == 0;
                int step;
                // Octave moves of 7 steps bring the root within 3 steps of the last note: with
                // degree 4 and the line at 10, it becomes 11.
                if (cadence && b == 1 && s > 0) {
                    // Land on the chord's root nearest the line.
                    step = degree;
                    while (step < prev - 3) step += 7;
                    while (step > prev + 3) step -= 7;
                } else if (strong) {
                    // The chord tone nearest a small move.
                    const int target = prev + direction * rnd.below(3);
                    step = target;
                    int best = 99;
                    // Looks over five octaves of steps for the nearest chord tone. With degree 0
                    // and target 8, steps 7 and 9 are equally near, and the lower one, met first,
                    // stays.
                    for (int c = -14; c <= 21; ++c) {
                        // The double modulo keeps the remainder positive for notes below the
                        // chord's degree, where C++ would give a negative one.
                        const int rel = ((c - degree) % 7 + 7) % 7;
                        if (rel != 0 && rel != 2 && rel != 4) continue;
                        if (std::abs(c - target) < best) {
                            best = std::abs(c - target);
                            step = c;
                        }
                    }
                } else {
                    // Weak slots move along the scale by one step, or by two about one time in
                    // four.
                    step = prev + direction * (1 + (rnd.below(4) == 0 ? 1 : 0));
                }
                // Keep the line within a tenth of its centre, turning at the edges.
                if (step > 11) direction = -1;
                if (step < 2) direction = 1;
                // Holds the line to two octaves of steps. The direction has been turned first, so
                // the next note moves away from the edge unless the draw below flips it again.
                step = std::clamp(step, 0, 13);
                if (rnd.below(5) == 0) direction = -direction;
                // Notes sound for 92 % of their slot, which leaves a small gap before the next.
                // Strong slots are played louder.
                out.push_back({static_cast<float>(b * static_cast<size_t>(sc.beats)) +
                                   0.5f * static_cast<float>(s),
                               0.5f * static_cast<float>(len) * 0.92f, step,
                               strong ? 0.9f : 0.72f});
                prev = step;
            }
        }
        return out;
    }

    // Eight bars of melody: a motif, its answer, a new idea, and the motif again to close.
    std::vector<MelNote> melody(uint64_t salt, size_t bar0) const {
        // A generator of its own, set apart by the salt, so the melody does not depend on how many
        // draws the bars make.
        Rand rnd(sc.seed * 7919 + salt);
        // One octave above the tonic, near the middle of the range of 0 to 13.
        const int tonic_step = 7;
        std::vector<MelNote> out;
        // The phrases share one generator, so the order of these calls is part of the result:
        // motif, idea, then the close.
        const auto motif = phrase(rnd, bar0, tonic_step, false);
        const auto idea = phrase(rnd, bar0 + 4, tonic_step + 2, false);
        const float bar_beats = static_cast<float>(sc.beats);
        // Works on copies, so the same motif can be placed twice with different shifts.
        const auto place = [&](const std::vector<MelNote>& p, float offset, int shift) {
            for (MelNote n : p) {
                n.at += offset;
                n.step += shift;
                out.push_back(n);
            }
        };
        place(motif, 0.0f, 0);
        // The answer: the motif's rhythm over the next chords, moved by their distance.
        const int move = chord_of(bar0 + 2) - chord_of(bar0);
        place(motif, 2.0f * bar_beats, std::clamp(move, -2, 2));
        place(idea, 4.0f * bar_beats, 0);
        // Begins its search from the motif's first note, so that the close recalls the opening
        // even though its rhythm and its steps are drawn anew.
        auto close = phrase(rnd, bar0 + 6, motif.empty() ? tonic_step : motif.front().step, true);
        place(close, 6.0f * bar_beats, 0);
        return out;
    }

    // The shift counts scale steps, not semitones: 7 is an octave, and 5 set against 7 gives a
    // second voice two steps lower that stays in the scale. The note's own velocity is scaled by
    // the part's.
    void play_melody(Stem stem, const std::vector<MelNote>& mel, size_t bar0, int octave_steps,
                     float vel, float pan) {
        const double base = static_cast<double>(bar0 * static_cast<size_t>(sc.beats));
        for (const MelNote& n : mel)
            note(stem, base + n.at, n.len, pitch(n.step + octave_steps), n.vel * vel, pan);
    }

    void bass_bar(size_t bar, int degree) {
        const double b0 = static_cast<double>(bar * static_cast<size_t>(sc.beats));
        // Roots a fifth or more above the tonic drop an octave, so the bass stays in a narrow low
        // range: in a major scale, degree 4 goes from 7 semitones above the tonic to 5 below.
        const float root = pitch(degree) >= static_cast<float>(sc.root + 7) ? pitch(degree) - 12.0f
                                                                            : pitch(degree);
        // Brings the fifth back to less than an octave above the root, which may just have been
        // lowered: from 19 semitones above to 7.
        const float fifth = pitch(degree + 4) - (pitch(degree + 4) - root >= 12.0f ? 12.0f : 0.0f);
        const float third = pitch(degree + 2) - (pitch(degree + 2) - root >= 12.0f ? 12.0f : 0.0f);
        const int beats = sc.beats;
        // One long root under the last chord, whatever the bass line.
        if (final_bar(bar)) {
            note(Stem::Bass, b0, beats, root, 0.9f, 0.0f);
            return;
        }
        switch (sc.bass_line) {
            case BassLine::Roots:
                note(Stem::Bass, b0, beats == 3 ? 2.0 : 1.5, root, 0.9f, 0.0f);
                note(Stem::Bass, b0 + (beats == 3 ? 2.0 : 2.0), beats == 3 ? 0.9 : 1.5, fifth, 0.7f,
                     0.0f);
                // The pickup into the next bar exists in four beats alone.
                if (beats == 4) note(Stem::Bass, b0 + 3.5, 0.45, root, 0.6f, 0.0f);
                break;
            case BassLine::Octaves:
                // Eighths that alternate between the root and its octave, with the root accented.
                for (int e = 0; e < beats * 2; ++e)
                    note(Stem::Bass, b0 + 0.5 * e, 0.42, root + (e % 2 == 1 ? 12.0f : 0.0f),
                         e % 2 == 0 ? 0.9f : 0.65f, 0.0f);
                break;
            case BassLine::Walking: {
                // On the last bar this looks one bar past the end, where chord_of simply wraps.
                const float next_root = pitch(chord_of(bar + 1));
                // A semitone below the next root when the line rises and above it when it falls or
                // stays, so that the last beat leads into the next chord.
                const float approach = (next_root > root ? next_root - 1.0f : next_root + 1.0f);
                const std::array<float, 4> walk = {
                    root, third, fifth, approach - (approach - root > 12.0f ? 12.0f : 0.0f)};
                // Takes one entry for each beat, so the approach note is heard in bars of four and
                // not in bars of three.
                for (int q = 0; q < beats; ++q)
                    note(Stem::Bass, b0 + q, 0.9, walk[static_cast<size_t>(q)],
                         q == 0 ? 0.9f : 0.72f, 0.0f);
                break;
            }
            case BassLine::Pedal: {
                const size_t section = bar / SECTION_BARS;
                // The tonic is held under changing chords, except in the third of each four
                // sections, where the bass follows the harmony.
                const float p = section % 4 == 2 ? root : static_cast<float>(sc.root);
                note(Stem::Bass, b0, beats - 0.1, p, 0.85f, 0.0f);
                note(Stem::Bass, b0 + beats - 0.5, 0.45, p + 12.0f, 0.4f, 0.0f);
                break;
            }
            case BassLine::Syncopated: {
                // Each pair is a beat and a choice of note: 0 the root, 1 the fifth, 2 the octave.
                static constexpr std::array<std::pair<double, int>, 5> HITS = {
                    {{0.0, 0}, {0.75, 0}, {1.5, 1}, {2.5, 2}, {3.0, 0}}};
                for (const auto& [at, which] : HITS) {
                    // Leaves out the hit on beat 3.0 in a bar of three, where it would fall on the
                    // next downbeat.
                    if (at >= beats) continue;
                    const float p = which == 0 ? root : (which == 1 ? fifth : root + 12.0f);
                    note(Stem::Bass, b0 + at, 0.4, p, at == 0.0 ? 0.9f : 0.7f, 0.0f);
                }
                break;
            }
            case BassLine::Eighths:
                // Repeats the root and gives the last eighth to the fifth, as a lift into the next
                // bar.
                for (int e = 0; e < beats * 2; ++e)
                    note(Stem::Bass, b0 + 0.5 * e, 0.4, (e == beats * 2 - 1) ? fifth : root,
                         e % 2 == 0 ? 0.9f : 0.7f, 0.0f);
                break;
        }
    }

    void arp_bar(size_t bar, int degree, float vel) {
        if (sc.figure == Figure::Held) return;
        const double b0 = static_cast<double>(bar * static_cast<size_t>(sc.beats));
        std::vector<float> tones;
        // Six tones: root, third and fifth, then the same an octave higher. The offset of 21 steps
        // puts them three octaves above the bass.
        for (int o = 0; o < 2; ++o)
            for (int k : {0, 2, 4}) tones.push_back(pitch(degree + k + 21 + 7 * o));
        const int beats = sc.beats;
        if (final_bar(bar)) {
            // Index 3 is the root in the upper octave, held for the whole last bar.
            note(Stem::Arp, b0, beats, tones[3], vel, 0.3f);
            return;
        }
        switch (sc.figure) {
            case Figure::Up:
                // Sixteenths through six tones: the cycle does not fit the bar, so accents fall on
                // different tones, but each bar starts again from the lowest.
                for (int s = 0; s < beats * 4; ++s)
                    note(Stem::Arp, b0 + 0.25 * s, 0.22, tones[static_cast<size_t>(s % 6)],
                         vel * (s % 4 == 0 ? 1.0f : 0.7f), s % 2 == 0 ? -0.35f : 0.35f);
                break;
            case Figure::UpDown: {
                // Eight entries fill a bar of four beats; a bar of three stops after six.
                static constexpr std::array<size_t, 8> ORDER = {0, 1, 2, 3, 4, 3, 2, 1};
                for (int s = 0; s < beats * 2; ++s)
                    note(Stem::Arp, b0 + 0.5 * s, 0.45, tones[ORDER[static_cast<size_t>(s) % 8]],
                         vel * (s % 2 == 0 ? 1.0f : 0.75f), s % 2 == 0 ? -0.3f : 0.3f);
                break;
            }
            case Figure::Broken: {
                static constexpr std::array<size_t, 8> ORDER = {0, 2, 1, 2, 3, 2, 1, 2};
                // The position cycles through three places while the accents go by two, so the
                // figure moves from side to side against its rhythm.
                for (int s = 0; s < beats * 2; ++s)
                    note(Stem::Arp, b0 + 0.5 * s, 0.45, tones[ORDER[static_cast<size_t>(s) % 8]],
                         vel * (s % 2 == 0 ? 0.95f : 0.7f),
                         -0.25f + 0.5f * static_cast<float>(s % 3) / 2.0f);
                break;
            }
            case Figure::Pulse:
                // Repeats the root, with the fifth on each fourth eighth.
                for (int s = 0; s < beats * 2; ++s)
                    note(Stem::Arp, b0 + 0.5 * s, 0.3, tones[s % 4 == 3 ? 2 : 0],
                         vel * (s % 2 == 0 ? 0.9f : 0.6f), 0.2f);
                break;
            case Figure::Sparse:
                note(Stem::Arp, b0, 1.5, tones[2], vel, -0.4f);
                note(Stem::Arp, b0 + (beats == 3 ? 1.5 : 2.5), 1.2, tones[4], vel * 0.8f, 0.4f);
                if (beats == 4) note(Stem::Arp, b0 + 3.0, 0.9, tones[3], vel * 0.6f, 0.1f);
                break;
            case Figure::Held:
                break;
        }
    }

    // A drum pattern with one string for each instrument and one character for each sixteenth: x
    // is a full hit, o a softer one, g a ghost note, anything else a rest. An empty string leaves
    // the instrument out.
    struct Kit {
        std::string_view kick, snare, hat, open, extra;
        Hit snare_hit = Hit::Snare;
        Hit extra_hit = Hit::Shaker;
        float level = 1.0f;
    };

    // Returns views of string literals, which stay valid for the whole run.
    Kit kit() const {
        switch (sc.groove) {
            case Groove::Soft:
                return {"x.......x.......", "",         "",          "",
                        "..x...x...x...x.", Hit::Snare, Hit::Shaker, 0.6f};
            case Groove::Rock:
                return {"x.....x.x.......",
                        "....x.......x...",
                        "x.x.x.x.x.x.x.x.",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        1.0f};
            case Groove::Drive:
                return {"x...x...x...x...",
                        "....x.......x...",
                        "xxxxxxxxxxxxxxxx",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        1.0f};
            case Groove::Four:
                return {"x...x...x...x...",
                        "....x.......x...",
                        "x.x.x.x.x.x.x.x.",
                        "..x...x...x...x.",
                        "",
                        Hit::Clap,
                        Hit::Shaker,
                        0.95f};
            case Groove::Shuffle:
                return {"x.....x...x.....",
                        "....x.......x...",
                        "x.x.x.x.x.x.x.x.",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        0.8f};
            case Groove::Break:
                return {"x.....x...x..x..",
                        "....x..g.g..x..g",
                        "x.x.x.x.x.x.x.x.",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        0.95f};
            case Groove::Halftime:
                return {"x.......x.x.....",
                        "........x.......",
                        "x.x.x.x.x.x.x.x.",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        0.9f};
            case Groove::March:
                return {"x.......x.......", "x..gx.g.x..gx.gg", "",           "",
                        "x...............", Hit::Snare,         Hit::Timpani, 0.85f};
            case Groove::Gallop:
                return {"x..x..x.x..x..x.",
                        "....x.......x...",
                        "x.xxx.xxx.xxx.xx",
                        "",
                        "",
                        Hit::Snare,
                        Hit::Shaker,
                        0.9f};
            case Groove::Heartbeat:
                return {"x..x....x..x....", "",         "",          "",
                        "..x.......x.....", Hit::Snare, Hit::Shaker, 1.0f};
            case Groove::Waltz:
                // Twelve characters here, for bars of three beats.
                return {"x...........", "....x...x...", "x.x.x.x.x.x.", "", "",
                        Hit::Rim,       Hit::Shaker,    0.55f};
            case Groove::Tick:
                return {"x.......x.......", "",         "",       "",
                        "x.x.x.x.x.x.x.x.", Hit::Snare, Hit::Rim, 0.7f};
            case Groove::None:
                break;
        }
        return {};
    }

    // Lays the groove's strings over one bar. The last bar of a one-off piece gets a single
    // closing hit in place of the pattern.
    void drums_bar(size_t bar) {
        if (sc.groove == Groove::None) return;
        const Kit k = kit();
        const double b0 = static_cast<double>(bar * static_cast<size_t>(sc.beats));
        // The last bar of each eight, in loops alone.
        const bool fill = !is_once() && bar % SECTION_BARS == SECTION_BARS - 1;
        const bool downbeat = bar % SECTION_BARS == 0;
        const float lv = k.level;
        if (final_bar(bar)) {
            drum(Hit::Kick, b0, 0.9f * lv, 0.0f);
            drum(Hit::Crash, b0, 0.8f, 0.2f);
            // The factor of 98 cancels against the one in sound, so the timpani plays twice the
            // tonic's frequency, one octave above it.
            drum(Hit::Timpani, b0, 0.8f, -0.1f,
                 pitch(0) / 48.0f > 0 ? midi_hz(pitch(0)) / 98.0f * 2.0f : 1.0f);
            return;
        }
        const auto pattern_at = [](std::string_view p, int s) -> float {
            // Steps past the end of a string are rests, and a bar of three beats reads just the
            // first 12 characters of a string of 16.
            if (p.empty() || s >= static_cast<int>(p.size())) return 0.0f;
            switch (p[static_cast<size_t>(s)]) {
                case 'x':
                    return 1.0f;
                case 'o':
                    return 0.6f;
                case 'g':
                    return 0.3f;
                default:
                    return 0.0f;
            }
        };
        const int steps = sc.beats * 4;
        for (int s = 0; s < steps; ++s) {
            const double at = b0 + 0.25 * s;
            if (float v = pattern_at(k.kick, s); v > 0.0f) drum(Hit::Kick, at, v * lv, 0.0f);
            float sv = pattern_at(k.snare, s);
            // Over the second half of the bar the snare rolls and grows. In 16 steps a rest at
            // step 8 becomes 0.8 x 0.8 = 0.64, and one at step 14 becomes 0.76. The quiet grooves
            // are left without a roll.
            if (fill && s >= steps / 2 && sc.groove != Groove::Soft && sc.groove != Groove::Waltz &&
                sc.groove != Groove::Tick && sc.groove != Groove::Heartbeat)
                sv = std::max(sv, s % 2 == 0 ? 0.8f : 0.5f) *
                     (0.6f + 0.4f * static_cast<float>(s) / static_cast<float>(steps));
            if (sv > 0.0f) drum(k.snare_hit, at, sv * lv * 0.9f, 0.05f);
            // Hats on the odd sixteenths are softer, which keeps the pulse audible in the dense
            // patterns.
            if (float v = pattern_at(k.hat, s); v > 0.0f)
                drum(Hit::HatClosed, at, v * lv * (s % 2 == 0 ? 0.75f : 0.5f), 0.3f);
            if (float v = pattern_at(k.open, s); v > 0.0f)
                drum(Hit::HatOpen, at, v * lv * 0.5f, -0.3f);
            if (float v = pattern_at(k.extra, s); v > 0.0f) {
                // Timpani follow the root of the bar's chord. For the rim, 1.19 lies above the
                // threshold in sound and so picks the second stroke off the beat.
                const float tune =
                    k.extra_hit == Hit::Timpani
                        ? midi_hz(pitch(chord_of(bar))) / 98.0f * 2.0f
                        : (k.extra_hit == Hit::Rim ? (s % 4 == 0 ? 1.0f : 1.19f) : 1.0f);
                drum(k.extra_hit, at, v * lv * 0.6f, -0.2f, tune);
            }
        }
        // Marks the start of each eight bars, again not in the quiet grooves.
        if (downbeat && sc.groove != Groove::Soft && sc.groove != Groove::Tick &&
            sc.groove != Groove::Heartbeat && sc.groove != Groove::Waltz)
            drum(Hit::Crash, b0, 0.55f, -0.25f);
    }

    // Adds the track's ornaments to one bar. The generator is passed in by reference and runs on
    // from bar to bar, so places and pitches vary through the piece.
    void colour_bar(size_t bar, Rand& rnd) {
        const double b0 = static_cast<double>(bar * static_cast<size_t>(sc.beats));
        const int beats = sc.beats;
        const int degree = chord_of(bar);
        switch (sc.colour) {
            case Colour::Plain:
                return;
            case Colour::Picks:
                // Odd bars only, so the picks answer every second bar: one near its start on the
                // left, one near its end on the right.
                if (bar % 2 == 1) {
                    colour(Hit::Pick, frame_at(b0 + 0.75), 0.5f, -0.6f,
                           0.95f + 0.1f * rnd.uniform());
                    colour(Hit::Pick, frame_at(b0 + beats - 1.25), 0.4f, 0.6f,
                           0.95f + 0.1f * rnd.uniform());
                }
                return;
            case Colour::Drips:
                // Three drips, each a sixteenth after a random eighth and tuned to a random tone
                // of the chord, four octaves up.
                for (int i = 0; i < 3; ++i) {
                    const double at = b0 + 0.5 * rnd.below(beats * 2) + 0.25;
                    colour(Hit::Drip, frame_at(at), 0.45f, rnd.uniform() * 1.6f - 0.8f,
                           midi_hz(pitch(degree + 2 * rnd.below(3) + 28)) / 900.0f);
                }
                return;
            case Colour::Steam:
                if (bar % 2 == 0)
                    colour(Hit::Steam, frame_at(b0 + 1.0), 0.6f, rnd.uniform() - 0.5f, 1.0f);
                return;
            case Colour::Crushers:
                colour(Hit::Crusher, frame_at(b0), 0.45f, -0.2f, 1.0f);
                colour(Hit::Crusher, frame_at(b0 + 1.5), 0.3f, 0.2f, 1.06f);
                return;
            case Colour::Chains:
                // The chain falls on the last eighth of odd bars and the anvil on the second beat
                // of each fourth bar, so the two never share a bar.
                if (bar % 2 == 1) colour(Hit::Chain, frame_at(b0 + beats - 0.5), 0.5f, 0.5f, 1.0f);
                if (bar % 4 == 0)
                    colour(Hit::Anvil, frame_at(b0 + 1.0), 0.35f, -0.5f,
                           midi_hz(pitch(degree + 14)) / 1050.0f * 2.0f);
                return;
            case Colour::Creaks:
                if (bar % 4 == 1) colour(Hit::Creak, frame_at(b0 + 1.0), 0.6f, -0.5f, 1.0f);
                if (bar % 4 == 3) colour(Hit::WoodBlock, frame_at(b0 + 2.0), 0.4f, 0.5f, 1.0f);
                return;
            case Colour::Rails:
                // Two pairs of clacks, a sixteenth apart, with the first of each pair louder. In a
                // bar of three the guard keeps hits inside the bar.
                for (double at : {0.0, 0.25, 2.0, 2.25}) {
                    if (at >= beats) continue;
                    colour(Hit::Clack, frame_at(b0 + at), at == 0.0 || at == 2.0 ? 0.5f : 0.35f,
                           0.15f, 1.0f);
                }
                return;
            case Colour::Sparkle:
                // Tones are drawn from the bar's chord five octaves up, at random sixteenths, so
                // they agree with the harmony wherever they fall.
                for (int i = 0; i < 3; ++i) {
                    const double at = b0 + 0.25 * rnd.below(beats * 4);
                    sparkle(at, 0.3, pitch(degree + 2 * rnd.below(3) + 35), 0.35f,
                            rnd.uniform() * 1.4f - 0.7f);
                }
                return;
        }
    }

    // Goes through the bars in order, which the voice leading and the shared generator depend on.
    // Accompaniment is written bar by bar, and melodies in stretches of eight.
    void compose() {
        Rand rnd(sc.seed);
        std::vector<float> previous;
        const float pad_centre = static_cast<float>(sc.root) + 24.0f;
        // Each melody is written once and reused. The first is fitted to the chords of bars 0 to
        // 7, the second to bars 16 to 23, where a loop changes to its other progression.
        const auto mel_a = melody(1, 0);
        const auto mel_b = melody(2, 2 * SECTION_BARS);
        for (size_t bar = 0; bar < bars; ++bar) {
            const int degree = chord_of(bar);
            const size_t section = bar / SECTION_BARS;
            // A loop moves through four kinds of section in turn; a one-off piece keeps to kind 1.
            const size_t part = is_once() ? 1 : section % 4;
            const double b0 = static_cast<double>(bar * static_cast<size_t>(sc.beats));
            // The pad holds the harmony through the whole piece, so no stretch is ever silent.
            const auto chord = voicing(degree, previous, pad_centre);
            // The last chord of a one-off piece is held to the end of the piece. Others run 0.05
            // beat over the bar line, so that successive chords join without a gap.
            const double hold =
                final_bar(bar) ? static_cast<double>(length) / beat_frames - b0 : sc.beats + 0.05;
            // Spreads the voices from left to right, lowest first: three notes sit at -0.5, 0 and
            // 0.5. The divisor is at least 1 for the sake of a single note.
            for (size_t i = 0; i < chord.size(); ++i)
                note(Stem::Pad, b0, hold, chord[i], 0.75f,
                     -0.5f + static_cast<float>(i) /
                                 static_cast<float>(std::max<size_t>(1, chord.size() - 1)));
            bass_bar(bar, degree);
            // Thinner in the opening section, which leaves room for the piece to grow.
            arp_bar(bar, degree, part == 0 ? 0.45f : 0.6f);
            drums_bar(bar);
            colour_bar(bar, rnd);
            // Melodies start on the first bar of each eight.
            if (bar % SECTION_BARS != 0) continue;
            const size_t bar0 = bar;
            if (is_once()) {
                // The lead plays the melody an octave up, and the counter follows the same line
                // two scale steps below it, softer and to one side.
                play_melody(Stem::Lead, mel_a, bar0, 7, 0.9f, 0.0f);
                play_melody(Stem::Counter, mel_a, bar0, 5, 0.4f, 0.4f);
                continue;
            }
            // The course of a loop: the first melody softly without the lead, then with it, then
            // the second melody with a lower companion, and at last the first melody an octave
            // higher. After four sections it starts over.
            switch (part) {
                case 0:
                    play_melody(Stem::Counter, mel_a, bar0, 7, 0.6f, 0.2f);
                    break;
                case 1:
                    play_melody(Stem::Lead, mel_a, bar0, 7, 0.9f, 0.0f);
                    break;
                case 2:
                    play_melody(Stem::Lead, mel_b, bar0, 9, 0.9f, 0.0f);
                    play_melody(Stem::Counter, mel_b, bar0, 4, 0.35f, -0.4f);
                    break;
                default:
                    play_melody(Stem::Lead, mel_a, bar0, 14, 0.8f, 0.0f);
                    play_melody(Stem::Counter, mel_a, bar0, 5, 0.4f, 0.4f);
                    break;
            }
        }
    }

    // Each part played on its own, then brought to its level under the melody.
    struct Parts {
        // These already carry the gain, while the blocks below do not. Code that needs the
        // levelled power of a block has to multiply it by the gain squared.
        std::array<Bus, STEMS> buses;
        // Each part's loudness blocks as played, and the gain that levelled it.
        std::array<std::vector<double>, STEMS> blocks;
        std::array<float, STEMS> gains{};
    };

    Parts play_stems(GmSynth& synth) const {
        Parts out;
        // Owns the samples that the spans below point into, so it must stay alive and unchanged
        // until the blocks are measured.
        std::array<std::vector<float>, STEMS> monos;
        for (size_t i = 0; i < STEMS; ++i) {
            out.buses[i] = synth.render(stems[i], total);
            // A part without notes keeps an empty clip, which spares its measurement and leaves it
            // without blocks.
            if (!stems[i].empty()) monos[i] = mono_of(out.buses[i]);
        }
        std::array<std::span<const float>, STEMS> spans;
        for (size_t i = 0; i < STEMS; ++i) spans[i] = monos[i];
        std::vector<std::vector<double>> blocks = loudness_blocks_each(spans, MIX_RATE);
        for (size_t i = 0; i < STEMS; ++i) {
            out.blocks[i] = std::move(blocks[i]);
            // Stays at 1 for parts that are empty or silent.
            out.gains[i] = 1.0f;
            if (stems[i].empty()) continue;
            const float db = loudness_of_blocks_db(out.blocks[i]);
            // -200 is the measure's mark for no active block. Raising such a part to its level
            // would ask for an enormous gain.
            if (!std::isfinite(db) || db <= -200.0f) continue;
            // The target is the palette's level less the reference. At a level of 0 dB and a
            // measured -30 dB, the part is raised by 10 dB, a factor of about 3.16.
            const float gain = std::pow(10.0f, (pal.level_db[i] - LEVEL_REFERENCE_DB - db) / 20.0f);
            out.gains[i] = gain;
            for (size_t f = 0; f < total; ++f) {
                out.buses[i].l[f] *= gain;
                out.buses[i].r[f] *= gain;
            }
        }
        return out;
    }

    static std::vector<float> mono_of(const Bus& bus) {
        std::vector<float> m(bus.frames());
        // The mean of both sides, so a part panned hard to one side measures lower than it would
        // in the centre.
        for (size_t f = 0; f < m.size(); ++f) m[f] = 0.5f * (bus.l[f] + bus.r[f]);
        return m;
    }

    // Where the melody sounds: how loud each part is there, in dB against the melody, from the
    // loudness blocks the levelling measured.
    static std::array<float, STEMS> under_lead(const Parts& parts) {
        // Has to match the block length loudness_blocks_each uses at this rate, or the windows
        // would drift away from the blocks they index.
        constexpr auto BLOCK = static_cast<size_t>(LOUDNESS_BLOCK_SECONDS * MIX_RATE);
        constexpr size_t WINDOW_BLOCKS = 20;  // 0.4 s
        const size_t lead_i = static_cast<size_t>(Stem::Lead);
        const std::vector<double>& lead = parts.blocks[lead_i];
        // Whole windows only; what is left at the end is not looked at.
        const size_t windows = parts.buses[lead_i].frames() / (BLOCK * WINDOW_BLOCKS);
        // Blocks hold mean squares, so an amplitude gain enters as its square.
        const double lead_gain2 = static_cast<double>(parts.gains[lead_i]) * parts.gains[lead_i];
        std::vector<double> power(windows, 0.0);
        for (size_t w = 0; w < windows; ++w) {
            // A sum is enough here, as windows are compared only with each other.
            for (size_t b = 0; b < WINDOW_BLOCKS && w * WINDOW_BLOCKS + b < lead.size(); ++b)
                power[w] += lead[w * WINDOW_BLOCKS + b] * lead_gain2;
        }
        const double loudest = power.empty() ? 0.0 : *std::max_element(power.begin(), power.end());
        std::array<float, STEMS> db{};
        for (size_t i = 0; i < STEMS; ++i) {
            const double g2 = static_cast<double>(parts.gains[i]) * parts.gains[i];
            std::vector<double> heard;
            for (size_t w = 0; w < windows; ++w) {
                // The melody counts as sounding where its window is within 20 dB of its loudest
                // one, a power ratio of 0.01. Rests in the melody are thus left out for all parts.
                if (!(power[w] > 0.0 && power[w] >= loudest * 0.01)) continue;
                for (size_t b = 0; b < WINDOW_BLOCKS; ++b) {
                    const size_t k = w * WINDOW_BLOCKS + b;
                    // Blocks a part lacks count as silence, so that all parts are judged over the
                    // same stretches.
                    heard.push_back(k < parts.blocks[i].size() ? parts.blocks[i][k] * g2 : 0.0);
                }
            }
            db[i] = heard.empty() ? -200.0f : loudness_of_blocks_db(heard);
        }
        const float lead_db = db[lead_i];
        std::array<float, STEMS> out{};
        for (size_t i = 0; i < STEMS; ++i) {
            const bool heard = db[i] > -200.0f && lead_db > -200.0f;
            // The melody itself comes out at 0 when it is heard. Minus infinity marks a silent
            // part, or all parts if there is no melody, and passes any upper limit.
            out[i] = heard ? db[i] - lead_db : -INFINITY;
        }
        return out;
    }

    // Plays the lists and turns them into the finished stereo samples. The order matters: the tail
    // is folded before the mix is cut to length, and the level is set last, on the resampled
    // sound.
    Mix master(GmSynth& synth) {
        const Parts played = play_stems(synth);
        const std::array<Bus, STEMS>& parts = played.buses;
        Mix result;
        result.under_lead_db = under_lead(played);
        // Finite only if the melody is heard at all, so a piece without one does not claim that it
        // leads.
        result.lead_leads = std::isfinite(result.under_lead_db[static_cast<size_t>(Stem::Lead)]);
        // A single part closer to the melody than the margin is enough to clear the flag.
        for (size_t i = 0; i < STEMS; ++i)
            if (i != static_cast<size_t>(Stem::Lead) && result.under_lead_db[i] > -LEAD_MARGIN_DB)
                result.lead_leads = false;
        // Bass and drums sit close; the rest, and a little of them, go through the room.
        Bus send;
        send.reserve_frames(total);
        Bus dry;
        dry.reserve_frames(total);
        for (size_t i = 0; i < STEMS; ++i) {
            const bool close =
                i == static_cast<size_t>(Stem::Bass) || i == static_cast<size_t>(Stem::Drums);
            // A fifth of the bass and drums reaches the reverb, which keeps the low end and the
            // beats clear.
            const float to_room = close ? 0.2f : 1.0f;
            for (size_t f = 0; f < total; ++f) {
                dry.l[f] += parts[i].l[f];
                dry.r[f] += parts[i].r[f];
                send.l[f] += to_room * parts[i].l[f];
                send.r[f] += to_room * parts[i].r[f];
            }
        }
        Bus wet;
        wet.reserve_frames(total);
        // The score's room value sets both the reverb and its last argument, which runs from 0.25
        // at 0 to 0.55 at 1.
        reverb(send, wet, sc.room, 0.5f, 0.25f + 0.3f * sc.room);
        std::vector<float> mix(total * 2);
        for (size_t f = 0; f < total; ++f) {
            mix[2 * f] = dry.l[f] + wet.l[f];
            mix[2 * f + 1] = dry.r[f] + wet.r[f];
        }
        if (sc.loop) {
            // What rings past the loop's end sounds again at its head.
            for (size_t f = length; f < total; ++f) {
                // Adds to the head rather than replacing it. The loop must be longer than the
                // tail, since the folded frames are written at f - length.
                mix[2 * (f - length)] += mix[2 * f];
                mix[2 * (f - length) + 1] += mix[2 * f + 1];
            }
        }
        // Drops the tail, which a loop has by now folded into its head.
        mix.resize(length * 2);
        if (!sc.loop) {
            // A fifth of the piece but at most 2.5 s: a piece of 8 s fades over 1.6 s.
            const auto fade = static_cast<size_t>(std::min(2.5f, sc.seconds * 0.2f) * MIX_RATE);
            constexpr auto FADE_IN = static_cast<size_t>(0.005 * MIX_RATE);
            for (size_t f = 0; f < length; ++f) {
                float g = 1.0f;
                // Written as a sum, because length - fade in unsigned numbers would wrap if the
                // fade were the longer.
                if (f + fade > length)
                    g = static_cast<float>(length - f) / static_cast<float>(fade);
                // Five milliseconds from zero, so the piece does not begin with a click.
                if (f < FADE_IN) g *= static_cast<float>(f) / static_cast<float>(FADE_IN);
                mix[2 * f] *= g;
                mix[2 * f + 1] *= g;
            }
        }
        // Both frame counts go in, so the result has exactly the length track_frames chose. The
        // loop flag goes along because the ends of a loop must meet.
        mix = resample_stereo(mix, length, out_length, sc.loop);
        // Level to a common loudness, then a soft knee above KNEE keeps every peak under
        // CEILING, with room for what the encoder adds.
        double sum = 0.0;
        for (float s : mix) sum += static_cast<double>(s) * s;
        const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, mix.size())));
        // A silent mix keeps a gain of 1 instead of dividing by zero.
        const float gain = rms > 0.0 ? static_cast<float>(MIX_RMS / rms) : 1.0f;
        for (float& s : mix) {
            float x = s * gain;
            const float a = std::abs(x);
            // The curve leaves the knee with a slope of 1, so there is no corner to hear, and it
            // flattens towards the ceiling: 0.75 becomes 0.45 + 0.3 x tanh(1), about 0.68. The
            // sign is put back afterwards.
            if (a > KNEE)
                x = std::copysign(
                    KNEE + (CEILING - KNEE) * std::tanh((a - KNEE) / (CEILING - KNEE)), x);
            s = x;
        }
        result.samples = std::move(mix);
        return result;
    }
};

}  // namespace

// The length of the finished piece in frames at RATE. A one-off piece takes its seconds as given;
// a loop is fitted to whole bars so that its end meets its beginning on the beat.
size_t track_frames(const Score& score) {
    if (!score.loop) return static_cast<size_t>(std::lround(score.seconds * RATE));
    const double bar = 60.0 / score.bpm * score.beats;
    size_t best = 0;
    double best_miss = 1e9;
    // Tries whole sections of 8 bars first, then groups of 4, then single bars, and goes on only
    // if the larger unit has no length between 62 and 100 s.
    for (size_t unit : {SECTION_BARS, size_t{4}, size_t{1}}) {
        // At 120 beats a minute and 4 beats, a bar lasts 2 s, so sections allow 64, 80 and 96 s.
        // For a wish of 75 s the misses are 11, 5 and 21, and 40 bars win.
        for (size_t bars = unit; bars * bar <= 100.0; bars += unit) {
            const double secs = static_cast<double>(bars) * bar;
            if (secs < 62.0) continue;
            const double miss = std::abs(secs - score.seconds);
            // A strict comparison, so of two equally distant lengths the shorter one stays.
            if (miss < best_miss) {
                best_miss = miss;
                best = bars;
            }
        }
        if (best != 0) break;
    }
    // Rounded once, from the whole length, so the error of a single bar does not add up.
    return static_cast<size_t>(std::llround(static_cast<double>(best) * bar * RATE));
}

// Fixes the length, writes the notes, then plays them. The composer lives only for this call, so
// its references to the score and the palette hold.
Mix render_track(const Score& score, const Palette& palette, GmSynth& synth) {
    Composer c(score, palette, track_frames(score));
    c.compose();
    return c.master(synth);
}

}  // namespace dunavrel_sound::music
