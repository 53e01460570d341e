// The world marks in a headless app: the 257 marks spawned hidden on entering a match, the bars,
// ally marks and "you" marker over the players frame by frame, the viewed player's team after a
// death, and the pools of dashes and arrows that grow, hide the spare pieces and replace what
// someone else despawned.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/br_world/br_world.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/royale_app.hpp"
#include "client/tests/support/royale_game.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::br_world {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;
using core::GameState;
using engine::Entity;
using engine::render::LinearColor;
using engine::transform::Transform;
using engine::transform::Visibility;
using testing::at;
using testing::royale;

// The world marks' systems in the overlays' headless app.
struct Harness : testing::RoyaleApp {
    Harness() {
        app.add_plugins<&plugin>();
        app.update();
    }
    // Slot 0 is the local human unless a test passes another list; an empty list means nobody
    // plays here. The marks can be read as soon as this returns, after one frame on the new game.
    void start(GameState game, std::vector<uint8_t> local = {0}) {
        enter_match(std::move(game), std::move(local));
        step();
    }
    void step() { frame(std::chrono::nanoseconds(16'666'667)); }
    // Looks for the mark whose player field equals the slot. With no match it returns a default
    // Entity, which where() and sprite() would look up and dereference, so ask only for slots that
    // have a mark.
    template <class Marker>
    Entity of(uint64_t slot) {
        Entity found{};
        world().query<const Marker>().each([&](Entity e, const Marker& m) {
            if (m.player == slot) found = e;
        });
        return found;
    }
    template <class Marker>
    std::size_t shown() {
        std::size_t n = 0;
        for (Entity e : all<Marker>()) n += visible(e) ? 1 : 0;
        return n;
    }
    bool visible(Entity e) { return *world().get<Visibility>(e) != Visibility::Hidden; }
    engine::render::Vec3 where(Entity e) { return world().get<Transform>(e)->translation; }
    const sprites::Sprite& sprite(Entity e) { return *world().get<sprites::Sprite>(e); }
};
struct BrWorldApp : Harness, ::testing::Test {};

TEST_F(BrWorldApp, TheMarksAreSpawnedHiddenOnceInEveryMode) {
    GameState classic = royale({at(2, 2)});
    classic.mode = core::Mode::Classic;
    classic.mode_state = core::ClassicState{};
    start(classic);
    std::size_t spawned = 0, hidden = 0;
    // The marker type appears in no argument and cannot be deduced, so the calls below spell out
    // operator() with the type.
    const auto count = [&]<class M>() {
        for (Entity e : all<M>()) {
            ++spawned;
            hidden += visible(e) ? 0 : 1;
        }
    };
    count.operator()<BreathBack>();
    count.operator()<BreathFill>();
    count.operator()<AllyBack>();
    count.operator()<AllyMark>();
    count.operator()<BleedBack>();
    count.operator()<BleedFill>();
    count.operator()<RescueBack>();
    count.operator()<RescueFill>();
    count.operator()<YouMarker>();
    EXPECT_EQ(spawned, MARKER_ENTITIES);
    EXPECT_EQ(hidden, MARKER_ENTITIES);
    // Slot 3 has a mark although the game has one player: marks are made per slot, not per player
    // present. The angle is 45 degrees.
    EXPECT_FLOAT_EQ(world().get<Transform>(of<AllyMark>(3))->rotation,
                    std::numbers::pi_v<float> / 4.0f);
    // Leaving the match takes them away.
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    // The new state is only queued above; this frame makes the change and removes the marks.
    step();
    EXPECT_TRUE(all<AllyMark>().empty());
    EXPECT_TRUE(all<YouMarker>().empty());
}

