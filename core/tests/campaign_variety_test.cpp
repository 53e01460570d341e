// The campaign levels are drawn one by one: no two of a size share a wall layout or come more
// than nine tenths alike cell for cell inside the border, the main exit moves from level to
// level, and each depth's crates hide a draw of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/tests/support/campaign_content.hpp"

namespace dunavrel_core {
namespace {

// The closest two levels of one size may come: walls where the other has walls, and open
// cells where it has open cells, on this share of the cells inside the border.
constexpr double MOST_ALIKE = 0.9;

struct Drawn {
    std::string id;
    std::string depth;
    int32_t width = 0;
    std::vector<bool> walls;  // inside the border, row by row
    std::vector<CellXY> exits;
    std::vector<ItemDraw> draw;
};

std::string depth_of(const std::string& id) {
    const CampaignCatalog& catalog = campaign_catalog();
    if (!catalog.map) return {};
    for (const Node& node : catalog.map->no) {
        if (node.fase == id) return node.profundidade;
    }
    return {};
}

std::vector<Drawn> drawn_levels() {
    std::vector<Drawn> out;
    for (const std::string& id : testing::content_level_ids(false)) {
        const auto built = campaign_level(campaign_catalog(), id);
        if (!built) {
            ADD_FAILURE() << id << ": " << built.error();
            continue;
        }
        const Layout& layout = (*built)->layout;
        Drawn d{id,
                depth_of(id),
                layout.width,
                {},
                cells_of_kind(layout, LayoutKind::Exit),
                (*built)->sorteio};
        for (int32_t y = 1; y + 1 < layout.height; ++y) {
            for (int32_t x = 1; x + 1 < layout.width; ++x) {
                const auto cell = layout_cell_at(layout, x, y);
                d.walls.push_back(cell && cell->kind == LayoutKind::Wall);
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

double alike(const Drawn& a, const Drawn& b) {
    size_t same = 0;
    for (size_t i = 0; i < a.walls.size(); ++i) same += a.walls[i] == b.walls[i];
    return static_cast<double>(same) / static_cast<double>(a.walls.size());
}

TEST(CampaignVariety, NoTwoLevelsOfASizeShareTheirWalls) {
    const std::vector<Drawn> levels = drawn_levels();
    ASSERT_EQ(levels.size(), 96u);
    size_t pairs = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const Drawn& a = levels[i];
            const Drawn& b = levels[j];
            if (a.width != b.width) continue;
            ++pairs;
            EXPECT_LE(alike(a, b), MOST_ALIKE)
                << a.id << " and " << b.id << " are " << alike(a, b) * 100 << " % alike";
        }
    }
    EXPECT_EQ(pairs, 15u + 4005u);  // 6 levels of 15 columns, 90 of 21
}

TEST(CampaignVariety, NoExitCellServesMoreThanATenthOfTheLevelsOfASize) {
    std::map<int32_t, size_t> of_width;
    std::map<std::pair<int32_t, std::pair<int32_t, int32_t>>, std::vector<std::string>> at;
    for (const Drawn& d : drawn_levels()) {
        ++of_width[d.width];
        ASSERT_EQ(d.exits.size(), 1u) << d.id;
        at[{d.width, {d.exits[0].x, d.exits[0].y}}].push_back(d.id);
    }
    for (const auto& [where, ids] : at) {
        const size_t limit = std::max<size_t>(1, of_width[where.first] / 10);
        std::string names;
        for (const std::string& id : ids) names += id + " ";
        EXPECT_LE(ids.size(), limit)
            << "exit (" << where.second.first << ", " << where.second.second << ") of width "
            << where.first << ": " << names;
    }
}

TEST(CampaignVariety, EachDepthHidesItsOwnItems) {
    std::map<std::vector<std::pair<uint8_t, uint8_t>>, std::set<std::string>> depths_of_draw;
    std::map<std::string, std::set<std::vector<std::pair<uint8_t, uint8_t>>>> draws_of_depth;
    for (const Drawn& d : drawn_levels()) {
        ASSERT_FALSE(d.depth.empty()) << d.id;
        EXPECT_FALSE(d.draw.empty()) << d.id;
        std::vector<std::pair<uint8_t, uint8_t>> draw;
        for (const ItemDraw& item : d.draw) draw.emplace_back(item.kind, item.weight);
        std::ranges::sort(draw);
        depths_of_draw[draw].insert(d.depth);
        draws_of_depth[d.depth].insert(draw);
    }
    for (const auto& [draw, depths] : depths_of_draw) {
        std::string names;
        for (const std::string& depth : depths) names += depth + " ";
        EXPECT_EQ(depths.size(), 1u) << "one draw in depths " << names;
    }
    EXPECT_EQ(draws_of_depth.size(), 10u);
}

}  // namespace
}  // namespace dunavrel_core
