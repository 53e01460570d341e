// The kill feed: the floating texts' sizes, boxes, rise and fade, the kill rows' portraits, what
// the frame's events show, and frame scripts of the strip, its rows and the texts through a
// headless app.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/feed/feed.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/playing_game.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::feed {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using common::AppState;
using core::DeathCause;
using core::DeathCauseKind;
using core::GameEvent;
using engine::render::LinearColor;

// Checks the kill feed in two layers. The first tests call its plain functions with tables of
// input and expected output: the text sizes, a floating text's pose at a moment, the portraits of
// a death, and the rows and texts that a frame's events ask for. The later ones run the feed
// plugin in a headless app, where a step puts events into the frame's resource, advances the clock
// and updates once. They then read the strip, its rows and the text boxes back from the world, so
// what they see depends on every step taken before.
TEST(FloatingTexts, SizesUnderTheLargeTextFlag) {
    struct Case {
        float asked;
        bool large;
        float drawn;
    };
    // The large rows agree with adding 1.5 and holding the result between 7 and 12: 5 gives 6.5
    // and is raised to 7, 11 gives 12.5 and is cut to 12, while 7 and 10 pass both limits. With
    // the flag off the size comes back as asked, even 5, so the lower limit belongs to the flag.
    const std::vector<Case> cases = {
        {10.0f, true, 11.5f},  {5.0f, true, 7.0f},  {11.0f, true, 12.0f}, {7.0f, true, 8.5f},
        {10.0f, false, 10.0f}, {5.0f, false, 5.0f}, {11.0f, false, 11.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked << (c.large ? " large" : ""));
        EXPECT_FLOAT_EQ(floating_size(c.asked, c.large), c.drawn);
    }
}

