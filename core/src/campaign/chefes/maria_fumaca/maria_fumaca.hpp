// Maria-Fumaça, the runaway steam train of the rail junction: it stops at the stations, whistles
// and runs to the next one, carries off the dynamite lying on its way, loses its cars to blasts,
// vents steam once half of them are gone, and opens its boiler when none is left.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/chefes/maria_fumaca/train.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the train's kind.
[[nodiscard]] const BossBehaviour& maria_fumaca_behaviour();

// The train's tick in every phase but the intro: the riding stick, the phase, the cars.
void maria_fumaca_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// The warning and release ticks of the stage's first steam move; none when its cycle has none.
[[nodiscard]] std::optional<std::pair<uint16_t, uint16_t>> steam_timings(const BossDef& def,
                                                                         size_t stage);

// The steam's release in the boss's stage, 30 ticks when the stage vents none.
[[nodiscard]] uint16_t steam_duration(const BossDef* def, const BossState& boss);

// The forecast's step for the train: on a forecast's scratch copy, runs the train one tick and
// lets it carry the sticks it would pick up, so they are foreseen going off on its first car.
void maria_fumaca_train_mover(GameState& scratch);

}  // namespace dunavrel_core
