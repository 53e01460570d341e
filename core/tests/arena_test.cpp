// Game cells and the round grid's build: cell classes, the draws it takes, where items go.
#include "core/src/state/arena.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/maps/builtin.hpp"
#include "core/src/state/rng.hpp"

using namespace dunavrel_core;

namespace {

// A 15 x 13 arena of free cells with the spawns in the corners; `inner` replaces rows from 2.
Layout closed_layout(const std::vector<std::string>& inner = {}) {
    // Up to nine inner rows of 15 characters fit: a tenth would replace the lower spawns, an
    // eleventh the bottom wall, and more would write past the end of `rows`.
    std::vector<std::string> rows(13, "#_____________#");
    rows[0] = rows[12] = "###############";
    rows[1] = "#1___________3#";
    rows[11] = "#4___________2#";
    for (size_t i = 0; i < inner.size(); ++i) rows[2 + i] = inner[i];
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    auto parsed = parse_map_text(text);
    // The message is evaluated only when the check fails, so error() is not asked of a layout that
    // parsed. The test goes on after a failure, with an empty layout.
    EXPECT_TRUE(parsed.has_value()) << parsed.error();
    return parsed.value_or(Layout{});
}

// Counts cells of the layout before a build, where count_kind counts those of the finished grid.
size_t count_layout(const Layout& l, LayoutKind k) {
    return static_cast<size_t>(std::count_if(l.cells.begin(), l.cells.end(),
                                             [&](const LayoutCell& c) { return c.kind == k; }));
}

// Compares the kind alone, so a crate counts whether or not it holds an item.
size_t count_kind(const std::vector<Cell>& grid, uint8_t kind) {
    return static_cast<size_t>(
        std::count_if(grid.begin(), grid.end(), [&](Cell c) { return c.kind() == kind; }));
}

// Lists the items in grid order, which the shuffle decides, so callers compare the count or sort
// first.
std::vector<ItemKind> hidden_items(const std::vector<Cell>& grid) {
    std::vector<ItemKind> out;
    for (Cell c : grid) {
        if (c.kind() == CELL_CRATE && c.crate_tag() == CRATE_ITEM)
            out.push_back(static_cast<ItemKind>(c.crate_value()));
    }
    return out;
}

// Row-major index for arenas 15 cells wide only: (7, 2) is 37.
constexpr size_t at(int x, int y) {
    return static_cast<size_t>(x + y * 15);
}

}  // namespace

// Goes through all 256 kind bytes. Read as signed, 128 to 255 are negative, so they fall below
// three together with 0, 1 and 2.
TEST(GameCell, KindBytesBelowThreeAsSignedAreBreakingCrates) {
    for (int k = 0; k < 256; ++k) {
        const Cell c = Cell::make(static_cast<uint8_t>(k));
        const bool breaking = k <= 2 || k >= 128;
        EXPECT_EQ(is_breaking_crate(c), breaking) << k;
        EXPECT_EQ(cell_kind_signed(c), static_cast<int8_t>(k)) << k;
    }
    // A breaking crate carries its content tag as its kind byte, and the tag for an empty one
    // reads as -1, byte 255.
    EXPECT_EQ(cell_kind_signed(Cell::breaking_crate(CRATE_EMPTY, 0, 36)), -1);
}

