// The render module through a headless app: the shared resources, the pools, the chain's run
// conditions, and the tile, paint and gas layers over a match record placed by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;

// The atlas pages' stores and the assets, without a renderer.
void load_assets(engine::World& world) {
    // Both stores go in before start_game_assets runs, the same order ChainApp keeps.
    world.init_resource<engine::render::Assets<engine::render::Image>>();
    world.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    assets::start_game_assets(world);
}
using engine::transform::Transform;
using engine::transform::Visibility;

// gtest builds a new fixture for each test, so neither match nor clock carries over. Unlike
// ChainApp, this one inserts no camera::View and no FrameEvents: a test that checks positions puts
// in its own view, as play() does.
struct RenderApp : ::testing::Test {
    RenderApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        load_assets(app.world());
        app.update();  // the first frame enters the initial state
    }
    engine::World& world() { return app.world(); }
    // Sets up a match from a fixed seed of 5 with player 0 as the only local one. The state is
    // only requested through NextState; the update at the end carries it out, so the pools exist
    // when this returns. The match record goes in before that frame, because the chain runs only
    // while there is one.
    void start(core::Mode mode, uint8_t players = 2) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = players;
        world().insert_resource(session::Match{core::new_game(setup, 5), {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    // Plays `game` from the next frame on, the view at the arena's corner.
    void play(core::GameState game) {
        // A fresh view makes slot and cell numbers agree, so that at<Marker>(c, r) is the tile of
        // cell (c, r). start() leaves this to the test.
        world().insert_resource(camera::View{});
        world().insert_resource(session::Match{std::move(game), {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    void put(int32_t c, int32_t r, core::Cell cell) {
        game().cells[core::cell_index(c, r, game().width)] = cell;
    }
    // The app's own clock, read after an update, so that an expected value uses the same time as
    // the frame just drawn.
    float now() { return engine::secs_f32(world().resource<engine::RealTime>().elapsed); }
    template <class Marker>
    const Transform& placed(int32_t c, int32_t r) {
        // The slot must exist in the pool: at() gives a default entity when nothing matches, and
        // the pointer is read without a check.
        return *world().get<Transform>(at<Marker>(c, r));
    }
    template <class Marker>
    bool shown(int32_t c, int32_t r) {
        // Compares with Inherited exactly, whereas ChainApp's shown() accepts whatever is not
        // Hidden.
        return *world().get<Visibility>(at<Marker>(c, r)) == Visibility::Inherited;
    }
    template <class Marker>
    size_t count() {
        size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    // The entity of a pool layer at a slot.
    template <class Marker>
    engine::Entity at(int32_t dx, int32_t dy) {
        // Walks every slot of the layer. With no match the default entity comes back; with
        // duplicates the last one visited would win, so this relies on each slot occurring once
        // per layer, which the pool test checks for the gas puffs.
        engine::Entity found{};
        world().query<const Slot>().template with<Marker>().each(
            [&](engine::Entity e, const Slot& s) {
                if (s.dx == dx && s.dy == dy) found = e;
            });
        return found;
    }
    engine::App app;
};

TEST_F(RenderApp, ThePluginKeepsResourcesAlreadyThere) {
    engine::App again;
    CellAnims anims;
    // An entry put in before the plugin is added. If the plugin inserted its own CellAnims over
    // it, the size below would be 0; resources that were not there, such as BombSprites, must
    // still appear.
    anims.wall_drops[CellKey{1, 2}] = 3.0f;
    again.insert_resource(anims);
    again.add_plugins<&engine::headless_plugins, &plugin>();
    EXPECT_EQ(again.world().resource<CellAnims>().wall_drops.size(), 1u);
    EXPECT_TRUE(again.world().contains_resource<BombSprites>());
    EXPECT_EQ(again.world().resource<PlayerMoods>().pleased_until[31], NEVER);
}

TEST_F(RenderApp, EnteringAMatchSpawnsEveryPool) {
    start(core::Mode::Classic);
    EXPECT_EQ(count<FloorTile>(), 800u);
    EXPECT_EQ(count<ShadowTile>(), 800u);
    EXPECT_EQ(count<OverlayTile>(), 800u);
    EXPECT_EQ(count<BlobTile>(), 800u);
    EXPECT_EQ(count<FlameTile>(), 800u);
    EXPECT_EQ(count<GasTile>(), 800u);
    EXPECT_EQ(count<GasPuffTile>(), 800u);
    EXPECT_EQ(count<WarnTile>(), 800u);
    EXPECT_EQ(count<PaintTile>(), 195u);
    // Only the sum is fixed: 352 is 11 layers times 32. An entity moved from one of these layers
    // to another would not show here.
    EXPECT_EQ(count<PlayerSprite>() + count<RaceBack>() + count<RaceOutfit>() + count<RaceFace>() +
                  count<RaceHat>() + count<PlayerShadow>() + count<PlayerRing>() +
                  count<RollerIcon>() + count<RespawnMarker>() + count<BagSprite>() +
                  count<CrackSprite>(),
              352u);
    EXPECT_EQ(count<Celebration>(), 1u);
    EXPECT_EQ(count<DustSprite>(), 4u);
    size_t scoped = 0;
    world().query<const engine::DespawnOnExit<AppState>>().each(
        [&](const engine::DespawnOnExit<AppState>&) { ++scoped; });
    // The despawn markers come to 6952: 8 pools of 800, 195 paint tiles (15 x 13 cells), 352
    // player-layer entities, 1 celebration and 4 dust sprites. One child per paint tile brings the
    // total to 7147. A new layer changes this number as well as its own count.
    EXPECT_EQ(scoped + 195u, 7147u);  // the paint tiles' children go with their parents
    // Every slot once per layer.
    std::vector<int> seen(POOL_COLS * POOL_ROWS, 0);
    // Counting the entries equal to 1 catches both a missing slot (0) and a doubled one (2), which
    // the plain count of 800 could not tell apart.
    world().query<const Slot>().with<GasPuffTile>().each(
        [&](const Slot& s) { ++seen[s.dy * POOL_COLS + s.dx]; });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), POOL_COLS * POOL_ROWS);
    // Leaving despawns them and resets the bookkeeping.
    world().resource_mut<CellAnims>()->wall_drops[CellKey{0, 0}] = 1.0f;
    // The wall drop written just above gives the exit something to clear; without it the last
    // check would hold even if nothing were reset.
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    app.update();
    EXPECT_EQ(count<FloorTile>(), 0u);
    EXPECT_EQ(count<PaintTile>(), 0u);
    EXPECT_TRUE(world().resource<CellAnims>().wall_drops.empty());
}

TEST_F(RenderApp, PaintTilesTakeTheirVariantAndMirror) {
    start(core::Mode::Paint);
    const auto& a = world().resource<assets::GameAssets>();
    world().query<const PaintTile, const Sprite>().each([&](const PaintTile& t, const Sprite& s) {
        // Only three tiles are checked, and 0 marks the ones to skip. Mirroring is expected where
        // col + row is 1, so (1, 0) and (0, 1) are flipped and (0, 0) is not.
        const uint64_t want = t.col == 1 && t.row == 0   ? assets::PAINT_SPLATS[1]
                              : t.col == 0 && t.row == 1 ? assets::PAINT_SPLATS[2]
                              : t.col == 0 && t.row == 0 ? assets::PAINT_SPLATS[0]
                                                         : 0;
        if (want == 0) return;
        EXPECT_EQ(s.atlas->index, assets::atlas_sprite(a, want).atlas->index);
        EXPECT_EQ(s.flip_x, t.col + t.row == 1);
    });
}

TEST_F(RenderApp, NothingOfTheChainRunsWithoutAMatch) {
    start(core::Mode::Classic);
    const float placed = world().get<Transform>(at<FloorTile>(2, 1))->translation.x;
    world().remove_resource<session::Match>();
    // The view has to change too: with the old scroll, a chain that still ran would write the same
    // x again and the test could not notice.
    camera::View moved;
    moved.scroll = {-24.0f, -8.0f};
    world().insert_resource(moved);
    // The tiles stay where the last run put them: the chain does not run.
    app.update();
    EXPECT_EQ(world().get<Transform>(at<FloorTile>(2, 1))->translation.x, placed);
}

TEST_F(RenderApp, FloorSlotsMapToCellsUnderTheView) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    // With 16 units to a cell, a scroll of (-24, -8) starts the pool at cell (-2, -1). Slot (0, 0)
    // is then outside the arena and hidden, and slot (2, 1) is cell (0, 0): x is its middle, 8,
    // and y its lower edge, -16, as y grows upwards.
    world().resource_mut<camera::View>()->scroll = {-24.0f, -8.0f};
    app.update();
    EXPECT_EQ(*world().get<Visibility>(at<FloorTile>(0, 0)), Visibility::Hidden);
    const Transform* t = world().get<Transform>(at<FloorTile>(2, 1));
    EXPECT_EQ(t->translation.x, 8.0f);
    EXPECT_EQ(t->translation.y, -16.0f);
    EXPECT_EQ(t->translation.z, 0.0f);
    // The checker: (1, 1) darker than (1, 0).
    const auto b = [&](int32_t c, int32_t r) {
        // Takes a cell and adds the offset of 2 columns and 1 row that this scroll puts between
        // cells and slots.
        return world().get<Sprite>(at<FloorTile>(c + 2, r + 1))->color;
    };
    EXPECT_EQ(b(1, 0), engine::render::LinearColor::srgb(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(b(1, 1), engine::render::LinearColor::srgb(0.93f, 0.93f, 0.93f));
}

TEST_F(RenderApp, FlamesShowTheirPieceAndStage) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    // A reference into the live match record, so setting burn to 0 further down reaches the same
    // flame without another lookup.
    core::Flame& flame = game().flames[core::cell_index(3, 1, game().width)];
    flame.burn = 40;
    flame.shape = 4 | 8;  // a horizontal arm
    app.update();
    const engine::Entity e = at<FlameTile>(3, 1);
    EXPECT_EQ(*world().get<Visibility>(e), Visibility::Inherited);
    const auto& a = world().resource<assets::GameAssets>();
    EXPECT_EQ(world().get<Sprite>(e)->atlas->index,
              assets::atlas_sprite(a, assets::FLAMES[1]).atlas->index);
    // The shape bits stay set; burn alone at 0 is enough to hide the tile.
    flame.burn = 0;
    app.update();
    EXPECT_EQ(*world().get<Visibility>(e), Visibility::Hidden);
}

TEST_F(RenderApp, PaintShowsTheTeamColourAndPops) {
    start(core::Mode::Paint);
    auto& paint = std::get<core::PaintState>(game().mode_state);
    paint.painted_cells[0] = {1, 5};  // team 5 paints as team 3
    app.update();
    // Paint tiles are found by their own col and row, not by a pool slot, so this test needs no
    // view. Entry 0 of painted_cells is cell (0, 0).
    world().query<const PaintTile, const Sprite, const Transform, const Visibility>().each(
        [&](const PaintTile& t, const Sprite& s, const Transform& tr, const Visibility& v) {
            if (t.col != 0 || t.row != 0) return;
            EXPECT_TRUE(t.painted);
            EXPECT_EQ(v, Visibility::Inherited);
            EXPECT_EQ(s.color, engine::render::LinearColor::srgb(0.76f, 0.12f, 0.96f, 0.82f));
            EXPECT_FLOAT_EQ(tr.scale.x, 1.28f);
        });
    for (int i = 0; i < 10; ++i) app.update();  // 10 frames of 1/60 s: past 0.14 s
    world().query<const PaintTile, const Transform>().each(
        [&](const PaintTile& t, const Transform& tr) {
            if (t.col == 0 && t.row == 0) {
                EXPECT_FLOAT_EQ(tr.scale.x, 1.0f);
            }
        });
}

TEST_F(RenderApp, GasEdgesCornersAndPuffsAroundTheZone) {
    world().insert_resource(camera::View{});
    start(core::Mode::BattleRoyale, 4);
    const core::ZoneRect z = core::zone_rect_at(game(), game().tick);
    auto& br = std::get<core::BattleRoyaleState>(game().mode_state);
    // A zone one cell inside the arena's edge shows edges and corners around it.
    br.zone_rects = {core::ZoneRect{3, 3, 5, 4}};
    br.zone_phases.clear();
    // Read back through zone_rect_at, so the expectations follow the rectangle the core reports
    // for this tick and not the literal above.
    const core::ZoneRect zone = core::zone_rect_at(game(), game().tick);
    (void)z;
    app.update();
    const auto rot = [&](int32_t c, int32_t r) {
        return world().get<Transform>(at<GasTile>(c, r))->rotation;
    };
    const auto shown = [&](auto e) { return *world().get<Visibility>(e) == Visibility::Inherited; };
    const float q = std::numbers::pi_v<float> / 2.0f;
    // x1 and y1 are the last cells inside the zone, hence the - 1: a zone at x 3 with width 5 ends
    // at column 7, and its right edge piece sits at column 8.
    const int32_t x0 = zone.x, y0 = zone.y, x1 = zone.x + zone.w - 1, y1 = zone.y + zone.h - 1;
    // The checks below look at x0 - 1 and y0 - 1, and there is no slot with a negative number.
    ASSERT_GE(x0, 1);
    ASSERT_GE(y0, 1);
    EXPECT_FALSE(shown(at<GasTile>(x0, y0)));
    EXPECT_TRUE(shown(at<GasTile>(x0 - 1, y0)));
    // The angles fit one edge piece drawn for the left side and turned: a positive quarter is
    // counterclockwise and takes left to bottom, a negative one takes it to the top, and a half
    // turn to the right. The corners follow the same rule, starting from the upper left.
    EXPECT_EQ(rot(x0 - 1, y0), 0.0f);       // left edge
    EXPECT_EQ(rot(x1 + 1, y0), 2 * q);      // right edge
    EXPECT_EQ(rot(x0, y0 - 1), -q);         // top edge
    EXPECT_EQ(rot(x0, y1 + 1), q);          // bottom edge
    EXPECT_EQ(rot(x0 - 1, y1 + 1), q);      // lower-left corner
    EXPECT_EQ(rot(x1 + 1, y0 - 1), -q);     // upper-right corner
    EXPECT_EQ(rot(x1 + 1, y1 + 1), 2 * q);  // lower-right corner
    // Puffs only two cells or more into the gas.
    world().query<const Slot, const Visibility>().with<GasPuffTile>().each(
        [&](const Slot& s, const Visibility& v) {
            if (v != Visibility::Inherited) return;
            const int32_t d =
                std::max(std::max(x0 - s.dx, s.dx - x1), std::max(y0 - s.dy, s.dy - y1));
            // d is how many cells the slot lies outside the zone, by the larger of the two axes;
            // inside it is 0 or less. For a zone over columns 3 to 7 and rows 3 to 6, slot (1, 4)
            // gives 2 and may carry a puff, while slot (2, 4) gives 1 and may not. Slots stand for
            // cells here because the view is at the corner.
            EXPECT_GE(d, 2) << s.dx << "," << s.dy;
            EXPECT_EQ(cell_hash(s.dx, s.dy) % 3, 0u);
        });
    // An empty zone fills the arena with deep gas, unturned.
    br.zone_rects = {core::ZoneRect{3, 3, 0, 0}};
    app.update();
    // Cell (5, 5) was inside the zone before, so its gas can only come from the emptied rectangle.
    EXPECT_TRUE(shown(at<GasTile>(5, 5)));
    EXPECT_EQ(rot(2, 3), 0.0f);
    const auto& a = world().resource<assets::GameAssets>();
    const auto idx = world().get<Sprite>(at<GasTile>(5, 5))->atlas->index;
    bool deep = false;
    // Any of the four deep variants will do; which one a cell gets is not fixed by this test.
    for (uint32_t k = 0; k < 4; ++k)
        deep = deep || idx == assets::atlas_sprite(a, assets::DEEP_GAS[k]).atlas->index;
    EXPECT_TRUE(deep);
}

TEST_F(RenderApp, OutsideBattleRoyaleNoGasShows) {
    start(core::Mode::Classic);
    app.update();
    // The gas pools are spawned in Classic too, so the layers have to keep every tile hidden; it
    // is not enough that they draw nothing new.
    size_t shown = 0;
    world().query<const Visibility>().with<GasTile>().each([&](const Visibility& v) {
        if (v != Visibility::Hidden) ++shown;
    });
    world().query<const Visibility>().with<GasPuffTile>().each([&](const Visibility& v) {
        if (v != Visibility::Hidden) ++shown;
    });
    EXPECT_EQ(shown, 0u);
}

TEST_F(RenderApp, AnItemPopsAndHopsOnItsCellFromTheFirstFrameThatDrawsIt) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    put(3, 1, core::Cell::item(static_cast<core::ItemKind>(2)));
    const float base = -32.0f;  // the lower edge of row 1
    // Height of the idle bob: the sine moves it between 6 and 8 units, rounded to quarters. The
    // phase of 10 belongs to this cell. It is a lambda because the time moves on with every
    // update.
    const auto bob = [&] {
        return std::round(4.0f * (std::sin(9.0f + 1.0f + 3.0f * now()) + 1.0f)) / 4.0f + 6.0f;
    };
    app.update();
    EXPECT_TRUE(shown<OverlayTile>(3, 1));
    EXPECT_TRUE(shown<BlobTile>(3, 1));  // the shadow at full size from the first frame
    EXPECT_NEAR(placed<OverlayTile>(3, 1).scale.x, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(placed<OverlayTile>(3, 1).translation.y, base + bob());
    for (int i = 0; i < 9; ++i) app.update();  // 0.15 s on: the overshoot and the top of the hop
    EXPECT_NEAR(placed<OverlayTile>(3, 1).scale.x, 1.215f, 0.002f);
    EXPECT_NEAR(placed<OverlayTile>(3, 1).translation.y, base + bob() + 8.0f, 0.01f);
    for (int i = 0; i < 9; ++i) app.update();
    EXPECT_FLOAT_EQ(placed<OverlayTile>(3, 1).scale.x, 1.0f);
    EXPECT_FLOAT_EQ(placed<OverlayTile>(3, 1).translation.y, base + bob());
    // Picked up for one frame and dropped again: it pops anew.
    put(3, 1, core::Cell::floor());
    // This frame is what makes the pop start again: the layer has to see the cell empty once. With
    // both changes made before a single update, it would find the same item as before.
    app.update();
    EXPECT_FALSE(shown<OverlayTile>(3, 1));
    EXPECT_FALSE(shown<BlobTile>(3, 1));
    put(3, 1, core::Cell::item(static_cast<core::ItemKind>(2)));
    app.update();
    EXPECT_NEAR(placed<OverlayTile>(3, 1).scale.x, 0.05f, 1e-6f);
}

TEST_F(RenderApp, AWallDroppedThisFrameFallsFromNinetyUnitsAbove) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    put(3, 1, core::Cell::wall());
    // The cell makes the wall visible, the event makes it fall. Both are in place before the same
    // update, so the first frame already shows it at the full 90 units.
    world().insert_resource(
        session::FrameEvents{{core::GameEvent::at(core::EventKind::WallDropped, 3, 1)}});
    app.update();
    EXPECT_EQ(placed<OverlayTile>(3, 1).translation.y, -32.0f + 90.0f);
    EXPECT_EQ(placed<OverlayTile>(2, 2).translation.y, -48.0f);  // an untouched pillar
    // Cleared by hand, as ChainApp::frame does, so that the following frames do not see the same
    // drop again.
    world().resource_mut<session::FrameEvents>()->events.clear();
    float lifts[14];
    for (float& lift : lifts) {
        app.update();
        // Row 1 rests at y -32, so adding 32 leaves the height above the resting place.
        lift = placed<OverlayTile>(3, 1).translation.y + 32.0f;
    }
    // Index 5 is the sixth frame, about 0.1 s into the fall, and must be strictly between start
    // and rest. The fourteenth is at about 0.233 s, just past the end.
    EXPECT_GT(lifts[5], 0.0f);
    EXPECT_LT(lifts[5], 90.0f);
    EXPECT_TRUE(std::is_sorted(std::rbegin(lifts), std::rend(lifts)));  // falling, never rising
    EXPECT_EQ(lifts[13], 0.0f);  // 0.22 s after the drop it stands in place
    EXPECT_TRUE(world().resource<CellAnims>().wall_drops.empty());
}

TEST_F(RenderApp, PropsAboutToFallShakeAndCratesUnderThemFade) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    put(3, 1, core::Cell::prop());
    put(5, 1, core::Cell::breaking_crate(0, 0, 18));
    put(7, 1, core::Cell::breaking_crate(0, 0, 18));
    core::PropsState props;
    props.hit = {core::HitProp{3, 1, 20, 0}};
    // Rubble is indexed by cell, column + row * 15, so this is cell (5, 1). The crates at (5, 1)
    // and (7, 1) are otherwise equal, which leaves the rubble as the only cause of their different
    // looks.
    props.set_rubble(5 + 1 * 15, true);
    game().map = props;
    // The cases sit on the limits. Below 16 fall ticks the shake is fast and reaches the same
    // extremes in half the ticks: right at 2 instead of 4, left at 6 instead of 12. At exactly 16
    // it is still slow, so tick 2 gives 0 and not 1. At 31 the prop neither shakes nor darkens.
    const struct {
        const char* name;
        uint16_t fall_ticks;
        uint32_t tick;
        float shake;
        bool dark;
    } cases[] = {
        {"slow shake, still", 20, 0, 0.0f, true},  {"slow shake, right", 20, 4, 1.0f, true},
        {"slow shake, left", 20, 12, -1.0f, true}, {"fast shake, right", 10, 2, 1.0f, true},
        {"fast shake, left", 10, 6, -1.0f, true},  {"from 16 the slow shake", 16, 2, 0.0f, true},
        {"not yet: glowing", 31, 4, 0.0f, false},
    };
    const auto g = engine::render::LinearColor{1.25f, 1.15f, 1.05f, 1.0f};  // effects low
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::get<core::PropsState>(game().map).hit[0].fall_ticks = c.fall_ticks;
        // The tick is set directly and even jumps back, from 12 to 2, so the expected shake must
        // depend on the current tick alone and not on earlier frames.
        game().tick = c.tick;
        app.update();
        // 56 is the middle of column 3: 3 * 16 + 8.
        EXPECT_EQ(placed<OverlayTile>(3, 1).translation.x, 56.0f + c.shake);
        EXPECT_EQ(world().get<Sprite>(at<OverlayTile>(3, 1))->color,
                  c.dark ? engine::render::LinearColor::srgb(0.5f, 0.42f, 0.38f) : g);
    }
    // Half broken under a fallen prop: one unit lower and half faded; beside it, glowing.
    EXPECT_EQ(placed<OverlayTile>(5, 1).translation.y, -32.0f - 1.0f);
    EXPECT_EQ(world().get<Sprite>(at<OverlayTile>(5, 1))->color,
              (engine::render::LinearColor{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(placed<OverlayTile>(7, 1).translation.y, -32.0f);
    EXPECT_EQ(world().get<Sprite>(at<OverlayTile>(7, 1))->color, g);
}

TEST_F(RenderApp, TheMaoDoPocoNicheIsDarkAndBare) {
    using core::testing::CampaignScene;
    // Upper cages on row 2 (the niche is rows 1 and 2), a lower one on row 8.
    std::string text = "###############\n#1___________3#\n#___A__A______#\n";
    // Rows 3 to 10, which with the three above and two below make the 13 rows of the arena, each
    // 15 characters wide.
    for (int r = 3; r < 11; ++r) text += r == 8 ? "#_A___________#\n" : "#_____________#\n";
    text += "#4___________2#\n###############\n";
    CampaignScene scene(text, core::NO_TRICK);
    core::LevelState level;
    level.boss = core::BossState{};
    level.boss->kind = core::BossKind::MaoDoPoco;
    // Positions count 256 to a cell, so this is the middle of column 7, the centre of the 15
    // columns; y 128 is the middle of row 0.
    level.boss->x = 7 * 256 + 128;
    level.boss->y = 128;
    level.boss->width = 7;
    scene.play_level(level);
    // A copy of the scene's game. The two walls go into the copy, one inside the niche and one
    // below it in the same column, and play() then moves it into the match record.
    core::GameState game = scene.arena.game;
    game.cells[core::cell_index(5, 1, game.width)] = core::Cell::wall();
    game.cells[core::cell_index(5, 3, game.width)] = core::Cell::wall();
    play(std::move(game));
    const auto floor = [&](int32_t c, int32_t r) {
        return world().get<Sprite>(at<FloorTile>(c, r))->color;
    };
    const auto dark = engine::render::LinearColor::srgb(0.1f, 0.09f, 0.15f);
    // Columns 1 and 13 are the outermost ones inside the border, so these two checks span the
    // niche from its first corner to its last.
    EXPECT_EQ(floor(1, 1), dark);
    EXPECT_EQ(floor(13, 2), dark);
    EXPECT_NE(floor(6, 3), dark);            // below the niche
    EXPECT_NE(floor(0, 1), dark);            // the border is no part of it
    EXPECT_FALSE(shown<OverlayTile>(5, 1));  // a wall inside the niche is not drawn
    EXPECT_TRUE(shown<OverlayTile>(5, 3));
    EXPECT_TRUE(shown<OverlayTile>(0, 1));
    EXPECT_FALSE(shown<ShadowTile>(6, 1));  // nor the shadows it would cast
    // The counterpart to the check above: the wall at (5, 3) does shade the cell to its right, so
    // the missing shadow at (6, 1) is due to the niche.
    EXPECT_TRUE(shown<ShadowTile>(6, 3));
}

TEST(SetSpriteFrame, AnEqualFrameMarksNothing) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    load_assets(app.world());
    const auto& a = app.world().resource<assets::GameAssets>();
    const engine::Entity e = app.world().spawn(assets::atlas_sprite(a, 23)).id();
    // Works on a copy outside the world, so the result tested is the function's own return value:
    // true when the frame changed, false when it was already the one asked for.
    sprites::Sprite copy = *app.world().get<sprites::Sprite>(e);
    EXPECT_FALSE(sprites::set_sprite_frame(a, copy, 23));
    EXPECT_TRUE(sprites::set_sprite_frame(a, copy, 24));
    EXPECT_FALSE(sprites::set_sprite_frame(a, copy, 24));
    // Past the table: page 0, frame 0.
    EXPECT_TRUE(sprites::set_sprite_frame(a, copy, assets::SPRITE_COUNT));
    EXPECT_EQ(copy.atlas->index, 0u);
    EXPECT_EQ(copy.image, a.pages[0].image);
}

TEST(SetChildrenShown, WritesOnlyChildrenThatDiffer) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    const engine::Entity parent = w.spawn().id();
    // One child starts hidden and one shown, so each call below has a child whose state must
    // change: a on showing, b on hiding.
    const engine::Entity a = w.spawn(Visibility::Hidden, engine::ChildOf{parent}).id();
    const engine::Entity b = w.spawn(Visibility::Inherited, engine::ChildOf{parent}).id();
    sprites::set_children_shown(w, parent, true);
    EXPECT_EQ(*w.get<Visibility>(a), Visibility::Inherited);
    sprites::set_children_shown(w, parent, false);
    EXPECT_EQ(*w.get<Visibility>(b), Visibility::Hidden);
    w.despawn(parent);
    // The entity value outlives the entity itself, and the call has to cope with a parent that no
    // longer exists. There is nothing left to compare, so getting through the call is the test.
    sprites::set_children_shown(w, parent, true);  // gone: left alone
}

}  // namespace
}  // namespace dunavrel_client::render
