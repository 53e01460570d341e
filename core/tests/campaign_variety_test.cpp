// The campaign levels are drawn one by one: no two of a size share a wall layout or come more
// than four fifths alike cell for cell inside the border, the main exit moves from level to
// level, and each depth's crates hide a draw of its own. Levels are journeys, not one arena
// redrawn: few put the crew in the corners, few are mirror images of themselves, the play
// areas come in several sizes, and in each depth at least half the levels make the crew walk a
// long way from its starts to the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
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
constexpr double MOST_ALIKE = 0.8;
// Levels as journeys.
constexpr size_t CORNER_PERCENT = 40;  // at most this share of levels with corner starts
constexpr size_t MIRRORED_PART = 3;    // at most one level in this many mirror-symmetric
constexpr size_t PLAY_SIZES = 4;       // at least this many sizes of play area

struct Drawn {
    std::string id;
    std::string depth;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<bool> walls;  // inside the border, row by row
    std::vector<CellXY> exits;
    std::vector<ItemDraw> draw;
    std::array<CellXY, 4> starts{};
    // The smallest box round every cell that is not a wall: the play area.
    CellXY low{};
    CellXY high{};
    // Steps from each start to the main exit over every cell a walker may clear its way
    // through (crates included); -1 when it cannot be reached.
    std::array<int32_t, 4> to_exit{-1, -1, -1, -1};

    [[nodiscard]] bool wall(int32_t x, int32_t y) const {
        return walls[static_cast<size_t>((y - 1) * (width - 2) + (x - 1))];
    }
    [[nodiscard]] std::pair<int32_t, int32_t> play_size() const {
        return {high.x - low.x + 1, high.y - low.y + 1};
    }
};

// Cells no walker enters, whatever it blows up.
bool solid(LayoutKind kind) {
    return kind == LayoutKind::Wall || kind == LayoutKind::Crystal || kind == LayoutKind::Lever ||
           kind == LayoutKind::Switch || kind == LayoutKind::Cart;
}

std::vector<int32_t> steps_from(const Layout& layout, CellXY start) {
    std::vector<int32_t> steps(layout.cells.size(), -1);
    std::deque<CellXY> todo{start};
    steps[static_cast<size_t>(start.y * layout.width + start.x)] = 0;
    while (!todo.empty()) {
        const CellXY c = todo.front();
        todo.pop_front();
        const int32_t here = steps[static_cast<size_t>(c.y * layout.width + c.x)];
        for (const CellXY n : {CellXY{c.x, c.y - 1}, CellXY{c.x, c.y + 1}, CellXY{c.x - 1, c.y},
                               CellXY{c.x + 1, c.y}}) {
            const auto cell = layout_cell_at(layout, n.x, n.y);
            if (!cell || solid(cell->kind)) continue;
            int32_t& seen = steps[static_cast<size_t>(n.y * layout.width + n.x)];
            if (seen >= 0) continue;
            seen = here + 1;
            todo.push_back(n);
        }
    }
    return steps;
}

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
                layout.height,
                {},
                cells_of_kind(layout, LayoutKind::Exit),
                (*built)->sorteio};
        d.starts = layout.spawns;
        d.low = {layout.width, layout.height};
        for (int32_t y = 1; y + 1 < layout.height; ++y) {
            for (int32_t x = 1; x + 1 < layout.width; ++x) {
                const auto cell = layout_cell_at(layout, x, y);
                const bool wall = cell && cell->kind == LayoutKind::Wall;
                d.walls.push_back(wall);
                if (wall) continue;
                d.low = {std::min(d.low.x, x), std::min(d.low.y, y)};
                d.high = {std::max(d.high.x, x), std::max(d.high.y, y)};
            }
        }
        if (!d.exits.empty()) {
            for (size_t k = 0; k < d.starts.size(); ++k) {
                const std::vector<int32_t> steps = steps_from(layout, d.starts[k]);
                d.to_exit[k] =
                    steps[static_cast<size_t>(d.exits[0].y * layout.width + d.exits[0].x)];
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

bool same_size(const Drawn& a, const Drawn& b) {
    return a.width == b.width && a.height == b.height;
}

// Three or four of the crew's starts stand each near a different corner of the play area.
bool corner_starts(const Drawn& d) {
    const std::array<CellXY, 4> corners = {
        CellXY{d.low.x, d.low.y}, {d.high.x, d.low.y}, {d.low.x, d.high.y}, {d.high.x, d.high.y}};
    std::set<size_t> taken;
    for (const CellXY& s : d.starts) {
        for (size_t k = 0; k < corners.size(); ++k) {
            if (std::abs(s.x - corners[k].x) <= 2 && std::abs(s.y - corners[k].y) <= 2)
                taken.insert(k);
        }
    }
    return taken.size() >= 3;
}

// Its walls are their own mirror image, left to right or top to bottom.
bool mirrored(const Drawn& d) {
    bool across = true;
    bool down = true;
    for (int32_t y = 1; y + 1 < d.height; ++y) {
        for (int32_t x = 1; x + 1 < d.width; ++x) {
            across = across && d.wall(x, y) == d.wall(d.width - 1 - x, y);
            down = down && d.wall(x, y) == d.wall(x, d.height - 1 - y);
        }
    }
    return across || down;
}

// Every start is at least half the play area's width and height, in steps, from the exit.
bool journey(const Drawn& d) {
    const auto [w, h] = d.play_size();
    return std::ranges::all_of(d.to_exit, [&](int32_t steps) { return steps >= (w + h) / 2; });
}

TEST(CampaignVariety, NoTwoLevelsOfASizeShareTheirWalls) {
    const std::vector<Drawn> levels = drawn_levels();
    ASSERT_EQ(levels.size(), 96u);
    size_t pairs = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const Drawn& a = levels[i];
            const Drawn& b = levels[j];
            if (!same_size(a, b)) continue;
            ++pairs;
            EXPECT_LE(alike(a, b), MOST_ALIKE)
                << a.id << " and " << b.id << " are " << alike(a, b) * 100 << " % alike";
        }
    }
    EXPECT_EQ(pairs, 1u + 4371u);  // 2 levels of 15 columns, 94 of 21
}

TEST(CampaignVariety, FewLevelsPutTheCrewInTheCornersOrMirrorThemselves) {
    const std::vector<Drawn> levels = drawn_levels();
    const size_t corners = static_cast<size_t>(std::ranges::count_if(levels, corner_starts));
    const size_t mirrors = static_cast<size_t>(std::ranges::count_if(levels, mirrored));
    EXPECT_LE(corners * 100, levels.size() * CORNER_PERCENT) << corners << " of " << levels.size();
    EXPECT_LE(mirrors * MIRRORED_PART, levels.size()) << mirrors << " of " << levels.size();
}

TEST(CampaignVariety, PlayAreasComeInSeveralSizes) {
    std::map<std::pair<int32_t, int32_t>, size_t> sizes;
    for (const Drawn& d : drawn_levels()) ++sizes[d.play_size()];
    EXPECT_GE(sizes.size(), PLAY_SIZES);
}

TEST(CampaignVariety, HalfOfEachDepthIsAJourneyFromTheStartsToTheExit) {
    std::map<std::string, std::pair<size_t, size_t>> of_depth;  // journeys, levels
    for (const Drawn& d : drawn_levels()) {
        of_depth[d.depth].first += journey(d);
        ++of_depth[d.depth].second;
    }
    EXPECT_EQ(of_depth.size(), 10u);
    for (const auto& [depth, count] : of_depth) {
        EXPECT_GE(count.first * 2, count.second)
            << "depth " << depth << ": " << count.first << " of " << count.second;
    }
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
