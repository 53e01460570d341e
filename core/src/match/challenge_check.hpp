// Proving a challenge map's victory tape: its setup under the challenge rules, then a replay.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_core {

// Steps a challenge's replay may take: 1800 plus a minute of steps per second of `tempo` (half
// a minute more per clock), plus the larger of ten steps per inner cell and an escape level's
// whole gas run.
[[nodiscard]] uint32_t challenge_step_ceiling(const CampaignLevel& level);

// None when the tape text wins the challenge `map` (of `maps`) under the challenge rules (one
// person, no bots, normal, three lives, empty kits, no friendly fire); otherwise the one issue
// that refutes it. `stop` is asked every thousand replayed steps and ends the replay when true;
// an empty one never stops. The challenge's enemies are those of `campaign`.
[[nodiscard]] std::optional<MapIssue> check_challenge(const CampaignHandle& campaign,
                                                      const CustomMapSet& maps, const MapId& map,
                                                      std::string_view tape_text,
                                                      const std::function<bool()>& stop);

}  // namespace dunavrel_core
