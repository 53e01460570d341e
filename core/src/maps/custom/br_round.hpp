// A battle-royale round's arena, which reads the match's custom map when it plays one.
#pragma once

#include <cstdint>

#include "core/src/state/match_setup.hpp"

namespace dunavrel_core {

struct GameState;
struct CustomMap;
struct GeneratedBrArena;

// The round on a custom battle-royale map: team start cells from its spawn points, crates,
// power-ups and the zone chain built from the final zone outward; no regions.
[[nodiscard]] GeneratedBrArena custom_br_arena(uint64_t& rng, const CustomMap& map, uint8_t players,
                                               const Rules& rules);

// The battle-royale part of a round start: the arena (the registered custom battle-royale map
// of the match, else a generated one), its start cells as spawns, the zone schedule, and the
// eliminations and radar reset.
void start_battle_royale_round(GameState& game);

}  // namespace dunavrel_core
