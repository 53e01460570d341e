// The pass helpers: the missions' goal texts, the tier lists, the pass rows, the reward entries
// and the load and purchase actions with the replies that end them.
#include <gtest/gtest.h>

#include <memory>

#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/season_pass/season_pass.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::season_pass {
namespace {

namespace engine = dunavrel_engine;
using api::MissionKind;
using api::MissionPeriod;
using Tag = dunavrel_protocol::MissionKindWireTag;
using texts::Language;

// Cases that leave the mode out get Classic. In this file's tables only PlayMode passes one, since
// its goal text and count speak of a given mode.
MissionKind kind(Tag tag, dunavrel_core::Mode mode = dunavrel_core::Mode::Classic) {
    return {tag, mode};
}

// Each wording is tried in the languages where it could go wrong. The noun is singular at exactly
// 1, so a goal of 0 reads "0 ranked matches" with the plural, as 3 does. PlayMode puts the mode's
// translated name inside the sentence, and Spanish Kills adds the word "a" before the number.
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

// A goal depends on period and kind together: Kills asks for 30 in a week but 5 in a day. XP takes
// the period alone. The 250 and 1500 pinned here return in the row texts of PassRowTexts, so a
// change of either number touches both tests.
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
    // The two tracks hold 17 + 25 = 42 rows, yet the level list below has 31 entries, so rows that
    // share a level must come out as one tier. The list is also sorted upwards.
    ASSERT_EQ(track.free.size(), 17u);
    ASSERT_EQ(track.paid.size(), 25u);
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
    // The list starts at the last tier at or below the player's level, so the tier reached stays
    // in view. Level 9 is no tier itself: the tiers up to it are 1 to 6 and 8, the list begins at
    // 8 and 6 are skipped. Level 0 has no tier below it and starts at 1. Level 50 skips 30 and
    // keeps just the last one. With show_all nothing is skipped.
    const Case cases[] = {{0, false, 1, 0}, {9, false, 8, 6}, {9, true, 1, 0}, {50, false, 50, 30}};
    for (const Case& c : cases) {
        const VisibleTiers v = visible_pass_tiers(track, c.level, c.show_all);
        // Stops the test before front(), which is undefined on an empty vector.
        ASSERT_FALSE(v.levels.empty());
        EXPECT_EQ(v.levels.front(), c.first) << int(c.level);
        EXPECT_EQ(v.skipped, c.skipped) << int(c.level);
        // Shown and skipped tiers must add up to all 31, so none is lost or counted twice; at
        // level 9 that is 25 + 6.
        EXPECT_EQ(v.levels.size() + v.skipped, all.size());
    }
}

// Builds an online record that holds a loaded pass and nothing else: no confirm question, no
// purchase out and earlier tiers folded away. Season 2 matters, because the rows look up the track
// by season and the last check of PassRowTexts shows that season 3 has none.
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
    // The weekly mission is stored first on purpose, so that the daily one showing up as row 0
    // proves the rows are reordered.
    online_ui::OnlineUi online = with_pass(9, {weekly, daily});
    // The record is captured by reference, so each later change to it shows in the next call
    // without building a new one.
    const auto row = [&](uint8_t k, uint8_t arg, Language lang = Language::En) {
        return pass_mission_label(k, arg, lang, online);
    };
    EXPECT_EQ(row(9, 0), (PassRowText{"Play 5 ranked matches", "5/5 · +250 XP"}))
        << "daily missions come first; progress past the goal counts as the goal";
    EXPECT_EQ(row(9, 1), (PassRowText{"Eliminate 30 miners", "4/30 · +1500 XP"}));
    // Two missions fill rows 0 and 1, so an index past them gives an empty row rather than a read
    // past the list.
    EXPECT_EQ(row(9, 2), PassRowText{});
    // The 6 is the skipped count for level 9, the same number TierLists expects.
    EXPECT_EQ(row(11, 0), (PassRowText{"Earlier levels (6)", "Show"}));
    // For this row the argument is the level itself, not an index: 7 is printed although 7 is no
    // tier.
    EXPECT_EQ(row(12, 7, Language::Pt), (PassRowText{"Nv 7", std::nullopt}));
    EXPECT_EQ(row(10, 0), (PassRowText{"Pass track", std::nullopt}));
    // A row number with no text of its own gives an empty row.
    EXPECT_EQ(row(13, 0), PassRowText{});
    EXPECT_EQ(row(8, 0).value, "500");
    online.shop.pass.confirm = online_ui::PassConfirm::Buy;
    EXPECT_EQ(row(8, 0).value, "Buy for 500 diamonds?");
    // The confirm question is still set here, so this also fixes the precedence: a purchase that
    // is out hides the question, which in turn hides the price.
    online.shop.pass.buying = 4;
    EXPECT_EQ(row(8, 0).value, "…");
    // Index 1 is the daily mission in stored order, which the label shows as row 0.
    online.shop.pass.view->missions[1].done = true;
    online.shop.pass.show_past = true;
    EXPECT_EQ(row(9, 0).value, "Done");
    EXPECT_EQ(row(11, 0).value, "Hide");
    online.shop.pass.view->season = 3;
    EXPECT_EQ(row(11, 0).label, "Earlier levels (0)") << "a season without a pass skips nothing";
}

TEST(SeasonPass, RewardEntriesSkipRowsPastTheirTrack) {
    // A reference is a track and a row in it. {1, 200} lies past the 25 paid rows and {2, 0} names
    // a third track, so both are dropped and three of the five entries remain, in the order given.
    const RewardRef refs[] = {{0, 0}, {1, 0}, {1, 200}, {1, 3}, {2, 0}};
    const auto entries = reward_entries(refs, season_pass_track(), Language::En);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, "+150 coins");
    EXPECT_EQ(entries[1].kind, RewardKind::Look);
    EXPECT_EQ(entries[1].look, "escafandro");
    EXPECT_EQ(entries[2].label, "+25 diamonds");
}

