// The co-op's World actions and its reactions to the game server: hosting, the room's views,
// the campaign states with their credit to the player's own saves, the level medals, the
// errors, following the group's step on screen and ending the co-op.
#include <algorithm>
#include <utility>

#include "client/src/online/campaign_online/campaign_online.hpp"
#include "client/src/online/campaign_online/inputs.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::campaign_online {

namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign::Campaign;
using campaign::OnlineCoop;
using campaign_menu::MenuPage;
using campaign_menu::PageTag;
using common::AppState;
using dunavrel_protocol::ClientMsg;
using engine::World;

// The story pages' follow-up as the stage's nested value gives it: a level to start, the
// credits of an ending, or back to the map.
campaign_menu::FollowUp story_follow_up(const dunavrel_protocol::StageResult& result) {
    // A kind this client does not list falls to the default, so an unfamiliar number leads back to
    // the map instead of failing.
    switch (result.kind) {
        case 1:
            return {campaign_menu::StoryFollowUp::StartNode, result.text, 0};
        case 2:
            return {campaign_menu::StoryFollowUp::Credits, {}, result.choice};
        default:
            return {};
    }
}

// The lowest filled slot wins: with saves in 1 and 2 the result is 1. An empty result means there
// is no save at all, which coop_campaign_state tests for and other callers replace with slot 0.
std::optional<uint8_t> first_save(const Campaign& c) {
    for (uint8_t k = 0; k < campaign::SAVE_SLOTS; ++k)
        if (c.saves.slots[k]) return k;
    return std::nullopt;
}

// The group's difficulty and friendly fire: the held state's, else Normal and off.
std::pair<core::Difficulty, bool> group_rules(const OnlineCoop& coop) {
    // Medals or a slot choice can need these rules for a new save before a state has arrived,
    // hence the fallback.
    if (!coop.state) return {core::Difficulty::Normal, false};
    return {coop.state->run.difficulty, coop.state->run.friendly_fire};
}

// The first node of the state that the local campaign does not know, if any.
std::optional<std::string> unknown_node(const ServerMsg::CampaignState& state) {
    const core::CampaignRun& run = state.run;
    // An empty id passes, as a state may name no node at that place. When the local catalog has no
    // map, known_node is false for every id, so the first non-empty one is returned.
    const auto check = [](const std::string& id) { return !id.empty() && !inputs::known_node(id); };
    if (check(run.node)) return run.node;
    if (check(state.node)) return state.node;
    for (const std::string& id : run.cleared)
        if (check(id)) return id;
    for (const std::string& id : run.unlocked)
        if (check(id)) return id;
    for (const auto& [id, medals] : run.medals)
        if (check(id)) return id;
    return std::nullopt;
}

// This client's levels are not the server's: out of the room, nothing copied into a save.
void refuse_other_levels(World& world) {
    // coop_campaign_state can come here before it has checked that a co-op is running;
    // end_online_campaign then finds no record and returns without touching the crew or the page.
    inputs::log()->warn(OTHER_LEVELS_LOG);
    inputs::session(world).online_notice = NOTICE_OTHER_LEVELS;
    dunavrel_protocol::ServerError mismatch{};
    mismatch.kind = dunavrel_protocol::ServerErrorKind::VersionMismatch;
    mismatch.server = MISMATCH_SERVER;
    inputs::net_of(world).last_error =
        dunavrel_protocol::DisconnectReason{dunavrel_protocol::DisconnectKind::Server, mismatch};
    inputs::leave_room(world);
    inputs::drop_online_sync(world);
    end_online_campaign(world);
    inputs::play_back(world);
}

}  // namespace

StepKind step_kind(const ServerMsg::CampaignState& state) {
    // Kinds above 4 are folded into 4, so a 7 from the server is handled as kind 4 and the
    // switches on StepKind get a value from 0 to 4.
    return static_cast<StepKind>(std::min<uint8_t>(state.stage.kind, 4));
}

uint8_t room_people(size_t members) {
    // The clamp runs on the wide type, before the cast: 0 members give 1 and 257 give 4, where
    // casting first would turn 257 into 1.
    return static_cast<uint8_t>(std::clamp<size_t>(members, 1, 4));
}

