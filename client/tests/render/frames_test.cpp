// The frames of the arena's cells, the flame pieces and stages, the floor variants and the
// animation curves of the tile layers.
#include <gtest/gtest.h>

#include <variant>

#include "client/src/render/frames.hpp"
#include "client/src/render/render.hpp"
#include "core/src/new_game.hpp"

namespace dunavrel_client::render {
namespace {

namespace core = dunavrel_core;

// Builds a fresh two-player match, with no step run on it. The seed is the fixed 11, so the
// expectations tied to cell positions are compared against the same board on each run.
core::GameState game_of(core::Mode mode) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 2;
    return core::new_game(setup, 11);
}

const ThemeTileSet& plain() {
    return render_maps::THEME_TILE_SETS[0];
}

TEST(ArenaTileFrame, WallsByPlace) {
    const core::GameState game = game_of(core::Mode::Classic);
    // The hash is pinned on its own first, so a change to the hash shows up apart from a change in
    // how frames are chosen.
    EXPECT_EQ(cell_hash(1, 0), 0xC80D83E3u);
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::wall(), 1, 0, plain()), 26u);
    // The cell is handed in as an argument, so a call names the kind it wants at a position
    // instead of searching the board for one. This inner wall gets 23, outside the 25 to 27 range
    // of the border.
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::wall(), 2, 2, plain()), 23u);
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::floor(), 3, 3, plain()), std::nullopt);
    // Every border cell shows a border wall, whatever the mode.
    for (const core::Mode mode : {core::Mode::Classic, core::Mode::Paint, core::Mode::BattleRoyale}) {
        const core::GameState g = game_of(mode);
        // Walks the left column from corner to corner, taking the height from each mode's own
        // game.
        for (int32_t r = 0; r < g.height; ++r) {
            const auto f = arena_tile_frame(g, nullptr, core::Cell::wall(), 0, r, plain());
            // Must come before the dereferences below: an ASSERT leaves the test on failure, while
            // reading an empty optional would be undefined.
            ASSERT_TRUE(f.has_value());
            EXPECT_GE(*f, 25u);
            EXPECT_LE(*f, 27u);
        }
    }
}

TEST(ArenaTileFrame, DamageStagesOfABreakingCrate) {
    const core::GameState game = game_of(core::Mode::Classic);
    // The countdown falls as the frame climbs. The samples fit one stage per 9 ticks: 28 is still
    // frame 30 and 27 is 31, 10 is still 32 and 9 is 33. At 0 the last frame stays.
    const struct {
        uint8_t ticks_left;
        uint64_t frame;
    } cases[] = {{36, 30}, {28, 30}, {27, 31}, {18, 32}, {10, 32}, {9, 33}, {0, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::breaking_crate(0, 0, c.ticks_left),
                                   5, 5, plain()),
                  c.frame)
            << int{c.ticks_left};
}

TEST(ArenaTileFrame, VeinCratesShimmerEvery24Ticks) {
    core::GameState game = game_of(core::Mode::Classic);
    const core::Cell vein = core::Cell::vein_crate(3);
    // Samples both sides of the switch at 24 and the return at 48: 48 / 24 is 2, an even
    // half-cycle, so frame 35 shows again. Only the first entry spells out std::pair; the list's
    // type is deduced from it.
    for (const auto& [tick, frame] : {std::pair{0u, 35u}, {23u, 35u}, {24u, 36u}, {48u, 35u}}) {
        game.tick = tick;
        EXPECT_EQ(arena_tile_frame(game, nullptr, vein, 3, 3, plain()), frame) << tick;
    }
}

TEST(ArenaTileFrame, GoldRushDepositsFillWithTheBankedTotal) {
    core::GameState game = game_of(core::Mode::GoldRush);
    // std::get throws unless the match was made in Gold Rush mode. The reference points into game,
    // so each write below is seen by the next call.
    auto& rush = std::get<core::GoldRushState>(game.mode_state);
    for (const auto& [total, frame] :
         {std::pair{0, 37u}, {9, 38u}, {10, 39u}, {24, 39u}, {25, 40u}}) {
        // The whole total sits in the first slot and the others stay empty. 9 and 10 fall in
        // different fill levels, as do 24 and 25.
        rush.banked = {total, 0, 0, 0};
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::cart(), 7, 6, plain()), frame)
            << total;
    }
}

TEST(ArenaTileFrame, ItemsAndGoldPiles) {
    const core::GameState game = game_of(core::Mode::Classic);
    // Kinds 0 and 9 fit a run starting at 41, but 12 and 15 lie far outside it, so an item's frame
    // is not simply 41 plus its kind. For gold, amounts 4 and 5 fall on either side of a change of
    // picture.
    const struct {
        core::Cell cell;
        uint64_t frame;
    } cases[] = {
        {core::Cell::item(static_cast<core::ItemKind>(0)), 41},
        {core::Cell::item(static_cast<core::ItemKind>(9)), 50},
        {core::Cell::item(static_cast<core::ItemKind>(12)), 2408},
        {core::Cell::item(static_cast<core::ItemKind>(15)), 2660},
        {core::Cell::gold(1), 88},
        {core::Cell::gold(4), 89},
        {core::Cell::gold(5), 90},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arena_tile_frame(game, nullptr, c.cell, 4, 4, plain()), c.frame);
}

