// On entering the campaign map: the pending attempts booked, the view put at its start, and at
// most one notice: the story after a beaten boss, else the crew's line about it, else a Samples
// milestone of the slot.
#include <algorithm>

#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_menu/inputs.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using CT = texts::CampaignMenuText;

// The line of a milestone: all the Samples the map asks for, else 20, else 10.
CrewLine milestone_line(bool complete, uint16_t milestone, float since) {
    struct Speaker {
        const char* id;
        CT name;
        CT text;
        uint8_t kind;
    };
    // Completion is tested first, so a map that asks for exactly 20 Samples gets the line for all
    // of them. Anything below 20 falls to the last speaker, even 0; the caller keeps 0 out by
    // asking for a line when the milestone has risen.
    const Speaker s = complete          ? Speaker{"humano", CT::SpeakerMiner, CT::MilestoneAll, 3}
                      : milestone >= 20 ? Speaker{"anao", CT::SpeakerDwarf, CT::Milestone20, 4}
                                        : Speaker{"goblin", CT::SpeakerGoblin, CT::Milestone10, 4};
    CrewLine line;
    line.speaker = s.id;
    // All three languages are filled in, so the line does not depend on the language in use when
    // it was raised.
    for (uint8_t lang = 0; lang < 3; ++lang) {
        line.name[lang] = std::string(inputs::text(lang, s.name));
        line.text[lang] = std::string(inputs::text(lang, s.text));
    }
    line.since = since;
    line.line_kind = s.kind;
    return line;
}

template <class F>
void queue(engine::Commands commands, F f) {
    queue_action(commands, std::move(f));
}

}  // namespace

void campaign_menu_notices(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Comes before the run is copied below, because a copy taken earlier would miss whatever this
    // changes in the saves.
    campaign::book_pending_attempts(world);
    auto commands = ctx.commands();
    auto c = world.resource_mut<campaign::Campaign>();
    auto v = world.resource_mut<MenuView>();
    v->story.reset();
    v->crew_card = CrewLine{};
    v->row = 0;
    v->focus = 0;
    // An online campaign stops here: it gets no suggested node and no notice, and the last boss
    // and the stored milestones stay as they were.
    if (c->online) {
        v->page = MenuPage::saved_games();
        queue(commands,
              [](engine::World& w) { inputs::coop_action(w, CoopAction::ApplyOnlineStoryEvent); });
        return;
    }
    const std::optional<uint8_t> slot = c->selected_slot;
    // A copy of the slot's run, empty both when no slot is selected and when the selected slot
    // holds nothing. A run therefore implies a slot, which is what lets the milestone code below
    // dereference it.
    const std::optional<core::CampaignRun> run =
        slot && c->saves.slots[*slot] ? c->saves.slots[*slot] : std::nullopt;
    if (run) {
        v->page = MenuPage::of(PageTag::Run);
        v->node = core::suggested_node(*core::program_campaign(), *run);
    } else {
        v->page = MenuPage::saved_games();
    }
    v->pending_delete.reset();
    v->delete_focused = false;
    v->bosses_focused = false;
    c->rush.reset();
    c->rush_summary.reset();
    c->rush_last_won = 2;
    // Taking the boss out of the campaign keeps its notice from being raised again on the next
    // entry. This happens before the early return, so the boss is dropped even when there is no
    // run or map.
    const std::optional<std::string> boss = std::exchange(c->last_boss_node, std::nullopt);
    const core::MineMap* map = inputs::campaign_map();
    if (!run || map == nullptr) return;
    const float now = inputs::real_secs(world);
    // Set by either boss notice, and read by the milestone test so that two notices do not open at
    // once.
    bool raised = false;
    if (boss) {
        if (const core::Story* story = core::story_after_node(*run, *map, *boss)) {
            // The story closes back to the menu unless the boss's node names an ending; then the
            // credits follow, with that ending's number.
            FollowUp follow{StoryFollowUp::Close, {}, 0};
            const core::Node* node = core::node_by_id(*map, *boss);
            if (node != nullptr) {
                if (const auto ending = core::ending_by_name(*node))
                    follow = {StoryFollowUp::Credits, {}, static_cast<uint8_t>(*ending)};
            }
            queue(commands, [request = StoryRequest{story->id, follow, true}](engine::World& w) {
                (void)inputs::advance_campaign_story(w, request);
            });
            raised = true;
        } else if (auto line = inputs::post_boss_line(world, *boss, now)) {
            queue(commands, [line = *line](engine::World& w) { inputs::show_story_page(w, line); });
            raised = true;
        }
    }
    const uint16_t milestone = samples_milestone(*run, *map);
    // The new value is stored even if a boss notice has taken the turn, so that milestone is not
    // announced later. Going from 10 to 20 raises a line, staying at 20 does not, and a drop
    // lowers the stored value silently.
    const uint16_t old = std::exchange(v->milestones[*slot], milestone);
    if (milestone > old && !raised) {
        const uint16_t need = core::samples_required(*map);
        // Every condition must hold. A map that asks for no Samples, or has no node with any, does
        // not count as complete, and the run's own count is checked besides the milestone.
        const bool complete =
            need >= 1 && milestone == need && core::run_sample_count(*run) >= need &&
            std::any_of(map->no.begin(), map->no.end(),
                        [](const core::Node& n) { return n.amostras.has_value(); });
        queue(commands, [line = milestone_line(complete, milestone, now)](engine::World& w) {
            inputs::show_story_page(w, line);
        });
    }
}

}  // namespace dunavrel_client::campaign_menu