bool is_room_host(const World& world) {
    // Without a room the answer is false, so the host's sends below do nothing for a guest and
    // outside a room alike.
    const auto& room = inputs::room(world);
    return room && room->you == room->host;
}

// ---- actions ----------------------------------------------------------------------------------

void host_online_campaign(World& world) {
    const Campaign& c = inputs::session_read(world);
    if (!c.selected_slot) return;
    const std::optional<core::CampaignRun> run = campaign::active_campaign_run(c);
    if (!run) return;
    inputs::connect_to_server(world);
    // An open link here may still be connecting. This branch covers a link that could not be
    // started at all; one that fails later is reported by coop_link_error, which finds the pending
    // slot set below.
    if (!inputs::link_open(world)) {
        inputs::session(world).online_notice = NOTICE_NO_CONNECTION;
        return;
    }
    if (inputs::room(world)) inputs::leave_room(world);
    {
        // The pending slot marks a hosting under way and is set before the request goes out. The
        // server's answer consumes it: coop_room_view makes it the home slot, while
        // note_coop_hosting_error and coop_link_error clear it and leave a notice.
        Campaign& m = inputs::session(world);
        m.pending_online = m.selected_slot;
        m.online_notice = NO_NOTICE;
    }
    dunavrel_protocol::RoomSettings settings;
    settings.mode = core::Mode::Campaign;
    settings.campaign = *run;
    inputs::send(world,
                 {ClientMsg::CreateRoom{dunavrel_protocol::sanitize_room_settings(settings)}});
    inputs::play_confirm(world);
}

void note_coop_hosting_error(World& world, uint16_t code) {
    Campaign& c = inputs::session(world);
    // The exchange tests and clears in one step, so an error that comes with no hosting under way
    // leaves the notice alone. The optional is tested, not its number, so hosting from slot 0
    // counts too.
    if (!std::exchange(c.pending_online, std::nullopt)) return;
    c.online_notice = code == ERROR_CAMPAIGN_OFF ? NOTICE_CAMPAIGN_OFF : NOTICE_SAVE_REFUSED;
}

void send_campaign_selection(World& world, std::string_view node) {
    if (is_room_host(world)) inputs::send(world, {ClientMsg::CampaignSelect{std::string(node)}});
}

void send_campaign_pick(World& world, std::string_view node) {
    if (is_room_host(world)) inputs::send(world, {ClientMsg::CampaignGoDown{std::string(node)}});
}

void send_campaign_bots(World& world, uint8_t bots) {
    if (is_room_host(world)) inputs::send(world, {ClientMsg::CampaignRequest{bots}});
}

void send_campaign_online_msg(World& world, uint8_t code) {
    // Guests may answer as well, so there is no host check here. The held state's counter ties the
    // answer to the step it was given for, and without a state there is no counter to send.
    const Campaign& c = inputs::session_read(world);
    if (!c.online || !c.online->state) return;
    inputs::send(world, {ClientMsg::CampaignStep{c.online->state->counter, code}});
}

void choose_credit_slot(World& world, uint8_t slot) {
    {
        Campaign& c = inputs::session(world);
        if (!c.online) return;
        // The slot indexes the saves directly below, so it must be in range; run_coop_action
        // already caps the menu's value at 2.
        DUNAVREL_ENGINE_CHECK(slot < campaign::SAVE_SLOTS, "save slot {} above 2", slot);
        const auto [difficulty, friendly_fire] = group_rules(*c.online);
        c.online->credit_slot = slot;
        // This must be cleared before apply_online_story_event at the end, which would otherwise
        // stay on the credit choice page and hold back the group's step.
        c.online->credit_choice_pending = false;
        // A filled slot keeps its run and just becomes the one that receives medals. An empty one
        // starts a new run under the group's rules, saved at once.
        if (!c.saves.slots[slot]) {
            c.saves.slots[slot] = inputs::new_run(difficulty, friendly_fire);
            inputs::save_campaign(world);
        }
    }
    inputs::play_confirm(world);
    apply_online_story_event(world);
}

