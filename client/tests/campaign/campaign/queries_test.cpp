// The run queries: the races a crew may pick, the gold ending, the final boss's disguised title,
// the Boss Rush's offer and the booking of the attempts left in the saves.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign/rig.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using testing::Rig;

// Builds a campaign in memory, with no app or file behind it. The run sits in slot 1, not 0, so a
// query that ignored the selected slot and read the first one would find nothing.
Campaign with_run(std::set<std::string> cleared, std::set<core::Ending> endings = {},
                  std::set<std::string> seen = {}) {
    Campaign c;
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    run.cleared = std::move(cleared);
    run.endings = std::move(endings);
    run.story_seen = std::move(seen);
    c.saves.slots[1] = run;
    c.selected_slot = 1;
    return c;
}

// Race 0 is offered even without a run, and the lists ascend without repeats. Races are counted,
// not cleared nodes: the three nodes of the third case add only races 1 and 3.
TEST(CampaignQueries, TheCrewPicksAmongTheRacesItsBeatenBossesGive) {
    EXPECT_EQ(campaign_playable_races(Campaign{}), (std::vector<uint8_t>{0}));
    EXPECT_EQ(campaign_playable_races(with_run({"perfuratriz", "drusa", "1-1"})),
              (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(campaign_playable_races(with_run({"drusa", "estopim"})),
              (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(campaign_playable_races(with_run({"mandibula", "cupim-rei", "perfuratriz"})),
              (std::vector<uint8_t>{0, 1, 3}));
    // Online, the server's run is the one that counts. While it is absent the saved run must not
    // stand in for it, so race 1 is not offered although the slot has perfuratriz cleared.
    Campaign online = with_run({"perfuratriz"});
    online.online = OnlineCoop{};  // no state from the server yet
    EXPECT_EQ(campaign_playable_races(online), (std::vector<uint8_t>{0}));
}

// Normally the run's endings decide. When the final boss has just been beaten, the gold story
// among the seen ones decides instead: the same run with Ouro in its endings answers true without
// a last boss and false with falso-coracao. The cleared set plays no part, even when a node there
// has the story's name.
TEST(CampaignQueries, TheGoldEndingIsOneQuestion) {
    const struct {
        const char* name;
        Campaign campaign;
        std::optional<std::string> last_boss;
        bool earned;
    } cases[] = {
        {"no run", Campaign{}, std::nullopt, false},
        {"a run without endings", with_run({"1-1"}), std::nullopt, false},
        {"the gold ending", with_run({}, {core::Ending::Ouro}), std::nullopt, true},
        {"the gold ending, the final boss just beaten", with_run({}, {core::Ending::Ouro}),
         "falso-coracao", false},
        {"the true ending only", with_run({}, {core::Ending::Verdadeiro}), std::nullopt, false},
        {"the gold story seen, the final boss just beaten", with_run({}, {}, {"final-ouro"}),
         "falso-coracao", true},
        {"a cleared node named like the story", with_run({"final-ouro"}), std::nullopt, false},
    };
    // Each case is copied because the table is const and last_boss_node has to be filled in.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        c.campaign.last_boss_node = c.last_boss;
        EXPECT_EQ(campaign_gold_ending_earned(c.campaign), c.earned);
    }
}

// A title is the goal, a line break and the level's name; the last argument tells whether the
// final boss is revealed. Languages 0 and 1 are Portuguese and English, while 2, 7 and 9 all
// expect the Spanish text.
TEST(CampaignQueries, TheFinalBossGoesByTheGoldenHeartUntilRevealed) {
    const auto final_boss = core::find_catalog_level(*core::program_campaign(), "falso-coracao");
    ASSERT_TRUE(final_boss && final_boss->level);
    const core::CampaignLevel& level = *final_boss->level;
    EXPECT_EQ(format_campaign_level_title(0, level, false), "derrube o chefe\nCoração Dourado");
    EXPECT_EQ(format_campaign_level_title(1, level, false), "bring down the boss\nGolden Heart");
    EXPECT_EQ(format_campaign_level_title(9, level, false), "derriba al jefe\nCorazón Dorado");
    EXPECT_EQ(format_campaign_level_title(0, level, true), "derrube o chefe\n" + level.nome.pt);
    const auto first = core::find_catalog_level(*core::program_campaign(), "1-1");
    ASSERT_TRUE(first && first->level);
    const std::string title = format_campaign_level_title(1, *first->level, false);
    // An ordinary level shows its own name although the flag is false. If the title had no line
    // break, npos + 1 would wrap to 0 and the whole title would be compared, which fails the
    // check.
    EXPECT_EQ(title.substr(title.find('\n') + 1), first->level->nome.en);
    EXPECT_EQ(campaign_text(2, 13), "Volver");
    EXPECT_EQ(campaign_text(7, 104), "Siguiente jefe");
}

// Both conditions are needed: a boss beaten without an ending is refused, and so is an ending
// without a boss.
TEST(CampaignQueries, TheRushIsOfferedOnlyAfterAnEndingWithABossBeaten) {
    EXPECT_FALSE(campaign_slot_has_playable_nodes(Campaign{}, 0));
    EXPECT_FALSE(campaign_slot_has_playable_nodes(with_run({"perfuratriz"}), 1))
        << "no ending reached yet";
    EXPECT_TRUE(
        campaign_slot_has_playable_nodes(with_run({"perfuratriz"}, {core::Ending::Verdadeiro}), 1));
    // The second argument picks the slot, not the selection: the run in slot 1 qualifies, yet the
    // question about the empty slot 3 is answered with no.
    EXPECT_FALSE(campaign_slot_has_playable_nodes(with_run({}, {core::Ending::Ouro}), 1));
    EXPECT_FALSE(
        campaign_slot_has_playable_nodes(with_run({"perfuratriz"}, {core::Ending::Ouro}), 3));
}

// Both slots hold a Hard run with three continues used in depth 1, so booking the failed attempt
// at 1-3 sends that run back to 1-1. This happens in whichever slot the attempt lies, but the
// notice is raised only when that slot is the selected one, here 0.
TEST(CampaignQueries, BookingPendingAttemptsSetsTheNoticeOnlyForTheSelectedSlot) {
    const struct {
        const char* name;
        uint8_t attempt_slot;
        bool notice;
    } cases[] = {{"the selected slot", 0, true}, {"another slot", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        for (uint8_t k = 0; k < 2; ++k) {
            core::CampaignRun run =
                core::new_campaign_run(*core::program_campaign(), core::Difficulty::Hard, false, 1);
            run.continues_used["1"] = 3;
            rig.campaign().saves.slots[k] = run;
        }
        rig.campaign().selected_slot = 0;
        core::Attempt lost;
        lost.node = "1-3";
        lost.failed = true;
        rig.campaign().saves.attempts[c.attempt_slot] = lost;
        book_pending_attempts(rig.world());
        EXPECT_FALSE(rig.campaign().saves.attempts[c.attempt_slot]);
        EXPECT_EQ(rig.campaign().saves.slots[c.attempt_slot]->node, "1-1");
        EXPECT_EQ(rig.campaign().depth_reset_notice, c.notice);
        ASSERT_TRUE(rig.saved());
        // With the file removed, a needless write by the second call would show as a new file.
        std::filesystem::remove(rig.file());
        book_pending_attempts(rig.world());
        EXPECT_FALSE(std::filesystem::exists(rig.file())) << "nothing to book, nothing saved";
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign
