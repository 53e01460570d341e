// Booking finished levels and saved attempts into a campaign run, game overs, Samples,
// completion, medals, branch arenas and endings.
#include "core/src/campaign/run_progress.hpp"

#include <algorithm>
#include <string>

#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/maps/builtin.hpp"

namespace dunavrel_core {
namespace {

// Free game overs per depth on Hard; the next one sends the group back to the depth's entry.
constexpr uint8_t HARD_CONTINUES = 3;
// The branches a run records, by depth number.
constexpr uint8_t FIRST_BRANCH_DEPTH = 2;

// The bound is inclusive: a node asking for 5 Samples opens with exactly 5. A node without
// `amostras` asks for none.
bool samples_allow(const CampaignRun& run, const Node& node) {
    return !node.amostras || run_sample_count(run) >= *node.amostras;
}

void open_exits_b(CampaignRun& run, const Node& node) {
    for (const std::string& id : node.saidas.b) run.unlocked.insert(id);
}

}  // namespace

// The order matters: the medals are booked before the exits are considered, because the Sample
// count is taken from the medals.
void record_level_outcome(const CampaignSource& campaign, CampaignRun& run,
                          std::string_view node_id, const CampaignLevel& level,
                          const LevelEnd& summary) {
    run.ticks_played += summary.ticks;
    // A lost level adds its time and leaves the rest of the run as it was.
    if (!summary.won) return;
    const std::string id(node_id);
    run.cleared.insert(id);

    // Flags are only ever raised here, so a replay without the Sample or over the target time
    // keeps the medals won earlier.
    Medals& medals = run.medals[id];
    medals.cleared = true;
    if (summary.sample_taken != 0) medals.sample = true;
    if (level_target_met(level, summary.ticks)) medals.target = true;

    run.kits = summary.kits;
    run.lives = summary.lives;
    run.people = summary.level_players;

    const MineMap* map = loaded_mine_map(campaign);
    const Node* node = map ? node_by_id(*map, node_id) : nullptr;
    // What was booked above stands even when the map is not loaded or lacks the node; the steps
    // below need the node's data.
    if (!node) return;
    if (node->chefe) {
        const Depth* depth = node_depth(*map, *node);
        if (depth && is_branch_depth(*depth)) {
            // The key is the number alone, so beating the boss of "2b" after that of "2a" replaces
            // the entry under "2". run_branch_arenas reads it back by the same key.
            run.last_branch[std::to_string(leading_number(*depth))] = depth->id;
        }
    }
    if (const std::optional<Ending> ending = ending_by_name(*node)) run.endings.insert(*ending);
    // A Sample taken in this very level counts: with 5 asked for and 4 held before, taking the
    // fifth here opens the exits.
    if (summary.alt_exit_revealed != 0 && samples_allow(run, *node)) open_exits_b(run, *node);
}

// Finishing exactly on the target time still earns the medal. The product is taken in 64 bits to
// match `ticks`.
bool level_target_met(const CampaignLevel& level, uint64_t ticks) {
    return !level.boss && ticks <= uint64_t{level.alvo} * TICKS_PER_SECOND;
}

void unlock_node_exits(const CampaignSource& campaign, CampaignRun& run, std::string_view node_id) {
    const MineMap* map = loaded_mine_map(campaign);
    const Node* node = map ? node_by_id(*map, node_id) : nullptr;
    if (node && samples_allow(run, *node)) open_exits_b(run, *node);
}

uint8_t apply_level_result(const CampaignSource& campaign, CampaignRun& run,
                           const Attempt& attempt) {
    // Done before the loss is examined, so an exit revealed in a lost attempt still opens.
    if (attempt.alt_revealed) unlock_node_exits(campaign, run, attempt.node);
    if (attempt.lives == 0 || attempt.failed) {
        // Must precede the restart, which finds the depth to charge the game over to through
        // `run.node`. An attempt without a node leaves the run where it was.
        if (!attempt.node.empty()) run.node = attempt.node;
        return restart_campaign_run(campaign, run, attempt.people) ? 1 : 0;
    }
    run.ticks_played += attempt.ticks;
    run.lives = attempt.lives;
    run.people = attempt.people;
    run.kits = attempt.kits;
    return 2;
}

// Lives, people and kits are reset on every difficulty, and even when the run's node is not on the
// map; only the counting below is particular to Hard.
bool restart_campaign_run(const CampaignSource& campaign, CampaignRun& run, uint8_t people) {
    run.lives = group_lives(run.difficulty, people);
    run.people = people;
    run.kits = {};
    const MineMap* map = loaded_mine_map(campaign);
    const Node* node = map ? node_by_id(*map, run.node) : nullptr;
    if (!node || run.difficulty != Difficulty::Hard) return false;

    const std::string depth = node->profundidade;
    // A depth not seen before starts at 0. Three game overs raise the count to 3 and return false;
    // the fourth finds 3 and moves the run.
    uint8_t& used = run.continues_used[depth];
    if (used < HARD_CONTINUES) {
        ++used;
        return false;
    }
    // The depth gets its three free game overs again after the group is sent back.
    used = 0;
    const std::vector<const Node*> entries = depth_entry_nodes(*map, depth);
    // Entries come in map order, so the first listed wins. If each node of the depth is led to by
    // another of the same depth there is no entry, and the run keeps its node.
    if (!entries.empty()) run.node = entries.front()->id;
    return true;
}

// Counted afresh from the medals at each call, so there is no separate total to keep in step. The
// cap comes before the narrowing, which would otherwise wrap.
uint16_t run_sample_count(const CampaignRun& run) {
    const auto n = std::ranges::count_if(run.medals, [](const auto& m) { return m.second.sample; });
    return static_cast<uint16_t>(std::min<std::ptrdiff_t>(n, UINT16_MAX));
}

uint16_t samples_required(const MineMap& map) {
    uint16_t most = 0;
    for (const Node& n : map.no) most = std::max(most, n.amostras.value_or(0));
    return most;
}

// The two endings keep `possible` at 2 or more, so an empty map does not divide by zero. With one
// plain and one boss node there are 2 + 3 + 2 = 7 points; all three plain medals and the boss
// cleared give 4, so 400 / 7 = 57.
uint32_t run_completion_percent(const CampaignRun& run, const MineMap& map) {
    uint64_t points = 0;
    if (run.endings.contains(Ending::Ouro)) ++points;
    if (run.endings.contains(Ending::Verdadeiro)) ++points;
    uint64_t possible = 2;
    for (const Node& n : map.no) {
        const bool plain = !n.chefe;
        possible += plain ? 3 : 2;
        const auto m = run.medals.find(n.id);
        // The node's points are already in `possible`, so an unplayed node lowers the percentage.
        if (m == run.medals.end()) continue;
        points += (m->second.cleared ? 1 : 0) + (m->second.sample ? 1 : 0);
        // A target medal stored on a boss node is ignored, which keeps the result from passing
        // 100.
        if (m->second.target && plain) ++points;
    }
    return static_cast<uint32_t>(points * 100 / possible);
}

void set_run_medals(CampaignRun& run, std::string_view node_id, const Medals& medals) {
    run.medals[std::string(node_id)] = medals;
}

std::array<ArenaIndex, 4> run_branch_arenas(const CampaignSource& campaign,
                                            const CampaignRun& run) {
    std::array<ArenaIndex, 4> out{};
    const MineMap* map = loaded_mine_map(campaign);
    if (!map) return out;
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string number = std::to_string(FIRST_BRANCH_DEPTH + i);
        const auto taken = run.last_branch.find(number);
        // The bare number serves as the depth id when no branch is recorded: with "3b" under "3"
        // the lookup is for "3b", otherwise for "3".
        const Depth* depth =
            depth_by_id(*map, taken != run.last_branch.end() ? taken->second : number);
        if (!depth || !depth->regiao) continue;
        out[i] = builtin_map_by_name(*depth->regiao).value_or(ArenaIndex::Galeria);
    }
    return out;
}

std::optional<Ending> ending_by_name(const Node& node) {
    if (node.fim == "ouro") return Ending::Ouro;
    if (node.fim == "verdadeiro") return Ending::Verdadeiro;
    return std::nullopt;
}

}  // namespace dunavrel_core