// A world with the settings, the online record, the frame clock and a launcher that records.
struct PassWorld {
    // The body can use world and sent although they are declared further down, because members are
    // initialised before the constructor body runs.
    PassWorld() {
        settings::Settings s;
        s.account_token = "token";
        world.insert_resource(s);
        world.insert_resource(online_ui::OnlineUi{});
        world.insert_resource(engine::FrameTime{});
        menu::Neighbours n;
        // The launcher keeps its own share of the list, so what it records after being moved into
        // the world is still seen through the rig. It returns the list's new size, which numbers
        // the requests 1, 2, 3; the tests pass these numbers to answer().
        n.shop_api_request = [sent = sent](engine::World&, const api::ApiRequest& r) {
            sent->push_back(r.kind());
            return static_cast<uint64_t>(sent->size());
        };
        world.insert_resource(std::move(n));
    }
    // Sets the clock to an absolute time; calls do not add up.
    void at(float secs) {
        world.resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs));
    }
    online_ui::PassUi& pass() { return world.resource_mut<online_ui::OnlineUi>()->shop.pass; }
    // Replies go through the online menu's own entry point, so the match between a reply's number
    // and the request still out is tested too.
    void answer(api::ApiRequest request, api::ApiResult result, uint64_t number) {
        online_menu::apply_api_reply(world,
                                     api::ApiEvent{std::move(request), std::move(result), number});
    }
    engine::World world;
    std::shared_ptr<std::vector<api::ApiKind>> sent = std::make_shared<std::vector<api::ApiKind>>();
};

TEST(SeasonPass, StaleReloadSendsOnceAndAgainAfterAnError) {
    PassWorld w;
    refresh_pass_if_stale(w.world);
    refresh_pass_if_stale(w.world);
    ASSERT_EQ(*w.sent, std::vector{api::ApiKind::GetPass}) << "a load out holds the next one";
    EXPECT_TRUE(w.pass().loading);

    w.answer(api::ApiRequest::GetPass{}, api::failed({api::ApiFailure::HttpStatus{500}}), 1);
    EXPECT_FALSE(w.pass().loading) << "an error ends the load";
    EXPECT_TRUE(w.pass().failed);
    // The clock has not moved since the failure, so a failed load leaves no waiting time behind
    // it.
    refresh_pass_if_stale(w.world);
    ASSERT_EQ(w.sent->size(), 2u) << "after an error a later call asks again";

    w.at(5.0f);
    w.answer(api::ApiRequest::GetPass{}, api::ApiResult{api::ApiResult::PassReply{{}}}, 2);
    ASSERT_TRUE(w.pass().view);
    EXPECT_EQ(w.pass().fetched, 5.0f);
    // The pass was fetched at 5 s. At 15 s it is 10 s old and at 25 s exactly 20 s, which still
    // counts as fresh; at 25.5 s it is 20.5 s old and a reload goes out.
    w.at(15.0f);
    refresh_pass_if_stale(w.world);
    w.at(25.0f);
    refresh_pass_if_stale(w.world);
    EXPECT_EQ(w.sent->size(), 2u) << "within 20 s of the pass nothing is sent";
    w.at(25.5f);
    refresh_pass_if_stale(w.world);
    EXPECT_EQ(w.sent->size(), 3u);
    EXPECT_FALSE(w.pass().loading) << "a reload beside a held pass is no load";

    // Request 3 is out now, so a reply numbered 2 matches nothing. Had it been taken, fetched
    // would have moved to 25.5.
    w.answer(api::ApiRequest::GetPass{}, api::ApiResult{api::ApiResult::PassReply{{}}}, 2);
    EXPECT_EQ(w.pass().fetched, 5.0f) << "an earlier request's late reply is dropped";
}

TEST(SeasonPass, SignedOutLoadsNothing) {
    PassWorld w;
    // Without a token the load must stop before it marks itself as loading, or the flag would stay
    // set with no reply to clear it.
    w.world.resource_mut<settings::Settings>()->account_token.reset();
    refresh_pass(w.world);
    EXPECT_TRUE(w.sent->empty());
    EXPECT_FALSE(w.pass().loading);
}

TEST(SeasonPass, OneBuyAtATimeAndOnlyForAHeldPassWithoutThePaidTrack) {
    PassWorld w;
    buy_pass(w.world);
    EXPECT_TRUE(w.sent->empty()) << "no pass loaded";
    w.pass().view = api::PassView{};
    w.pass().view->premium = true;
    buy_pass(w.world);
    EXPECT_TRUE(w.sent->empty()) << "the paid track is owned";
    w.pass().view->premium = false;
    w.pass().confirm = online_ui::PassConfirm::Buy;
    // The first call records the request number in buying and closes the question; the second
    // finds buying set and sends nothing.
    buy_pass(w.world);
    buy_pass(w.world);
    ASSERT_EQ(*w.sent, std::vector{api::ApiKind::BuyPass});
    EXPECT_EQ(w.pass().buying, 1u);
    EXPECT_FALSE(w.pass().confirm);

    w.answer(api::ApiRequest::BuyPass{}, api::failed({api::ApiFailure::HttpStatus{500}}), 1);
    EXPECT_FALSE(w.pass().buying) << "a refused purchase is no longer out";
    // The question was closed by the first purchase and is not set again here, so buy_pass itself
    // does not demand it; asking first is up to the caller.
    buy_pass(w.world);
    EXPECT_EQ(w.sent->size(), 2u);
}

}  // namespace
}  // namespace dunavrel_client::season_pass