void end_online_campaign(World& world) {
    std::optional<OnlineCoop> coop;
    {
        Campaign& c = inputs::session(world);
        // Moving the record out first makes a second call return at the next check, so the co-op
        // can be ended both by a leaving hook and by the caller that follows it.
        coop = std::exchange(c.online, std::nullopt);
        if (!coop) return;
        c.people = std::clamp<uint8_t>(coop->saved_people, 1, 4);
        c.bots = coop->saved_bots;
    }
    // Saved after the crew counts are put back, so the group's size cannot be what gets written.
    inputs::save_campaign(world);
    inputs::session(world).selected_slot = coop->home_slot;
    const std::optional<AppState> state = inputs::app_state(world);
    // A player who joined without a home slot has no campaign of their own to return to, so the
    // way out is the main menu.
    if (!coop->home_slot) {
        if (state != AppState::Menu) inputs::request_state(world, AppState::Menu);
        return;
    }
    // With a home slot the player goes back to its map. If the map is already the current state,
    // no change is requested, and the page has to be reset by hand below.
    if (state != AppState::CampaignMap) return inputs::request_state(world, AppState::CampaignMap);
    // The home slot may be empty by now, and the page then opens with no node chosen.
    const auto& run = inputs::session_read(world).saves.slots[*coop->home_slot];
    std::string node = run ? inputs::suggested_node(*run) : std::string();
    {
        auto v = inputs::view(world);
        v->page = MenuPage::of(PageTag::Run);
        v->node = std::move(node);
        v->story.reset();
        v->crew_card = campaign_menu::CrewLine{};
        v->focus = 0;
    }
    inputs::clear_music_override(world);
}

void leave_coop_room(World& world) {
    // The room is left first, while the link still holds it, because leave_room's fallback sends
    // its message just when a room is held. The player's own crew, slot and page come back last.
    inputs::leave_room(world);
    inputs::drop_online_sync(world);
    end_online_campaign(world);
}

void copy_room_link(World& world) {
    const auto& room = inputs::room(world);
    online_ui::OnlineUi* ui = inputs::online_ui(world);
    if (!room || ui == nullptr) return;
    // The clipboard receives the bare room code. The toast is stamped with real_secs, the same
    // clock mirror_link_notice passes when it asks whether the toast is still shown.
    const bool copied = inputs::set_clipboard(room->code);
    ui->toast = copied ? LINK_COPIED : LINK_NOT_COPIED;
    ui->toast_at = inputs::real_secs(world);
}

// ---- reactions ----------------------------------------------------------------------------------

void coop_room_view(World& world, const dunavrel_protocol::RoomView& room) {
    const uint8_t n = room_people(room.members.size());
    // The same room again only sets the crew, and a crew that stands leaves the campaign unmarked.
    const Campaign& held = inputs::session_read(world);
    if (held.online && held.online->room_code == room.code) {
        if (held.people != n) inputs::session(world).people = n;
        return;
    }
    Campaign& c = inputs::session(world);
    c.online.reset();
    // Taken out here so that a later room, joined rather than hosted, does not inherit the slot.
    std::optional<uint8_t> pending = std::exchange(c.pending_online, std::nullopt);
    // Coming back to the last hosted room restores its home slot: after hosting from slot 1 and
    // losing the link, the same code finds 1 again. A fresh pending slot takes precedence over the
    // remembered one.
    if (c.last_room && c.last_room->first == room.code && !pending) pending = c.last_room->second;
    if (pending) c.last_room = std::pair{room.code, *pending};
    OnlineCoop coop;
    coop.home_slot = pending;
    coop.room_code = room.code;
    // The player's own crew counts are kept before `people` is overwritten with the room's size;
    // end_online_campaign puts them back.
    coop.saved_people = c.people;
    coop.saved_bots = c.bots;
    c.online = std::move(coop);
    c.people = n;
}

void coop_room_left(World& world) {
    end_online_campaign(world);
}

