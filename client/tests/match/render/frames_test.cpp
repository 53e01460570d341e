// The frames of the arena's cells, the flame pieces and stages, the floor variants and the
// animation curves of the tile layers.
#include <gtest/gtest.h>

#include <variant>

#include "client/src/match/render/frames.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "tools/atlas/canvas.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_client::render {
namespace {

namespace core = dunavrel_core;
namespace a = assets;
namespace atlas = dunavrel_tools::atlas;
using core::testing::CampaignScene;
using core::testing::DrawnArena;
using core::testing::layout_with_row;

void put(core::GameState& game, int32_t c, int32_t r, core::Cell cell) {
    game.cells[core::cell_index(c, r, game.width)] = cell;
}

// Sets the kind alone; a test that needs one of the boss's counters, such as aux_a, writes it
// afterwards.
core::BossState boss_of(core::BossKind kind) {
    core::BossState boss;
    boss.kind = kind;
    return boss;
}

core::GameState game_of(core::Mode mode) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 2;
    return core::new_game(setup, 11);
}

// Entry 0 of the table is the plain look, which is not the same as theme_tile_set(0): that one is
// a themed set with floors of its own.
const ThemeTileSet& plain() {
    return THEME_TILE_SETS[0];
}

TEST(ArenaTileFrame, WallsByPlace) {
    const core::GameState game = game_of(core::Mode::Classic);
    // The hash is pinned on its own because variants are chosen by it, and a change would
    // reshuffle the pictures of existing arenas. Here it leaves 1 when divided by 3, which fits
    // the 26 below as 25 + 1.
    EXPECT_EQ(cell_hash(1, 0), 0xC80D83E3u);
    // The cell's content is an argument, so a test can ask about a crate or an item at a place
    // without writing it into the grid.
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::wall(), 1, 0, plain()), 26u);
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::wall(), 2, 2, plain()), 23u);
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::floor(), 3, 3, plain()), std::nullopt);
    // Every border cell shows a border wall, whatever the mode.
    for (const core::Mode mode :
         {core::Mode::Classic, core::Mode::Paint, core::Mode::BattleRoyale}) {
        const core::GameState g = game_of(mode);
        for (int32_t r = 0; r < g.height; ++r) {
            const auto f = arena_tile_frame(g, nullptr, core::Cell::wall(), 0, r, plain());
            ASSERT_TRUE(f.has_value());
            // Border walls have the three frames 25 to 27, apart from the inner wall's 23. Which
            // of them a cell gets is left open here.
            EXPECT_GE(*f, 25u);
            EXPECT_LE(*f, 27u);
        }
    }
}

TEST(ArenaTileFrame, DamageStagesOfABreakingCrate) {
    const core::GameState game = game_of(core::Mode::Classic);
    // The rows fit four stages of nine ticks, counted from 36: 27 left is 9 elapsed, 9 / 9 = 1,
    // frame 31. With 0 left the division gives 4, which is held at the last stage, 33.
    const struct {
        uint8_t ticks_left;
        uint64_t frame;
    } cases[] = {{36, 30}, {28, 30}, {27, 31}, {18, 32}, {10, 32}, {9, 33}, {0, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::breaking_crate(0, 0, c.ticks_left), 5,
                                   5, plain()),
                  c.frame)
            << int{c.ticks_left};
}

TEST(ArenaTileFrame, VeinCratesShimmerEvery24Ticks) {
    core::GameState game = game_of(core::Mode::Classic);
    const core::Cell vein = core::Cell::vein_crate(3);
    // The frame follows the parity of tick / 24: 23 gives 0, 24 gives 1, and 48 gives 2, which is
    // even and shows 35 again.
    for (const auto& [tick, frame] : {std::pair{0u, 35u}, {23u, 35u}, {24u, 36u}, {48u, 35u}}) {
        game.tick = tick;
        EXPECT_EQ(arena_tile_frame(game, nullptr, vein, 3, 3, plain()), frame) << tick;
    }
}

TEST(ArenaTileFrame, GoldRushDepositsFillWithTheBankedTotal) {
    core::GameState game = game_of(core::Mode::GoldRush);
    auto& rush = std::get<core::GoldRushState>(game.mode_state);
    // The rows sit on both sides of the steps: an empty cart is 37, any total up to 9 is 38, 10 to
    // 24 is 39, and 25 or more is 40.
    for (const auto& [total, frame] :
         {std::pair{0, 37u}, {9, 38u}, {10, 39u}, {24, 39u}, {25, 40u}}) {
        // The whole total is put in the first of the four entries.
        rush.banked = {total, 0, 0, 0};
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::cart(), 7, 6, plain()), frame)
            << total;
    }
}

