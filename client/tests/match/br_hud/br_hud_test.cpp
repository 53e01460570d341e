// The battle-royale HUD in a headless app with a HUD root of its own: the tree by mode, team
// size and text size, two roots at once, the run conditions, and frame scripts of the top bar,
// the death feed, the items row and breath meter, the downed and spectate texts, the arrows, the
// team rows and the tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/royale_app.hpp"
#include "client/tests/support/royale_game.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using common::AppState;
using core::GameEvent;
using core::GameState;
using engine::Entity;
using testing::at;
using testing::royale;

// The HUD module's chain in the overlays' headless app.
struct Harness : testing::RoyaleApp {
    // One update runs before any match or HUD root exists, so every test starts from an app that
    // has already been through its first frame.
    Harness() {
        app.add_plugins<&plugin>();
        app.update();
    }
    // Enters the match with `game` and adds one HUD root.
    Entity start(GameState game, std::vector<uint8_t> local = {0}) {
        // The match goes in before the root, and the step then builds the tree under it. The
        // returned root therefore already has its widgets, and a test can read its children
        // without another step.
        enter_match(std::move(game), std::move(local));
        const Entity root = world().spawn(ui::Node{}, hud::HudFrame{}).id();
        step();
        return root;
    }
    // The seconds are cut to whole nanoseconds. 0.5f is exact in binary and gives exactly
    // 500,000,000 ns, so half-second steps add up without drift; the feed test below needs that to
    // land on exactly 4 s.
    void step(float secs = 1.0f / 60.0f, std::vector<GameEvent> events = {}) {
        frame(std::chrono::nanoseconds(static_cast<int64_t>(secs * 1e9)), std::move(events));
    }
    template <class Marker>
    Entity one() {
        // The count is checked without stopping the test: with several matches the first is
        // returned, with none a default Entity. A caller that goes on to read components of that
        // default has no widget behind it.
        const auto found = all<Marker>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Entity{} : found[0];
    }
    std::vector<Entity> children(Entity e) {
        // An entity without a Children component counts as having none. The list is returned as a
        // copy, so a test can keep it and compare entity ids after later frames.
        const auto* c = world().get<engine::Children>(e);
        return c != nullptr ? c->entities : std::vector<Entity>{};
    }
    // at() throws on an index past the end, so a tree with too few children fails the test instead
    // of reading beyond the vector.
    Entity child(Entity e, std::size_t k) { return children(e).at(k); }
    std::string text(Entity e) {
        // The placeholder tells an entity that has no Text from one whose text is empty; the test
        // with two roots expects the empty text.
        const auto* t = world().get<ui::Text>(e);
        return t != nullptr ? t->text : "<no text>";
    }
    // This looks at the entity's own display alone, not at its parents, so a child of a hidden box
    // can still read as shown. The entity must have a Node, since the pointer is used unchecked.
    bool shown(Entity e) { return world().get<ui::Node>(e)->display != ui::Display::None; }
};
// The harness is kept apart from the gtest fixture so that a test can also make harnesses of its
// own, as the tree test does for each case.
struct BrHudApp : Harness, ::testing::Test {};

GameState teams_of(uint8_t size) {
    // Eight living players stand side by side in cells 2 to 9 of row 3. The team is i / size, so
    // size 2 gives teams 0,0,1,1,2,2,3,3 and size 4 gives 0,0,0,0,1,1,1,1. The size must not be 0,
    // as it is the divisor.
    std::vector<core::PlayerState> players;
    for (uint8_t i = 0; i < 8; ++i) players.push_back(at(2 + i, 3, i / size));
    return royale(players, size);
}

// One row of the table: the mode, team size and text size that go in, then the widget counts and
// sizes expected from them. A size is 0 where the case has no such widget, and it is then not
// compared.
struct Layout {
    const char* name;
    core::Mode mode;
    uint8_t team_size;
    bool large;
    std::size_t bars, rows, tags, arrows;
    float alive_width;
    float bar_text, downed_text, small_text;
};

