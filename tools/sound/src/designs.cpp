// How each kind of sound is built from the synthesizer's building blocks.
#include "tools/sound/src/designs.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/sound/src/recipes.hpp"

namespace dunavrel_sound {
namespace {

const std::vector<float> BELL = {1.0f, 2.0f, 2.40f, 3.0f, 4.20f, 5.43f};
// Above the first, no ratio here is a whole multiple, and the gaps are wider than in BELL, so the
// strike sounds thinner and glassier.
const std::vector<float> GLASS = {1.0f, 2.32f, 4.25f, 6.63f};

// Melodies in semitones above the pitch; the last note is held.
const std::array<std::vector<float>, 9> MELODIES = {{
    {0, 4, 7, 12},             // 0 a round won
    {7, 5, 4, 0},              // 1 a draw
    {0, 4, 7, 12, 7, 12, 16},  // 2 a level cleared
    {7, 3, 2, 0, -5},          // 3 out of lives
    {0, 7, 12, 16},            // 4 a miner saved
    {0, 4, 7, 12, 16, 19},     // 5 an extra life
    {0, 7, 12, 16, 19, 24},    // 6 a boss beaten
    {3, 2, 1, 0},              // 7 an objective lost
    {0, 5, 9, 12},             // 8 found
}};

// Scatters count short noise bursts whose starts are drawn over the first spread * L seconds. Each
// burst darkens as its low-pass falls from lp to 0.4 of it. The seeds begin at seed + 10, so a
// caller that layers its own noise under the grains can use the ones below that, as Rumble does
// with seed + 4 to seed + 8.
void grains(Buffer& b, float L, float lp, float hp, int count, float spread, Rng& rng,
            uint64_t seed) {
    for (int i = 0; i < count; ++i) {
        Noise n = noise(spread * L * rng.uniform(), 0.05f + 0.1f * rng.uniform(),
                        0.4f + 0.6f * rng.uniform(), lp, lp * 0.4f, 40.0f, seed + 10 + i);
        n.hp = hp;
        add_noise(b, n);
    }
}

// Plays steps in order, one every gap seconds, each doubled by a quieter sine an octave up that
// gives it a bell-like edge. Pitch p is the frequency of step 0, and negative steps go below it.
// An empty list adds nothing.
void notes(Buffer& b, const std::vector<float>& steps, float L, float p, float gap, Wave w,
           float amp) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        const float start = gap * static_cast<float>(i);
        // Inner notes last 1.6 gaps and so ring 0.6 of a gap into the next one, which keeps the
        // tune from sounding chopped. The last note fills what remains of L, but never less than
        // one gap, so its length stays above zero for the division in its decay.
        const float dur = last ? std::max(L - start, gap) : gap * 1.6f;
        const float f = p * semitones(steps[i]);
        // Dividing by dur makes the held note fade by the same proportion whether it is short or
        // long; inner notes use a fixed rate.
        add_tone(b, tone(w, f, f, start, dur, amp, last ? 2.5f / dur : 5.0f));
        add_tone(b, tone(Wave::Sine, f * 2.0f, f * 2.0f, start, dur, amp * 0.3f, 8.0f));
    }
}

