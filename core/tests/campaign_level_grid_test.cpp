// The level grid: goldens, the crate draw and the hidden items, precedence, the parameter
// bytes and the draws the grid takes from its own seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/level_fixture.hpp"

namespace dunavrel_core {
namespace {

using testing::fixture_enemies;
using testing::level_text;

CampaignLevel built(const std::string& text) {
    auto level = build_level(text, fixture_enemies());
    EXPECT_TRUE(level) << level.error();
    return level ? *level : CampaignLevel{};
}

uint64_t grid_hash(const std::vector<Cell>& cells) {
    std::string bytes;
    for (const Cell& c : cells) bytes.append(reinterpret_cast<const char*>(&c.bits), 4);
    return fnv1a64(bytes);
}

int crates_holding(const std::vector<Cell>& cells, uint8_t item) {
    return static_cast<int>(std::ranges::count_if(cells, [item](const Cell& c) {
        return c.kind() == CELL_CRATE && c.p0() == CRATE_ITEM && c.p1() == item;
    }));
}

Cell at(const std::vector<Cell>& cells, int32_t x, int32_t y, int32_t width = 15) {
    return cells[static_cast<size_t>(y * width + x)];
}

// 15 x 13, no '.' cell: ground, walls and twenty crates.
const std::string CRATES_ONLY =
    "###############\n"
    "#1___________2#\n"
    "#_bbbbb_bbbbb_#\n"
    "#_____________#\n"
    "#_bbbbb_bbbbb_#\n"
    "#_____________#\n"
    "#_____________#\n"
    "#_____________#\n"
    "#_____________#\n"
    "#_____________#\n"
    "#_____________#\n"
    "#3___________4#\n"
    "###############\n";

TEST(LevelGrid, Goldens) {
    const CampaignLevel level = built(testing::wide_level_text());
    struct Golden {
        uint8_t n;
        uint64_t hash;
    };
    const std::vector<Golden> goldens = {
        {1, 0x964b7427e740777fULL},
        {2, 0xa89a46d01b809327ULL},
        {4, 0x713bdb2427817a09ULL},
    };
    for (const Golden& g : goldens) {
        EXPECT_EQ(grid_hash(instantiate_level_grid(level, g.n)), g.hash)
            << "n = " << int{g.n} << std::hex << " got 0x"
            << grid_hash(instantiate_level_grid(level, g.n));
    }
}

TEST(LevelGrid, EqualInputsEqualGrids) {
    const CampaignLevel a = built(testing::wide_level_text());
    const CampaignLevel b = built(testing::wide_level_text());
    for (uint8_t n = 1; n <= 4; ++n) {
        const std::vector<Cell> grid = instantiate_level_grid(a, n);
        EXPECT_EQ(grid.size(), 21u * 13u);
        EXPECT_EQ(grid, instantiate_level_grid(b, n)) << int{n};
    }
    CampaignLevel seeded = a;
    seeded.semente += 1;
    EXPECT_NE(instantiate_level_grid(seeded, 1), instantiate_level_grid(a, 1));
}

// A level on `layout` with nothing else set.
CampaignLevel on_layout(const std::string& layout, uint32_t caixotes = 0, uint64_t seed = 11) {
    CampaignLevel level;
    auto parsed = parse_map_text(layout);
    EXPECT_TRUE(parsed) << parsed.error();
    if (parsed) level.layout = *parsed;
    level.caixotes = caixotes;
    level.semente = seed;
    return level;
}

size_t random_cells(const Layout& layout) {
    return static_cast<size_t>(std::ranges::count_if(
        layout.cells, [](const LayoutCell& c) { return c.kind == LayoutKind::Random; }));
}

TEST(LevelGrid, WeightsFillByPlayerCount) {
    // Twenty candidates; a weight of 0 is skipped.
    CampaignLevel level = on_layout(CRATES_ONLY);
    level.sorteio = {{0, 0}, {1, 2}, {5, 1}};
    struct Case {
        uint8_t n;
        int fire;
        int glove;
    };
    for (const Case c :
         {Case{0, 2, 1}, Case{1, 2, 1}, Case{2, 3, 2}, Case{3, 4, 2}, Case{4, 5, 3}}) {
        const std::vector<Cell> grid = instantiate_level_grid(level, c.n);
        EXPECT_EQ(crates_holding(grid, 0), 0) << int{c.n};
        EXPECT_EQ(crates_holding(grid, 1), c.fire) << int{c.n};
        EXPECT_EQ(crates_holding(grid, 5), c.glove) << int{c.n};
        EXPECT_EQ(std::ranges::count_if(grid,
                                        [](const Cell& k) {
                                            return k.kind() == CELL_CRATE && k.p0() == CRATE_EMPTY;
                                        }),
                  20 - c.fire - c.glove)
            << int{c.n};
    }
    // With one candidate only the first entry gets it.
    std::string one = CRATES_ONLY;
    std::replace(one.begin(), one.end(), 'b', '_');
    one[16 * 3 + 5] = 'b';
    CampaignLevel single = on_layout(one);
    single.sorteio = {{0, 3}, {1, 2}};
    const std::vector<Cell> grid = instantiate_level_grid(single, 1);
    EXPECT_EQ(crates_holding(grid, 0), 1);
    EXPECT_EQ(crates_holding(grid, 1), 0);
    EXPECT_EQ(at(grid, 5, 3).p1(), 0);
}

TEST(LevelGrid, CratePercentSampleAndFixedItems) {
    const std::string layout = testing::fixture_layout_15();
    // 0: no crate on a '.' cell, but the sample's and the fixed items' cells are crates.
    CampaignLevel none = on_layout(layout, 0);
    none.amostra = CellXY{3, 5};
    none.itens_fixos = {{15, {5, 5}}, {4, {7, 5}}, {2, {7, 5}}, {6, {3, 5}}};
    none.atores = {Actor{{1, 3}, 0, 1, 0}};
    const std::vector<Cell> g0 = instantiate_level_grid(none, 1);
    EXPECT_EQ(at(g0, 5, 5), Cell::crate_with_item(ItemKind::Life));
    // A later item replaces an earlier one; a fixed item on the sample's cell replaces it.
    EXPECT_EQ(at(g0, 7, 5), Cell::crate_with_item(ItemKind::FullFire));
    EXPECT_EQ(at(g0, 3, 5), Cell::crate_with_item(ItemKind::Remote));
    EXPECT_EQ(at(g0, 2, 5).kind(), CELL_FLOOR);
    EXPECT_EQ(at(g0, 6, 3).kind(), CELL_CRATE);  // the layout's own crate

    // The sample alone is a crate holding item 17.
    CampaignLevel sample = on_layout(layout, 0);
    sample.amostra = CellXY{3, 5};
    EXPECT_EQ(at(instantiate_level_grid(sample, 1), 3, 5), Cell::crate_with_item(ItemKind::Sample));

    // 100: every '.' cell is a crate unless an actor stands on it, whatever its conditions.
    CampaignLevel all = on_layout(layout, 100);
    all.atores = {Actor{{1, 3}, 0, 4, 1}};
    const std::vector<Cell> g100 = instantiate_level_grid(all, 1);
    for (size_t i = 0; i < g100.size(); ++i) {
        if (all.layout.cells[i].kind != LayoutKind::Random) continue;
        const bool actor = i == 3 * 15 + 1;
        EXPECT_EQ(g100[i].kind(), actor ? CELL_FLOOR : CELL_CRATE) << i;
    }

    // Off the layout they are passed over.
    CampaignLevel off = on_layout(layout, 0);
    off.amostra = CellXY{-1, 5};
    off.itens_fixos = {{15, {15, 0}}, {15, {0, 13}}};
    EXPECT_EQ(instantiate_level_grid(off, 1), instantiate_level_grid(on_layout(layout, 0), 1));
}

TEST(LevelGrid, CellsAndParameterBytes) {
    const std::string layout =
        "###############\n"
        "#1/_o_L_E_S_D2#\n"
        "#\\_K_G_C_T_Y__#\n"
        "#_^_=_@_~_n_A_#\n"
        "#_X_R_N_____B_#\n"
        "#_____________#\n"
        "#_____________#\n"
        "#_____________#\n"
        "#_____________#\n"
        "#_____________#\n"
        "#_____________#\n"
        "#3___________4#\n"
        "###############\n";
    const CampaignLevel level = on_layout(layout);
    const std::vector<Cell> g = instantiate_level_grid(level, 3);
    const auto word = [&](int32_t x, int32_t y) {
        const Cell c = at(g, x, y);
        return std::vector<int>{c.kind(), c.p0(), c.p1()};
    };
    using W = std::vector<int>;
    // The first cell carries n; every cell starts with item byte 18.
    EXPECT_EQ(word(0, 0), (W{4, 3, 18}));
    EXPECT_EQ(word(1, 1), (W{3, 3, 18}));
    EXPECT_EQ(word(2, 1), (W{11, 0, 18}));  // '/' sets 0
    EXPECT_EQ(word(3, 1), (W{3, 0, 18}));   // and the floor after it carries it
    EXPECT_EQ(word(4, 1), (W{10, 0, 18}));
    EXPECT_EQ(word(6, 1), (W{12, 0, 18}));
    EXPECT_EQ(word(8, 1), (W{13, 0, 18}));
    EXPECT_EQ(word(10, 1), (W{14, 0, 18}));
    EXPECT_EQ(word(12, 1), (W{15, 0, 18}));
    EXPECT_EQ(word(1, 2), (W{11, 1, 18}));  // '\' sets 1
    EXPECT_EQ(word(2, 2), (W{3, 1, 18}));
    EXPECT_EQ(word(3, 2), (W{5, 0, 18}));  // a key: a crate holding item 18
    EXPECT_EQ(word(5, 2), (W{8, 1, 18}));  // one nugget
    EXPECT_EQ(word(7, 2), (W{9, 1, 18}));
    EXPECT_EQ(word(9, 2), (W{5, 255, 18}));   // a target crate
    EXPECT_EQ(word(11, 2), (W{5, 255, 18}));  // the alternative exit under a crate
    EXPECT_EQ(word(12, 2), (W{3, 255, 18}));
    for (const int32_t x : {2, 4, 6, 8, 10, 12}) EXPECT_EQ(word(x, 3)[0], 3) << x;
    for (const int32_t x : {2, 4, 6}) EXPECT_EQ(word(x, 4)[0], 3) << x;

    CampaignLevel door = level;
    door.saida_alternativa = AltExitPlacement::Porta;
    EXPECT_EQ(at(instantiate_level_grid(door, 1), 11, 2).kind(), CELL_DOOR);
}

// The crates of `level` that hold an item, in the order a reference run fills them: one draw
// per '.' cell, then the shuffle of the candidates from the same state.
std::vector<size_t> reference_fill(const CampaignLevel& level, const std::vector<Cell>& grid) {
    uint64_t state = level.semente;
    std::vector<size_t> candidates;
    for (size_t i = 0; i < level.layout.cells.size(); ++i) {
        const LayoutKind k = level.layout.cells[i].kind;
        if (k == LayoutKind::Random) (void)next_u64(state);
        if ((k == LayoutKind::Random || k == LayoutKind::Crate) && grid[i].kind() == CELL_CRATE) {
            candidates.push_back(i);
        }
    }
    shuffle(state, std::span<size_t>(candidates));
    return candidates;
}

TEST(LevelGrid, DrawsFromItsOwnSeed) {
    // No '.' cell: the scan draws nothing and the shuffle starts from the seed itself.
    CampaignLevel plain = on_layout(CRATES_ONLY, 0, 77);
    plain.sorteio = {{1, 4}};
    const std::vector<Cell> g = instantiate_level_grid(plain, 1);
    const std::vector<size_t> order = reference_fill(plain, g);
    ASSERT_EQ(order.size(), 20u);
    for (size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(g[order[k]].p0(), k < 4 ? CRATE_ITEM : CRATE_EMPTY) << k;
    }

    // One draw per '.' cell, whatever it becomes, then the shuffle: 4 of 4 players' fill.
    CampaignLevel mixed = on_layout(testing::fixture_layout_15(), 55, 9);
    mixed.sorteio = {{3, 1}, {1, 2}};
    const std::vector<Cell> m = instantiate_level_grid(mixed, 4);
    const std::vector<size_t> fill = reference_fill(mixed, m);
    ASSERT_GT(fill.size(), 8u);
    EXPECT_GT(random_cells(mixed.layout), fill.size());
    for (size_t k = 0; k < fill.size(); ++k) {
        const uint8_t item = k < 3 ? 3 : k < 8 ? 1 : 0;
        EXPECT_EQ(m[fill[k]].p0(), k < 8 ? CRATE_ITEM : CRATE_EMPTY) << k;
        if (k < 8) {
            EXPECT_EQ(m[fill[k]].p1(), item) << k;
        }
    }
}

}  // namespace
}  // namespace dunavrel_core
