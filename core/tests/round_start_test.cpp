// Round start: the gold-rush arena, enemy spawns, campaign level starts, clean later rounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/src/arena.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/src/modes/gold_rush.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/new_game.hpp"
#include "core/src/rng.hpp"
#include "core/src/round_start.hpp"
#include "core/tests/support/builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

MapId map_id(uint8_t n) {
    MapId id;
    id.bytes[0] = 0x52;  // this file's maps
    id.bytes[1] = n;
    return id;
}

MatchSetup setup_of(Mode mode, uint8_t players, uint8_t bots = 0,
                    ArenaIndex arena = ArenaIndex::Galeria) {
    MatchSetup s;
    s.rules = TestMatch::default_rules();
    s.mode = mode;
    s.players = players;
    s.bots = bots;
    s.map_choice.tag = MapChoiceTag::Fixed;
    s.map_choice.builtin = arena;
    return s;
}

Cell cell(const std::vector<Cell>& grid, int32_t x, int32_t y) {
    return grid[static_cast<size_t>(x + y * ARENA_WIDTH)];
}

bool is_crate_with(Cell c, uint8_t tag) {
    return c.kind() == CELL_CRATE && c.crate_tag() == tag;
}

// Random cells of a layout that the gold-rush grid draws for: all but the cart block.
uint64_t gold_rush_random_cells(const Layout& layout) {
    uint64_t n = 0;
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < ARENA_WIDTH; ++x) {
            const bool block = std::abs(x - 7) <= 1 && std::abs(y - 6) <= 1;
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

// Switches on row 1, keys and a miner on row 3, nests at (2, 5) and (11, 9), a target at
// (12, 5) and a second miner at (6, 7).
constexpr const char* LEVEL_LAYOUT = R"(###############
#1__S_____S_3_#
#_#_#_#_#_#_#_#
#__K__R___K___#
#_#_#_#_#_#_#_#
#_N_________T_#
#_#_#_#_#_#_#_#
#_____R_______#
#_#_#_#_#_#_#_#
#__________N__#
#_#_#_#_#_#_#_#
#4___________2#
###############
)";

EnemyDef enemy(const char* name, EnemyBrain brain) {
    EnemyDef e;
    e.name = name;
    e.cerebro = brain;
    e.vida = 2;
    e.recarga = 100;
    e.pausa_passos = 40;
    return e;
}

}  // namespace

