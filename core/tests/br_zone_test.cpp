// Battle-royale zone: schedule, queries, chain builders and final-zone candidates.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {
namespace {

// A 63-side schedule: whole arena, three squares, the final zone.
GameState zoned_state(size_t rect_count = 5) {
    // rect_count keeps the first rectangles of the chain and sizes the schedule to match, so n
    // rectangles go with n - 1 phases. It must not exceed 5, because the copy below would run past
    // the end of the chain.
    GameState g;
    g.mode = Mode::BattleRoyale;
    BattleRoyaleState br;
    const std::vector<ZoneRect> chain = {
        {0, 0, 63, 63}, {10, 8, 45, 45}, {14, 12, 31, 31}, {18, 16, 21, 21}, {20, 20, 15, 13}};
    br.zone_rects.assign(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(rect_count));
    br.zone_phases = build_zone_phases(rect_count);
    g.mode_state = br;
    return g;
}

// Each zone of the chain lies within the one before it.
void expect_nested(const std::vector<ZoneRect>& chain) {
    // Compares right and bottom edges as well as corners, since a smaller rectangle can still
    // stick out. A chain of one or none passes without a check, so callers test the size
    // themselves.
    for (size_t i = 1; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        const ZoneRect& outer = chain[i - 1];
        const ZoneRect& inner = chain[i];
        EXPECT_GE(inner.x, outer.x);
        EXPECT_GE(inner.y, outer.y);
        EXPECT_LE(inner.x + inner.w, outer.x + outer.w);
        EXPECT_LE(inner.y + inner.h, outer.y + outer.h);
    }
}

// The list starts with the full width and stops at the first size of 21 or less: 22 still gets a
// further square of 15, while 21 stands alone.
TEST(ZoneSchedule, ZoneSizesShrinkToTwentyOneOrLess) {
    const std::pair<int32_t, std::vector<int32_t>> cases[] = {
        {63, {63, 45, 31, 21}}, {45, {45, 31, 21}}, {31, {31, 21}},
        {22, {22, 15}},         {21, {21}},         {15, {15}}};
    for (const auto& [width, sizes] : cases) EXPECT_EQ(zone_sizes(width), sizes) << width;
}

TEST(ZoneSchedule, PhaseTablesForOneToFourPhases) {
    using P = ZonePhase;
    // A phase leads from one rectangle to the next, so no rectangle or a single one gives no
    // phase.
    EXPECT_TRUE(build_zone_phases(0).empty());
    EXPECT_TRUE(build_zone_phases(1).empty());
    // The values are start, reveal, start of the shrink, end, radar interval and drain. Here the
    // next zone is revealed at 3600, shrinks from 7200 to 8400, radar sweeps every 2400 ticks and
    // gas takes 15.
    EXPECT_EQ(build_zone_phases(2), (std::vector<P>{{0, 3600, 7200, 8400, 2400, 15}}));
    EXPECT_EQ(build_zone_phases(3), (std::vector<P>{{0, 3600, 7200, 8400, 2400, 15},
                                                    {8400, 8400, 10800, 12000, 600, 30}}));
    // Only the first phase waits before its reveal; later ones reveal at their start, which is the
    // end of the phase before, so no tick falls between two phases. Every shrink takes 1200 ticks.
    // The last of several phases has a radar interval of 600 and a drain of 30, however many come
    // before it.
    EXPECT_EQ(build_zone_phases(4), (std::vector<P>{{0, 3600, 7200, 8400, 2400, 15},
                                                    {8400, 8400, 12000, 13200, 1800, 20},
                                                    {13200, 13200, 15600, 16800, 600, 30}}));
    EXPECT_EQ(build_zone_phases(5), (std::vector<P>{{0, 3600, 7200, 8400, 2400, 15},
                                                    {8400, 8400, 12000, 13200, 1800, 20},
                                                    {13200, 13200, 15600, 16800, 1200, 24},
                                                    {16800, 16800, 19200, 20400, 600, 30}}));
}

TEST(ZoneSchedule, ZoneHoldsUntilTheShrinkThenEveryEdgeStepsEarly) {
    const GameState g = zoned_state();
    const ZoneRect whole{0, 0, 63, 63};
    EXPECT_EQ(zone_rect_at(g, 7199), whole);
    // The shrink has begun, but no tick of it has passed, so no edge has moved.
    EXPECT_EQ(zone_rect_at(g, 7200), whole);
    // Edges 10, 8, 63->55, 63->53 over 1200 ticks: each has moved one cell after one tick.
    EXPECT_EQ(zone_rect_at(g, 7201), (ZoneRect{1, 1, 61, 61}));
    // Halfway through, the left edge has moved 5 of 10 and the top 4 of 8; the right edge is at 59
    // and the bottom at 58. The size is the difference of the edges, 54 x 54, and is not
    // interpolated itself.
    EXPECT_EQ(zone_rect_at(g, 7800), (ZoneRect{5, 4, 54, 54}));
    EXPECT_EQ(zone_rect_at(g, 8400), (ZoneRect{10, 8, 45, 45}));
    EXPECT_EQ(zone_rect_at(g, 20400), (ZoneRect{20, 20, 15, 13}));
    // After the last phase the final rectangle stays for good.
    EXPECT_EQ(zone_rect_at(g, 99999), (ZoneRect{20, 20, 15, 13}));
    // A state without a zone chain still gives a rectangle, so callers need no special case.
    EXPECT_EQ(zone_rect_at(GameState{}, 5), (ZoneRect{0, 0, 15, 13}));
}

// The answer covers each phase from its reveal up to, but not including, its end. At 8400 the
// second phase begins and reveals at once, so the target changes from the 45 square to the 31
// square with no gap.
TEST(ZoneSchedule, NextZoneIsKnownFromTheReveal) {
    const GameState g = zoned_state();
    EXPECT_EQ(next_zone_rect(g, 0), std::nullopt);
    EXPECT_EQ(next_zone_rect(g, 3599), std::nullopt);
    EXPECT_EQ(next_zone_rect(g, 3600), (ZoneRect{10, 8, 45, 45}));
    EXPECT_EQ(next_zone_rect(g, 8399), (ZoneRect{10, 8, 45, 45}));
    EXPECT_EQ(next_zone_rect(g, 8400), (ZoneRect{14, 12, 31, 31}));
    EXPECT_EQ(next_zone_rect(g, 20399), (ZoneRect{20, 20, 15, 13}));
    EXPECT_EQ(next_zone_rect(g, 20400), std::nullopt);
    EXPECT_EQ(next_zone_rect(GameState{}, 4000), std::nullopt);
}

// The result is later than the tick asked about, so 2400 gives 4800. Sweeps count from the start
// of their phase: after 7200 the next would be 9600, past the end at 8400, so the answer is 8400 +
// 1800 = 10200. A sweep that would land on the end is left out, which is why 19800 gives none
// instead of 20400.
TEST(ZoneSchedule, RadarTicksFallStrictlyInsideAPhase) {
    const GameState g = zoned_state();
    const std::pair<uint32_t, std::optional<uint32_t>> cases[] = {
        {0, 2400},      {2399, 2400},          {2400, 4800},         {4800, 7200},
        {7200, 10200},  {8400, 10200},         {10200, 12000},       {12000, 14400},
        {16799, 17400}, {19800, std::nullopt}, {20400, std::nullopt}};
    for (const auto& [tick, next] : cases) EXPECT_EQ(next_phase_event_tick(g, tick), next) << tick;
    // With two phases the second one sweeps every 600 ticks.
    EXPECT_EQ(next_phase_event_tick(zoned_state(3), 7200), 9000u);
    EXPECT_EQ(next_phase_event_tick(GameState{}, 0), std::nullopt);
}

// A phase owns its start tick but not its end tick, so the drain changes exactly at 8400 and
// 13200. A state without phases counts as past the last one and drains 40 from tick 0.
TEST(ZoneSchedule, GasDrainByPhaseThenForty) {
    const GameState one_phase = zoned_state(2);
    EXPECT_EQ(gas_drain_at(one_phase, 8399), 15);
    EXPECT_EQ(gas_drain_at(one_phase, 8400), 40);
    const GameState g = zoned_state();
    EXPECT_EQ(gas_drain_at(g, 13199), 20);
    EXPECT_EQ(gas_drain_at(g, 13200), 24);
    EXPECT_EQ(gas_drain_at(g, 20399), 30);
    EXPECT_EQ(gas_drain_at(GameState{}, 0), 40);
}

TEST(ZoneChain, OutwardChainNestsSquaresAndFindsAnOpenFinalZone) {
    const int32_t side = 63;
    std::vector<Cell> cells(side * side, Cell::floor());
    for (uint64_t seed = 0; seed < 50; ++seed) {
        uint64_t rng = seed;
        const std::vector<ZoneRect> chain = outward_zone_chain(rng, side, cells);
        // Stops the test here on a wrong size, because chain.back() below needs a chain that is
        // not empty.
        ASSERT_EQ(chain.size(), 5u);
        // On open floor the first final window is taken: two draws per square, two for it.
        EXPECT_EQ(draws_between(seed, rng), 8u);
        expect_nested(chain);
        EXPECT_EQ(chain.back().w, 15);
        EXPECT_EQ(chain.back().h, 13);
    }
    // All walls: 24 windows fail, the 25th is taken untested.
    const std::vector<Cell> walls(side * side, Cell::wall());
    uint64_t rng = 7;
    const std::vector<ZoneRect> chain = outward_zone_chain(rng, side, walls);
    EXPECT_EQ(chain.size(), 5u);
    // Three squares take 6 draws and 25 windows take 50. The search is bounded, so a map with no
    // open window still gets a full chain.
    EXPECT_EQ(draws_between(7, rng), 6u + 2u * 25u);
}

Layout open_layout(int32_t w, int32_t h, LayoutKind inner = LayoutKind::Random) {
    Layout l;
    l.width = w;
    l.height = h;
    // Fills the whole layout first; the loop then overwrites the border with walls. Cells are
    // stored row by row, x + y * w.
    l.cells.assign(static_cast<size_t>(w * h), LayoutCell{inner});
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                l.cells[static_cast<size_t>(x + y * w)] = LayoutCell{LayoutKind::Wall};
            }
        }
    }
    return l;
}

