// The online sync: each server event applied to the sync state, the shown match, the room's
// notices, the co-op campaign's link, the online menu's flags and the application state.
#include "client/src/online/sync.hpp"

#include <algorithm>

#include "client/src/online/inputs.hpp"
#include "protocol/src/sync/snapshot_store.hpp"

namespace dunavrel_client::online {

namespace {

using common::AppState;
using dunavrel_engine::World;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::ServerErrorKind;

// The kind of the story event that reports a beaten boss, and the one that clears its line.
constexpr uint8_t STORY_BOSS_BEATEN = 4;
constexpr uint8_t STORY_CLEARS_LINE = 1;
// A state that carries no story event also drops a held boss line, so take_campaign_state treats
// this kind like the clearing one.
constexpr uint8_t NO_STORY = 0;

constexpr const char* BAD_SNAPSHOT_LOG = "snapshot inválido: {}";
constexpr const char* OTHER_LEVELS_LOG = "as fases deste cliente não são as do servidor";

// A Match whose online part is empty counts as an offline one, so the answer is false for it just
// as when there is no Match at all.
bool online_match_shown(const World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr && match->online.has_value();
}

// Back to the menu, only from an online match on screen.
void return_to_menu(World& world) {
    if (inputs::in_state(world, AppState::InMatch) && online_match_shown(world))
        inputs::request_state(world, AppState::Menu);
}

// Null while no OnlineSync is held, that is before sync_match_started and after
// remove_online_sync; the snapshot steps then drop their message. The pointer outlives the guard
// it came from, so use it only until the resource is removed or replaced.
OnlineSync* sync_of(World& world) {
    auto sync = world.get_resource_mut<OnlineSync>();
    return sync ? &*sync : nullptr;
}

void end_campaign_link(World& world) {
    if (inputs::coop_linked(world)) inputs::run_coop<&CoopCampaign::end_online_campaign>(world);
}

void show_newest_when_needed(World& world) {
    if (needs_match_view(world)) start_online_match_view(world);
}

}  // namespace

// The first match wins if two members claim one seat, and members without a seat are passed over.
// The pointer reaches into `room.members`, so it must not outlive that room view.
const MemberView* first_member_at(const RoomView& room, size_t seat) {
    for (const MemberView& m : room.members)
        if (m.slot && *m.slot == seat) return &m;
    return nullptr;
}

std::vector<RoomNotice> room_notices(const std::optional<RoomView>& old, const RoomView& now,
                                     float at) {
    std::vector<RoomNotice> out;
    // Notices need two views of the same room with the earlier one already playing. Otherwise a
    // match's start or a move to another room would read as players leaving.
    if (!old || old->status != RoomStatus::Playing || old->code != now.code) return out;
    // Members are matched by seat, not by name, and only seats filled in the old view are walked,
    // so someone taking a seat that was empty raises nothing. Seat 2 connected before and absent
    // now gives Left, while seat 2 present but no longer connected gives Dropped. Left uses the
    // old name because the new view has no member to ask.
    for (const MemberView& before : old->members) {
        if (!before.slot) continue;
        const MemberView* after = first_member_at(now, *before.slot);
        if (after == nullptr)
            out.push_back({NoticeKind::Left, before.name, at});
        else if (before.connected && !after->connected)
            out.push_back({NoticeKind::Dropped, after->name, at});
        else if (!before.connected && after->connected)
            out.push_back({NoticeKind::Back, after->name, at});
    }
    return out;
}

std::vector<std::optional<dunavrel_protocol::RankBadge>> seat_ranks(
    const std::optional<RoomView>& room, size_t n) {
    // The result has exactly n places, empty for a seat without a member or a rank, so callers can
    // index it by seat without checking its length.
    std::vector<std::optional<dunavrel_protocol::RankBadge>> out(n);
    if (!room) return out;
    for (size_t i = 0; i < n; ++i)
        if (const MemberView* m = first_member_at(*room, i)) out[i] = m->rank;
    return out;
}

// The length of `names` sets the seat count. Values are overwritten only where the room supplies
// one, so a seat whose player has gone keeps its last name, rank and look.
void refresh_seats(session::OnlineSeat& seats, const RoomView& room) {
    const size_t n = seats.names.size();
    const std::optional<RoomView> view(room);
    const auto names = seat_names(view, n);
    for (size_t i = 0; i < n; ++i)
        if (names[i]) seats.names[i] = names[i];
    for (size_t i = 0; i < n; ++i) {
        const MemberView* m = first_member_at(room, i);
        if (m == nullptr || !m->rank) continue;
        // The list grows on the first rank found, so it stays empty in a room where nobody has
        // one.
        if (seats.ranks.size() < n) seats.ranks.resize(n);
        seats.ranks[i] = m->rank;
    }
    const auto looks = seat_looks(view, n);
    for (size_t i = 0; i < n; ++i) {
        if (!looks[i]) continue;
        seats.looks.resize(n);
        seats.looks[i] = *looks[i];
    }
}

uint8_t campaign_crew(size_t members) {
    // The clamp comes before the narrowing cast: 0 members give 1 and 300 give 4, where casting
    // first would turn 300 into 44.
    return static_cast<uint8_t>(std::clamp<size_t>(members, 1, 4));
}

void link_campaign_room(CoopMembers& members, const RoomView& room) {
    const uint8_t crew = campaign_crew(room.members.size());
    // Room views repeat during a campaign, so a link to the same room is kept and only the crew
    // size follows. Building it anew would lose the slot choice, the last state and the saved crew
    // settings.
    if (members.online_link && members.online_link->room_code == room.code) {
        members.crew_size = crew;
        return;
    }
    members.online_link.reset();
    // The pending start is used up here, so it can claim only one room; a later room is not taken
    // for the player's own because of it.
    const bool pending = std::exchange(members.pending_start, false);
    bool owns = pending;
    uint8_t slot = members.pending_slot;
    // Coming back to a remembered room restores ownership. If room A was started with slot 2, the
    // pair (A, 2) is kept, and a later link to A without a pending start gets slot 2 and owns the
    // run again. A fresh pending start keeps its own slot instead.
    if (members.remembered_room && members.remembered_room->first == room.code) {
        if (!pending) slot = members.remembered_room->second;
        owns = true;
    }
    if (owns) members.remembered_room = std::make_pair(room.code, slot);
    CoopLink link;
    link.owns_run = owns;
    link.own_slot = slot;
    link.room_code = room.code;
    // The crew settings are copied before crew_size is overwritten at the end, so the link holds
    // the values from before this room.
    link.saved_crew_size = members.crew_size;
    link.saved_crew_option = members.crew_option;
    members.online_link = std::move(link);
    members.crew_size = crew;
}

// Returns whether the saves changed, which tells the caller to write them. Without a link nothing
// is touched.
bool take_campaign_state(
    CoopMembers& members, const ServerMsg::CampaignState& state,
    const std::function<dunavrel_core::CampaignRun(const dunavrel_core::CampaignRun&)>& fresh_run,
    const std::function<bool(const std::string&)>& has_post_boss_line) {
    if (!members.online_link) return false;
    CoopLink& link = *members.online_link;
    const dunavrel_protocol::CampaignSlotChoice owner{
        link.owns_run ? std::optional<uint8_t>(link.own_slot) : std::nullopt, true};
    bool changed = dunavrel_protocol::adopt_campaign_run(owner, state.run, members.saves);
    // Only a guest's first state gets here, since last_state is filled further down. With any save
    // present the player must be asked for a slot; with none, slot 0 gets a fresh run and no
    // question is needed.
    if (!link.last_state && !link.owns_run && !link.mirror_slot) {
        const bool any = std::any_of(members.saves.begin(), members.saves.end(),
                                     [](const auto& slot) { return slot.has_value(); });
        if (any) {
            link.ask_slot = true;
        } else {
            link.mirror_slot = 0;
            members.saves[0] = fresh_run(state.run);
            changed = true;
        }
    }
    members.crew_option = state.byte;
    const dunavrel_protocol::CampaignStage& story = state.stage;
    // The line is held only for a flagged boss event whose node has something to say. Kinds 0 and
    // 1 clear it, and other events leave it as it was, so a held line survives unrelated states.
    if (story.kind == STORY_BOSS_BEATEN && story.flag && has_post_boss_line(story.text))
        link.post_boss_node = story.text;
    else if (story.kind == NO_STORY || story.kind == STORY_CLEARS_LINE)
        link.post_boss_node.reset();
    link.last_state = state;
    return changed;
}

bool take_campaign_node(CoopMembers& members, const ServerMsg::StatusNote& node) {
    if (!members.online_link) return false;
    CoopLink& link = *members.online_link;
    // A node can arrive before the guest has chosen a slot. The first filled save is then taken,
    // or slot 0 if all are empty, and the question is withdrawn: saves of empty, filled, filled
    // give slot 1.
    if (!link.owns_run && !link.mirror_slot) {
        const auto held = std::find_if(members.saves.begin(), members.saves.end(),
                                       [](const auto& slot) { return slot.has_value(); });
        link.mirror_slot =
            held == members.saves.end() ? 0 : static_cast<uint8_t>(held - members.saves.begin());
        link.ask_slot = false;
    }
    // These stand in until the first campaign state has arrived; after that the room's run
    // supplies both values.
    auto difficulty = dunavrel_core::Difficulty::Normal;
    bool friendly_fire = false;
    if (link.last_state) {
        difficulty = link.last_state->run.difficulty;
        friendly_fire = link.last_state->run.friendly_fire;
    }
    const dunavrel_protocol::CampaignSlotChoice mirror{link.mirror_slot, !link.owns_run};
    const dunavrel_core::Medals medals{node.first, node.second, node.third};
    return dunavrel_protocol::merge_campaign_run(mirror, node.text, medals, difficulty,
                                                 friendly_fire, members.saves);
}

// ---- the world's steps --------------------------------------------------------------------------

void sync_room_update(World& world, const RoomView& room) {
    if (room.settings.mode == dunavrel_core::Mode::Campaign) {
        menu::OnlineUi& ui = inputs::online_ui(world);
        // While the player is leaving, a late room view must not link the campaign again.
        if (!ui.leaving) {
            ui.joining = false;
            if (CoopMembers* members = inputs::coop(world)) link_campaign_room(*members, room);
        }
    }
    // The swap comes before the status check so LastRoom follows the room in every status; the
    // next comparison then starts from the view just before it.
    std::optional<RoomView> old = std::exchange(world.resource_mut<LastRoom>()->room, room);
    if (room.status != RoomStatus::Playing) return;
    if (auto match = world.get_resource_mut<session::Match>(); match && match->online)
        refresh_seats(*match->online, room);
    const auto at = static_cast<float>(inputs::real_secs(world));
    std::vector<RoomNotice> raised = room_notices(old, room, at);
    if (raised.empty()) return;
    auto notices = world.resource_mut<OnlineNotices>();
    notices->notices.insert(notices->notices.end(), raised.begin(), raised.end());
}

void sync_room_left(World& world) {
    remove_online_sync(world);
    inputs::online_ui(world).leaving = false;
    end_campaign_link(world);
    return_to_menu(world);
}

void sync_match_started(World& world, uint8_t seat) {
    // A new match starts from a fresh sync state, replacing what an earlier match left.
    world.insert_resource(
        OnlineSync{dunavrel_protocol::new_sync_state(seat, inputs::program_campaign())});
}

void sync_full_state(World& world, const ServerMsg::FullState& msg) {
    OnlineSync* sync = sync_of(world);
    if (sync == nullptr) return;
    if (auto done =
            dunavrel_protocol::apply_full_snapshot(sync->state, msg, inputs::real_secs(world));
        !done) {
        // A snapshot that fails to decode is logged and the step ends, so it never starts the
        // match view.
        inputs::online_log()->warn(fmt::runtime(BAD_SNAPSHOT_LOG),
                                   dunavrel_protocol::decode_error_text(done.error().kind));
        return;
    }
    show_newest_when_needed(world);
}

void sync_event_update(World& world, const ServerMsg::Update& msg) {
    if (OnlineSync* sync = sync_of(world))
        dunavrel_protocol::apply_partial_update(sync->state, msg, inputs::real_secs(world));
}

void sync_delta_state(World& world, const ServerMsg::Delta& msg) {
    OnlineSync* sync = sync_of(world);
    if (sync == nullptr) return;
    // A returned value means the delta did not fit the held state; it is the message to send to
    // the server in answer. The view check below still runs in that case.
    if (auto ask =
            dunavrel_protocol::apply_delta_snapshot(sync->state, msg, inputs::real_secs(world))) {
        inputs::online_log()->warn(dunavrel_protocol::DELTA_MISMATCH_LOG);
        inputs::send(world, std::move(*ask));
    }
    show_newest_when_needed(world);
}

void sync_campaign_state(World& world, const ServerMsg::CampaignState& msg) {
    if (inputs::online_ui(world).leaving) return;
    // A different level count means the two sides' campaigns do not line up, so the run is refused
    // before any save is touched. The room is left, the sync and the campaign link are dropped,
    // and the player gets a notice and a version mismatch as the last error.
    if (msg.counter != inputs::campaign_level_count()) {
        inputs::campaign_online_log()->warn(OTHER_LEVELS_LOG);
        if (CoopMembers* members = inputs::coop(world)) members->notice = NOTICE_OTHER_LEVELS;
        dunavrel_protocol::ServerError mismatch{};
        mismatch.kind = ServerErrorKind::VersionMismatch;
        mismatch.server = dunavrel_protocol::PROTOCOL_VERSION;
        world.resource_mut<net::Net>()->last_error =
            dunavrel_protocol::DisconnectReason{DisconnectKind::Server, mismatch};
        inputs::leave_room(world);
        remove_online_sync(world);
        end_campaign_link(world);
        inputs::play_leave_sound(world);
        return;
    }
    CoopMembers* members = inputs::coop(world);
    if (members == nullptr || !members->online_link) return;
    const auto source = inputs::program_campaign();
    const bool changed = take_campaign_state(
        *members, msg,
        [&](const dunavrel_core::CampaignRun& run) {
            return dunavrel_core::new_campaign_run(*source, run.difficulty, run.friendly_fire, 1);
        },
        [&](const std::string& node) { return inputs::has_post_boss_line(world, node); });
    if (changed) inputs::run_coop<&CoopCampaign::save_campaign>(world);
    // This runs even when no save changed, because the state may still have set or cleared the
    // boss line. Saving comes first when it is due.
    inputs::run_coop<&CoopCampaign::apply_online_story_event>(world);
}

void sync_campaign_node(World& world, const ServerMsg::StatusNote& msg) {
    CoopMembers* members = inputs::coop(world);
    if (members == nullptr) return;
    if (take_campaign_node(*members, msg)) inputs::run_coop<&CoopCampaign::save_campaign>(world);
}

void sync_rank_update(World& world) {
    if (world.resource<net::Net>().rules.ranked_result) inputs::copy_rank_update(world);
}

void sync_move_to_room(World& world, const std::string& code) {
    remove_online_sync(world);
    menu::OnlineUi& ui = inputs::online_ui(world);
    ui.found_from_room = false;
    ui.online_tab = 0;
    inputs::join_friend_room(world, code);
    // The menu is requested directly, not through return_to_menu, so the move also works when no
    // online match is on screen.
    inputs::request_state(world, AppState::Menu);
}

void sync_ended(World& world, const dunavrel_protocol::DisconnectReason& reason) {
    switch (reason.kind) {
        case DisconnectKind::Unreachable:
        case DisconnectKind::Lost:
        case DisconnectKind::Closed:
        case DisconnectKind::SeatLost: {
            remove_online_sync(world);
            // A campaign start still waiting is cancelled and explained with a notice. Clearing
            // the flag also keeps the next room joined from being taken for the player's own run.
            if (CoopMembers* members = inputs::coop(world);
                members != nullptr && std::exchange(members->pending_start, false))
                members->notice = NOTICE_NO_CONNECTION;
            end_campaign_link(world);
            return_to_menu(world);
            return;
        }
        case DisconnectKind::Server:
            // A server error alone does not tear down the sync or leave the match. Only the two
            // campaign errors matter here, passed on as the campaign's phase by their number.
            if (reason.error.kind == ServerErrorKind::CampaignOff ||
                reason.error.kind == ServerErrorKind::BadCampaign)
                inputs::run_coop<&CoopCampaign::set_online_campaign_phase>(
                    world, static_cast<uint8_t>(reason.error.kind));
            return;
        case DisconnectKind::MapRejected:
            return;
    }
}

void remove_online_sync(World& world) {
    // From here sync_of gives null, so late full states, updates and deltas are ignored until the
    // next match starts.
    world.remove_resource<OnlineSync>();
}

}  // namespace dunavrel_client::online
