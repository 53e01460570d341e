// Sound designs: kinds of sound, each rendered from a length, a pitch and a variant, so that
// every effect, emote sound and synthesized clip is one row of a table.
#pragma once

#include <cstdint>

#include "tools/sound/src/dsp.hpp"
#include "tools/sound/src/measure.hpp"

namespace dunavrel_sound {

enum class Kind : uint8_t {
    // A blast (blasts.cpp). Variants: 0 sharp, 1 deep, 2 scattering (the three takes of an
    // ordinary blast), 3 a chain, 4 a great body falling, 5 a wagon, 6 a cartoon boom, 7 a
    // creature's end.
    Blast,
    Thud,     // a dull low impact
    Crunch,   // splintering grains of wood and stone
    Pickup,   // a bright rising figure
    Jingle,   // a short melody (variant picks it)
    Beep,     // a steady electronic tone (variant 1: a bright fifth)
    Click,    // a tiny blip (variant 1 rising pair, 2 falling pair)
    Whoosh,   // a swept noise (variant 1 falling, 2 papery)
    Hiss,     // steam or gas (variant 0 a burst, 1 swelling, 2 a creature's hissing puffs)
    Splash,   // water struck, with bubbles (variant 1 something surfacing, 2 diving)
    Fuse,     // a crackle (variant 1: fizzling out)
    Clang,    // struck iron
    Bell,     // a bell (variant 1 a rising pair, 2 struck twice, 3 with a glitter, 4 rung
              // four times, 5 a landing and a falling pair)
    Chime,    // glass or crystal
    Creak,    // straining timber
    Rumble,   // rock moving (variant 1 a ceiling raining down, 2 a wall tipping and slamming)
    Growl,    // a beast
    Squeak,   // a small creature (variant 1 falling)
    Zap,      // an energy shot (variant 1 a held beam, 2 a rising charge)
    Boing,    // a spring
    Siren,    // a two-tone alarm
    Cough,    // coughing in gas
    Ping,     // a sonar ping with echoes
    Chomp,    // jaws shutting (variant 0 a quick wet snap, 1 heavy stone jaws)
    Bubble,   // bubbling water
    Whistle,  // a whistle (variant 1 a steam whistle)
    Wobble,   // a warped tone (variant 0 a curse, 1 birds circling a dazed head)
    Coins,    // gold pieces
    Shatter,  // breaking glass
    Place,    // a stick set down, its fuse catching
    Knock,    // wooden knocks (variant = how many)
    Chord,    // a held chord (variant 0 major, rising note by note, 1 minor, 2 suspended)
    Poof,     // a puff of smoke
    Clunk,    // a mechanism: ratchet and latch (variant = teeth)
    // Creatures (creatures.cpp), one recipe each.
    Scream,    // a great voiced scream
    Snarl,     // a hound's rattling growl
    Mimic,     // a crate that rattles and grumbles awake
    Yelp,      // a small beast struck
    Expire,    // a beast's falling last squeal and its puff
    Skitter,   // a spider down its thread, legs pattering
    Gulp,      // a throat swallowing
    Croak,     // a toad's croak and hop
    Cackle,    // a breathy laugh over a fizzing fuse
    Wail,      // a ghost fading
    Squelch,   // slime laid down
    Gnaw,      // mandibles chewing timber
    Dig,       // claws scraping through earth
    Brood,     // a nest bursting with chittering young
    Flame,     // a body heating up, roaring
    Knockout,  // a falling slide whistle and a bump
};

struct Design {
    const char* name;  // file name stem
    Kind kind;
    float seconds;
    float pitch;  // base frequency in Hz (or a factor where the kind says so)
    uint8_t variant = 0;
};

// Renders `d` to exactly its length, levelled to its family's loudness raised by `boost_db`;
// `seed` makes noise repeatable.
Buffer render(const Design& d, uint64_t seed, Family family, float boost_db = 0.0f);

}  // namespace dunavrel_sound