TEST(ZoneChain, FinalZoneCandidatesCountReachableCells) {
    // 17 x 15 with a border: every 15 x 13 window holds at least 13 x 11 = 143 open cells.
    const Layout l = open_layout(17, 15);
    const std::vector<CellXY> spawn{{1, 1}};
    // Three x positions (17 - 15 + 1) and three y positions (15 - 13 + 1) give nine windows,
    // listed row by row with x running fastest. The order matters, since a drawn index picks from
    // this list.
    const std::vector<ZoneRect> all = final_zone_candidates(l, spawn);
    EXPECT_EQ(all, (std::vector<ZoneRect>{{0, 0, 15, 13},
                                          {1, 0, 15, 13},
                                          {2, 0, 15, 13},
                                          {0, 1, 15, 13},
                                          {1, 1, 15, 13},
                                          {2, 1, 15, 13},
                                          {0, 2, 15, 13},
                                          {1, 2, 15, 13},
                                          {2, 2, 15, 13}}));
    // (0, 0) is a border wall and (40, 2) is off the map. Bounds have to be checked by coordinate:
    // 40 + 2 * 17 = 74 is a valid index, but it belongs to the open cell (6, 4).
    const std::vector<CellXY> on_wall{{0, 0}, {40, 2}};
    EXPECT_TRUE(final_zone_candidates(l, on_wall).empty()) << "no spawn on a passable cell";
    EXPECT_TRUE(final_zone_candidates(open_layout(14, 13), spawn).empty()) << "too narrow";
    // A crystal wall cuts the map: the spawn's side alone is too small for a window.
    Layout cut = open_layout(17, 15);
    // Column 5 is blocked in every row, so a search from (1, 1) reaches only columns 1 to 4 in
    // rows 1 to 13, 52 cells. Open cells beyond the crystal do not count.
    for (int32_t y = 0; y < 15; ++y)
        cut.cells[static_cast<size_t>(5 + y * 17)] = {LayoutKind::Crystal};
    EXPECT_TRUE(final_zone_candidates(cut, spawn).empty());
}

