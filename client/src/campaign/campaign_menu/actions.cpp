// The actions every press of the saved-games, new-game, run and journal pages ends in: each
// changes the campaign, the view or the application state and plays its sound (17 a change,
// 18 a confirmation, 19 back or refused).
#include <algorithm>

#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_menu/inputs.hpp"
#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using inputs::SOUND_BACK;
using inputs::SOUND_CHANGE;
using inputs::SOUND_CONFIRM;

// Gives a plain reference, so a caller can change several fields of the campaign in turn. The
// change reaches disk only where the caller then calls save_campaign.
campaign::Campaign& session(engine::World& world) {
    return *world.resource_mut<campaign::Campaign>();
}
// Every write of the view goes through this, which marks it changed.
engine::Mut<MenuView> view(engine::World& world) {
    return world.resource_mut<MenuView>();
}

bool in_coop(engine::World& world) {
    return world.resource<campaign::Campaign>().online.has_value();
}

}  // namespace

// Reaching the map's own requirement wins over the fixed steps, even when it is the lower number:
// with 8 required, 12 samples give 8, not 10. With 30 required, 25 samples give 20.
uint16_t samples_milestone(const core::CampaignRun& run, const core::MineMap& map) {
    const uint16_t have = core::run_sample_count(run);
    const uint16_t need = core::samples_required(map);
    const bool any = std::any_of(map.no.begin(), map.no.end(),
                                 [](const core::Node& n) { return n.amostras.has_value(); });
    // A map where no node has samples, or a requirement of 0, falls through to the fixed steps, so
    // 0 never counts as a completed requirement.
    if (any && need >= 1 && have >= need) return need;
    if (have >= 20) return 20;
    if (have >= 10) return 10;
    return 0;
}

void open_campaign_slot(engine::World& world, uint8_t row) {
    inputs::play_sfx(world, SOUND_CONFIRM);
    // The rows past the save slots stand for the community challenges, so row must not index the
    // slots before this check.
    if (row >= campaign::SAVE_SLOTS) {
        if (!inputs::editor_present(world)) {
            // Without the editor the community browser has nowhere to open.
            inputs::play_sfx(world, SOUND_BACK);
            inputs::log()->info("desafios da comunidade: o editor de mapas ainda não está aqui");
            return;
        }
        inputs::enter_editor(world);
        return;
    }
    // An empty slot only opens the new-game page. The slot travels in the page's argument, and
    // selected_slot stays as it was until start_new_campaign sets it.
    if (!session(world).saves.slots[row]) {
        auto v = view(world);
        v->page = MenuPage::new_game(row);
        v->row = 0;
        return;
    }
    // The selection is written before the active run is fetched, so that the node and milestone
    // below belong to the save just opened.
    session(world).selected_slot = row;
    const auto run = campaign::active_campaign_run(world.resource<campaign::Campaign>());
    const core::MineMap* map = inputs::campaign_map();
    const uint16_t milestone = run && map != nullptr ? samples_milestone(*run, *map) : 0;
    auto v = view(world);
    v->page = MenuPage::of(PageTag::Run);
    v->node = run ? core::suggested_node(*core::program_campaign(), *run) : std::string{};
    v->focus = 0;
    v->crew_card.line_kind = NO_CARD;
    v->milestones[row] = milestone;
}

// Deleting takes two presses on the same slot: the first stores it in pending_delete, the second
// erases it. Pressing Delete on slot 0 and then on slot 1 erases nothing; it moves the pending
// mark to slot 1.
void delete_campaign_slot(engine::World& world, uint8_t slot) {
    DUNAVREL_ENGINE_CHECK(slot < campaign::SAVE_SLOTS, "save slot {} out of range", slot);
    auto& c = session(world);
    if (!c.saves.slots[slot]) return;
    if (world.resource<MenuView>().pending_delete != slot) {
        view(world)->pending_delete = slot;
        inputs::play_sfx(world, SOUND_CONFIRM);
        return;
    }
    // All of the slot's data goes together. start_new_campaign resets just the run and the race,
    // so attempts or rush entries left here would pass to the next run in this slot.
    c.saves.slots[slot].reset();
    c.saves.attempts[slot].reset();
    c.saves.rush[slot].clear();
    c.saves.party_race[slot] = 0;
    // A selection of the erased slot would point at an empty save; a selection of another slot is
    // kept.
    if (c.selected_slot == slot) c.selected_slot.reset();
    campaign::save_campaign(world);
    auto v = view(world);
    v->pending_delete.reset();
    v->delete_focused = false;
    inputs::play_sfx(world, SOUND_CONFIRM);
}

