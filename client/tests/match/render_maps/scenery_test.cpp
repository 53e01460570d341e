// The map scenery through a headless app: the scene key and when the pieces are rebuilt, the
// pieces a map's cells call for, the flames over crystals, the trolley record, and the lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/match/render_maps/scenery_app.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/trick_arena.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps {
namespace {

using namespace test_support;

// No crystal, rail, water, geyser, cage or prop: a map that calls for no scenery at all.
constexpr std::string_view PLAIN = R"(###############
#1___________2#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#3___________4#
###############)";

TEST(MapScene, TwoKeysAreOneSceneAsFarAsTheirTagReadsThePayload) {
    // The base key is a built-in arena: tag 0, with the arena's number in the first byte of the
    // payload. The rows change copies of it.
    MapScene base;
    base.choice_tag = 0;
    base.choice_key[0] = 2;
    base.arena = 2;
    const auto with = [&](auto change) {
        MapScene k = base;
        change(k);
        return k;
    };
    // The tag decides how much of the payload counts: one byte for tag 0, nothing for tag 1,
    // sixteen bytes for tag 2. Comparing more would rebuild the scenery over leftover bytes, and
    // comparing less would keep the pieces of another map.
    const struct {
        const char* what;
        MapScene a, b;
        bool same;
    } cases[] = {
        {"the same built-in arena", base, base, true},
        {"tag 0 reads only the first byte", base, with([](MapScene& k) { k.choice_key[1] = 9; }),
         true},
        {"another built-in arena", base, with([](MapScene& k) { k.choice_key[0] = 3; }), false},
        {"random maps are one scene",
         with([](MapScene& k) { k.choice_tag = 1, k.choice_key[0] = 1; }),
         with([](MapScene& k) { k.choice_tag = 1, k.choice_key[0] = 7; }), true},
        {"tag 2 reads all sixteen bytes", with([](MapScene& k) { k.choice_tag = 2; }),
         with([](MapScene& k) { k.choice_tag = 2, k.choice_key[15] = 1; }), false},
        {"the same custom map", with([](MapScene& k) { k.choice_tag = 2, k.choice_key[15] = 1; }),
         with([](MapScene& k) { k.choice_tag = 2, k.choice_key[15] = 1; }), true},
        {"another tag", base, with([](MapScene& k) { k.choice_tag = 1; }), false},
        {"another arena", base, with([](MapScene& k) { k.arena = 4; }), false},
        {"another module", base, with([](MapScene& k) { k.module_trick = 4; }), false},
        {"another mode", base, with([](MapScene& k) { k.mode = 3; }), false},
        {"nothing built is never the same", MapScene{}, MapScene{}, false},
    };
    // The last row is the exception to plain equality: a default key differs even from itself, so
    // the state in which nothing is built can't be mistaken for a finished scene.
    for (const auto& c : cases) EXPECT_EQ(same_scene(c.a, c.b), c.same) << c.what;
}

TEST(SupportFlips, FollowTheCellHashes) {
    // The flips depend on the cell alone, so a scene that is rebuilt gets its supports the same
    // way round.
    EXPECT_EQ(support_flips(0, 0), (SupportFlips{true, true}));
    EXPECT_EQ(support_flips(1, 0), (SupportFlips{false, false}));
    EXPECT_EQ(support_flips(3, 5), (SupportFlips{true, true}));
}

TEST_F(SceneryApp, TheMapsCellsCallForThePieces) {
    // Run with and without a trick, because the pieces come from the characters of the map and not
    // from the mechanism in play.
    for (const Trick t : {trick(core::ArenaIndex::Ramal), NO_TRICK}) {
        SCOPED_TRACE(static_cast<int>(t));
        DrawnArena arena(SCENERY, t);
        play(arena.game);
        // Five crystals with five pieces each: the crystal and its four arms.
        EXPECT_EQ(count<CrystalFlame>(), 25u);
        // Three stations with four parts each: body, shadow, lamp and beam.
        EXPECT_EQ(count<TrolleyPart>(), 12u);  // a trolley per station, trick or none
        EXPECT_EQ(count<Splash>(), arena.game.players.size());
        // The one geyser brings three puffs of steam and five of jet, and the two cages a door and
        // a lamp each.
        EXPECT_EQ(count<SteamPuff>(), 3u);
        EXPECT_EQ(count<JetPuff>(), 5u);
        EXPECT_EQ(count<CageDoor>(), 2u);
        EXPECT_EQ(count<CageLamp>(), 2u);
        EXPECT_EQ(count<OverPaint>(), 0u);  // paint mode only
        EXPECT_TRUE(supports().empty());    // the propped mine only
        // Direction 0 is up, the way this geyser blows.
        world().query<const JetPuff>().each([](const JetPuff& j) { EXPECT_EQ(j.dir, 0); });
        leave();
        EXPECT_EQ(count<CrystalFlame>(), 0u);
    }
    DrawnArena paint(SCENERY, NO_TRICK, core::Mode::Paint);
    play(paint.game);
    // The geyser is the only cell here with a mechanism to show over paint; this map has no belts.
    EXPECT_EQ(count<OverPaint>(), 1u);
    leave();
    DrawnArena plain(PLAIN, NO_TRICK);
    play(plain.game);
    // Not even the players' splashes are built, since the map has no water.
    EXPECT_EQ(count<MapPiece>(), 0u);
}

TEST_F(SceneryApp, ThePropsHoldUpTheirBlocksAndEachCellGetsItsSupportsOnce) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Escorada));
    play(arena.game);
    // Prop (3, 8): eight cells (the wall at (2, 9) is not one); prop (5, 8): nine; three shared.
    EXPECT_EQ(supports().size(), 2u * 14u);
    // Shadows and dust belong to a prop and a cell, so the three shared cells count twice: 8 + 9 =
    // 17. The supports count a cell once: 17 - 3 = 14 cells, with two supports each.
    EXPECT_EQ(count<CeilingShadow>(), 17u);
    EXPECT_EQ(count<CeilingDust>(), 17u);
    for (const engine::Entity e : supports()) {
        const Transform& t = *world().get<Transform>(e);
        // Recovers the cell from the position, which is the middle of the bottom edge. For cell
        // (3, 8) that is x = 56 and y = -144: (56 - 8) / 16 = 3 and 144 / 16 - 1 = 8.
        const auto col = static_cast<int32_t>((t.translation.x - 8.0f) / 16.0f);
        const auto row = static_cast<int32_t>(-t.translation.y / 16.0f) - 1;
        const SupportFlips flips = support_flips(col, row);
        EXPECT_EQ(sprite(e).flip_x, flips.x) << col << "," << row;
        EXPECT_EQ(sprite(e).flip_y, flips.y) << col << "," << row;
        EXPECT_EQ(sprite(e).atlas->index, atlas_cell(assets::SUPPORT[0]));
        // The two supports of a cell lie on two layers, 0.01 apart.
        EXPECT_TRUE(t.translation.z == 0.5f || t.translation.z == 0.51f);
    }
    // A campaign module of the propped mine brings them to any map.
    leave();
    DrawnArena module(SCENERY, NO_TRICK);
    // The map itself has no trick here. The module and its state are set by hand, and that has to
    // be enough to bring the supports.
    module.game.module = trick(core::ArenaIndex::Escorada);
    module.game.module_map = core::PropsState{};
    play(module.game);
    EXPECT_EQ(supports().size(), 28u);
}

