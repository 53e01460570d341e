// The General MIDI instruments of each track: which patch plays each part, which drum kit
// keeps time, how loud each part sits under the melody, and the family of tracks it belongs
// to. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dunavrel_sound::music {

// The parts of a track, each rendered on its own before the mix.
enum class Stem : uint8_t { Pad, Bass, Arp, Lead, Counter, Drums, Colour };
inline constexpr size_t STEMS = 7;
inline constexpr std::array<std::string_view, STEMS> STEM_NAMES = {
    "pad", "bass", "arp", "lead", "counter", "drums", "colour"};

// A General MIDI program (0 to 127) of the melodic bank, moved by `shift` semitones into the
// instrument's range.
struct Patch {
    uint8_t program = 0;
    int8_t shift = 0;
};

// Bank 128 of the SoundFont holds the drum kits.
inline constexpr int DRUM_BANK = 128;
enum class Kit : uint8_t {
    Standard = 0,
    Room = 8,
    Power = 16,
    Electronic = 24,
    Tr808 = 25,
    Jazz = 32,
    Brush = 40,
    Orchestra = 48
};

struct Palette {
    std::string_view file;    // the track's file name
    std::string_view family;  // tracks of one family share a character (and the report's row)
    Patch pad, bass, arp, lead, counter;
    Kit kit;
    // Each part's loudness in dB against the melody's (the lead's is 0).
    std::array<float, STEMS> level_db;
};

// In track order, one for each score.
std::span<const Palette> palettes();
const Palette* palette_of(std::string_view file);

// An accompaniment must stay this many dB under the lead wherever the lead plays.
inline constexpr float LEAD_MARGIN_DB = 3.0f;

}  // namespace dunavrel_sound::music
