// Questions the run rules and the campaign screens ask of the campaign map for a run.
#include "core/src/campaign/node_queries.hpp"

#include <algorithm>
#include <optional>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/maps/builtin.hpp"

namespace dunavrel_core {
namespace {

// Works out, without storing anything, which nodes of the campaign map a run may enter and what
// still holds them shut, and lays out the cells of the links drawn between them. A node is open
// when its level is in the catalogue, the run has reached it and the bosses of its required depths
// are beaten; the suggestion of a next node rests on the same test. Nodes and depths are handed
// out as pointers into the caller's map, valid only while that map stays alive and its lists
// unchanged.
bool names(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The level is looked up but not built, so a node whose level entry fails to build still passes.
bool level_entry_exists(const CampaignSource& campaign, const Node& node) {
    return catalog_level_index(campaign, node_level_id(node)).has_value();
}

// The node's required depths whose boss the run has not beaten yet.
std::vector<std::string> unbeaten_trick_depths(const CampaignSource& campaign,
                                               const CampaignRun& run, const MineMap& map,
                                               const Node& node) {
    std::vector<std::string> out;
    for (std::string& depth : node_trick_depths(campaign, map, node)) {
        if (!depth_boss_cleared(run, map, depth)) out.push_back(std::move(depth));
    }
    return out;
}

// Steps from the path's last cell along its row to column `to`, or along its column to row
// `to`, one cell at a time.
void walk_row(std::vector<CellXY>& path, int32_t to) {
    // The path must already hold a cell, and that cell is not repeated: from column 3 to column 6
    // this adds 4, 5 and 6, and nothing when already there.
    CellXY at = path.back();
    while (at.x != to) {
        at.x += at.x < to ? 1 : -1;
        path.push_back(at);
    }
}
void walk_column(std::vector<CellXY>& path, int32_t to) {
    CellXY at = path.back();
    while (at.y != to) {
        at.y += at.y < to ? 1 : -1;
        path.push_back(at);
    }
}

// A link between nodes of one column bends toward the middle of the drawing.
constexpr int32_t MAP_MIDDLE_COLUMN = 15;
// A long vertical link bends this many rows above its target; a shorter one at once.
constexpr int32_t LONG_LINK_ROWS = 8;
constexpr int32_t BEND_ROWS_ABOVE = 4;

}  // namespace

const Node* node_by_id(const MineMap& map, std::string_view id) {
    const auto it = std::ranges::find_if(map.no, [&](const Node& n) { return n.id == id; });
    return it == map.no.end() ? nullptr : &*it;
}

const Depth* depth_by_id(const MineMap& map, std::string_view id) {
    const auto it =
        std::ranges::find_if(map.profundidade, [&](const Depth& d) { return d.id == id; });
    return it == map.profundidade.end() ? nullptr : &*it;
}

const Depth* node_depth(const MineMap& map, const Node& node) {
    return depth_by_id(map, node.profundidade);
}

// A node with both takes its fase. The view points into the node's own strings and must not
// outlive it.
std::string_view node_level_id(const Node& node) {
    if (node.fase) return *node.fase;
    return node.chefe ? std::string_view(*node.chefe) : std::string_view();
}

// One lowercase letter in the id makes a branch: 3b is one, 3 and 3B are not.
bool is_branch_depth(const Depth& depth) {
    return std::ranges::any_of(depth.id, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool node_is_open(const CampaignSource& campaign, const CampaignRun& run, const MineMap& map,
                  std::string_view id) {
    // Even with a map at hand, no node is open while the campaign itself has none loaded.
    if (!loaded_mine_map(campaign)) return false;
    const Node* node = node_by_id(map, id);
    if (!node || !level_entry_exists(campaign, *node)) return false;
    // A cleared node stays open, whatever depths it requires.
    if (run.cleared.contains(node->id)) return true;
    // Three ways to reach a node: it is the start, the run has unlocked it, or a cleared node
    // leads to it by its a exit. A b exit alone is not enough; the node must then be among the
    // unlocked ones.
    const bool reachable = node->id == map.inicio || run.unlocked.contains(node->id) ||
                           std::ranges::any_of(map.no, [&](const Node& n) {
                               return names(n.saidas.a, node->id) && run.cleared.contains(n.id);
                           });
    return reachable && unbeaten_trick_depths(campaign, run, map, *node).empty();
}

bool node_record_is_open(const CampaignSource& campaign, const CampaignRun& run, const MineMap& map,
                         const Node& node) {
    if (!loaded_mine_map(campaign) || !level_entry_exists(campaign, node)) return false;
    const std::vector<Predecessor> before = nodes_leading_to(map, node.id);
    // Nodes with no way in, or with at least one a exit leading to them, pass without a look at
    // the run; only those reached solely by b exits take the full test.
    if (before.empty() ||
        std::ranges::any_of(before, [](const Predecessor& p) { return p.exit == 'a'; })) {
        return true;
    }
    return node_is_open(campaign, run, map, node.id);
}

// A node that names the id under both exits appears twice, once for each.
std::vector<Predecessor> nodes_leading_to(const MineMap& map, std::string_view id) {
    std::vector<Predecessor> out;
    for (const Node& n : map.no) {
        if (names(n.saidas.a, id)) out.push_back({&n, 'a'});
        if (names(n.saidas.b, id)) out.push_back({&n, 'b'});
    }
    return out;
}

std::vector<const Node*> depth_entry_nodes(const MineMap& map, std::string_view depth_id) {
    std::vector<const Node*> out;
    for (const Node& n : map.no) {
        if (n.profundidade != depth_id) continue;
        const std::vector<Predecessor> before = nodes_leading_to(map, n.id);
        // One predecessor within the same depth is enough to rule a node out; a node without
        // predecessors is an entry.
        const bool inside = std::ranges::any_of(
            before, [&](const Predecessor& p) { return p.node->profundidade == depth_id; });
        if (!inside) out.push_back(&n);
    }
    return out;
}

std::vector<std::string> node_trick_depths(const CampaignSource& campaign, const MineMap& map,
                                           const Node& node) {
    // Nodes inside a branch depth require nothing, so branches cannot wait on each other.
    if (const Depth* depth = node_depth(map, node); depth && is_branch_depth(*depth)) return {};
    const std::optional<CatalogLevelRef> found = find_catalog_level(campaign, node_level_id(node));
    // The node's own list stands in when its level is not found or does not build; otherwise the
    // level's truques decide and that list is ignored.
    if (!found || !found->level) return node.exige;
    std::vector<std::string> out;
    for (const ArenaIndex trick : found->level->truques) {
        const auto arena = static_cast<uint8_t>(trick);
        if (arena >= ARENA_COUNT) continue;
        const Depth* depth =
            branch_depth_by_region(map, arena_name(static_cast<ArenaIndex>(arena)));
        // An arena without a branch depth of its region adds no requirement.
        if (depth) out.push_back(depth->id);
    }
    return out;
}

std::vector<std::string> open_trick_depths(const CampaignSource& campaign, const CampaignRun& run,
                                           const MineMap& map, std::string_view id) {
    const Node* node = node_by_id(map, id);
    // An unknown id gives the same empty list as a node with nothing left to beat.
    return node ? unbeaten_trick_depths(campaign, run, map, *node) : std::vector<std::string>{};
}

bool depth_boss_cleared(const CampaignRun& run, const MineMap& map, std::string_view depth_id) {
    const auto boss = std::ranges::find_if(
        map.no, [&](const Node& n) { return n.profundidade == depth_id && n.chefe.has_value(); });
    // Only the first boss node of the depth counts. A depth without one is never cleared, so a
    // node that requires it stays shut until it is cleared itself.
    return boss != map.no.end() && run.cleared.contains(boss->id);
}

const Depth* branch_depth_by_region(const MineMap& map, std::string_view region) {
    const auto it = std::ranges::find_if(
        map.profundidade, [&](const Depth& d) { return is_branch_depth(d) && d.regiao == region; });
    return it == map.profundidade.end() ? nullptr : &*it;
}

std::string suggested_node(const CampaignSource& campaign, const CampaignRun& run) {
    const MineMap* map = loaded_mine_map(campaign);
    // Until the current node is cleared it remains the suggestion.
    if (!map || !run.cleared.contains(run.node)) return run.node;
    const Node* node = node_by_id(*map, run.node);
    if (!node) return run.node;
    for (const std::string& next : node->saidas.a) {
        // Cleared nodes are skipped because they count as open and would otherwise be suggested
        // again.
        if (run.cleared.contains(next)) continue;
        if (node_is_open(campaign, run, *map, next)) return next;
    }
    return run.node;
}

std::vector<CellXY> map_link_path(CellXY a, CellXY b) {
    std::vector<CellXY> path{a};
    if (a.y == b.y) {
        walk_row(path, b.x);
        return path;
    }
    // The side to bend to: toward the target's column or, within one column, right when left of
    // column 15 and left otherwise. From (5, 0) to (5, 4) the link goes out to column 7, down, and
    // back to 5.
    const int32_t g = b.x != a.x ? (b.x > a.x ? 1 : -1) : (b.x < MAP_MIDDLE_COLUMN ? 1 : -1);
    int32_t middle = a.x == b.x ? a.x + 2 * g : b.x - 2 * g;
    // A bend that would lie behind the start column runs along the start column instead.
    if (a.x != b.x && (b.x - 2 * g - a.x) * g < 0) middle = a.x;
    // From (4, 2) to (10, 12) the drop is 10 rows, so the link goes down to row 8, along to column
    // 8, down to row 12 and along to column 10. A link going up has a negative drop and turns at
    // once.
    const int32_t turn = b.y - a.y < LONG_LINK_ROWS ? a.y : b.y - BEND_ROWS_ABOVE;
    walk_column(path, turn);
    walk_row(path, middle);
    walk_column(path, b.y);
    walk_row(path, b.x);
    return path;
}

}  // namespace dunavrel_core
