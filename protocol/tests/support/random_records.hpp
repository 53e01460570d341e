// Seeded random core records in the forms the wire carries: every value within its bounds,
// and the fields the core leaves at their defaults in a state (a floor player's ride, a
// human's bot memory) left there.
#pragma once

#include <cstdint>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/game_types.hpp"

namespace dunavrel_protocol::testing {

[[nodiscard]] dunavrel_core::PlayerState random_player(uint64_t& rng);
[[nodiscard]] dunavrel_core::Dynamite random_entity(uint64_t& rng);
[[nodiscard]] dunavrel_core::BossPhase random_boss_phase(uint64_t& rng);
[[nodiscard]] dunavrel_core::BossState random_boss(uint64_t& rng);

}  // namespace dunavrel_protocol::testing
