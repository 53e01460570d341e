// One enemy of each of the fifteen brains stepped for 1,200 ticks on a fixture level, pinned by
// the hashes of state and events; a copy stepped beside it stays equal.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/state_hash.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

constexpr int GOLDEN_TICKS = 1200;

// Player 0 paces row 6 from side to side, 48 units a tick, so that the hunters, the echo and
// the spider have someone to follow.
void pace(GameState& g, int tick) {
    PlayerState& p = g.players[0];
    const int32_t lap = tick % 128;
    const int32_t along = lap < 64 ? lap : 128 - lap;
    p.x = cell_centre(1) + along * 48;
    p.y = cell_centre(6);
}

void enemy_tick(GameState& g, int tick, std::vector<GameEvent>& events) {
    pace(g, tick);
    g.events.clear();
    step_enemies(g);
    events.insert(events.end(), g.events.begin(), g.events.end());
}

TEST(EnemyGolden, FifteenBrainsFor1200Ticks) {
    EnemyScene s("todos.toml", 1, 0x0DD5EED);
    std::set<EnemyBrain> brains;
    for (const Enemy& e : s.level().enemies) brains.insert(s.source.enemy_table[e.kind].cerebro);
    ASSERT_EQ(brains.size(), 15u) << "one enemy of each brain";

    std::vector<GameEvent> events;
    std::vector<GameEvent> copy_events;
    GameState copy;
    for (int t = 0; t < GOLDEN_TICKS; ++t) {
        if (t == GOLDEN_TICKS / 2) {
            copy = s.game;
            copy_events = events;
        }
        enemy_tick(s.game, t, events);
        if (t >= GOLDEN_TICKS / 2) {
            enemy_tick(copy, t, copy_events);
            ASSERT_EQ(state_hash(copy), state_hash(s.game)) << "the copy parted at tick " << t;
        }
    }
    s.game.events.clear();
    copy.events.clear();
    EXPECT_EQ(copy, s.game);
    EXPECT_EQ(copy_events, events);

    std::set<EventKind> seen;
    for (const GameEvent& e : events) seen.insert(e.kind);
    for (const EventKind k :
         {EventKind::RailWhistle, EventKind::SpiderShadow, EventKind::EchoAppeared,
          EventKind::NestSpawning, EventKind::GhostVanished, EventKind::FrogLeaped}) {
        EXPECT_TRUE(seen.contains(k)) << event_kind_name(k) << " never happened";
    }
    EXPECT_EQ(state_hash(s.game), 0xd495606d21b6d088ull);
    EXPECT_EQ(events_hash(events), 0xd9070f5cb8aef6cfull);
}

}  // namespace
