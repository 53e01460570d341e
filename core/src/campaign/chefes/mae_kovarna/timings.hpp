// How long each module takes to bring a dropped stick's blast to the core, how long a bot takes
// per cell it walks there, and what each move of a visit is expected to last.
#pragma once

#include <array>
#include <cstdint>

namespace dunavrel_core::kovarna_timings {

// By the arena whose trick runs: galeria (none), paiol, cristal, britagem, escorada, ramal,
// gaiolas, termal, alagada.
inline constexpr std::array<uint32_t, 9> BASE_DELAY = {150, 171, 150, 150, 217, 150, 210, 194, 225};
inline constexpr std::array<uint32_t, 9> WALK_COST = {24, 24, 24, 24, 24, 24, 24, 24, 40};

// A blast must land this far inside the window at either end.
inline constexpr uint32_t WINDOW_MARGIN = 16;
// The cart's drop: from this far into the crack to this far into the window (the crack's own 60
// counted in).
inline constexpr uint32_t RAMAL_FIRST_DROP = 18;
inline constexpr uint32_t RAMAL_LAST_DROP = 90;
inline constexpr uint32_t RAMAL_CRACK_TICKS = 60;
// The carts about to leave: walk to the spur.
inline constexpr uint16_t RAMAL_WALK_CARTS = 16;
// A falling ceiling or grab still ahead while its phase's ticks are above its impact.
inline constexpr uint16_t FALL_IMPACT_TICKS = 26;
// A stick of the cages module with this fuse or less is no longer kicked.
inline constexpr uint16_t KICK_LAST_FUSE = 39;
// A geyser this close to blowing is no place to drop.
inline constexpr uint32_t GEYSER_NEAR = 72;

// What the forecast counts for each move of the visit still ahead, over its warning.
inline constexpr uint32_t RAIN_GRAB_WAVE_JET = 26;
inline constexpr uint32_t SHARDS_BITE = 44;
inline constexpr uint32_t KEGS_SHOTS = 20;
inline constexpr uint32_t TENTACLES = 50;
inline constexpr uint32_t ARM = 100;

}  // namespace dunavrel_core::kovarna_timings
