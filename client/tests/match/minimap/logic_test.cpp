// The minimap's rules without a world: remembered cell states, the panels' scales, the fog of
// war and the picture's colours and outlines (a non-square arena included), the noise pings, the
// markers and their fading radar, and the name labels kept apart.
#include "client/src/match/minimap/logic.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "client/tests/support/royale_game.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::minimap {
namespace {

namespace core = dunavrel_core;
using testing::at;
using testing::royale;

TEST(MinimapCells, KindsAndScales) {
    struct Case {
        uint8_t kind;
        CellSeen seen;
    };
    for (const Case c :
         {Case{3, CellSeen::Floor}, Case{8, CellSeen::Floor}, Case{4, CellSeen::Solid},
          Case{11, CellSeen::Solid}, Case{5, CellSeen::Object}, Case{0, CellSeen::Object},
          Case{13, CellSeen::Object}})
        EXPECT_EQ(seen_state(c.kind), c.seen) << int{c.kind};
    // The results fit 64 divided by the side and rounded down: 64 / 31 gives 2, 64 / 45 gives 1,
    // and a side taken as 1 gives 64.
    EXPECT_EQ(small_scale(31, 31), 2);
    EXPECT_EQ(small_scale(45, 45), 1);
    EXPECT_EQ(small_scale(0, 0), 64) << "a size below 1 counts as 1";
    // 217 is 31 cells at 7 pixels each, which fits into the view's height of 15 cells of 16
    // pixels, 240.
    EXPECT_EQ(31 * large_scale(31, 31, {0.0f, 0.0f, 30, 15}), 217);
    EXPECT_EQ(large_scale(63, 63, {0.0f, 0.0f, 1, 1}), 1) << "never below 1";
    EXPECT_EQ(large_scale(45, 31, {0.0f, 0.0f, 30, 20}), 6) << "by the longer side";
}

// A battle royale of `w` x `h` cells, floor inside a wall ring, the zone the whole arena.
core::GameState arena(int32_t w, int32_t h) {
    // Starts from a game with one player in the middle, then replaces the size and the cells
    // together, since a cell is found at x + y * w. Each cell is set to floor, those on the edge
    // too.
    core::GameState g = royale({at(w / 2, h / 2)});
    g.width = w;
    g.height = h;
    g.cells.assign(static_cast<std::size_t>(w * h), core::Cell::floor());
    auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
    br.zone_rects = {{0, 0, w, h}};
    return g;
}

// A minimap of the arena's size with 0 in each cell, which means not seen yet.
// `mark_visible_cells` later writes 1 for floor and 2 for an object.
MiniMap fresh(const core::GameState& g) {
    MiniMap m;
    m.width = g.width;
    m.height = g.height;
    m.cells.assign(static_cast<std::size_t>(g.width * g.height), 0);
    return m;
}

std::array<uint8_t, 4> pixel(const std::vector<uint8_t>& px, int32_t w, int32_t c, int32_t r) {
    // Four bytes per pixel in the order red, green, blue, alpha, row after row. `w` must be the
    // width the picture was painted with, or the rows shift.
    const std::size_t at = static_cast<std::size_t>(c + r * w) * 4;
    return {px[at], px[at + 1], px[at + 2], px[at + 3]};
}

TEST(MinimapPicture, FogEdgeCratesAndGas) {
    core::GameState g = arena(31, 31);
    g.cells[static_cast<std::size_t>(20 + 5 * 31)] = core::Cell::make(5);  // a crate at (20, 5)
    MiniMap map = fresh(g);
    const br_scenery::BrRegions none;
    // The view's corner is in pixels and its size in cells of 16 pixels, so a left edge of 256 is
    // column 16.
    const ViewRect view{16.0f * 16, 0.0f, 10, 10};  // columns 16-25, rows 0-9
    mark_visible_cells(map, g, view);
    EXPECT_EQ(map.cells[20 + 5 * 31], 2) << "the crate seen";
    EXPECT_EQ(map.cells[16 + 0 * 31], 1);
    EXPECT_EQ(map.cells[26 + 0 * 31], 0) << "past the view's right edge";
    std::vector<uint8_t> px(31 * 31 * 4);
    paint_picture(px, map, g, none, view);
    using P = std::array<uint8_t, 4>;
    EXPECT_EQ(pixel(px, 31, 5, 20), (P{22, 18, 28, 235})) << "fog until seen";
    EXPECT_EQ(pixel(px, 31, 20, 5), (P{156, 108, 62, 235})) << "the crate colour";
    EXPECT_EQ(pixel(px, 31, 17, 5), (P{92, 70, 56, 235})) << "seen floor";
    // This cell was not seen, yet the line is there: it is drawn over the fog and with full alpha
    // 255, where the cells have 235.
    EXPECT_EQ(pixel(px, 31, 0, 15), (P{0xF0, 0xF0, 0xEC, 255})) << "the zone's line on the edge";
    // The crate breaks out of view: the picture still shows it.
    g.cells[static_cast<std::size_t>(20 + 5 * 31)] = core::Cell::floor();
    // The new view covers columns 0-9 and rows 16-25, so it doesn't reach (20, 5). The remembered
    // 2 is not updated, and the picture is painted from this memory and not from the game's cell.
    mark_visible_cells(map, g, {0.0f, 16.0f * 16, 10, 10});
    paint_picture(px, map, g, none, {0.0f, 16.0f * 16, 10, 10});
    EXPECT_EQ(pixel(px, 31, 20, 5), (P{156, 108, 62, 235}));
    // A smaller zone: the ring and fog outside it are tinted toward the gas.
    auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
    br.zone_rects = {{5, 5, 10, 10}};
    paint_picture(px, map, g, none, {0.0f, 16.0f * 16, 10, 10});
    // 13108 / 65536 is a fifth, so the colour is two parts base and three parts gas in whole
    // numbers: red is (96 + 450) / 5 = 109.2, cut to 109. The test repeats the shift because
    // ordinary rounding could give another last digit.
    EXPECT_EQ(pixel(px, 31, 30, 1),
              (P{static_cast<uint8_t>(((2 * 48 + 3 * 150) * 13108) >> 16),
                 static_cast<uint8_t>(((2 * 48 + 3 * 190) * 13108) >> 16),
                 static_cast<uint8_t>(((2 * 62 + 3 * 40) * 13108) >> 16), 235}))
        << "an edge cell in the gas";
    EXPECT_EQ(pixel(px, 31, 26, 26)[3], 235);
}

TEST(MinimapPicture, ANonSquareArenaPaintsInsideItsPicture) {
    core::GameState g = arena(45, 31);
    MiniMap map = fresh(g);
    const br_scenery::BrRegions none;
    // Covers columns 40-54 and rows 25-37 of an arena that ends at column 44 and row 30. Without a
    // limit on both axes the marks would wrap into the next row or run past the list.
    const ViewRect view{40.0f * 16, 25.0f * 16, 15, 13};  // hangs past both far edges
    mark_visible_cells(map, g, view);
    EXPECT_EQ(map.cells.size(), 45u * 31u);
    EXPECT_EQ(map.cells[44 + 30 * 45], 1) << "the last cell of the arena";
    std::vector<uint8_t> px(45 * 31 * 4 + 16, 7);  // a guard past the picture
    // The function gets a span that ends after the picture's 5580 bytes, while the 16 bytes behind
    // it belong to the same vector. A write past the end would change one of the sevens.
    paint_picture(std::span<uint8_t>(px).first(45 * 31 * 4), map, g, none, view);
    for (std::size_t i = 45 * 31 * 4; i < px.size(); ++i) EXPECT_EQ(px[i], 7) << i;
    // A minimap of an older, smaller arena is never written past.
    MiniMap small = fresh(arena(21, 21));
    // The game has 45 x 31 cells but the minimap 21 x 21, and the whole view lies outside the
    // smaller one.
    mark_visible_cells(small, g, view);
    EXPECT_EQ(small.cells.size(), 21u * 21u);
    std::vector<uint8_t> short_px(10);
    paint_picture(short_px, small, g, none, view);  // too short: nothing painted
    EXPECT_EQ(short_px, std::vector<uint8_t>(10));
}

TEST(MinimapPicture, DashedOutlinesDrawTwoOnTwoOff) {
    std::vector<uint8_t> px(8 * 8 * 4, 0);
    // A 3 x 3 outline has 12 steps because each corner is counted by both of its sides. The
    // colour's highest byte is red and its lowest is alpha.
    draw_minimap_rect(px, 8, 8, {2, 2, 3, 3}, 0x11223344, true);
    // Steps: top (2,2) (3,2) (4,2), right (4,2) (4,3) (4,4), bottom (4,4) (3,4) (2,4), left
    // (2,4) (2,3) (2,2); drawn are steps 0, 1, 4, 5, 8, 9.
    const std::vector<std::array<int32_t, 2>> drawn = {{2, 2}, {3, 2}, {4, 3}, {4, 4}, {2, 4}};
    // (4, 2) is blank at steps 2 and 3. A corner with one drawn and one blank step, such as (4, 4)
    // at 5 and 6, counts as drawn, since a blank step doesn't erase.
    const std::vector<std::array<int32_t, 2>> blank = {{4, 2}, {3, 4}, {2, 3}};
    for (const auto& [c, r] : drawn)
        EXPECT_EQ(pixel(px, 8, c, r), (std::array<uint8_t, 4>{0x11, 0x22, 0x33, 0x44})) << c << r;
    for (const auto& [c, r] : blank) EXPECT_EQ(pixel(px, 8, c, r)[3], 0) << c << r;
    // Outside the picture nothing is written.
    std::vector<uint8_t> tiny(2 * 2 * 4, 0);
    // The rectangle surrounds the 2 x 2 picture, with its sides at -5 and 14. An outline has no
    // filling, so there is nothing to write even though the picture lies inside.
    draw_minimap_rect(tiny, 2, 2, {-5, -5, 20, 20}, 0xFFFFFFFF, false);
    EXPECT_EQ(tiny, std::vector<uint8_t>(16));
}

core::GameEvent blast(int32_t x, int32_t y) {
    core::GameEvent e;
    e.kind = core::EventKind::Explosion;
    e.x = x;
    e.y = y;
    return e;
}

TEST(MinimapNoise, PingsMergeFadeAndStayInEarshot) {
    const core::GameState g = royale({at(31, 31)});
    struct Case {
        const char* name;
        core::GameEvent second;
        float gap;
        std::size_t pings;
    };
    // The three cases stand on both sides of the limits for merging: 3 cells and 0.3 s still join
    // the first ping, while 4 cells on one axis or 0.5 s at the same place make a second one.
    const Case cases[] = {
        {"0.3 s, 3 cells both ways: one", blast(13, 13), 0.3f, 1},
        {"4 cells down: two", blast(10, 14), 0.3f, 2},
        {"0.5 s apart: two", blast(10, 10), 0.5f, 2},
    };
    for (const Case& c : cases) {
        std::vector<NoisePing> pings;
        record_noise(pings, g, 0, std::vector{blast(10, 10)}, 10.0f);
        record_noise(pings, g, 0, std::vector{c.second}, 10.0f + c.gap);
        EXPECT_EQ(pings.size(), c.pings) << c.name;
    }
    std::vector<NoisePing> pings;
    record_noise(pings, g, 0, std::vector{blast(62, 31), blast(1, 1)}, 10.0f);
    // Distance is the larger of the two axes: (1, 1) is 30 away on both and is heard, though its
    // straight distance of about 42 is more than that of the blast at 31.
    EXPECT_EQ(pings, (std::vector<NoisePing>{{1, 1, 10.0f}})) << "31 away: none; 30 both: one";
    // Old pings are removed in the same call that records new ones, so it has to run without
    // events too. A ping from 10.0 is still there at 11.99 and gone at 12.0, a life of 2 seconds.
    record_noise(pings, g, 0, {}, 11.99f);
    EXPECT_EQ(pings.size(), 1u);
    record_noise(pings, g, 0, {}, 12.0f);
    EXPECT_TRUE(pings.empty());
    record_noise(pings, g, 9, std::vector{blast(31, 31)}, 13.0f);
    EXPECT_TRUE(pings.empty()) << "nobody viewed";
}

TEST(MinimapMarkers, SizesOnASmallPanel) {
    // Teams of two: 0 and 1 together, 2 and 3 the enemies; no zone schedule is the final zone.
    core::GameState g = royale({at(5, 5, 0), at(6, 5, 0), at(9, 9, 1), at(9, 12, 1)}, 2);
    const std::vector<NoisePing> pings = {{3, 3, 9.0f}};
    const std::vector<MinimapMarker> m = minimap_markers(g, 0, pings, 2.0f, 10.0f);
    // One ping, two enemies, one teammate and the viewed player, in this order, which the indices
    // below rely on. The ping is 1 s into its 2 s, hence the alpha of 0.5.
    ASSERT_EQ(m.size(), 5u);
    EXPECT_FLOAT_EQ(m[0].size, 10.0f) << "a ping a second old";
    EXPECT_NEAR(m[0].outline->a, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(m[1].size, 4.0f) << "an enemy";
    EXPECT_EQ(m[1].player, 2u);
    EXPECT_EQ(m[3].shape, 1) << "the teammate's diamond";
    EXPECT_FLOAT_EQ(m[3].size, 6.0f);
    EXPECT_FLOAT_EQ(m[4].size, 7.0f) << "the viewed player";
    EXPECT_EQ(m[4].fill, LinearColor::white());
    g.steps = 15;
    EXPECT_EQ(minimap_markers(g, 0, {}, 2.0f, 0.0f).back().fill,
              LinearColor::srgb(1.0f, 0.85f, 0.3f));
    // A downed teammate blinks between the warning red and its team colour every 15 steps.
    g.players[1].down_cause = core::DeathCauseKind::Flame;
    g.steps = 0;
    // Index 2 and not 3, because no pings are passed here and the teammate moves up by one.
    EXPECT_EQ(minimap_markers(g, 0, {}, 2.0f, 0.0f)[2].fill, LinearColor::srgb(1.0f, 0.3f, 0.25f));
    g.steps = 15;
    EXPECT_EQ(minimap_markers(g, 0, {}, 2.0f, 0.0f)[2].fill, player_colour(g, 1));
    const MarkerBox box = marker_box(m[4], 2.0f);
    EXPECT_FLOAT_EQ(box.left, 8.0f);  // (5.5 x 2) - 3.5 = 7.5, rounded away from zero
    EXPECT_FLOAT_EQ(box.side, 7.0f);
}

TEST(MinimapMarkers, EnemiesByTheRadarBeforeTheFinalZone) {
    core::GameState g =
        royale({at(5, 5, 0), at(9, 9, 1), at(12, 12, 2)}, 1, {{0, 0, 900, 2000, 300, 1}});
    auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
    // Captures the game by reference, so each call sees the tick and radar set just before it. The
    // alpha is that of the last enemy counted and stays 0 if there is none.
    const auto enemies = [&] {
        std::size_t n = 0;
        float alpha = 0.0f;
        for (const MinimapMarker& m : minimap_markers(g, 0, {}, 2.0f, 0.0f))
            if (m.player != 0) {
                ++n;
                alpha = m.fill.a;
            }
        return std::pair{n, alpha};
    };
    g.tick = 1150;
    EXPECT_EQ(enemies().first, 0u) << "no snapshot";
    // Radar events at 400, 700, 1000, 1300: a snapshot at 1000 fades out by 1300.
    br.radar = core::RadarSnapshot{{{1, 20, 20}, {0, 5, 5}}, 1000};
    br.zone_phases[0].start = 100;
    const auto [n, alpha] = enemies();
    EXPECT_EQ(n, 1u) << "the viewed player's own entry is skipped";
    // At tick 1150 half of the 300 ticks between the radar events at 1000 and 1300 are left: 150 /
    // 300 = 0.5.
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    g.tick = 1300;
    EXPECT_EQ(enemies().first, 0u);
    g.tick = 2000;  // the last phase is over: every living enemy, live
    // The snapshot holds just player 1, so a count of 2 shows that the markers now come from the
    // living players.
    EXPECT_EQ(enemies().first, 2u);
    g.mode = core::Mode::Classic;
    // Assigning another alternative destroys the battle royale state, so `br` must not be used
    // from here on.
    g.mode_state = core::ClassicState{};
    EXPECT_TRUE(minimap_markers(g, 0, {}, 2.0f, 0.0f).empty());
}

TEST(MinimapMarkers, LabelsOfNearbyTeammatesArePushedDown) {
    const core::GameState g = royale({at(5, 5, 0), at(10, 10, 0), at(11, 10, 0)}, 4);
    const std::vector<MinimapMarker> m = minimap_markers(g, 0, {}, 7.0f, 0.0f);
    const std::vector<LabelAt> labels = label_places(m, 7.0f);
    // Three markers but two labels: the viewed player gets none.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FLOAT_EQ(labels[0].y, 10.5f * 7.0f - 5.0f);
    // Both teammates stand in row 10, so both labels would start at y = 68.5 with just 7 pixels
    // between them sideways. The second one moves down 8 to 76.5.
    EXPECT_FLOAT_EQ(labels[1].y, labels[0].y + 8.0f);
    EXPECT_FLOAT_EQ(labels[0].x, 10.5f * 7.0f + 0.75f * 8.0f + 2.0f);
}

}  // namespace
}  // namespace dunavrel_client::minimap
