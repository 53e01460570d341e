// The pass helpers: the missions' goal texts, the tier lists, the pass rows and the reward
// entries.
#include <gtest/gtest.h>

#include "client/src/online/season_pass/inputs.hpp"
#include "client/src/online/season_pass/season_pass.hpp"

namespace dunavrel_client::season_pass {
namespace {

using api::MissionKind;
using api::MissionPeriod;
using Tag = dunavrel_protocol::MissionKindWireTag;
using texts::Language;

// The pass helpers are called directly, with no world and no frame, and their results compared
// with literal values. Goals, XP, tier lists and reward lines depend on the arguments alone, while
// the pass rows read an online record that `with_pass` fills and the test then edits step by step.
// Rewards are named by a pair of track and row, which the helpers look up in the tracks handed to
// them. The mode of a mission matters to the PlayMode cases, so the others leave it at Classic.
MissionKind kind(Tag tag, dunavrel_core::Mode mode = dunavrel_core::Mode::Classic) {
    return {tag, mode};
}

// A goal of 1 takes the singular and 0 the plural, as 3 does. PlayMode puts in the mode's name in
// the language asked for, and each language has its own word order, so the number cannot simply be
// added at the end.
TEST(SeasonPass, MissionGoalTexts) {
    struct Case {
        Language lang;
        MissionKind kind;
        uint16_t goal;
        const char* text;
    };
    const Case cases[] = {
        {Language::En, kind(Tag::Play), 1, "Play 1 ranked match"},
        {Language::Pt, kind(Tag::Play), 1, "Jogue 1 partida ranqueada"},
        {Language::Es, kind(Tag::Play), 1, "Juega 1 partida clasificatoria"},
        {Language::En, kind(Tag::Play), 3, "Play 3 ranked matches"},
        {Language::Pt, kind(Tag::Play), 3, "Jogue 3 partidas ranqueadas"},
        {Language::Es, kind(Tag::Play), 3, "Juega 3 partidas clasificatorias"},
        {Language::En, kind(Tag::Play), 0, "Play 0 ranked matches"},
        {Language::En, kind(Tag::PlayMode, dunavrel_core::Mode::GoldRush), 2,
         "Play 2 Gold Rush matches"},
        {Language::Pt, kind(Tag::PlayMode, dunavrel_core::Mode::GoldRush), 2,
         "Jogue 2 partidas de Garimpo"},
        {Language::Es, kind(Tag::PlayMode, dunavrel_core::Mode::GoldRush), 2,
         "Juega 2 partidas de Fiebre del oro"},
        {Language::En, kind(Tag::Win), 1, "Win 1 match"},
        {Language::Pt, kind(Tag::Top3), 2, "Termine 2 partidas entre os 3 primeiros"},
        {Language::En, kind(Tag::Kills), 30, "Eliminate 30 miners"},
        {Language::Es, kind(Tag::Kills), 1, "Elimina a 1 minero"},
    };
    for (const Case& c : cases) EXPECT_EQ(mission_goal_text(c.lang, c.kind, c.goal), c.text);
}

// The goal depends on both period and kind: the same kills mission asks for 30 in a week and 5 in
// a day. The XP is asked for by period alone, so missions of one period pay alike.
TEST(SeasonPass, GoalsAndXpByPeriod) {
    EXPECT_EQ(mission_goal(MissionPeriod::Weekly, kind(Tag::Kills)), 30);
    EXPECT_EQ(mission_goal(MissionPeriod::Daily, kind(Tag::Kills)), 5);
    EXPECT_EQ(mission_goal(MissionPeriod::Weekly, kind(Tag::PlayMode, dunavrel_core::Mode::Paint)),
              8);
    EXPECT_EQ(mission_xp(MissionPeriod::Weekly), 1500u);
    EXPECT_EQ(mission_xp(MissionPeriod::Daily), 250u);
}

TEST(SeasonPass, TierLists) {
    const PassTracks track = season_pass_track();
    ASSERT_EQ(track.free.size(), 17u);
    ASSERT_EQ(track.paid.size(), 25u);
    // The tracks hold 17 + 25 = 42 rows but 31 different levels: a level found on both is listed
    // once, in rising order.
    const std::vector<uint8_t> all = {1,  2,  3,  4,  5,  6,  8,  10, 12, 14, 15,
                                      16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 33,
                                      35, 36, 38, 40, 42, 44, 45, 48, 50};
    EXPECT_EQ(pass_tier_levels(track), all);
    struct Case {
        uint8_t level;
        bool show_all;
        uint8_t first;
        size_t skipped;
    };
    // The list opens at the highest tier level already reached. Level 9 has no tier, so it starts
    // at 8 and skips the six tiers 1 to 6; level 0 has reached none and starts at 1; level 50
    // leaves the last tier and skips 30.
    const Case cases[] = {{0, false, 1, 0}, {9, false, 8, 6}, {9, true, 1, 0}, {50, false, 50, 30}};
    for (const Case& c : cases) {
        const VisibleTiers v = visible_pass_tiers(track, c.level, c.show_all);
        ASSERT_FALSE(v.levels.empty());
        // The cast makes a failure print a number, since a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(v.levels.front(), c.first) << int(c.level);
        EXPECT_EQ(v.skipped, c.skipped) << int(c.level);
        // Nothing is lost between the two parts: at level 9, 25 shown and 6 skipped make 31.
        EXPECT_EQ(v.levels.size() + v.skipped, all.size());
    }
}

// Season 2 is one that has a pass track; the row test moves to season 3 for the case without.
// Missions are kept in the order given, which is not the order of the rows.
online_ui::OnlineUi with_pass(uint8_t level, std::vector<api::MissionView> missions) {
    online_ui::OnlineUi online;
    api::PassView view;
    view.season = 2;
    view.level = level;
    view.missions = std::move(missions);
    online.shop.pass.view = view;
    return online;
}

TEST(SeasonPass, PassRowTexts) {
    const api::MissionView weekly{MissionPeriod::Weekly, 0, kind(Tag::Kills), 30, 4, false};
    const api::MissionView daily{MissionPeriod::Daily, 1, kind(Tag::Play), 5, 7, false};
    online_ui::OnlineUi online = with_pass(9, {weekly, daily});
    // `online` is captured by reference, so the edits further down show in the next call. The
    // first argument picks the sort of row and the second an index or a level within it; an index
    // past the missions or an unknown sort gives an empty row.
    const auto row = [&](uint8_t k, uint8_t arg, Language lang = Language::En) {
        return pass_mission_label(k, arg, lang, online);
    };
    EXPECT_EQ(row(9, 0), (PassRowText{"Play 5 ranked matches", "5/5 · +250 XP"}))
        << "daily missions come first; progress past the goal counts as the goal";
    EXPECT_EQ(row(9, 1), (PassRowText{"Eliminate 30 miners", "4/30 · +1500 XP"}));
    EXPECT_EQ(row(9, 2), PassRowText{});
    EXPECT_EQ(row(11, 0), (PassRowText{"Earlier levels (6)", "Show"}));
    EXPECT_EQ(row(12, 7, Language::Pt), (PassRowText{"Nv 7", std::nullopt}));
    EXPECT_EQ(row(10, 0), (PassRowText{"Pass track", std::nullopt}));
    EXPECT_EQ(row(13, 0), PassRowText{});
    EXPECT_EQ(row(8, 0).value, "500");
    online.shop.pass.confirm = online_ui::PassConfirm::Buy;
    EXPECT_EQ(row(8, 0).value, "Buy for 500 diamonds?");
    // The confirmation is still set to Buy, so this also shows that a purchase under way takes
    // precedence over the question.
    online.shop.pass.buying = 4;
    EXPECT_EQ(row(8, 0).value, "…");
    // Entry 1 of the stored missions is the daily one, which the rows list first, hence the check
    // on row 0 below.
    online.shop.pass.view->missions[1].done = true;
    online.shop.pass.show_past = true;
    EXPECT_EQ(row(9, 0).value, "Done");
    EXPECT_EQ(row(11, 0).value, "Hide");
    online.shop.pass.view->season = 3;
    EXPECT_EQ(row(11, 0).label, "Earlier levels (0)") << "a season without a pass skips nothing";
}

TEST(SeasonPass, RewardEntriesSkipRowsPastTheirTrack) {
    // {1, 200} lies past the 25 paid rows and {2, 0} names no track. Both are dropped without
    // leaving a gap, so the third entry comes from {1, 3}.
    const RewardRef refs[] = {{0, 0}, {1, 0}, {1, 200}, {1, 3}, {2, 0}};
    const auto entries = reward_entries(refs, season_pass_track(), Language::En);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, "+150 coins");
    EXPECT_EQ(entries[1].kind, RewardKind::Look);
    EXPECT_EQ(entries[1].look, "escafandro");
    EXPECT_EQ(entries[2].label, "+25 diamonds");
}

TEST(SeasonPass, RewardLinesNameTheTrackTheKindAndTheLook) {
    // Small tracks of two rows each keep the expected lines independent of the real season's
    // rewards.
    constexpr PassReward FREE[] = {{3, RewardKind::Coins, 150, {}},
                                   {5, RewardKind::Look, 0, "no_such_look"}};
    constexpr PassReward PAID[] = {{1, RewardKind::Diamonds, 25, {}},
                                   {2, RewardKind::Look, 0, "moldura_kovarna"}};
    const PassTracks tracks{FREE, PAID};
    // The frame's name is read from the catalogue, so renaming it there does not break the
    // expected lines. The id must exist, as the result is dereferenced unchecked.
    const std::string frame_name(*inputs::look_name("moldura_kovarna", Language::Pt));

    const RewardRef refs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 0}};
    const auto lines = new_item_label(refs, tracks, Language::Pt);
    ASSERT_EQ(lines.size(), 4u) << "a row past its track gives no line";
    EXPECT_EQ(lines[0].line, "+150 moedas");
    EXPECT_EQ(lines[1].line, "Novo visual: ?") << "a look outside the catalogue";
    EXPECT_EQ(lines[2].line, "Nova moldura: " + frame_name);
    // Compared by address: the line points at the row of the track itself, so the track's rows
    // must outlive the lines.
    EXPECT_EQ(lines[2].reward, &PAID[1]);
    EXPECT_EQ(lines[3].line, "+25 diamantes");

    // Each entry says whether it is on the paid track and points to its row. The null one gives no
    // line, so five entries make four lines in the order given. Amounts carry no plus sign here,
    // unlike the lines for new items.
    const TierReward tier[] = {
        {false, &FREE[0]}, {true, nullptr}, {true, &PAID[1]}, {true, &PAID[0]}, {false, &FREE[1]}};
    EXPECT_EQ(tier_reward_lines(tier, Language::Pt),
              (std::vector<std::string>{"Grátis: 150 moedas", "Paga: " + frame_name,
                                        "Paga: 25 diamantes", "Grátis: ?"}));
    EXPECT_EQ(tier_reward_lines(std::span(tier, 1), Language::Es),
              std::vector<std::string>{"Gratis: 150 monedas"});
}

}  // namespace
}  // namespace dunavrel_client::season_pass
