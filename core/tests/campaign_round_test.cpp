// Campaign round starts: enemy spawns, level starts from the catalogue, kits and actors.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/match/round_start.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/setup_maps.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using setup_maps::setup_of;

namespace {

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

// The table in StartTimersAndStatesByBrain assumes recarga 100 and pausa_passos 40, and its health
// check assumes vida 2, so a change here has to be carried there.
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

// The installed campaign is made from source before SetUp fills the enemy table, and a test
// changes source later still. So source must outlive it and be declared first: members are built
// in order and destroyed in reverse.
class SpawnEnemy : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kind b gets brain b, so in the cases below a kind from 0 to 14 is also the brain's
        // number.
        for (uint8_t b = 0; b <= 14; ++b) {
            source.enemy_table.push_back(enemy("inimigo", static_cast<EnemyBrain>(b)));
        }
        EnemyDef hot = enemy("escaldante", EnemyBrain::Sobrevoa);
        hot.escalda = 5;
        source.enemy_table.push_back(hot);  // kind 15
        game = new_game(setup_of(Mode::Campaign, 2), 3, std::nullopt, nullptr, installed.handle());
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
        // Resetting the serial gives each case the same stagger, so its timer does not depend on
        // the cases that ran before.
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
        // Positions are in 1/256 of a cell and a spawn stands at the cell's centre: column 3 gives
        // 3 * 256 + 128 = 896.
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
    // For this brain the stagger is the serial modulo 4: serial 3 gives 30 + 15 * 3 = 75, and
    // serial 4 is back at 30.
    EXPECT_EQ(level().enemies[0].timer, 30 + 15 * 3);
    EXPECT_EQ(level().enemies[1].timer, 30);
    // The serial is 16 bits wide: the enemy takes 65535 and the counter goes on at 0 instead of
    // failing.
    level().enemy_serial = 65535;
    ASSERT_TRUE(spawn_enemy(game, 0, 2, 2, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().serial, 65535);
    EXPECT_EQ(level().enemy_serial, 0);
}

TEST_F(SpawnEnemy, LimitCountsHeldEnemies) {
    // Listed and held enemies count together: 20 + 3 = 23 leaves room for one more, and at 24 the
    // next spawn is refused.
    level().enemies.assign(20, Enemy{});
    level().enemies_held = 3;
    EXPECT_TRUE(spawn_enemy(game, 0, 2, 2, Direction::Up, std::nullopt));
    // A refused spawn must leave no trace, so the whole game is compared, serial counter and
    // generator included.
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
        // Each case works on its own copy of the game, since the last one replaces the mode state.
        // load_ok is set on source after installing and still takes effect, because the installed
        // campaign goes on reading source.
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
    // From row 5, the players on rows 3 and 7 are both two cells away.
    ASSERT_TRUE(spawn_enemy(game, 12, 3, 5, Direction::Up, std::nullopt));
    EXPECT_EQ(level().enemies.back().target, 0) << "a tie goes to the lower index";
    // Player 0's alive flag is not touched here; down_cause by itself takes a player out of the
    // choice.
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
    const LevelState s = instantiate_arena(no_campaign(), level, 3, 2, start);
    ASSERT_EQ(s.switches.size(), 2u);
    EXPECT_EQ(s.switches[0].x, 4);
    EXPECT_EQ(s.switches[0].returns, 0);
    EXPECT_EQ(s.switches[1].x, 10);
    EXPECT_EQ(s.switches[1].y, 1);
    EXPECT_EQ(s.switches[1].returns, 1) << "listed among the switches that go out";
    EXPECT_EQ(s.keys_total, 2);
    EXPECT_EQ(s.targets_total, 1);
    ASSERT_EQ(s.miners.size(), 2u);
    // Miners come in reading order, so index 1 is the one on row 7: x is 6 * 256 + 128 = 1664 and
    // y is 1920.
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
    // The layout has two nests, but no enemies appear at this step; they come when new_game starts
    // the round.
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_EQ(carried_kits(s)[2], start.kits[2]);
    EXPECT_EQ(carried_kits(LevelState{}), CarriedKits{}) << "no kits handed over";
    EXPECT_EQ(s.run_values.bytes, (std::vector<uint8_t>{7, 8})) << "kept unchanged";

    // The same level now gets a boss. Its start cell becomes a cell centre like the other
    // positions, and its health follows the rule tested in BossStartingHealth; the result fills
    // both the current and the maximum value.
    level.boss = BossDef{};
    level.boss->kind = BossKind::Drusa;
    level.boss->start = {7, 5};
    level.boss->body = {3, 2};
    level.boss->life = 4;
    const LevelState b = instantiate_arena(no_campaign(), level, 4, 2, start);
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
    // On normal, each extra player raises a life of 4 by one: 4, 5, 6, 7. Easy lowers 5 to 4, but
    // the result does not go under 2, so life 1 comes out as 2. Large results stop at 255, because
    // a byte that wrapped round would leave a weak boss.
    for (const Case c : {Case{2, 0, 1, 2}, Case{3, 0, 1, 2}, Case{1, 0, 1, 2}, Case{5, 0, 1, 4},
                         Case{4, 1, 1, 4}, Case{4, 1, 2, 5}, Case{4, 1, 3, 6}, Case{4, 1, 4, 7},
                         Case{4, 2, 4, 9}, Case{255, 2, 4, 255}, Case{200, 1, 4, 255}}) {
        EXPECT_EQ(boss_starting_health(c.life, c.difficulty, c.players), c.health)
            << int{c.life} << " " << int{c.difficulty} << " " << int{c.players};
    }
}

// Levels take the larger value and a power-up is kept if either kit has it; then one of remote,
// pierce and powder stays, in that order. Which kit brought it does not matter: here the detonator
// wins from the carried kit and pierce from the level's. Fields left out of a list are zero.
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
        // The position in this table is the enemy's kind, so ninho is kind 2, and nests find it by
        // that name.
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

