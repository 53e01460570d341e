// The rules the enemies share: where each class may step, the players they aim at, the cloud's
// chance stop, and blasts on disguised mimics and on the boss.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/src/campaign/campaign_mode.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/fake_boss.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Calls the shared enemy functions directly on a hand-built game, with no game step in between.
// The tables of cases build a new EnemyScene for each case, so that units, events and random draws
// of one case cannot reach the next. The blast tests put a recording fake in the source's boss
// table, call hit_enemy_at, and judge it by the events, kill counts and logged hits it leaves.
// What the fixture holds outlives the scene, so its log has to be emptied between cases.
constexpr uint8_t WALKER = 0;
constexpr uint8_t BAT = ENEMY_CLASS_FLYER;
constexpr uint8_t GHOST = ENEMY_CLASS_GHOST;
constexpr uint8_t EEL = ENEMY_CLASS_SWIMMER;

// Writes the boss in two places: the definition in the level source and the live record in the
// level. A hit needs both, as NoBossDefinitionNoBossHit shows by taking the definition away again.
// The boss is fixed at the centre of cell (5, 6), so a test has to ask about or strike that cell
// to meet it.
void give_boss(EnemyScene& s, BossPhaseTag phase) {
    BossDef def;
    def.kind = BossKind::Estopim;
    s.source.levels[0].boss = def;
    BossState boss;
    boss.kind = BossKind::Estopim;
    boss.x = cell_centre(5);
    boss.y = cell_centre(6);
    boss.phase.tag = phase;
    s.level().boss = boss;
}

TEST(EnemyEntry, ClassCellAndObjectFlag) {
    enum class Put { Nothing, Stick, Crate, MimicAsleep, Boss, DyingBoss };
    struct Case {
        const char* name;
        uint8_t cls;
        // Passed straight to enemy_can_enter_cell. It decides for the bat over dynamite, but a
        // crate does not stop even a careful bat, and a walker is stopped with the flag off.
        bool objects_block;
        CellXY cell;  // on the level with the pool (columns 7-9, rows 1-3)
        Put put;
        Mode mode;
        bool enters;
    };
    const Case cases[] = {
        {"a careful bat stopped by dynamite", BAT, true, {5, 6}, Put::Stick, Mode::Campaign, false},
        {"a careful bat over a crate", BAT, true, {5, 6}, Put::Crate, Mode::Campaign, true},
        {"a careless bat over dynamite", BAT, false, {5, 6}, Put::Stick, Mode::Campaign, true},
        {"a ghost through dynamite", GHOST, false, {5, 6}, Put::Stick, Mode::Campaign, true},
        {"a walker stopped by dynamite whatever its flag",
         WALKER,
         false,
         {5, 6},
         Put::Stick,
         Mode::Campaign,
         false},
        {"an eel in the pool", EEL, false, {8, 2}, Put::Nothing, Mode::Campaign, true},
        {"an eel on dry floor", EEL, false, {5, 6}, Put::Nothing, Mode::Campaign, false},
        {"an eel in a battle royale", EEL, false, {8, 2}, Put::Nothing, Mode::BattleRoyale, false},
        {"a walker onto a sleeping mimic",
         WALKER,
         false,
         {5, 6},
         Put::MimicAsleep,
         Mode::Campaign,
         false},
        {"a bat into the boss's body", BAT, false, {5, 6}, Put::Boss, Mode::Campaign, false},
        {"a walker past a dying boss", WALKER, false, {5, 6}, Put::DyingBoss, Mode::Campaign, true},
    };
    for (const Case& c : cases) {
        EnemyScene s("obras.toml");
        // The player stands far from both cells asked about, (5, 6) and (8, 2), so that no answer
        // depends on a player being there.
        s.put_player(0, 13, 11);
        switch (c.put) {
            case Put::Stick:
                add_stick(s.game, c.cell.x, c.cell.y, 0);
                break;
            case Put::Crate:
                s.set_cell(c.cell.x, c.cell.y, Cell::empty_crate());
                break;
            case Put::MimicAsleep:
                s.spawn("falso", c.cell.x, c.cell.y);
                break;
            case Put::Boss:
                give_boss(s, BossPhaseTag::Pausa);
                break;
            case Put::DyingBoss:
                give_boss(s, BossPhaseTag::Morte);
                break;
            case Put::Nothing:
                break;
        }
        // Only the mode field changes, after the scene is complete. The eel is asked about the
        // same pool cell (8, 2) in both modes, so the refusal comes from the mode and not from the
        // ground.
        s.game.mode = c.mode;
        EXPECT_EQ(enemy_can_enter_cell(s.game, c.objects_block, c.cls, c.cell.x, c.cell.y),
                  c.enters)
            << c.name;
    }
}