TEST(ArenaTileFrame, ItemsAndGoldPiles) {
    const core::GameState game = game_of(core::Mode::Classic);
    // These are the same numbers the drop flights use, such as 2408 for kind 12, so an item keeps
    // its picture when it lands. A pile changes picture between 4 and 5 nuggets.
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

// Row 6 of the campaign arena: a switch at 2, a door in a passage at 5 (walls above and below
// are not walls: it opens sideways), a door against a wall at 8, targets at 10 and 11.
constexpr std::string_view CAMPAIGN_ROW = "#_S__D__D#TT__#";

TEST(ArenaTileFrame, CampaignSwitchesFadeAndBlinkBeforeGoingOut) {
    CampaignScene scene(layout_with_row(CAMPAIGN_ROW), core::NO_TRICK);
    core::LevelState level;
    // The record ties the timers to the cell at (2, 6). Without one a switch has no fade or blink,
    // as the last two checks show.
    level.switches = {core::SwitchRecord{2, 6}};
    scene.play_level(level);
    core::GameState& game = scene.arena.game;
    // Taken after play_level, which is what puts the level's records into the game.
    auto& sw = std::get<core::LevelState>(game.mode_state).switches[0];
    // Flash counts down from 16, and four ticks make one step. A lit switch climbs by (16 - flash)
    // / 4, so 8 gives step 2; a dark one descends by flash / 4, so 4 gives step 1. The blink needs
    // return_ticks between 1 and 179 and a closed exit, and it swaps cells 3 and 4 every 8 ticks.
    const struct {
        const char* name;
        bool lit;
        uint16_t flash, return_ticks;
        uint8_t exit_open;
        uint32_t tick;
        uint64_t frame;
    } cases[] = {
        {"dark, settled", false, 0, 0, 0, 0, a::SWITCH_CELLS[0]},
        {"just lit", true, 16, 0, 0, 0, a::SWITCH_CELLS[0]},
        {"lighting up", true, 8, 0, 0, 0, a::SWITCH_CELLS[2]},
        {"lit, settled", true, 0, 0, 0, 0, a::SWITCH_CELLS[4]},
        {"just gone out", false, 16, 0, 0, 0, a::SWITCH_CELLS[4]},
        {"going out", false, 4, 0, 0, 0, a::SWITCH_CELLS[1]},
        {"about to return, blink off", true, 0, 179, 0, 0, a::SWITCH_CELLS[3]},
        {"about to return, blink on", true, 0, 179, 0, 8, a::SWITCH_CELLS[4]},
        {"returning later", true, 0, 180, 0, 0, a::SWITCH_CELLS[4]},
        {"objective met: no blink", true, 0, 20, 1, 0, a::SWITCH_CELLS[4]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sw.flash = c.flash;
        sw.return_ticks = c.return_ticks;
        std::get<core::LevelState>(game.mode_state).exit_open = c.exit_open;
        game.tick = c.tick;
        // Lit or dark is read from the cell, while the fade and the return time come from the
        // record, so both have to be set for a case.
        EXPECT_EQ(
            arena_tile_frame(game, nullptr, core::Cell::switch_cell(c.lit ? 1 : 0), 2, 6, plain()),
            c.frame);
    }
    // A switch cell no record names shows settled.
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::switch_cell(1), 3, 6, plain()),
              a::SWITCH_CELLS[4]);
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::switch_cell(0), 3, 6, plain()),
              a::SWITCH_CELLS[0]);
}

