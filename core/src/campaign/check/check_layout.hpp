// The level checker's first stage: what the built level record alone tells about a level.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/level.hpp"

namespace dunavrel_core {

// Appends the layout findings of the level, in rule order, each of stage Layout.
void check_level_layout(const CampaignLevel& level, std::vector<LevelIssue>& issues);

// The rule for elements of another objective: when `count` is above 0 and the objective does not
// use the element, one `elemento_de_outro_objetivo` at the first cell equal to `element`.
void foreign_element_problem(const Layout& layout, std::vector<LevelIssue>& issues,
                             LayoutCell element, size_t count, std::string_view what, bool allowed);

// Whether two different tricks may share a level: paiol or cristal with britagem or escorada,
// ramal or gaiolas with termal or alagada, in either order.
[[nodiscard]] bool trick_pair_allowed(ArenaIndex a, ArenaIndex b);

}  // namespace dunavrel_core
