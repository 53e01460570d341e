// Round start: the gold-rush arena and clean later rounds of every mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/src/match/round_start.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/gold_rush.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/setup_maps.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using setup_maps::fixed;
using setup_maps::setup_of;

namespace {

// Ids differ only in the second byte, so different numbers give different maps.
MapId round_map_id(uint8_t n) {
    MapId id;
    id.bytes[0] = 0x52;  // this file's maps
    id.bytes[1] = n;
    return id;
}

// Cells are stored row by row, so (7, 6) is index 7 + 6 * 15 = 97. The stride is the arena's width
// and nothing checks the range: use it only on full arena grids.
Cell cell(const std::vector<Cell>& grid, int32_t x, int32_t y) {
    return grid[static_cast<size_t>(x + y * ARENA_WIDTH)];
}

// The tag is compared only once the kind is known to be a crate.
bool is_crate_with(Cell c, uint8_t tag) {
    return c.kind() == CELL_CRATE && c.crate_tag() == tag;
}

// Random cells of a layout that the gold-rush grid draws for: all but the cart block.
uint64_t gold_rush_random_cells(const Layout& layout) {
    uint64_t n = 0;
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < ARENA_WIDTH; ++x) {
            // The 3 by 3 block around (7, 6), x 6 to 8 and y 5 to 7. Its cells are fixed to the
            // cart and floor, so a Random cell there takes no draw and must not be counted.
            const bool block = std::abs(x - 7) <= 1 && std::abs(y - 6) <= 1;
            // The loops use the arena's size and the index uses the layout's own width, so the
            // layout has to cover at least 15 by 13 cells.
            const LayoutCell c = layout.cells[static_cast<size_t>(x + y * layout.width)];
            n += !block && c.kind == LayoutKind::Random ? 1 : 0;
        }
    }
    return n;
}

// Few crates, no place for a vein, and the three campaign markers on row 11.
constexpr const char* FEW_CRATES = R"(###############
#1___________3#
#_#_#_#_#_#_#_#
#___..._______#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#_____b.._____#
#_#_#_#_#_#_#_#
#4_YKT_______2#
###############
)";

}  // namespace

