// What the pilots that bomb a boss share: whether a cell leaves a way out of a stick's reach, and
// the brains that take cover before they bomb.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/src/state/boss_state.hpp"

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// Whether from `from` the pilot reaches, within `steps` cells, a cell off `avoid` and `reach`.
[[nodiscard]] bool cover_near(const GameState& game, CellXY from, const DangerGrid& avoid,
                              const std::vector<CellXY>& reach, uint32_t steps);

// The open cells out of `danger` from which slot 0's stick (its fire, no piercing) reaches one of
// `targets`, with cover within `steps` cells, in row-major order.
[[nodiscard]] std::vector<CellXY> stick_spots_reaching(const GameState& game,
                                                       const std::vector<CellXY>& targets,
                                                       const DangerGrid& danger, uint32_t steps);

// What a bombing pilot sees as dangerous, and what it does about its boss once out of danger.
using SeenDanger = std::function<DangerGrid(const GameState&)>;
using BossMove = std::function<uint8_t(const GameState&, const BossState&, const DangerGrid&)>;

// A brain that stands still while down, without a boss or while it dies; takes cover out of
// what `seen` marks; and otherwise plays `move`.
[[nodiscard]] PilotBrain bombing_pilot(SeenDanger seen, BossMove move);

// What the screen shows as dangerous, without the reach of a boss body about to move.
[[nodiscard]] inline DangerGrid seen_danger_at_rest(const GameState& game) {
    return seen_danger(game, false);
}

// What a pilot does about its foe once out of danger.
using FoeMove = std::function<uint8_t(const GameState&, const PilotFoe&, const DangerGrid&)>;

// A brain that stands still without a foe (pilot_foe, faced from `from`), takes cover out of
// what `seen` marks, and otherwise plays `move`.
[[nodiscard]] PilotBrain cover_first_pilot(FoeFrom from, SeenDanger seen, FoeMove move);

}  // namespace dunavrel_core::testing