TEST(ArenaTileFrame, CampaignDoorsOpenInSixStepsAndStayOpen) {
    CampaignScene scene(layout_with_row(CAMPAIGN_ROW), core::NO_TRICK);
    core::LevelState level;
    // The link names door (5, 6), then switch (2, 6), then a delay of 10 ticks, then the elapsed
    // count that the loop below overwrites. Door (8, 6) has no link.
    level.door_links = {core::DoorLink{5, 6, 2, 6, 10, 0}};
    scene.play_level(level);
    core::GameState& game = scene.arena.game;
    auto& link = std::get<core::LevelState>(game.mode_state).door_links[0];
    // Door (5, 6) has open cells on both sides; door (8, 6) a wall on its right.
    for (const auto& [elapsed, step] :
         {std::pair{0, 0u}, {10, 0u}, {15, 0u}, {16, 1u}, {39, 4u}, {40, 5u}, {60, 5u}}) {
        link.elapsed = static_cast<uint16_t>(elapsed);
        // The table holds two runs of six frames: 0 to 5 for a door against a wall and 6 to 11 for
        // one that opens sideways.
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::door(), 5, 6, plain()),
                  a::CAMPAIGN_DOORS[6 + step])
            << elapsed;
    }
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::door(), 8, 6, plain()),
              a::CAMPAIGN_DOORS[0]);
    // Once open, the floor keeps the door's last frame.
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::floor(), 5, 6, plain()),
              a::CAMPAIGN_DOORS[11]);
    // This door has no link to count its opening, yet its floor still gets the last frame of its
    // own run.
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::floor(), 8, 6, plain()),
              a::CAMPAIGN_DOORS[5]);
    // Outside the campaign the same cells show nothing of their own.
    core::GameState classic = game_of(core::Mode::Classic);
    EXPECT_EQ(arena_tile_frame(classic, nullptr, core::Cell::door(), 5, 6, plain()), std::nullopt);
}

TEST(ArenaTileFrame, CampaignTargetsBlinkAndCrack) {
    CampaignScene scene(layout_with_row(CAMPAIGN_ROW), core::NO_TRICK);
    scene.play_level(core::LevelState{});
    core::GameState& game = scene.arena.game;
    // A standing target swaps its first two cells every 40 ticks. Once hit, it goes through the
    // same four stages as an ordinary crate, placed after those two: 18 ticks left is stage 2, so
    // cell 2 + 2 = 4. The first argument of breaking_crate varies between the rows and does not
    // affect the picture.
    const struct {
        const char* name;
        core::Cell cell;
        uint32_t tick;
        uint64_t frame;
    } cases[] = {
        {"standing", core::Cell::empty_crate(), 0, a::TARGET_CELLS[0]},
        {"blink", core::Cell::empty_crate(), 40, a::TARGET_CELLS[1]},
        {"blink back", core::Cell::empty_crate(), 80, a::TARGET_CELLS[0]},
        {"hit", core::Cell::breaking_crate(0, 0, 36), 0, a::TARGET_CELLS[2]},
        {"half gone", core::Cell::breaking_crate(1, 0, 18), 0, a::TARGET_CELLS[4]},
        {"nearly gone", core::Cell::breaking_crate(200, 0, 0), 0, a::TARGET_CELLS[5]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.tick = c.tick;
        EXPECT_EQ(arena_tile_frame(game, nullptr, c.cell, 10, 6, plain()), c.frame);
    }
    // Off the target a crate is an ordinary crate.
    const auto crate = arena_tile_frame(game, nullptr, core::Cell::empty_crate(), 12, 6, plain());
    // Either of the two crate pictures will do, as the check is about not getting a target's cell.
    EXPECT_TRUE(crate == plain().crate || crate == plain().crate_alt);
}

TEST(ArenaTileFrame, CampaignDeliveriesFillTheCart) {
    CampaignScene scene(layout_with_row("#_C___________#"), core::NO_TRICK);
    core::GameState& game = scene.arena.game;
    // Nothing delivered is 37, less than half is 38, half or more is 39, and the full target is
    // 40. With target 10, 4 is still 38 and 5 is 39. With target 1 the first nugget already fills
    // the cart, so the middle frames never appear.
    const struct {
        uint8_t target, delivered;
        uint64_t frame;
    } cases[] = {
        {1, 0, 37},  {1, 1, 40},                                                        // target 1
        {10, 0, 37}, {10, 1, 38}, {10, 4, 38}, {10, 5, 39}, {10, 9, 39}, {10, 10, 40},  // target 10
        {0, 0, 37},  {0, 1, 40},  // a target of 0 counts as 1 for the half-way mark
    };
    for (const auto& c : cases) {
        scene.campaign.levels[0].objective = core::ObjOuro{c.target};
        // A fresh level for each case, so that no delivery carries over from the one before.
        core::LevelState level;
        level.nuggets_banked = c.delivered;
        scene.play_level(level);
        EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::cart(), 2, 6, plain()), c.frame)
            << int{c.target} << " " << int{c.delivered};
    }
    // Another objective fills by the gold-rush total, which is 0 here.
    scene.campaign.levels[0].objective = core::ObjCacada{};
    scene.play_level(core::LevelState{});
    EXPECT_EQ(arena_tile_frame(game, nullptr, core::Cell::cart(), 2, 6, plain()), 37u);
}