    // Works in two steps: instantiate_arena turns the level into a LevelState, then new_game
    // builds the board, players and enemies around it. Both must get the same player count. The
    // level is read from source on each call, so a test can edit source.levels[0] between starts.
    GameState start(uint8_t players, uint8_t difficulty, const CarriedKits& kits = {}) {
        LevelStart s;
        s.lives = 3;
        s.kits = kits;
        const LevelState state =
            instantiate_arena(source, source.levels[0], players, difficulty, s);
        return new_game(setup_of(Mode::Campaign, players), seed, ModeState{state}, nullptr,
                        installed.handle());
    }

    static constexpr uint64_t seed = 0x5EED;
    TestCampaign source;
    InstalledCampaign installed{source};
};

TEST_F(CampaignRound, GridSpawnsAndKits) {
    CarriedKits kits{};
    // Player 0 brings the detonator and the level brings pierce, so remote stays and pierce goes;
    // bombs are max(4, 2) = 4 and fire max(1, 3) = 3. Player 1's powder loses to the level's
    // pierce.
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
    // The carried fire of 0 comes out as the start level, 2, while bombs stay at 5. Kick is 0
    // because the level no longer adds it.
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
        // Each enemy takes one draw, modulo 4, for its direction, in spawn order. An extra draw
        // before or between them would shift the directions that follow, so the replay checks the
        // order of draws too.
        uint64_t replay = seed;  // nothing else draws before the enemies on this level
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(cell_of(enemies[i].x), expected[i].x) << c.name << " " << i;
            EXPECT_EQ(cell_of(enemies[i].y), expected[i].y) << c.name << " " << i;
            EXPECT_EQ(enemies[i].dir, static_cast<Direction>(next_u64(replay) % 4))
                << c.name << " " << i;
            EXPECT_EQ(enemies[i].serial, i);
        }
        EXPECT_EQ(enemies[c.cells.size()].kind, 2) << "the nest's kind";
        // The count rules out further draws: hard with three players has 4 actors and 2 nests, so
        // 6.
        EXPECT_EQ(draws_between(seed, g.rng), expected.size()) << c.name;
    }

    // Without a "ninho" kind, nests stay empty and draw nothing.
    source.enemy_table[2].name = "gerador";
    // Kind 2 still has the brain Gera, so nests are matched by name and not by brain. What remains
    // is the actor at (5, 5) with its one draw.
    const GameState g = start(1, 1);
    EXPECT_EQ(std::get<LevelState>(g.mode_state).enemies.size(), 1u);
    EXPECT_EQ(draws_between(seed, g.rng), 1u);
}
