// The design tables: one row per sound effect (by sound number), emote sound and synthesized
// clip, in the order the sound bank numbers them.
#pragma once

#include <span>

#include "tools/sound/src/designs.hpp"

namespace dunavrel_sound {

std::span<const Design> sfx_designs();    // 133 rows, sound effect numbers 0 to 132
std::span<const Design> emote_designs();  // 14 rows
std::span<const Design> synth_designs();  // 9 rows

}  // namespace dunavrel_sound
