// The enemies' direction tables and the enemy record's fields, against their numbered tables.
#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

#include "core/src/campaign/enemy_directions.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {
namespace {

// Turns a direction into its number, so results can be compared with the plain byte tables below.
uint8_t n(Direction d) {
    return static_cast<uint8_t>(d);
}

// Each table is indexed by the number behind Direction, so this test fixes the numbering itself: 0
// moves y by -1, 1 moves y by +1, 2 moves x by -1 and 3 moves x by +1. Clockwise therefore runs 0,
// 3, 1, 2 and back to 0.
TEST(EnemyDirections, NumberedTables) {
    const int dx[] = {0, 0, -1, 1};
    const int dy[] = {-1, 1, 0, 0};
    const uint8_t reverse[] = {1, 0, 3, 2};
    const uint8_t clockwise[] = {3, 2, 0, 1};
    const uint8_t counter[] = {2, 3, 1, 0};
    const uint8_t across[][2] = {{2, 3}, {2, 3}, {0, 1}, {0, 1}};
    for (uint8_t i = 0; i < 4; ++i) {
        const auto d = static_cast<Direction>(i);
        // The index is streamed as an int because a uint8_t would print as a character.
        EXPECT_EQ(dir_dx(d), dx[i]) << int(i);
        EXPECT_EQ(dir_dy(d), dy[i]) << int(i);
        EXPECT_EQ(n(opposite(d)), reverse[i]) << int(i);
        EXPECT_EQ(n(turn_clockwise(d)), clockwise[i]) << int(i);
        EXPECT_EQ(n(turn_counter_clockwise(d)), counter[i]) << int(i);
        EXPECT_EQ(n(perpendicular_pair(d)[0]), across[i][0]) << int(i);
        EXPECT_EQ(n(perpendicular_pair(d)[1]), across[i][1]) << int(i);
        // Undoing a clockwise turn must give back the start, which ties the two turn tables
        // together.
        EXPECT_EQ(turn_counter_clockwise(turn_clockwise(d)), d);
    }
    // Values outside the four headings turn into None, both None itself and a stray number such as
    // 7.
    EXPECT_EQ(turn_clockwise(Direction::None), Direction::None);
    EXPECT_EQ(turn_counter_clockwise(static_cast<Direction>(7)), Direction::None);
}

TEST(EnemyRecord, FieldsInOrderAndWidth) {
    // The call sits inside decltype, so it is never run and no reference to the temporary Enemy is
    // left behind. A field added, removed, retyped or moved among other types stops the build
    // here.
    static_assert(
        std::is_same_v<decltype(Enemy{}.fields()),
                       std::tuple<const uint16_t&, const uint16_t&, const int32_t&, const int32_t&,
                                  const uint32_t&, const int32_t&, const int32_t&, const uint16_t&,
                                  const uint16_t&, const uint16_t&, const uint16_t&,
                                  const uint16_t&, const int16_t&, const Direction&, const uint8_t&,
                                  const uint8_t&, const uint8_t&>>);
    static_assert(sizeof(Direction) == 1);
    const Enemy fresh;
    // Targets are player indexes, so 0 would already mean a real player.
    EXPECT_EQ(fresh.target, -1) << "no target";
    EXPECT_EQ(ENEMY_STATE_HARMLESS, 11);
    EXPECT_EQ(ENEMY_STATE_SLEEPING_MIMIC, 27);
    EXPECT_EQ(static_cast<int>(LevelOutcome::None), 2);
}

}  // namespace
}  // namespace dunavrel_core
