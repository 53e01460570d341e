// The render module through a headless app: the shared resources, the pools, the chain's run
// conditions, and the tile, paint and gas layers over a match record placed by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/render/render.hpp"
#include "client/src/session/session.hpp"
#include "client/src/sprites/sprites.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;

// The atlas pages' stores and the assets, without a renderer.
void load_assets(engine::World& world) {
    // Both stores are in the world before start_game_assets is handed it, and the order is kept in
    // every fixture that loads the assets.
    world.init_resource<engine::render::Assets<engine::render::Image>>();
    world.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    assets::start_game_assets(world);
}
using engine::transform::Transform;
using engine::transform::Visibility;

// gtest builds a new fixture for each test, so no match, view or pool carries over from one to the
// next. A test begins in the Menu state with no Match; one that depends on the scroll inserts a
// camera::View itself before calling start.
struct RenderApp : ::testing::Test {
    RenderApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        load_assets(app.world());
        app.update();  // the first frame enters the initial state
    }
    engine::World& world() { return app.world(); }
    // The Match goes in before the state change is asked for, so entering InMatch finds it. set
    // only records the wish; the update that follows carries it out, so the pools stand when start
    // returns.
    void start(core::Mode mode, uint8_t players = 2) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = players;
        world().insert_resource(session::Match{core::new_game(setup, 5), {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    // A reference into the Match resource itself, so what a test writes here is what the next
    // update draws from. It needs start to have run, and it must not be kept once the Match is
    // removed or replaced.
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    template <class Marker>
    size_t count() {
        size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    // The entity of a pool layer at a slot.
    template <class Marker>
    engine::Entity at(int32_t dx, int32_t dy) {
        // Stays a default Entity when no slot of the layer matches, so callers ask only for slots
        // inside the pool. The search goes by the Slot's own numbers and not by the order in which
        // the entities were spawned.
        engine::Entity found{};
        world().query<const Slot>().template with<Marker>().each([&](engine::Entity e, const Slot& s) {
            if (s.dx == dx && s.dy == dy) found = e;
        });
        return found;
    }
    engine::App app;
};

TEST_F(RenderApp, ThePluginKeepsResourcesAlreadyThere) {
    engine::App again;
    CellAnims anims;
    // One recognisable entry: had the plugin put a fresh CellAnims over this one, the map would be
    // empty and the size below 0 instead of 1.
    anims.wall_drops[CellKey{1, 2}] = 3.0f;
    again.insert_resource(anims);
    again.add_plugins<&engine::headless_plugins, &plugin>();
    EXPECT_EQ(again.world().resource<CellAnims>().wall_drops.size(), 1u);
    // Nothing here inserted BombSprites, so the plugin must have: it fills in what is absent and
    // keeps what is present.
    EXPECT_TRUE(again.world().contains_resource<BombSprites>());
    EXPECT_EQ(again.world().resource<PlayerMoods>().pleased_until[31], NEVER);
}

TEST_F(RenderApp, EnteringAMatchSpawnsEveryPool) {
    start(core::Mode::Classic);
    // The layers laid out by Slot hold one entity for each place of the POOL_COLS by POOL_ROWS
    // window, 800 in all. Paint tiles go by their own col and row instead, hence their different
    // number.
    EXPECT_EQ(count<FloorTile>(), 800u);
    EXPECT_EQ(count<ShadowTile>(), 800u);
    EXPECT_EQ(count<OverlayTile>(), 800u);
    EXPECT_EQ(count<BlobTile>(), 800u);
    EXPECT_EQ(count<FlameTile>(), 800u);
    EXPECT_EQ(count<GasTile>(), 800u);
    EXPECT_EQ(count<GasPuffTile>(), 800u);
    EXPECT_EQ(count<WarnTile>(), 800u);
    EXPECT_EQ(count<PaintTile>(), 195u);
    // These eleven kinds are checked by their sum: 352 is 11 times 32.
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
    // The sum accounts for everything counted above: 8 layers of 800 make 6400, then 195 paint
    // tiles, 352, 1 and 4 give 6952 entities with the exit marker. The 195 added here are the
    // children, which do not carry it, for 7147. A new pool has to be added to this total.
    EXPECT_EQ(scoped + 195u, 7147u);  // the paint tiles' children go with their parents
    // Every slot once per layer.
    std::vector<int> seen(POOL_COLS * POOL_ROWS, 0);
    // Slots are numbered row by row from 0. A slot given twice counts 2 and a forgotten one stays
    // 0, so either fault brings the number of ones below the size of the pool.
    world().query<const Slot>().with<GasPuffTile>().each(
        [&](const Slot& s) { ++seen[s.dy * POOL_COLS + s.dx]; });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), POOL_COLS * POOL_ROWS);
    // Leaving despawns them and resets the bookkeeping.
    world().resource_mut<CellAnims>()->wall_drops[CellKey{0, 0}] = 1.0f;
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    app.update();
    EXPECT_EQ(count<FloorTile>(), 0u);
    EXPECT_EQ(count<PaintTile>(), 0u);
    // The entry written just before leaving makes this check mean something: the map is empty
    // because it was reset, not because nothing had been put in it.
    EXPECT_TRUE(world().resource<CellAnims>().wall_drops.empty());
}

TEST_F(RenderApp, PaintTilesTakeTheirVariantAndMirror) {
    start(core::Mode::Paint);
    const auto& a = world().resource<assets::GameAssets>();
    world().query<const PaintTile, const Sprite>().each([&](const PaintTile& t, const Sprite& s) {
        // Only three cells have an expected picture: (0, 0), (1, 0) and (0, 1) take splats 0, 1
        // and 2. The rest get 0, which here stands for "not checked".
        const uint64_t want = t.col == 1 && t.row == 0   ? assets::PAINT_SPLATS[1]
                              : t.col == 0 && t.row == 1 ? assets::PAINT_SPLATS[2]
                              : t.col == 0 && t.row == 0 ? assets::PAINT_SPLATS[0]
                                                         : 0;
        if (want == 0) return;
        EXPECT_EQ(s.atlas->index, assets::atlas_sprite(a, want).atlas->index);
        // True for (1, 0) and (0, 1), whose sum is 1, and false for (0, 0): the mirror changes
        // from a cell to its neighbour.
        EXPECT_EQ(s.flip_x, t.col + t.row == 1);
    });
}

TEST_F(RenderApp, NothingOfTheChainRunsWithoutAMatch) {
    start(core::Mode::Classic);
    const float placed = world().get<Transform>(at<FloorTile>(2, 1))->translation.x;
    // The state is still InMatch and the tiles still exist; only the resource is gone. So it is
    // the missing Match, not the state, that has to stop the chain.
    world().remove_resource<session::Match>();
    // A view with another scroll would shift the floor tiles if the chain ran, so an unchanged x
    // shows that it did not.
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
    // This scroll puts slot (2, 1) on cell (0, 0), and so slot (0, 0) on cell (-2, -1). That cell
    // lies outside the arena, where a floor tile is hidden rather than drawn.
    world().resource_mut<camera::View>()->scroll = {-24.0f, -8.0f};
    app.update();
    EXPECT_EQ(*world().get<Visibility>(at<FloorTile>(0, 0)), Visibility::Hidden);
    const Transform* t = world().get<Transform>(at<FloorTile>(2, 1));
    EXPECT_EQ(t->translation.x, 8.0f);
    EXPECT_EQ(t->translation.y, -16.0f);
    EXPECT_EQ(t->translation.z, 0.0f);
    // The checker: (1, 1) darker than (1, 0).
    const auto b = [&](int32_t c, int32_t r) {
        // Takes a cell and adds the same 2 columns and 1 row to reach its slot; the offsets must
        // change together with the scroll set above.
        return world().get<Sprite>(at<FloorTile>(c + 2, r + 1))->color;
    };
    EXPECT_EQ(b(1, 0), engine::render::LinearColor::srgb(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(b(1, 1), engine::render::LinearColor::srgb(0.93f, 0.93f, 0.93f));
}

TEST_F(RenderApp, FlamesShowTheirPieceAndStage) {
    world().insert_resource(camera::View{});
    start(core::Mode::Classic);
    // The flame is edited in place and the reference used again after an update, which holds only
    // while nothing replaces the Match or resizes its flames.
    core::Flame& flame = game().flames[core::cell_index(3, 1, game().width)];
    flame.burn = 40;
    flame.shape = 4 | 8;  // a horizontal arm
    app.update();
    // With the default view slot and cell have the same numbers, so the flame of cell (3, 1) is
    // looked for at slot (3, 1).
    const engine::Entity e = at<FlameTile>(3, 1);
    EXPECT_EQ(*world().get<Visibility>(e), Visibility::Inherited);
    const auto& a = world().resource<assets::GameAssets>();
    EXPECT_EQ(world().get<Sprite>(e)->atlas->index,
              assets::atlas_sprite(a, assets::FLAMES[1]).atlas->index);
    // A burn of 0 means no flame. The pool entity stays and is only hidden, so the same e is asked
    // again.
    flame.burn = 0;
    app.update();
    EXPECT_EQ(*world().get<Visibility>(e), Visibility::Hidden);
}

TEST_F(RenderApp, PaintShowsTheTeamColourAndPops) {
    start(core::Mode::Paint);
    auto& paint = std::get<core::PaintState>(game().mode_state);
    paint.painted_cells[0] = {1, 5};  // team 5 paints as team 3
    app.update();
    world().query<const PaintTile, const Sprite, const Transform, const Visibility>().each(
        [&](const PaintTile& t, const Sprite& s, const Transform& tr, const Visibility& v) {
            if (t.col != 0 || t.row != 0) return;
            EXPECT_TRUE(t.painted);
            EXPECT_EQ(v, Visibility::Inherited);
            EXPECT_EQ(s.color, engine::render::LinearColor::srgb(0.76f, 0.12f, 0.96f, 0.82f));
            // The very update that first sees the paint already draws the tile enlarged, 1.28
            // times its size.
            EXPECT_FLOAT_EQ(tr.scale.x, 1.28f);
        });
    // Ten frames are about 0.167 s. Eight would be 0.133 s, still inside the pop, so the count
    // must not be cut below nine.
    for (int i = 0; i < 10; ++i) app.update();  // 10 frames of 1/60 s: past 0.14 s
    world().query<const PaintTile, const Transform>().each([&](const PaintTile& t, const Transform& tr) {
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
    const core::ZoneRect zone = core::zone_rect_at(game(), game().tick);
    (void)z;
    app.update();
    const auto rot = [&](int32_t c, int32_t r) {
        return world().get<Transform>(at<GasTile>(c, r))->rotation;
    };
    const auto shown = [&](auto e) { return *world().get<Visibility>(e) == Visibility::Inherited; };
    const float q = std::numbers::pi_v<float> / 2.0f;
    const int32_t x0 = zone.x, y0 = zone.y, x1 = zone.x + zone.w - 1, y1 = zone.y + zone.h - 1;
    // The checks look one cell left of and above the zone, so without room there they would ask
    // for slots that do not exist.
    ASSERT_GE(x0, 1);
    ASSERT_GE(y0, 1);
    EXPECT_FALSE(shown(at<GasTile>(x0, y0)));
    EXPECT_TRUE(shown(at<GasTile>(x0 - 1, y0)));
    // The left edge is unturned, and the other sides are turned by quarters from it: a half turn
    // on the right, a quarter one way on top and the other way at the bottom.
    EXPECT_EQ(rot(x0 - 1, y0), 0.0f);      // left edge
    EXPECT_EQ(rot(x1 + 1, y0), 2 * q);     // right edge
    EXPECT_EQ(rot(x0, y0 - 1), -q);        // top edge
    EXPECT_EQ(rot(x0, y1 + 1), q);         // bottom edge
    EXPECT_EQ(rot(x0 - 1, y1 + 1), q);     // lower-left corner
    EXPECT_EQ(rot(x1 + 1, y0 - 1), -q);    // upper-right corner
    EXPECT_EQ(rot(x1 + 1, y1 + 1), 2 * q);  // lower-right corner
    // Puffs only two cells or more into the gas.
    world().query<const Slot, const Visibility>().with<GasPuffTile>().each(
        [&](const Slot& s, const Visibility& v) {
            if (v != Visibility::Inherited) return;
            // The largest of the four gaps is the distance into the gas, and it is 0 or less
            // inside the zone. Slot (1, 4) is 3 - 1 = 2 away and may have a puff; slot (2, 4) is 1
            // away and may not.
            const int32_t d = std::max(std::max(x0 - s.dx, s.dx - x1), std::max(y0 - s.dy, s.dy - y1));
            EXPECT_GE(d, 2) << s.dx << "," << s.dy;
            EXPECT_EQ(cell_hash(s.dx, s.dy) % 3, 0u);
        });
    // An empty zone fills the arena with deep gas, unturned.
    br.zone_rects = {core::ZoneRect{3, 3, 0, 0}};
    app.update();
    // Cell (5, 5) lay inside the earlier zone and was clear of gas, so its showing now proves that
    // the layer follows the new rectangle.
    EXPECT_TRUE(shown(at<GasTile>(5, 5)));
    EXPECT_EQ(rot(2, 3), 0.0f);
    const auto& a = world().resource<assets::GameAssets>();
    const auto idx = world().get<Sprite>(at<GasTile>(5, 5))->atlas->index;
    bool deep = false;
    // Which of the four deep pictures a cell takes is left open here; any of them will do.
    for (uint32_t k = 0; k < 4; ++k)
        deep = deep || idx == assets::atlas_sprite(a, assets::DEEP_GAS[k]).atlas->index;
    EXPECT_TRUE(deep);
}

TEST_F(RenderApp, OutsideBattleRoyaleNoGasShows) {
    start(core::Mode::Classic);
    app.update();
    size_t shown = 0;
    world().query<const Visibility>().with<GasTile>().each([&](const Visibility& v) {
        // The pools exist in this mode too, so the test counts what is not hidden instead of
        // expecting no entities.
        if (v != Visibility::Hidden) ++shown;
    });
    world().query<const Visibility>().with<GasPuffTile>().each([&](const Visibility& v) {
        if (v != Visibility::Hidden) ++shown;
    });
    EXPECT_EQ(shown, 0u);
}

TEST(SetSpriteFrame, AnEqualFrameMarksNothing) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    load_assets(app.world());
    const auto& a = app.world().resource<assets::GameAssets>();
    const engine::Entity e = app.world().spawn(assets::atlas_sprite(a, 23)).id();
    // A copy, so the frames set below leave the spawned entity as it was. The return value tells
    // whether anything changed, which lets a caller leave an equal sprite unwritten.
    sprites::Sprite copy = *app.world().get<sprites::Sprite>(e);
    EXPECT_FALSE(sprites::set_sprite_frame(a, copy, 23));
    EXPECT_TRUE(sprites::set_sprite_frame(a, copy, 24));
    EXPECT_FALSE(sprites::set_sprite_frame(a, copy, 24));
    // Past the table: page 0, frame 0.
    EXPECT_TRUE(sprites::set_sprite_frame(a, copy, 10618));
    EXPECT_EQ(copy.atlas->index, 0u);
    EXPECT_EQ(copy.image, a.pages[0].image);
}

TEST(SetChildrenShown, WritesOnlyChildrenThatDiffer) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    const engine::Entity parent = w.spawn().id();
    const engine::Entity a = w.spawn(Visibility::Hidden, engine::ChildOf{parent}).id();
    const engine::Entity b = w.spawn(Visibility::Inherited, engine::ChildOf{parent}).id();
    // Showing means Inherited, not Visible, so a shown child still disappears with a hidden
    // parent. Here a has to change while b already has the value.
    sprites::set_children_shown(w, parent, true);
    EXPECT_EQ(*w.get<Visibility>(a), Visibility::Inherited);
    sprites::set_children_shown(w, parent, false);
    EXPECT_EQ(*w.get<Visibility>(b), Visibility::Hidden);
    w.despawn(parent);
    sprites::set_children_shown(w, parent, true);  // gone: left alone
}

}  // namespace
}  // namespace dunavrel_client::render
