// The characters' voice lines: four races, five kinds of line each, spoken in a made-up
// tongue; each race has its own words, rhythm, pitch and timbre.
#pragma once

#include <string>

#include "tools/sound/src/dsp.hpp"

namespace dunavrel_sound {

inline constexpr int RACES = 4;
inline constexpr int LINES = 5;  // remark, hurt, death, victory, emote

// Names of a race ("miner") and of a kind of line ("victory").
const char* race_name(int race);
const char* line_name(int line);
// File name stem of a line, e.g. "voice_0_miner_3_victory".
std::string voice_name(int race, int line);
Buffer render_voice(int race, int line);

}  // namespace dunavrel_sound