TEST_F(BrHudApp, TheTreeByModeTeamSizeAndTextSize) {
    // The team rows follow the team size, while tags and arrows are three each for teams of 2 and
    // of 4 alike. Large text shrinks the bar's text from 9 to 8.5 and narrows the alive text, yet
    // it enlarges the downed text from 9 to 10.5.
    const Layout cases[] = {
        {"classic", core::Mode::Classic, 1, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"campaign", core::Mode::Campaign, 2, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"solo", core::Mode::BattleRoyale, 1, false, 1, 0, 0, 0, 90, 9, 9, 0},
        {"a team size of 0", core::Mode::BattleRoyale, 0, false, 1, 0, 0, 0, 90, 9, 9, 0},
        {"solo, large text", core::Mode::BattleRoyale, 1, true, 1, 0, 0, 0, 64, 8.5f, 10.5f, 0},
        {"teams of 2", core::Mode::BattleRoyale, 2, false, 1, 2, 3, 3, 126, 9, 9, 7},
        {"teams of 4", core::Mode::BattleRoyale, 4, false, 1, 4, 3, 3, 126, 9, 9, 7},
        {"teams of 4, large text", core::Mode::BattleRoyale, 4, true, 1, 4, 3, 3, 88, 8.5f, 10.5f,
         8.5f},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh app, because the counts below cover the whole world and would
        // otherwise include the trees of the cases before.
        Harness fresh;
        // The text size has to be in place before start, whose step builds the tree with it.
        fresh.world().insert_resource(ui_kit::TouchLayout{c.large});
        // The players are dealt out with a size of at least 1, because teams_of divides by it. The
        // rule itself then takes the case's real value, so the HUD does see the 0 and must treat
        // it as solo.
        GameState g = teams_of(std::max<uint8_t>(c.team_size, 1));
        g.rules.team_size = c.team_size;
        g.mode = c.mode;
        // royale sets up a battle-royale state, so the other modes swap in a classic one to keep
        // the mode and its state in step.
        if (c.mode != core::Mode::BattleRoyale) g.mode_state = core::ClassicState{};
        const Entity root = fresh.start(g);
        EXPECT_EQ(fresh.all<BrBar>().size(), c.bars);
        EXPECT_EQ(fresh.all<ItemsBox>().size(), c.bars);
        EXPECT_EQ(fresh.all<DeathFeed>().size(), c.bars);
        EXPECT_EQ(fresh.all<SpectateText>().size(), c.bars);
        EXPECT_EQ(fresh.all<DownedText>().size(), c.bars);
        EXPECT_EQ(fresh.all<TeamPanel>().size(), c.rows > 0 ? 1u : 0u);
        EXPECT_EQ(fresh.all<AllyTag>().size(), c.tags);
        EXPECT_EQ(fresh.all<AllyArrow>().size(), c.arrows);
        EXPECT_EQ(fresh.all<AllyArrowImage>().size(), c.arrows);
        // In the other modes the root must stay childless. The case ends here, since the checks
        // further down ask for exactly one of several widgets that do not exist.
        if (c.bars == 0) {
            EXPECT_TRUE(fresh.children(root).empty());
            continue;
        }
        std::vector<uint64_t> indices;
        for (const Entity r : fresh.all<TeamRow>())
            indices.push_back(fresh.world().get<TeamRow>(r)->index);
        // The indices are sorted first, so the check is that they run from 0 to rows - 1 without
        // gaps or repeats, whatever order the query returns the rows in.
        std::ranges::sort(indices);
        std::vector<uint64_t> want(c.rows);
        for (std::size_t i = 0; i < c.rows; ++i) want[i] = i;
        EXPECT_EQ(indices, want);
        // The top bar, the items box, the feed, the spectate and downed texts under the root.
        const auto top = fresh.children(root);
        // A fatal check, because top[4] is read just below. It asks for at least five, since in
        // teams the panel, tags and arrows hang under the same root.
        ASSERT_GE(top.size(), 5u);
        EXPECT_NE(fresh.world().get<BrBar>(top[0]), nullptr);
        EXPECT_NE(fresh.world().get<DownedText>(top[4]), nullptr);
        const Entity alive = fresh.one<AliveText>();
        EXPECT_EQ(fresh.world().get<ui::Node>(alive)->width, ui::Val::px(c.alive_width));
        EXPECT_FLOAT_EQ(fresh.world().get<ui::Text>(alive)->size, c.bar_text);
        EXPECT_FLOAT_EQ(fresh.world().get<ui::Text>(fresh.one<RadarText>())->size, c.bar_text);
        EXPECT_FLOAT_EQ(fresh.world().get<ui::Text>(fresh.child(fresh.one<DownedText>(), 0))->size,
                        c.downed_text);
        // In solo there are no tags, so the loop has nothing to visit and the table's 0 for the
        // small text is never compared.
        for (const Entity tag : fresh.all<AllyTag>()) {
            EXPECT_FLOAT_EQ(fresh.world().get<ui::Text>(fresh.child(tag, 0))->size, c.small_text);
        }
        // Hidden at the start: the breath meter, the texts at the bottom, the tags and arrows.
        EXPECT_FALSE(fresh.shown(fresh.one<BreathBox>()));
        EXPECT_FALSE(fresh.shown(fresh.one<SpectateText>()));
        EXPECT_FALSE(fresh.shown(fresh.one<DownedText>()));
    }
}

