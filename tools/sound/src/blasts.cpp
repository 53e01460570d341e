// The blasts: three takes of an ordinary dynamite blast that the game plays in turn, and the
// bigger or stranger blasts of particular events.
#include <algorithm>
#include <vector>

#include "tools/sound/src/formant.hpp"
#include "tools/sound/src/recipes.hpp"

namespace dunavrel_sound {
namespace {

// The first few milliseconds of a blast: a bright crack above the boom.
void crack(Buffer& b, float at, float amp, float lp, uint64_t seed) {
    Noise n = noise(at, 0.025f, amp, lp, lp * 0.5f, 60.0f, seed);
    n.hp = 1500.0f;
    n.attack = 0.0005f;
    add_noise(b, n);
}

// The body: a noise burst whose brightness falls from `bright` Hz, a sinking thump from
// `thump` Hz and a low roar, all dying over `L` seconds.
void boom(Buffer& b, float at, float L, float bright, float thump, float amp, uint64_t seed) {
    add_noise(b, noise(at, L, amp, bright, 180.0f, 3.4f / L, seed));
    add_tone(b, tone(Wave::Sine, thump, thump * 0.3f, at, std::min(0.5f, L), amp, 8.0f));
    add_noise(b, noise(at + 0.04f, L * 0.95f, amp * 0.5f, 420.0f, 120.0f, 2.2f / L, seed + 1));
}

// Stones thrown by the blast and landing: crackle and gravel that thin out over the span.
void debris(Buffer& b, float from, float to, int count, float lp, float amp, Rng& rng,
            uint64_t seed) {
    Noise crackle = noise(from, to - from, amp * 0.6f, lp, lp * 0.4f, 2.0f / (to - from), seed);
    crackle.crackle = 70.0f;
    crackle.hp = 700.0f;
    add_noise(b, crackle);
    for (int i = 0; i < count; ++i) {
        // Early stones fall thick and loud, later ones sparse and soft.
        const float u = rng.uniform();
        const float at = from + (to - from) * u * u;
        Noise grain = noise(at, 0.03f + 0.06f * rng.uniform(), amp * (1.0f - 0.8f * u), lp,
                            lp * 0.5f, 45.0f, seed + 20 + static_cast<uint64_t>(i));
        grain.hp = 600.0f;
        add_noise(b, grain);
    }
}

}  // namespace

void render_blast(Buffer& b, const Design& d, uint64_t seed) {
    const float L = d.seconds;
    const float p = d.pitch;
    Rng rng(seed * 7919 + 17);
    switch (d.variant) {
        case 0:  // sharp: a crack on top of the boom, stones rattling briefly
            crack(b, 0.0f, 1.2f, 12000.0f, seed + 7);
            boom(b, 0.0f, L, 4500.0f * p, 120.0f * p, 1.0f, seed);
            debris(b, 0.03f, L * 0.8f, 6, 2600.0f, 0.45f, rng, seed + 2);
            drive(b, 2.2f);
            break;
        case 1: {  // deep: a dull heavy thump, and the gallery rolling it back a moment later
            add_noise(b, noise(0.0f, L * 0.5f, 1.4f, 2600.0f * p, 150.0f, 9.0f / L, seed));
            add_tone(b, tone(Wave::Sine, 80.0f * p, 26.0f, 0.0f, 0.7f, 0.8f, 5.0f));
            add_noise(b, noise(0.0f, L * 0.4f, 0.9f, 400.0f * p, 100.0f, 7.0f / L, seed + 1));
            echo(b, 0.075f, 0.35f, 0.6f);
            // The answer: low, swelling and rolling, with none of the first blow's bite.
            Noise roll = noise(L * 0.32f, L * 0.68f, 1.1f, 700.0f * p, 90.0f, 2.5f / L, seed + 3);
            roll.attack = L * 0.12f;
            add_noise(b, roll);
            add_tone(b, tone(Wave::Sine, 55.0f * p, 30.0f, L * 0.34f, L * 0.5f, 0.6f, 4.0f / L));
            drive(b, 2.6f);
            break;
        }
        case 2:  // scattering: a short boom, then a long rain of gravel
            crack(b, 0.0f, 0.8f, 9000.0f, seed + 7);
            add_noise(b, noise(0.0f, 0.6f, 1.0f, 3500.0f * p, 300.0f, 7.0f, seed));
            add_tone(b, tone(Wave::Sine, 100.0f * p, 34.0f, 0.0f, 0.35f, 0.9f, 10.0f));
            drive(b, 1.8f);
            debris(b, 0.12f, L - 0.05f, 30, 5000.0f, 0.8f, rng, seed + 2);
            break;
        case 3: {  // a chain: three booms one on another, then the roar of the gallery
            // Each catches the next, bigger and deeper than the one before.
            const float at[] = {0.0f, 0.22f, 0.5f};
            for (int i = 0; i < 3; ++i) {
                const float k = static_cast<float>(i);
                crack(b, at[i], 0.6f + 0.2f * k, 10000.0f, seed + 20 + static_cast<uint64_t>(i));
                boom(b, at[i], 0.9f, (4000.0f - 900.0f * k) * p, (110.0f - 15.0f * k) * p,
                     0.55f + 0.22f * k, seed + 3 * static_cast<uint64_t>(i));
            }
            Noise roar = noise(0.3f, L - 0.3f, 0.8f, 500.0f, 100.0f, 1.8f / L, seed + 10);
            roar.attack = 0.2f;
            add_noise(b, roar);
            debris(b, 0.2f, L - 0.1f, 16, 2400.0f, 0.4f, rng, seed + 11);
            drive(b, 2.4f);
            break;
        }
        case 4: {  // a great body falling: the boom, a groan sinking under it and rubble
            crack(b, 0.0f, 1.0f, 10000.0f, seed + 7);
            boom(b, 0.0f, L * 0.6f, 3800.0f * p, 100.0f * p, 1.0f, seed);
            Buffer groan;
            Tone fall = tone(Wave::Saw, 90.0f, 30.0f, 0.0f, 2.2f, 1.0f, 0.6f);
            fall.attack = 0.2f;
            add_tone(groan, fall);
            lowpass(groan, 400.0f);
            mix_in(b, groan, 0.3f);
            Noise roar = noise(0.2f, L - 0.2f, 0.9f, 350.0f, 80.0f, 1.2f / L, seed + 10);
            roar.attack = 0.4f;
            add_noise(b, roar);
            debris(b, 0.5f, L - 0.1f, 30, 2500.0f, 0.7f, rng, seed + 11);
            drive(b, 2.0f);
            break;
        }
        case 5:  // a wagon: the blast, then its iron flying and clattering down
            crack(b, 0.0f, 1.0f, 11000.0f, seed + 7);
            boom(b, 0.0f, L, 4000.0f * p, 110.0f * p, 1.0f, seed);
            drive(b, 2.0f);
            for (int i = 0; i < 12; ++i) {
                const float at = 0.05f + (L - 0.4f) * rng.uniform();
                add_strike(b, at, 250.0f + 650.0f * rng.uniform(), 0.6f, 8.0f, IRON);
            }
            debris(b, 0.1f, L - 0.1f, 10, 3500.0f, 0.35f, rng, seed + 2);
            break;
        case 6: {  // a cartoon boom: round, short, with a puff of smoke after it
            add_tone(b, tone(Wave::Sine, 160.0f * p, 45.0f, 0.0f, 0.4f, 1.2f, 7.0f));
            Noise body = noise(0.0f, L, 0.8f, 3000.0f * p, 400.0f, 5.0f / L, seed);
            body.attack = 0.01f;
            add_noise(b, body);
            Noise puff = noise(0.12f, L - 0.12f, 0.4f, 1800.0f, 300.0f, 4.0f / L, seed + 1);
            puff.attack = 0.06f;
            add_noise(b, puff);
            drive(b, 1.5f);
            break;
        }
        case 7: {  // a creature's end: its falling scream, cut by the blast that brings it down
            Cry cry;
            cry.dur = 1.3f;
            cry.amp = 0.7f;
            cry.f0_from = 500.0f;
            cry.f0_peak = 700.0f;
            cry.f0_to = 200.0f;
            cry.peak_at = 0.2f;
            cry.from = vowel::A;
            cry.to = vowel::U;
            cry.formants = 0.85f;
            cry.attack = 0.05f;
            cry.release = 0.3f;
            cry.vibrato_hz = 6.0f;
            cry.vibrato = 0.8f;
            cry.jitter = 0.04f;
            cry.breath = 0.3f;
            cry.seed = seed + 30;
            add_cry(b, cry);
            Buffer blast;
            add_noise(blast, noise(0.0f, L - 1.0f, 0.9f, 1800.0f * p, 120.0f, 3.0f / L, seed));
            add_tone(blast, tone(Wave::Sine, 85.0f, 26.0f, 0.0f, 0.7f, 1.4f, 5.0f));
            Noise rumble = noise(0.05f, L - 1.05f, 0.8f, 300.0f, 80.0f, 1.0f, seed + 1);
            rumble.attack = 0.1f;
            add_noise(blast, rumble);
            drive(blast, 2.4f);
            mix_in(b, blast, 0.9f);
            debris(b, 1.0f, L - 0.1f, 14, 2200.0f, 0.35f, rng, seed + 2);
            break;
        }
        default:
            break;
    }
}

}  // namespace dunavrel_sound