TEST_F(SceneryApp, PiecesAreBuiltOncePerSceneAndAgainWhenTheKeyChanges) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Ramal));
    play(arena.game);
    const std::set<uint64_t> built = pieces();
    ASSERT_FALSE(built.empty());
    app.update();
    app.update();
    EXPECT_EQ(pieces(), built);  // only the key was compared
    // A drawn map is keyed as a custom one, by its sixteen bytes, and not as a built-in arena.
    EXPECT_EQ(world().resource<MapScene>().choice_tag, 2);

    // Map and arena stay the same, so a rebuild can come only from the mode being part of the key.
    game().mode = core::Mode::Deathmatch;  // the mode alone rebuilds
    app.update();
    app.update();  // the despawns and spawns of the rebuild land
    const std::set<uint64_t> rebuilt = pieces();
    // The same number of pieces but no entity in common: the old ones were removed and not reused
    // or left beside the new ones.
    EXPECT_EQ(rebuilt.size(), built.size());
    EXPECT_TRUE(std::ranges::none_of(rebuilt, [&](uint64_t e) { return built.contains(e); }));

    // Leaving forgets the scene, so the same map played again is built again.
    leave();
    // 255 is the tag for nothing built. Were the old key kept, the next match on this map would
    // compare equal and get no scenery.
    EXPECT_EQ(world().resource<MapScene>().choice_tag, 255);
    EXPECT_TRUE(world().resource<TrolleyTrack>().prev.empty());
    // Played from the untouched arena, because the change of mode above was made to the match's
    // copy.
    play(arena.game);
    EXPECT_EQ(count<CrystalFlame>(), 25u);
    EXPECT_TRUE(std::ranges::none_of(pieces(), [&](uint64_t e) { return rebuilt.contains(e); }));
}