TEST(EnemyTargets, LivingPlayersOnTheFloor) {
    EnemyScene s("sala.toml", 4);
    s.put_player(0, 2, 2);
    s.put_player(1, 6, 6);
    s.put_player(2, 4, 4);
    s.put_player(3, 8, 8);
    s.game.players[0].alive = false;
    // Player 3 stays alive, so only the ground state can keep it off the list.
    s.game.players[3].ground = Ground::InCage;  // carried by a lift
    EXPECT_EQ(alive_player_cells(s.game.players), (std::vector<PlayerCell>{{1, 6, 6}, {2, 4, 4}}));
    // (5, 5) is two cells from both: the lower index wins the tie.
    EXPECT_EQ(nearest_alive_player(s.game.players, 5, 5), (PlayerCell{1, 6, 6}));
    // Counting columns plus rows, player 2 is 2 cells away and player 1 is 6. Dead player 0 at (2,
    // 2) is also 2 away and would win the tie by its lower index if the dead were counted.
    EXPECT_EQ(nearest_alive_player(s.game.players, 3, 3), (PlayerCell{2, 4, 4}));
    s.game.players[1].alive = false;
    s.game.players[2].alive = false;
    // Player 3 still lives but is carried, so the answer is empty rather than a player off the
    // floor.
    EXPECT_EQ(nearest_alive_player(s.game.players, 5, 5), std::nullopt);
}

TEST(EnemyTargets, TheEchoKeepsALivingPlayerCarriedOrNot) {
    struct Case {
        const char* name;
        // Signed, so that -1 can mean no target. The value 7 in a game of two checks that the
        // index is compared with the list before it is used.
        int16_t target;
        bool target_alive;
        bool target_carried;
        std::optional<uint8_t> copies;
    };
    const Case cases[] = {
        {"keeps its living player", 1, true, false, 1},
        {"keeps it while carried", 1, true, true, 1},
        {"its player died: the nearest living one", 1, false, false, 0},
        {"no target yet: the nearest", -1, true, false, 0},
        {"a target past the players: the nearest", 7, true, false, 0},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml", 2);
        s.put_player(0, 5, 5);
        // The echo at (6, 5) is one cell from player 0 and eleven from player 1. An answer of 1
        // therefore means the target was kept, and 0 that the nearest player was taken.
        s.put_player(1, 12, 10);
        s.game.players[1].alive = c.target_alive;
        if (c.target_carried) s.game.players[1].ground = Ground::Launched;
        Enemy echo;
        echo.x = cell_centre(6);
        echo.y = cell_centre(5);
        echo.target = c.target;
        EXPECT_EQ(copycat_target(s.game.players, echo), c.copies) << c.name;
    }
    EnemyScene s("sala.toml", 2);
    for (PlayerState& p : s.game.players) p.alive = false;
    // With everyone dead there is no nearest player to fall back on, so the result is empty.
    EXPECT_EQ(copycat_target(s.game.players, Enemy{}), std::nullopt);
}