TEST_F(BrWorldApp, ADownedTeammateWithItsBars) {
    // Players 0 and 1 share team 0 and player 2 is in team 1. Slot 0 is the viewed player, so only
    // the mark of slot 1 should appear.
    GameState game = royale({at(2, 2, 0), at(4, 3, 0), at(6, 3, 1)}, 2);
    game.steps = 20;  // the bob is up
    game.players[1].down_cause = core::DeathCauseKind::Flame;
    // 450 of 900 bleed ticks and 3600 of 7200 breath are halves, and 60 rescue ticks also fill
    // half, so the fills come out 5 wide in a bar of 10.
    game.players[1].bleed_ticks = 450;
    game.players[1].rescue_ticks = 60;
    game.players[1].breath = 3600;
    start(game);
    // Player 1 stands at world (72, -56).
    const Entity mark = of<AllyMark>(1);
    ASSERT_TRUE(visible(mark));
    // Cell (4, 3) has its centre at x = 4 * 16 + 8 = 72 and y = -(3 * 16 + 8) = -56, as world y
    // grows upward. The lift of 41 is 40 for a downed player plus 1 for the bob.
    EXPECT_EQ(where(mark), (engine::render::Vec3{72.0f, -56.0f + 41.0f, 21.53f}));
    EXPECT_EQ(sprite(mark).color, LinearColor::srgb(0.84f, 0.25f, 0.25f));
    EXPECT_TRUE(visible(of<AllyBack>(1)));
    EXPECT_EQ(shown<AllyMark>(), 1u) << "not over the viewed player nor the other team";
    const Entity bleed = of<BleedFill>(1);
    ASSERT_TRUE(visible(bleed));
    EXPECT_EQ(sprite(bleed).custom_size, (engine::render::Vec2{5.0f, 2.0f}));
    // The bar's left edge is 72 - 5 = 67, and a fill 5 wide starting there has its centre at 69.5.
    // The breath, bleed and rescue fills stack at heights 24, 29 and 34.
    EXPECT_EQ(where(bleed), (engine::render::Vec3{69.5f, -56.0f + 29.0f, 21.51f}));
    EXPECT_EQ(where(of<RescueFill>(1)), (engine::render::Vec3{69.5f, -56.0f + 34.0f, 21.51f}));
    EXPECT_EQ(where(of<BreathFill>(1)), (engine::render::Vec3{69.5f, -56.0f + 24.0f, 21.51f}));
    EXPECT_EQ(shown<BleedBack>(), 1u);
    EXPECT_EQ(shown<BreathBack>(), 1u);
    // The "you" marker over slot 0.
    const Entity you = all<YouMarker>().at(0);
    ASSERT_TRUE(visible(you));
    EXPECT_EQ(where(you), (engine::render::Vec3{40.0f, -40.0f + 29.0f, 21.5f}));
    // Rescued: the bars go, and a hidden mark stays where it was.
    game = this->game();
    // The local variable game hides the method of that name, so this-> is what reaches the match
    // that the systems read.
    this->game().players[1].down_cause = core::DeathCauseKind::None;
    this->game().players[1].rescue_ticks = 0;
    step();
    EXPECT_FALSE(visible(bleed));
    EXPECT_FALSE(visible(of<RescueBack>(1)));
    // The fill was hidden without being moved. The ally mark still follows its player: upright
    // again, it drops from 40 + 1 to 28 + 1.
    EXPECT_EQ(where(bleed).x, 69.5f);
    EXPECT_EQ(where(mark).y, -56.0f + 29.0f);
}

TEST_F(BrWorldApp, TheMarksFollowTheSpectatedTeamOnlyAfterSixtyTicks) {
    // Player 0 is dead with player 1 as teammate; players 2 and 3 form the other team. A visible
    // mark over 1 therefore means the own team is viewed, and one over 3 the team of the spectated
    // player 2.
    GameState game = royale({at(2, 2, 0, false), at(4, 3, 0), at(6, 3, 1), at(8, 3, 1)}, 2);
    game.players[0].dead_ticks = 59;
    start(game);
    world().resource_mut<camera::Spectate>()->target = 2;
    step();
    EXPECT_TRUE(visible(of<AllyMark>(1))) << "59 ticks: still the own team";
    EXPECT_FALSE(visible(of<AllyMark>(3)));
    this->game().players[0].dead_ticks = 60;
    step();
    EXPECT_FALSE(visible(of<AllyMark>(1)));
    EXPECT_TRUE(visible(of<AllyMark>(3))) << "60 ticks: the followed player's team";
    EXPECT_FALSE(visible(all<YouMarker>().at(0))) << "the own player is dead";
}

TEST_F(BrWorldApp, NoYouMarkerWithoutAHumanHereOrOutsideABattleRoyale) {
    start(royale({at(2, 2), at(4, 4)}), {});
    EXPECT_FALSE(visible(all<YouMarker>().at(0)));
    world().resource_mut<session::Match>()->local_players = {0};
    step();
    EXPECT_TRUE(visible(all<YouMarker>().at(0)));
    game().mode = core::Mode::Classic;
    game().mode_state = core::ClassicState{};
    step();
    EXPECT_FALSE(visible(all<YouMarker>().at(0)));
    // A second marker: the system leaves both alone.
    world().spawn(sprites::Sprite{}, Transform{}, Visibility::Visible, YouMarker{});
    game() = royale({at(2, 2), at(4, 4)});
    step();
    EXPECT_FALSE(visible(all<YouMarker>().at(0)));
}

TEST_F(BrWorldApp, AnEscapeLevelShowsBreathBars) {
    const auto run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    std::optional<GameState> level =
        core::start_campaign_level(core::program_campaign(), run, "3b-8", 1, 0, 1);
    ASSERT_TRUE(level);
    // A quarter of the full 7200 gives a fill 10 * 1800 / 7200 = 2.5 wide.
    level->players[0].breath = 1800;
    start(*level);
    const Entity fill = of<BreathFill>(0);
    ASSERT_TRUE(visible(fill));
    EXPECT_EQ(sprite(fill).custom_size, (engine::render::Vec2{2.5f, 1.0f}));
    EXPECT_FALSE(visible(all<YouMarker>().at(0))) << "the marker is the battle royale's";
    // A level without the escape: no bars.
    std::optional<GameState> plain =
        core::start_campaign_level(core::program_campaign(), run, "falso-coracao", 1, 0, 1);
    ASSERT_TRUE(plain);
    plain->players[0].breath = 1800;
    game() = *plain;
    step();
    EXPECT_FALSE(visible(fill));
}