TEST(GoldRushVein, CandidatesOfGaleria) {
    // Worked by hand from the layout: Random on all four mirrors, x or y odd, 3 or more from
    // the spawns at the corners.
    const std::vector<CellXY> expected = {{4, 1}, {5, 1}, {6, 1}, {3, 2}, {5, 2}, {2, 3},
                                          {3, 3}, {4, 3}, {5, 3}, {6, 3}, {1, 4}, {3, 4},
                                          {5, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    EXPECT_EQ(find_vein_spot(builtin_arenas()[0].layout), expected);
    EXPECT_TRUE(find_vein_spot(test_layout(FEW_CRATES)).empty());
}

TEST(GoldRushGrid, CartVeinGoldThenItemsInDrawOrder) {
    const Layout& layout = builtin_arenas()[0].layout;
    const std::vector<ItemKind> bag = item_pool(item_tables::GOLD_RUSH, TestMatch::default_rules());
    const uint64_t seed = 0xC0FFEE;
    uint64_t rng = seed;
    const std::vector<Cell> grid = gold_rush_round_grid(layout, 75, rng, bag);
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
    const CellXY spot = spots[static_cast<size_t>(below(replay, spots.size()))];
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
    for (size_t i = 0; i < grid.size(); ++i) {
        if (grid[i].kind() == CELL_CRATE && grid[i].crate_tag() != CRATE_VEIN_GOLD) {
            crates.push_back(i);
        }
    }
    ASSERT_GT(crates.size(), 24u + bag.size()) << "galeria has room for every item";
    shuffle(replay, std::span<size_t>(crates));
    EXPECT_EQ(replay, rng);
    EXPECT_EQ(draws_between(seed, rng), randoms + 1 + (crates.size() - 1));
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
    for (int32_t x = 3; x <= 5; ++x) {
        EXPECT_EQ(cell(grid, x, 11), Cell::empty_crate()) << "campaign markers hide nothing";
    }

    // With no Random crate, the vein's crates are not shuffled: one draw per Random cell and
    // one for the vein.
    uint64_t none = 9;
    (void)gold_rush_round_grid(builtin_arenas()[0].layout, 0, none, bag);
    EXPECT_EQ(draws_between(9, none), gold_rush_random_cells(builtin_arenas()[0].layout) + 1);
}

TEST(GoldRushRound, StateResetAndTheSameCentreEveryRound) {
    struct Case {
        uint16_t time_secs;
        uint32_t next_cave_in;
    };
    for (const Case c : {Case{180, 1200}, Case{50, 1200}, Case{40, 600}, Case{31, 60},
                         Case{30, 600}, Case{20, 600}}) {
        EXPECT_EQ(gold_rush_round_state(c.time_secs).next_cave_in, c.next_cave_in) << c.time_secs;
    }

    GameState g = new_game(setup_of(Mode::GoldRush, 4, 2, ArenaIndex::Cristal), 21);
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
    gold.banked = {3, 1, 0, 0};
    gold.bag = {2, 0, 0, 0};
    gold.cave_in_targets.push_back({1, 1});
    start_round(g);
    EXPECT_EQ(centre(g), first);
    EXPECT_EQ(std::get<GoldRushState>(g.mode_state), gold_rush_round_state(120));
}

class SpawnEnemy : public ::testing::Test {
  protected:
    void SetUp() override {
        for (uint8_t b = 0; b <= 14; ++b) {
            source.enemy_table.push_back(enemy("inimigo", static_cast<EnemyBrain>(b)));
        }
        EnemyDef hot = enemy("escaldante", EnemyBrain::Sobrevoa);
        hot.escalda = 5;
        source.enemy_table.push_back(hot);  // kind 15
        game = new_game(setup_of(Mode::Campaign, 2), 3);
    }
    LevelState& level() { return std::get<LevelState>(game.mode_state); }

    TestCampaign source;
    InstalledCampaign installed{source};
    GameState game;
};

TEST_F(SpawnEnemy, StartTimersAndStatesByBrain) {
    struct Case {
        uint8_t kind;
        uint16_t timer;
        uint8_t state;
    };
    // Serial 1: the stagger s is 1. recarga 100, pausa_passos 40.
    const Case cases[] = {
        {0, 0, 0},    {1, 0, 0},  {2, 0, 0},    {3, 50, 0},  {4, 0, 0},   {5, 0, 0},
        {6, 120, 11}, {7, 0, 0},  {8, 130, 0},  {9, 45, 22}, {10, 50, 0}, {11, 0, 27},
        {12, 0, 29},  {13, 0, 0}, {14, 100, 0}, {15, 70, 0},
    };
    const uint64_t rng = game.rng;
    for (const Case& c : cases) {
        level().enemies.clear();
        level().enemy_serial = 1;
        ASSERT_TRUE(spawn_enemy(game, c.kind, 3, 5, Direction::Left, uint16_t{9})) << int{c.kind};
        const Enemy& e = level().enemies.back();
        EXPECT_EQ(e.timer, c.timer) << int{c.kind};
        EXPECT_EQ(e.state, c.state) << int{c.kind};
        EXPECT_EQ(e.target, c.kind == 12 ? 0 : -1) << int{c.kind};
        EXPECT_EQ(e.serial, 1) << int{c.kind};
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.health, 2);
        EXPECT_EQ(e.dir, Direction::Left);
        EXPECT_EQ(e.x, 3 * 256 + 128);
        EXPECT_EQ(e.y, 5 * 256 + 128);
        EXPECT_EQ(e.origin, 1);
        EXPECT_EQ(e.parent, 9);
        EXPECT_EQ(level().enemy_serial, 2);
    }
    EXPECT_EQ(game.rng, rng) << "spawning draws nothing";

    ASSERT_TRUE(spawn_enemy(game, 0, 1, 1, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().origin, 0) << "no parent";
}

TEST_F(SpawnEnemy, SerialsStaggerAndWrap) {
    level().enemy_serial = 3;
    ASSERT_TRUE(spawn_enemy(game, 9, 2, 2, Direction::Up, std::nullopt));
    ASSERT_TRUE(spawn_enemy(game, 9, 2, 3, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies[0].timer, 30 + 15 * 3);
    EXPECT_EQ(level().enemies[1].timer, 30);
    level().enemy_serial = 65535;
    ASSERT_TRUE(spawn_enemy(game, 0, 2, 2, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().serial, 65535);
    EXPECT_EQ(level().enemy_serial, 0);
}

TEST_F(SpawnEnemy, LimitCountsHeldEnemies) {
    level().enemies.assign(20, Enemy{});
    level().enemies_held = 3;
    EXPECT_TRUE(spawn_enemy(game, 0, 2, 2, Direction::Up, std::nullopt));
    const GameState full = game;
    EXPECT_FALSE(spawn_enemy(game, 0, 2, 2, Direction::Up, std::nullopt));
    EXPECT_EQ(game, full);
}

TEST_F(SpawnEnemy, Refusals) {
    struct Case {
        const char* name;
        uint8_t kind;
        bool loaded;
        bool campaign;
    };
    for (const Case c : {Case{"kind past the table", 16, true, true},
                         Case{"catalogue failed to load", 0, false, true},
                         Case{"not a campaign level", 0, true, false}}) {
        GameState g = game;
        source.load_ok = c.loaded;
        if (!c.campaign) g.mode_state = ClassicState{};
        const GameState before = g;
        EXPECT_FALSE(spawn_enemy(g, c.kind, 2, 2, Direction::Up, std::nullopt)) << c.name;
        EXPECT_EQ(g, before) << c.name;
    }
    source.load_ok = true;
}

TEST_F(SpawnEnemy, CopierTargetsTheNearestStandingPlayer) {
    game.players[0].x = cell_centre(3);
    game.players[0].y = cell_centre(3);
    game.players[1].x = cell_centre(3);
    game.players[1].y = cell_centre(7);
    ASSERT_TRUE(spawn_enemy(game, 12, 3, 5, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().target, 0) << "a tie goes to the lower index";
    game.players[0].down_cause = DeathCauseKind::Flame;
    ASSERT_TRUE(spawn_enemy(game, 12, 3, 5, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().target, 1) << "a downed player is not followed";
    game.players[1].alive = false;
    ASSERT_TRUE(spawn_enemy(game, 12, 3, 5, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().target, -1) << "nobody standing";
}

TEST(LevelStart, InstantiateArena) {
    CampaignLevel level;
    level.layout = test_layout(LEVEL_LAYOUT);
    level.objective = ObjInterruptores{{{10, 1}}, 20};
    LevelStart start;
    start.level_index = 4;
    start.lives = 6;
    start.friendly_fire = 1;
    start.kits[2] = Kit{3, 1, 1, 0, 1};
    start.run_values.bytes = {7, 8};
    const LevelState s = instantiate_arena(level, 3, 2, start);
    ASSERT_EQ(s.switches.size(), 2u);
    EXPECT_EQ(s.switches[0].x, 4);
    EXPECT_EQ(s.switches[0].returns, 0);
    EXPECT_EQ(s.switches[1].x, 10);
    EXPECT_EQ(s.switches[1].y, 1);
    EXPECT_EQ(s.switches[1].returns, 1) << "listed among the switches that go out";
    EXPECT_EQ(s.keys_total, 2);
    EXPECT_EQ(s.targets_total, 1);
    ASSERT_EQ(s.miners.size(), 2u);
    EXPECT_EQ(s.miners[1].x, 6 * 256 + 128);
    EXPECT_EQ(s.miners[1].y, 7 * 256 + 128);
    EXPECT_EQ(s.miners[1].heading, Direction::Down);
    EXPECT_EQ(s.level_players, 3);
    EXPECT_EQ(s.difficulty, 2);
    EXPECT_EQ(s.outcome, LevelOutcome::None);
    EXPECT_EQ(s.level_index, 4);
    EXPECT_EQ(s.lives, 6);
    EXPECT_EQ(s.friendly_fire, 1);
    EXPECT_FALSE(s.boss.has_value());
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_EQ(carried_kits(s)[2], start.kits[2]);
    EXPECT_EQ(carried_kits(LevelState{}), CarriedKits{}) << "no kits handed over";
    EXPECT_EQ(s.run_values.bytes, (std::vector<uint8_t>{7, 8})) << "kept unchanged";

    level.boss = BossDef{};
    level.boss->kind = BossKind::Drusa;
    level.boss->start = {7, 5};
    level.boss->body = {3, 2};
    level.boss->life = 4;
    const LevelState b = instantiate_arena(level, 4, 2, start);
    ASSERT_TRUE(b.boss.has_value());
    EXPECT_EQ(b.boss->kind, BossKind::Drusa);
    EXPECT_EQ(b.boss->x, 7 * 256 + 128);
    EXPECT_EQ(b.boss->y, 5 * 256 + 128);
    EXPECT_EQ(b.boss->width, 3);
    EXPECT_EQ(b.boss->height, 2);
    EXPECT_EQ(b.boss->phase, (BossPhase{BossPhaseTag::Entrada, 150}));
    EXPECT_EQ(b.boss->health, 9) << "hard, four players, life 4";
    EXPECT_EQ(b.boss->max_health, 9);
}

TEST(LevelStart, BossStartingHealth) {
    struct Case {
        uint8_t life, difficulty, players, health;
    };
    for (const Case c : {Case{2, 0, 1, 2}, Case{3, 0, 1, 2}, Case{1, 0, 1, 2}, Case{5, 0, 1, 4},
                         Case{4, 1, 1, 4}, Case{4, 1, 2, 5}, Case{4, 1, 3, 6}, Case{4, 1, 4, 7},
                         Case{4, 2, 4, 9}, Case{255, 2, 4, 255}, Case{200, 1, 4, 255}}) {
        EXPECT_EQ(boss_starting_health(c.life, c.difficulty, c.players), c.health)
            << int{c.life} << " " << int{c.difficulty} << " " << int{c.players};
    }
}

TEST(LevelStart, MergeKits) {
    struct Case {
        const char* name;
        Kit carried, level, merged;
    };
    // Kit fields: bombs, fire, speed, kick, glove, remote, pierce, powder, pickaxe, helmet,
    // canary, boots.
    const Case cases[] = {
        {"larger levels, either's power-ups",
         {4, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1},
         {2, 3, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0},
         {4, 3, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1}},
        {"detonator over pierce",
         {0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 1, 0, 0}},
        {"pierce over powder",
         {0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 1, 0}},
        {"powder alone", {0, 0, 0, 0, 0, 0, 0, 1}, {}, {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(merge_kits(c.carried, c.level), c.merged) << c.name;
}

class CampaignRound : public ::testing::Test {
  protected:
    void SetUp() override {
        source.enemy_table = {enemy("rato", EnemyBrain::Vagueia),
                              enemy("morcego", EnemyBrain::Sobrevoa),
                              enemy("ninho", EnemyBrain::Gera)};
        CampaignLevel level;
        level.layout = test_layout(LEVEL_LAYOUT);
        level.start_kit = Kit{2, 3, 1, 1, 0, 0, 1};
        level.atores = {
            {{5, 5}, 0, 1, 0},  // always
            {{7, 5}, 1, 2, 0},  // two level players or more
            {{9, 5}, 0, 1, 1},  // hard only
            {{3, 7}, 1, 3, 1},  // hard, three or more
        };
        source.levels.push_back(level);
    }

    GameState start(uint8_t players, uint8_t difficulty, const CarriedKits& kits = {}) {
        LevelStart s;
        s.lives = 3;
        s.kits = kits;
        const LevelState state = instantiate_arena(source.levels[0], players, difficulty, s);
        return new_game(setup_of(Mode::Campaign, players), seed, ModeState{state});
    }

    static constexpr uint64_t seed = 0x5EED;
    TestCampaign source;
    InstalledCampaign installed{source};
};

TEST_F(CampaignRound, GridSpawnsAndKits) {
    CarriedKits kits{};
    kits[0] = Kit{4, 1, 0, 0, 0, 1};
    kits[1] = Kit{0, 0, 0, 0, 1, 0, 0, 1};
    const GameState g = start(2, 1, kits);
    EXPECT_EQ(g.cells, source.level_grid(source.levels[0], 2));
    EXPECT_EQ(g.width, 15);
    EXPECT_EQ(g.spawns[1], (CellXY{13, 11}));
    const PlayerState& p0 = g.players[0];
    const PlayerState& p1 = g.players[1];
    EXPECT_EQ(
        (Kit{p0.bombs, p0.fire, p0.speed, p0.kick, p0.glove, p0.remote, p0.pierce, p0.powder}),
        (Kit{4, 3, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(
        (Kit{p1.bombs, p1.fire, p1.speed, p1.kick, p1.glove, p1.remote, p1.pierce, p1.powder}),
        (Kit{2, 3, 1, 1, 1, 0, 1, 0}));

    // A level without a start kit keeps the carried kit, over the start levels.
    source.levels[0].start_kit.reset();
    kits[0] = Kit{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const GameState plain = start(1, 1, kits);
    EXPECT_EQ(plain.players[0].bombs, 5);
    EXPECT_EQ(plain.players[0].fire, 2);
    EXPECT_EQ(plain.players[0].boots, 1);
    EXPECT_EQ(plain.players[0].kick, 0);
}

TEST_F(CampaignRound, ActorsByDifficultyAndPlayersThenNests) {
    struct Case {
        const char* name;
        uint8_t players, difficulty;
        std::vector<CellXY> cells;  // enemies in spawn order
    };
    const CellXY nests[] = {{2, 5}, {11, 9}};
    const Case cases[] = {
        {"normal, one player", 1, 1, {{5, 5}}},
        {"normal, two players", 2, 1, {{5, 5}, {7, 5}}},
        {"easy, four players", 4, 0, {{5, 5}, {7, 5}}},
        {"hard, one player", 1, 2, {{5, 5}, {9, 5}}},
        {"hard, three players", 3, 2, {{5, 5}, {7, 5}, {9, 5}, {3, 7}}},
    };
    for (const Case& c : cases) {
        const GameState g = start(c.players, c.difficulty);
        const auto& enemies = std::get<LevelState>(g.mode_state).enemies;
        std::vector<CellXY> expected = c.cells;
        expected.insert(expected.end(), std::begin(nests), std::end(nests));
        ASSERT_EQ(enemies.size(), expected.size()) << c.name;
        uint64_t replay = seed;  // nothing else draws before the enemies on this level
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(cell_of(enemies[i].x), expected[i].x) << c.name << " " << i;
            EXPECT_EQ(cell_of(enemies[i].y), expected[i].y) << c.name << " " << i;
            EXPECT_EQ(enemies[i].dir, static_cast<Direction>(next_u64(replay) % 4))
                << c.name << " " << i;
            EXPECT_EQ(enemies[i].serial, i);
        }
        EXPECT_EQ(enemies[c.cells.size()].kind, 2) << "the nest's kind";
        EXPECT_EQ(draws_between(seed, g.rng), expected.size()) << c.name;
    }

    // Without a "ninho" kind, nests stay empty and draw nothing.
    source.enemy_table[2].name = "gerador";
    const GameState g = start(1, 1);
    EXPECT_EQ(std::get<LevelState>(g.mode_state).enemies.size(), 1u);
    EXPECT_EQ(draws_between(seed, g.rng), 1u);
}

TEST(RoundStart, SecondRoundStartsClean) {
    TestMatch m;
    m.players = 2;
    m.bots = 1;
    GameState g = make_match(m);
    finish_countdown(g);
    for (int i = 0; i < 50; ++i) step_match(g);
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
    g.dynamite.push_back(Dynamite{});
    g.flames[17].burn = 9;
    g.wall_drop = 12;

    start_round(g);
    EXPECT_EQ(g.round, 2);
    EXPECT_EQ(g.tick, 0u);
    EXPECT_EQ(g.wall_drop, 0);
    EXPECT_EQ(g.phase, MatchPhase::countdown(180));
    EXPECT_TRUE(g.dynamite.empty());
    EXPECT_EQ(g.flames, std::vector<Flame>(195));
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
    auto& state = std::get<BattleRoyaleState>(br.mode_state);
    state.eliminations[5] = {1, 400};
    state.radar = RadarSnapshot{};
    start_round(br);
    EXPECT_EQ(state.eliminations, std::vector<Elimination>(8));
    EXPECT_FALSE(state.radar.has_value());
}

TEST(RoundStart, TrickStatesOfTheArena) {
    const GameState ramal = new_game(setup_of(Mode::Classic, 2, 0, ArenaIndex::Ramal), 1);
    const auto* trolleys = std::get_if<TrolleysState>(&ramal.map);
    ASSERT_NE(trolleys, nullptr);
    ASSERT_EQ(trolleys->trolleys.size(), 2u);
    EXPECT_EQ(trolleys->trolleys[0].dir, Direction::Right);
    EXPECT_EQ(trolleys->trolleys[1].dir, Direction::Left);
    struct Case {
        ArenaIndex arena;
        size_t variant;
    };
    for (const Case c :
         {Case{ArenaIndex::Galeria, 0}, Case{ArenaIndex::Paiol, 0}, Case{ArenaIndex::Britagem, 1},
          Case{ArenaIndex::Escorada, 2}, Case{ArenaIndex::Gaiolas, 4}, Case{ArenaIndex::Termal, 5},
          Case{ArenaIndex::Alagada, 6}}) {
        const GameState g = new_game(setup_of(Mode::Deathmatch, 2, 0, c.arena), 1);
        EXPECT_EQ(g.map.index(), c.variant) << arena_name(c.arena);
    }
}

TEST(RoundStart, CustomMapCrateShareAndFallbackToItsArena) {
    CustomMap map;
    map.id = map_id(1);
    map.layout = builtin_arenas()[0].layout;
    map.spawn_cells.assign(map.layout.spawns.begin(), map.layout.spawns.end());
    map.crate_percent = 0;
    map.base_arena = 3;
    register_custom_map(map);
    MatchSetup s = setup_of(Mode::Classic, 2);
    s.map_choice.tag = MapChoiceTag::Custom;
    s.map_choice.custom = map.id;
    GameState g = new_game(s, 77);
    for (size_t i = 0; i < g.cells.size(); ++i) {
        if (map.layout.cells[i].kind == LayoutKind::Random) {
            EXPECT_EQ(g.cells[i], Cell::floor()) << "crate share 0";
        }
    }
    EXPECT_EQ(g.arena, ArenaIndex::Britagem);
    EXPECT_TRUE(std::holds_alternative<BeltsState>(g.map)) << "the base arena's trick";

    // A map that is not registered plays the built-in arena of the match's index.
    g.map_choice.custom = map_id(250);
    uint64_t rng = g.rng;
    const std::vector<ItemKind> bag = item_pool(item_tables::COMMON, g.rules);
    const std::vector<Cell> expected = build_round_grid(builtin_arenas()[3].layout, 70, rng, bag);
    start_round(g);
    EXPECT_EQ(g.cells, expected);
    EXPECT_EQ(g.rng, rng);
}

TEST(RoundStart, EveryModeOnEveryArenaPlays) {
    for (uint8_t m = 0; m <= 5; ++m) {
        for (uint8_t a = 0; a < ARENA_COUNT; ++a) {
            const auto mode = static_cast<Mode>(m);
            const uint8_t players = mode == Mode::BattleRoyale ? 12 : 4;
            MatchSetup s = setup_of(mode, players, 2, static_cast<ArenaIndex>(a));
            s.rules.team_size = 2;
            GameState g = new_game(s, 1000 + a);
            ASSERT_EQ(g.cells.size(), static_cast<size_t>(g.width * g.height));
            finish_countdown(g);
            EXPECT_NE(g.phase.tag, MatchPhaseTag::Countdown);
            for (int i = 0; i < 300; ++i) {
                step_match(g);
                g.events.clear();
            }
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
    map.level->layout = builtin_arenas()[3].layout;
    register_custom_map(map);
    TestMatch m;
    m.mode = Mode::Campaign;
    GameState g = make_match(m);
    auto& level = std::get<LevelState>(g.mode_state);
    level.is_custom_level = 1;
    level.custom_map_id = map.id;
    start_round(g);
    ASSERT_EQ(g.cells.size(), static_cast<size_t>(g.width * g.height));
    EXPECT_EQ(g.width, 15);
    EXPECT_TRUE(std::holds_alternative<BeltsState>(new_trick_state(g, TrickNumber::Britagem)));
    finish_countdown(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
}