// Replaces whatever run the slot holds without asking; open_campaign_slot leads to the new-game
// page just for empty slots.
void start_new_campaign(engine::World& world, uint8_t slot) {
    DUNAVREL_ENGINE_CHECK(slot < campaign::SAVE_SLOTS, "save slot {} out of range", slot);
    const MenuView& now = world.resource<MenuView>();
    // pick_campaign_difficulty stores its argument unchecked, so the value is capped here before
    // the cast: 7 would become 2, Hard.
    const auto difficulty = static_cast<core::Difficulty>(std::min<uint8_t>(now.difficulty, 2));
    const bool friendly_fire = now.friendly_fire;
    auto& c = session(world);
    c.saves.slots[slot] =
        core::new_campaign_run(*core::program_campaign(), difficulty, friendly_fire, c.people);
    c.saves.party_race[slot] = 0;
    c.selected_slot = slot;
    campaign::save_campaign(world);
    const auto run = campaign::active_campaign_run(world.resource<campaign::Campaign>());
    {
        // The inner block ends this handle before the calls below take the world again to play the
        // sound and open the story.
        auto v = view(world);
        v->page = MenuPage::of(PageTag::Run);
        v->node = run ? run->node : std::string{};
        v->focus = 0;
        v->crew_card.line_kind = NO_CARD;
        v->milestones[slot] = 0;
    }
    inputs::play_sfx(world, SOUND_CONFIRM);
    const core::MineMap* map = inputs::campaign_map();
    // The campaign is already created, saved and on screen here, so a missing map costs only the
    // opening story.
    if (map == nullptr || !run) return;
    // The story is recorded as seen and nothing follows it. The result is dropped because the run
    // page is already set if the story does not open.
    if (const core::Story* story = core::first_unseen_story(*run, *map, core::NovoJogo{}))
        (void)inputs::advance_campaign_story(world,
                                             {story->id, {StoryFollowUp::Close, {}, 0}, true});
}

void pick_campaign_difficulty(engine::World& world, uint8_t difficulty) {
    auto v = view(world);
    // Row 0 is the difficulty line and row 1 friendly fire, so changing either also moves the
    // cursor to its line.
    v->difficulty = difficulty;
    v->row = 0;
}

void toggle_friendly_fire(engine::World& world) {
    auto v = view(world);
    v->row = 1;
    v->friendly_fire = !v->friendly_fire;
}

void leave_new_game_page(engine::World& world) {
    auto v = view(world);
    v->page = MenuPage::saved_games();
    v->row = 0;
    v->delete_focused = false;
    v->bosses_focused = false;
}

void leave_campaign_menu(engine::World& world) {
    inputs::request_state(world, common::AppState::Menu);
    inputs::play_sfx(world, SOUND_BACK);
}

void confirm_slot_row(engine::World& world, uint8_t row, bool delete_focused, bool bosses_focused) {
    // Delete wins when both focus flags are set. On a row past the slots the delete flag is
    // ignored, so with no boss focus the press opens the community challenges.
    if (delete_focused && row < campaign::SAVE_SLOTS)
        delete_campaign_slot(world, row);
    else if (bosses_focused)
        campaign_menu_rush_action(world, row);
    else
        open_campaign_slot(world, row);
}

// ---- The run page and the journal ------------------------------------------------------------

void cycle_campaign_people(engine::World& world, int32_t step) {
    if (inputs::touch_layout(world) || in_coop(world)) return;
    auto& c = session(world);
    // Keeps people within 1 to 4, wrapping both ways: 4 with step 1 gives (4 & 3) + 1 = 1, and 1
    // with step -1 gives (-1 & 3) + 1 = 4.
    c.people = static_cast<uint8_t>(((c.people - 1 + step) & 3) + 1);
    // People and bots together may not exceed four: going from 2 to 3 people with 2 bots leaves 1
    // bot.
    c.bots = std::min<uint8_t>(c.bots, static_cast<uint8_t>(4 - c.people));
    inputs::play_sfx(world, SOUND_CHANGE);
}

