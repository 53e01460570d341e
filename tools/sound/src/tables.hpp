// The design tables: one row per sound effect (by sound number), emote sound and synthesized
// clip, in the order the sound bank numbers them.
#pragma once

#include <span>

#include "tools/sound/src/designs.hpp"

namespace dunavrel_sound {

std::span<const Design> sfx_designs();  // by sound effect number
std::span<const Design> emote_designs();
std::span<const Design> synth_designs();

}  // namespace dunavrel_sound