TEST(FloatingTexts, RiseTwelveThenHoldWhileFading) {
    struct Case {
        std::string name;
        float now;
        std::optional<FloatingPose> pose;
    };
    // Born at 10 s with a life of 1 s, at left 75 and top 100. The climb of 12 fills the first 0.6
    // s, so 10.3 is half way at 94. The fade fills the last 0.4 s, so 10.8 has alpha 0.5 and 10.99
    // has 0.01 / 0.4 = 0.025. The end itself is already outside the life and gives no pose.
    const Floating f{10.0f, 1.0f, 75.0f, 100.0f};
    const std::vector<Case> cases = {
        {"at its birth", 10.0f, FloatingPose{75.0f, 100.0f, 1.0f}},
        {"half way up", 10.3f, FloatingPose{75.0f, 94.0f, 1.0f}},
        {"at the top, still opaque", 10.6f, FloatingPose{75.0f, 88.0f, 1.0f}},
        {"fading in place", 10.8f, FloatingPose{75.0f, 88.0f, 0.5f}},
        {"almost gone", 10.99f, FloatingPose{75.0f, 88.0f, 0.025f}},
        {"gone at its end", 11.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pose = floating_pose(f, c.now);
        // Stops the test on a mismatch, because the lines below read both optionals without asking
        // again.
        ASSERT_EQ(pose.has_value(), c.pose.has_value());
        if (!pose) continue;
        EXPECT_FLOAT_EQ(pose->left, c.pose->left);
        // Top and alpha come from a subtraction of times near 10, which loses float digits, hence
        // the tolerance; left never moves.
        EXPECT_NEAR(pose->top, c.pose->top, 1e-3f);
        EXPECT_NEAR(pose->alpha, c.pose->alpha, 1e-3f);
    }
}

// A row holds an optional killer's picture and a victim's picture. In this table a killer shows
// only for a flame or a collapse set off by somebody other than the victim; the other causes carry
// a 0 in the same place, which must not turn into player 0's portrait.
TEST(KillRows, PortraitsByCauseAndOutfit) {
    struct Case {
        std::string name;
        uint8_t victim;
        DeathCause cause;
        std::vector<std::optional<uint16_t>> outfits;
        KillRow row;
    };
    // The first picture of each run; a player without an outfit is found by adding the slot, so
    // victim 2 is victim + 2. Victims use the hurt run and killers the plain one.
    const uint64_t killer = assets::COLOUR_PORTRAITS[0], victim = assets::HURT_COLOUR_PORTRAITS[0];
    // The worn pictures come in two runs, the hurt ones starting at entry 68. The offset is not
    // always the outfit's number: outfit 5 gives 5, but 95 gives 62 and 105 gives 6. A number past
    // the catalogue falls back to offset 0, whereas an empty entry, or a list too short for the
    // slot, gives the colour portrait.
    const uint64_t worn = assets::SKIN_PORTRAITS[0], worn_hurt = assets::SKIN_PORTRAITS[68];
    const std::vector<Case> cases = {
        {"a flame of another player", 2, {DeathCauseKind::Flame, 1}, {}, {killer + 1, victim + 2}},
        {"a collapse set off by another",
         0,
         {DeathCauseKind::Collapse, 3},
         {},
         {killer + 3, victim}},
        {"one's own dynamite", 1, {DeathCauseKind::Flame, 1}, {}, {std::nullopt, victim + 1}},
        {"gas", 1, {DeathCauseKind::Gas, 0}, {}, {std::nullopt, victim + 1}},
        {"a wall", 1, {DeathCauseKind::Wall, 0}, {}, {std::nullopt, victim + 1}},
        {"quitting", 1, {DeathCauseKind::Quit, 0}, {}, {std::nullopt, victim + 1}},
        {"a trolley", 1, {DeathCauseKind::Trolley, 0}, {}, {std::nullopt, victim + 1}},
        {"an enemy", 1, {DeathCauseKind::Enemy, 0}, {}, {std::nullopt, victim + 1}},
        {"a boss's move", 1, {DeathCauseKind::BossMove, 0}, {}, {std::nullopt, victim + 1}},
        {"worn outfits",
         1,
         {DeathCauseKind::Flame, 0},
         {uint16_t{5}, uint16_t{95}},
         {worn + 5, worn_hurt + 62}},
        {"an outfit past the catalogue",
         1,
         {DeathCauseKind::Flame, 0},
         {uint16_t{400}, std::nullopt},
         {worn, victim + 1}},
        {"the last row's portrait",
         0,
         {DeathCauseKind::Flame, 1},
         {uint16_t{105}, uint16_t{91}},
         {worn + 6, worn_hurt + 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kill_row(GameEvent::player_died(c.victim, c.cause), c.outfits), c.row);
    }
}

TEST(FeedShows, WhatTheEventsShow) {
    struct Case {
        std::string name;
        core::Mode mode;
        std::vector<GameEvent> events;
        std::size_t rows;
        std::vector<std::string> texts;
    };
    // Player 1 killed by player 0, so it would earn a row wherever the mode has rows.
    const GameEvent died = GameEvent::player_died(1, {DeathCauseKind::Flame, 0});
    // The mode decides per kind of event: Classic shows neither kill rows nor multi-kill labels,
    // yet still shows item texts. Kill rows and texts are counted apart, so a death must leave the
    // texts empty and a label must add no row. Player 7 is past the players' list, and its score
    // is dropped rather than looked up.
    const std::vector<Case> cases = {
        {"no kill rows in classic", core::Mode::Classic, {died}, 0, {}},
        {"none in battle royale", core::Mode::BattleRoyale, {died}, 0, {}},
        {"rows in deathmatch", core::Mode::Deathmatch, {died, died}, 2, {}},
        {"rows in paint", core::Mode::Paint, {died}, 1, {}},
        {"a multi-kill of two",
         core::Mode::Deathmatch,
         {GameEvent::multi_kill(0, 2)},
         0,
         {"DOUBLE!"}},
        {"of three", core::Mode::GoldRush, {GameEvent::multi_kill(0, 3)}, 0, {"TRIPLE!"}},
        {"of four or more", core::Mode::Deathmatch, {GameEvent::multi_kill(0, 5)}, 0, {"RAMPAGE!"}},
        {"no label in classic", core::Mode::Classic, {GameEvent::multi_kill(0, 2)}, 0, {}},
        {"no label in battle royale",
         core::Mode::BattleRoyale,
         {GameEvent::multi_kill(0, 2)},
         0,
         {}},
        {"scores",
         core::Mode::Deathmatch,
         {GameEvent::scored(0, -2), GameEvent::scored(1, 3)},
         0,
         {"-2", "+3"}},
        {"a score of a player past the list",
         core::Mode::Deathmatch,
         {GameEvent::scored(7, 3)},
         0,
         {}},
        {"items",
         core::Mode::Classic,
         {GameEvent::item_picked(0, core::ItemKind::Curse),
          GameEvent::item_picked(1, core::ItemKind::FullFire)},
         0,
         {"CURSED!", "MAX FIRE!"}},
        {"a deposit outside gold rush",
         core::Mode::Deathmatch,
         {GameEvent::deposit_done(0, 4)},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FeedShows shows = feed_shows(c.events, testing::playing_game(c.mode), {}, 1, {});
        EXPECT_EQ(shows.rows.size(), c.rows);
        std::vector<std::string> texts;
        for (const FloatingText& t : shows.texts) texts.push_back(t.text);
        // Compares the order too: two scores in one frame must give their texts in the order of
        // the events.
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(FeedShows, PlacesColoursAndLanguages) {
    core::GameState g = testing::playing_game(core::Mode::Deathmatch);
    g.players[0].x = 3 * 256 + 128;  // world pixel (56, 88)
    g.players[0].y = 5 * 256 + 128;
    // The view's origin is subtracted from the world pixel, so the player at (56, 88) stands at
    // (48, 72) on screen. The tops below start from that 72.
    const ViewArea view{8.0f, 16.0f, 15, 13};
    const auto one = [&](GameEvent e, uint8_t lang = 1) {
        const FeedShows s = feed_shows(std::vector<GameEvent>{e}, g, view, lang, {});
        // A fatal assertion cannot be used in a lambda that returns a value, so the count is only
        // expected here and the next line guards the index with an empty text.
        EXPECT_EQ(s.texts.size(), 1u);
        return s.texts.empty() ? FloatingText{} : s.texts[0];
    };
    const FloatingText curse = one(GameEvent::item_picked(0, core::ItemKind::Curse));
    EXPECT_EQ(curse.colour, LinearColor::srgb(0.85f, 0.55f, 1.0f)) << "lilac";
    EXPECT_FLOAT_EQ(curse.centre_x, 48.0f);
    // Item texts start 4 above the common line of 66, scores right on it and multi-kill labels 9
    // above it, which keeps the kinds apart over one player.
    EXPECT_FLOAT_EQ(curse.top_y, 88.0f - 16.0f - 6.0f - 4.0f);
    EXPECT_FLOAT_EQ(curse.size, 7.0f);
    EXPECT_FLOAT_EQ(curse.duration, 0.9f);
    EXPECT_EQ(one(GameEvent::item_picked(0, core::ItemKind::FullFire)).colour,
              LinearColor::srgb(1.0f, 0.8f, 0.3f))
        << "orange";
    EXPECT_EQ(one(GameEvent::item_picked(0, core::ItemKind::Kick)).colour,
              LinearColor::srgb(0.75f, 0.95f, 1.0f));
    // The same event under another language number: 0 gives Portuguese, 2 Spanish, and the default
    // of 1 English.
    EXPECT_EQ(one(GameEvent::item_picked(0, core::ItemKind::Curse), 0).text, "MALDIÇÃO!");
    EXPECT_EQ(one(GameEvent::item_picked(0, core::ItemKind::Key), 2).text, "¡LLAVE!");
    EXPECT_EQ(one(GameEvent::multi_kill(0, 4), 0).text, "MASSACRE!");
    const FloatingText score = one(GameEvent::scored(0, 5));
    EXPECT_EQ(score.colour, LinearColor::srgb(0.84f, 0.25f, 0.25f));
    EXPECT_FLOAT_EQ(score.top_y, 88.0f - 16.0f - 6.0f);
    EXPECT_FLOAT_EQ(one(GameEvent::multi_kill(0, 2)).top_y, 88.0f - 16.0f - 6.0f - 9.0f);
    // Out of view: no item text.
    g.players[0].x = 20 * 256;
    // Cell 20 begins at pixel 320, while a view of 15 cells of 16 pixels starting at 8 ends at
    // 248.
    EXPECT_TRUE(feed_shows(std::vector<GameEvent>{GameEvent::item_picked(0, core::ItemKind::Kick)},
                           g, view, 1, {})
                    .texts.empty());
    // A deposit stands at the middle of a 15 x 13 arena whatever the view.
    core::GameState rush = testing::playing_game(core::Mode::GoldRush);
    const FeedShows deposit =
        feed_shows(std::vector<GameEvent>{GameEvent::deposit_done(1, 4)}, rush, view, 1, {});
    // Fatal, since the lines after it index the first text.
    ASSERT_EQ(deposit.texts.size(), 1u);
    EXPECT_EQ(deposit.texts[0].text, "+4");
    EXPECT_FLOAT_EQ(deposit.texts[0].centre_x, 112.0f);
    EXPECT_FLOAT_EQ(deposit.texts[0].top_y, 94.0f);
    EXPECT_EQ(deposit.texts[0].colour, LinearColor::srgb(0.24f, 0.47f, 0.86f));
}

// The feed module in a headless app with a HUD frame of its own and a match.
struct FeedApp : ::testing::Test {
    // The order matters. The asset stores exist before the game's assets are started, and one
    // update runs in the menu before there is a match. The match is inserted before the change of
    // state is asked for, so entering finds it in place. The closing step carries out that change,
    // and each test therefore begins in the match with a strip already hung.
    FeedApp() {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(AppState::Menu);
        engine::World& w = world();
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(settings::default_settings());
        w.insert_resource(session::FrameEvents{});
        app.add_plugins<&plugin>();
        app.update();
        w.insert_resource(session::Match{testing::playing_game(core::Mode::Deathmatch), {0}});
        w.resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        hud_frame = w.spawn(ui::Node{}, hud::HudFrame{}).id();
        step(1.0f);
    }
    engine::World& world() { return app.world(); }
    // Runs one frame with the given events, which replace the last ones and are emptied
    // afterwards, so they are seen by a single update. A wait longer than the clock's limit for
    // one frame has to be split over several calls.
    void step(float secs, std::vector<GameEvent> events = {}) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        engine::update_by(app, std::chrono::nanoseconds(static_cast<int64_t>(secs * 1e9)));
        world().resource_mut<session::FrameEvents>()->events.clear();
    }
    // Reads the same clock that stamps a row's time of making, so the two can be compared
    // directly.
    float now() { return engine::secs_f32(world().resource<engine::FrameTime>().elapsed); }
    // Gathers all the strips instead of taking the first, because the tests check that there is
    // exactly one.
    std::vector<engine::Entity> strips() {
        std::vector<engine::Entity> out;
        world().query<const KillFeed>().each(
            [&](engine::Entity e, const KillFeed&) { out.push_back(e); });
        return out;
    }
    // The making times of the rows in child order, oldest first. Without exactly one strip the
    // list is empty as well, so an empty result alone does not prove that no row exists.
    std::vector<float> rows() {
        std::vector<float> out;
        const auto s = strips();
        if (s.size() != 1) return out;
        // The strip may have no child list at all while it has no rows.
        if (const auto* children = world().get<engine::Children>(s[0]))
            for (const engine::Entity c : *children)
                if (const auto* r = world().get<KillFeedRow>(c)) out.push_back(r->made);
        return out;
    }
    engine::App app;
    // Spawned by the constructor; the strip and the floating texts are expected to be its
    // children.
    engine::Entity hud_frame;
};

GameEvent flame(uint8_t victim, uint8_t by) {
    return GameEvent::player_died(victim, {DeathCauseKind::Flame, by});
}

TEST_F(FeedApp, TheStripHangsUnderTheFrameOnce) {
    ASSERT_EQ(strips().size(), 1u);
    const auto* parent = world().get<engine::ChildOf>(strips()[0]);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->parent, hud_frame);
    const ui::Node& node = *world().get<ui::Node>(strips()[0]);
    EXPECT_EQ(node.position_type, ui::PositionType::Absolute);
    EXPECT_EQ(node.right, ui::Val::px(2.0f));
    EXPECT_EQ(node.bottom, ui::Val::px(0.0f));
    EXPECT_EQ(node.height, ui::Val::px(16.0f));
    // Another frame in the match must find the strip standing and not hang a second.
    step(0.1f);
    EXPECT_EQ(strips().size(), 1u);
}

// The strip holds three rows. One death, then two in one frame, fill it; the fourth removes the
// row made at the first step, so the oldest time left must be later than that one.
TEST_F(FeedApp, AFourthDeathPushesTheOldestOut) {
    step(0.1f, {flame(1, 0)});
    const float first = now();
    step(0.1f, {flame(2, 0), flame(3, 0)});
    ASSERT_EQ(rows().size(), 3u);
    step(0.1f, {flame(0, 1)});
    const auto standing = rows();
    ASSERT_EQ(standing.size(), 3u) << "at once, not when its 3 s are up";
    EXPECT_GT(standing[0], first);
    EXPECT_FLOAT_EQ(standing.back(), now());
    // Children: the killer, the arrow, the victim; one's own blast shows the victim only.
    step(0.1f, {flame(2, 2)});
    const auto* children = world().get<engine::Children>(strips()[0]);
    ASSERT_NE(children, nullptr);
    // Rows are appended, so the newest is the last child and the row of the step before stands
    // just ahead of it.
    const engine::Entity own = children->entities.back();
    EXPECT_EQ(world().get<engine::Children>(own)->size(), 1u);
    const engine::Entity by_other = children->entities[children->size() - 2];
    const auto* parts = world().get<engine::Children>(by_other);
    ASSERT_EQ(parts->size(), 3u);
    EXPECT_EQ(world().get<ui::Text>(parts->entities[1])->text, ">");
}

TEST_F(FeedApp, ARowLastsThreeSeconds) {
    step(0.25f, {flame(1, 0)});
    const float made = now();
    // Eleven quarters make 2.75 s. A quarter of a second is exact in binary, so the sums reach 3.0
    // without drift and the edge itself can be tested.
    for (int i = 0; i < 11; ++i) step(0.25f);
    ASSERT_FLOAT_EQ(now() - made, 2.75f);
    step(0.25f);
    ASSERT_FLOAT_EQ(now() - made, 3.0f);
    EXPECT_EQ(rows().size(), 1u) << "still there at exactly 3 s";
    step(1.0f / 60.0f);
    EXPECT_TRUE(rows().empty()) << "gone on the first frame after";
}

TEST_F(FeedApp, FloatingTextsRiseFadeAndGo) {
    // Puts player 0 at world pixel 56 across, which the box's left edge is checked against.
    world().resource_mut<session::Match>()->game.players[0].x = 3 * 256 + 128;
    step(0.1f, {GameEvent::scored(0, 3)});
    std::vector<engine::Entity> boxes;
    world().query<const Floating>().each(
        [&](engine::Entity e, const Floating&) { boxes.push_back(e); });
    ASSERT_EQ(boxes.size(), 1u);
    // A copy of the starting values, needed because the later checks measure from them while the
    // entity changes and is finally removed.
    const Floating f = *world().get<Floating>(boxes[0]);
    EXPECT_EQ(world().get<engine::ChildOf>(boxes[0])->parent, hud_frame);
    EXPECT_FLOAT_EQ(f.duration, 1.0f);
    // The box is 90 wide and centred on the player, so its left edge lies 45 before pixel 56.
    EXPECT_FLOAT_EQ(f.left, 56.0f - 45.0f);
    EXPECT_EQ(world().get<ui::Node>(boxes[0])->width, ui::Val::px(90.0f));
    const engine::Entity text = world().get<engine::Children>(boxes[0])->entities[0];
    // Looks the text up anew at each call, so it reads the current frame and checks the shadow
    // along the way.
    const auto alpha = [&] {
        const ui::Text& t = *world().get<ui::Text>(text);
        EXPECT_EQ(t.color.a, t.shadow->color.a) << "the shadow fades in step";
        return t.color.a;
    };
    EXPECT_EQ(world().get<ui::Text>(text)->text, "+3");
    EXPECT_EQ(world().get<ui::Text>(text)->shadow->offset, (engine::render::Vec2{1.0f, 1.0f}));
    // The frame clock takes at most a quarter of a second a frame.
    step(0.25f);
    step(0.25f);  // half its life
    EXPECT_EQ(alpha(), 1.0f);
    // Half a second into a climb of 0.6 s: 12 * 0.5 / 0.6 = 10.
    EXPECT_EQ(world().get<ui::Node>(boxes[0])->top, ui::Val::px(f.top - 10.0f));
    step(0.25f);  // three quarters
    // The fade began at 0.6 s, so 0.15 of its 0.4 s have passed: 1 - 0.375 = 0.625. The box has
    // meanwhile stopped at its full rise of 12.
    EXPECT_NEAR(alpha(), 0.625f, 1e-3f);
    EXPECT_EQ(world().get<ui::Node>(boxes[0])->top, ui::Val::px(f.top - 12.0f));
    step(0.25f);  // its end
    EXPECT_FALSE(world().alive(boxes[0]));
    // Removing the box must take its text along, or texts would pile up without a parent.
    EXPECT_FALSE(world().alive(text));
}

TEST_F(FeedApp, WithTwoStripsNothingIsShown) {
    const engine::Entity second = world().spawn(ui::Node{}, KillFeed{}).id();
    step(0.1f, {flame(1, 0), GameEvent::scored(0, 2)});
    // Counted in the world directly, because rows() returns an empty list for two strips whether
    // or not rows were made.
    EXPECT_EQ(world().query<const KillFeedRow>().count(), 0u);
    EXPECT_EQ(world().query<const Floating>().count(), 0u);
    world().despawn(second);
    step(0.1f, {flame(1, 0)});
    // One row and not two: the death of the frame with two strips was dropped, not kept for later.
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::feed