TEST(EnemyPause, OneDrawOnOpenGroundWithTimerZero) {
    struct Case {
        const char* name;
        uint32_t chance;
        uint16_t timer;
        Cell ground;
        bool stops;
        // Draws are counted because the generator belongs to the whole game: one draw more or less
        // would shift the numbers that every later user gets. Chance 0 still costs its draw, while
        // a running timer or a crate underneath ends the call before it.
        uint64_t draws;
    };
    const Case cases[] = {
        {"chance 100 always stops", 100, 0, Cell::floor(), true, 1},
        {"chance 0 never stops", 0, 0, Cell::floor(), false, 1},
        {"a running timer: no draw", 100, 3, Cell::floor(), false, 0},
        {"over a crate: no draw", 100, 0, Cell::empty_crate(), false, 0},
        {"on gold", 100, 0, Cell::gold(2), true, 1},
    };
    for (const Case& c : cases) {
        EnemyScene s("sala.toml");
        // The cloud is never added to the level. try_pause works on the enemy it is handed and
        // finds the ground from that enemy's position, here cell (4, 4).
        Enemy cloud;
        cloud.x = cell_centre(4);
        cloud.y = cell_centre(4);
        cloud.timer = c.timer;
        s.set_cell(4, 4, c.ground);
        const uint64_t before = s.game.rng;
        EXPECT_EQ(try_pause(s.game, cloud, c.chance, 12), c.stops) << c.name;
        EXPECT_EQ(draws_between(before, s.game.rng), c.draws) << c.name;
        // A stop writes the warning state and the given 12 into the enemy. That timer is then
        // running, so by the third case a call right after would not draw again.
        if (c.stops) {
            EXPECT_EQ(cloud.state, static_cast<uint8_t>(EnemyState::ScaldWarn)) << c.name;
            EXPECT_EQ(cloud.timer, 12) << c.name;
        }
    }
}

// A boss that takes every hit the pipeline hands it itself, recording where it was hit and
// counting two hits taken for each.
struct HitLogBoss : FakeBoss {
    // Mutable because intercepts_hit is const and still has to log.
    mutable std::vector<CellXY> hits;
    bool intercepts_hit(GameState&, BossState& boss, int32_t col, int32_t row) const override {
        hits.push_back({col, row});
        // Counts two for each hit, so the total cannot be mistaken for a plain count of one per
        // hit. The change goes into the record passed by reference, and the test looks for it in
        // the level afterwards.
        boss.hits_taken = static_cast<uint16_t>(boss.hits_taken + 2);
        return true;
    }
};

// Holds the fake as a member, so that it outlives the InstalledBoss in a test body, which is given
// its address.
class BossHitSeam : public ::testing::Test {
  protected:
    HitLogBoss fake;
};

