// The level checker's second stage: what a one-player game of the level tells about it.
#pragma once

#include <vector>

#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/level.hpp"

namespace dunavrel_core {

class CampaignSource;

struct GameState;

// Walking one cell, and the extra time a crate in the way costs, in ticks.
inline constexpr uint32_t CHECK_STEP_TICKS = 24;
inline constexpr uint32_t CHECK_CRATE_TICKS = 150;

// Appends the play findings of the level, in rule order, each of stage Play. `game` is the
// level built for one player, or nullptr when it could not be built. A level without any start
// cell gets one `sem_largada`, and the rules that begin at a start are skipped. Enemy kinds are
// those of `campaign`.
void check_level_play(const CampaignSource& campaign, const CampaignLevel& level,
                      const GameState* game, std::vector<LevelIssue>& issues);

// The cheapest walk in ticks over the game grid from `from` to `to` (floor, items and gold
// cost a step, crates a step and their clearing); none when `to` cannot be reached.
[[nodiscard]] std::optional<uint32_t> cheapest_walk_ticks(const GameState& game, CellXY from,
                                                          CellXY to);

}  // namespace dunavrel_core
