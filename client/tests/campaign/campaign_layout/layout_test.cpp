// The mine's layout over small maps made from the committed campaign's nodes, and its golden
// over the committed campaign with a run in mid-game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "client/src/campaign/campaign_layout/campaign_layout.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_layout {
namespace {

namespace core = dunavrel_core;

const core::MineMap& committed() {
    return *core::campaign_catalog().map;
}

// A node of the committed campaign (so that its level exists) moved to a cell and depth, with
// the given exits.
core::Node node_at(std::string id, std::string level, std::string depth, GridPoint cell,
                   std::vector<std::string> exits = {}) {
    core::Node n = *core::node_by_id(committed(), level);
    n.id = std::move(id);
    n.profundidade = std::move(depth);
    n.em = cell;
    n.saidas = {std::move(exits), {}};
    n.chefe.reset();
    return n;
}

core::MineMap map_of(std::vector<core::Node> nodes) {
    core::MineMap m;
    m.profundidade = committed().profundidade;
    m.inicio = nodes.empty() ? "" : nodes.front().id;
    m.no = std::move(nodes);
    return m;
}

// A new run of the program's campaign, made when a test first asks for it rather than as the
// binary starts, where every process of the binary would read the whole campaign for it.
const core::CampaignRun& layout_run() {
    static const core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    return run;
}

std::set<GridPoint> cells_of(const GridSet& s) {
    return {s.begin(), s.end()};
}

TEST(CampaignLayout, TheStartNodeAloneStandsInItsWalls) {
    const core::MineMap m = map_of({node_at("1-1", "1-1", "1", {10, 0})});
    const CampaignLayout l = build_campaign_layout(m, layout_run());
    ASSERT_EQ(l.ground.size(), 1u);
    EXPECT_EQ(l.ground[0], (GroundPiece{std::nullopt, {10, 0}, assets::TRACKS[1]}));
    ASSERT_EQ(l.walls.size(), 8u);
    for (const SpritePiece& w : l.walls)
        EXPECT_TRUE(w.sprite >= assets::BORDER_WALLS[0] && w.sprite <= assets::BORDER_WALLS[2]);
    EXPECT_EQ(l.walls.front().cell, (GridPoint{9, -1})) << "column first";
    EXPECT_EQ(l.walls.back().cell, (GridPoint{11, 1}));
    ASSERT_EQ(l.shades.size(), 1u);
    EXPECT_EQ(l.shades[0].sprite, assets::WALL_SHADOWS[6]);  // walled left, above and above-left
    ASSERT_EQ(l.lamps.size(), 1u);                           // 10 + 3 x 0 is a multiple of 5
    EXPECT_EQ(l.lamps[0].cell, (GridPoint{10, -1}));
    EXPECT_FALSE(l.lamps[0].lit);
    ASSERT_EQ(l.nodes.size(), 1u);
    EXPECT_EQ(l.nodes[0], (NodePiece{"1-1", {10, 0}, false, NO_REGION}));
    EXPECT_TRUE(l.junctions.empty());
    EXPECT_TRUE(l.signs.empty());
    EXPECT_EQ(l.cell_bounds, (CellBounds{9, -1, 11, 1}));
}

TEST(CampaignLayout, NoOpenNodeGivesAnEmptyMine) {
    const CampaignLayout l = build_campaign_layout(map_of({}), layout_run());
    EXPECT_TRUE(l.ground.empty() && l.walls.empty() && l.shades.empty() && l.lamps.empty());
    EXPECT_TRUE(l.nodes.empty() && l.signs.empty() && l.junctions.empty());
    EXPECT_TRUE(l.path_cells.empty());
    EXPECT_EQ(l.cell_bounds, (CellBounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}));
}