TEST_F(BossHitSeam, MimicsTakeBlastsBeforeTheBoss) {
    struct Case {
        const char* name;
        const char* mimic;  // nullptr: none on the cell
        uint8_t by;
        std::vector<EventKind> events;
        size_t enemies_left;
        // Counted apart from the player's kills: a blast by player 9, who is not in the list,
        // still adds 1 here while nobody is credited.
        uint16_t level_kills;
        uint16_t player_kills;
        size_t boss_hits;
    };
    using enum EventKind;
    const Case cases[] = {
        {"two health: it wakes, hurt", "falso", 0, {MimicWoke, EnemyHurt}, 1, 0, 0, 0},
        {"one health: it dies, the player credited", "falso_fraco", 0, {EnemyDied}, 0, 1, 1, 0},
        {"a blast of no player does nothing", "falso", ENEMY_OWNER, {}, 1, 0, 0, 0},
        {"a blast of no player does not reach the boss",
         "falso_fraco",
         ENEMY_OWNER,
         {},
         1,
         0,
         0,
         0},
        {"no mimic: the boss takes it", nullptr, 0, {}, 0, 0, 0, 1},
        {"a blast of a player past the list: nobody credited",
         "falso_fraco",
         9,
         {EnemyDied},
         0,
         1,
         0,
         0},
    };
    for (const Case& c : cases) {
        // The fake is shared by all cases of this test, so hits from an earlier case would spoil
        // the count.
        fake.hits.clear();
        EnemyScene s("sala.toml");
        // Declared after the scene whose boss table it is given, so it is destroyed before that
        // table.
        const InstalledBoss installed(s.source.bosses, BossKind::Estopim, &fake);
        give_boss(s, BossPhaseTag::Pausa);
        if (c.mimic) s.spawn(c.mimic, 5, 6);
        hit_enemy_at(s.game, 5, 6, c.by, 0);
        EXPECT_EQ(kinds_of(s.game.events), c.events) << c.name;
        EXPECT_EQ(s.level().enemies.size(), c.enemies_left) << c.name;
        EXPECT_EQ(s.level().kills, c.level_kills) << c.name;
        EXPECT_EQ(s.game.players[0].kills, c.player_kills) << c.name;
        EXPECT_EQ(fake.hits.size(), c.boss_hits) << c.name;
        ASSERT_TRUE(s.level().boss.has_value()) << c.name << ": the boss record goes back";
        EXPECT_EQ(s.level().boss->hits_taken, c.boss_hits * 2)
            << c.name << ": the boss's own change stays";
        // Holds for the first case alone: the mimic survives and the blast is a player's. Two
        // health less one leaves 1, and the enemy is waking with its timers set.
        if (c.mimic && c.enemies_left == 1 && c.by == 0) {
            const Enemy& woken = s.enemy();
            EXPECT_EQ(woken.state, static_cast<uint8_t>(EnemyState::Waking)) << c.name;
            EXPECT_EQ(woken.timer, 20) << c.name;
            EXPECT_EQ(woken.health, 1) << c.name;
            EXPECT_EQ(woken.hurt, 40) << c.name;
        }
    }
}

TEST_F(BossHitSeam, NoBossDefinitionNoBossHit) {
    EnemyScene s("sala.toml");
    const InstalledBoss installed(s.source.bosses, BossKind::Estopim, &fake);
    give_boss(s, BossPhaseTag::Pausa);
    s.source.levels[0].boss.reset();
    hit_enemy_at(s.game, 5, 6, 0, 0);
    EXPECT_TRUE(fake.hits.empty());
    // A woken mimic is not disguised any more: the blast passes it by, to the boss.
    give_boss(s, BossPhaseTag::Pausa);
    // The boss is given again first, because its definition was removed above.
    s.spawn("falso", 5, 6).state = static_cast<uint8_t>(EnemyState::Roam);
    hit_enemy_at(s.game, 5, 6, 0, 0);
    // The log was empty before this blast, so the single hit is this one.
    EXPECT_EQ(fake.hits.size(), 1u);
}

TEST(EnemyHits, MimicOfAKindOffTheTableStaysAsleep) {
    EnemyScene s("sala.toml");
    Enemy& mimic = s.spawn("falso", 5, 6);
    // Set after the spawn, which takes a name and so cannot make a kind off the table. The blast
    // still reports the hurt, but there is no MimicWoke and the disguise stays.
    mimic.kind = 200;
    hit_enemy_at(s.game, 5, 6, 0, 0);
    EXPECT_EQ(kinds_of(s.game.events), std::vector<EventKind>{EventKind::EnemyHurt});
    EXPECT_EQ(s.enemy().state, static_cast<uint8_t>(EnemyState::Disguised));
    EXPECT_TRUE(disguised_mimic_at(s.game, 5, 6));
    EXPECT_FALSE(disguised_mimic_at(s.game, 5, 7));
}

TEST(EnemyHits, OutsideTheCampaignNothingHappens) {
    GameState g = make_match(TestMatch{});
    // The copy is compared with the state after the blast, so a change outside the event list
    // shows too.
    const GameState before = g;
    hit_enemy_at(g, 5, 6, 0, 0);
    EXPECT_EQ(g, before);
    EXPECT_FALSE(disguised_mimic_at(g, 5, 6));
}

}  // namespace