void coop_campaign_state(World& world, const ServerMsg::CampaignState& state) {
    // Both level checks come before the first write, so a state made for other levels cannot reach
    // a save.
    if (state.catalog_hash != inputs::local_fingerprint()) return refuse_other_levels(world);
    if (const auto node = unknown_node(state)) {
        inputs::log()->warn("o servidor nomeia uma fase que este cliente não tem: \"{}\"", *node);
        return refuse_other_levels(world);
    }
    if (!inputs::session_read(world).online) return;
    {
        Campaign& c = inputs::session(world);
        const std::optional<uint8_t> home = c.online->home_slot;
        // The group's run is adopted into the slot it was hosted from. A guest's `home` is empty
        // and names no slot; guests are credited through coop_level_medals. The file is written
        // just when the call reports true.
        const dunavrel_protocol::CampaignSlotChoice choice{home, true};
        if (dunavrel_protocol::adopt_campaign_run(choice, state.run, c.saves.slots))
            inputs::save_campaign(world);
    }
    {
        Campaign& c = inputs::session(world);
        OnlineCoop& coop = *c.online;
        // An empty `coop.state` identifies the first state of this room, so this must run before
        // the state is stored below. A guest with saves is asked which one gets the credit; a
        // guest with none gets a new run in slot 0 without being asked.
        if (!coop.state && !coop.home_slot && !coop.credit_slot) {
            if (first_save(c)) {
                coop.credit_choice_pending = true;
            } else {
                coop.credit_slot = 0;
                c.saves.slots[0] = inputs::new_run(state.run.difficulty, state.run.friendly_fire);
                inputs::save_campaign(world);
            }
        }
    }
    Campaign& c = inputs::session(world);
    // The menu's bot count follows the group while the co-op lasts; the player's own is in
    // `saved_bots`.
    c.bots = state.byte;
    const StepKind kind = step_kind(state);
    if (kind == StepKind::Story) c.online->pending_boss_line.reset();
    // The level's id is remembered here and its line shown later on the map. The 0.0f time serves
    // just to test that a line exists; the real page is built with the current time in
    // apply_online_story_event.
    if (kind == StepKind::Result && state.stage.flag &&
        campaign_story::post_boss_line(state.stage.text, 0.0f))
        c.online->pending_boss_line = state.stage.text;
    // Stored before the next call, which reads the step from here.
    c.online->state = state;
    apply_online_story_event(world);
}

void coop_level_medals(World& world, const ServerMsg::StatusNote& medals) {
    if (!inputs::session_read(world).online) return;
    // Unlike an unknown node in a state, this drops the one message and leaves the player in the
    // room.
    if (!inputs::known_node(medals.text)) {
        inputs::log()->warn("medalhas de uma fase que este cliente não tem: \"{}\"", medals.text);
        return;
    }
    Campaign& c = inputs::session(world);
    OnlineCoop& coop = *c.online;
    // Medals can arrive while a guest is still being asked. The first save is then taken, or slot
    // 0 when there is none, and the question is withdrawn: with saves in 1 and 2, slot 1 gets
    // them.
    if (!coop.home_slot && !coop.credit_slot) {
        coop.credit_slot = first_save(c).value_or(0);
        coop.credit_choice_pending = false;
    }
    const auto [difficulty, friendly_fire] = group_rules(coop);
    const dunavrel_protocol::CampaignSlotChoice choice{coop.credit_slot, !coop.home_slot};
    const core::Medals got{medals.first, medals.second, medals.third};
    if (dunavrel_protocol::merge_campaign_run(choice, medals.text, got, difficulty, friendly_fire,
                                              c.saves.slots))
        inputs::save_campaign(world);
}

void coop_link_error(World& world) {
    Campaign& c = inputs::session(world);
    // A failed hosting and a lost room have separate notices; if both apply, the lost room's is
    // set last and stays.
    if (std::exchange(c.pending_online, std::nullopt)) c.online_notice = NOTICE_NO_CONNECTION;
    if (!c.online) return;
    c.online_notice = NOTICE_ROOM_LOST;
    end_online_campaign(world);
}