TEST(WallNeighbourAt, ShadowsFromTheLeftAboveAndCorner) {
    core::GameState game = game_of(core::Mode::Classic);
    game.cells[0] = core::Cell::floor();  // the top-left corner: all three sides off the grid
    EXPECT_EQ(wall_neighbour_at(game, 0, 0), 17u);
    EXPECT_EQ(wall_neighbour_at(game, 0, -1), std::nullopt);  // off the grid
    EXPECT_EQ(wall_neighbour_at(game, 2, 2), std::nullopt);   // a wall itself
    // An open cell with open neighbours casts no shadow; a wall on the left gives 11.
    for (int32_t x = 4; x <= 6; ++x)
        for (int32_t y = 4; y <= 6; ++y) game.cells[core::cell_index(x, y, game.width)] = core::Cell::floor();
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), std::nullopt);
    game.cells[core::cell_index(5, 6, game.width)] = core::Cell::wall();
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), 11u);
    // The wall on the left is still there, so 15 is the answer for left and corner together.
    game.cells[core::cell_index(5, 5, game.width)] = core::Cell::wall();
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), 15u);
}

TEST(FlameFrames, PiecesOverEveryMask) {
    // Bits: 1 up, 2 down, 4 left, 8 right, 16 a blast centre.
    const uint32_t want[32] = {6, 4, 3, 2, 6, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Straight pieces are mask 3 (up and down) giving 2 and mask 12 (left and right) giving 1. A
    // single arm gives 4, 3, 6 or 5, and an empty mask shares 6 with left alone. Bends, junctions
    // and anything with the centre bit give 0. The int cast prints the mask as a number, not a
    // character.
    for (uint8_t m = 0; m < 32; ++m) EXPECT_EQ(flame_piece(m), want[m]) << int{m};
}

TEST(FlameFrames, StagesByTimer) {
    // Rows come in pairs around a change of stage, such as 8 and 9, or 28 and 29. A long flame
    // goes back and forth between 1 and 2 before reaching 0 at 77. The last pair sits near the top
    // of uint16_t, where 65533 switches both kinds to stage 1.
    const struct {
        uint16_t timer;
        uint32_t normal;
        uint32_t long_flame;
    } cases[] = {
        {8, 3, 3},      {9, 2, 2},      {28, 2, 1},     {29, 0, 1},     {47, 0, 2},
        {48, 0, 1},     {76, 0, 2},     {77, 0, 0},     {65532, 0, 0},  {65533, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flame_stage(c.timer, false), c.normal) << c.timer;
        EXPECT_EQ(flame_stage(c.timer, true), c.long_flame) << c.timer;
    }
}

TEST(TileVariantAt, FloorsByCellModeAndSet) {
    const core::GameState classic = game_of(core::Mode::Classic);
    const struct {
        int32_t col, row;
        uint64_t frame;
    } plain_cases[] = {{0, 0, 0}, {1, 0, 3}, {0, 1, 3}, {1, 1, 1}, {3, 5, 2}, {7, 6, 3}, {14, 12, 3}};
    for (const auto& c : plain_cases)
        EXPECT_EQ(render_maps::tile_variant_at(classic, c.col, c.row, plain()), c.frame)
            << c.col << "," << c.row;
    const core::GameState rush = game_of(core::Mode::GoldRush);
    // Theme 0 is a different set from plain(), although plain() is entry 0 of the table, so a
    // theme number must not be used as an index into it.
    const ThemeTileSet& paiol = render_maps::theme_tile_set(0);
    // The same three cells are asked for in both sets: the plain one repeats frame 5, while the
    // themed one varies by column.
    for (const auto& [col, themed] : {std::pair{6, 4565u}, {7, 4566u}, {8, 4563u}}) {
        EXPECT_EQ(render_maps::tile_variant_at(rush, col, 6, plain()), 5u);
        EXPECT_EQ(render_maps::tile_variant_at(rush, col, 6, paiol), themed);
    }
    // A theme without a row takes the plain look.
    EXPECT_EQ(render_maps::theme_tile_set(40), plain());
    EXPECT_EQ(render_maps::theme_tile_set(8).floor, 3826u);
    EXPECT_EQ(render_maps::theme_tile_set(8).special_floor, 4915u);
    EXPECT_EQ(render_maps::theme_tile_set(8).cracked, 3837u);
}

TEST(TileAnimations, PopsHopsAndDrops) {
    EXPECT_FLOAT_EQ(paint_pop_scale(0.0f), 1.28f);
    EXPECT_FLOAT_EQ(paint_pop_scale(0.14f), 1.0f);
    EXPECT_FLOAT_EQ(paint_pop_scale(-NEVER), 1.0f);  // never changed
    // An item starts at a twentieth of its size, overshoots to about 1.215 and settles at exactly
    // 1. The hop below is back at 0 at the same 0.3, so both motions end together.
    EXPECT_NEAR(item_pop_scale(0.0f), 0.05f, 1e-6f);
    EXPECT_NEAR(item_pop_scale(0.15f), 1.215f, 0.001f);
    EXPECT_FLOAT_EQ(item_pop_scale(0.3f), 1.0f);
    EXPECT_FLOAT_EQ(item_hop(0.15f), 8.0f);
    EXPECT_FLOAT_EQ(item_hop(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(wall_drop_lift(0.0f), 90.0f);
    // The lift has to end at exactly 0, or the wall would rest above its cell.
    EXPECT_FLOAT_EQ(wall_drop_lift(0.22f), 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::render
