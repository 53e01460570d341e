// The online sync: each server event applied to the sync state, the shown match, the room's
// notices, the co-op campaign's link, the online menu's flags and the application state.
#include "client/src/online/online/sync.hpp"

#include <algorithm>

#include "client/src/online/online/inputs.hpp"
#include "protocol/src/sync/snapshot_store.hpp"

namespace dunavrel_client::online {

namespace {

using common::AppState;
using dunavrel_engine::World;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::ServerErrorKind;

constexpr const char* BAD_SNAPSHOT_LOG = "snapshot inválido: {}";

bool online_match_shown(const World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr && match->online.has_value();
}

// Back to the menu, only from an online match on screen.
void return_to_menu(World& world) {
    if (inputs::in_state(world, AppState::InMatch) && online_match_shown(world))
        inputs::request_state(world, AppState::Menu);
}

// Gives a plain pointer into the resource, or null before a match has started. It must not be kept
// past anything that removes or replaces OnlineSync.
OnlineSync* sync_of(World& world) {
    auto sync = world.get_resource_mut<OnlineSync>();
    return sync ? &*sync : nullptr;
}

void show_newest_when_needed(World& world) {
    if (needs_match_view(world)) start_online_match_view(world);
}

}  // namespace

// The pointer aims into room.members, so it is valid only while that room lives and its list is
// unchanged. Null means that nobody sits at the seat.
const MemberView* first_member_at(const RoomView& room, size_t seat) {
    for (const MemberView& m : room.members)
        if (m.slot && *m.slot == seat) return &m;
    return nullptr;
}

// Members are paired by seat, not by name. If seat 1 was connected in `old`, its absence from
// `now` raises Left, its presence but unconnected raises Dropped, and no change raises nothing.
// Only the status of `old` is tested here; the caller has to make sure that `now` is in play too.
std::vector<RoomNotice> room_notices(const std::optional<RoomView>& old, const RoomView& now,
                                     float at) {
    std::vector<RoomNotice> out;
    if (!old || old->status != RoomStatus::Playing || old->code != now.code) return out;
    for (const MemberView& before : old->members) {
        if (!before.slot) continue;
        const MemberView* after = first_member_at(now, *before.slot);
        // Nobody is left at the seat in the new view, so the name has to come from the old one.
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
    std::vector<std::optional<dunavrel_protocol::RankBadge>> out(n);
    if (!room) return out;
    for (size_t i = 0; i < n; ++i)
        if (const MemberView* m = first_member_at(*room, i)) out[i] = m->rank;
    return out;
}

// Only overwrites, never clears: a seat whose member is gone keeps its last name, rank and look.
// The seat count stays names.size(), so with two names a member at seat 3 is ignored.
void refresh_seats(session::OnlineSeat& seats, const RoomView& room) {
    const size_t n = seats.names.size();
    const std::optional<RoomView> view(room);
    const auto names = seat_names(view, n);
    for (size_t i = 0; i < n; ++i)
        if (names[i]) seats.names[i] = names[i];
    for (size_t i = 0; i < n; ++i) {
        const MemberView* m = first_member_at(room, i);
        if (m == nullptr || !m->rank) continue;
        // Ranks grow to the full seat count only once some member has a rank, so a match without
        // ranks leaves the list as it was. Readers must therefore check its size.
        if (seats.ranks.size() < n) seats.ranks.resize(n);
        seats.ranks[i] = m->rank;
    }
    const auto looks = seat_looks(view, n);
    for (size_t i = 0; i < n; ++i) {
        if (!looks[i]) continue;
        // Grows the list on the first look found; later passes already have the right size, so the
        // call changes nothing then.
        seats.looks.resize(n);
        seats.looks[i] = *looks[i];
    }
}

// ---- the world's steps --------------------------------------------------------------------------

void sync_room_update(World& world, const RoomView& room) {
    // left_room blocks campaign views that arrive after the player has left, until sync_room_left
    // clears the flag. Such a view is still stored in LastRoom below.
    if (room.settings.mode == dunavrel_core::Mode::Campaign) {
        online_ui::OnlineUi& ui = inputs::online_ui(world);
        if (!ui.left_room) {
            ui.awaiting_room = false;
            inputs::run_coop<&CoopCampaign::room_view>(world, room);
        }
    }
    // The stored view is replaced before the status test, so LastRoom follows the room outside
    // play as well. The previous view is kept in `old` for the comparison that raises notices.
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

// Removing OnlineSync does not stop return_to_menu from working, since that looks at
// session::Match and the application state.
void sync_room_left(World& world) {
    remove_online_sync(world);
    inputs::online_ui(world).left_room = false;
    inputs::run_coop<&CoopCampaign::room_left>(world);
    return_to_menu(world);
}

// Sets up fresh sync state for the seat and shows nothing yet; the view is started from a full or
// delta snapshot, once needs_match_view asks for it.
void sync_match_started(World& world, uint8_t seat) {
    world.insert_resource(
        OnlineSync{dunavrel_protocol::new_sync_state(seat, inputs::program_campaign())});
}

void sync_full_state(World& world, const ServerMsg::FullState& msg) {
    OnlineSync* sync = sync_of(world);
    if (sync == nullptr) return;
    // A snapshot that fails to apply is logged and the function returns, so a bad one never starts
    // the match view.
    if (auto done =
            dunavrel_protocol::apply_full_snapshot(sync->state, msg, inputs::real_secs(world));
        !done) {
        inputs::online_log()->warn(fmt::runtime(BAD_SNAPSHOT_LOG),
                                   dunavrel_protocol::decode_error_text(done.error().kind));
        return;
    }
    show_newest_when_needed(world);
}

// Updates that arrive without sync state are dropped. Unlike the two snapshot steps, this one
// never starts the match view.
void sync_event_update(World& world, const ServerMsg::Update& msg) {
    if (OnlineSync* sync = sync_of(world))
        dunavrel_protocol::apply_partial_update(sync->state, msg, inputs::real_secs(world));
}

void sync_delta_state(World& world, const ServerMsg::Delta& msg) {
    OnlineSync* sync = sync_of(world);
    if (sync == nullptr) return;
    // A returned message means the delta did not fit the state held. It is sent over the link, and
    // the view is not started from this delta.
    if (auto ask =
            dunavrel_protocol::apply_delta_snapshot(sync->state, msg, inputs::real_secs(world))) {
        inputs::online_log()->warn(dunavrel_protocol::DELTA_MISMATCH_LOG);
        inputs::send(world, std::move(*ask));
    }
    show_newest_when_needed(world);
}

void sync_campaign_state(World& world, const ServerMsg::CampaignState& msg) {
    if (inputs::online_ui(world).left_room) return;
    inputs::run_coop<&CoopCampaign::campaign_state>(world, msg);
}

void sync_campaign_node(World& world, const ServerMsg::StatusNote& msg) {
    inputs::run_coop<&CoopCampaign::level_medals>(world, msg);
}

void sync_rank_update(World& world) {
    if (world.resource<net::Net>().rules.ranked_result) inputs::copy_rank_update(world);
}

// Asks for the menu directly instead of through return_to_menu, so the request is made whatever
// the current state, even with no online match on screen.
void sync_move_to_room(World& world, const std::string& code) {
    remove_online_sync(world);
    online_ui::OnlineUi& ui = inputs::online_ui(world);
    ui.found_from_room = false;
    ui.ranked_lobby = false;
    inputs::join_friend_room(world, code);
    inputs::request_state(world, AppState::Menu);
}

// The first four kinds drop the sync state, tell the campaign and go back to the menu. A Server
// reason only passes the two campaign errors on, as their numeric code, and leaves both the sync
// state and the application state as they are.
void sync_ended(World& world, const dunavrel_protocol::DisconnectReason& reason) {
    switch (reason.kind) {
        case DisconnectKind::Unreachable:
        case DisconnectKind::Lost:
        case DisconnectKind::Closed:
        case DisconnectKind::SeatLost: {
            remove_online_sync(world);
            inputs::run_coop<&CoopCampaign::link_error>(world);
            return_to_menu(world);
            return;
        }
        case DisconnectKind::Server:
            if (reason.error.kind == ServerErrorKind::CampaignOff ||
                reason.error.kind == ServerErrorKind::BadCampaign)
                inputs::run_coop<&CoopCampaign::server_error>(
                    world, static_cast<uint16_t>(reason.error.kind));
            return;
        case DisconnectKind::MapRejected:
            return;
    }
}

void remove_online_sync(World& world) {
    world.remove_resource<OnlineSync>();
}

}  // namespace dunavrel_client::online