TEST(GameCell, PacksKindAndPayloadIntoThirtyTwoBits) {
    // The kind is the lowest byte, the two payload bytes follow it, and the top byte stays zero.
    EXPECT_EQ(Cell::make(0x05, 0xAB, 0xCD).bits, 0x00CDAB05u);
    // A default cell is a wall, not a floor.
    EXPECT_EQ(Cell{}.kind(), CELL_WALL);

    const Cell item_crate = Cell::crate_with_item(ItemKind::Kick);
    EXPECT_EQ(item_crate.kind(), CELL_CRATE);
    EXPECT_EQ(item_crate.crate_tag(), CRATE_ITEM);
    EXPECT_EQ(item_crate.crate_value(), static_cast<uint8_t>(ItemKind::Kick));
    EXPECT_EQ(Cell::empty_crate().crate_tag(), CRATE_EMPTY);
    EXPECT_EQ(Cell::vein_crate(9).crate_tag(), CRATE_VEIN_GOLD);

    const Cell breaking = Cell::breaking_crate(CRATE_GOLD, 4, 36);
    EXPECT_EQ(breaking.kind(), CRATE_GOLD);
    EXPECT_EQ(breaking.breaking_value(), 4);
    EXPECT_EQ(breaking.breaking_ticks(), 36);

    EXPECT_EQ(Cell::item(ItemKind::Remote).item_kind(), ItemKind::Remote);
    EXPECT_EQ(Cell::gold(7).gold_amount(), 7);
    EXPECT_EQ(Cell::crystal(CrystalSlant::Falling).crystal_slant(), CrystalSlant::Falling);
    EXPECT_EQ(Cell::switch_cell(1).switch_state(), 1);
}

