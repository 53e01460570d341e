// Booking finished levels and saved attempts into a campaign run, game overs, Samples,
// completion, medals, branch arenas and endings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core {

// Books a finished level of node `node_id` into the run: its ticks always; when won, the node
// cleared with its medals (the target only on plain levels within `alvo`), the kits, lives and
// people the level ended with, the branch of a lettered depth's boss, the ending, and exits `b`
// when the alternative exit was revealed and the Samples allow it.
void record_level_outcome(const CampaignSource& campaign, CampaignRun& run,
                          std::string_view node_id, const CampaignLevel& level,
                          const LevelEnd& summary);

// The target medal: a plain level (no boss part) finished within its target time `alvo`.
[[nodiscard]] bool level_target_met(const CampaignLevel& level, uint64_t ticks);

// Opens the node's exits `b` unless it asks for more Samples than the run holds.
void unlock_node_exits(const CampaignSource& campaign, CampaignRun& run, std::string_view node_id);

// Applies a saved attempt: 2 when it goes on; after a lost attempt the run restarts, giving 1
// when it was sent back to its depth's entry, else 0.
uint8_t apply_level_result(const CampaignSource& campaign, CampaignRun& run,
                           const Attempt& attempt);

// After a game over: the group's lives for `people`, empty kits. On Hard the depth's game overs
// are counted; the fourth sends the run to the depth's entry node and gives true.
bool restart_campaign_run(const CampaignSource& campaign, CampaignRun& run, uint8_t people);

// Nodes whose Sample medal is set.
[[nodiscard]] uint16_t run_sample_count(const CampaignRun& run);

// The Samples the true ending asks for: the largest `amostras` of the map; 0 when none has one.
[[nodiscard]] uint16_t samples_required(const MineMap& map);

// Points over possible points, in percent rounded down: an ending each, a node's clearing and
// Sample, and the target of a plain level.
[[nodiscard]] uint32_t run_completion_percent(const CampaignRun& run, const MineMap& map);

// Replaces the node's medals.
void set_run_medals(CampaignRun& run, std::string_view node_id, const Medals& medals);

// The built-in arenas of the branches taken at depth numbers 2 to 5 (Galeria where the depth,
// or its region, is not known).
[[nodiscard]] std::array<ArenaIndex, 4> run_branch_arenas(const CampaignSource& campaign,
                                                          const CampaignRun& run);

// The ending a node's clearing reaches: `fim` exactly "ouro" or "verdadeiro".
[[nodiscard]] std::optional<Ending> ending_by_name(const Node& node);

}  // namespace dunavrel_core