void cycle_campaign_bots(engine::World& world, int32_t step) {
    const auto wrap = [](int32_t value, int32_t count) {
        // The remainder of a negative number is negative or zero in C++, so count is added and the
        // remainder taken again: -1 with count 4 gives 3.
        return static_cast<uint8_t>(((value % count) + count) % count);
    };
    auto& c = session(world);
    if (!c.online) {
        // The choices run from 0 to 4 - people bots. With 2 people there are three, so 2 bots and
        // step 1 wrap to 0; with 4 people the result is always 0.
        const int32_t count = 5 - c.people;
        c.bots = wrap(c.bots + step, count);
        inputs::play_sfx(world, SOUND_CHANGE);
        return;
    }
    if (!inputs::link_state(world).host) return;
    // With five or more people the count stays at 1, which keeps wrap from dividing by zero.
    const int32_t count = c.people < 5 ? 5 - c.people : 1;
    // The value is unsigned, so a step back goes out as the equal step forward: -1 among 3 choices
    // is sent as 2. c.bots is not written here.
    inputs::coop_action(world, CoopAction::SendBotCount, wrap(step, count));
    inputs::play_sfx(world, SOUND_CHANGE);
}

void campaign_menu_pick_race(engine::World& world, int32_t step) {
    auto& c = session(world);
    if (c.online || !c.selected_slot) return;
    const std::vector<uint8_t> races = campaign::campaign_playable_races(c);
    // With fewer than two races there is nothing to change to; this also keeps n from being zero
    // in the remainder below.
    if (races.size() < 2) return;
    const uint8_t slot = *c.selected_slot;
    const auto at = std::find(races.begin(), races.end(), c.saves.party_race[slot]);
    // A stored race that is not in the list counts as the first one, so step 1 then picks the
    // second. Steps wrap both ways: from index 0 of 3, -1 gives 2.
    const auto i = static_cast<int32_t>(at != races.end() ? at - races.begin() : 0);
    const auto n = static_cast<int32_t>(races.size());
    const uint8_t race = races[static_cast<std::size_t>((((i + step) % n) + n) % n)];
    c.saves.party_race[slot] = race;
    campaign::save_campaign(world);
    inputs::play_sfx(world, SOUND_CHANGE);
    inputs::play_voice(world, race, 4);
}

void campaign_menu_rush_action(engine::World& world, uint8_t slot) {
    const campaign::Campaign& c = world.resource<campaign::Campaign>();
    // The range test comes first, so the slot is never looked up for a row past the saves.
    if (slot >= campaign::SAVE_SLOTS || !campaign::campaign_slot_has_playable_nodes(c, slot))
        return inputs::play_sfx(world, SOUND_BACK);
    const core::MineMap* map = inputs::campaign_map();
    if (map == nullptr) return inputs::play_sfx(world, SOUND_BACK);
    // The rush is built in a local before the campaign is written, so a refusal below leaves the
    // selection and any earlier rush untouched.
    auto rush = core::new_rush_run(*c.saves.slots[slot], *map, c.people, c.bots);
    if (!rush || c.online) return inputs::play_sfx(world, SOUND_BACK);
    auto& s = session(world);
    s.selected_slot = slot;
    s.rush = std::move(*rush);
    s.rush_summary.reset();
    inputs::play_sfx(world, SOUND_CONFIRM);
    campaign::start_campaign_rush(world);
}

void campaign_menu_go_down(engine::World& world) {
    // A copy, because the calls below take the world mutably and may change the view the name came
    // from.
    const std::string node = world.resource<MenuView>().node;
    const core::MineMap* map = inputs::campaign_map();
    if (map == nullptr) return;
    const auto run = campaign::active_campaign_run(world.resource<campaign::Campaign>());
    if (!run || !core::node_is_open(*core::program_campaign(), *run, *map, node))
        return inputs::play_sfx(world, SOUND_BACK);
    if (in_coop(world)) {
        if (!inputs::link_state(world).host) return;
        // Online, the host only sends the pick; the level is not started in this function.
        inputs::coop_action(world, CoopAction::SendCampaignPick, 0, node);
        return inputs::play_sfx(world, SOUND_CONFIRM);
    }
    if (const core::Node* record = core::node_by_id(*map, node)) {
        const core::Story* story =
            core::first_unseen_story(*run, *map, core::Entrar{record->profundidade});
        // An unseen story for this depth plays first and carries the node in its follow-up, so the
        // level starts when the story ends. If the story does not open, the level starts directly
        // below.
        if (story != nullptr && inputs::advance_campaign_story(
                                    world, {story->id, {StoryFollowUp::StartNode, node, 0}, true}))
            return;
    }
    if (!campaign::start_campaign_run(world, node)) inputs::play_sfx(world, SOUND_BACK);
}

void pick_campaign_node(engine::World& world, const std::string& node) {
    const bool coop = in_coop(world);
    if (coop && !inputs::link_state(world).host) return;
    // The first press on a node selects it; a press on the node already selected enters it. In
    // co-op, guests are turned away before either.
    if (world.resource<MenuView>().node == node) return campaign_menu_go_down(world);
    {
        auto v = view(world);
        v->node = node;
        v->focus = 0;
    }
    inputs::play_sfx(world, SOUND_CHANGE);
    if (coop) inputs::coop_action(world, CoopAction::SendCampaignSelection, 0, node);
}