TEST_F(SceneryApp, BattleRoyaleHasNoSceneryAndTheClassicMatchAfterItBuildsAtOnce) {
    core::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.players = 4;
    play(core::new_game(setup, 5));
    EXPECT_EQ(count<MapPiece>(), 0u);
    // The lights are emptied first, so what is there after the update was added in that frame.
    world().resource_mut<camera::Lighting>()->lights.clear();
    app.update();
    EXPECT_TRUE(world().resource<camera::Lighting>().lights.empty());
    // The classic match starts from the menu, and play() runs a single update before the pieces
    // are counted, so they have to be built in that one.
    leave();
    setup.mode = core::Mode::Classic;
    setup.map_choice.builtin = core::ArenaIndex::Cristal;
    play(core::new_game(setup, 5));
    EXPECT_GT(count<CrystalFlame>(), 0u);
    // The number of crystals on this arena is not fixed here, but five pieces to a crystal means
    // the total divides by 5.
    EXPECT_EQ(count<CrystalFlame>() % 5, 0u);
}

TEST_F(SceneryApp, CrystalsBurnWithTheirOwnFlameArms) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Cristal));
    play(arena.game);
    // The crystal at (7, 0) stands on the top row, so nothing lies above it.
    const engine::Entity top = crystal_piece(7, 0, CRYSTAL_ITSELF);
    app.update();
    EXPECT_FALSE(shown(top));  // no flame, none of the five shows

    // An arm's bit is 1 shifted by its side: down is side 1, so 2, and left is side 2, so 4. Sides
    // 0 and 3 have no bit here and must stay hidden.
    flame(7, 0) = core::Flame{.burn = 40, .shape = 2 | 4};  // arms down and left
    app.update();
    ASSERT_TRUE(shown(top));
    const Transform& at = *world().get<Transform>(top);
    // The middle of row 0 is -8 and the crystal is raised by 2, giving -6. Its z is 0.0001 above
    // that of its arms, so the two don't share a depth.
    EXPECT_FLOAT_EQ(at.translation.y, -6.0f);
    EXPECT_FLOAT_EQ(at.translation.z, 10.0f + 17.0f / 8192.0f + 0.0001f);
    EXPECT_EQ(sprite(top).color, (er::LinearColor{1.0f, 1.0f, 1.0f, 0.7f}));
    EXPECT_EQ(sprite(top).atlas->index, atlas_cell(assets::CRYSTAL_CELLS[2]));  // lit, rising
    EXPECT_FALSE(shown(crystal_piece(7, 0, 0)));
    EXPECT_FALSE(shown(crystal_piece(7, 0, 3)));
    const engine::Entity down = crystal_piece(7, 0, 1), left = crystal_piece(7, 0, 2);
    ASSERT_TRUE(shown(down));
    ASSERT_TRUE(shown(left));
    // Fresh flames (phase 0); the down arm ends, the left arm joins the flame beside it.
    EXPECT_EQ(sprite(down).atlas->index, atlas_cell(assets::FLAMES[4]));
    EXPECT_EQ(sprite(left).atlas->index, atlas_cell(assets::FLAMES[3 + 2]));
    // Shape 8 is an arm to the right, so the cell on the left now reaches towards the crystal. The
    // left arm changes from an end piece to the joined picture, FLAMES[1].
    flame(6, 0) = core::Flame{.burn = 40, .shape = 8};
    app.update();
    EXPECT_EQ(sprite(left).atlas->index, atlas_cell(assets::FLAMES[1]));
    // The pictures may be stored larger than 16 pixels. The rectangles are in texels, so they are
    // scaled by the picture's width over 16.
    const float texels = assets::SPRITE_RECTS[assets::FLAMES[1]].width / 16.0f;
    // An arm shows just its own half of the flame picture: the left 8 of 16 pixels, or the lower 8
    // for the arm below.
    EXPECT_EQ(sprite(left).rect, (er::TexelRect{{0, 0}, {8 * texels, 16 * texels}}));
    EXPECT_EQ(sprite(down).rect, (er::TexelRect{{0, 8 * texels}, {16 * texels, 16 * texels}}));
    // Half a picture is centred on its own half of the cell, 4 pixels from the middle: 120 - 4 =
    // 116. The down arm lies 4 below the crystal's -6, at -10.
    EXPECT_FLOAT_EQ(world().get<Transform>(left)->translation.x, 16.0f * 7 + 8 - 4);
    EXPECT_FLOAT_EQ(world().get<Transform>(down)->translation.y, -16.0f + 10 - 4);
    EXPECT_FLOAT_EQ(world().get<Transform>(down)->translation.z, 10.0f + 17.0f / 8192.0f);
    EXPECT_EQ(sprite(left).color, (er::LinearColor{1.25f, 1.15f, 1.05f, 1.0f}));

    // The effects setting recolours the arms in the next frame; the crystal keeps its 70 %.
    set_effects(settings::EffectsLevel::High);
    app.update();
    EXPECT_EQ(sprite(left).color, (er::LinearColor{1.6f, 1.4f, 1.2f, 1.0f}));
    EXPECT_EQ(sprite(top).color.a, 0.7f);
    set_effects(settings::EffectsLevel::Minimal);
    app.update();
    EXPECT_EQ(sprite(down).color, er::LinearColor::white());

    // Dying flames, and a crystal a blast broke shows nothing while its flame burns on.
    flame(7, 0).burn = 5;
    app.update();
    EXPECT_EQ(sprite(down).atlas->index, atlas_cell(assets::FLAMES[7 * 3 + 4]));
    // The flame at (7, 0) is still in the grid. The pieces have to look at the cell as well, or
    // they would draw a crystal's arms over open floor.
    game().cells[core::cell_index(7, 0, game().width)] = core::Cell::floor();
    app.update();
    EXPECT_FALSE(shown(top));
    EXPECT_FALSE(shown(down));
}

