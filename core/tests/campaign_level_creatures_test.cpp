// The moving things of a campaign level in the tick: waves, freed miners, enemies against
// flames and players, and stranded enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/enemy_pass.hpp"
#include "core/src/campaign/miners.hpp"
#include "core/src/campaign/objectives.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/campaign/stranded.hpp"
#include "core/src/campaign/waves.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/level_tapes.hpp"

namespace dunavrel_core {
namespace {

using testing::LevelScene;
using testing::ticks_of;

// A flame's owner mask has a bit for each player from bit 0 up and this one for enemies. The
// credits table pairs it with a last owner of 31.
constexpr uint32_t BIT_ENEMY = 1u << 31;

// `em` is in seconds, at 60 ticks each: 8 makes the wave due at tick 480.
ObjSobreviver one_wave(uint16_t em, uint8_t kind, uint8_t count) {
    return ObjSobreviver{{WaveDef{em, {WaveEnemies{kind, count}}}}};
}

// Every floor cell turns to wall but the given ones; the player's (1, 1) holds an item, so that
// it is no candidate either.
void only_free(LevelScene& s, const std::vector<CellXY>& free) {
    // The loop below keeps (1, 1) whatever `free` says, so this item is not walled over.
    s.set_cell(1, 1, Cell::item(ItemKind::BombUp));
    for (int32_t y = 1; y < s.game.height - 1; ++y) {
        for (int32_t x = 1; x < s.game.width - 1; ++x) {
            const bool keep =
                (x == 1 && y == 1) || std::ranges::find(free, CellXY{x, y}) != free.end();
            if (!keep) s.set_cell(x, y, Cell::wall());
        }
    }
}

// A wave is announced 120 ticks before it is due, and its countdown already steps in the
// announcing tick. At 8 s the warning comes at 480 - 120 = 360, and the 120 steps of ticks 360 to
// 479 end with the arrival. At 2 s the announcement would fall on tick 0, but the first tick run
// is 1, so 119 steps are left and the wave still comes at 119.
TEST(LevelWaves, AnnouncedArrivingAndPlaced) {
    const struct {
        const char* name;
        uint16_t em;
        std::vector<int> warned, arrived;
    } timings[] = {
        {"due at 8 s", 8, {360}, {479}},
        {"due at 2 s, announced late", 2, {1}, {119}},
        {"already due", 0, {1}, {1}},
    };
    for (const auto& c : timings) {
        SCOPED_TRACE(c.name);
        LevelScene s("sobreviver.toml");
        s.def().objective = one_wave(c.em, s.kind("rato"), 1);
        const auto run = s.ticks(500);
        EXPECT_EQ(ticks_of(run, EventKind::WaveWarning), c.warned);
        EXPECT_EQ(ticks_of(run, EventKind::WaveArrived), c.arrived);
        EXPECT_EQ(ticks_of(run, EventKind::EnemySpawned), c.arrived);
    }

    // The player stands on (1, 1); the pass that finds a cell decides where the enemy comes.
    const struct {
        const char* name;
        std::vector<CellXY> free;
        size_t spawns;
        CellXY first;
    } cells[] = {
        {"6 or more away first", {{3, 1}, {5, 1}, {8, 1}}, 1, {8, 1}},
        {"then 3 or more", {{3, 1}, {5, 1}}, 1, {5, 1}},
        {"then anywhere", {{3, 1}}, 1, {3, 1}},
        {"two cells for three enemies", {{7, 6}, {11, 6}}, 2, {0, 0}},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        LevelScene s("sobreviver.toml");
        // The row with two free cells asks for three enemies, so that the cells run out first.
        s.def().objective = one_wave(10, s.kind("rato"), c.spawns == 2 ? 3 : 1);
        only_free(s, c.free);
        // Due at 10 s means tick 600, so the wave is announced at 480.
        s.game.tick = 480;
        const uint64_t before = s.game.rng;
        waves_and_elevator(s.game);
        // The shuffle of the candidates, and nothing else until the wave arrives.
        EXPECT_EQ(draws_between(before, s.game.rng), c.free.size() - 1);
        ASSERT_EQ(s.level().pending_waves.size(), 1u);
        const PendingWave& w = s.level().pending_waves[0];
        // Announced 120 ticks ahead, and already one tick down.
        EXPECT_EQ(w.countdown, 119);
        ASSERT_EQ(w.spawns.size(), c.spawns);
        // With two spawns the order comes from the shuffle, so that row's {0, 0} is not compared.
        if (c.spawns == 1) {
            EXPECT_EQ((CellXY{w.spawns[0].x, w.spawns[0].y}), c.first);
        }
    }

    // 23 enemies: of a wave of two, one comes.
    LevelScene full("sobreviver.toml");
    // Due at 0, the wave is announced, placed and spawned in a single call.
    full.def().objective = one_wave(0, full.kind("rato"), 2);
    for (int i = 0; i < 23; ++i) {
        // x runs from 2 to 12 and y starts at 8: two full rows of 11, then the last enemy at (2,
        // 10).
        ASSERT_TRUE(spawn_enemy(full.game, full.kind("rato"), 2 + i % 11, 8 + i / 11, Direction::Up,
                                std::nullopt));
    }
    // Counted before the wave pass runs, on the same board it will draw from. `index` carries the
    // scan from one call to the next.
    size_t candidates = 0;
    int32_t index = 0;
    while (free_floor_cell_next(full.game, index)) ++candidates;
    full.game.tick = 1;
    const uint64_t before = full.game.rng;
    waves_and_elevator(full.game);
    // The shuffle, then one facing for each spawn, the refused one included.
    EXPECT_EQ(draws_between(before, full.game.rng), candidates - 1 + 2);
    size_t spawned = 0;
    for (const GameEvent& e : full.game.events) spawned += e.kind == EventKind::EnemySpawned;
    EXPECT_EQ(spawned, 1u);
    // 23 + 1 reaches the limit of 24, which is why the wave's second enemy is turned away.
    EXPECT_EQ(full.level().enemies.size(), 24u);
}

// An objective without waves still runs the elevator: it is announced at 1200 and opens the exit
// 300 ticks later. The whole lists are compared, so a repeated event fails as well.
TEST(LevelWaves, TheElevator) {
    LevelScene s("sobreviver.toml");
    s.def().objective = ObjSobreviver{};
    const auto run = s.ticks(1501);
    EXPECT_EQ(ticks_of(run, EventKind::ElevatorArriving), (std::vector<int>{1200}));
    EXPECT_EQ(ticks_of(run, EventKind::ExitOpened), (std::vector<int>{1500}));
}

// State 1 is the one a rescue leaves a miner in, so these follow without being freed first.
// `chain` counts from 1, the miner next to the leader.
Miner follower(int32_t x, int32_t y, uint8_t chain) {
    Miner m;
    m.x = cell_centre(x);
    m.y = cell_centre(y);
    m.chain = chain;
    m.state = 1;
    return m;
}

TEST(LevelMiners, ChainHomingStunAndLeader) {
    // A freed miner: MinerFreed in that tick, its rescuer the leader.
    LevelScene f("resgate.toml");
    f.put_player(0, 3, 1);
    const auto freed = f.ticks(1);
    EXPECT_EQ(ticks_of(freed, EventKind::MinerFreed), (std::vector<int>{1}));
    EXPECT_EQ(f.level().miners[0].state, 1);
    EXPECT_EQ(f.level().miners[0].chain, 1);
    // This is a player index, counted from 0, unlike `chain`.
    EXPECT_EQ(f.level().miner_leader, 0);

    // Three followers string out behind a leader, one cell apart.
    LevelScene c("resgate.toml");
    c.level().miners = {follower(3, 1, 1), follower(4, 1, 2), follower(5, 1, 3)};
    c.put_player(0, 11, 1);
    // Only the walk is called, so no other pass of the tick can disturb the miners while they
    // settle behind a leader who stands still.
    for (int i = 0; i < 400; ++i) miners_walk(c.game);
    std::vector<CellXY> at;
    for (const Miner& m : c.level().miners) at.push_back({cell_of(m.x), cell_of(m.y)});
    EXPECT_EQ(at, (std::vector<CellXY>{{10, 1}, {9, 1}, {8, 1}}));

    // The leader next to the exit: every follower walks into it.
    LevelScene h("resgate.toml");
    h.level().miners = {follower(3, 1, 1), follower(4, 1, 2), follower(5, 1, 3)};
    h.put_player(0, 12, 6);
    for (int i = 0; i < 800; ++i) miners_walk(h.game);
    EXPECT_EQ(h.level().miners_delivered, 3);
    size_t delivered = 0;
    for (const GameEvent& e : h.game.events) {
        // Events of all 800 calls pile up in one list, so those of other kinds are passed over.
        if (e.kind != EventKind::MinerDelivered) continue;
        ++delivered;
        // The event carries the exit's cell, one to the right of the leader at (12, 6).
        EXPECT_EQ(e.x, 13);
        EXPECT_EQ(e.y, 6);
    }
    EXPECT_EQ(delivered, 3u);
    EXPECT_TRUE(objective_met(h.game, h.def()));

    // A flame stuns a follower for 120 walking ticks.
    LevelScene st("resgate.toml");
    st.level().miners = {follower(5, 1, 1)};
    st.put_player(0, 11, 1);
    st.burn(5, 1, 1, 1, 0);
    miners_stunned(st.game);
    EXPECT_EQ(st.level().miners[0].stun, MINER_STUN_TICKS);
    // The flame is put out, so that only the stun can hold the miner from here on.
    st.burn(5, 1, 0, 0, 0);
    const int32_t x0 = st.level().miners[0].x;
    // The stun is used up by walking calls: 120 of them leave x unchanged and the 121st moves the
    // miner. The count is written out, so it has to change together with MINER_STUN_TICKS.
    for (int i = 0; i < 120; ++i) miners_walk(st.game);
    EXPECT_EQ(st.level().miners[0].x, x0);
    miners_walk(st.game);
    EXPECT_GT(st.level().miners[0].x, x0);

    // A downed leader gives the chain to the standing player nearest its first follower.
    LevelScene d("resgate.toml", 2);
    d.level().miners = {follower(5, 1, 1)};
    d.level().miner_leader = 0;
    d.game.players[0].down_cause = DeathCauseKind::Enemy;
    d.put_player(1, 9, 1);
    miners_walk(d.game);
    EXPECT_EQ(d.level().miner_leader, 1);
}

// The stone enemy takes two hits, and a hit shields it for 40 ticks. A flame lit for 80 ticks is
// still there at tick 41 and kills it; one of 32 ticks is gone before the shield ends.
TEST(LevelEnemies, FlamesSplitsTouches) {
    const struct {
        const char* name;
        uint16_t burn;
        std::vector<int> hurt, died;
    } flames[] = {
        {"an 80-tick flame: hurt, then dead 40 ticks later", 80, {1}, {41}},
        {"a 32-tick flame: hurt once", 32, {1}, {}},
    };
    for (const auto& c : flames) {
        SCOPED_TRACE(c.name);
        LevelScene s("chaves.toml");
        ASSERT_TRUE(spawn_enemy(s.game, s.kind("pedra"), 4, 4, Direction::Up, std::nullopt));
        s.burn(4, 4, c.burn, 1, 0);
        const auto run = s.ticks(90);
        EXPECT_EQ(ticks_of(run, EventKind::EnemyHurt), c.hurt);
        EXPECT_EQ(ticks_of(run, EventKind::EnemyDied), c.died);
    }

    const struct {
        const char* name;
        uint32_t owners;
        uint8_t last;
        int by;  // -1: the enemy is not hurt
    } credits[] = {
        {"the last owner", 0b11, 0, 0},
        {"a player's flame beside an enemy's", BIT_ENEMY | 0b10, 31, 1},
        {"an enemy's flame alone", BIT_ENEMY, 31, -1},
    };
    for (const auto& c : credits) {
        SCOPED_TRACE(c.name);
        // Two players, because the second credit goes to index 1.
        LevelScene s("chaves.toml", 2);
        ASSERT_TRUE(spawn_enemy(s.game, s.kind("rato"), 4, 4, Direction::Up, std::nullopt));
        s.burn(4, 4, 32, c.owners, c.last);
        enemy_pass(s.game);
        if (c.by < 0) {
            // An enemy's own flame leaves the enemy alive and raises no event at all, not even a
            // hurt.
            EXPECT_EQ(s.level().enemies.size(), 1u);
            EXPECT_TRUE(s.game.events.empty());
            continue;
        }
        EXPECT_TRUE(s.level().enemies.empty());
        // A kill is counted twice over: once for the level and once for the credited player.
        EXPECT_EQ(s.level().kills, 1);
        ASSERT_EQ(s.game.events.size(), 1u);
        EXPECT_EQ(s.game.events[0].kind, EventKind::EnemyDied);
        EXPECT_EQ(s.game.players[static_cast<size_t>(c.by)].kills, 1);
    }

    // A shard dying in a corridor leaves two splinters that the same flame spares.
    LevelScene sp("chaves.toml");
    // Walls above and below the row leave the shard at (5, 4) only its left and right neighbours
    // to split into.
    for (int32_t x = 2; x <= 8; ++x) {
        sp.set_cell(x, 3, Cell::wall());
        sp.set_cell(x, 5, Cell::wall());
    }
    ASSERT_TRUE(spawn_enemy(sp.game, sp.kind("lasca"), 5, 4, Direction::Up, std::nullopt));
    sp.burn(5, 4, 32, 1, 0);
    const auto split = sp.ticks(1);
    EXPECT_EQ(ticks_of(split, EventKind::EnemySplit), (std::vector<int>{1}));
    ASSERT_EQ(sp.level().enemies.size(), 2u);
    std::vector<CellXY> children;
    for (const Enemy& e : sp.level().enemies) {
        children.push_back({cell_of(e.x), cell_of(e.y)});
        EXPECT_EQ(e.kind, sp.kind("lasquinha"));
        // The splinters are born with the shield of a fresh hit; without it the flame that split
        // the shard would kill them too.
        EXPECT_EQ(e.hurt, ENEMY_HURT_TICKS);
    }
    EXPECT_EQ(children, (std::vector<CellXY>{{5, 4}, {4, 4}}));
    // With the first tick this makes 36, longer than the 32-tick flame burns.
    sp.ticks(35);
    EXPECT_EQ(sp.level().enemies.size(), 2u);

    // A cloud hurts only while it scalds.
    for (const uint8_t state : {uint8_t{0}, static_cast<uint8_t>(EnemyState::Scald)}) {
        SCOPED_TRACE(state);
        LevelScene cl("chaves.toml");
        // The cloud is put on (1, 1), the player's own cell, so that only its state decides the
        // outcome.
        ASSERT_TRUE(spawn_enemy(cl.game, cl.kind("nuvem"), 1, 1, Direction::Up, std::nullopt));
        cl.level().enemies[0].state = state;
        enemy_pass(cl.game);
        EXPECT_EQ(cl.game.players[0].alive, state == 0);
    }
}

TEST(LevelStranded, WalledOffIdleAndTooEarly) {
    // 300 s at 60 ticks are 18000. Floods come on multiples of 30: 18030 is one and 18029 is not.
    // 17970 is one too, so that row fails on the time limit alone.
    const uint32_t limit = 300 * 60;
    const struct {
        const char* name;
        uint32_t tick;
        bool sudden_death;
        bool walled;
        bool removed;
    } cases[] = {
        {"walled off, between floods", limit + 29, true, true, false},
        {"walled off, on a flood tick", limit + 30, true, true, true},
        {"walled off before the time limit", limit - 30, true, true, false},
        {"walled off without sudden death", limit + 30, false, true, false},
        {"in reach", limit + 30, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene s("cacada.toml");
        ASSERT_EQ(s.level().enemies.size(), 1u);
        if (c.walled) {
            // Three walls close off the enemy at (7, 1); its fourth side is the border row above.
            s.set_cell(6, 1, Cell::wall());
            s.set_cell(8, 1, Cell::wall());
            s.set_cell(7, 2, Cell::wall());
        }
        s.game.rules.sudden_death = c.sudden_death;
        s.game.tick = c.tick;
        stranded_pass(s.game);
        EXPECT_EQ(s.level().enemies.empty(), c.removed);
        if (c.removed) {
            ASSERT_EQ(s.game.events.size(), 1u);
            // No player earns this death: 31 stands where a player's index would. The level's
            // count of kills still goes up.
            EXPECT_EQ(s.game.events[0], GameEvent::enemy_died(7, 1, s.kind("rato"), 31));
            EXPECT_EQ(s.level().kills, 1);
        }
    }

    // Idle: a hidden enemy goes after 1200 ticks; a `nada` only once the walls have all fallen.
    const struct {
        const char* name;
        const char* kind;
        uint8_t state;
        bool walls_done;
        bool removed;
    } idle[] = {
        {"hidden", "rato", static_cast<uint8_t>(EnemyState::Submerged), false, true},
        {"in view", "rato", 0, false, false},
        {"a still stump, walls to come", "toco", 0, false, false},
        {"a still stump, no wall left", "toco", 0, true, true},
    };
    for (const auto& c : idle) {
        SCOPED_TRACE(c.name);
        LevelScene s("cacada.toml");
        s.level().enemies.clear();
        ASSERT_TRUE(spawn_enemy(s.game, s.kind(c.kind), 7, 4, Direction::Up, std::nullopt));
        if (c.walls_done) s.game.wall_drop = UINT16_MAX;
        for (uint32_t i = 1; i <= 1200; ++i) {
            // Set again before each call, so the enemy enters all 1200 passes in the state its row
            // names.
            s.level().enemies[0].state = c.state;
            s.game.tick = limit + i;
            stranded_pass(s.game);
            // Removal has to fall on the 1200th pass, not before. The check also stops the test
            // before the next round would index an empty list.
            if (i < 1200) {
                ASSERT_EQ(s.level().enemies.size(), 1u);
            }
        }
        EXPECT_EQ(s.level().enemies.empty(), c.removed);
    }
}

}  // namespace
}  // namespace dunavrel_core
