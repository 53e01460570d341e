// The level panel of the results: its headline and option lists by kind of play, the times, and
// the panel built over finished campaign levels: medals, lives, the Golden Heart, a rush's
// summary in two columns, an online match without a run of this player's, and each option
// reaching the campaign with its position.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/tests/shell/results/rig.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/ecs/hierarchy.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;
using texts::Language;

// Marks the level as booked from the start, because a rush's overlay isn't built until then and
// finish() would find no panel. The choices are codes that the panel turns into options. By the
// table below, 0 reads "Next boss", 1 "Go on", 2 "Leave the rush" and 3 "Mine map".
CampaignView rush_at(std::size_t beaten, std::size_t bosses, std::vector<uint8_t> choices) {
    CampaignView v;
    v.rush = true;
    v.level_booked = true;
    v.rush_beaten = beaten;
    v.rush_bosses = bosses;
    v.rush_choices = std::move(choices);
    return v;
}

TEST(LevelPanelWords, HeadlinesTimesAndOptionLists) {
    const CampaignView story;
    EXPECT_EQ(level_headline(Language::En, true, story), "LEVEL CLEARED!");
    EXPECT_EQ(level_headline(Language::Pt, false, story), "SEM VIDAS");
    // A lost rush fight takes the same headline as a lost story level; the count of bosses beaten
    // shows only after a win.
    EXPECT_EQ(level_headline(Language::En, false, rush_at(3, 10, {})), "OUT OF LIVES");
    EXPECT_EQ(level_headline(Language::En, true, rush_at(3, 10, {})), "Boss 3/10 beaten");
    // Once the bosses beaten equal the bosses of the rush, the headline changes from the count to
    // the completed rush.
    EXPECT_EQ(level_headline(Language::Es, true, rush_at(10, 10, {})), "¡Carrera completa!");

    // 216,000 ticks at 60 a second are 3,600 s. survival_time lets the minutes run past 59, while
    // rush_time carries them into hours.
    EXPECT_EQ(survival_time(216'000), "60:00");
    EXPECT_EQ(rush_time(216'000), "1:00:00");
    // One tick less is 3,599.98 s. The part of a second is dropped, not rounded up, so the hour
    // isn't reached.
    EXPECT_EQ(rush_time(215'999), "59:59");

    using List = std::vector<std::string>;
    // One row of level_options' input with the whole list expected. The origin counts for custom
    // levels, where 1 leads back to the editor and 2 to the maps; the other rows leave it 0.
    struct Case {
        const char* kind;
        bool cleared, online, custom;
        uint8_t origin;
        CampaignView campaign;
        List options;
    };
    // Without a run, an online match gives the same two options whether won or lost. In the rush
    // rows the list follows rush_choices, so the same view type gives one option or two.
    const std::vector<Case> cases = {
        {"online without a run", false, true, false, 0, story, {"Back to room", "Leave room"}},
        {"online without a run, cleared",
         true,
         true,
         false,
         0,
         story,
         {"Back to room", "Leave room"}},
        {"custom from the editor",
         false,
         false,
         true,
         1,
         story,
         {"Play again", "Back to the editor"}},
        {"custom from the maps, cleared", true, false, true, 2, story, {"Back to the maps"}},
        {"rush lost", false, false, false, 0, rush_at(3, 10, {1, 2}), {"Go on", "Leave the rush"}},
        {"rush won",
         true,
         false,
         false,
         0,
         rush_at(3, 10, {0, 2}),
         {"Next boss", "Leave the rush"}},
        {"rush done", true, false, false, 0, rush_at(10, 10, {3}), {"Mine map"}},
        {"story lost", false, false, false, 0, story, {"Continue", "Mine map"}},
        {"story cleared", true, false, false, 0, story, {"Mine map"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The lists are compared whole, so the order counts too: an option's place in the list is
        // the position that a choice later sends to the campaign.
        EXPECT_EQ(level_options(Language::En, c.cleared, c.online, c.custom, c.origin, c.campaign),
                  c.options);
    }
}

// GoogleTest makes a new fixture for each test, so a campaign view or online seat set in one test
// doesn't reach the next.
class LevelPanel : public ::testing::Test {
  protected:
    // The language is fixed because the tests compare English texts. A story run is assumed by
    // default, and the test of an online match without a run turns it off.
    LevelPanel() {
        rig.driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        rig.fakes->campaign.story_run = true;
    }
    // The level's game in the running match, finished with that outcome after `ticks`: first
    // in play, so that the overlay of an earlier end goes, then over.
    void finish(std::string_view id, bool won, uint32_t ticks, uint8_t sample = 0,
                std::optional<core::MapId> custom = std::nullopt) {
        const core::CampaignRun run =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
        auto game = core::start_campaign_level(core::program_campaign(), run, id, 1, 0, 5);
        // A fatal assertion in a helper returns from the helper only; the calling test still goes
        // on to its own checks.
        ASSERT_TRUE(game) << id;
        // The match gets a copy. The local game stays as it started, and the frame run below
        // doesn't advance it.
        rig.match().game = *game;
        rig.driver.frame();
        ASSERT_EQ(rig.count<ResultsOverlay>(), 0U);
        // This refers into the local game, so every change through it has to come before the game
        // is moved into the match.
        auto& level = std::get<core::LevelState>(game->mode_state);
        level.outcome = won ? core::LevelOutcome::Won : core::LevelOutcome::Failed;
        level.sample_taken = sample;
        // Only the mark and the id change: the level played is still the campaign level named by
        // `id`.
        if (custom) {
            level.is_custom_level = 1;
            level.custom_map_id = *custom;
        }
        // Set on the copy that no frame has touched, so the panel sees exactly this count. That
        // matters to the tests standing one tick either side of a limit.
        game->tick = ticks;
        // No slot is named as winner; whether the level was won is read from the level's own
        // outcome.
        game->phase = core::MatchPhase::match_over(core::OptSlot::none());
        rig.match().game = std::move(*game);
        rig.driver.frame();
    }
    // Gives the medals in the order the query visits them, which the tests read as cleared, on
    // time and sample taken. The list is empty when the panel built none.
    std::vector<bool> medals() {
        std::vector<bool> out;
        rig.driver.world().query<const LevelMedal>().each(
            [&](const LevelMedal& m) { out.push_back(m.earned); });
        return out;
    }
    // Looks for the part anywhere inside a text, for lines whose remainder varies, such as the
    // number after "Lives ".
    bool shows_part(std::string_view part) {
        const auto all = rig.texts();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    Rig rig;
};

TEST_F(LevelPanel, AClearedLevelWithItsMedalsAndItsOneOption) {
    const core::CampaignLevel* def = nullptr;
    // Has to come before the level is looked up, since the definition is found through the game
    // now in the match. The last argument marks the sample as taken, which earns the third medal.
    finish("1-1", true, 600, 1);
    def = core::game_level_def(rig.match().game);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1U);
    EXPECT_TRUE(rig.shows("LEVEL CLEARED!"));
    EXPECT_TRUE(rig.shows(def->nome.en));
    EXPECT_TRUE(rig.shows("Time 0:10"));
    EXPECT_TRUE(shows_part("Lives "));
    // The target `alvo` is in seconds and the match counts 60 ticks to each, so 600 ticks earn the
    // middle medal when the target is 10 or more.
    EXPECT_EQ(medals(), (std::vector<bool>{true, def->alvo * 60u >= 600u, true}));
    EXPECT_EQ(rig.count<ResultsOption>(), 1U);
    EXPECT_EQ(rig.count<OptionsBox>(), 0U) << "no offers join a level's results";
    EXPECT_TRUE(rig.shows("Mine map"));
    rig.opened_ago(1.5f);
    apply_results_choice(rig.driver.world(), 0);
    // The last call recorded by the fakes shows that the position was handed on to the campaign.
    EXPECT_EQ(rig.fakes->calls.back(), "apply_campaign_result_choice 0");
}

TEST_F(LevelPanel, ACustomLevelIsTitledByItsKnownName) {
    core::MapId named{};
    named.bytes[0] = 7;
    core::MapId unnamed{};
    unnamed.bytes[0] = 8;
    // The name is stored before the level ends, so that it is known when the panel is built.
    custom_meta::set_custom_map_name(rig.driver.world(), named, "Túnel do Bento");
    finish("1-1", true, 600, 0, named);
    EXPECT_TRUE(rig.shows("Túnel do Bento"));
    // This id differs in its first byte and has no stored name. The panel is still built with its
    // headline, and the name from the earlier panel is gone.
    finish("1-1", true, 600, 0, unnamed);
    EXPECT_FALSE(rig.shows("Túnel do Bento"));
    EXPECT_TRUE(rig.shows("LEVEL CLEARED!"));
}

TEST_F(LevelPanel, TheOnTimeMedalIsTheRunsOwnTest) {
    // A first ending, only to have the level in the match and read its target from it.
    finish("1-1", true, 1);
    const uint16_t alvo = core::game_level_def(rig.match().game)->alvo;
    // With a target of 0 the two endings below would say nothing about a real limit.
    ASSERT_GT(alvo, 0);
    // One tick over the target loses the medal, and the next ending, exactly on it, earns it. A
    // target of 90 would accept 5,400 ticks and refuse 5,401.
    finish("1-1", true, alvo * 60u + 1);
    EXPECT_EQ(medals(), (std::vector<bool>{true, false, false}));
    finish("1-1", true, alvo * 60u);
    EXPECT_EQ(medals(), (std::vector<bool>{true, true, false}));
}

TEST_F(LevelPanel, OutOfLivesOffersContinueAndTheMap) {
    finish("1-1", false, 216'000);
    EXPECT_TRUE(rig.shows("OUT OF LIVES"));
    EXPECT_TRUE(rig.shows("Time 60:00"));
    EXPECT_TRUE(medals().empty());
    EXPECT_TRUE(rig.shows("Continue"));
    rig.opened_ago(1.5f);
    // Position 1 is the second of the two options, "Mine map".
    apply_results_choice(rig.driver.world(), 1);
    EXPECT_EQ(rig.fakes->calls.back(), "apply_campaign_result_choice 1");
}

TEST_F(LevelPanel, TheFinalBossIsTitledTheGoldenHeart) {
    finish("falso-coracao", true, 3000);
    EXPECT_TRUE(rig.shows("Golden Heart"));
    // With the gold ending the same boss goes by its level's own name. The level is finished again
    // because the title is settled when the panel is built.
    rig.fakes->campaign.gold_ending = true;
    finish("falso-coracao", true, 3000);
    EXPECT_FALSE(rig.shows("Golden Heart"));
    EXPECT_TRUE(rig.shows(core::game_level_def(rig.match().game)->nome.en));
}

TEST_F(LevelPanel, ARushsSummaryInTwoColumns) {
    CampaignView v = rush_at(5, 5, {3});
    v.rush_ticks = 216'000;
    RushSummaryView summary;
    summary.had_record = true;
    // 250,000 ticks are 4,166 whole seconds, or 1:09:26. The record line puts the new time first
    // and this earlier one in brackets as the best.
    summary.previous = 250'000;
    summary.ticks = 216'000;
    summary.new_record = true;
    summary.continues = 2;
    // Each boss took 3,600 ticks, shown as 1:00. The fifth id belongs to no boss, to show what
    // stands in for a missing name.
    for (const char* id : {"perfuratriz", "estopim", "drusa", "mandibula", "no-such-boss"})
        summary.bosses.emplace_back(id, 3600);
    v.rush_summary = summary;
    rig.fakes->campaign = v;
    finish("drusa", true, 900);
    EXPECT_TRUE(rig.shows("Rush complete!"));
    EXPECT_TRUE(rig.shows("Total time 1:00:00"));
    EXPECT_TRUE(rig.shows("New record!"));
    EXPECT_TRUE(rig.shows("Record 1:00:00  (Best 1:09:26)  ·  Bosses 5  ·  People 1"));
    EXPECT_TRUE(rig.shows("Continues used 2"));
    EXPECT_TRUE(rig.shows("no-such-boss  1:00")) << "an unknown boss by its id";
    EXPECT_TRUE(medals().empty()) << "a rush fight gets no medals";
    // Three names in the first column, two in the second.
    std::vector<std::size_t> columns;
    // The columns are found by their content: a column node counts when its direct children
    // include boss rows. A node that merely wraps both columns has none and is passed over.
    rig.driver.world().query<const engine::Children, const ui::Node>().each(
        [&](const engine::Children& kids, const ui::Node& n) {
            if (n.flex_direction != ui::FlexDirection::Column) return;
            std::size_t named = 0;
            for (const engine::Entity kid : kids.entities) {
                // A child need not carry a text, in which case the lookup gives null.
                const auto* t = rig.driver.world().get<ui::Text>(kid);
                named += t != nullptr && t->text.ends_with("  1:00");
            }
            if (named > 0) columns.push_back(named);
        });
    // The order in which the query visits the columns isn't relied on, so the counts are sorted
    // before the comparison.
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (std::vector<std::size_t>{2, 3}));
    EXPECT_TRUE(rig.shows("Mine map"));
    rig.opened_ago(1.5f);
    apply_results_choice(rig.driver.world(), 0);
    EXPECT_EQ(rig.fakes->calls.back(), "apply_campaign_result_choice 0");
}

TEST_F(LevelPanel, ARushFightWithBossesLeft) {
    rig.fakes->campaign = rush_at(3, 10, {0, 2});
    finish("perfuratriz", true, 900);
    EXPECT_TRUE(rig.shows("Boss 3/10 beaten"));
    EXPECT_TRUE(rig.shows("Next boss"));
    EXPECT_TRUE(rig.shows("Leave the rush"));
    rig.opened_ago(1.5f);
    // The position goes on, not the choice's code: "Leave the rush" is code 2 but stands second,
    // so the campaign gets 1.
    apply_results_choice(rig.driver.world(), 1);
    EXPECT_EQ(rig.fakes->calls.back(), "apply_campaign_result_choice 1");
}

TEST_F(LevelPanel, OnlineWithoutARunShowsNoMedalsAndNoLives) {
    rig.fakes->campaign.story_run = false;
    // finish() replaces only the match's game, so the seat set here is still there when the panel
    // is built.
    rig.match().online = session::OnlineSeat{};
    finish("1-1", true, 600);
    EXPECT_TRUE(medals().empty());
    EXPECT_FALSE(shows_part("Lives "));
    EXPECT_TRUE(rig.shows("Back to room"));
    EXPECT_TRUE(rig.shows("Leave room"));
}

}  // namespace
}  // namespace dunavrel_client::results