TEST_F(BrHudApp, TwoRootsInOneFrameGetATreeEach) {
    world().insert_resource(session::Match{teams_of(2), {0}});
    // The state change is only queued here and takes effect within the next step. Both roots are
    // spawned by hand before that step, because start would add just one and run a frame with it
    // alone.
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
    const Entity a = world().spawn(ui::Node{}, hud::HudFrame{}).id();
    const Entity b = world().spawn(ui::Node{}, hud::HudFrame{}).id();
    step();
    EXPECT_EQ(children(a).size(), 12u) << "five widgets, the panel, three tags, three arrows";
    EXPECT_EQ(children(b).size(), 12u);
    EXPECT_EQ(all<TeamRow>().size(), 4u);
    // The systems leave doubled widgets alone.
    EXPECT_EQ(text(all<AliveText>()[0]), "");
    // A second frame with the same roots must add nothing, so the count stays at one bar per root.
    step();
    EXPECT_EQ(all<BrBar>().size(), 2u) << "built once per root";
}

// Each half leaves out one of the two conditions: first a match is there but the state is still
// the menu, then the state is InMatch but the match is gone. A new root is spawned for the second
// half, so there is again one that has just arrived.
TEST_F(BrHudApp, NothingRunsOutsideTheMatchStateOrWithoutAMatch) {
    world().insert_resource(session::Match{teams_of(1), {0}});
    world().spawn(ui::Node{}, hud::HudFrame{});
    step();
    EXPECT_TRUE(all<BrBar>().empty()) << "still in the menu";
    world().remove_resource<session::Match>();
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
    world().spawn(ui::Node{}, hud::HudFrame{});
    step();
    EXPECT_TRUE(all<BrBar>().empty()) << "no match";
}

TEST_F(BrHudApp, TheTopBarFollowsTheMatch) {
    std::vector<core::PlayerState> players;
    // Slots 0 to 4 are alive and 5 to 7 dead, hence 5/8. At 60 ticks a second the shrink at tick
    // 700 is 11.67 s away and rounds up to 0:12, and the radar interval of 300 ticks reads 0:05.
    for (uint8_t i = 0; i < 8; ++i) players.push_back(at(2 + i, 3, i, i < 5));
    start(royale(players, 1, {{0, 0, 700, 900, 300, 0}}));
    EXPECT_EQ(text(one<AliveText>()), "ALIVE 5/8");
    EXPECT_EQ(text(one<GasText>()), "GAS IN 0:12");
    EXPECT_EQ(text(one<RadarText>()), "RADAR 0:05");
    // 150 of the 300 ticks to the next radar ping have passed, so the bar stands at half. The
    // language changes in the same step, which shows that the texts of a tree already built follow
    // the setting.
    game().tick = 150;
    world().resource_mut<settings::Settings>()->lang = texts::Language::Pt;
    step();
    EXPECT_EQ(text(one<AliveText>()), "VIVOS 5/8");
    EXPECT_EQ(world().get<ui::Node>(one<RadarFill>())->width, ui::Val::percent(50.0f));
}

