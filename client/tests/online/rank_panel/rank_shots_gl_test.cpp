// The rank panel in the game's own window after a ranked match: the waiting line, the rise from
// Gold I to Gold II with a pass level-up and five missions, and the overdue line.
#include <gtest/gtest.h>

#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/app/time.hpp"
#include "tools/online_stand_in/ranked_result.hpp"

namespace dunavrel_client::rank_panel {
namespace {

namespace engine = dunavrel_engine;
using testing::MatchDriver;

// A ranked match played to its end, seen by player 0 in 2nd place.
void end_ranked_match(MatchDriver& driver) {
    driver.frame();
    driver.drawing(false);
    driver.start_match();
    driver.frames(5);
    session::Match& match = driver.world().resource_mut<session::Match>().bypass();
    session::OnlineSeat seat;
    seat.ranked = true;
    match.online = seat;
    match.game.phase = dunavrel_core::MatchPhase::match_over(dunavrel_core::OptSlot::some(1));
    driver.frames(3);
}

size_t slots(MatchDriver& driver) {
    size_t n = 0;
    driver.world().query<const RankPanel>().each([&](const RankPanel&) { ++n; });
    return n;
}

TEST(RankShots, WaitingRiseAndUnavailable) {
    {
        MatchDriver driver(
            {{{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SEED", "77"}}, true, std::nullopt});
        end_ranked_match(driver);
        ASSERT_EQ(slots(driver), 1u);
        driver.world().resource_mut<net::Net>()->rules.ranked_result =
            dunavrel_stand_in::gold_rise_record();
        driver.frames(40);
        size_t sparks = 0;
        driver.world().query<const Spark>().each([&](const Spark&) { ++sparks; });
        EXPECT_EQ(sparks, 6u);
    }
    {
        MatchDriver driver(
            {{{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SEED", "77"}}, true, std::nullopt});
        end_ranked_match(driver);
        // Past the ten seconds the result may take.
        driver.frames(11 * 60);
        bool overdue = false;
        driver.world().query<const engine::ui::Text>().each(
            [&](const engine::ui::Text& t) { overdue |= t.text == "points unavailable"; });
        EXPECT_TRUE(overdue);
    }
}

}  // namespace
}  // namespace dunavrel_client::rank_panel