TEST(ZoneChain, InwardChainStartsWholeAndContainsEachInnerRectangle) {
    const Layout l = open_layout(45, 45);
    const std::vector<CellXY> spawns{{1, 1}, {43, 43}};
    for (uint64_t seed = 0; seed < 30; ++seed) {
        uint64_t rng = seed;
        const std::vector<ZoneRect> chain = inward_zone_chain(rng, l, spawns);
        // Side 45 has two smaller squares, 31 and 21, at two draws each. The pick among the
        // candidates is a single draw, however many there are.
        EXPECT_EQ(draws_between(seed, rng), 1u + 2u * 2u) << "one pick, two per square";
        ASSERT_EQ(chain.size(), 4u);
        EXPECT_EQ(chain.front(), (ZoneRect{0, 0, 45, 45}));
        expect_nested(chain);
    }
    // No candidate: the final zone is drawn over the whole map, x first.
    uint64_t rng = 3;
    // With no spawn there is nowhere to search from, so the candidate list is empty.
    const std::vector<ZoneRect> chain = inward_zone_chain(rng, l, std::vector<CellXY>{});
    uint64_t expect = 3;
    // The ranges are the free positions on side 45: 45 - 15 + 1 = 31 for x and 45 - 13 + 1 = 33
    // for y. These match the generator's first two draws, so the final zone is settled before the
    // squares around it.
    const auto fx = static_cast<int32_t>(below(expect, 31));
    const auto fy = static_cast<int32_t>(below(expect, 33));
    EXPECT_EQ(chain.back(), (ZoneRect{fx, fy, 15, 13}));
}

}  // namespace
}  // namespace dunavrel_core
