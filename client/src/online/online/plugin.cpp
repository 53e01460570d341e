// The online plugin: its resources and systems, the frame's events handed to the sync in one
// command, the sync state dropped on leaving an online match, the capture, and the seams of the
// modules below that online play fills.
#include <utility>
#include <variant>

#include "client/src/online/online/inputs.hpp"
#include "client/src/online/online/sync.hpp"

namespace dunavrel_client::online {

namespace {

namespace engine = dunavrel_engine;
using engine::World;

// Merges several lambdas into one visitor by inheriting each one and its call operator. A lambda
// for an exact event type wins over the generic `const auto&` one, because a non-template match is
// preferred when both fit equally.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

void send_resume_request(World& world) {
    inputs::send(world, {dunavrel_protocol::ClientMsg::Resume{}});
}

// Walks the seats by names.size(), while ranks and looks may be shorter, so each is bounds-checked
// before indexing. With four names and an empty ranks list the view still has four members, none
// with a rating set here. Without an online match the default view is returned.
results::OnlineView online_view(const World& world) {
    results::OnlineView view;
    const auto* match = world.get_resource<session::Match>();
    if (match == nullptr || !match->online) return view;
    const session::OnlineSeat& seats = *match->online;
    view.ranked = seats.ranked;
    view.group = seats.found_from_room;
    for (size_t i = 0; i < seats.names.size(); ++i) {
        results::OnlineMember member;
        if (i < seats.ranks.size() && seats.ranks[i]) {
            member.kind = 0;
            member.rating = seats.ranks[i]->points;
        }
        if (i < seats.looks.size()) member.emotes = seats.looks[i].emotes;
        view.members.push_back(std::move(member));
    }
    return view;
}

// The callbacks go into results::Neighbours only if that resource already exists when this runs,
// so whatever inserts it must come first. The two pause seams are inserted unconditionally.
void fill_seams(engine::App& app) {
    World& world = app.world();
    world.insert_resource(pause::LeaveOnlineMatch{&leave_online_match});
    world.insert_resource(pause::SendResumeRequest{&send_resume_request});
    if (auto neighbours = world.get_resource_mut<results::Neighbours>()) {
        neighbours->online = &online_view;
        neighbours->leave_online_match = &leave_online_match;
        neighbours->drop_online_sync = &remove_online_sync;
        neighbours->leave_room = &inputs::leave_room;
    }
}

}  // namespace

// Event kinds without a lambda fall to the empty generic one and are ignored without a compile
// error, so a new kind that matters needs its own line here.
void sync_online_state(World& world, const net::NetEvent& event) {
    using E = net::NetEvent;
    std::visit(Overloaded{
                   [&](const E::RoomUpdate& e) { sync_room_update(world, e.room); },
                   [&](const E::RoomLeft&) { sync_room_left(world); },
                   [&](const E::MatchStarted& e) { sync_match_started(world, e.seat); },
                   [&](const E::FullState& e) { sync_full_state(world, e.state); },
                   [&](const E::EventUpdate& e) { sync_event_update(world, e.update); },
                   [&](const E::DeltaState& e) { sync_delta_state(world, e.delta); },
                   [&](const E::CampaignState& e) { sync_campaign_state(world, e.state); },
                   [&](const E::CampaignNode& e) { sync_campaign_node(world, e.node); },
                   [&](const E::RankUpdate&) { sync_rank_update(world); },
                   [&](const E::MoveToRoom& e) { sync_move_to_room(world, e.code); },
                   [&](const E::Ended& e) { sync_ended(world, e.reason); },
                   [](const auto&) {},
               },
               event.value);
}

void queue_online_sync(engine::SystemCtx& ctx) {
    std::vector<net::NetEvent> events;
    for (const net::NetEvent& event : ctx.read<net::NetEvent>()) events.push_back(event);
    if (events.empty()) return;
    // The events are copied and moved into the command because the sync steps need the whole World
    // mutably, after this system has returned. One command keeps their arrival order, which
    // matters: a FullState applied before its MatchStarted finds no OnlineSync and is dropped.
    ctx.commands().add([events = std::move(events)](World& world) {
        for (const net::NetEvent& event : events) sync_online_state(world, event);
    });
}

// Tells an online match by session::Match, so it is ordered before session::end_local_match and
// reads the match as it stood before that system ran.
void drop_online_sync(engine::SystemCtx& ctx) {
    const auto* match = ctx.world().get_resource<session::Match>();
    if (match == nullptr || !match->online) return;
    ctx.commands().add([](World& world) { remove_online_sync(world); });
}

// Both halves are needed. OnlineSync exists from MatchStarted on, possibly before an online match
// is shown, and session::Match can also hold a match that is not online.
bool online_match_running(engine::SystemCtx& ctx) {
    const World& world = ctx.world();
    const auto* match = world.get_resource<session::Match>();
    return world.contains_resource<OnlineSync>() && match != nullptr && match->online.has_value();
}

void plugin(engine::App& app) {
    using engine::system;
    // sync_room_update takes OnlineNotices and LastRoom without checking for them, so both must
    // exist before the first event is applied.
    app.init_resource<OnlineNotices>();
    app.init_resource<LastRoom>();
    app.init_resource<SpectateReport>();
    app.add_message<net::NetEvent>();
    // Running after net::NetSet lets events written by that set be read in the same frame.
    app.add_systems(engine::PreUpdate,
                    engine::chain(system<&queue_online_sync>(), system<&smooth_online_entities>())
                        .after<net::NetSet>());
    app.add_systems(engine::FixedUpdate,
                    system<&send_match_inputs>().run_if(&online_match_running));
    const auto in_match = engine::in_state(common::AppState::InMatch);
    app.add_systems(
        engine::Update,
        engine::group(
            system<&send_spectate_target>().run_if(engine::all_of(in_match, &online_match_running)),
            system<&pause::handle_pause_press_online>().run_if(
                engine::all_of(in_match, &online_match_running, &session::tutorial_allows_pause))));
    app.add_systems(engine::on_exit(common::AppState::InMatch),
                    system<&drop_online_sync>().before<&session::end_local_match>());
    fill_seams(app);
    common::declare_seam_operation<&CoopCampaign::room_view>(app, "online");
    common::declare_seam_operation<&CoopCampaign::room_left>(app, "online");
    common::declare_seam_operation<&CoopCampaign::campaign_state>(app, "online");
    common::declare_seam_operation<&CoopCampaign::level_medals>(app, "online");
    common::declare_seam_operation<&CoopCampaign::link_error>(app, "online");
    common::declare_seam_operation<&CoopCampaign::server_error>(app, "online");
    common::declare_seam_operation<&CoopCampaign::end_online_campaign>(app, "online");
    common::declare_seam<LeaveRoom>(app, "online");
    common::declare_seam<JoinFriendRoom>(app, "online");
    common::declare_seam<CopyRankUpdate>(app, "online");

    const auto* shared = app.world().get_resource<common::env::SharedEnv>();
    // Without a capture the plugin ends here, and neither of the capture systems below is added.
    auto capture = read_online_capture(
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process());
    if (!capture) return;
    if (capture->film) {
        engine::use_fixed_step(app.world());
        app.insert_resource(common::FixedQuality{});
    }
    // The flag is set only when net::Net already exists at this point; otherwise the request is
    // skipped silently.
    if (capture->lock_step)
        if (auto link = app.world().get_resource_mut<net::Net>()) link->lock_step.asked = true;
    // The capture is moved from here, so film and lock_step have to be read above.
    app.insert_resource(std::move(*capture));
    app.add_systems(engine::Update, system<&log_online_capture>().run_if(&online_capture_due));
    app.add_systems(engine::Update, system<&open_capture_link>());
}

}  // namespace dunavrel_client::online