TEST_F(BrHudApp, FiveEventsLeaveFourRowsThatLastFourSeconds) {
    start(teams_of(1));
    // The cause is gas in each case, so the lines differ only in the victim's name.
    const auto died = [](uint8_t victim) {
        return GameEvent::player_died(victim, {core::DeathCauseKind::Gas, 0});
    };
    step(0.5f, {died(1), died(2), died(3), died(4), died(5)});
    // The time is read after the step, so it is the clock of the frame in which the rows were
    // made; their age is counted from here.
    const float made = engine::secs_f32(world().resource<engine::RealTime>().elapsed);
    auto rows = children(one<DeathFeed>());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(all<DeathRow>().size(), 4u) << "the first row went in the frame it came";
    // The expected name is made by the functions the client has for it, so the check does not
    // depend on how slot 2 happens to be called. Slot 2 is the first row because slot 1's row was
    // pushed out.
    const std::string second =
        texts::player_display_name(texts::match_names(game()), texts::Language::En, 2);
    EXPECT_EQ(text(child(rows[0], 0)), second + " choked on the gas");
    EXPECT_NE(text(child(rows[3], 0)).find("choked on the gas"), std::string::npos);
    step(0.5f, {GameEvent::player_rescued(0, 6)});
    rows = children(one<DeathFeed>());
    ASSERT_EQ(rows.size(), 4u) << "the oldest gives way at once";
    // Only the last 11 characters, the length of "rescued you", are compared, which leaves the
    // rescuer's name out of it.
    EXPECT_EQ(text(child(rows[3], 0)).substr(text(child(rows[3], 0)).size() - 11), "rescued you");
    // The rescue step and these six make 7 x 0.5 = 3.5 s, and the next step reaches 4 s exactly.
    // The rows go only once they are older than that. The rescue's row came half a second later,
    // so it is the one left at the end.
    for (int i = 0; i < 6; ++i) step(0.5f);
    ASSERT_FLOAT_EQ(engine::secs_f32(world().resource<engine::RealTime>().elapsed) - made, 3.5f);
    step(0.5f);
    EXPECT_EQ(all<DeathRow>().size(), 4u) << "still there at exactly 4 s";
    step(1.0f / 60.0f);
    EXPECT_EQ(all<DeathRow>().size(), 1u) << "the frame's first four gone just after";
}

// Lists the sprites of the items row from left to right. The ids are found by trial: each image is
// held against the known icons, and the one it is not stale for is its sprite. Children without an
// image, the counters' numbers, are passed over, and an icon outside the list adds nothing.
std::vector<uint64_t> row_sprites(Harness& t) {
    std::vector<uint64_t> out;
    const auto& pages = t.world().resource<assets::GameAssets>();
    for (const Entity c : t.children(t.one<ItemsRow>())) {
        const auto* image = t.world().get<ui::ImageNode>(c);
        if (image == nullptr) continue;
        for (uint64_t sprite :
             {142u, 143u, 144u, 45u, 46u, 47u, 48u, 2406u, 2407u, 2408u, 2409u, 2410u})
            if (!assets::atlas_image_stale(pages, *image, sprite)) out.push_back(sprite);
    }
    return out;
}

