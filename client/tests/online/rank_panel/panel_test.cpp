// The ranked result panel as built: the waiting line, the standing row, the coins and notes,
// the pass block, and the message the link holds read as the panel reads it.
#include <gtest/gtest.h>

#include "client/tests/online/rank_panel/rig.hpp"

namespace dunavrel_client::rank_panel {
namespace {

using dunavrel_engine::render::LinearColor;
using testing::build;
using testing::plain_result;
using texts::Language;
using Tag = dunavrel_protocol::MissionKindWireTag;

// The sprite of the lowest league's badge; higher leagues follow in order, so Silver is BADGES +
// 3, Gold BADGES + 4 and Black Diamond BADGES + 6.
constexpr uint64_t BADGES = 2388;

TEST(RankPanelBuild, WaitingLineAloneUntilTheResultComes) {
    const auto waiting = build(std::nullopt);
    // Comparing the whole list, not just one line, also proves that nothing else with text is
    // built beside the waiting line.
    EXPECT_EQ(waiting->texts(), std::vector<std::string>{"calculating points…"});
    const auto late = build(std::nullopt, Language::Pt, settings::EffectsLevel::Low, true);
    EXPECT_EQ(late->texts(), std::vector<std::string>{"pontos indisponíveis"});
}

// The rows fit leagues of 300 points with three divisions of 100, counted from the points after
// the match. For 1310: 1310 / 300 gives league 4, Gold, and the remaining 110 lies in the second
// division, so two pips. For 1190: league 3 with 290 left, so three pips. Below zero counts as 0,
// the lowest league with one pip. From 1800 on it is Black Diamond, however high, without pips or
// bar.
TEST(RankPanelBuild, StandingTable) {
    struct Case {
        const char* what;
        int32_t before;
        int32_t after;
        std::optional<std::string> rank_line;
        uint64_t badge;
        size_t pips;
        bool bar;
        std::string change;
    };
    const Case cases[] = {
        {"inside Gold I", 1210, 1250, std::nullopt, BADGES + 4, 1, true, "(+40)"},
        {"into Gold II", 1290, 1310, "Moved up to Gold II!", BADGES + 4, 2, true, "(+20)"},
        {"down to Silver III", 1205, 1190, "Dropped to Silver III", BADGES + 3, 3, true, "(-15)"},
        {"inside Black Diamond", 1900, 2400, std::nullopt, BADGES + 6, 0, false, "(+500)"},
        {"below zero", -40, -60, std::nullopt, BADGES, 1, true, "(-20)"},
        {"no change", 1000, 1000, std::nullopt, BADGES + 3, 2, true, "(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankedResult r = plain_result();
        r.points_before = c.before;
        r.points_after = c.after;
        const auto b = build(r);
        // Without a rank line this looks for an empty text and expects none, so the panel must
        // leave the line out and not spawn it blank.
        EXPECT_EQ(b->shows(c.rank_line.value_or("")), c.rank_line.has_value());
        // Sparks need both a new division and a gain: the drop to Silver III has a rank line but
        // no sparks, and +500 inside Black Diamond has neither.
        EXPECT_EQ(b->count<Spark>(), c.rank_line && c.after > c.before ? 6u : 0u);
        EXPECT_EQ(b->pictures(c.badge), 1u);
        EXPECT_EQ(b->pictures(2402), c.pips);
        EXPECT_EQ(b->fills(110.0f).size(), c.bar ? 1u : 0u);
        EXPECT_TRUE(b->shows(std::to_string(c.before)));
        EXPECT_TRUE(b->shows(c.change));
    }
}

TEST(RankPanelBuild, TheTopLeagueShowsTheBigBadgeAndItsPointsAndPlace) {
    RankedResult r = plain_result();
    r.points_before = 1850;
    r.points_after = 1875;
    r.has_rank = true;
    r.rank = 3;
    const auto b = build(r);
    EXPECT_TRUE(b->shows("Black Diamond #3 · 1875"));
    EXPECT_EQ(b->pictures(2402), 0u);
    // The big badge is found by its shape, not by its sprite: a node 32 px wide that also has a
    // UiTransform, the component the pop scales.
    bool big = false;
    testing::walk(b->world, b->root, [&](dunavrel_engine::Entity e) {
        const auto* node = b->world.get<dunavrel_engine::ui::Node>(e);
        big |= node != nullptr && b->world.has<dunavrel_engine::ui::UiTransform>(e) &&
               node->width == dunavrel_engine::ui::Val::px(32.0f);
    });
    EXPECT_TRUE(big);
}

TEST(RankPanelBuild, ChangeColourAndDivisionFill) {
    RankedResult r = plain_result();
    r.points_after = r.points_before;
    const auto same = build(r);
    ASSERT_NE(same->text("(0)"), nullptr);
    EXPECT_EQ(same->text("(0)")->color, LinearColor::srgb(0.7686f, 0.7294f, 0.8235f));
    // The total falls from 1210 to -60. The bar treats that as 0 and stays empty, while the number
    // is still written with its sign.
    r.points_after = -60;
    const auto negative = build(r);
    EXPECT_EQ(negative->fills(110.0f), std::vector<float>{0.0f}) << "a negative total counts as 0";
    EXPECT_TRUE(negative->shows("-60"));
}

// English endings follow the last digit, except that 11, 12 and 13 take "th"; from 21 on the rule
// of the last digit holds again. Portuguese uses one ending for the place tested.
TEST(RankPanelBuild, Placements) {
    const std::pair<uint8_t, const char*> cases[] = {
        {1, "1st of 30"},   {2, "2nd of 30"},   {3, "3rd of 30"},   {4, "4th of 30"},
        {11, "11th of 30"}, {12, "12th of 30"}, {13, "13th of 30"}, {21, "21st of 30"},
        {22, "22nd of 30"}, {23, "23rd of 30"},
    };
    for (const auto& [place, text] : cases)
        EXPECT_EQ(placement_text(Language::En, place, 30), text);
    EXPECT_EQ(placement_text(Language::Pt, 2, 4), "2º de 4");
}

TEST(RankPanelBuild, CoinsGuardAbandonAndPenaltyNotes) {
    struct Case {
        const char* what;
        uint32_t coins;
        FallGuard guard;
        bool abandoned;
        uint8_t penalty;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {"no coins, no guard", 0, FallGuard::None, false, 0, {}, {"+0 coins (total 900)"}},
        {"coins", 30, FallGuard::None, false, 0, {"+30 coins (total 900)"}, {}},
        {"the gate", 0, FallGuard::Gate, false, 0, {"The Gold gate held your fall"}, {}},
        {"the shield", 0, FallGuard::Shield, false, 0, {"The shield held your fall"}, {}},
        {"abandoned with a warning",
         0,
         FallGuard::None,
         true,
         1,
         {"You abandoned the match: last place",
          "Another abandon within 24 h blocks the queue for 5 min"},
         {}},
        {"blocked and warned",
         0,
         FallGuard::None,
         false,
         2,
         {"The queue is blocked for 5 min. Another abandon within 24 h blocks the queue for 30 "
          "min"},
         {}},
        {"penalty 4", 0, FallGuard::None, false, 4, {"The queue is blocked for 30 min"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankedResult r = plain_result();
        r.coins_gained = c.coins;
        // The total is set even in the rows without coins, so the hidden text "+0 coins (total
        // 900)" is the exact line a panel that forgot to check for zero would show.
        r.coins_total = 900;
        r.fall_guard = c.guard;
        r.abandoned = c.abandoned;
        r.penalty = c.penalty;
        const auto b = build(r);
        for (const std::string& s : c.shown) EXPECT_TRUE(b->shows(s)) << s;
        for (const std::string& s : c.hidden) EXPECT_FALSE(b->shows(s)) << s;
        EXPECT_EQ(b->pictures(9723), c.coins != 0 ? 1u : 0u);
        // The two guard pictures are added up: one of them must appear with a guard and neither
        // without. Which guard it was is told by the text in the row.
        EXPECT_EQ(b->pictures(2403) + b->pictures(2404), c.guard == FallGuard::None ? 0u : 1u);
        // Each expected note is one text on top of the standing row's six. The count catches a
        // note that no row lists, such as a penalty warning on a plain coin gain.
        EXPECT_EQ(b->texts().size(), 6u + c.shown.size()) << "the standing row has six texts";
    }
}

// The same rise is built twice. Minimal effects drop the pop marker and the sparks but keep the
// line that tells of the new division, so no information is lost with the motion.
TEST(RankPanelBuild, MinimalEffectsNeitherPopNorSpark) {
    RankedResult r = plain_result();
    r.points_before = 1290;
    r.points_after = 1310;
    const auto high = build(r, Language::En, settings::EffectsLevel::High);
    EXPECT_EQ(high->count<PopBadge>(), 1u);
    EXPECT_EQ(high->count<Spark>(), 6u);
    const auto minimal = build(r, Language::En, settings::EffectsLevel::Minimal);
    EXPECT_EQ(minimal->count<PopBadge>(), 0u);
    EXPECT_EQ(minimal->count<Spark>(), 0u);
    EXPECT_TRUE(minimal->shows("Moved up to Gold II!"));
}

// match_xp and mission_xp are what this match brought, while pass_xp is the total after it, so the
// XP before is pass_xp less both. The season is fixed at 2; the reward test overrides it.
PassPart pass_of(uint32_t match_xp, uint32_t mission_xp, uint32_t pass_xp, uint8_t before,
                 uint8_t after) {
    PassPart p;
    p.pass_season = 2;
    p.match_xp = match_xp;
    p.mission_xp = mission_xp;
    p.pass_xp = pass_xp;
    p.tier_before = before;
    p.tier_after = after;
    return p;
}

TEST(RankPanelPass, BarAndSource) {
    struct Case {
        const char* what;
        PassPart pass;
        PassBar bar;
        std::string source;
    };
    // A level is 1000 XP. Inside a level the old fill is the total less the gain: 3340 - 120 =
    // 3220 gives 0.22, and 3340 gives 0.34. After a level-up the old fill starts at 0, although
    // 4120 - 350 = 3770 was 0.77 of the level before. At level 50 the new fill is full whatever
    // the total. A gain above the total, 300 of 200, must give 0; the fields are unsigned, so a
    // plain subtraction would wrap.
    const Case cases[] = {
        {"inside a level", pass_of(120, 0, 3340, 3, 3), {0.22f, 0.34f}, ""},
        {"a level-up", pass_of(100, 250, 4120, 3, 4), {0.0f, 0.12f}, "(match 100 · missions 250)"},
        {"missions only", pass_of(0, 250, 4500, 4, 4), {0.25f, 0.5f}, "(match 0 · missions 250)"},
        {"reaching the top", pass_of(300, 0, 50100, 49, 50), {0.0f, 1.0f}, ""},
        {"staying at the top", pass_of(300, 0, 50400, 50, 50), {1.0f, 1.0f}, ""},
        {"less XP than gained", pass_of(300, 0, 200, 0, 0), {0.0f, 0.2f}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PassBar bar = pass_bar(c.pass);
        EXPECT_NEAR(bar.old_fill, c.bar.old_fill, 1e-6f);
        EXPECT_NEAR(bar.new_fill, c.bar.new_fill, 1e-6f);
        // The source is written only when missions gave XP, and then it names both parts, even a
        // match part of 0.
        EXPECT_EQ(pass_source_text(Language::En, c.pass), c.source);
    }
}

std::unique_ptr<testing::Built> with_pass(const PassPart& pass) {
    RankedResult r = plain_result();
    r.pass = pass;
    return build(r);
}

TEST(RankPanelPass, LevelLines) {
    const auto up = with_pass(pass_of(100, 250, 4120, 3, 4));
    ASSERT_NE(up->text("Lv 3 » 4"), nullptr);
    EXPECT_EQ(up->text("Lv 3 » 4")->color, LinearColor::srgb(1.0f, 0.8392f, 0.3216f));
    EXPECT_TRUE(up->shows("Pass reached level 4!"));
    EXPECT_TRUE(up->shows("120/1000 XP"));
    EXPECT_TRUE(up->shows("+350 XP"));
    // Children are listed in spawn order, so the new fill comes first and the old one is drawn
    // over it. The part of the new fill that sticks out is the gain.
    EXPECT_EQ(up->fills(90.0f), (std::vector<float>{12.0f, 0.0f})) << "new under old";

    const auto top = with_pass(pass_of(300, 0, 50100, 49, 50));
    EXPECT_TRUE(top->shows("Max level"));
    EXPECT_TRUE(top->shows("Pass reached level 50!"));
    EXPECT_EQ(top->fills(90.0f), (std::vector<float>{100.0f, 0.0f}));
    // Level 50 is announced only by the match that reaches it. Staying there keeps both fills at
    // 100 and says nothing.
    const auto stay = with_pass(pass_of(300, 0, 50400, 50, 50));
    EXPECT_FALSE(stay->shows("Pass reached level 50!"));
    EXPECT_EQ(stay->fills(90.0f), (std::vector<float>{100.0f, 100.0f}));

    PassPart capped = pass_of(0, 0, 400, 0, 0);
    capped.xp_capped = true;
    EXPECT_TRUE(with_pass(capped)->shows("You hit today's match XP cap"));
    EXPECT_FALSE(with_pass(capped)->shows("()")) << "no mission XP, no source";
}

// At most three missions and four rewards get a line of their own, and the rest are summed up: 5 -
// 3 and 6 - 4 both give "and 2 more", which the test therefore expects twice. The last row has six
// rewards but another season, and shows neither reward rows nor a line for the rest.
TEST(RankPanelPass, MissionAndRewardLines) {
    struct Case {
        size_t missions;
        size_t rewards;
        int64_t season;
        size_t mission_lines;
        std::optional<std::string> more_missions;
        size_t reward_rows;
        std::optional<std::string> more_rewards;
    };
    const Case cases[] = {
        {3, 4, 2, 3, std::nullopt, 4, std::nullopt},
        {5, 6, 2, 3, "and 2 more", 4, "and 2 more"},
        {1, 6, 3, 1, std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missions);
        PassPart p = pass_of(100, 0, 1100, 1, 1);
        p.pass_season = c.season;
        // The same mission is repeated on purpose: all its lines read alike, so counting one text
        // gives the number of lines. The rewards differ by their second number, which picks the
        // row of the track.
        for (size_t i = 0; i < c.missions; ++i)
            p.missions_done.push_back({api::MissionPeriod::Daily, {Tag::Win, {}}});
        for (size_t i = 0; i < c.rewards; ++i) p.rewards.push_back({0, static_cast<uint8_t>(i)});
        const auto b = with_pass(p);
        size_t missions = 0;
        size_t coins = 0;
        size_t more = 0;
        for (const std::string& t : b->texts()) {
            missions += t == "Mission done: Win 1 match (+250 XP)" ? 1 : 0;
            coins += t.starts_with("+150 coins") ? 1 : 0;
            more += t == "and 2 more" ? 1 : 0;
        }
        EXPECT_EQ(missions, c.mission_lines);
        EXPECT_EQ(more, (c.more_missions ? 1u : 0u) + (c.more_rewards ? 1u : 0u));
        EXPECT_EQ(coins, c.reward_rows == 4 ? 3u : 0u)
            << "of the free track's first four rows, the first, third and fourth are coins";
    }
    EXPECT_EQ(mission_line(Language::En, {api::MissionPeriod::Weekly, {Tag::Kills, {}}}),
              "Mission done: Eliminate 30 miners (+1500 XP)");
}

// The fields are given values unlike their defaults, so one lost on the way to the message or back
// breaks the equality. The rewards are in no sorted order, which shows that their order is kept
// too.
TEST(RankPanelRecord, TheLinksMessageReadsBackWhole) {
    RankedResult r = plain_result();
    r.has_rank = true;
    r.rank = 41;
    r.fall_guard = FallGuard::Shield;
    r.abandoned = true;
    r.penalty = 3;
    r.coins_gained = 12;
    r.coins_total = 340;
    PassPart p = pass_of(100, 250, 4120, 3, 4);
    p.xp_capped = true;
    p.missions_done = {{api::MissionPeriod::Weekly, {Tag::PlayMode, dunavrel_core::Mode::Paint}}};
    p.rewards = {{1, 9}, {0, 2}};
    r.pass = p;
    EXPECT_EQ(ranked_result_of(ranked_message_of(r)), r);
    // The bare result has no rank, guard or pass, and must come back without them and not with
    // zeroed ones.
    RankedResult bare = plain_result();
    EXPECT_EQ(ranked_result_of(ranked_message_of(bare)), bare);
    EXPECT_FALSE(ranked_message_of(bare).flag_kind) << "nothing to report has no guard";
}

}  // namespace
}  // namespace dunavrel_client::rank_panel
