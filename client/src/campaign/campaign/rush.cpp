// The Boss Rush: each boss started in turn with the rush's shared lives, each result booked into
// the rush, the options after a fight, continues, and the best time kept per rush key.
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;

// apply_campaign_result_choice switches on these values as plain numbers, so the two must change
// together.
constexpr uint8_t NEXT_BOSS = 0, GO_ON = 1, LEAVE_RUSH = 2, MINE_MAP = 3;

}  // namespace

// The boss count and the crew both separate records: 9 bosses with 2 people give "9c2p".
std::string rush_key(std::size_t bosses, uint8_t people) {
    return std::to_string(bosses) + "c" + std::to_string(people) + "p";
}

// Fewer ticks win. A tie keeps the old record together with its continues, and the continues never
// decide.
bool rush_record_update(std::map<std::string, RushRecord>& records, const std::string& key,
                        uint64_t ticks, uint32_t continues) {
    const auto found = records.find(key);
    if (found != records.end() && ticks >= found->second.ticks) return false;
    records[key] = RushRecord{ticks, continues};
    return true;
}

void start_campaign_rush(World& world) {
    DUNAVREL_ENGINE_CHECK(world.contains_resource<Campaign>(),
                          "the resource campaign::Campaign is missing");
    const Campaign& c = world.resource<Campaign>();
    // Covers a rush already finished, where next equals the number of bosses and would index past
    // the end.
    if (!c.rush || c.rush->next >= c.rush->bosses.size()) return;
    const core::BossRush& rush = *c.rush;
    const std::string node = rush.bosses[rush.next];
    const uint64_t seed = campaign_level_seed(world, static_cast<uint8_t>(rush.people + rush.bots));
    std::optional<core::GameState> game =
        core::start_rush_level(core::program_campaign(), rush, seed);
    if (!game) {
        inputs::log()->warn("chefe {} não existe", node);
        return;
    }
    if (core::env::read_env_var(inputs::environment(world), "KOVARN_CAMPAIGN_PILOT"))
        pilot_crew(*game);
    const bool had_match = world.contains_resource<session::Match>();
    inputs::install_match(world, std::move(*game), rush.people, true);
    auto after = world.resource_mut<Campaign>();
    after->current_node = node;
    after->level_booked = false;
    after->depth_reset_notice = false;
    // 2 means no result yet, so continue_campaign_after_result does not charge a continue for a
    // fight still open.
    after->rush_last_won = 2;
    if (had_match)
        inputs::start_fade(world);
    else
        inputs::request_state(world, common::AppState::InMatch);
}

void advance_campaign_rush(World& world, const core::LevelEnd& end) {
    Campaign& c = *world.resource_mut<Campaign>();
    c.rush_last_won = end.won ? 1 : 0;
    if (!c.rush) return;
    core::BossRush& rush = *c.rush;
    const std::string key = rush_key(rush.bosses.size(), rush.people);
    // Lost fights count towards the total but not towards the times per boss: a loss of 500 ticks
    // and then a win of 900 add 1400 here and store 900 below.
    rush.ticks += end.ticks;
    if (!end.won) return;
    rush.times.push_back(end.ticks);
    // The lives left by this fight are what the next boss starts with.
    rush.lives = end.lives;
    ++rush.next;
    if (rush.next < rush.bosses.size()) return;

    RushSummary summary;
    if (c.selected_slot) {
        DUNAVREL_ENGINE_CHECK(*c.selected_slot < SAVE_SLOTS, "save slot {} above 2",
                              *c.selected_slot);
        auto& records = c.saves.rush[*c.selected_slot];
        // The old record is copied before rush_record_update can overwrite it, so the summary can
        // show both. Without a slot no record is read or kept.
        if (const auto found = records.find(key); found != records.end()) {
            summary.had_record = true;
            summary.previous = found->second;
        }
        summary.new_record = rush_record_update(records, key, rush.ticks, rush.continues);
    }
    for (std::size_t i = 0; i < rush.bosses.size() && i < rush.times.size(); ++i)
        summary.bosses.emplace_back(rush.bosses[i], rush.times[i]);
    summary.ticks = rush.ticks;
    summary.continues = rush.continues;
    c.rush_summary = std::move(summary);
    save_campaign(world);
}

// A loss offers a continue or leaving. A win offers the next boss while one is left, and the map
// alone after the last; this relies on advance_campaign_rush having moved next already.
std::vector<uint8_t> campaign_result_choices(const Campaign& campaign, bool last_won) {
    if (!last_won || !campaign.rush) return {GO_ON, LEAVE_RUSH};
    if (campaign.rush->next < campaign.rush->bosses.size()) return {NEXT_BOSS, LEAVE_RUSH};
    return {MINE_MAP};
}

uint8_t rush_continue_lives(const core::BossRush& rush) {
    // The test keeps a crew of 0 from wrapping around. With 3 people and a base of 3 lives, the
    // result is 2 * 2 + 3 = 7.
    const uint32_t extra = rush.people > 1 ? rush.people - 1u : 0u;
    const uint32_t lives = 2u * extra + core::base_lives(rush.run.difficulty);
    return static_cast<uint8_t>(std::min<uint32_t>(lives, UINT8_MAX));
}

void spend_rush_continue(Campaign& campaign) {
    if (!campaign.rush) return;
    ++campaign.rush->continues;
    // Replaces the remaining lives rather than adding to them; the ticks and the beaten bosses
    // stay.
    campaign.rush->lives = rush_continue_lives(*campaign.rush);
}

}  // namespace dunavrel_client::campaign