TEST_F(BrHudApp, TheItemsRowRebuildsOnlyOnAChange) {
    core::PlayerState me = at(4, 4);
    // The row should hold the three counter icons 142 to 144, then 45, 46 and 48 for the three
    // items held.
    me.kick = me.glove = me.pierce = 1;
    me.bombs = 2;
    me.fire = 5;
    start(royale({me, at(9, 9)}));
    EXPECT_EQ(row_sprites(*this), (std::vector<uint64_t>{142, 143, 144, 45, 46, 48}));
    // Each counter is an icon followed by its number, so child 3 is the second counter's number,
    // here the fire of 5. The entity ids are kept because equal ids one frame later prove that
    // nothing was despawned and spawned anew.
    const auto first = children(one<ItemsRow>());
    EXPECT_EQ(text(first[3]), "5");
    step();
    EXPECT_EQ(children(one<ItemsRow>()), first) << "an equal frame spawns nothing";
    game().players[0].pierce = 0;
    game().players[0].powder = 1;
    step();
    EXPECT_EQ(row_sprites(*this), (std::vector<uint64_t>{142, 143, 144, 45, 46, 2410}));
    // With no item left, six children remain: three icons and three numbers. The fire is still 5,
    // but the curse makes the row show 1.
    game().players[0].kick = game().players[0].glove = game().players[0].powder = 0;
    game().players[0].curse = core::CurseKind::ShortFire;
    step();
    EXPECT_EQ(children(one<ItemsRow>()).size(), 6u) << "the three counters alone";
    EXPECT_EQ(text(children(one<ItemsRow>())[3]), "1") << "the short-fire curse shows range 1";
    // Nobody to show: the box goes; it comes back with the player.
    world().resource_mut<camera::Spectate>()->own = 7;
    step();
    EXPECT_FALSE(shown(one<ItemsBox>()));
    world().resource_mut<camera::Spectate>()->own = 0;
    step();
    EXPECT_TRUE(shown(one<ItemsBox>()));
}

