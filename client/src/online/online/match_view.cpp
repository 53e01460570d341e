// The shown online match: built from the newest confirmed server state with its seats' names,
// ranks and looks, rebuilt when the shown match is over while the server's newest is not; and
// leaving it.
#include <utility>

#include "client/src/online/online/inputs.hpp"
#include "client/src/online/online/sync.hpp"

namespace dunavrel_client::online {

namespace {

using dunavrel_core::MatchPhaseTag;
using dunavrel_engine::World;

bool over(const dunavrel_core::GameState& game) {
    return game.phase.tag == MatchPhaseTag::MatchOver;
}

}  // namespace

// Always returns n entries, indexed by seat. An entry stays empty when there is no room or nobody
// sits there.
std::vector<std::optional<std::string>> seat_names(const std::optional<RoomView>& room, size_t n) {
    std::vector<std::optional<std::string>> out(n);
    if (!room) return out;
    for (size_t i = 0; i < n; ++i)
        if (const auto* m = first_member_at(*room, i)) out[i] = m->name;
    return out;
}

std::vector<std::optional<Looks>> seat_looks(const std::optional<RoomView>& room, size_t n) {
    std::vector<std::optional<Looks>> out(n);
    if (!room) return out;
    for (size_t i = 0; i < n; ++i)
        if (const auto* m = first_member_at(*room, i)) out[i] = m->looks;
    return out;
}

// True for a missing or offline match even before any state has arrived; start_online_match_view
// then returns without building. An online match already shown is rebuilt only on a campaign
// level, once it is over and the newest state shows play going on again.
bool needs_match_view(const World& world) {
    const auto* match = world.get_resource<session::Match>();
    if (match == nullptr || !match->online) return true;
    if (!dunavrel_core::on_campaign_level(match->game) || !over(match->game)) return false;
    const auto& snapshots = world.resource<OnlineSync>().state.snapshots;
    return !snapshots.empty() && !over(snapshots.back().game);
}

void start_online_match_view(World& world) {
    const OnlineSync* sync = world.get_resource<OnlineSync>();
    if (sync == nullptr || sync->state.snapshots.empty()) return;
    // A copy, because the state is later moved into the match while the snapshot stays with the
    // sync.
    dunavrel_core::GameState game = sync->state.snapshots.back().game;
    const auto seat = static_cast<uint8_t>(sync->state.local_index);
    const std::optional<RoomView> room = inputs::room(world);
    const size_t n = game.player_count;

    session::OnlineSeat online;
    online.seat = seat;
    online.names = seat_names(room, n);
    online.ranks = seat_ranks(room, n);
    // Empty seats get default looks, so the list keeps one entry per seat and its indexes stay
    // right.
    for (auto& looks : seat_looks(room, n)) online.looks.push_back(looks.value_or(Looks{}));
    // True only in an unranked room outside battle royale; without a room it is false.
    online.server_pause =
        room.has_value() && !room->ranked && game.mode != dunavrel_core::Mode::BattleRoyale;
    online.ranked = room.has_value() && room->ranked;
    online.found_from_room = inputs::online_ui(world).found_from_room;

    // The map, like the view size below, is read from the state before it is moved into the Match
    // resource.
    if (game.map_choice.tag == dunavrel_core::MapChoiceTag::Custom)
        inputs::mark_custom_map_played(world, game.map_choice.custom);
    inputs::show_view(world, session::match_view_size(game), seat);
    // Starts empty, so positions from an earlier match can't be used to draw this one.
    world.insert_resource(session::Interp{});
    world.insert_resource(session::Match{std::move(game), {seat}, std::move(online)});
    world.resource_mut<OnlineNotices>()->notices.clear();
    // Drops presses latched before this view, so they don't act in the new match.
    inputs::clear_press_latch(world);

    // Coming from another state, the change is requested. Already in the match, as after a
    // finished campaign level, a pending change is withdrawn and only the fade runs.
    if (!inputs::in_state(world, common::AppState::InMatch)) {
        inputs::request_state(world, common::AppState::InMatch);
    } else {
        inputs::cancel_state_request(world);
        inputs::start_fade(world);
    }
}

// The co-op link is read first, because leaving the room may run a hook that changes it. With
// co-op, the campaign's own ending takes over and no change to the menu is requested here.
void leave_online_match(World& world) {
    const bool linked = inputs::coop_linked(world);
    inputs::leave_room(world);
    remove_online_sync(world);
    if (linked) {
        inputs::run_coop<&CoopCampaign::end_online_campaign>(world);
        inputs::play_leave_sound(world);
    } else {
        inputs::request_state(world, common::AppState::Menu);
    }
}

}  // namespace dunavrel_client::online
