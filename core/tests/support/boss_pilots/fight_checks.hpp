// The checks every boss fight's test makes of its pilot and of its committed tape, over the fight
// runs. They record GoogleTest failures, so they live in the test binary alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/campaign/tape.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/boss_pilots/fight_runs.hpp"
#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The most steps a pilot gets to win its fight: ten minutes, well more than it needs.
inline constexpr uint32_t BOSS_PILOT_STEPS = 36'000;

// The pilot flown on its level from `seed` for at most `max_steps` records the level's committed
// tape, and wins. A tape that differs is written to the test's temporary folder and the failure
// says where.
void expect_pilot_records_committed_tape(std::string_view level, const PilotBrain& pilot,
                                         uint64_t seed, uint32_t max_steps = BOSS_PILOT_STEPS);

// The committed tape of the boss level: it reads, and its header is that level, one person, on
// Normal. None, the failure recorded, when it does not read.
[[nodiscard]] std::optional<Tape> committed_boss_tape(std::string_view level);

// The tape's fight, ended in `end` with `events`, killed the boss and won the level, and the
// game's own replay of the tape wins on the same tick with the level's content unchanged.
void expect_tape_beats_boss(const Tape& tape, const GameState& end,
                            const std::vector<GameEvent>& events);

// The committed tape read as committed_boss_tape does, replayed by replay_boss_tape and checked
// by expect_tape_beats_boss; none when it does not read.
[[nodiscard]] std::optional<BossReplay> replay_committed_boss_tape(std::string_view level);

}  // namespace dunavrel_core::testing