TEST_F(BrHudApp, TheBreathMeterWhileShortOfBreath) {
    start(royale({at(4, 4), at(9, 9)}));
    struct Case {
        const char* name;
        uint16_t breath;
        bool alive;
        bool shown;
        float percent;
    };
    // A full breath is 7200, so 7199 gives 7199 / 7200 = 99.98611 %, just enough to show the
    // meter. Being alive is the second condition: a dead player short of breath gets no meter.
    const Case cases[] = {
        {"full: hidden", 7200, true, false, 100.0f},
        {"short by one: shown", 7199, true, true, 99.98611f},
        {"half", 3600, true, true, 50.0f},
        {"dead: hidden", 3600, false, false, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().players[0].breath = c.breath;
        game().players[0].alive = c.alive;
        step();
        EXPECT_EQ(shown(one<BreathBox>()), c.shown);
        const auto width = world().get<ui::Node>(one<BreathFillUi>())->width;
        EXPECT_NEAR(width.value, c.percent, 1e-3f);
    }
    // The last case left the player dead and the meter hidden, so this also shows that the label
    // follows the language while it cannot be seen.
    world().resource_mut<settings::Settings>()->lang = texts::Language::Es;
    step();
    EXPECT_EQ(text(child(one<BreathBox>(), 0)), "ALIENTO");
}

TEST_F(BrHudApp, TheDownedLabelFollowsTheOwnSlot) {
    // Both slots are local here, but the label belongs to slot 0 unless the match has an online
    // seat.
    start(royale({at(4, 4), at(9, 9)}), {0, 1});
    core::PlayerState& second = game().players[1];
    // A down cause makes a player downed, and the bleed ticks give the number: 901 / 60 = 15.02,
    // rounded up to 16. Slot 0 gets 61 ticks, which read 2, so the number tells which slot the
    // label is following.
    second.down_cause = core::DeathCauseKind::Flame;
    second.bleed_ticks = 901;
    step();
    EXPECT_FALSE(shown(one<DownedText>())) << "slot 1 of a local match is not followed";
    game().players[0].down_cause = core::DeathCauseKind::Gas;
    game().players[0].bleed_ticks = 61;
    step();
    EXPECT_TRUE(shown(one<DownedText>()));
    EXPECT_EQ(text(child(one<DownedText>(), 0)), "DOWN 2");
    world().resource_mut<session::Match>()->online = session::OnlineSeat{1};
    step();
    EXPECT_EQ(text(child(one<DownedText>(), 0)), "DOWN 16") << "online: the seat";
}

TEST_F(BrHudApp, TheSpectateTextAfterFiftyNineTicksRebuiltOnceASwitch) {
    // Slot 0 is dead and watches slot 1; slot 2 is there as a second target to switch to.
    start(royale({at(4, 4), at(9, 9), at(12, 12)}));
    game().players[0].alive = false;
    world().resource_mut<camera::Spectate>()->target = 1;
    for (uint16_t ticks : {0, 59}) {
        game().players[0].dead_ticks = ticks;
        step();
        EXPECT_FALSE(shown(one<SpectateText>())) << ticks;
    }
    // Sixty ticks, one second, after the death the text appears; at 59 it is still hidden.
    game().players[0].dead_ticks = 60;
    step();
    ASSERT_TRUE(shown(one<SpectateText>()));
    const auto built = children(one<SpectateText>());
    ASSERT_EQ(built.size(), 1u);
    step();
    EXPECT_EQ(children(one<SpectateText>()), built) << "left alone while nothing changes";
    world().resource_mut<camera::Spectate>()->target = 2;
    step();
    const auto rebuilt = children(one<SpectateText>());
    // Exactly one child means that the text for the old target was removed, not added to. The step
    // after it then shows that the rebuild happens once for a switch and not in each later frame.
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_NE(rebuilt, built);
    step();
    EXPECT_EQ(children(one<SpectateText>()), rebuilt);
    // The player is still dead and the target is unchanged, so only the end of the match can hide
    // the text.
    game().phase = core::MatchPhase::match_over(core::OptSlot::some(2));
    step();
    EXPECT_FALSE(shown(one<SpectateText>())) << "hidden once the match is over";
}

TEST_F(BrHudApp, ArrowsTagsAndRowsOfATeam) {
    // Teams of four: slot 0 viewed at the view's middle, slot 1 straight right out of view,
    // slots 2 and 3 on one spot in view, slot 4 in another team.
    GameState g = royale({at(7, 6), at(30, 6), at(3, 8), at(3, 8), at(8, 7, 1)}, 4);
    // Slot 3 is downed with 901 ticks left, so its team row must read 16 while it still gets a tag
    // like slot 2.
    g.players[3].down_cause = core::DeathCauseKind::Gas;
    g.players[3].bleed_ticks = 901;
    start(g);
    const auto arrows = all<AllyArrow>();
    std::size_t shown_arrows = 0;
    for (const Entity a : arrows) shown_arrows += shown(a) ? 1 : 0;
    ASSERT_EQ(shown_arrows, 1u);
    // The arrow's point on the view's edge is (225, 128); the node's corner lies 13 left of it and
    // 6 above.
    const Entity arrow = arrows[0];
    EXPECT_EQ(world().get<ui::Node>(arrow)->left, ui::Val::px(212.0f));
    EXPECT_EQ(world().get<ui::Node>(arrow)->top, ui::Val::px(122.0f));
    // The direction to the right is angle 0, and the image is turned a quarter turn more than
    // that. The label is the distance in cells, 30 - 7 = 23.
    EXPECT_NEAR(world().get<ui::UiTransform>(child(arrow, 0))->rotation,
                std::numbers::pi_v<float> / 2, 1e-6f);
    EXPECT_EQ(text(child(arrow, 1)), "23");
    std::size_t shown_tags = 0;
    for (const Entity t : all<AllyTag>()) shown_tags += shown(t) ? 1 : 0;
    // Slots 2 and 3 have a tag each. Slot 1 is out of view and has the arrow instead, and slot 4
    // belongs to the other team.
    EXPECT_EQ(shown_tags, 2u);
    std::vector<std::string> states;
    for (const Entity r : all<TeamRow>()) {
        // The row is picked by its index and not by its place in the query; its third child is the
        // state text.
        if (world().get<TeamRow>(r)->index == 3) states.push_back(text(child(r, 2)));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"DOWN 16"}));
}

TEST_F(BrHudApp, MoreTeammatesOutOfViewThanArrows) {
    // Teams of five: four teammates far to the right, 13 to 43 cells away.
    start(royale({at(7, 6), at(50, 6), at(20, 6), at(40, 6), at(30, 6)}, 5));
    // In slot order the distances are 43, 13, 33 and 23. The three arrows must take them sorted by
    // distance, so it is slot 1, at 43, that goes without.
    std::vector<std::string> shown_labels;
    for (const Entity a : all<AllyArrow>())
        if (shown(a)) shown_labels.push_back(text(child(a, 1)));
    EXPECT_EQ(shown_labels, (std::vector<std::string>{"13", "23", "33"}))
        << "the nearest three, the farthest without";
}

}  // namespace
}  // namespace dunavrel_client::br_hud
