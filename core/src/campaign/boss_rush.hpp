// The boss rush: once a run has reached an ending, its beaten bosses fought again one after
// another with a copy of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

// A rush in progress; the client advances `times`, `next`, `ticks` and `continues`.
struct BossRush {
    CampaignRun run;                  // a copy of the run it was made from
    std::vector<std::string> bosses;  // boss node ids, in rush order
    std::vector<uint32_t> times;      // ticks taken by each boss beaten so far
    size_t next = 0;                  // the boss to fight next
    uint64_t ticks = 0;
    uint32_t continues = 0;
    uint8_t people = 1;
    uint8_t bots = 0;
    uint8_t lives = 0;  // for each fight
    friend bool operator==(const BossRush&, const BossRush&) = default;
};

// The run's cleared boss nodes, ordered by their depth's number, the depth's place in the list
// (a missing depth last), then the row and column of `em`; map order among equals.
[[nodiscard]] std::vector<std::string> cleared_level_nodes(const MineMap& map,
                                                           const CampaignRun& run);

// A rush of the run's beaten bosses for 1-4 people and the seats left as bots, with the lives
// of the run's difficulty; none before the first ending or with no boss beaten.
[[nodiscard]] std::optional<BossRush> new_rush_run(const CampaignRun& run, const MineMap& map,
                                                   uint8_t people, uint8_t bots);

// The next boss fight, with empty kits and the rush's lives and people; none once every boss
// has been fought.
[[nodiscard]] std::optional<GameState> start_rush_level(const CampaignHandle& campaign,
                                                        const BossRush& rush, uint64_t seed);

}  // namespace dunavrel_core