bool story_unlocked(engine::World& world, const core::CampaignRun& run, std::string_view id) {
    return run.story_seen.contains(std::string(id)) || inputs::story_all(world);
}

void open_mine_journal(engine::World& world) {
    const campaign::Campaign& c = world.resource<campaign::Campaign>();
    if (c.online || !c.selected_slot || !c.saves.slots[*c.selected_slot]) return;
    // Copied because story_unlocked needs the world mutably while the run is still in use.
    const core::CampaignRun run = *c.saves.slots[*c.selected_slot];
    uint32_t entry = 0;
    if (const core::MineMap* map = inputs::campaign_map()) {
        // The cursor starts at the first unlocked story: if entries 0 and 1 are locked and 2 is
        // seen, it starts at 2. With none unlocked it stays at 0.
        for (std::size_t i = 0; i < map->historia.size(); ++i) {
            if (story_unlocked(world, run, map->historia[i].id)) {
                entry = static_cast<uint32_t>(i);
                break;
            }
        }
    }
    auto v = view(world);
    v->page = MenuPage::of(PageTag::Journal);
    v->row = entry;
    v->crew_card.line_kind = NO_CARD;
    inputs::play_sfx(world, SOUND_CONFIRM);
}

void replay_journal_story(engine::World& world, uint32_t entry) {
    const core::MineMap* map = inputs::campaign_map();
    if (map == nullptr || entry >= map->historia.size()) return;
    const auto run = campaign::active_campaign_run(world.resource<campaign::Campaign>());
    const std::string id = map->historia[entry].id;
    if (!run || !story_unlocked(world, *run, id)) return inputs::play_sfx(world, SOUND_BACK);
    // A replay returns to the journal and is not recorded as seen, so a story open only through
    // story_all does not enter the save.
    if (!inputs::advance_campaign_story(world, {id, {StoryFollowUp::Journal, {}, 0}, false}))
        inputs::play_sfx(world, SOUND_BACK);
}

void journal_cursor_back(engine::World& world) {
    const uint32_t row = world.resource<MenuView>().row;
    // Moves back three entries and stops at 0 before the unsigned subtraction could wrap: 7 goes
    // to 4, 2 goes to 0.
    const uint32_t to = row < 3 ? 0 : row - 3;
    // An unmoved cursor returns before the view is touched, since any write would rebuild the
    // screen.
    if (to == row) return;
    view(world)->row = to;
    inputs::play_sfx(world, SOUND_CHANGE);
}

void journal_cursor_forward(engine::World& world, uint32_t count) {
    const uint32_t row = world.resource<MenuView>().row;
    const uint32_t last = count == 0 ? 0 : count - 1;
    // Stops at the last entry: with 7 entries, row 5 goes to 6, not 8. An empty journal has 0 as
    // its last row.
    const uint32_t to = std::min(row + 3, last);
    if (to == row) return;
    view(world)->row = to;
    inputs::play_sfx(world, SOUND_CHANGE);
}

void leave_mine_journal(engine::World& world) {
    auto v = view(world);
    v->page = MenuPage::of(PageTag::Run);
    v->focus = 0;
    inputs::play_sfx(world, SOUND_BACK);
}

// Offline, one press returns to the saves and drops the selection. In co-op the first press only
// moves the focus to button 9, and a press with the focus already there leaves the room.
void leave_run_page(engine::World& world) {
    if (!in_coop(world)) {
        session(world).selected_slot.reset();
        auto v = view(world);
        v->page = MenuPage::saved_games();
        v->row = 0;
        v->delete_focused = false;
        v->bosses_focused = false;
        v->focus = 0;
        inputs::play_sfx(world, SOUND_BACK);
        return;
    }
    if (world.resource<MenuView>().focus != 9) {
        view(world)->focus = 9;
        return inputs::play_sfx(world, SOUND_CHANGE);
    }
    inputs::coop_action(world, CoopAction::LeaveCoopRoom);
    inputs::play_sfx(world, SOUND_BACK);
}

void queue_cursor_sound(engine::Commands commands) {
    // Playing a sound needs the whole world, so callers holding just a command queue defer it to
    // when the commands apply.
    commands.add([](engine::World& world) { inputs::play_sfx(world, SOUND_CHANGE); });
}

}  // namespace dunavrel_client::campaign_menu