// Adds the layers of one design to b. Times are mostly fractions of L, so a recipe stretches with
// its design, and L must be above zero because many decays divide by it. A filter, echo or drive
// called on b works on everything mixed so far, so it has to come after the layers it is meant to
// shape.
void render_into(Buffer& b, const Design& d, uint64_t seed) {
    const float L = d.seconds;
    // The meaning of pitch depends on the kind: Beep, Bell or Ping use it directly as a frequency,
    // while Thud, Crunch or Whoosh multiply fixed frequencies by it, so there 1.0 leaves the
    // recipe as written.
    const float p = d.pitch;
    const uint8_t v = d.variant;
    // Seeded from the argument alone, so the same design and seed draw the same random values on
    // each run. Adding or removing a draw shifts the later ones within that kind.
    Rng rng(seed * 7919 + 17);
    // There is no default case, so a compiler that checks enum switches can point out a kind with
    // no recipe; at run time such a kind would leave b as it came.
    switch (d.kind) {
        case Kind::Blast:
            render_blast(b, d, seed);
            break;
        case Kind::Thud:
            thud(b, 0.0f, L, p, seed);
            break;
        case Kind::Crunch:
            // The variant sets the density: 6 grains for v = 0, 9 for v = 3, with their starts
            // kept to the first half of the sound.
            grains(b, L, 4200.0f * p, 250.0f, 6 + v, 0.5f, rng, seed);
            thud(b, 0.0f, std::min(L, 0.25f), p, seed);
            break;
        case Kind::Pickup: {
            static const std::array<std::vector<float>, 3> FIGURES = {
                {{0, 4, 7, 12}, {0, 7, 12}, {0, 5, 9, 14}}};
            // The remainder keeps any variant inside the table, so v = 3 plays figure 0 again.
            const auto& fig = FIGURES[v % 3];
            // Dividing by one more than the note count leaves the last note two gaps long. With
            // four notes the gap is L / 5, so the last starts at 0.6 L and holds for 0.4 L.
            notes(b, fig, L, p, L / static_cast<float>(fig.size() + 1), Wave::Triangle, 0.5f);
            // Bright, not harsh: upper partials past this would only alias.
            lowpass(b, 7000.0f);
            break;
        }
        case Kind::Jingle: {
            const auto& mel = MELODIES[v % MELODIES.size()];
            // The cap keeps a long jingle brisk and gives the spare time to the last note. Seven
            // notes in 0.9 s get a gap of 0.1 s; in 2 s the quotient would be 0.22, so 0.16 is
            // used and the last note starts at 0.96 s and holds for 1.04 s.
            const float gap = std::min(0.16f, L / static_cast<float>(mel.size() + 2));
            notes(b, mel, L, p, gap, Wave::Triangle, 0.5f);
            // The same tune an octave lower, with the same gap so that both voices stay in step.
            notes(b, mel, L, p * 0.5f, gap, Wave::Square, 0.12f);
            // The echo comes before the low-pass so that the repeats are softened along with the
            // notes.
            echo(b, 0.11f, 0.3f, 0.35f);
            lowpass(b, 8000.0f);
            break;
        }
        case Kind::Beep:
            add_tone(b, tone(Wave::Square, p, p, 0.0f, L, 0.5f, 1.5f / L));
            if (v == 1)
                add_tone(b, tone(Wave::Square, p * 1.5f, p * 1.5f, 0.0f, L, 0.4f, 1.5f / L));
            lowpass(b, 5000.0f);
            break;
        case Kind::Click: {
            // The second click lies a fifth above the first for v = 1 and a fifth below for v = 2;
            // any higher variant repeats the same pitch. For v = 0 the value goes unused, as there
            // is only one click.
            const float f2 = v == 1 ? p * 1.5f : v == 2 ? p / 1.5f : p;
            add_tone(b, tone(Wave::Triangle, p, p, 0.0f, v == 0 ? L : L * 0.5f, 0.8f, 30.0f));
            if (v != 0) add_tone(b, tone(Wave::Triangle, f2, f2, L * 0.4f, L * 0.6f, 0.8f, 25.0f));
            add_noise(b, noise(0.0f, 0.01f, 0.3f, 8000.0f, 8000.0f, 0.0f, seed));
            break;
        }
        case Kind::Whoosh: {
            const bool paper = v == 2;
            // Variant 1 closes the low-pass, so the rush dulls as it goes by; the others open it
            // from 500 to 4500 times the pitch factor, so the rush brightens.
            Noise n = noise(0.0f, L, 1.0f, v == 1 ? 4000.0f * p : 500.0f * p,
                            v == 1 ? 400.0f : 4500.0f * p, 0.0f, seed);
            // Paper starts almost at once, while the others swell for just over half their length,
            // which gives the sense of something approaching.
            n.attack = paper ? 0.02f : L * 0.55f;
            n.hp = paper ? 1800.0f : 150.0f;
            add_noise(b, n);
            break;
        }
        case Kind::Hiss: {
            if (v == 2) {
                // A creature hissing: three sibilant puffs, each a narrow "sss" that swells
                // and is cut off, the last the longest.
                const float at[] = {0.0f, 0.22f, 0.42f};
                // These are fractions of L, like the starts above: the last puff begins at 0.42
                // and lasts 0.58, so it ends exactly at L.
                const float len[] = {0.16f, 0.14f, 0.58f};
                for (int i = 0; i < 3; ++i) {
                    // Each puff gets a buffer of its own because bandpass filters a whole buffer.
                    // Run on b inside this loop, it would filter the first puff three times and
                    // the second twice.
                    Buffer puff;
                    Noise n = noise(0.0f, L * len[i], 1.0f, 12000.0f, 12000.0f, 0.0f,
                                    seed + static_cast<uint64_t>(i));
                    n.attack = L * len[i] * 0.6f;
                    add_noise(puff, n);
                    bandpass(puff, 6200.0f * p, 4.0f);
                    mix_in(b, puff, L * at[i], 1.0f - 0.15f * static_cast<float>(i));
                }
                break;
            }
            Noise n =
                noise(0.0f, L, 1.0f, 9000.0f * p, 6000.0f * p, v == 1 ? 0.0f : 2.0f / L, seed);
            n.hp = 1800.0f;
            // Variant 1 builds up over 80% of its length and has no decay, so it grows to the end;
            // the burst opens at once and dies away.
            n.attack = v == 1 ? L * 0.8f : 0.02f;
            add_noise(b, n);
            if (v == 0) {
                // A burst: the valve gives with a low whump, the jet roars and whistles as the
                // pressure falls.
                thud(b, 0.0f, 0.25f, 0.7f, seed + 1);
                Noise roar = noise(0.0f, L * 0.7f, 0.8f, 1400.0f, 500.0f, 3.0f / L, seed + 2);
                roar.hp = 200.0f;
                add_noise(b, roar);
                Tone whistle =
                    tone(Wave::Sine, 2600.0f * p, 1900.0f * p, 0.05f, L * 0.8f, 0.12f, 1.5f / L);
                whistle.vibrato_hz = 9.0f;
                whistle.vibrato = 0.4f;
                add_tone(b, whistle);
            }
            break;
        }
        case Kind::Splash: {
            // Something big surfacing comes up in a rush of bubbles; diving, it leaves a gurgle.
            const float at = v == 1 ? L * 0.5f : 0.0f;
            // Variant 0 splashes over the whole length. Variant 1 keeps the splash for the second
            // half, after its bubbles, and the other variants put it in the first half.
            const float span = v == 0 ? L : L * 0.5f;
            add_noise(b, noise(at, span, 1.0f, 7000.0f * p, 700.0f, 6.0f / span, seed));
            for (int i = 0; i < 6; ++i) {
                const float f = (300.0f + 500.0f * rng.uniform()) * p;
                add_tone(b, tone(Wave::Sine, f, f * 1.8f, at + span * 0.5f * rng.uniform(), 0.05f,
                                 0.35f, 20.0f));
            }
            if (v != 0) {
                for (int i = 0; i < 8; ++i) {
                    const float k = static_cast<float>(i) / 8.0f;
                    // With k running from 0 to 0.875, the rising bubbles of variant 1 start
                    // between 0 and 0.39 L, ahead of the splash at 0.5 L. The gurgle of the others
                    // runs from 0.3 L to 0.825 L, trailing the splash.
                    const float when = v == 1 ? L * 0.45f * k : L * (0.3f + 0.6f * k);
                    // Pitch follows the motion: up from 200 to about 638 when surfacing, down from
                    // 600 to 250 when diving, each times p. The level below climbs or falls in the
                    // same way.
                    const float f = (v == 1 ? 200.0f + 500.0f * k : 600.0f - 400.0f * k) * p;
                    add_tone(b, tone(Wave::Sine, f, f * 2.0f, when, 0.05f,
                                     v == 1 ? 0.2f + 0.3f * k : 0.5f - 0.4f * k, 25.0f));
                }
                add_noise(b, noise(0.0f, L, 0.15f, 800.0f, 500.0f, 0.0f, seed + 1));
            }
            break;
        }
        case Kind::Fuse: {
            Noise pops = noise(0.0f, L, 1.0f, 9000.0f, v == 1 ? 1500.0f : 7000.0f,
                               v == 1 ? 4.0f / L : 0.0f, seed);
            // Here the pitch factor changes only the crackle; the filter frequencies of both
            // layers are fixed.
            pops.crackle = 260.0f * p;
            pops.hp = 1200.0f;
            add_noise(b, pops);
            // A fizzle is mostly hiss; a burning fuse mostly pops.
            Noise hiss = noise(0.0f, L, v == 1 ? 0.6f : 0.15f, 7000.0f, v == 1 ? 800.0f : 6000.0f,
                               v == 1 ? 5.0f / L : 0.0f, seed + 1);
            hiss.hp = 2500.0f;
            add_noise(b, hiss);
            break;
        }
        case Kind::Clang:
            add_strike(b, 0.0f, p, 0.6f, 5.0f / L, IRON);
            add_noise(b, noise(0.0f, 0.03f, 0.4f, 6000.0f, 3000.0f, 30.0f, seed));
            break;
        case Kind::Bell:
            switch (v) {
                case 1:  // a nugget: a bright "ding-ding!" rising a fifth
                    add_strike(b, 0.0f, p, 0.5f, 5.0f / L, BELL);
                    add_strike(b, L * 0.22f, p * semitones(7), 0.5f, 3.0f / L, BELL);
                    break;
                case 3:  // a nugget in the deep: a ding and its glitter rising after it
                    add_strike(b, 0.0f, p, 0.5f, 4.0f / L, BELL);
                    // Six strikes from 0.12 L to 0.57 L climb in whole tones from 12 to 22
                    // semitones above the ding. Their fixed fast decay keeps them short, whatever
                    // L is.
                    for (int i = 0; i < 6; ++i)
                        add_strike(b, L * (0.12f + 0.09f * static_cast<float>(i)),
                                   p * semitones(12.0f + 2.0f * static_cast<float>(i)), 0.22f,
                                   14.0f, GLASS);
                    break;
                case 4:  // a cart's bell rung hard: four quick strokes
                    for (int i = 0; i < 4; ++i)
                        add_strike(b, L * 0.14f * static_cast<float>(i), p, 0.45f, 6.0f / L, BELL);
                    break;
                case 5:  // a cage landing: its thump, then a ding-dong falling a third
                    thud(b, 0.0f, 0.2f, 1.2f, seed);
                    add_strike(b, L * 0.08f, p, 0.5f, 4.0f / L, BELL);
                    add_strike(b, L * 0.42f, p * semitones(-4), 0.5f, 3.0f / L, BELL);
                    break;
                // Variant 0 and any variant without a case of its own get a single stroke; variant
                // 2 adds a second one on the same pitch.
                default:
                    add_strike(b, 0.0f, p, 0.5f, 3.0f / L, BELL);
                    if (v == 2) add_strike(b, L * 0.3f, p, 0.45f, 3.5f / L, BELL);
                    break;
            }
            break;
        case Kind::Chime:
            add_strike(b, 0.0f, p, 0.5f, 4.0f / L, GLASS);
            add_strike(b, L * 0.12f, p * semitones(7), 0.3f, 5.0f / L, GLASS);
            break;
        case Kind::Creak: {
            Tone t = tone(Wave::Saw, 70.0f * p, 110.0f * p, 0.0f, L, 0.8f);
            t.attack = L * 0.3f;
            t.vibrato_hz = 23.0f;
            t.vibrato = 2.5f;
            add_tone(b, t);
            // The band-pass turns the buzzing saw into something nearer to wood, so it must follow
            // the tone.
            bandpass(b, 900.0f * p, 3.0f);
            break;
        }
        case Kind::Rumble: {
            if (v == 1) {
                // The ceiling gives: a crack, a hail of stones and the heavy ones last.
                Noise crack = noise(0.0f, 0.08f, 1.0f, 9000.0f, 3000.0f, 30.0f, seed + 4);
                crack.hp = 1200.0f;
                add_noise(b, crack);
                Noise hail = noise(0.06f, L * 0.75f, 0.9f, 5000.0f, 1500.0f, 1.0f / L, seed + 5);
                hail.crackle = 120.0f;
                hail.hp = 500.0f;
                add_noise(b, hail);
                // The grains take seed + 10 to seed + 33, clear of the seeds used by the crack,
                // the hail and the thuds, so no two layers share the same noise.
                grains(b, L, 2600.0f, 300.0f, 24, 0.8f, rng, seed);
                for (int i = 0; i < 3; ++i)
                    thud(b, L * (0.45f + 0.15f * static_cast<float>(i)), 0.3f, 0.8f * p,
                         seed + 6 + static_cast<uint64_t>(i));
                drive(b, 1.4f);
                break;
            }
            if (v == 2) {
                // A wall tipping: the grind of it leaning, then the slam.
                Noise lean = noise(0.0f, L * 0.6f, 0.7f, 500.0f * p, 900.0f * p, 0.0f, seed);
                // The grind swells until 0.55 L and ends at 0.6 L, while the slam lands at 0.58 L.
                // The short overlap leaves no hole between leaning and falling, so move these
                // fractions together.
                lean.attack = L * 0.55f;
                lean.crackle = 60.0f;
                add_noise(b, lean);
                thud(b, L * 0.58f, L * 0.42f, 0.7f, seed + 1);
                Noise dust = noise(L * 0.58f, L * 0.42f, 0.9f, 3000.0f, 300.0f, 6.0f / L, seed + 2);
                add_noise(b, dust);
                drive(b, 1.6f);
                break;
            }
            Noise low = noise(0.0f, L, 1.0f, 260.0f * p, 140.0f * p, 1.5f / L, seed);
            low.attack = L * 0.15f;
            add_noise(b, low);
            Noise rocks = noise(0.05f, L * 0.9f, 0.4f, 2200.0f, 1200.0f, 1.5f / L, seed + 1);
            rocks.crackle = 35.0f;
            add_noise(b, rocks);
            drive(b, 1.5f);
            break;
        }
        case Kind::Growl: {
            Tone t = tone(Wave::Saw, p, p * 0.85f, 0.0f, L, 0.8f);
            t.attack = L * 0.2f;
            t.vibrato_hz = 17.0f;
            t.vibrato = 1.2f;
            add_tone(b, t);
            add_noise(b, noise(0.0f, L, 0.3f, 900.0f, 600.0f, 0.0f, seed));
            bandpass(b, 550.0f, 1.4f);
            // Drive follows the band-pass so that the overtones it adds survive; in the other
            // order the filter would cut most of them away.
            drive(b, 2.0f);
            break;
        }
        case Kind::Squeak: {
            Tone t = tone(Wave::Triangle, p, v == 1 ? p * 0.5f : p * 2.0f, 0.0f, L, 0.7f);
            t.vibrato_hz = 28.0f;
            t.vibrato = 0.7f;
            add_tone(b, t);
            break;
        }
        case Kind::Zap: {
            const bool beam = v == 1;
            const bool charge = v == 2;
            // A charge climbs two octaves from p to 4p, and the others fall by the same distance.
            // Beam and charge have no decay, so the tone holds to the end.
            Tone t = tone(Wave::Square, charge ? p : p * 4.0f, charge ? p * 4.0f : p, 0.0f, L,
                          0.45f, beam || charge ? 0.0f : 3.0f / L);
            t.vibrato_hz = beam ? 31.0f : 0.0f;
            t.vibrato = beam ? 0.8f : 0.0f;
            if (charge) t.attack = L * 0.7f;
            add_tone(b, t);
            add_noise(b, noise(0.0f, L, 0.25f, 6000.0f, 2000.0f, 3.0f / L, seed));
            lowpass(b, 7000.0f);
            break;
        }
        case Kind::Boing: {
            Tone t = tone(Wave::Sine, p, p * 1.9f, 0.0f, L, 0.8f, 3.0f / L);
            t.vibrato_hz = 14.0f;
            t.vibrato = 1.5f;
            add_tone(b, t);
            break;
        }
        case Kind::Siren:
            // Each turn of 0.35 s is a low half and a high half, four semitones apart (a ratio of
            // 1.26). The last turn is cut to fit: with L = 1.0 it starts at 0.7 and has 0.3 s
            // left, so the low note gets 0.175 s and the high one 0.125 s. With L = 0.8 only 0.1 s
            // remains and the high note is left out.
            for (float t = 0.0f; t < L; t += 0.35f) {
                const float dur = std::min(0.35f, L - t);
                add_tone(b, tone(Wave::Square, p, p, t, std::min(0.175f, dur), 0.45f));
                if (dur > 0.175f)
                    add_tone(b, tone(Wave::Square, p * 1.26f, p * 1.26f, t + 0.175f, dur - 0.175f,
                                     0.45f));
            }
            lowpass(b, 3500.0f);
            break;
        case Kind::Cough:
            for (int i = 0; i < 3; ++i) {
                // Coughs start at 0, 0.3 L and 0.6 L and last 0.22 L, which leaves a breath of
                // 0.08 L between them, and each is weaker than the one before.
                Noise n = noise(L * 0.3f * static_cast<float>(i), L * 0.22f, 1.0f - 0.2f * i,
                                1800.0f * p, 700.0f * p, 12.0f / L, seed + i);
                n.hp = 350.0f;
                add_noise(b, n);
                add_tone(b, tone(Wave::Saw, 170.0f * p, 140.0f * p, L * 0.3f * i, L * 0.12f, 0.25f,
                                 15.0f / L));
            }
            break;
        case Kind::Ping:
            add_tone(b, tone(Wave::Sine, p, p, 0.0f, L, 0.7f, 4.0f / L));
            add_tone(b, tone(Wave::Sine, p * 2.0f, p * 2.0f, 0.0f, L * 0.4f, 0.15f, 9.0f / L));
            echo(b, 0.16f, 0.45f, 0.5f);
            break;
        case Kind::Chomp:
            if (v == 0) {
                // Quick and wet: two snaps of small teeth and a gulp of water.
                for (int i = 0; i < 2; ++i) {
                    const float at = 0.07f * static_cast<float>(i);
                    Noise snap = noise(at, 0.02f, 0.9f, 7000.0f * p, 3000.0f, 80.0f, seed + i);
                    snap.hp = 1200.0f;
                    add_noise(b, snap);
                    add_tone(b, tone(Wave::Sine, 900.0f * p, 300.0f * p, at, 0.04f, 0.5f, 60.0f));
                }
                add_tone(b, tone(Wave::Sine, 250.0f, 600.0f, L * 0.55f, 0.06f, 0.4f, 25.0f));
                add_noise(b, noise(0.0f, L, 0.2f, 1500.0f, 800.0f, 4.0f / L, seed + 5));
            } else {
                // Heavy: stone jaws clack, grind, and clack shut.
                for (const float at : {0.0f, L * 0.75f}) {
                    // The length is held to what remains after at, so the second clack, which
                    // starts at 0.75 L, cannot run past the end. Both clacks use the same seed and
                    // so have the same noise.
                    thud(b, at, std::min(0.2f, L - at), 0.8f * p, seed);
                    Noise clack = noise(at, 0.03f, 1.0f, 4000.0f, 1500.0f, 60.0f, seed + 1);
                    clack.hp = 300.0f;
                    add_noise(b, clack);
                }
                Noise grind = noise(0.05f, L * 0.6f, 0.5f, 1800.0f, 900.0f, 6.0f, seed + 2);
                grind.crackle = 300.0f;
                grind.hp = 400.0f;
                add_noise(b, grind);
            }
            break;
        case Kind::Bubble:
            for (int i = 0; i < 14; ++i) {
                const float f = (250.0f + 600.0f * rng.uniform()) * p;
                // Taking 0.08 s off the range leaves room for a bubble of 0.06 s that starts as
                // late as possible, so L has to be longer than that.
                const float at = (L - 0.08f) * rng.uniform();
                add_tone(b, tone(Wave::Sine, f, f * 2.2f, at, 0.06f, 0.4f, 25.0f));
            }
            add_noise(b, noise(0.0f, L, 0.15f, 900.0f, 600.0f, 0.0f, seed));
            break;
        case Kind::Whistle: {
            Tone t = tone(Wave::Sine, p, p * (v == 1 ? 0.98f : 1.06f), 0.0f, L, 0.7f);
            t.attack = 0.04f;
            t.vibrato_hz = 6.0f;
            t.vibrato = 0.3f;
            add_tone(b, t);
            if (v == 1) {
                // Copied once attack and vibrato are set, so both pipes swell and waver together.
                // The ratio 1.19 is close to a minor third.
                Tone third = t;
                third.f0 = t.f0 * 1.19f;
                third.f1 = t.f1 * 1.19f;
                add_tone(b, third);
                Noise steam = noise(0.0f, L, 0.35f, 8000.0f, 8000.0f, 0.0f, seed);
                steam.hp = 2000.0f;
                add_noise(b, steam);
            }
            break;
        }
        case Kind::Wobble:
            if (v == 1) {
                // Up to four double chirps, a quarter of L apart. The test drops a pair whose
                // second chirp would start at or past the end: with L = 1 all four play, while
                // with L = 0.36 the one at 0.27 is dropped.
                for (float at = 0.0f; at + 0.1f < L; at += L / 4.0f) {
                    Tone chirp = tone(Wave::Sine, p, p * 1.6f, at, 0.09f, 0.6f);
                    add_tone(b, chirp);
                    add_tone(b, tone(Wave::Sine, p * 1.3f, p * 2.0f, at + 0.1f, 0.07f, 0.4f));
                }
            } else {
                Tone a = tone(Wave::Triangle, p, p * 0.6f, 0.0f, L, 0.6f, 1.0f / L);
                a.vibrato_hz = 7.0f;
                a.vibrato = 1.0f;
                add_tone(b, a);
                Tone c = a;
                // Six semitones is a tritone, a ratio of about 1.41. Scaling both ends by it keeps
                // the interval constant as the two voices slide down.
                c.f0 *= semitones(6);
                c.f1 *= semitones(6);
                c.amp = 0.4f;
                add_tone(b, c);
            }
            break;
        case Kind::Coins:
            for (int i = 0; i < 10; ++i) {
                const float at = (L * 0.7f) * rng.uniform();
                add_strike(b, at, p * (1.0f + 0.4f * rng.uniform()), 0.3f, 20.0f, IRON);
            }
            break;
        case Kind::Shatter: {
            Noise n = noise(0.0f, L * 0.6f, 0.7f, 12000.0f, 5000.0f, 7.0f / L, seed);
            n.hp = 2500.0f;
            add_noise(b, n);
            for (int i = 0; i < 8; ++i)
                add_strike(b, L * 0.4f * rng.uniform(), p * (1.0f + rng.uniform()), 0.25f, 12.0f,
                           GLASS);
            break;
        }
        case Kind::Place: {
            // The stick set down with a wooden knock, the match struck and the fuse catching
            // with a spit, then fizzing and sputtering hard to the end.
            add_tone(b, tone(Wave::Sine, 420.0f * p, 300.0f * p, 0.0f, 0.08f, 0.6f, 40.0f));
            thud(b, 0.0f, 0.1f, 1.4f * p, seed);
            Noise strike = noise(0.06f, 0.07f, 1.2f, 11000.0f, 6000.0f, 20.0f, seed + 4);
            strike.hp = 2000.0f;
            add_noise(b, strike);
            // The fizz and the fuse both start at 0.08 s, while the match strike still sounds, and
            // last L - 0.08, so they end together at L. Their decays are below 1 / L, which keeps
            // them strong to the end.
            Noise fizz = noise(0.08f, L - 0.08f, 0.75f, 8000.0f, 6500.0f, 0.6f / L, seed + 6);
            fizz.attack = 0.03f;
            fizz.hp = 2200.0f;
            add_noise(b, fizz);
            Noise fuse = noise(0.08f, L - 0.08f, 0.9f, 9000.0f, 9000.0f, 0.5f / L, seed + 5);
            fuse.crackle = 320.0f;
            fuse.hp = 1500.0f;
            add_noise(b, fuse);
            break;
        }
        case Kind::Knock: {
            // Variant 0 still gives one knock. The explicit int is needed because v is a uint8_t
            // and std::max cannot deduce one type from it and the literal.
            const int count = std::max<int>(v, 1);
            for (int i = 0; i < count; ++i) {
                const float at = L * static_cast<float>(i) / static_cast<float>(count);
                add_tone(b, tone(Wave::Sine, 320.0f * p, 260.0f * p, at, 0.12f, 0.8f, 30.0f));
                Noise n = noise(at, 0.04f, 0.5f, 2500.0f * p, 1200.0f, 40.0f, seed + i);
                n.hp = 400.0f;
                add_noise(b, n);
            }
            break;
        }
        case Kind::Chord: {
            static const std::array<std::array<float, 4>, 3> CHORDS = {
                {{0, 4, 7, 12}, {0, 3, 7, 12}, {0, 5, 7, 14}}};
            // The major chord (a rescue) rises note by note; the others sound at once.
            const float spread = v == 0 ? L * 0.12f : 0.0f;
            float at = 0.0f;
            for (const float s : CHORDS[v % 3]) {
                // Each note lasts L - at, so notes that enter later still end together. For the
                // major chord they enter at 0, 0.12, 0.24 and 0.36 L.
                Tone t = tone(Wave::Triangle, p * semitones(s), p * semitones(s), at, L - at, 0.3f,
                              1.6f / L);
                // Moved on only after the tone has taken its start, so the first note begins at
                // zero.
                at += spread;
                t.attack = std::min(0.3f, L * 0.15f);
                t.vibrato_hz = 5.0f;
                t.vibrato = 0.08f;
                add_tone(b, t);
            }
            echo(b, 0.2f, 0.35f, 0.4f);
            break;
        }
        case Kind::Poof: {
            Noise n = noise(0.0f, L, 1.0f, 2600.0f * p, 300.0f, 4.0f / L, seed);
            n.attack = 0.03f;
            add_noise(b, n);
            add_tone(b, tone(Wave::Sine, 300.0f * p, 90.0f * p, 0.0f, L * 0.6f, 0.5f, 6.0f / L));
            break;
        }
        // These kinds live in render_creature, which seeds an Rng of its own, so the one above is
        // not drawn from here. A new creature needs a case in both switches: listed only here, it
        // would reach the default there and add nothing.
        case Kind::Scream:
        case Kind::Snarl:
        case Kind::Mimic:
        case Kind::Yelp:
        case Kind::Expire:
        case Kind::Skitter:
        case Kind::Gulp:
        case Kind::Croak:
        case Kind::Cackle:
        case Kind::Wail:
        case Kind::Squelch:
        case Kind::Gnaw:
        case Kind::Dig:
        case Kind::Brood:
        case Kind::Flame:
        case Kind::Knockout:
            render_creature(b, d, seed);
            break;
        case Kind::Clunk: {
            const int teeth = std::max<int>(v, 1);
            for (int i = 0; i < teeth; ++i) {
                // The teeth share the first 0.6 L evenly and the clunk follows on the next beat:
                // with four teeth they click at 0, 0.15, 0.3 and 0.45 L, and the thud falls at 0.6
                // L.
                const float at = L * 0.6f * static_cast<float>(i) / static_cast<float>(teeth);
                add_strike(b, at, 900.0f * p, 0.25f, 45.0f, IRON);
            }
            // The floor of 0.05 s applies when L is under 0.125 s and stops the thud, whose decay
            // is 9 over its length, from shrinking to a tick.
            thud(b, L * 0.6f, std::max(L * 0.4f, 0.05f), p, seed);
            add_strike(b, L * 0.6f, 500.0f * p, 0.4f, 18.0f, IRON);
            break;
        }
    }
}

}  // namespace

