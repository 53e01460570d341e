// Bots alone play every mode on every arena it offers, at every level, to the end of the match.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/src/state/new_game.hpp"
#include "core/tests/support/bot_soak.hpp"
#include "core/tests/support/ci_budget.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Runs whole matches between bots and checks that they end, that no bot is reported stuck and that
// bombs were laid. The classic, deathmatch, gold rush and paint suite is parameterised by mode and
// arena and loops over the levels inside the test; battle royale has its own suite, parameterised
// by team size. Both hand a fresh match to play_bots and judge the report it returns. The step cap
// turns a match that would never end into a failed check instead of a hang.
constexpr uint32_t MATCH_STEP_CAP = 60000;
constexpr BotLevel LEVELS[] = {BotLevel::Rookie, BotLevel::Easy, BotLevel::Normal, BotLevel::Hard};

// The result becomes part of a test name, where googletest accepts letters, digits and
// underscores, so a new name must keep to these. The four modes listed by mode_arenas each have
// their own case.
const char* mode_name(Mode m) {
    switch (m) {
        case Mode::Classic:
            return "classic";
        case Mode::Deathmatch:
            return "deathmatch";
        case Mode::GoldRush:
            return "gold_rush";
        case Mode::Paint:
            return "paint";
        default:
            return "other";
    }
}

using ModeArena = std::tuple<Mode, ArenaIndex>;

std::vector<ModeArena> mode_arenas() {
    std::vector<ModeArena> out;
    for (const Mode m : {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint}) {
        // Arenas are asked for per mode, so one offered by several modes is played once in each.
        for (const ArenaIndex a : builtin_maps_for_mode(m)) out.emplace_back(m, a);
    }
    return out;
}

class BotSoak : public ::testing::TestWithParam<ModeArena> {};

TEST_P(BotSoak, FourBotsOfEachLevelFinishTheMatch) {
    const auto [mode, arena] = GetParam();
    for (const BotLevel level : LEVELS) {
        // The seed depends on arena and level but not on mode. Arena value 2 with level value 3
        // gives 0x50A4 + 32 + 3 = 0x50C7, so a failing match can be replayed alone. Level values
        // must stay below 16 to keep neighbouring arenas apart.
        const uint64_t seed =
            0x50A4 + static_cast<uint64_t>(arena) * 16 + static_cast<uint64_t>(level);
        TestMatch match = bot_match(mode, arena, level, seed);
        // One win takes the match in the continuous-integration run: the same checks, fewer
        // rounds.
        match.rules.wins_to_match = ci_budget<uint8_t>(2, 1);
        const SoakReport r = play_bots(make_match(match), MATCH_STEP_CAP);
        const std::string what = std::string(mode_name(mode)) + " arena " +
                                 std::to_string(static_cast<int>(arena)) + " level " +
                                 std::to_string(static_cast<int>(level));
        // The checks do not stop the test, so the remaining levels are still played after one has
        // failed.
        EXPECT_TRUE(r.match_over) << what << " after " << r.steps << " steps";
        EXPECT_EQ(r.stuck, "") << what;
        EXPECT_GT(r.bombs, 0) << what;
        // Only the scoring modes may end without a winner: a tie that overtime did not break.
        if (!r.winner) {
            EXPECT_NE(mode, Mode::Classic) << what;
            EXPECT_TRUE(r.overtime) << what;
        }
        std::printf("%s: %u steps, %d rounds, overtime %d, %d bombs, winner %d\n", what.c_str(),
                    r.steps, r.rounds, r.overtime ? 1 : 0, r.bombs, r.winner ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, BotSoak, ::testing::ValuesIn(mode_arenas()),
                         [](const ::testing::TestParamInfo<ModeArena>& info) {
                             // Googletest needs unique names within a suite. The mode comes first
                             // because the arena number alone could repeat between modes.
                             return std::string(mode_name(std::get<0>(info.param))) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

struct BrCase {
    const char* name;
    uint8_t team_size;
};

class BrSoak : public ::testing::TestWithParam<BrCase> {};

TEST_P(BrSoak, ThirtyTwoBotsPlayTheRoundToTheEnd) {
    // Both team sizes use the same seed and a lower cap than the other modes. A missing winner is
    // printed but does not fail the test.
    const SoakReport r = play_bots(make_match(br_bot_match(GetParam().team_size, 2026)), 40000);
    EXPECT_TRUE(r.match_over) << "after " << r.steps << " steps";
    EXPECT_EQ(r.stuck, "");
    EXPECT_GT(r.bombs, 0);
    std::printf("battle royale %s: %u steps, %d bombs, winner %d\n", GetParam().name, r.steps,
                r.bombs, r.winner ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Teams, BrSoak,
                         ::testing::Values(BrCase{"solo", 1}, BrCase{"teams_of_two", 2}),
                         [](const ::testing::TestParamInfo<BrCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
