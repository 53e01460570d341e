// The checks every boss fight's test makes of its pilot and of its committed tape.
#include "core/tests/support/boss_pilots/fight_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core::testing {

// Flies the pilot afresh and holds its tape against the committed one. An empty note means they
// agree; any other text is printed with the failure.
void expect_pilot_records_committed_tape(std::string_view level, const PilotBrain& pilot,
                                         uint64_t seed, uint32_t max_steps) {
    SCOPED_TRACE(std::string(level));
    const PilotRun run = fly_boss_pilot(level, pilot, seed, max_steps);
    EXPECT_EQ(new_pilot_tape_note(std::string(level), run.tape, ::testing::TempDir()), "");
    EXPECT_EQ(std::get<LevelState>(run.end.mode_state).outcome, LevelOutcome::Won);
}

// Only a tape that fails its check gives an empty result. A wrong level, player count or
// difficulty is recorded as a failure, yet the tape is still returned.
std::optional<Tape> committed_boss_tape(std::string_view level) {
    SCOPED_TRACE(std::string(level));
    auto tape = check_tape(boss_tape_text(std::string(level)));
    if (!tape) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // added by hand before leaving.
        ADD_FAILURE() << tape.error();
        return std::nullopt;
    }
    EXPECT_EQ(tape->fase, level);
    EXPECT_EQ(tape->pessoas, 1);
    EXPECT_EQ(tape->dificuldade, static_cast<uint8_t>(Difficulty::Normal));
    return std::move(*tape);
}

// Replays the tape a second time through run_tape, and both replays must agree on the win and on
// the final tick.
void expect_tape_beats_boss(const Tape& tape, const GameState& end,
                            const std::vector<GameEvent>& events) {
    SCOPED_TRACE(tape.fase);
    EXPECT_EQ(std::get<LevelState>(end.mode_state).outcome, LevelOutcome::Won);
    EXPECT_NE(std::ranges::find(events, GameEvent::unit(EventKind::BossDied)), events.end());
    ReplayWatch watch;
    const TapeReport report = run_tape(program_campaign(), tape, TAPE_REPLAY_MAX_STEPS, watch);
    EXPECT_EQ(report.outcome, LevelOutcome::Won);
    EXPECT_EQ(report.tick, end.tick);
    EXPECT_FALSE(report.content_changed);
}

std::optional<BossReplay> replay_committed_boss_tape(std::string_view level) {
    const std::optional<Tape> tape = committed_boss_tape(level);
    if (!tape) return std::nullopt;
    BossReplay r = replay_boss_tape(*tape);
    // These checks do not stop the test, so the caller gets the replay even when one has failed.
    expect_tape_beats_boss(*tape, r.end, r.events);
    return r;
}

}  // namespace dunavrel_core::testing