// Fills in the fields that nearly every recipe needs, with the pitch gliding from f0 to f1. Attack
// and vibrato keep the defaults of Tone unless the caller sets them on the result before add_tone.
Tone tone(Wave w, float f0, float f1, float start, float dur, float amp, float decay) {
    Tone t;
    t.wave = w;
    t.f0 = f0;
    t.f1 = f1;
    t.start = start;
    t.dur = dur;
    t.amp = amp;
    t.decay = decay;
    return t;
}

// The counterpart of tone for noise: the low-pass moves from lp0 to lp1 over the sound. The
// high-pass, attack and crackle are left at their defaults for the caller to change. Layers meant
// to differ need different seeds.
Noise noise(float start, float dur, float amp, float lp0, float lp1, float decay, uint64_t seed) {
    Noise n;
    n.start = start;
    n.dur = dur;
    n.amp = amp;
    n.lp0 = lp0;
    n.lp1 = lp1;
    n.decay = decay;
    n.seed = seed;
    return n;
}

// A sine dropping from 160 to 48 times p gives the weight, and a noise tap of at most 0.08 s gives
// the contact. Here p is a factor around 1, not a frequency, and L must be above zero. With L =
// 0.3 the sine decays at a rate of 30 and the tap covers only the start.
void thud(Buffer& b, float start, float L, float p, uint64_t seed) {
    add_tone(b, tone(Wave::Sine, 160.0f * p, 48.0f * p, start, L, 1.0f, 9.0f / L));
    add_noise(b, noise(start, std::min(L, 0.08f), 0.45f, 1400.0f * p, 300.0f, 40.0f, seed));
}

// Starts from silence of the design's length, mixes the recipe in, then hands the result to finish
// with the family's loudness target raised by boost_db. As the level is settled last, the
// amplitudes in a recipe mainly set the balance between its layers and how hard drive is hit.
Buffer render(const Design& d, uint64_t seed, Family family, float boost_db) {
    Buffer b = silence(d.seconds);
    render_into(b, d, seed);
    finish(b, d.seconds, loudness_target_db(family) + boost_db);
    return b;
}

}  // namespace dunavrel_sound