TEST(TileSpecialFrame, BossArenasGiveTheirOwnCellPictures) {
    CampaignScene scene(layout_with_row("#_oE_L_b_____E#"), core::ArenaIndex::Escorada);
    core::GameState& game = scene.arena.game;
    core::PropsState props;
    props.hit = {core::HitProp{13, 6, 50, 0}};
    // Cells are numbered row by row, so this marks (4, 1), the place of the marked crates in the
    // cases below.
    props.set_rubble(static_cast<size_t>(4 + 1 * game.width), true);
    // The game gets a copy, so the hit prop and the rubble have to be filled in before this line.
    // The cases rely on it staying in place through the play_level calls in the loop.
    game.map = props;
    // Several rules can fit one cell, and the rows fix which wins. In the final fight barrels and
    // props blink every 16 ticks, but a prop that is already falling keeps its countdown picture.
    // A marked crate shows its mark even while breaking, and under the termite king it shows the
    // gnawed picture instead.
    const struct {
        const char* name;
        std::optional<core::BossKind> boss;
        uint16_t jaw_lever_ticks;
        uint32_t tick;
        core::Cell cell;
        int32_t col, row;
        std::optional<uint64_t> frame;
    } cases[] = {
        {"barrel", std::nullopt, 0, 0, core::Cell::barrel(), 2, 6, a::BARRELS[0]},
        {"final fight barrel", core::BossKind::MaeKovarna, 0, 0, core::Cell::barrel(), 2, 6,
         a::BLINK_BARRELS[0]},
        {"final fight barrel, blink", core::BossKind::MaeKovarna, 0, 16, core::Cell::barrel(), 2, 6,
         a::BLINK_BARRELS[1]},
        {"final fight prop", core::BossKind::MaeKovarna, 0, 31, core::Cell::prop(), 3, 6,
         a::BLINK_PROPS[1]},
        {"final fight falling prop", core::BossKind::MaeKovarna, 0, 16, core::Cell::prop(), 13, 6,
         a::PROPS[2]},
        {"lever", core::BossKind::Mandibula, 0, 0, core::Cell::lever(), 5, 6, a::LEVERS[0]},
        {"jaw moving the lever", core::BossKind::Mandibula, 60, 0, core::Cell::lever(), 5, 6,
         a::JAW_LEVERS[0]},
        {"jaw moving the lever, later", core::BossKind::Mandibula, 60, 23, core::Cell::lever(), 5,
         6, a::JAW_LEVERS[3]},
        {"another boss's lever counter", core::BossKind::Estopim, 60, 23, core::Cell::lever(), 5, 6,
         a::LEVERS[0]},
        {"marked crate", std::nullopt, 0, 0, core::Cell::empty_crate(), 4, 1, a::MARKED_CRATE[0]},
        {"marked breaking crate", std::nullopt, 0, 0, core::Cell::breaking_crate(0, 0, 10), 4, 1,
         a::MARKED_CRATE[0]},
        {"termite king's crate", core::BossKind::CupimRei, 0, 0, core::Cell::empty_crate(), 4, 1,
         a::GNAWED_CRATES[1]},
        {"unmarked crate", std::nullopt, 0, 0, core::Cell::empty_crate(), 5, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::LevelState level;
        if (c.boss) {
            level.boss = boss_of(*c.boss);
            // Written for whichever boss the case has. Only Mandibula's value moves the lever: the
            // Estopim row carries the same 60 and still expects the resting lever.
            level.boss->aux_a = c.jaw_lever_ticks;
        }
        scene.play_level(level);
        game.tick = c.tick;
        EXPECT_EQ(tile_special_frame(game, c.cell, c.col, c.row), c.frame);
    }
}

TEST(TileSpecialFrame, FallingPropsBySecondsLeft) {
    core::GameState game = game_of(core::Mode::Classic);
    core::PropsState props;
    props.hit = {core::HitProp{3, 3, 0, 0}};
    game.module_map = props;  // read from the module when the match's own trick has none
    // Above 30 ticks the picture changes every 12 and runs in a cycle of three: 3 - ((ticks - 31)
    // / 12) % 3. For 54 that is 23 / 12 = 1, picture 2; for 67 it is 36 / 12 = 3, which wraps to
    // picture 3. From 30 down the prop looks untouched.
    for (const auto& [ticks, frame] : {std::pair{30, a::PROPS[0]},
                                       {31, a::PROPS[3]},
                                       {42, a::PROPS[3]},
                                       {43, a::PROPS[2]},
                                       {54, a::PROPS[2]},
                                       {55, a::PROPS[1]},
                                       {66, a::PROPS[1]},
                                       {67, a::PROPS[3]}}) {
        // Changed inside the game's own copy; writing to props here would have no effect.
        std::get<core::PropsState>(*game.module_map).hit[0].fall_ticks =
            static_cast<uint16_t>(ticks);
        EXPECT_EQ(tile_special_frame(game, core::Cell::prop(), 3, 3), frame) << ticks;
    }
    // A prop that no hit record names shows the resting picture.
    EXPECT_EQ(tile_special_frame(game, core::Cell::prop(), 4, 3), a::PROPS[0]);
}

TEST(FloorTileVariant, BeltsRunWithTheirDirectionAndTheLevers) {
    DrawnArena arena(layout_with_row("#_^_v_<_>_____#"), core::ArenaIndex::Britagem);
    core::GameState& game = arena.game;
    // Belts have four phases of 8 ticks, (tick / 8) % 4, so 31 is phase 3 and 32 is phase 0 again.
    // Sideways belts start at entry 0 and upright ones at entry 4. Left is the right-hand picture
    // with the first flag set, and up is the downward one with the second flag set, so reversing a
    // belt only changes its flag.
    const struct {
        const char* name;
        int32_t col;
        bool reversed;
        uint32_t tick;
        FloorFrame frame;
    } cases[] = {
        {"up", 2, false, 0, {a::BELTS[4], false, true}},
        {"down", 4, false, 0, {a::BELTS[4], false, false}},
        {"left", 6, false, 0, {a::BELTS[0], true, false}},
        {"right", 8, false, 0, {a::BELTS[0], false, false}},
        {"right, second phase", 8, false, 8, {a::BELTS[1], false, false}},
        {"right, last phase", 8, false, 31, {a::BELTS[3], false, false}},
        {"right, phase wraps", 8, false, 32, {a::BELTS[0], false, false}},
        {"up, reversed", 2, true, 0, {a::BELTS[4], false, false}},
        {"left, reversed", 6, true, 16, {a::BELTS[2], false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::get<core::BeltsState>(game.map).reversed = c.reversed ? 1 : 0;
        game.tick = c.tick;
        EXPECT_EQ(floor_tile_variant(game, c.col, 6, false, 0), c.frame);
    }
    // A wall dropped on a belt hides it: the caller's picture shows.
    put(game, 8, 6, core::Cell::wall());
    EXPECT_EQ(floor_tile_variant(game, 8, 6, false, 0), std::nullopt);
    EXPECT_EQ(floor_tile_variant(game, 3, 6, false, 0), std::nullopt);  // plain floor
}

TEST(FloorTileVariant, RailPiecesFollowTheirLinks) {
    // A loop of rails from (2, 2) to (6, 5) with a station on its top edge.
    std::string text = "###############\n#1___________3#\n";
    // These four rows land at rows 2 to 5 of the grid, so a character's place in the string is its
    // column. The two rows above and the seven below complete an arena of 15 by 13.
    const char* rows[] = {"#_=@===_______#", "#_=___=_______#", "#_=___=_______#",
                          "#_=====_______#"};
    for (const char* r : rows) text += std::string(r) + "\n";
    for (int r = 6; r < 11; ++r) text += "#_____________#\n";
    text += "#4___________2#\n###############\n";
    DrawnArena arena(text, core::ArenaIndex::Ramal);
    const core::GameState& game = arena.game;
    const struct {
        const char* name;
        int32_t col, row;
        uint32_t piece;
    } cases[] = {
        {"vertical", 2, 3, 0},      {"horizontal", 4, 2, 1},   {"down and right", 2, 2, 4},
        {"down and left", 6, 2, 2}, {"up and right", 2, 5, 5}, {"up and left", 6, 5, 3},
        {"station", 3, 2, 6},
    };
    const ThemeTileSet& ramal = theme_tile_set(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a themed set the piece number indexes the track table directly, and the base
        // passed last is not used.
        EXPECT_EQ(floor_tile_variant(game, c.col, c.row, false, 0), FloorFrame{a::TRACKS[c.piece]});
        // A themed set takes its own rails: four variants by the cell hash.
        const uint64_t base = ramal.special_floor + (cell_hash(c.col, c.row) & 3);
        // Each piece owns four consecutive frames, one per hash variant, so piece 5 starts at +20.
        // The station is piece 6 and its +24 keeps the same spacing.
        EXPECT_EQ(floor_tile_variant(game, c.col, c.row, true, ramal.special_floor),
                  FloorFrame{c.piece == 6 ? base + 24 : base + 4 * c.piece});
    }
}

TEST(WallNeighbourAt, ShadowsFromTheLeftAboveAndCorner) {
    core::GameState game = game_of(core::Mode::Classic);
    // Opened first because a wall cell gets no shadow, whatever stands around it. Sides off the
    // grid count as walls, hence the full shadow, 17.
    game.cells[0] = core::Cell::floor();  // the top-left corner: all three sides off the grid
    EXPECT_EQ(wall_neighbour_at(game, 0, 0), 17u);
    EXPECT_EQ(wall_neighbour_at(game, 0, -1), std::nullopt);  // off the grid
    EXPECT_EQ(wall_neighbour_at(game, 2, 2), std::nullopt);   // a wall itself
    // An open cell with open neighbours casts no shadow; a wall on the left gives 11.
    for (int32_t x = 4; x <= 6; ++x)
        for (int32_t y = 4; y <= 6; ++y)
            game.cells[core::cell_index(x, y, game.width)] = core::Cell::floor();
    // The opened square holds (6, 6) with its left, upper and corner neighbours, so none of the
    // match's own walls or crates can affect the result.
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), std::nullopt);
    game.cells[core::cell_index(5, 6, game.width)] = core::Cell::wall();
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), 11u);
    game.cells[core::cell_index(5, 5, game.width)] = core::Cell::wall();
    // The wall on the left is still there; adding the corner above it turns 11 into 15.
    EXPECT_EQ(wall_neighbour_at(game, 6, 6), 15u);
}

