// The run queries the campaign screens, the HUD and the results share, the level titles, the
// campaign's texts and the booking of the attempts left in the saves.
#include <algorithm>
#include <set>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;

// Compared both with last_boss_node, which holds a node id, and with a level's id, so the node and
// its level must share this id for the ending and the title to agree.
constexpr std::string_view FINAL_BOSS = "falso-coracao";
// A story the gold ending's path records; no node has this id.
constexpr std::string_view GOLD_ENDING_STORY = "final-ouro";

// The label of each objective kind, in the objective's variant order.
constexpr std::array<uint8_t, 9> OBJECTIVE_LABELS = {21, 22, 23, 43, 27, 28, 29, 30, 31};

// Languages 0 and 1 pick Portuguese and English; any other value falls to Spanish instead of
// failing.
std::string_view name_in(uint8_t lang, const core::Names& names) {
    if (lang == 0) return names.pt;
    if (lang == 1) return names.en;
    return names.es;
}

}  // namespace

// Returns a copy, so edits to the result do not reach the saves. None in online co-op, with no
// slot chosen or with an empty slot.
std::optional<core::CampaignRun> selected_slot_run(const Campaign& campaign) {
    if (campaign.online || !campaign.selected_slot) return std::nullopt;
    const uint8_t slot = *campaign.selected_slot;
    DUNAVREL_ENGINE_CHECK(slot < SAVE_SLOTS, "save slot {} above 2", slot);
    return campaign.saves.slots[slot];
}

// An online co-op without a state gives none rather than the local slot's run, so the two are not
// mixed.
std::optional<core::CampaignRun> active_campaign_run(const Campaign& campaign) {
    if (campaign.online) {
        if (!campaign.online->state) return std::nullopt;
        return campaign.online->state->run;
    }
    return selected_slot_run(campaign);
}

uint8_t race_unlocked_by_boss(std::string_view node_id) {
    if (node_id == "perfuratriz") return 1;
    if (node_id == "drusa" || node_id == "estopim") return 2;
    if (node_id == "mandibula" || node_id == "cupim-rei") return 3;
    return NO_RACE;
}

// Race 0 is playable even without a run. The set sorts the races and drops duplicates: with both
// "drusa" and "estopim" cleared the result is {0, 2}.
std::vector<uint8_t> campaign_playable_races(const Campaign& campaign) {
    std::set<uint8_t> races = {0};
    if (const auto run = active_campaign_run(campaign))
        for (const std::string& node : run->cleared)
            if (const uint8_t race = race_unlocked_by_boss(node); race != NO_RACE)
                races.insert(race);
    return {races.begin(), races.end()};
}

// Earned once the gold story is recorded as seen. Before that the Ouro ending counts too, except
// while the final boss is still the last boss beaten.
bool campaign_gold_ending_earned(const Campaign& campaign) {
    // The co-op's own record of a just-beaten final boss comes with the co-op.
    const bool final_boss_just_beaten = campaign.last_boss_node == FINAL_BOSS;
    const auto run = active_campaign_run(campaign);
    if (!run) return false;
    if (run->story_seen.contains(std::string(GOLD_ENDING_STORY))) return true;
    return run->endings.contains(core::Ending::Ouro) && !final_boss_just_beaten;
}

// The range test comes first because the slot indexes the array. A run with no ending yet has
// nothing to replay here, whatever it has cleared.
bool campaign_slot_has_playable_nodes(const Campaign& campaign, std::size_t slot) {
    if (slot >= SAVE_SLOTS || !campaign.saves.slots[slot]) return false;
    const core::MineMap* map = core::loaded_mine_map(*core::program_campaign());
    const core::CampaignRun& run = *campaign.saves.slots[slot];
    if (map == nullptr || run.endings.empty()) return false;
    return !core::cleared_level_nodes(*map, run).empty();
}

std::string format_campaign_level_title(uint8_t lang, const core::CampaignLevel& level,
                                        bool reveal) {
    // Without reveal the final boss goes by its disguise, so its real name stays out of the title.
    const std::string_view name = level.id == FINAL_BOSS && !reveal
                                      ? inputs::golden_heart_name(lang)
                                      : name_in(lang, level.nome);
    // The clamp keeps a kind beyond the table on the last label. Kind 0 reads text 21, kind 8
    // reads text 31.
    const std::size_t kind = std::min(level.objective.index(), OBJECTIVE_LABELS.size() - 1);
    const std::string_view label = campaign_text(lang, OBJECTIVE_LABELS[kind]);
    std::string out(label);
    out += '\n';
    out += name;
    return out;
}

std::string_view campaign_text(uint8_t lang, uint8_t index) {
    return inputs::campaign_text(lang, index);
}

void book_pending_attempts(dunavrel_engine::World& world) {
    DUNAVREL_ENGINE_CHECK(world.contains_resource<Campaign>(),
                          "the resource campaign::Campaign is missing");
    // Looks before asking for write access: with no attempt in any slot nothing changes and no
    // save is made.
    const Campaign& now = world.resource<Campaign>();
    if (std::none_of(now.saves.attempts.begin(), now.saves.attempts.end(),
                     [](const auto& a) { return a.has_value(); }))
        return;
    Campaign& c = *world.resource_mut<Campaign>();
    if (book_attempts(c.saves, c.selected_slot).depth_reset) c.depth_reset_notice = true;
    save_campaign(world);
}

}  // namespace dunavrel_client::campaign