TEST(GoldRushVein, CandidatesOfGaleria) {
    // Worked by hand from the layout: Random on all four mirrors, x or y odd, 3 or more from
    // the spawns at the corners.
    const std::vector<CellXY> expected = {{4, 1}, {5, 1}, {6, 1}, {3, 2}, {5, 2}, {2, 3},
                                          {3, 3}, {4, 3}, {5, 3}, {6, 3}, {1, 4}, {3, 4},
                                          {5, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    // One quadrant stands for all four mirrors, so x stays at 6 or less and y at 5 or less. (4, 1)
    // just qualifies: it is 3 steps from the corner (1, 1). The order, row by row, matters too,
    // because the vein's draw is used as an index into this list.
    EXPECT_EQ(find_vein_spot(builtin_arenas()[0].layout), expected);
    EXPECT_TRUE(find_vein_spot(test_layout(FEW_CRATES)).empty());
}

// The test replays the random stream beside the grid builder: one draw per Random cell, one for
// the vein, then the shuffle. Moving, adding or dropping a draw in the builder shifts everything
// after it and shows up here.
TEST(GoldRushGrid, CartVeinGoldThenItemsInDrawOrder) {
    const Layout& layout = builtin_arenas()[0].layout;
    const std::vector<ItemKind> bag = item_pool(item_tables::GOLD_RUSH, TestMatch::default_rules());
    const uint64_t seed = 0xC0FFEE;
    uint64_t rng = seed;
    const std::vector<Cell> grid = gold_rush_round_grid(layout, 75, rng, bag);
    // 15 by 13 cells. This is an assertion that stops the test because the lookups below do not
    // check their index.
    ASSERT_EQ(grid.size(), 195u);

    for (int32_t y = 5; y <= 7; ++y) {
        for (int32_t x = 6; x <= 8; ++x) {
            EXPECT_EQ(cell(grid, x, y), x == 7 && y == 6 ? Cell::cart() : Cell::floor())
                << x << "," << y;
        }
    }

    // The vein's draw follows the Random cells' draws.
    const uint64_t randoms = gold_rush_random_cells(layout);
    uint64_t replay = seed;
    for (uint64_t i = 0; i < randoms; ++i) (void)next_u64(replay);
    const std::vector<CellXY> spots = find_vein_spot(layout);
    // The replay has now passed the Random cells, so this draw must hit the same spot the builder
    // chose.
    const CellXY spot = spots[static_cast<size_t>(below(replay, spots.size()))];
    // Mirroring maps x to 14 - x and y to 12 - y: (4, 1) gives (10, 1), (4, 11) and (10, 11). No
    // candidate lies on a middle line, so the four cells are always distinct and the count below
    // is exactly 4.
    const CellXY mirrors[] = {
        spot, {14 - spot.x, spot.y}, {spot.x, 12 - spot.y}, {14 - spot.x, 12 - spot.y}};
    int veins = 0;
    for (const Cell& c : grid) veins += is_crate_with(c, CRATE_VEIN_GOLD) ? 1 : 0;
    EXPECT_EQ(veins, 4);
    for (const CellXY& m : mirrors) {
        EXPECT_EQ(cell(grid, m.x, m.y), Cell::vein_crate(3)) << m.x << "," << m.y;
    }

    // Then the shuffle of the other crates, row-major before it: 24 nuggets, then the bag.
    std::vector<size_t> crates;
    // The indices must be collected in row-major order. The same draws applied to another starting
    // order would give another permutation, and the contents would no longer match.
    for (size_t i = 0; i < grid.size(); ++i) {
        if (grid[i].kind() == CELL_CRATE && grid[i].crate_tag() != CRATE_VEIN_GOLD) {
            crates.push_back(i);
        }
    }
    // Strictly greater, so at least one crate is left over and the branch for empty crates below
    // is really reached.
    ASSERT_GT(crates.size(), 24u + bag.size()) << "galeria has room for every item";
    shuffle(replay, std::span<size_t>(crates));
    // Equal states mean that the builder drew nothing after the shuffle.
    EXPECT_EQ(replay, rng);
    // A Random cell costs its draw whether it becomes a crate or floor, so the share of 75 does
    // not enter the sum. Shuffling n crates adds n - 1.
    EXPECT_EQ(draws_between(seed, rng), randoms + 1 + (crates.size() - 1));
    // The position in the shuffled list decides the content: 0 to 23 hold one nugget each, 24 is
    // the first item of the bag, and what follows the bag stays empty.
    for (size_t k = 0; k < crates.size(); ++k) {
        const Cell c = grid[crates[k]];
        if (k < 24) {
            EXPECT_EQ(c, Cell::crate_with_gold(1)) << k;
        } else if (k < 24 + bag.size()) {
            EXPECT_EQ(c, Cell::crate_with_item(bag[k - 24])) << k;
        } else {
            EXPECT_EQ(c, Cell::empty_crate()) << k;
        }
    }
}

// With a share of 100 every Random cell becomes a crate. Gold is dealt before items, so six crates
// use up only six of the 24 nuggets and no item is placed.
TEST(GoldRushGrid, FewCratesAllHoldGoldAndNoVeinDrawsNothing) {
    const Layout layout = test_layout(FEW_CRATES);
    const std::vector<ItemKind> bag = item_pool(item_tables::GOLD_RUSH, TestMatch::default_rules());
    uint64_t rng = 5;
    const std::vector<Cell> grid = gold_rush_round_grid(layout, 100, rng, bag);
    int gold = 0;
    for (const Cell& c : grid) {
        EXPECT_FALSE(is_crate_with(c, CRATE_ITEM));
        EXPECT_FALSE(is_crate_with(c, CRATE_VEIN_GOLD));
        gold += is_crate_with(c, CRATE_GOLD) ? 1 : 0;
    }
    EXPECT_EQ(gold, 6) << "the crate and the five Random cells";
    // Five Random cells, no vein, five shuffle steps for six crates.
    EXPECT_EQ(draws_between(5, rng), 10u);
    // These three cells are crates too, but they stay out of the shuffle. Otherwise the gold count
    // above would be 9 and the draws would be more than 10.
    for (int32_t x = 3; x <= 5; ++x) {
        EXPECT_EQ(cell(grid, x, 11), Cell::empty_crate()) << "campaign markers hide nothing";
    }

    // With no Random crate, the vein's crates are not shuffled: one draw per Random cell and
    // one for the vein.
    uint64_t none = 9;
    (void)gold_rush_round_grid(builtin_arenas()[0].layout, 0, none, bag);
    // Even a share of 0 takes the draw for each Random cell, so the vein's draw stays at the same
    // place in the stream for every share.
    EXPECT_EQ(draws_between(9, none), gold_rush_random_cells(builtin_arenas()[0].layout) + 1);
}

TEST(GoldRushRound, StateResetAndTheSameCentreEveryRound) {
    struct Case {
        uint16_t time_secs;
        uint32_t next_cave_in;
    };
    // The values fit the smaller of 1200 and the ticks left before the final 30 seconds, at 60
    // ticks a second: 40 s gives 2400 - 1800 = 600 and 31 s gives 60. At 30 s and below nothing is
    // left before that point, and the value is 600.
    for (const Case c : {Case{180, 1200}, Case{50, 1200}, Case{40, 600}, Case{31, 60},
                         Case{30, 600}, Case{20, 600}}) {
        EXPECT_EQ(gold_rush_round_state(c.time_secs).next_cave_in, c.next_cave_in) << c.time_secs;
    }

    GameState g = new_game(setup_of(Mode::GoldRush, 4, 2, fixed(ArenaIndex::Cristal)), 21);
    // Copies the nine cells of the centre, so the first round's block can be compared after the
    // grid has been built again.
    auto centre = [](const GameState& s) {
        std::vector<Cell> block;
        for (int32_t y = 5; y <= 7; ++y) {
            for (int32_t x = 6; x <= 8; ++x) block.push_back(s.cell_at(x, y));
        }
        return block;
    };
    const std::vector<Cell> first = centre(g);
    EXPECT_EQ(g.cell_at(7, 6), Cell::cart());
    auto& gold = std::get<GoldRushState>(g.mode_state);
    // Fill the bank, a bag and the cave-in targets, so that a field which start_round forgets to
    // reset breaks the comparison below.
    gold.banked = {3, 1, 0, 0};
    gold.bag = {2, 0, 0, 0};
    gold.cave_in_targets.push_back({1, 1});
    start_round(g);
    EXPECT_EQ(centre(g), first);
    // The whole state is compared with a new one for 120 seconds, so banked gold does not carry
    // over into the next round either.
    EXPECT_EQ(std::get<GoldRushState>(g.mode_state), gold_rush_round_state(120));
}

// Two kinds of player data are told apart here. Kills, wins and deaths belong to the match and
// survive; the kit, position, curse, facing and the bot's memory belong to the round and go back
// to their start values.
TEST(RoundStart, SecondRoundStartsClean) {
    TestMatch m;
    m.players = 2;
    m.bots = 1;
    GameState g = make_match(m);
    finish_countdown(g);
    for (int i = 0; i < 50; ++i) step_match(g);
    // Slot 1 is the bot: the match has two players, one of them a bot, and slot 0 is checked to be
    // human below.
    PlayerState& bot = g.players[1];
    bot.kills = 3;
    bot.wins = 1;
    bot.kick = 1;
    bot.remote = 1;
    bot.bombs = 5;
    bot.fire = 7;
    bot.bot_memory.goal = BotGoal{4, 4, 30, 2, 0};
    bot.x = 999;
    bot.alive = false;
    bot.facing = Direction::Left;
    bot.curse = CurseKind::Reverse;
    g.players[0].deaths = 2;
    // Leftovers on the field as well: a stick, a burning cell and progress of the walls. Any of
    // them surviving would reach into the new round.
    g.dynamite.push_back(Dynamite{});
    g.flames[17].burn = 9;
    g.wall_drop = 12;

    start_round(g);
    EXPECT_EQ(g.round, 2);
    EXPECT_EQ(g.tick, 0u);
    EXPECT_EQ(g.wall_drop, 0);
    EXPECT_EQ(g.phase, MatchPhase::countdown(180));
    EXPECT_TRUE(g.dynamite.empty());
    // Comparing with 195 default flames checks the size along with the content, so an emptied list
    // would fail as well as a cell still burning.
    EXPECT_EQ(g.flames, std::vector<Flame>(195));
    // The player is looked up again after start_round. The earlier reference would dangle if the
    // player list had been rebuilt.
    const PlayerState& p = g.players[1];
    EXPECT_EQ(p.kills, 3);
    EXPECT_EQ(p.wins, 1);
    EXPECT_EQ(g.players[0].deaths, 2);
    EXPECT_EQ(p.kick, 0);
    EXPECT_EQ(p.remote, 0);
    EXPECT_EQ(p.bombs, 1);
    EXPECT_EQ(p.fire, 2);
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(p.bot_memory.goal, BotGoal{}) << "goal kind 255, nothing else remembered";
    EXPECT_EQ(g.players[0].control(), CONTROL_HUMAN);
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.facing, Direction::Down);
    EXPECT_EQ(p.curse, CurseKind::None);
    // The position comes from the slot's spawn cell, at its centre, so the 999 written above is
    // gone.
    EXPECT_EQ(p.x, cell_centre(g.spawns[1].x));
    EXPECT_EQ(p.y, cell_centre(g.spawns[1].y));
    EXPECT_EQ(p.breath, 7200);
}

TEST(RoundStart, ModeStatesResetEachRound) {
    GameState dm = new_game(setup_of(Mode::Deathmatch, 2), 1);
    std::get<DeathmatchState>(dm.mode_state).points = {4, -1, 0, 0};
    start_round(dm);
    EXPECT_EQ(std::get<DeathmatchState>(dm.mode_state), DeathmatchState{});

    GameState paint = new_game(setup_of(Mode::Paint, 2), 1);
    std::get<PaintState>(paint.mode_state).painted_count = {9, 9, 0, 0};
    std::get<PaintState>(paint.mode_state).painted_cells[4] = {1, 1};
    start_round(paint);
    EXPECT_EQ(std::get<PaintState>(paint.mode_state), PaintState{});

    GameState br = new_game(setup_of(Mode::BattleRoyale, 8), 1);
    // This reference is read again after start_round. That holds only as long as start_round
    // resets the state in place and leaves the same alternative in the variant.
    auto& state = std::get<BattleRoyaleState>(br.mode_state);
    state.eliminations[5] = {1, 400};
    state.radar = RadarSnapshot{};
    start_round(br);
    // The list is reset to one blank entry for each of the 8 players, not emptied, so it can still
    // be indexed by slot.
    EXPECT_EQ(state.eliminations, std::vector<Elimination>(8));
    EXPECT_FALSE(state.radar.has_value());
}

TEST(RoundStart, TrickStatesOfTheArena) {
    const GameState ramal = new_game(setup_of(Mode::Classic, 2, 0, fixed(ArenaIndex::Ramal)), 1);
    // get_if gives null when the map holds another trick, and the assertion after it stops the
    // test before the pointer is used.
    const auto* trolleys = std::get_if<TrolleysState>(&ramal.map);
    ASSERT_NE(trolleys, nullptr);
    ASSERT_EQ(trolleys->trolleys.size(), 2u);
    EXPECT_EQ(trolleys->trolleys[0].dir, Direction::Right);
    EXPECT_EQ(trolleys->trolleys[1].dir, Direction::Left);
    struct Case {
        ArenaIndex arena;
        // The position of the expected alternative in the variant of map states. Reordering or
        // inserting alternatives there changes these numbers. Galeria and Paiol share index 0.
        size_t variant;
    };
    for (const Case c :
         {Case{ArenaIndex::Galeria, 0}, Case{ArenaIndex::Paiol, 0}, Case{ArenaIndex::Britagem, 1},
          Case{ArenaIndex::Escorada, 2}, Case{ArenaIndex::Gaiolas, 4}, Case{ArenaIndex::Termal, 5},
          Case{ArenaIndex::Alagada, 6}}) {
        const GameState g = new_game(setup_of(Mode::Deathmatch, 2, 0, fixed(c.arena)), 1);
        EXPECT_EQ(g.map.index(), c.variant) << arena_name(c.arena);
    }
}

// Two ways to choose the map are checked on one state: first the custom map it carries, then an id
// that no longer matches it, which falls back to the built-in arena.
TEST(RoundStart, CustomMapCrateShareAndFallbackToItsArena) {
    CustomMap map;
    map.id = round_map_id(1);
    map.layout = builtin_arenas()[0].layout;
    map.spawn_cells.assign(map.layout.spawns.begin(), map.layout.spawns.end());
    // A share of 0 turns every Random cell into floor, which makes the map's own share easy to
    // tell from the 70 used for the built-in arena below.
    map.crate_percent = 0;
    // Index 3 is Britagem. The map uses the layout of arena 0, so the belts found below can only
    // come from this index and not from the layout.
    map.base_arena = 3;
    MatchSetup s = setup_of(Mode::Classic, 2);
    s.map_choice.tag = MapChoiceTag::Custom;
    s.map_choice.custom = map.id;
    GameState g = new_game(s, 77, std::nullopt, std::make_shared<const CustomMap>(map));
    for (size_t i = 0; i < g.cells.size(); ++i) {
        if (map.layout.cells[i].kind == LayoutKind::Random) {
            EXPECT_EQ(g.cells[i], Cell::floor()) << "crate share 0";
        }
    }
    EXPECT_EQ(g.arena, ArenaIndex::Britagem);
    EXPECT_TRUE(std::holds_alternative<BeltsState>(g.map)) << "the base arena's trick";

    // A map the state does not carry plays the built-in arena of the match's index.
    g.map_choice.custom = round_map_id(250);
    // The generator is copied before start_round, so the expected grid is built from the same
    // position in the stream. Equal states at the end show that starting this round draws for
    // nothing but the grid.
    uint64_t rng = g.rng;
    const std::vector<ItemKind> bag = item_pool(item_tables::COMMON, g.rules);
    const std::vector<Cell> expected = build_round_grid(builtin_arenas()[3].layout, 70, rng, bag);
    start_round(g);
    EXPECT_EQ(g.cells, expected);
    EXPECT_EQ(g.rng, rng);
}

// A broad run over each pair of mode and arena: it checks that a round starts, leaves the
// countdown and keeps going, not what happens in it.
TEST(RoundStart, EveryModeOnEveryArenaPlays) {
    for (uint8_t m = 0; m <= 5; ++m) {
        for (uint8_t a = 0; a < ARENA_COUNT; ++a) {
            const auto mode = static_cast<Mode>(m);
            const uint8_t players = mode == Mode::BattleRoyale ? 12 : 4;
            MatchSetup s = setup_of(mode, players, 2, fixed(static_cast<ArenaIndex>(a)));
            s.rules.team_size = 2;
            GameState g = new_game(s, 1000 + a);
            // The size is taken from the state and not from the arena constants, so the check
            // holds for any field size.
            ASSERT_EQ(g.cells.size(), static_cast<size_t>(g.width * g.height));
            finish_countdown(g);
            EXPECT_NE(g.phase.tag, MatchPhaseTag::Countdown);
            for (int i = 0; i < 300; ++i) {
                step_match(g);
                // Events would otherwise pile up over the 300 ticks, as nobody here reads them.
                g.events.clear();
            }
            // Players who die stay in the list, so its length never changes during a round.
            EXPECT_EQ(g.players.size(), players) << int{m} << " " << int{a};
        }
    }
}

TEST(RoundStart, CustomLevelWithoutALevelBuilderStillStarts) {
    // No catalogue is installed, so no level builder gives a grid: the level's own layout is
    // built as an arena and the level's enemies and kits still apply.
    CustomMap map;
    map.id.bytes[0] = 0x7E;
    map.layout = builtin_arenas()[0].layout;
    map.level = CampaignLevel{};
    // The level gets a different layout from the map around it, so the two can be told apart.
    map.level->layout = builtin_arenas()[3].layout;
    TestMatch m;
    m.mode = Mode::Campaign;
    GameState g = make_match(m);
    // The match was made without a custom map, so it is attached by hand. The level state names
    // the map by id, and that id has to equal the one of the map attached here.
    g.custom_map = std::make_shared<const CustomMap>(map);
    auto& level = std::get<LevelState>(g.mode_state);
    level.is_custom_level = 1;
    level.custom_map_id = map.id;
    start_round(g);
    ASSERT_EQ(g.cells.size(), static_cast<size_t>(g.width * g.height));
    EXPECT_EQ(g.width, 15);
    EXPECT_TRUE(std::holds_alternative<BeltsState>(new_trick_state(g, ArenaIndex::Britagem)));
    finish_countdown(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
}