// ---- following the group ----------------------------------------------------------------------

void apply_online_story_event(World& world) {
    const Campaign& c = inputs::session_read(world);
    if (!c.online || !c.online->state) return;
    // Copied, along with the flags below, because the calls that follow change the world this
    // reference points into.
    const ServerMsg::CampaignState state = *c.online->state;
    const bool choosing = c.online->credit_choice_pending;
    const bool boss_line_due = c.online->pending_boss_line.has_value();
    const uint8_t first = first_save(c).value_or(0);
    const StepKind kind = step_kind(state);

    bool on_map = false;
    const std::optional<AppState> app = inputs::app_state(world);
    // A match on screen is kept while it still belongs to the group's step. A local campaign level
    // stays through Level and Result. With snapshots, Level stays, and Result stays if the newest
    // snapshot is a campaign level. With neither, Level stays, as its first snapshot may be on the
    // way. Anything else goes to the map.
    if (app == AppState::InMatch) {
        if (inputs::local_campaign_level(world)) {
            if (kind == StepKind::Level || kind == StepKind::Result) return;
        } else if (inputs::has_snapshots(world)) {
            if (kind == StepKind::Level) return;
            if (kind == StepKind::Result && inputs::newest_snapshot_is_campaign(world)) return;
        } else if (kind == StepKind::Level) {
            return;
        }
        // `on_map` stays false, since the change is just requested here, and a waiting boss line
        // is not taken during this call.
        inputs::request_state(world, AppState::CampaignMap);
    } else if (app == AppState::CampaignMap) {
        on_map = true;
    } else if (app == AppState::Menu || app == AppState::Editor) {
        inputs::request_state(world, AppState::CampaignMap);
    }

    const bool host = is_room_host(world);
    const double now = inputs::real_secs(world);
    const campaign_menu::MenuView& view = inputs::view_read(world);

    // The group's step waits behind the credit question. The page is set once, so further states
    // do not move the row the player has reached.
    if (choosing) {
        if (view.page.tag != PageTag::CreditChoice) {
            auto v = inputs::view(world);
            v->page = MenuPage::of(PageTag::CreditChoice);
            v->row = first;
        }
        return;
    }
    switch (kind) {
        case StepKind::Story: {
            std::vector<std::size_t> frames(state.stage.bytes.begin(), state.stage.bytes.end());
            campaign_story::queue_node_story(world, state.stage.text, std::move(frames),
                                             state.stage.byte, story_follow_up(state.stage.result));
            return;
        }
        case StepKind::Credits: {
            const uint8_t ending = state.stage.choice;
            // A repeated state with the same ending must not reset `credits_since`, which would
            // start the credits over.
            if (view.page == MenuPage::credits(ending)) return;
            auto v = inputs::view(world);
            v->page = MenuPage::credits(ending);
            v->credits_since = static_cast<float>(now);
            v->story.reset();
            return;
        }
        case StepKind::Map:
        case StepKind::Level:
        case StepKind::Result:
            break;
    }
    // Read before the page changes, because `view` refers to the live record and would show the
    // new page afterwards.
    const bool was_run = view.page.tag == PageTag::Run;
    if (!was_run) {
        auto v = inputs::view(world);
        v->page = MenuPage::of(PageTag::Run);
        v->story.reset();
        v->focus = 0;
    } else if (host) {
        // A host already on the run page keeps the node selected there; guests go on to follow the
        // state's node.
        return;
    }
    // Compared first so that an unchanged node does not take write access to the view.
    if (inputs::view_read(world).node != state.node) inputs::view(world)->node = state.node;
    if (was_run) return;
    inputs::clear_music_override(world);
    if (kind != StepKind::Map || !on_map || !boss_line_due) return;
    // Taking the line out of the record shows it once; later map states find nothing due.
    const std::optional<std::string> boss =
        std::exchange(inputs::session(world).online->pending_boss_line, std::nullopt);
    if (auto line = campaign_story::post_boss_line(*boss, static_cast<float>(now)))
        campaign_story::show_story_page(world, *line);
}

}  // namespace dunavrel_client::campaign_online
