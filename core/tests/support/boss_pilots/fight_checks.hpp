// What every boss fight's tests ask of a whole match: a tape replayed with the boss's phases and
// events kept, idle players left to the boss, and bots left to play it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/campaign/boss/state.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/events.hpp"
#include "core/src/game.hpp"

namespace dunavrel_core::testing {

struct BossReplay {
    GameState end;
    std::vector<GameEvent> events;
    std::vector<uint32_t> event_ticks;  // the game tick of each event
    std::vector<BossPhase> phases;      // the boss's phase each time its tag changes
    std::vector<uint32_t> phase_ticks;  // the game tick each of those began
};

// Plays the tape to its end and on as a replay does after its last input.
[[nodiscard]] BossReplay replay_boss_tape(const Tape& tape);

// The level with four people on Hard, nobody pressing anything, to the match's end (or
// `max_steps`): the level's outcome and every event.
struct IdleRun {
    LevelOutcome outcome = LevelOutcome::None;
    std::vector<GameEvent> events;
};
[[nodiscard]] IdleRun idle_players(const std::string& level, uint32_t max_steps);

// Four bots play the level for `ticks`; the windows of `window` ticks in which a living bot never
// left its cell, as "bot N by tick T" lines.
[[nodiscard]] std::vector<std::string> bots_standing_still(const std::string& level, uint32_t ticks,
                                                           uint32_t window);

}  // namespace dunavrel_core::testing
