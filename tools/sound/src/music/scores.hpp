// The scores of the 27 music tracks: tempo, metre, key and mode, harmony, instruments, groove
// and the mine's colour of each. Data only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/sound/src/music/instruments.hpp"

namespace dunavrel_sound::music {

enum class Scale : uint8_t { Major, Minor, Dorian, Phrygian, Mixolydian, HarmonicMinor, Lydian };

// The drum grooves.
enum class Groove : uint8_t {
    None,
    Soft,       // kick and shaker, the lightest pulse
    Rock,       // kick, backbeat snare, eighth hats
    Drive,      // four kicks, sixteenth hats, backbeat: urgent
    Four,       // four on the floor with open hats between
    Shuffle,    // swung with a ride-like hat
    Break,      // syncopated kick, ghost snares
    Halftime,   // snare on three, heavy and slow
    March,      // snare rolls and timpani
    Gallop,     // the rhythm of wheels on rails
    Heartbeat,  // a double kick like a heart
    Waltz,      // one-two-three
    Tick,       // a clock's ticking over a low pulse
};

// How the bass moves.
enum class BassLine : uint8_t { Roots, Octaves, Walking, Pedal, Syncopated, Eighths };

// How the arpeggio runs.
enum class Figure : uint8_t { Held, Up, UpDown, Broken, Pulse, Sparse };

// The mine's colour over the groove.
enum class Colour : uint8_t {
    Plain,
    Picks,
    Drips,
    Steam,
    Crushers,
    Chains,
    Creaks,
    Rails,
    Sparkle
};

struct Score {
    const char* file;  // the track's file name (no extension)
    float bpm;
    int beats;  // per bar: 4, or 3
    int root;   // MIDI note of the tonic, in the bass octave (36 to 47)
    Scale scale;
    std::vector<int> a;  // chord degrees (0 = I) per bar of section A
    std::vector<int> b;  // and of section B
    float seconds;       // target length; loops are whole bars within 62 to 100 s
    bool loop;
    Voice pad;
    Voice bass;
    BassLine bass_line;
    Voice arp;
    Figure figure;
    Voice lead;
    Voice counter;  // a second melodic voice answering the lead
    Groove groove;
    Colour colour;
    float swing;   // 0 straight, 1 full triplet swing
    float bright;  // 0 dark to 1 bright
    float room;    // reverb size 0 to 1
    float energy;  // melodic density 0 to 1
    bool sevenths;
    uint64_t seed;
};

// In track order.
std::span<const Score> scores();

}  // namespace dunavrel_sound::music
