// The Boss Rush: lives carried from boss to boss, a continue's lives, each results option taken
// after a fight, the record kept against a tie and beaten by one tick, the keys by crew size, and
// the options after each fight.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign/rig.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using testing::Rig;

// Hand-made rushes are played through a Rig, and the campaign state is compared after each step.
// rush_of builds the core::BossRush, the test stores it in the rig's campaign with the same crew
// size, and start_campaign_rush opens the fight at `next`. end_fight then writes the outcome into
// the running match and closes it, after which rig.choose takes a results option by its place in
// the list. A new end_fight needs a choice that started another fight first. The last two tests
// skip the Rig and call the record, key and option functions on plain values.
core::BossRush rush_of(std::vector<std::string> bosses, uint8_t people,
                       core::Difficulty difficulty = core::Difficulty::Normal) {
    core::BossRush rush;
    rush.run = core::new_campaign_run(*core::program_campaign(), difficulty, false, people);
    rush.bosses = std::move(bosses);
    rush.people = people;
    rush.lives = core::group_lives(difficulty, people);
    return rush;
}

// Ends the rush's running boss fight with that outcome and lives left.
void end_fight(Rig& rig, bool won, uint8_t lives_left, uint32_t ticks) {
    {
        // The inner block ends the mutable handle on the match before end_level goes back to the
        // same world.
        auto match = rig.world().resource_mut<session::Match>();
        auto& level = std::get<core::LevelState>(match->game.mode_state);
        // Lives and ticks must be in place before the level ends, because the rush takes both from
        // the finished match: 1 life and 600 ticks here become rush->lives 1 and 600 of the total.
        level.lives = lives_left;
        match->game.tick = ticks;
    }
    rig.end_level(won);
}

TEST(CampaignRush, LivesCarryOverAndAContinueRefillsThem) {
    Rig rig;
    rig.new_run(0, core::Difficulty::Hard);
    rig.campaign().rush = rush_of({"perfuratriz", "estopim"}, 2, core::Difficulty::Hard);
    rig.campaign().people = 2;
    start_campaign_rush(rig.world());
    ASSERT_NE(rig.match(), nullptr);
    // 2 stands for no fight decided yet; a win turns it to 1 and a loss to 0.
    EXPECT_EQ(rig.campaign().rush_last_won, 2);
    EXPECT_FALSE(rig.campaign().saves.attempts[0]) << "no attempt for a rush level";
    end_fight(rig, true, 1, 600);
    EXPECT_EQ(rig.campaign().rush_last_won, 1);
    EXPECT_EQ(rig.campaign().rush->lives, 1);
    // These are option codes: 0 next boss, 1 go on, 2 leave, 3 mine map. choose takes a position
    // instead, so choose(0) means code 0 here but code 1 after the loss below.
    EXPECT_EQ(campaign_result_choices(rig.campaign(), true), (std::vector<uint8_t>{0, 2}));
    rig.choose(0);  // next boss
    EXPECT_EQ(std::get<core::LevelState>(rig.match()->game.mode_state).lives, 1);
    end_fight(rig, false, 0, 300);
    EXPECT_EQ(rig.campaign().rush_last_won, 0);
    EXPECT_EQ(campaign_result_choices(rig.campaign(), false), (std::vector<uint8_t>{1, 2}));
    rig.choose(0);  // go on: Hard, two players
    EXPECT_EQ(rig.campaign().rush->continues, 1u);
    EXPECT_EQ(rig.campaign().rush->lives, 4);
    // A loss leaves `next` where it was, so the continue brings back the boss that won.
    EXPECT_EQ(rig.campaign().rush->bosses[rig.campaign().rush->next], "estopim");
    EXPECT_EQ(std::get<core::LevelState>(rig.match()->game.mode_state).lives, 4);
    end_fight(rig, true, 2, 900);
    EXPECT_EQ(campaign_result_choices(rig.campaign(), true), (std::vector<uint8_t>{3}));
    const RushSummary& summary = *rig.campaign().rush_summary;
    EXPECT_EQ(summary.ticks, 600u + 300u + 900u) << "lost fights count in the total";
    EXPECT_EQ(summary.bosses.size(), 2u) << "only won fights in the list";
    EXPECT_EQ(summary.continues, 1u);
    EXPECT_TRUE(summary.new_record);
    // The key holds the number of bosses and then the crew, and the value the 1800 ticks of the
    // three fights with the one continue.
    EXPECT_EQ(rig.saved()->rush[0].at("2c2p"), (RushRecord{1800, 1}));
    rig.choose(0);
    EXPECT_EQ(rig.requested(), common::AppState::CampaignMap);
}