TEST_F(SceneryApp, TheArenasFlameLayerLeavesCrystalCellsToTheScenery) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Cristal));
    play(arena.game);
    // (3, 1) is a crystal and (4, 1) an ordinary cell. Both burn, so without the exception the
    // flame at the crystal would be drawn twice, by the arena and by the scenery.
    flame(3, 1) = core::Flame{.burn = 40, .shape = 16};
    flame(4, 1) = core::Flame{.burn = 40, .shape = 4};
    app.update();
    // The view starts at the arena's corner, so a slot is a cell.
    const auto flame_tile_shown = [&](int32_t c, int32_t r) {
        // A cell without a slot would also read as false, so the check that (4, 1) is shown
        // matters: it proves that the lookup finds its tile.
        bool out = false;
        world().query<const render::Slot>().with<render::FlameTile>().each(
            [&](engine::Entity e, const render::Slot& s) {
                if (s.dx == c && s.dy == r) out = shown(e);
            });
        return out;
    };
    EXPECT_FALSE(flame_tile_shown(3, 1));
    EXPECT_TRUE(flame_tile_shown(4, 1));
}

TEST_F(SceneryApp, TheTrolleysPositionsAreRecordedBeforeEachStep) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Ramal));
    play(arena.game);
    const auto& trolleys = std::get<core::TrolleysState>(game().map).trolleys;
    ASSERT_EQ(trolleys.size(), 3u);
    // The right side copies trolleys 1 and 2 into a temporary before the assignment replaces the
    // list that `trolleys` refers to.
    game().map =
        core::TrolleysState{{core::Trolley{.x = 700, .y = 1100}, trolleys[1], trolleys[2]}};
    app.update();
    const auto& prev = world().resource<TrolleyTrack>().prev;
    ASSERT_EQ(prev.size(), 3u);
    // The record holds the place as it was set here, taken before the step had a chance to move
    // the trolley.
    EXPECT_EQ(prev[0], (std::array<int32_t, 2>{700, 1100}));
    // A map without trolleys empties the record, so an old position can't be blended with a later
    // trolley.
    game().map = core::NoTrick{};
    app.update();
    EXPECT_TRUE(world().resource<TrolleyTrack>().prev.empty());
}

