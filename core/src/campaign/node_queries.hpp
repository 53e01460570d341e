// Questions the run rules and the campaign screens ask of the campaign map for a run: which
// nodes are open, shown and suggested, what leads where, where a depth starts, which depths a
// deep node requires, and the cells of a drawn link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_core {

// First match in map order; nullptr for none.
[[nodiscard]] const Node* node_by_id(const MineMap& map, std::string_view id);
[[nodiscard]] const Depth* depth_by_id(const MineMap& map, std::string_view id);
// The node's depth: the first depth whose id is its `profundidade`.
[[nodiscard]] const Depth* node_depth(const MineMap& map, const Node& node);
// The node's level id: its `fase`, else its `chefe`.
[[nodiscard]] std::string_view node_level_id(const Node& node);
// A depth whose id holds a lowercase letter ("2a", "5b"); the others are trunk depths.
[[nodiscard]] bool is_branch_depth(const Depth& depth);

// A node naming another in its exits: the node, and 'a' or 'b'.
struct Predecessor {
    const Node* node = nullptr;
    char exit = 'a';
};

// Whether the group may enter the node: its level exists, and it is cleared, or it is the
// start, unlocked or behind exit `a` of a cleared node, with every required depth's boss beaten.
[[nodiscard]] bool node_is_open(const CampaignSource& campaign, const CampaignRun& run,
                                const MineMap& map, std::string_view id);
// Whether the campaign map shows the node: a node with a level that has no predecessor or one
// through exit `a`; a secret node (behind exits `b` only) once it is open.
[[nodiscard]] bool node_record_is_open(const CampaignSource& campaign, const CampaignRun& run,
                                       const MineMap& map, const Node& node);
// For each node in map order: (node, a) when it names `id` in exits `a`, then (node, b).
[[nodiscard]] std::vector<Predecessor> nodes_leading_to(const MineMap& map, std::string_view id);
// The nodes of the depth, in map order, that no node of the same depth leads to.
[[nodiscard]] std::vector<const Node*> depth_entry_nodes(const MineMap& map,
                                                         std::string_view depth_id);
// The depths a node requires: none on a branch depth; else the branch depths of its level's
// tricks' regions, in trick order, or its `exige` when the level does not build.
[[nodiscard]] std::vector<std::string> node_trick_depths(const CampaignSource& campaign,
                                                         const MineMap& map, const Node& node);
// The required depths whose boss the run has not beaten yet; empty when the node is free.
[[nodiscard]] std::vector<std::string> open_trick_depths(const CampaignSource& campaign,
                                                         const CampaignRun& run, const MineMap& map,
                                                         std::string_view id);
// Whether the depth's first boss node is cleared.
[[nodiscard]] bool depth_boss_cleared(const CampaignRun& run, const MineMap& map,
                                      std::string_view depth_id);
// The first branch depth whose `regiao` is exactly `region`.
[[nodiscard]] const Depth* branch_depth_by_region(const MineMap& map, std::string_view region);
// The node the campaign map selects when it opens: the first open, uncleared exit `a` of the
// run's node once that is cleared, else the run's node.
[[nodiscard]] std::string suggested_node(const CampaignSource& campaign, const CampaignRun& run);

// The cells of the link drawn from node cell `a` to node cell `b` (columns, rows growing
// downward): `a` first, one step at a time, `b` last.
[[nodiscard]] std::vector<CellXY> map_link_path(CellXY a, CellXY b);

}  // namespace dunavrel_core
