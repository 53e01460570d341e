// The online match frame by frame: the synchronised state smoothed into the shown match, its
// positions and events; the local player's input each fixed step, its prediction advanced and
// the input sent when it changed; and the spectated player reported in battle royale.
#include <algorithm>
#include <utility>

#include "client/src/online/online/inputs.hpp"
#include "client/src/online/online/online.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/src/sync/snapshot_store.hpp"

namespace dunavrel_client::online {

namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::World;

// Only x marks a parked player; y plays no part in the test.
bool absent(const core::PlayerState& p) {
    return p.x == dunavrel_protocol::PARKED_POSITION;
}

}  // namespace

// Drawing needs two ends: the match holds the newer state and Interp holds the positions to start
// from. Both are rewritten on each call, so edits to the shown match don't survive the next frame.
void write_smoothed_match(World& world, const dunavrel_protocol::DrawFrame& frame, size_t seat) {
    const core::GameState& from = frame.from->game;
    const core::GameState& to = frame.to->game;
    auto match = world.resource_mut<session::Match>();
    core::GameState& game = match->game;
    // Replaces the whole state, so the local player's predicted values must be written after this
    // line.
    game = to;

    auto interp = world.resource_mut<session::Interp>();
    interp->players.clear();
    // Player counts may differ between the two states; only seats found in both get a start
    // position.
    const size_t n = std::min(from.players.size(), to.players.size());
    for (size_t i = 0; i < n; ++i) {
        const core::PlayerState& a = from.players[i];
        const core::PlayerState& b = to.players[i];
        // A player parked at one end starts at its newer place. Otherwise someone coming back
        // would be drawn sliding in from the parking position.
        if (absent(a) || absent(b))
            interp->players.push_back({b.x, b.y});
        else
            interp->players.push_back({a.x, a.y});
    }
    interp->entities.clear();
    // Matched by id, not by list position, since dynamite can appear or vanish between the two
    // states.
    for (const core::Dynamite& d : from.dynamite) interp->entities[d.id] = {d.x, d.y};
    interp->alpha = frame.factor;

    inputs::rebuild_track(world, from);

    // The local player gets the predicted place at both ends, so the fraction can't move it.
    // Fields not set here keep the server's values.
    if (frame.local && seat < game.players.size()) {
        core::PlayerState& p = game.players[seat];
        p.x = frame.local->pos.x;
        p.y = frame.local->pos.y;
        p.facing = frame.local->facing;
        p.ground = frame.local->motion;
        if (seat < interp->players.size())
            interp->players[seat] = {frame.local->pos.x, frame.local->pos.y};
    }
    // Appended rather than assigned, so events already waiting in the list are kept.
    if (!frame.events.empty()) {
        auto events = world.resource_mut<session::FrameEvents>();
        events->events.insert(events->events.end(), frame.events.begin(), frame.events.end());
    }
}

void smooth_online_entities(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto* match = world.get_resource<session::Match>();
    if (!world.contains_resource<OnlineSync>() || match == nullptr || !match->online) return;
    const size_t seat = match->online->seat;
    auto sync = world.resource_mut<OnlineSync>();
    // Turns the ping from milliseconds to seconds: 80 ms gives a lead of 0.08. While no ping is
    // known, the former lead stays.
    if (const auto* net = world.get_resource<net::Net>())
        if (const auto ping = net::ping_ms(*net))
            sync->state.lead_seconds = static_cast<double>(*ping) / 1000.0;
    const auto& fixed = world.resource<engine::FixedTime>();
    // The part of the next fixed step that has already passed, which lets drawing move between two
    // steps.
    const float fraction = fixed.overstep_fraction();
    const auto& real = world.resource<engine::RealTime>();
    const auto frame = dunavrel_protocol::smooth_positions(sync->state, real.elapsed_secs_f64(),
                                                           engine::secs_f64(real.delta), fraction);
    // With nothing to draw yet, the shown match stays as the last frame left it.
    if (!frame) return;
    write_smoothed_match(world, *frame, seat);
}

// The prediction advances on every call, even when the input is unchanged and no message results.
// The sync state must exist.
void send_match_inputs(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const uint8_t input = inputs::local_input(world);
    const double now = inputs::real_secs(world);
    auto msg =
        dunavrel_protocol::advance_prediction(world.resource_mut<OnlineSync>()->state, input, now);
    if (msg) inputs::send(world, std::move(*msg));
}

// Targets 3, 3, 3 send one message. Targets 3, none, 3 send two, because losing the target clears
// the last report.
void send_spectate_target(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto& match = world.resource<session::Match>();
    if (match.game.mode != core::Mode::BattleRoyale) return;
    const auto* spectate = world.get_resource<camera::Spectate>();
    std::optional<uint8_t>& last = world.resource_mut<SpectateReport>()->last_sent_target;
    if (spectate == nullptr || !spectate->target) {
        last.reset();
        return;
    }
    const auto target = static_cast<uint8_t>(spectate->target.value_or(0));
    // An empty last report equals no target, so the first one is always sent.
    if (last == target) return;
    last = target;
    inputs::send(world, {dunavrel_protocol::ClientMsg::Spectate{target}});
}

}  // namespace dunavrel_client::online