TEST(CampaignLayout, LinksRunTheirPathAndSkipUnknownExits) {
    // Two nodes in one column: the tunnel bends two columns to the side.
    const core::MineMap m = map_of(
        {node_at("a", "1-1", "1", {14, 32}, {"b", "nowhere"}), node_at("b", "1-2", "1", {14, 36})});
    const CampaignLayout l = build_campaign_layout(m, layout_run());
    const std::set<GridPoint> want = {{14, 32}, {15, 32}, {16, 32}, {16, 33}, {16, 34},
                                      {16, 35}, {16, 36}, {15, 36}, {14, 36}};
    EXPECT_EQ(cells_of(l.path_cells), want);
    // Rails by their joins: across, then the corners, then up and down.
    std::map<GridPoint, uint64_t> rail;
    for (const GroundPiece& g : l.ground) rail[g.cell] = g.sprite;
    EXPECT_EQ(rail.at({15, 32}), assets::TRACKS[1]);
    EXPECT_EQ(rail.at({16, 32}), assets::TRACKS[2]);  // left + down
    EXPECT_EQ(rail.at({16, 34}), assets::TRACKS[0]);
    EXPECT_EQ(rail.at({16, 36}), assets::TRACKS[3]);  // left + up
    EXPECT_EQ(rail.at({14, 32}), assets::TRACKS[1]);  // a dead end right reads across
}

TEST(CampaignLayout, RegionCellsTakeTheirBlockByTheCellHash) {
    EXPECT_EQ(cell_hash(3, 5), 150002056u);
    const core::MineMap m = map_of({node_at("p", "1-1", "2a", {3, 5})});
    const CampaignLayout l = build_campaign_layout(m, layout_run());
    ASSERT_EQ(l.ground.size(), 1u);
    EXPECT_EQ(l.ground[0].sprite, region_block(0) + 4);       // h' & 3 is 0: the first floor
    EXPECT_EQ(l.ground[0].overlay, assets::MAP_OVERLAYS[1]);  // no joins: up and down
    const uint64_t variants[10] = {0, 0, 0, 0, 0, 1, 2, 3, 0, 0};
    for (const SpritePiece& w : l.walls)
        EXPECT_EQ(w.sprite, region_block(0) + variants[cell_hash(w.cell.x, w.cell.y) % 10]);
    EXPECT_EQ(l.nodes[0].region, 0);
    EXPECT_EQ(region_block(8), 3841u + 128u);
}

TEST(CampaignLayout, LampsHangWhereColumnPlusThreeRowsIsAMultipleOfFive) {
    struct Case {
        GridPoint cell;
        bool lamp;
    };
    for (const Case& c : {Case{{-1, -3}, true}, Case{{0, -3}, false}, Case{{-5, 0}, true},
                          Case{{2, 1}, true}, Case{{8, 1}, false}}) {
        const CampaignLayout l =
            build_campaign_layout(map_of({node_at("n", "1-1", "1", c.cell)}), layout_run());
        ASSERT_EQ(l.lamps.size(), c.lamp ? 1u : 0u) << c.cell.x << ", " << c.cell.y;
        if (c.lamp) {
            EXPECT_EQ(l.lamps[0].cell, (GridPoint{c.cell.x, c.cell.y - 1}));
        }
    }
    // A cleared node lights the lamps over its links.
    core::CampaignRun run = layout_run();
    run.cleared.insert("a");
    const core::MineMap m =
        map_of({node_at("a", "1-1", "1", {0, 0}, {"b"}), node_at("b", "1-2", "1", {9, 0})});
    const CampaignLayout l = build_campaign_layout(m, run);
    ASSERT_FALSE(l.lamps.empty());
    for (const LampPiece& lamp : l.lamps) EXPECT_TRUE(lamp.lit);
}

TEST(CampaignLayout, BranchSignsStandOnTheSideTheTunnelArrivesFrom) {
    struct Case {
        GridPoint before;
        GridPoint sign;
    };
    // Arriving from the left, from the right, and over a link of two cells, which reads its
    // first cell.
    for (const Case& c : {Case{{10, 5}, {11, 8}}, Case{{18, 5}, {17, 8}}, Case{{13, 9}, {11, 8}}}) {
        const core::MineMap m =
            map_of({node_at("p", "1-1", "1", c.before, {"n"}), node_at("n", "1-2", "2a", {14, 9})});
        const CampaignLayout l = build_campaign_layout(m, layout_run());
        ASSERT_EQ(l.signs.size(), 1u) << c.before.x;
        EXPECT_EQ(l.signs[0], (SignPiece{"2a", c.sign, 0})) << c.before.x;
    }
    // A predecessor of the same depth leaves the node without a sign.
    const core::MineMap same =
        map_of({node_at("p", "1-1", "2a", {10, 5}, {"n"}), node_at("n", "1-2", "2a", {14, 9})});
    EXPECT_TRUE(build_campaign_layout(same, layout_run()).signs.empty());
}

