// The creatures: each cry, bite and scuttle of the mine's enemies and bosses has a recipe of
// its own, so that two beasts never sound alike.
#include <algorithm>

#include "tools/sound/src/formant.hpp"
#include "tools/sound/src/recipes.hpp"

namespace dunavrel_sound {
namespace {

Cry cry(float start, float dur, float amp, float f0_from, float f0_peak, float f0_to, Vowel from,
        Vowel to, float formants, uint64_t seed) {
    Cry c;
    c.start = start;
    c.dur = dur;
    c.amp = amp;
    c.f0_from = f0_from;
    c.f0_peak = f0_peak;
    c.f0_to = f0_to;
    c.from = from;
    c.to = to;
    c.formants = formants;
    c.seed = seed;
    return c;
}

// A burst of breath or a consonant: bright noise, cut short.
void burst(Buffer& b, float at, float dur, float amp, float lp, float hp, uint64_t seed) {
    Noise n = noise(at, dur, amp, lp, lp * 0.6f, 0.0f, seed);
    n.hp = hp;
    n.attack = 0.001f;
    add_noise(b, n);
}

// A water drop or a gulp: a sine whose pitch jumps up as a bubble closes.
void bubble(Buffer& b, float at, float f, float rise, float dur, float amp) {
    add_tone(b, tone(Wave::Sine, f, f * rise, at, dur, amp, 4.0f / dur));
}

}  // namespace

void render_creature(Buffer& b, const Design& d, uint64_t seed) {
    using vowel::A;
    using vowel::E;
    using vowel::I;
    using vowel::O;
    using vowel::U;
    const float L = d.seconds;
    const float p = d.pitch;
    Rng rng(seed * 7919 + 17);
    switch (d.kind) {
        case Kind::Scream: {
            // A great throat: the voice climbs to a shriek and holds, an octave of rasp below.
            Cry c = cry(0.0f, L - 0.02f, 0.7f, p * 0.8f, p * 1.9f, p * 1.3f, A, E, 1.3f, seed);
            c.peak_at = 0.3f;
            c.attack = 0.05f;
            c.release = 0.3f;
            c.vibrato_hz = 6.5f;
            c.vibrato = 0.7f;
            c.jitter = 0.05f;
            c.breath = 0.25f;
            add_cry(b, c);
            Cry rasp = c;
            rasp.f0_from *= 0.5f;
            rasp.f0_peak *= 0.5f;
            rasp.f0_to *= 0.5f;
            rasp.amp = 0.35f;
            rasp.formants = 0.8f;
            rasp.flutter_hz = 31.0f;
            rasp.flutter = 0.5f;
            rasp.breath = 0.1f;
            rasp.seed = seed + 1;
            add_cry(b, rasp);
            drive(b, 2.2f);
            break;
        }
        case Kind::Snarl: {
            // Lips back over the teeth: a low rattling growl with breath hissing through it.
            Cry c = cry(0.0f, L, 0.8f, p, p * 1.15f, p * 0.9f, O, A, 0.8f, seed);
            c.peak_at = 0.4f;
            c.attack = 0.08f;
            c.release = 0.15f;
            c.jitter = 0.08f;
            c.flutter_hz = 26.0f;
            c.flutter = 0.8f;
            c.breath = 0.45f;
            add_cry(b, c);
            Noise exhale = noise(0.0f, L, 0.2f, 1200.0f, 900.0f, 0.0f, seed + 1);
            exhale.hp = 200.0f;
            exhale.attack = L * 0.3f;
            add_noise(b, exhale);
            drive(b, 1.4f);
            break;
        }
        case Kind::Mimic: {
            // A crate that rattles on its own, then grumbles as it opens its lid.
            const float knocks[] = {0.0f, 0.06f, 0.15f, 0.19f, 0.3f};
            for (int i = 0; i < 5; ++i) {
                add_tone(b, tone(Wave::Sine, 300.0f, 240.0f, knocks[i], 0.07f, 0.6f, 35.0f));
                burst(b, knocks[i], 0.03f, 0.4f, 2500.0f, 500.0f, seed + 10 + i);
            }
            Cry c = cry(0.18f, L - 0.2f, 0.7f, p, p * 1.5f, p * 1.2f, U, A, 0.85f, seed);
            c.peak_at = 0.6f;
            c.attack = 0.1f;
            c.release = 0.1f;
            c.flutter_hz = 19.0f;
            c.flutter = 0.5f;
            c.jitter = 0.05f;
            c.breath = 0.3f;
            add_cry(b, c);
            break;
        }
        case Kind::Yelp: {
            // A small beast struck: "ek!", up and straight down.
            burst(b, 0.0f, 0.012f, 0.5f, 5000.0f, 1500.0f, seed + 1);
            Cry c = cry(0.005f, L - 0.01f, 0.8f, p, p * 1.35f, p * 0.85f, E, A, 1.3f, seed);
            c.peak_at = 0.25f;
            c.attack = 0.008f;
            c.release = 0.06f;
            c.jitter = 0.03f;
            c.breath = 0.15f;
            add_cry(b, c);
            break;
        }
        case Kind::Expire: {
            // A beast's last squeal sinking away, and the puff it vanishes in.
            Cry c = cry(0.0f, L * 0.8f, 0.7f, p, p * 1.1f, p * 0.3f, I, U, 1.25f, seed);
            c.peak_at = 0.1f;
            c.attack = 0.01f;
            c.release = 0.12f;
            c.vibrato_hz = 9.0f;
            c.vibrato = 0.9f;
            c.jitter = 0.03f;
            c.breath = 0.2f;
            add_cry(b, c);
            Noise puff = noise(L * 0.63f, L * 0.37f, 0.3f, 2600.0f, 300.0f, 12.0f, seed + 1);
            puff.attack = 0.02f;
            add_noise(b, puff);
            break;
        }
        case Kind::Skitter: {
            // Down its thread with a zip, a soft landing, then eight legs pattering.
            add_tone(b, tone(Wave::Sine, p, p * 0.45f, 0.0f, 0.12f, 0.35f));
            Noise zip = noise(0.0f, 0.12f, 0.35f, 9000.0f, 3000.0f, 0.0f, seed);
            zip.hp = 3000.0f;
            zip.attack = 0.01f;
            add_noise(b, zip);
            thud(b, 0.12f, 0.08f, 1.6f, seed + 1);
            for (int i = 0; i < 10; ++i) {
                const float at = 0.14f + 0.024f * static_cast<float>(i) + 0.008f * rng.uniform();
                if (at + 0.01f > L) break;
                const float f = 2800.0f + 1200.0f * rng.uniform();
                add_tone(b, tone(Wave::Triangle, f, f, at, 0.006f, 0.45f, 300.0f));
                burst(b, at, 0.004f, 0.4f, 9000.0f, 4000.0f, seed + 10 + i);
            }
            break;
        }
        case Kind::Gulp: {
            // A throat working: a low wet groan and two gulps going down.
            Cry c = cry(0.0f, L - 0.05f, 0.6f, p * 0.34f, p * 0.3f, p * 0.18f, O, U, 0.75f, seed);
            c.peak_at = 0.3f;
            c.attack = 0.04f;
            c.release = 0.15f;
            c.flutter_hz = 14.0f;
            c.flutter = 0.45f;
            c.jitter = 0.04f;
            c.breath = 0.25f;
            add_cry(b, c);
            for (const float at : {0.08f, 0.3f}) {
                bubble(b, at, p * 0.45f, 2.4f, 0.07f, 0.7f);
                add_noise(b, noise(at, 0.05f, 0.4f, 900.0f, 500.0f, 30.0f, seed + 2));
            }
            break;
        }
        case Kind::Croak: {
            // "Rib-bit": two pulsing croaks, then the hop.
            Cry first = cry(0.0f, 0.13f, 0.8f, p, p * 1.05f, p * 0.95f, A, O, 0.9f, seed);
            first.attack = 0.01f;
            first.release = 0.04f;
            first.flutter_hz = 38.0f;
            first.flutter = 0.9f;
            first.jitter = 0.03f;
            add_cry(b, first);
            Cry second = first;
            second.start = 0.17f;
            second.dur = 0.1f;
            second.f0_from = p * 1.12f;
            second.f0_peak = p * 1.15f;
            second.f0_to = p;
            second.from = E;
            second.seed = seed + 1;
            add_cry(b, second);
            Noise hop = noise(0.28f, L - 0.28f, 0.25f, 2000.0f, 800.0f, 0.0f, seed + 2);
            hop.hp = 400.0f;
            hop.attack = 0.05f;
            add_noise(b, hop);
            break;
        }
        case Kind::Cackle: {
            // "He-he-he": breathy steps down the scale over a fizzing fuse.
            for (int i = 0; i < 6; ++i) {
                const float k = static_cast<float>(i);
                const float at = k * 0.13f;
                if (at + 0.1f > L) break;
                burst(b, at, 0.03f, 0.4f, 6000.0f, 1500.0f, seed + 10 + i);
                Cry c =
                    cry(at + 0.01f, 0.09f, 1.0f - 0.08f * k, (1.35f - 0.07f * k) * p,
                        (1.4f - 0.07f * k) * p, (1.2f - 0.07f * k) * p, E, A, 1.15f, seed + 20 + i);
                c.attack = 0.008f;
                c.release = 0.04f;
                c.jitter = 0.04f;
                c.breath = 0.35f;
                add_cry(b, c);
            }
            Noise fuse = noise(0.0f, L, 0.12f, 9000.0f, 7000.0f, 0.0f, seed + 1);
            fuse.crackle = 200.0f;
            fuse.hp = 1500.0f;
            add_noise(b, fuse);
            break;
        }
        case Kind::Wail: {
            // A soul fading out: a hollow breathy "oo" sinking through its own echo.
            Cry c = cry(0.0f, L - 0.02f, 0.6f, p, p * 1.1f, p * 0.55f, U, O, 1.0f, seed);
            c.peak_at = 0.2f;
            c.attack = 0.12f;
            c.release = 0.25f;
            c.vibrato_hz = 5.0f;
            c.vibrato = 0.8f;
            c.breath = 0.55f;
            add_cry(b, c);
            Noise air = noise(0.0f, L, 0.3f, 3500.0f, 500.0f, 0.0f, seed + 1);
            air.hp = 300.0f;
            air.attack = L * 0.3f;
            add_noise(b, air);
            echo(b, 0.09f, 0.4f, 0.5f);
            break;
        }
        case Kind::Squelch: {
            // Slime laid down: three soft wet squishes with air popping out of them.
            for (int i = 0; i < 3; ++i) {
                const float at = 0.13f * static_cast<float>(i);
                Noise squish = noise(at, 0.12f, 0.9f - 0.15f * static_cast<float>(i), 1400.0f * p,
                                     250.0f * p, 10.0f, seed + i);
                squish.attack = 0.02f;
                squish.hp = 80.0f;
                add_noise(b, squish);
                bubble(b, at + 0.04f, 140.0f * p, 1.9f, 0.05f, 0.5f);
            }
            lowpass(b, 1800.0f);
            break;
        }
        case Kind::Gnaw: {
            // Mandibles on timber: quick dry chews, fourteen a second.
            int i = 0;
            for (float at = 0.0f; at + 0.04f < L; at += 1.0f / 14.0f + 0.01f * rng.uniform()) {
                Noise chew = noise(at, 0.035f, 0.8f * (0.7f + 0.3f * rng.uniform()), 6000.0f * p,
                                   2500.0f * p, 60.0f, seed + 10 + i++);
                chew.hp = 1800.0f;
                add_noise(b, chew);
                add_tone(b,
                         tone(Wave::Triangle, 1900.0f * p, 1900.0f * p, at, 0.008f, 0.4f, 250.0f));
            }
            break;
        }
        case Kind::Dig: {
            // Claws in packed earth: three scrapes, each ending in a dull knock.
            for (int i = 0; i < 3; ++i) {
                const float at = 0.2f * static_cast<float>(i);
                Noise scrape = noise(at, 0.17f, 0.9f, 1800.0f * p, 600.0f * p, 8.0f, seed + i);
                scrape.attack = 0.03f;
                scrape.hp = 250.0f;
                add_noise(b, scrape);
                Noise grit = noise(at, 0.17f, 0.4f, 3000.0f, 1500.0f, 8.0f, seed + 10 + i);
                grit.crackle = 150.0f;
                grit.hp = 800.0f;
                add_noise(b, grit);
                thud(b, at + 0.12f, 0.1f, 0.7f, seed + 20 + i);
            }
            break;
        }
        case Kind::Brood: {
            // A nest bursting: a wet crack, then young ones chittering.
            Noise split = noise(0.0f, 0.08f, 0.7f, 3000.0f, 800.0f, 25.0f, seed);
            split.crackle = 400.0f;
            add_noise(b, split);
            add_noise(b, noise(0.0f, 0.2f, 0.5f, 900.0f, 400.0f, 10.0f, seed + 1));
            for (int i = 0; i < 8; ++i) {
                const float at = 0.1f + (L - 0.15f) * rng.uniform();
                const float f = (2200.0f + 1400.0f * rng.uniform()) * p;
                add_tone(b, tone(Wave::Triangle, f, f * 1.3f, at, 0.035f, 0.35f, 40.0f));
            }
            add_noise(b, noise(0.0f, L, 0.15f, 700.0f, 400.0f, 0.0f, seed + 2));
            break;
        }
        case Kind::Flame: {
            // Heat building in a body: a roar that opens up, crackling as it swells.
            Noise roar = noise(0.0f, L, 1.0f, 500.0f * p, 2500.0f * p, 0.0f, seed);
            roar.attack = L * 0.6f;
            roar.hp = 120.0f;
            add_noise(b, roar);
            Noise pops = noise(0.1f, L - 0.1f, 0.5f, 6000.0f, 6000.0f, 0.0f, seed + 1);
            pops.crackle = 80.0f;
            pops.hp = 1500.0f;
            pops.attack = L * 0.4f;
            add_noise(b, pops);
            Tone low = tone(Wave::Sine, 70.0f, 90.0f, 0.0f, L, 0.3f);
            low.attack = L * 0.5f;
            add_tone(b, low);
            break;
        }
        case Kind::Knockout: {
            // Knocked flat: a slide whistle falling, then the bump on the floor.
            Tone slide = tone(Wave::Triangle, p, p * 0.25f, 0.0f, L * 0.66f, 0.6f);
            slide.attack = 0.01f;
            slide.vibrato_hz = 7.0f;
            slide.vibrato = 0.5f;
            add_tone(b, slide);
            thud(b, L * 0.64f, L * 0.34f, 1.0f, seed);
            break;
        }
        default:
            break;
    }
}

}  // namespace dunavrel_sound