TEST_F(SceneryApp, TheSceneryLightsFollowTheArenasOwn) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Cristal));
    play(arena.game);
    // Emptied first, so the list holds the lights of the coming frame alone.
    world().resource_mut<camera::Lighting>()->lights.clear();
    app.update();
    const auto& lights = world().resource<camera::Lighting>().lights;
    // Counting back from the end finds the crystal glows however many lights the arena puts before
    // them. Their 0.22 is scaled by 0.45 at the default effects level, to about 0.1.
    ASSERT_GE(lights.size(), 4u + 5u);
    // The arena's four outer lights come first; the five crystal glows close the list.
    for (size_t i = lights.size() - 5; i < lights.size(); ++i) {
        EXPECT_EQ(lights[i].color, (std::array<float, 3>{0.5f, 0.9f, 1.0f}));
        EXPECT_FLOAT_EQ(lights[i].intensity, 0.22f * 0.45f);
    }
    // At the lowest level the arena's own lights are gone too, while the pieces are unaffected.
    set_effects(settings::EffectsLevel::Minimal);
    world().resource_mut<camera::Lighting>()->lights.clear();
    app.update();
    EXPECT_TRUE(world().resource<camera::Lighting>().lights.empty());
    EXPECT_EQ(count<CrystalFlame>(), 25u);  // the pieces stay
}

// The lights alone, over a drawn map.
struct Lights {
    std::vector<camera::Light> out;
    // The result also stays in `out` until the next call, so a test can check the size and then
    // look at single lights. The list is emptied first, because map_lights is handed a list to
    // fill.
    std::vector<camera::Light> of(const core::GameState& g, uint8_t effects = 2,
                                  const TrolleyTrack& track = {}, float alpha = 0.5f,
                                  float t = 0.0f) {
        out.clear();
        map_lights(g, track, alpha, effects, t, out);
        return out;
    }
};

