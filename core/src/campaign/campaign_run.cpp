// A fresh campaign run and the lives a group starts with.
#include "core/src/campaign/campaign_run.hpp"

#include <algorithm>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

uint8_t base_lives(Difficulty difficulty) {
    const auto i = std::min<size_t>(static_cast<size_t>(difficulty), BASE_LIVES.size() - 1);
    return BASE_LIVES[i];
}

uint8_t group_lives(Difficulty difficulty, uint8_t people) {
    const uint32_t p = std::max<uint32_t>(people, 1);
    // A run may be asked for more people than a level seats; its lives stop at a byte's top.
    return saturating_cast<uint8_t>(base_lives(difficulty) + 2 * (p - 1));
}

CampaignRun new_campaign_run(const CampaignSource& campaign, Difficulty difficulty,
                             bool friendly_fire, uint8_t people) {
    CampaignRun run;
    run.difficulty = difficulty;
    run.friendly_fire = friendly_fire;
    run.people = people;
    run.lives = group_lives(difficulty, people);
    if (const MineMap* map = campaign.mine_map()) run.node = map->inicio;
    return run;
}

}  // namespace dunavrel_core