// Each option of the results after a rush fight, taken on the overlay, reaches the rush whole:
// [go on, leave] after a loss, [next boss, leave] with bosses left, [mine map] after the last;
// an index beyond the list does nothing.
TEST(CampaignRush, EachResultsOptionReachesTheRush) {
    enum class Then { SameBossAgain, NextBoss, ToTheMap, Nothing };
    const struct {
        const char* name;
        std::size_t fight;  // the boss fought: 0 of two, or 1, the last
        bool won;
        uint64_t option;
        std::vector<uint8_t> codes;
        Then then;
    } cases[] = {
        {"lost, go on", 0, false, 0, {1, 2}, Then::SameBossAgain},
        {"lost, leave the rush", 0, false, 1, {1, 2}, Then::ToTheMap},
        {"lost, beyond the list", 0, false, 2, {1, 2}, Then::Nothing},
        {"won, next boss", 0, true, 0, {0, 2}, Then::NextBoss},
        {"won, leave the rush", 0, true, 1, {0, 2}, Then::ToTheMap},
        {"the last won, mine map", 1, true, 0, {3}, Then::ToTheMap},
        {"the last won, beyond the list", 1, true, 1, {3}, Then::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.new_run(0);
        rig.campaign().rush = rush_of({"perfuratriz", "estopim"}, 2);
        // Starting at index 1 makes the second boss the last one without fighting the first.
        rig.campaign().rush->next = c.fight;
        rig.campaign().people = 2;
        start_campaign_rush(rig.world());
        ASSERT_NE(rig.match(), nullptr);
        end_fight(rig, c.won, 1, 600);
        EXPECT_EQ(campaign_result_choices(rig.campaign(), rig.campaign().rush_last_won == 1),
                  c.codes);
        // Read after the fight and before the choice, so the checks below show what choose alone
        // did to it.
        const std::size_t next = rig.campaign().rush->next;
        rig.choose(c.option);
        const core::BossRush& rush = *rig.campaign().rush;
        // A choice that opens another fight replaces the finished match, so a match still over
        // means no fight began.
        const bool over = rig.match()->game.phase.tag == core::MatchPhaseTag::MatchOver;
        const uint8_t lives = std::get<core::LevelState>(rig.match()->game.mode_state).lives;
        EXPECT_EQ(rush.continues, c.then == Then::SameBossAgain ? 1u : 0u);
        switch (c.then) {
            case Then::SameBossAgain:
                EXPECT_FALSE(over);
                EXPECT_EQ(rig.campaign().current_node, rush.bosses[c.fight]);
                EXPECT_EQ(lives, 2 * 1 + 3) << "Normal, two players";
                break;
            case Then::NextBoss:
                EXPECT_FALSE(over);
                // Reading fight + 1 stays inside the two bosses because the NextBoss case fights
                // index 0.
                EXPECT_EQ(rig.campaign().current_node, rush.bosses[c.fight + 1]);
                EXPECT_EQ(lives, 1) << "the lives left carried";
                break;
            case Then::ToTheMap:
                EXPECT_EQ(rig.requested(), common::AppState::CampaignMap);
                EXPECT_TRUE(over);
                EXPECT_EQ(rush.next, next);
                break;
            case Then::Nothing:
                EXPECT_EQ(rig.requested(), std::nullopt);
                EXPECT_TRUE(over);
                EXPECT_EQ(rush.next, next);
                break;
        }
    }
}

TEST(CampaignRush, TheRecordIsKeptOnATieAndBeatenByOneTick) {
    std::map<std::string, RushRecord> records = {{"5c1p", {9000, 0}}};
    EXPECT_FALSE(rush_record_update(records, "5c1p", 9000, 0));
    // Ticks alone decide: 8999 beats 9000 although it took 7 continues against none.
    EXPECT_TRUE(rush_record_update(records, "5c1p", 8999, 7));
    EXPECT_EQ(records.at("5c1p"), (RushRecord{8999, 7}));
    // 20000 is slower than the other record but still goes in, as its key has no entry yet.
    EXPECT_TRUE(rush_record_update(records, "5c2p", 20000, 0)) << "each crew size its own";
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(rush_key(5, 1), "5c1p");
    EXPECT_EQ(rush_key(5, 2), "5c2p");
}

TEST(CampaignRush, TheOptionsFollowTheLastFight) {
    Campaign c;
    // Without a rush a won level gives the same codes as a lost one.
    EXPECT_EQ(campaign_result_choices(c, true), (std::vector<uint8_t>{1, 2})) << "no rush";
    c.rush = rush_of({"perfuratriz", "estopim"}, 1);
    EXPECT_EQ(campaign_result_choices(c, false), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(campaign_result_choices(c, true), (std::vector<uint8_t>{0, 2}));
    // `next` equal to the number of bosses means none is left, so a win offers just the way to the
    // map.
    c.rush->next = 2;
    EXPECT_EQ(campaign_result_choices(c, true), (std::vector<uint8_t>{3}));
    // A continue's lives by difficulty and people.
    EXPECT_EQ(rush_continue_lives(rush_of({}, 1, core::Difficulty::Easy)), 5);
    EXPECT_EQ(rush_continue_lives(rush_of({}, 2, core::Difficulty::Hard)), 4);
    // The values fit two lives for each player beyond the first on top of a base by difficulty: 2
    // * (4 - 1) + 3 = 9 for Normal.
    EXPECT_EQ(rush_continue_lives(rush_of({}, 4, core::Difficulty::Normal)), 9);
}

}  // namespace
}  // namespace dunavrel_client::campaign
