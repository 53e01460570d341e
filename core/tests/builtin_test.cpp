// The built-in arena table: every text parses into a sound arena, and the table is built once.
#include "core/src/maps/builtin.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace dunavrel_core;

// The threads may both ask while the table is still unbuilt. Equal addresses show that neither got
// a table of its own.
TEST(BuiltinArenas, TableIsBuiltOnceAndSharedAcrossThreads) {
    const std::array<BuiltinArena, ARENA_COUNT>* seen[2] = {nullptr, nullptr};
    // Each thread writes its own element, and both are joined before the array is read, so the
    // test itself has no data race.
    std::thread a([&] { seen[0] = &builtin_arenas(); });
    std::thread b([&] { seen[1] = &builtin_arenas(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &builtin_arenas());
}

TEST(BuiltinArenas, NamesPercentagesAndTheirTrickCells) {
    struct Case {
        ArenaIndex index;
        const char* name;
        uint8_t crate_percent;
        // An empty list, as for galeria, means that the arena may hold none but the common kinds.
        std::vector<LayoutKind> trick_kinds;  // each appears at least once
    };
    const Case cases[] = {
        {ArenaIndex::Galeria, "galeria", 75, {}},
        {ArenaIndex::Paiol, "paiol", 78, {LayoutKind::Barrel}},
        {ArenaIndex::Cristal, "cristal", 70, {LayoutKind::Crystal}},
        {ArenaIndex::Britagem, "britagem", 70, {LayoutKind::Belt, LayoutKind::Lever}},
        {ArenaIndex::Escorada, "escorada", 70, {LayoutKind::Prop}},
        {ArenaIndex::Ramal, "ramal", 85, {LayoutKind::Rail, LayoutKind::Station}},
        {ArenaIndex::Gaiolas, "gaiolas", 85, {LayoutKind::Cage}},
        {ArenaIndex::Termal, "termal", 88, {LayoutKind::Vent}},
        {ArenaIndex::Alagada, "alagada", 92, {LayoutKind::Water}},
    };
    const auto& table = builtin_arenas();
    for (const Case& c : cases) {
        // The table is read by the enum's value, so its order has to follow ArenaIndex. An entry
        // out of place shows up as a wrong name here.
        const BuiltinArena& arena = table[static_cast<size_t>(c.index)];
        EXPECT_EQ(arena.name, c.name);
        EXPECT_STREQ(arena_name(c.index), c.name);
        EXPECT_EQ(arena.crate_percent, c.crate_percent) << c.name;
        // Only the arena's own trick cells, besides the cells every arena has.
        for (const LayoutCell& cell : arena.layout.cells) {
            // These four kinds are allowed everywhere. This loop rejects a kind that is not listed
            // for the arena, and the loop after it rejects a listed kind that never appears;
            // neither check covers the other.
            const bool common = cell.kind == LayoutKind::Wall || cell.kind == LayoutKind::Random ||
                                cell.kind == LayoutKind::Free || cell.kind == LayoutKind::Spawn;
            const bool trick = std::find(c.trick_kinds.begin(), c.trick_kinds.end(), cell.kind) !=
                               c.trick_kinds.end();
            EXPECT_TRUE(common || trick) << c.name << " kind " << static_cast<int>(cell.kind);
        }
        for (LayoutKind k : c.trick_kinds) {
            const bool found = std::any_of(arena.layout.cells.begin(), arena.layout.cells.end(),
                                           [&](const LayoutCell& cell) { return cell.kind == k; });
            EXPECT_TRUE(found) << c.name << " kind " << static_cast<int>(k);
        }
    }
    // Numbers that belong to no arena must get an answer too, instead of an element read past the
    // end of the table.
    EXPECT_STREQ(arena_name(static_cast<ArenaIndex>(9)), "");
    EXPECT_STREQ(arena_name(static_cast<ArenaIndex>(255)), "");
}

TEST(BuiltinArenas, EveryArenaHasBorderCornerSpawnsAndFreeCellsBesideThem) {
    // The order is compared too: the first two spawns are opposite corners, so the first two slots
    // start as far apart as the arena allows.
    const std::array<CellXY, 4> spawns = {{{1, 1}, {13, 11}, {13, 1}, {1, 11}}};
    for (const BuiltinArena& arena : builtin_arenas()) {
        const Layout& l = arena.layout;
        ASSERT_EQ(l.width, 15) << arena.name;
        ASSERT_EQ(l.height, 13) << arena.name;
        // 15 x 13 = 195. These checks stop the test on a mismatch, because the lookup below
        // computes its index from the fixed width and does no bounds check.
        ASSERT_EQ(l.cells.size(), 195u) << arena.name;
        EXPECT_EQ(l.spawns, spawns) << arena.name;
        const auto kind = [&](int x, int y) {
            return l.cells[static_cast<size_t>(x + y * 15)].kind;
        };
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(kind(x, 0), LayoutKind::Wall) << arena.name;
            EXPECT_EQ(kind(x, 12), LayoutKind::Wall) << arena.name;
        }
        for (int y = 0; y < 13; ++y) {
            EXPECT_EQ(kind(0, y), LayoutKind::Wall) << arena.name;
            EXPECT_EQ(kind(14, y), LayoutKind::Wall) << arena.name;
        }
        for (CellXY s : spawns) {
            // Points from the corner into the arena. For the spawn (13, 11) both steps are -1, so
            // the cells checked are (12, 11) and (13, 10). They must be Free, not Random, so no
            // crate can shut a player in.
            const int step_x = s.x == 1 ? 1 : -1;
            const int step_y = s.y == 1 ? 1 : -1;
            EXPECT_EQ(kind(s.x + step_x, s.y), LayoutKind::Free) << arena.name;
            EXPECT_EQ(kind(s.x, s.y + step_y), LayoutKind::Free) << arena.name;
        }
    }
}

TEST(BuiltinArenas, BritagemBeltsEachHaveAtMostOneFeeder) {
    const Layout& l = builtin_arenas()[static_cast<size_t>(ArenaIndex::Britagem)].layout;
    int belts = 0;
    for (size_t i = 0; i < l.cells.size(); ++i) {
        if (l.cells[i].kind != LayoutKind::Belt) continue;
        ++belts;
        // Features run parallel to cells under the same index, and a repeats the cell's own
        // parameter, so the two must stay in step.
        EXPECT_EQ(l.features[i].tag, FeatureTag::Belt);
        EXPECT_EQ(l.features[i].a, l.cells[i].param);
    }
    // A fixed count also keeps the loop from passing with no belt found.
    EXPECT_EQ(belts, 36);
    // (2,9) is fed from its right, (2,3) from below, (12,3) from its left.
    const auto feature = [&](int x, int y) { return l.features[static_cast<size_t>(x + y * 15)]; };
    // The last value is the side the feeder is on: 3 for the right, 1 for below, 2 for the left.
    // There is room for only one, so a belt cannot record a second feeder.
    EXPECT_EQ(feature(2, 9), (LayoutFeature{FeatureTag::Belt, 0, 3}));
    EXPECT_EQ(feature(2, 3), (LayoutFeature{FeatureTag::Belt, 3, 1}));
    EXPECT_EQ(feature(12, 3), (LayoutFeature{FeatureTag::Belt, 1, 2}));
}

// The suite name ends in DeathTest, so googletest runs it ahead of the other suites, before the
// test above starts its threads.
TEST(BuiltinArenasDeathTest, ABrokenShippedLayoutStopsTheProcess) {
    // The statement runs in a child process, which has to exit with an error and print this
    // message. The text has one row where 13 are expected, so the message must give the map's name
    // and both counts.
    EXPECT_DEATH((void)parse_builtin_layout("teste", "###\n"),
                 "layout do mapa teste: 1 fileiras, esperava 13");
}
