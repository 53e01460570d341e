// Whole boss fights the tests play from a level: a tape replayed to its end (with the boss's
// phases and stages on the way), idle players left to lose, and bots watched for standing still.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/boss_pilots/pilot.hpp"
#include "core/tests/support/ci_budget.hpp"

namespace dunavrel_core::testing {

// Compares a pilot's fresh tape with the committed one: "" when they agree, else a note saying
// where the new tape was written (`folder`, ending in a slash).
[[nodiscard]] std::string new_pilot_tape_note(const std::string& name, const Tape& flown,
                                              const std::string& folder);

// The pilot flown on its boss level from `seed` (one person on Normal, see boss_pilot_tape) for at
// most `max_steps`, as fly_pilot flies it.
[[nodiscard]] PilotRun fly_boss_pilot(std::string_view level, const PilotBrain& pilot,
                                      uint64_t seed, uint32_t max_steps);

struct TapeFight {
    GameState end;
    std::vector<GameEvent> events;  // every event of the game
};

// Plays the tape's inputs, then holds the last ones as a replay does until the match is over;
// `after_step` sees the game after each step, its events still in it.
[[nodiscard]] TapeFight replay_tape_fight(const Tape& tape,
                                          const std::function<void(const GameState&)>& after_step);

struct BossReplay {
    GameState end;
    std::vector<GameEvent> events;
    std::vector<uint32_t> event_ticks;     // the game tick of each event
    std::vector<BossPhase> phases;         // the boss's phase each time its tag changes
    std::vector<uint32_t> phase_ticks;     // the game tick each of those began
    std::vector<uint8_t> health_at_stage;  // health percentage when each BossStage came
    [[nodiscard]] std::vector<BossPhaseTag> tags() const;
};

// The tape replayed as above, with what the boss went through on the way.
[[nodiscard]] BossReplay replay_boss_tape(const Tape& tape);

// The level played with nobody touching a key, after at most `max_steps`: its outcome and every
// event.
struct IdleRun {
    LevelOutcome outcome = LevelOutcome::None;
    std::vector<GameEvent> events;
};
[[nodiscard]] IdleRun idle_fight(std::string_view level, Difficulty difficulty, uint8_t people,
                                 uint64_t seed, uint32_t max_steps);
[[nodiscard]] LevelOutcome idle_fight_outcome(std::string_view level, Difficulty difficulty,
                                              uint8_t people, uint64_t seed, uint32_t max_steps);

struct BotFight {
    std::vector<std::string> stalls;  // "bot i by tick t": a living bot kept its cell a window long
    std::vector<GameEvent> events;
};

// One person's seat and three more played by bots for `ticks`; every `window` ticks in play each
// living bot must have changed cell since the last check.
[[nodiscard]] BotFight watch_bots(std::string_view level, uint64_t seed, uint32_t ticks,
                                  uint32_t window);

// How long the fights' bots are watched: three minutes of play, one in the continuous-integration
// run.
[[nodiscard]] inline uint32_t bot_watch_ticks() {
    return ci_budget<uint32_t>(3 * 60 * 60, 60 * 60);
}

}  // namespace dunavrel_core::testing