// Equality skips both payload bytes of floors and walls and the second one of items. The cases
// expected to be equal use Cell::make to set bytes that the named constructors would not.
TEST(GameCell, EqualityIgnoresPayloadsWithoutMeaning) {
    struct Case {
        const char* name;
        Cell a, b;
        bool equal;
    };
    const Case cases[] = {
        {"floor payload", Cell::make(CELL_FLOOR, 1, 2), Cell::floor(), true},
        {"wall payload", Cell::make(CELL_WALL, 0, 9), Cell::wall(), true},
        {"item second byte", Cell::make(CELL_ITEM, 3, 9), Cell::make(CELL_ITEM, 3, 0), true},
        {"item kind", Cell::item(ItemKind::Kick), Cell::item(ItemKind::Glove), false},
        {"gold amount", Cell::gold(1), Cell::gold(2), false},
        {"crystal slant", Cell::crystal(CrystalSlant::Rising), Cell::crystal(CrystalSlant::Falling),
         false},
        {"crate content", Cell::crate_with_gold(1), Cell::crate_with_gold(2), false},
        {"crate tag", Cell::crate_with_gold(0), Cell::crate_with_item(ItemKind::BombUp), false},
        {"breaking ticks", Cell::breaking_crate(CRATE_EMPTY, 0, 36),
         Cell::breaking_crate(CRATE_EMPTY, 0, 35), false},
        {"kinds differ", Cell::floor(), Cell::item(ItemKind::BombUp), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.name;
}

TEST(RoundGrid, SpecialLayoutCellsBecomeTheirGameCells) {
    // The doubled backslash is one character of the map, so the row is still 15 wide.
    const Layout l = closed_layout({"#o/\\LESDGC=@~_#", "#nABXRN^YKTb__#"});
    uint64_t rng = 1;
    // Without items the crates stay empty, which lets the table below name their exact cells.
    const std::vector<Cell> grid = build_round_grid(l, 75, rng, {});
    struct Case {
        int x, y;
        Cell want;
    };
    const Case cases[] = {
        {0, 2, Cell::wall()},
        {1, 2, Cell::barrel()},
        {2, 2, Cell::crystal(CrystalSlant::Rising)},
        {3, 2, Cell::crystal(CrystalSlant::Falling)},
        {4, 2, Cell::lever()},
        {5, 2, Cell::prop()},
        {6, 2, Cell::switch_cell(0)},
        {7, 2, Cell::door()},
        {8, 2, Cell::gold(1)},
        {9, 2, Cell::cart()},
        {10, 2, Cell::floor()},        // rail
        {11, 2, Cell::floor()},        // station
        {12, 2, Cell::floor()},        // water
        {1, 3, Cell::floor()},         // vent
        {2, 3, Cell::floor()},         // cage
        {3, 3, Cell::floor()},         // cage
        {4, 3, Cell::floor()},         // exit
        {5, 3, Cell::floor()},         // miner
        {6, 3, Cell::floor()},         // nest
        {7, 3, Cell::floor()},         // belt
        {8, 3, Cell::empty_crate()},   // alternative exit
        {9, 3, Cell::empty_crate()},   // key
        {10, 3, Cell::empty_crate()},  // target
        {11, 3, Cell::empty_crate()},  // crate
        {12, 3, Cell::floor()},        // free
        {1, 1, Cell::floor()},         // spawn
    };
    // Stops the test here if the size is not 15 x 13, since the loop below indexes the grid
    // unchecked.
    ASSERT_EQ(grid.size(), 195u);
    for (const Case& c : cases) {
        // Compares raw bits, because operator== would hide a stray payload on a floor or wall.
        EXPECT_EQ(grid[at(c.x, c.y)].bits, c.want.bits) << c.x << "," << c.y;
    }
    // The alternative exit, key, target and crate cells are the only crates, so nothing else in
    // the arena became one.
    EXPECT_EQ(count_kind(grid, CELL_CRATE), 4u);
}

TEST(RoundGrid, DrawsOncePerRandomCellThenShufflesTheCrates) {
    struct Case {
        const char* name;
        Layout layout;
        uint8_t percent;
    };
    const auto& builtin = builtin_arenas();
    const Case cases[] = {
        {"no crate cells at all", closed_layout({"#oLESDGC=@~AX_#"}), 75},
        {"a single crate", closed_layout({"#b____________#"}), 75},
        {"two keys", closed_layout({"#K___________K#"}), 75},
        {"every crate source", closed_layout({"#.b.Y.K.T.....#"}), 50},
        {"galeria", builtin[0].layout, builtin[0].crate_percent},
        {"alagada", builtin[8].layout, builtin[8].crate_percent},
        {"galeria at 0", builtin[0].layout, 0},
        {"galeria at 100", builtin[0].layout, 100},
    };
    const std::vector<ItemKind> items(300, ItemKind::FireUp);
    for (const Case& c : cases) {
        // Seed 0 needs no special care, as the generator adds its increment before it mixes.
        for (uint64_t seed : {0ull, 42ull, 0xDEADBEEFull}) {
            uint64_t rng = seed;
            const std::vector<Cell> grid = build_round_grid(c.layout, c.percent, rng, items);
            const size_t randoms = count_layout(c.layout, LayoutKind::Random);
            const size_t crates = count_kind(grid, CELL_CRATE);
            // Each Random cell takes one draw whether or not it becomes a crate, and shuffling n
            // crates takes n - 1. "every crate source" has nine Random cells and four fixed
            // crates: if three of the nine turn into crates, there are seven, and 9 + 6 = 15
            // draws. The test for two crates also keeps crates - 1 from wrapping at zero.
            const uint64_t want = randoms + (crates >= 2 ? crates - 1 : 0);
            EXPECT_EQ(draws_between(seed, rng), want) << c.name << " seed " << seed;
            // With more items than crates every crate holds one.
            EXPECT_EQ(hidden_items(grid).size(), crates) << c.name;
            // Holds while the layouts used at 0 percent have no fixed crates, which would stand at
            // any percentage. The check at 100 percent relies on the same.
            if (c.percent == 0) {
                EXPECT_EQ(crates, 0u) << c.name;
            }
            if (c.percent == 100) {
                EXPECT_EQ(crates, randoms) << c.name;
            }
        }
    }
}

TEST(RoundGrid, FollowsTheGeneratorStepByStep) {
    // Three Random cells, then a crate and a key; a hand replay of the draws must agree.
    const Layout l = closed_layout({"#...bK________#"});
    const std::vector<ItemKind> items = {ItemKind::Kick, ItemKind::Glove, ItemKind::Remote};
    for (uint64_t seed : {1ull, 2ull, 3ull, 77ull, 123456789ull}) {
        uint64_t rng = seed;
        const std::vector<Cell> grid = build_round_grid(l, 50, rng, items);

        // A second generator from the same seed, so the replay does not disturb the one under
        // test.
        uint64_t ref = seed;
        std::vector<size_t> crates;
        std::vector<Cell> want(195, Cell::floor());
        for (size_t i = 0; i < want.size(); ++i) {
            if (l.cells[i].kind == LayoutKind::Wall) want[i] = Cell::wall();
        }
        // The replay visits cells in row-major order, as the build must, since the order decides
        // which cell gets which draw.
        for (int x = 1; x <= 3; ++x) {
            // Drawn even when no crate results. A remainder of 49 makes a crate, 50 leaves floor.
            if (next_u64(ref) % 100 < 50) {
                want[at(x, 2)] = Cell::empty_crate();
                crates.push_back(at(x, 2));
            }
        }
        // Fixed crates take no draw but join the list after the Random ones to their left, and so
        // take part in the shuffle.
        for (int x : {4, 5}) {
            want[at(x, 2)] = Cell::empty_crate();
            crates.push_back(at(x, 2));
        }
        // The two fixed crates keep the list at two or more, so size() - 1 cannot wrap. Five
        // crates take draws modulo 5, 4, 3 and 2.
        for (size_t i = crates.size() - 1; i >= 1; --i) {
            std::swap(crates[i], crates[next_u64(ref) % (i + 1)]);
        }
        // Items go to the shuffled crates in list order: with two crates the third item is
        // dropped, with five crates two stay empty.
        for (size_t k = 0; k < std::min(crates.size(), items.size()); ++k) {
            want[crates[k]] = Cell::crate_with_item(items[k]);
        }
        // Every draw adds the same odd increment, so equal states mean that both sides took the
        // same number of draws.
        EXPECT_EQ(rng, ref) << seed;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(grid[i].bits, want[i].bits) << i;
    }
}

TEST(RoundGrid, SameSeedGivesTheSameGridAndGeneratorState) {
    const BuiltinArena& arena = builtin_arenas()[static_cast<size_t>(ArenaIndex::Paiol)];
    const std::vector<ItemKind> items = {ItemKind::BombUp, ItemKind::FireUp, ItemKind::Kick};
    uint64_t a = 99, b = 99, c = 100;
    const auto ga = build_round_grid(arena.layout, arena.crate_percent, a, items);
    const auto gb = build_round_grid(arena.layout, arena.crate_percent, b, items);
    const auto gc = build_round_grid(arena.layout, arena.crate_percent, c, items);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ga, gb);
    // Different seeds may still give equal grids in general; this holds for 99 and 100 on this
    // arena and these items.
    EXPECT_NE(ga, gc);
}

TEST(RoundGrid, ItemsBeyondTheCratesAreDropped) {
    const Layout l = closed_layout({"#b___________b#"});
    const std::vector<ItemKind> items = {ItemKind::Kick, ItemKind::Glove, ItemKind::Remote};
    uint64_t rng = 5;
    const std::vector<Cell> grid = build_round_grid(l, 75, rng, items);
    std::vector<ItemKind> got = hidden_items(grid);
    // The shuffle decides which crate gets which item, so the list is sorted; the expected one
    // must stand in enumerator order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<ItemKind>{ItemKind::Kick, ItemKind::Glove}));
    EXPECT_EQ(grid[at(1, 2)].crate_tag(), CRATE_ITEM);
    EXPECT_EQ(grid[at(13, 2)].crate_tag(), CRATE_ITEM);

    // No crates at all: every item is dropped and nothing is drawn.
    uint64_t none = 5;
    const std::vector<Cell> bare = build_round_grid(closed_layout(), 75, none, items);
    EXPECT_TRUE(hidden_items(bare).empty());
    EXPECT_EQ(none, 5u);
}

TEST(RoundGrid, KeyCellIsACrateThatCanHoldAnItem) {
    const Layout l = closed_layout({"#______K______#"});
    // One generator serves both builds: a single crate needs no shuffle and there are no Random
    // cells, so the state is still 8 at the end.
    uint64_t rng = 8;
    const std::vector<ItemKind> one = {ItemKind::Helmet};
    EXPECT_EQ(build_round_grid(l, 75, rng, one)[at(7, 2)], Cell::crate_with_item(ItemKind::Helmet));
    EXPECT_EQ(build_round_grid(l, 75, rng, {})[at(7, 2)], Cell::empty_crate());
    EXPECT_EQ(rng, 8u);
}