TEST(MapLights, CrystalsGlowAndBurnBrighter) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Cristal));
    core::GameState& g = arena.game;
    Lights l;
    EXPECT_TRUE(l.of(g, 0).empty());
    ASSERT_EQ(l.of(g).size(), 5u);
    const camera::Light glow = l.out[0];  // the top row's crystal comes first
    // Effects level 2 scales by 0.8, so the glow is 0.176. It lies at the middle of column 7, x =
    // 120.
    EXPECT_EQ(glow, (camera::Light{16 * 7 + 8, -2, 26, 0.22f * 0.8f, {0.5f, 0.9f, 1.0f}, 1}));
    const size_t at = core::cell_index(7, 0, g.width);
    // The burning light fades over the flame's last 12 ticks: burn / 12, held at 1. Thus 6 ticks
    // give 0.5, and 12 and 90 both give 1. It follows the crystal's own glow in the list.
    for (const auto& [ticks, strength] : {std::pair{6, 0.5f}, {12, 1.0f}, {90, 1.0f}}) {
        g.flames[at].burn = static_cast<uint16_t>(ticks);
        ASSERT_EQ(l.of(g).size(), 6u) << ticks;
        EXPECT_EQ(l.out[1].radius, 40.0f);
        EXPECT_FLOAT_EQ(l.out[1].intensity, strength * 0.55f * 0.8f) << ticks;
    }
    // A grid smaller than the map's definition: the crystals outside it cast nothing.
    core::GameState top_row = g;
    // One row of 15 cells keeps just the crystal at (7, 0), still burning from the loop above: its
    // glow and its flame make two. The four crystals of row 1 lie past the end of the grid and
    // must not be read.
    top_row.height = 1;
    top_row.cells.resize(15);
    top_row.flames.resize(15);
    EXPECT_EQ(l.of(top_row).size(), 2u);
    g.cells[at] = core::Cell::floor();  // broken: no glow
    // The flame on the broken cell still has 90 ticks, yet it casts no crystal light either: the
    // four others remain.
    EXPECT_EQ(l.of(g).size(), 4u);
    // This mode state leaves out the map lights altogether, although the grid still has its
    // crystals.
    g.mode_state = core::BattleRoyaleState{};
    EXPECT_TRUE(l.of(g).empty());
}

