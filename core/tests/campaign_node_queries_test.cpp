// Campaign map queries: predecessors and depth entries, required depths, the drawn links, and
// the boss rush's order and seats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/walk_map.hpp"

namespace dunavrel_core {
namespace {

using testing::CampaignFolder;
using testing::map_node;
using testing::run_boss_level;
using testing::run_level;

// A failed load fails the test with the loader's own message. The map is returned by value, so a
// test can edit its copy freely.
MineMap walk_map() {
    auto map = load_mine_map(testing::WALK_MAP);
    EXPECT_TRUE(map.has_value()) << map.error();
    return *map;
}

std::vector<std::string> ids(const std::vector<const Node*>& nodes) {
    std::vector<std::string> out;
    for (const Node* n : nodes) out.push_back(n->id);
    return out;
}

TEST(NodeQueries, PredecessorsAndDepthEntries) {
    const MineMap map = walk_map();
    std::vector<std::string> before;
    for (const Predecessor& p : nodes_leading_to(map, "2b-1")) {
        before.push_back(p.node->id + ":" + p.exit);
    }
    EXPECT_EQ(before, (std::vector<std::string>{"chefe-1:a", "2a-1:b"}));

    // Only this copy gets the second exit. A node that names the target in both exits counts once
    // per exit, a before b, so 1-1 gives two entries.
    MineMap both = map;
    both.no[0].saidas.b.push_back("1-2");  // 1-1 names 1-2 in both exits
    before.clear();
    for (const Predecessor& p : nodes_leading_to(both, "1-2")) {
        before.push_back(p.node->id + ":" + p.exit);
    }
    EXPECT_EQ(before, (std::vector<std::string>{"1-1:a", "1-1:b", "1-s:a"}));

    EXPECT_EQ(ids(depth_entry_nodes(map, "2a")), std::vector<std::string>{"2a-1"});
    EXPECT_EQ(ids(depth_entry_nodes(map, "1")), std::vector<std::string>{"1-1"});
    // An unknown depth gives an empty list, while the single lookups below give a null pointer.
    // Region names match by exact case: paiol finds 2a, Paiol finds nothing.
    EXPECT_TRUE(depth_entry_nodes(map, "9").empty());
    EXPECT_EQ(depth_by_id(map, "2b")->regiao, "cristal");
    EXPECT_EQ(branch_depth_by_region(map, "paiol")->id, "2a");
    EXPECT_EQ(branch_depth_by_region(map, "Paiol"), nullptr);
    EXPECT_EQ(node_by_id(map, "sem-no"), nullptr);
}

// Depth 6 needs the bosses of the ramal and termal branches when its level builds, its `exige`
// when it does not. A trunk depth with a region is never the region's branch.
const char* const TRICK_MAP = R"(inicio = "4a-1"
[[profundidade]]
id = "6"
nome = { pt = "Coração" }
regiao = "ramal"
[[profundidade]]
id = "4a"
nome = { pt = "Ramal" }
regiao = "ramal"
[[profundidade]]
id = "5a"
nome = { pt = "Termal" }
regiao = "termal"
[[no]]
id = "4a-1"
fase = "4a-1"
profundidade = "4a"
em = [0, 0]
saidas = { a = ["maria-fumaca", "6-9", "6-x"] }
[[no]]
id = "maria-fumaca"
chefe = "maria-fumaca"
profundidade = "4a"
em = [0, 2]
[[no]]
id = "salamandra"
chefe = "salamandra"
profundidade = "5a"
em = [2, 2]
[[no]]
id = "6-9"
fase = "6-9"
profundidade = "6"
em = [4, 4]
exige = ["5a"]
[[no]]
id = "6-x"
fase = "zz-quebrada"
profundidade = "6"
em = [6, 4]
exige = ["4a"]
)";

TEST(NodeQueries, TrickDepths) {
    CampaignLevel deep = run_level();
    // Depth 6 also has the region ramal and stands before 4a in the map, so taking the first depth
    // with that region would give 6. The expected 4a shows that the branch is picked. No depth
    // here has a region for Cristal.
    deep.truques = {ArenaIndex::Ramal, ArenaIndex::Termal, ArenaIndex::Cristal};
    CampaignLevel branch = run_level();
    branch.truques = {ArenaIndex::Termal};
    const CampaignFolder folder(
        TRICK_MAP, {{"fases/4a-1.toml", branch},
                    {"fases/6-9.toml", deep},
                    {"chefes/maria-fumaca.toml", run_boss_level(BossKind::MariaFumaca)},
                    {"chefes/salamandra.toml", run_boss_level(BossKind::Salamandra)},
                    {"fases/zz-quebrada.toml", std::nullopt}});
    const MineMap& map = folder.map();
    // The node's own exige names 5a alone, so 4a in the result can come only from the level's
    // tricks.
    EXPECT_EQ(node_trick_depths(*folder.handle(), map, *node_by_id(map, "6-9")),
              (std::vector<std::string>{"4a", "5a"}))
        << "from the tricks, not the `exige`; a region without a branch adds nothing";
    EXPECT_EQ(node_trick_depths(*folder.handle(), map, *node_by_id(map, "6-x")),
              std::vector<std::string>{"4a"})
        << "the level does not build";
    EXPECT_TRUE(node_trick_depths(*folder.handle(), map, *node_by_id(map, "4a-1")).empty())
        << "a branch depth";

    // Exit a of 4a-1 leads to both 6-9 and 6-x, so with 4a-1 cleared the missing bosses are what
    // keeps them shut.
    CampaignRun run;
    run.node = "4a-1";
    run.cleared = {"4a-1"};
    EXPECT_FALSE(node_is_open(*folder.handle(), run, map, "6-9"));
    EXPECT_EQ(open_trick_depths(*folder.handle(), run, map, "6-9"),
              (std::vector<std::string>{"4a", "5a"}));
    // One boss of two is not enough for 6-9. 6-x falls back to its exige, 4a, and opens on this
    // boss.
    run.cleared.insert("maria-fumaca");
    EXPECT_FALSE(node_is_open(*folder.handle(), run, map, "6-9"));
    EXPECT_TRUE(node_is_open(*folder.handle(), run, map, "6-x"));
    run.cleared.insert("salamandra");
    EXPECT_TRUE(node_is_open(*folder.handle(), run, map, "6-9"));
    EXPECT_TRUE(depth_boss_cleared(run, map, "5a"));
    EXPECT_FALSE(depth_boss_cleared(run, map, "6")) << "no boss node";

    // Neither 4a-1 nor a boss is cleared in this run, so 6-9 is open purely because it was cleared
    // itself.
    CampaignRun earlier;
    earlier.cleared = {"6-9"};
    EXPECT_TRUE(node_is_open(*folder.handle(), earlier, map, "6-9")) << "cleared stays open";
}

// A path lists its cells from start to end, both included: along the start row to a bend column,
// down it, then along the target row. In the first case the target is column 10 and the bend 12,
// two columns short of it.
TEST(NodeQueries, LinkPaths) {
    const auto cells = [](std::initializer_list<std::pair<int, int>> list) {
        std::vector<CellXY> out;
        for (const auto& [x, y] : list) out.push_back({x, y});
        return out;
    };
    EXPECT_EQ(
        map_link_path({14, 4}, {10, 8}),
        cells({{14, 4}, {13, 4}, {12, 4}, {12, 5}, {12, 6}, {12, 7}, {12, 8}, {11, 8}, {10, 8}}));
    // Both ends share column 14. The path keeps to it until four rows above the target, 36 - 4 =
    // 32, then goes round through column 16. That makes 21 + 1 + 5 + 2 = 29 cells.
    const std::vector<CellXY> long_link = map_link_path({14, 12}, {14, 36});
    std::vector<CellXY> expected;
    for (int y = 12; y <= 32; ++y) expected.push_back({14, y});
    expected.push_back({15, 32});
    for (int y = 32; y <= 36; ++y) expected.push_back({16, y});
    expected.push_back({15, 36});
    expected.push_back({14, 36});
    EXPECT_EQ(long_link, expected);
    EXPECT_EQ(long_link.size(), 29u);

    EXPECT_EQ(map_link_path({20, 3}, {20, 5}),
              cells({{20, 3}, {19, 3}, {18, 3}, {18, 4}, {18, 5}, {19, 5}, {20, 5}}))
        << "one column from 15 on bends left";
    // Two columns before the target would be 4 - 2 = 2, left of the start at 3, so the path turns
    // down at column 3 instead.
    EXPECT_EQ(map_link_path({3, 2}, {4, 5}), cells({{3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 5}}))
        << "a bend behind the start runs down the start column";
    EXPECT_EQ(map_link_path({2, 7}, {5, 7}), cells({{2, 7}, {3, 7}, {4, 7}, {5, 7}}));
    EXPECT_EQ(map_link_path({6, 6}, {6, 6}), cells({{6, 6}}));
}

TEST(BossRush, OrderSeatsAndLives) {
    const MineMap map = walk_map();
    CampaignRun run;
    run.difficulty = Difficulty::Hard;
    run.cleared = {"estopim", "chefe-1", "drusa", "1-1"};
    EXPECT_FALSE(new_rush_run(run, map, 1, 0).has_value()) << "no ending yet";
    run.endings = {Ending::Ouro};
    EXPECT_EQ(cleared_level_nodes(map, run),
              (std::vector<std::string>{"chefe-1", "estopim", "drusa"}));

    // People are held to 1 to 4 and bots fill at most the seats left of four, so 0 people and 9
    // bots become 1 and 3. Lives are two per person; bots add none.
    const struct {
        uint8_t people, bots;
        uint8_t seated, seated_bots, lives;
    } seats[] = {{0, 9, 1, 3, 2}, {3, 3, 3, 1, 6}, {7, 1, 4, 0, 8}};
    for (const auto& s : seats) {
        const std::optional<BossRush> rush = new_rush_run(run, map, s.people, s.bots);
        ASSERT_TRUE(rush.has_value());
        EXPECT_EQ(rush->people, s.seated);
        EXPECT_EQ(rush->bots, s.seated_bots);
        EXPECT_EQ(rush->lives, s.lives);
        EXPECT_EQ(rush->next, 0u);
        EXPECT_TRUE(rush->times.empty());
        EXPECT_EQ(rush->run, run);
    }

    // The node is appended at the end of the map but listed before estopim, so its row, 7, decides
    // and not its place in the map.
    MineMap same_depth = map;
    same_depth.no.push_back(map_node("outro", "2a", true, {1, 7}));
    run.cleared.insert("outro");
    EXPECT_EQ(cleared_level_nodes(same_depth, run),
              (std::vector<std::string>{"chefe-1", "outro", "estopim", "drusa"}))
        << "within a depth by row";

    // An ending alone is not enough: with no boss cleared there is nothing to fight, so no rush is
    // made.
    CampaignRun no_boss;
    no_boss.endings = {Ending::Verdadeiro};
    no_boss.cleared = {"1-1"};
    EXPECT_FALSE(new_rush_run(no_boss, map, 1, 0).has_value());
}

}  // namespace
}  // namespace dunavrel_core