// The committed campaign with the first forty nodes cleared.
core::CampaignRun mid_game() {
    core::CampaignRun run = layout_run();
    for (std::size_t i = 0; i < 40 && i < committed().no.size(); ++i)
        run.cleared.insert(committed().no[i].id);
    run.node = committed().no.at(40).id;
    return run;
}

TEST(CampaignLayout, JunctionsMarkTheForksOfTheCommittedMine) {
    const CampaignLayout l = build_campaign_layout(committed(), mid_game());
    std::set<uint8_t> variants;
    const auto in = [&](int32_t x, int32_t y) { return l.path_cells.contains(GridPoint{x, y}); };
    for (const JunctionPiece& j : l.junctions) {
        const GridPoint c = j.cell;
        variants.insert(j.variant);
        if (j.variant == 0)
            EXPECT_TRUE(in(c.x - 1, c.y) && in(c.x + 1, c.y) && in(c.x, c.y + 1) &&
                        !in(c.x, c.y - 1));
        else
            EXPECT_TRUE(!in(c.x - 1, c.y) && in(c.x + 1, c.y) && in(c.x, c.y + 1) &&
                        in(c.x, c.y - 1));
        for (const NodePiece& n : l.nodes) EXPECT_NE(n.cell, c);
    }
    EXPECT_EQ(variants, (std::set<uint8_t>{0, 1}));
}

// One line a list: its length and a hash of every field.
std::string digest(const CampaignLayout& l) {
    std::ostringstream o;
    const auto line = [&](std::string_view name, std::size_t n, auto each) {
        uint64_t h = 1469598103934665603ull;
        const auto mix = [&](uint64_t v) {
            for (int b = 0; b < 8; ++b) {
                h ^= (v >> (8 * b)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        for (std::size_t i = 0; i < n; ++i) each(i, mix);
        o << name << " " << n << " " << std::hex << h << std::dec << "\n";
    };
    const auto cell = [](auto& mix, GridPoint c) {
        mix(static_cast<uint32_t>(c.x));
        mix(static_cast<uint32_t>(c.y));
    };
    line("ground", l.ground.size(), [&](std::size_t i, auto& mix) {
        cell(mix, l.ground[i].cell);
        mix(l.ground[i].sprite);
        mix(l.ground[i].overlay.value_or(0));
    });
    for (const auto& [name, list] : {std::pair{"walls", &l.walls}, std::pair{"shades", &l.shades}})
        line(name, list->size(), [&](std::size_t i, auto& mix) {
            cell(mix, (*list)[i].cell);
            mix((*list)[i].sprite);
        });
    line("lamps", l.lamps.size(), [&](std::size_t i, auto& mix) {
        cell(mix, l.lamps[i].cell);
        mix(l.lamps[i].sprite);
        mix(l.lamps[i].lit);
    });
    line("nodes", l.nodes.size(), [&](std::size_t i, auto& mix) {
        cell(mix, l.nodes[i].cell);
        for (const char ch : l.nodes[i].node_id) mix(static_cast<uint8_t>(ch));
        mix(l.nodes[i].is_boss);
        mix(l.nodes[i].region);
    });
    line("signs", l.signs.size(), [&](std::size_t i, auto& mix) {
        cell(mix, l.signs[i].cell);
        for (const char ch : l.signs[i].depth_id) mix(static_cast<uint8_t>(ch));
        mix(l.signs[i].region);
    });
    line("junctions", l.junctions.size(), [&](std::size_t i, auto& mix) {
        cell(mix, l.junctions[i].cell);
        mix(l.junctions[i].variant);
    });
    o << "bounds " << l.cell_bounds.min_x << " " << l.cell_bounds.min_y << " "
      << l.cell_bounds.max_x << " " << l.cell_bounds.max_y << "\n";
    return o.str();
}

TEST(CampaignLayout, TheCommittedMineInMidGameMatchesItsGolden) {
    const std::string got = digest(build_campaign_layout(committed(), mid_game()));
    const std::string path = std::string(DUNAVREL_CLIENT_GOLDEN_DIR) + "/campaign_layout_mid.txt";
    if (std::getenv("DUNAVREL_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << got;
    std::ifstream in(path);
    const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, want) << "rerun with DUNAVREL_UPDATE_GOLDEN=1 after a deliberate change";
}

}  // namespace
}  // namespace dunavrel_client::campaign_layout