// Positions count 256 units to a cell, and the 128 puts the stick at the cell's centre: column 17
// gives 17 * 256 + 128 = 4480. For a sliding stick, variant 2 is the direction left.
core::Dynamite kicked_left(int32_t col, int32_t row) {
    core::Dynamite d;
    d.x = col * 256 + 128;
    d.y = row * 256 + 128;
    d.kind = core::DynamiteKind::Sliding;
    d.variant = 2;
    return d;
}

TEST_F(BrWorldApp, ArrowPoolGrowsHidesTheSpareAndReplacesWhatIsGone) {
    start(royale({at(7, 6)}));
    std::vector<core::Dynamite> five;
    for (int32_t r = 0; r < 5; ++r) five.push_back(kicked_left(17, 2 + r));
    game().dynamite = five;
    step();  // spawned this frame, placed from the next
    step();
    ASSERT_EQ(all<EdgeArrow>().size(), 5u);
    // A copy, because the pool changes later and the old handles are still needed to check and
    // despawn single arrows.
    const std::vector<Entity> pool = world().resource<ArrowPool>().entities;
    const Entity first = pool[0];
    EXPECT_TRUE(visible(first));
    EXPECT_EQ(where(first), (engine::render::Vec3{14 * 16 + 8.0f, -(2 * 16 + 8.0f), 21.8f}));
    EXPECT_FLOAT_EQ(world().get<Transform>(first)->rotation, std::numbers::pi_v<float>);
    game().dynamite.resize(3);
    step();
    EXPECT_EQ(all<EdgeArrow>().size(), 5u);
    // Arrows are used from the front of the pool: three sticks take indices 0 to 2, and the rest
    // are hidden but kept.
    EXPECT_FALSE(visible(pool[3]));
    EXPECT_FALSE(visible(pool[4]));
    EXPECT_TRUE(visible(pool[2]));
    // The blink: steps 6-11 hide them all.
    game().steps = 6;
    step();
    EXPECT_FALSE(visible(pool[0]));
    game().steps = 12;
    step();
    EXPECT_TRUE(visible(pool[0]));
    // Someone else despawns a pooled arrow: it leaves the pool and a new one takes its place.
    world().despawn(pool[1]);
    step();
    step();
    const std::vector<Entity>& now = world().resource<ArrowPool>().entities;
    // Four arrows remain and three are needed, so none is spawned yet; that happens when five
    // sticks are back below.
    EXPECT_EQ(now.size(), 4u) << "three needed, the spare ones kept";
    EXPECT_EQ(all<EdgeArrow>().size(), 4u);
    game().dynamite = five;
    step();
    step();
    EXPECT_EQ(all<EdgeArrow>().size(), 5u);
    EXPECT_EQ(shown<EdgeArrow>(), 5u);
}

TEST_F(BrWorldApp, ZoneDashesOutlineTheNextZoneInView) {
    GameState game = royale({at(7, 6)}, 1, {{0, 0, 100, 200, 0, 1}});
    // Rectangles are x, y, width and height in cells, and the second is the next zone of the first
    // phase. A zone of 3 by 3 has 2 * (3 + 3) = 12 dashes. std::get throws unless the game holds a
    // battle royale's state.
    std::get<core::BattleRoyaleState>(game.mode_state).zone_rects = {{0, 0, 63, 63}, {2, 2, 3, 3}};
    start(game);
    step();
    EXPECT_EQ(all<ZoneDash>().size(), 12u);
    EXPECT_EQ(shown<ZoneDash>(), 12u);
    const Entity d = world().resource<DashPool>().entities.at(0);
    // The top dash of cell (2, 2): x is 2 * 16 + 8 = 40, and y lies 1 below the cell's top at -32,
    // as the dash is 2 thick and drawn inside the zone.
    EXPECT_EQ(where(d), (engine::render::Vec3{40.0f, -33.0f, 21.3f}));
    EXPECT_EQ(sprite(d).custom_size, (engine::render::Vec2{8.0f, 2.0f}));
    EXPECT_GE(sprite(d).color.a, 0.55f);
    this->game().tick = 200;  // the last phase is over: no next zone
    step();
    EXPECT_EQ(all<ZoneDash>().size(), 12u);
    EXPECT_EQ(shown<ZoneDash>(), 0u);
}

}  // namespace
}  // namespace dunavrel_client::br_world