TEST(MapLights, CrackingPropsTrolleyLampsAndCageLamps) {
    DrawnArena arena(PLAIN, NO_TRICK);
    core::GameState& g = arena.game;
    Lights l;
    // The scale of effects level 1, which the calls below pass.
    const float k = 0.45f;

    core::PropsState props;
    // Two cracking props one tick apart: at 30 the light is the small dim one, at 31 the large
    // bright one.
    props.hit = {core::HitProp{.x = 3, .y = 8, .fall_ticks = 30},
                 core::HitProp{.x = 5, .y = 8, .fall_ticks = 31}};
    g.map = props;
    ASSERT_EQ(l.of(g, 1, {}, 0.5f, 2.0f).size(), 2u);
    EXPECT_EQ(l.out[0], (camera::Light{56, -126, 18, 0.2f * k, {1.0f, 0.45f, 0.2f}, 1}));
    // The bright light flickers by its column and the time: sin(27) is about 0.956, so the radius
    // is 0.9965 x 34, about 33.9.
    EXPECT_FLOAT_EQ(l.out[1].radius, (std::sin(5.0f + 22.0f) * 0.08f + 0.92f) * 34.0f);
    EXPECT_FLOAT_EQ(l.out[1].intensity, 0.7f * k);

    // Trolleys: which cast light, where, and blended unless they jumped.
    const struct {
        const char* what;
        core::Trolley trolley;
        size_t lights;
    } cases[] = {
        {"waiting, lamp lit", {.x = 512, .y = 512, .countdown = 60, .stopped = 0}, 2},
        {"waiting, stopped for good", {.x = 512, .y = 512, .countdown = 1, .stopped = 1}, 0},
        {"waiting, more than a second left", {.x = 512, .y = 512, .countdown = 61}, 0},
        {"rolling", {.x = 512, .y = 512, .countdown = 0, .stopped = 0}, 2},
        {"stopped for good", {.x = 512, .y = 512, .countdown = 0, .stopped = 1}, 0},
    };
    for (const auto& c : cases) {
        g.map = core::TrolleysState{{c.trolley}};
        EXPECT_EQ(l.of(g, 1).size(), c.lights) << c.what;
    }
    g.map = core::TrolleysState{
        {core::Trolley{.x = 512, .y = 512, .countdown = 0, .dir = core::Direction::Left}}};
    // The record is 128 units, or 8 pixels, behind the present 512, and facing 2 is left. At alpha
    // 0.25 the trolley is drawn at 0.25 x 32 + 0.75 x 24 = 26, so the lamp lies at 20 and the
    // light ahead at 6.
    TrolleyTrack track{{{512 - 128, 512}}, {2}};
    ASSERT_EQ(l.of(g, 1, track, 0.25f).size(), 2u);
    const float blended = 0.25f * 32.0f + 0.75f * 24.0f;
    EXPECT_EQ(l.out[0],
              (camera::Light{blended - 6, -32 + 11, 20, 0.7f * k, {1.0f, 0.8f, 0.45f}, 1}));
    EXPECT_EQ(l.out[1], (camera::Light{blended - 20, -32, 30, 0.45f * k, {1.0f, 0.8f, 0.45f}, 1}));
    // 256 units is the same limit as for the drawn body. Blending over a jump would put the light
    // on a stretch the trolley never rolled over.
    track.prev[0] = {512 - 256, 512};  // a jump: where it is now
    l.of(g, 1, track, 0.25f);
    EXPECT_FLOAT_EQ(l.out[1].x, 32.0f - 20.0f);
    track = {};  // not yet recorded, no facing: unblended, lamp on the right
    l.of(g, 1, track, 0.25f);
    EXPECT_FLOAT_EQ(l.out[0].x, 32.0f + 6.0f);

    // Cage lamps by the lift's state.
    DrawnArena cages(SCENERY, trick(core::ArenaIndex::Gaiolas));
    core::GameState& c = cages.game;
    ASSERT_TRUE(std::holds_alternative<core::CagesState>(c.map));
    auto& lift = std::get<core::CagesState>(c.map).lifts.at(0);
    // This map has crystals too, and their glow is in the list, so it is left out by its colour.
    // Each call computes the lights again from the lift's present state.
    const auto lamps = [&]() {
        std::vector<camera::Light> out;
        for (const camera::Light& light : l.of(c, 1))
            if (light.color != std::array<float, 3>{0.5f, 0.9f, 1.0f}) out.push_back(light);
        return out;
    };
    ASSERT_EQ(lamps().size(), 2u);
    EXPECT_EQ(lamps()[0],
              (camera::Light{16 * 7 + 8, -16 * 6 + 2, 22, 0.45f * k, {0.55f, 1.0f, 0.6f}, 1}));
    // While the lift cools down the lamp's light shrinks from a radius of 22 to 12.
    lift.cooldown = 9;
    EXPECT_EQ(lamps()[0].radius, 12.0f);
    lift.cooldown = 0;
    lift.state = core::CageLoad::Player;
    // Entered through the first end. The lamps at both ends turn amber together, with a radius of
    // 18.
    lift.origin = lift.ends[0];
    lift.ride_a = 15;
    EXPECT_EQ(lamps()[0].color, (std::array<float, 3>{1.0f, 0.72f, 0.3f}));
    EXPECT_EQ(lamps()[1].radius, 18.0f);
    lift.broken = 1;
    EXPECT_TRUE(lamps().empty());
    lift.broken = 0;
    // A wall over one end puts out that lamp alone; with `broken` at 0 the other end still casts
    // its light.
    c.cells[core::cell_index(7, 6, c.width)] = core::Cell::wall();
    EXPECT_EQ(lamps().size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::render_maps
