// What the pilots that bomb a boss share: whether their stick lies, taking cover, and whether a
// cell leaves a way out of a stick's reach.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/src/campaign/boss/state.hpp"

#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

[[nodiscard]] bool cell_listed(const std::vector<CellXY>& cells, CellXY c);

// Whether the pilot's own stick (slot 1's) lies in the arena.
[[nodiscard]] bool own_stick_lying(const GameState& game);

// The step out of every danger, through warned cells if need be but never through fire.
[[nodiscard]] uint8_t take_cover(const GameState& game, const DangerGrid& danger);

// Whether from `from` the pilot reaches, within `steps` cells, a cell off `avoid` and `reach`.
[[nodiscard]] bool cover_near(const GameState& game, CellXY from, const DangerGrid& avoid,
                              const std::vector<CellXY>& reach, uint32_t steps);

// What a bombing pilot sees as dangerous, and what it does about its boss once out of danger.
using SeenDanger = std::function<DangerGrid(const GameState&)>;
using BossMove = std::function<uint8_t(const GameState&, const BossState&, const DangerGrid&)>;

// A brain that stands still while down, without a boss or while it dies; takes cover out of
// what `seen` marks; and otherwise plays `move`.
[[nodiscard]] PilotBrain bombing_pilot(SeenDanger seen, BossMove move);

}  // namespace dunavrel_core::testing
