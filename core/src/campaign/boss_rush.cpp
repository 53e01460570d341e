// The boss rush: the run's beaten bosses fought again one after another.
#include "core/src/campaign/boss_rush.hpp"

#include <algorithm>

#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_starts.hpp"

namespace dunavrel_core {

// Turns a finished run into a series of boss fights. new_rush_run fixes the boss list, seats and
// lives once, and start_rush_level builds the fight that `next` points at without advancing it, so
// the caller must move `next` on.
std::vector<std::string> cleared_level_nodes(const MineMap& map, const CampaignRun& run) {
    std::vector<const Node*> bosses;
    for (const Node& n : map.no) {
        if (n.chefe && run.cleared.contains(n.id)) bosses.push_back(&n);
    }
    // Sorts pointers into the map's own nodes, so only the ids are copied out.
    std::ranges::stable_sort(bosses, [&](const Node* a, const Node* b) {
        return cleared_node_order(map.profundidade, *a, *b);
    });
    std::vector<std::string> ids;
    ids.reserve(bosses.size());
    for (const Node* n : bosses) ids.push_back(n->id);
    return ids;
}

std::optional<BossRush> new_rush_run(const CampaignRun& run, const MineMap& map, uint8_t people,
                                     uint8_t bots) {
    if (run.endings.empty()) return std::nullopt;
    BossRush rush;
    rush.bosses = cleared_level_nodes(map, run);
    if (rush.bosses.empty()) return std::nullopt;
    rush.people = seated_players(people);
    // Needs the seated number of people from the line above, as do the lives: three people on
    // Normal get 3 + 2 x 2 = 7.
    rush.bots = seated_bots(bots, rush.people);
    rush.lives = group_lives(run.difficulty, rush.people);
    rush.run = run;
    return rush;
}

std::optional<GameState> start_rush_level(const CampaignHandle& campaign, const BossRush& rush,
                                          uint64_t seed) {
    if (rush.next >= rush.bosses.size()) return std::nullopt;
    // Changes go to a copy, so each fight starts from the same stored run.
    CampaignRun run = rush.run;
    run.kits = {};
    run.lives = rush.lives;
    run.people = rush.people;
    return start_node_level(campaign, run, rush.bosses[rush.next], rush.people, rush.bots, seed);
}

}  // namespace dunavrel_core
