// Every boss against four players who never touch a key, on Hard: the boss must win the level
// on its own, or the fight could run on undecided.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/level_state.hpp"
#include "core/tests/support/boss_pilots/fight_runs.hpp"

namespace dunavrel_core {
namespace {

// A boss level has no clock of its own; the longest clock of the campaign's other levels.
constexpr uint32_t LEVEL_SECONDS = 240;

// Steps include the countdown and the intro, so the fight is lost within the level's time.
TEST(BossesAgainstIdlePlayers, OnHardTheBossWinsWithinTheLevelsTime) {
    constexpr std::string_view LEVELS[] = {
        "perfuratriz", "estopim",    "drusa", "mandibula",     "cupim-rei",   "maria-fumaca",
        "mao-do-poco", "salamandra", "bagre", "falso-coracao", "mae-kovarna",
    };
    for (const std::string_view level : LEVELS) {
        for (const uint64_t seed : {3u, 4u, 5u}) {
            SCOPED_TRACE(::testing::Message() << level << " seed " << seed);
            EXPECT_EQ(testing::idle_fight_outcome(level, Difficulty::Hard, 4, seed,
                                                  LEVEL_SECONDS * TICKS_PER_SECOND),
                      LevelOutcome::Failed);
        }
    }
}

}  // namespace
}  // namespace dunavrel_core
