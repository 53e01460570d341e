// The copycat's trail and the wanderer's random step, with the draws each takes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/src/campaign/level_queries.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core {
namespace {

using testing::InstalledCampaign;
using testing::TestCampaign;

// Both numbers are indexes into enemy_table and are used as the enemies' kinds, so the table needs
// at least two entries.
constexpr uint8_t ECHO = 0;
constexpr uint8_t MOLE = 1;

TestCampaign echo_catalogue() {
    TestCampaign source;
    source.enemy_table.resize(2);
    source.enemy_table[ECHO].cerebro = EnemyBrain::Copia;
    source.enemy_table[ECHO].atraso = 120;
    source.enemy_table[ECHO].copy_delay = 120;
    source.enemy_table[MOLE].cerebro = EnemyBrain::Vagueia;
    return source;
}

// A campaign game whose player 1 has `n` recorded positions, the k-th at (k, 0).
GameState history_game(size_t n) {
    GameState g;
    LevelState level;
    // The x of each position is its own index in the ring, which lets a test tell from a returned
    // position which entry was picked.
    for (size_t k = 0; k < n; ++k) level.position_rings[1].push_back({static_cast<int32_t>(k), 0});
    g.mode_state = level;
    return g;
}

std::vector<int32_t> ticks_back(const std::vector<FixedPos>& trail, size_t n) {
    std::vector<int32_t> out;
    // The newest entry has x = n - 1 and is 0 ticks back. With n = 133, the entry at x = 0 is 132
    // ticks back.
    for (const FixedPos& p : trail) out.push_back(static_cast<int32_t>(n) - 1 - p.x);
    return out;
}

TEST(CopycatTrail, EntriesBehindTheCopy) {
    const TestCampaign source = echo_catalogue();
    const InstalledCampaign installed(source);
    const auto with_history = [&](size_t n) {
        GameState g = history_game(n);
        installed.attach(g);
        return g;
    };
    Enemy echo;
    echo.kind = ECHO;
    // Must match the ring that history_game fills, or the trail would be empty.
    echo.target = 1;
    struct Case {
        size_t history;
        std::vector<int32_t> back;
    };
    // The trail starts 12 ticks behind the delay of 120 and goes back in steps of 12. With 132
    // positions the oldest is only 131 back, so nothing is returned. With 200, an entry 180 back
    // exists too, but the trail ends after four.
    const std::vector<Case> cases = {
        {132, {}}, {133, {132}}, {150, {132, 144}}, {200, {132, 144, 156, 168}}};
    for (const Case& c : cases) {
        EXPECT_EQ(ticks_back(copycat_replay_position(with_history(c.history), echo), c.history),
                  c.back)
            << c.history;
    }

    // This history gives a full trail to an unchanged echo, so each empty result below comes from
    // the one thing that was altered.
    const GameState full = with_history(200);
    Enemy other = echo;
    other.kind = MOLE;
    EXPECT_TRUE(copycat_replay_position(full, other).empty());
    other = echo;
    other.target = 4;
    EXPECT_TRUE(copycat_replay_position(full, other).empty());
    other = echo;
    other.state = 29;  // still waiting to follow
    EXPECT_TRUE(copycat_replay_position(full, other).empty());
    other = echo;
    // The table has two entries, so the kind has to be checked against its size before it is
    // looked up.
    other.kind = 7;  // no such kind
    EXPECT_TRUE(copycat_replay_position(full, other).empty());
    GameState arena = full;
    arena.mode_state = ClassicState{};
    EXPECT_TRUE(copycat_replay_position(arena, echo).empty());

    TestCampaign failed = echo_catalogue();
    // The enemy table is still filled in; the failed load alone must silence the trail.
    failed.load_ok = false;
    const InstalledCampaign broken(failed);
    GameState unloaded = full;
    broken.attach(unloaded);
    EXPECT_TRUE(copycat_replay_position(unloaded, echo).empty());
}

TEST(RandomEnemyStep, TurnsAndDraws) {
    // The enemy stands on (5, 5) heading up; `open` lists the cells it may enter.
    struct Case {
        const char* name;
        Direction heading;
        std::set<std::pair<int32_t, int32_t>> open;
        uint32_t keep;
        uint64_t draws;
        std::set<Direction> may_give;
    };
    // Rows grow downwards, so up from (5, 5) is row 4.
    const std::pair<int32_t, int32_t> up{5, 4}, down{5, 6}, left{4, 5}, right{6, 5};
    // At a junction one draw decides whether to keep the heading, and a second picks the side,
    // even if just one is open. With a wall ahead only the side is drawn. Turning back is the last
    // resort and, like going straight on, costs no draw.
    const std::vector<Case> cases = {
        {"straight on", Direction::Up, {up, down}, 60, 0, {Direction::Up}},
        {"junction kept", Direction::Up, {up, left}, 100, 1, {Direction::Up}},
        {"junction turned", Direction::Up, {up, left}, 0, 2, {Direction::Left}},
        {"junction of two sides",
         Direction::Up,
         {up, left, right},
         0,
         2,
         {Direction::Left, Direction::Right}},
        {"wall ahead, one side", Direction::Up, {right, down}, 60, 1, {Direction::Right}},
        {"wall ahead, sides", Direction::Left, {up, down}, 60, 1, {Direction::Up, Direction::Down}},
        {"dead end", Direction::Up, {down}, 60, 0, {Direction::Down}},
        {"boxed in", Direction::Right, {}, 60, 0, {Direction::None}},
    };
    for (const Case& c : cases) {
        // Where two directions are allowed the seed decides between them, but the number of draws
        // must be the same for every seed.
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            GameState g;
            g.mode_state = LevelState{};
            g.rng = seed;
            Enemy e;
            // The centre of column 5, at 256 units a cell: 1280 + 128 = 1408.
            e.x = 5 * 256 + 128;
            e.y = 5 * 256 + 128;
            e.dir = c.heading;
            const Direction d = random_enemy_step(g, e, c.keep, [&](int32_t col, int32_t row) {
                return c.open.contains({col, row});
            });
            EXPECT_TRUE(c.may_give.contains(d)) << c.name << " gave " << int(d);
            EXPECT_EQ(draws_between(seed, g.rng), c.draws) << c.name;
        }
    }
}

}  // namespace
}  // namespace dunavrel_core