TEST(FlameFrames, PiecesOverEveryMask) {
    // Bits: 1 up, 2 down, 4 left, 8 right, 16 a blast centre.
    const uint32_t want[32] = {6, 4, 3, 2, 6, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A straight pair has its own piece: 1 + 2 = 3 gives 2 and 4 + 8 = 12 gives 1. Bends and
    // crossings, such as 1 + 4 = 5, use the centre piece 0, as does every mask from 16 up. A mask
    // of 0 gives 6, the same as an arm to the left alone.
    for (uint8_t m = 0; m < 32; ++m) EXPECT_EQ(flame_piece(m), want[m]) << int{m};
}

TEST(FlameFrames, EachPiecesPictureReachesTheSidesItsFlameRunsOnTo) {
    // The arm bits of a flame cell (1 up, 2 down, 4 left, 8 right) pick its piece; the piece's
    // flame touches exactly the sides it joins, in every stage.
    struct Sides {
        bool up, down, left, right;
    };
    const struct {
        uint8_t arms;
        Sides sides;
    } cases[] = {
        {16, {true, true, true, true}},      {4 | 8, {false, false, true, true}},
        {1 | 2, {true, true, false, false}}, {2, {false, true, false, false}},
        {1, {true, false, false, false}},    {8, {false, false, false, true}},
        {4, {false, false, true, false}},
    };
    const auto opaque = [](const atlas::Canvas& c, int x, int y) { return c.get(x, y).a > 0; };
    for (const auto& k : cases)
        for (uint32_t stage = 0; stage < 4; ++stage) {
            // Seven pieces make up a stage, so piece 1 in stage 2 is entry 1 + 7 * 2 = 15.
            const auto index = static_cast<uint32_t>(a::FLAMES[flame_piece(k.arms) + 7 * stage]);
            SCOPED_TRACE(::testing::Message() << "arms " << int{k.arms} << ", stage " << stage);
            // A new canvas for each picture, so that pixels from an earlier piece cannot count as
            // touching an edge.
            atlas::Canvas c(64, 64);
            atlas::paint_picture(c, atlas::picture_of(index, 0), index);
            // The middle pixel of each edge is sampled, since a flame that runs on into the next
            // cell crosses the edge there. Row 0 is the top.
            EXPECT_EQ(opaque(c, 32, 0), k.sides.up);
            EXPECT_EQ(opaque(c, 32, 63), k.sides.down);
            EXPECT_EQ(opaque(c, 0, 32), k.sides.left);
            EXPECT_EQ(opaque(c, 63, 32), k.sides.right);
        }
}

TEST(FlameFrames, StagesByTimer) {
    // Both kinds end alike, with stage 3 at 8 ticks and stage 2 at 9. Above that the normal flame
    // drops to stage 0 from 29, while the long one moves between 1 and 2 until 76 and is at 0 from
    // 77. Near the top of the 16-bit range both change from 0 to 1 between 65532 and 65533.
    const struct {
        uint16_t timer;
        uint32_t normal;
        uint32_t long_flame;
    } cases[] = {
        {8, 3, 3},  {9, 2, 2},  {28, 2, 1}, {29, 0, 1},    {47, 0, 2},
        {48, 0, 1}, {76, 0, 2}, {77, 0, 0}, {65532, 0, 0}, {65533, 1, 1},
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
    } plain_cases[] = {{0, 0, 0}, {1, 0, 3}, {0, 1, 3},  {1, 1, 1},
                       {3, 5, 2}, {7, 6, 3}, {14, 12, 3}};
    for (const auto& c : plain_cases)
        EXPECT_EQ(tile_variant_at(classic, c.col, c.row, plain()), c.frame)
            << c.col << "," << c.row;
    const core::GameState rush = game_of(core::Mode::GoldRush);
    const ThemeTileSet& paiol = theme_tile_set(0);
    // The plain look has one picture, 5, for all three cells, while a themed set varies it from
    // cell to cell.
    for (const auto& [col, themed] : {std::pair{6, 4565u}, {7, 4566u}, {8, 4563u}}) {
        EXPECT_EQ(tile_variant_at(rush, col, 6, plain()), 5u);
        EXPECT_EQ(tile_variant_at(rush, col, 6, paiol), themed);
    }
    // A lit room of a battle royale shows the lit floor in the plain look only.
    core::GameState royale = game_of(core::Mode::BattleRoyale);
    // The room starts at column 2, row 3 and is two cells each way, so (3, 4) is its last cell and
    // (4, 4) lies just outside.
    std::get<core::BattleRoyaleState>(royale.mode_state).regions = {core::ZoneRect{2, 3, 2, 2}};
    EXPECT_EQ(tile_variant_at(royale, 3, 4, plain()), 4u);
    EXPECT_NE(tile_variant_at(royale, 4, 4, plain()), 4u);
    for (uint8_t theme = 0; theme < THEME_COUNT; ++theme)
        EXPECT_NE(tile_variant_at(royale, 3, 4, theme_tile_set(theme)), 4u) << int{theme};
    // A theme without a row takes the plain look.
    EXPECT_EQ(theme_tile_set(40), plain());
    // Written as plain numbers and not read from the table, so a shifted or reordered row is
    // noticed.
    EXPECT_EQ(theme_tile_set(8).floor, 3826u);
    EXPECT_EQ(theme_tile_set(8).special_floor, 4915u);
    EXPECT_EQ(theme_tile_set(8).cracked, 3837u);
}

TEST(TileAnimations, PopsHopsAndDrops) {
    EXPECT_FLOAT_EQ(paint_pop_scale(0.0f), 1.28f);
    EXPECT_FLOAT_EQ(paint_pop_scale(0.14f), 1.0f);
    // The argument is the time since the last change, and this value must give the resting size,
    // or untouched cells would be drawn enlarged.
    EXPECT_FLOAT_EQ(paint_pop_scale(-NEVER), 1.0f);  // never changed
    EXPECT_NEAR(item_pop_scale(0.0f), 0.05f, 1e-6f);
    // The item pop overshoots: it grows from 0.05 to above full size by the middle and settles at
    // 1 after 0.3 s. The hop shares that length and peaks at the same middle.
    EXPECT_NEAR(item_pop_scale(0.15f), 1.215f, 0.001f);
    EXPECT_FLOAT_EQ(item_pop_scale(0.3f), 1.0f);
    EXPECT_FLOAT_EQ(item_hop(0.15f), 8.0f);
    EXPECT_FLOAT_EQ(item_hop(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(wall_drop_lift(0.0f), 90.0f);
    // The lift must be back to 0 at the end of the drop, or the wall would come to rest above its
    // cell.
    EXPECT_FLOAT_EQ(wall_drop_lift(0.22f), 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::render
