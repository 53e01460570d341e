// The simulated server's tick: inputs in, one core step, a state message out to each client.
#include "protocol/tests/support/sim_server.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/src/match/round_start.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/state_hash.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/src/sync/sync_state.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/state_encoder.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

namespace dunavrel_protocol::testing {

using dunavrel_core::GameState;

// Runs a match on a simulated clock and carries its messages over links that delay and drop
// frames. For each due tick the server hands arrived client frames to the match, steps it, then
// asks it for one state message per client and sends that down the client's link. The match
// encodes a state once for all clients, but remembers what each was last sent, since deltas and
// partial updates are made against that. Draws come from a seeded state in each link, so the same
// calls give the same timetable.
template <class Frame>
double SimLink<Frame>::unit() {
    // Dropping 11 bits leaves 53, which a double holds exactly, so scaling by 2^-53 can never
    // round up to 1.
    return static_cast<double>(dunavrel_core::next_u64(rng_) >> 11) * 0x1.0p-53;
}

template <class Frame>
bool SimLink<Frame>::send(double now, Frame frame) {
    // Both draws are taken for every frame, so one seed gives one timetable whatever is lost.
    const bool lost = unit() < config_.loss;
    // Maps the draw to [-1, 1) before scaling. With the default 0.080 and 0.030, delays run from
    // 0.050 to just under 0.110 seconds.
    const double delay = config_.latency + (unit() * 2.0 - 1.0) * config_.jitter;
    if (lost) return false;
    // Arrival times never go down. If one frame is due at 0.109 and the next would arrive at
    // 0.067, the second waits until 0.109. A lost frame has already returned, so it holds nothing
    // back.
    last_at_ = std::max(last_at_, now + delay);
    in_flight_.push_back({last_at_, std::move(frame)});
    return true;
}

template <class Frame>
std::vector<Frame> SimLink<Frame>::receive(double now) {
    std::vector<Frame> out;
    // The front frame is always the earliest, so the loop can stop at the first one not yet due.
    while (!in_flight_.empty() && in_flight_.front().at <= now) {
        out.push_back(std::move(in_flight_.front().frame));
        in_flight_.pop_front();
    }
    return out;
}

// The member templates are defined in this source file, so each frame type used elsewhere needs
// its own instantiation here or it will not link.
template class SimLink<std::vector<uint8_t>>;
template class SimLink<ClientMsg>;

namespace {

SimLinkConfig reseeded(SimLinkConfig config, size_t client) {
    // Adding 1 keeps the product from being zero for client 0, so its seed is mixed as well.
    config.seed ^= 0xC11E47ull * (client + 1);
    return config;
}

}  // namespace

SimMatch::SimMatch(GameState game, size_t clients, uint32_t full_state_every, bool deltas)
    : game_(std::move(game)),
      full_state_every_(full_state_every),
      deltas_(deltas),
      clients_(clients) {
    // The server keeps the round's start cells as a decoded state has them (the wire does not
    // carry them), so that its states and its clients' compare hash for hash.
    game_.spawns = dunavrel_core::round_spawns(game_);
}

void SimMatch::hear(size_t client, const ClientMsg& msg) {
    Client& c = clients_[client];
    if (const auto* input = std::get_if<ClientMsg::Input>(&msg.value)) {
        // Repeated and older inputs are ignored. The stored number starts at 0, so the first input
        // taken must be numbered 1 or more.
        if (input->seq > c.input_seq) {
            c.input_seq = input->seq;
            c.input = input->input;
        }
    } else if (std::holds_alternative<ClientMsg::RequestFullState>(msg.value)) {
        // Stays set until the next state message, so several requests within one tick get one full
        // state, though each is counted.
        c.wants_full = true;
        ++c.requests;
    }
}

void SimMatch::want_full(size_t client) {
    clients_[client].wants_full = true;
}

uint64_t SimMatch::hash_at(uint32_t tick) const {
    const auto it = hashes_.find(tick);
    return it == hashes_.end() ? 0 : it->second;
}

void SimMatch::step() {
    // Stops at the shorter list: players without a client keep the input they have, and clients
    // without a player are passed over.
    for (size_t i = 0; i < clients_.size() && i < game_.players.size(); ++i) {
        dunavrel_core::PlayerState& p = game_.players[i];
        if (p.is_human() && p.disconnected == 0) p.input = clients_[i].input;
    }
    game_.events.clear();
    dunavrel_core::step_match(game_);
    // The server keeps its cells as the wire gives them back, so that its states and its
    // clients' compare hash for hash.
    for (dunavrel_core::Cell& cell : game_.cells) cell = wire_normalised(cell);
    // The events are set aside while the state is hashed, then put back because this tick's
    // messages carry them.
    std::vector<dunavrel_core::GameEvent> events = std::move(game_.events);
    // A moved-from vector has unspecified contents; clearing it makes sure the hash sees no
    // events.
    game_.events.clear();
    hashes_[game_.steps] = dunavrel_core::testing::state_hash(game_);
    game_.events = std::move(events);
    bytes_valid_ = false;
}

ServerMsg::Update SimMatch::partial_update(const Client& c) const {
    ServerMsg::Update u;
    u.tick = game_.steps;
    u.events = game_.events;
    u.phase = game_.phase;
    u.round_clock = game_.tick;
    if (game_.paused) u.pause = game_.paused_by;
    u.collapse_next = game_.wall_drop;
    // The bit follows the player's slot, not the place in the list. The remainder keeps the shift
    // below 32, as a wider one would be undefined.
    for (const dunavrel_core::PlayerState& p : game_.players)
        if (p.alive) u.alive_mask |= 1u << (p.slot % 32);
    // Sends the cells that differ from those last sent to this client. With nothing sent yet the
    // stored list is empty, so every cell goes.
    for (size_t i = 0; i < game_.cells.size(); ++i)
        if (i >= c.last_cells.size() || !(c.last_cells[i] == game_.cells[i]))
            u.cells.push_back({static_cast<uint16_t>(i), game_.cells[i]});
    // Flames are not compared with the last message: each one that isn't in its default form is
    // sent every time.
    for (size_t i = 0; i < game_.flames.size(); ++i)
        if (!(game_.flames[i] == dunavrel_core::Flame{}))
            u.cell_records.push_back({static_cast<uint16_t>(i), game_.flames[i]});
    u.players = game_.players;
    u.entities = game_.dynamite;
    if (const auto* royale = std::get_if<dunavrel_core::BattleRoyaleState>(&game_.mode_state))
        u.royale_drop = royale->radar;
    return u;
}

ServerMsg SimMatch::state_message(size_t client, SentKind& kind) {
    const uint32_t tick = game_.steps;
    // The first client of a tick pays for the encoding and the others reuse it. The tick alone
    // would not do, since game_mut can change the state without a step.
    if (!bytes_valid_ || bytes_tick_ != tick) {
        bytes_ = state_bytes(game_);
        bytes_tick_ = tick;
        bytes_valid_ = true;
    }
    Client& c = clients_[client];
    ServerMsg msg;
    kind = SentKind::Full;
    // A new client starts out wanting a full state, so its first message is one. After that, with
    // an interval of 60 and the last full state at tick 120, the next unasked one comes at 180.
    if (c.wants_full || tick - c.last_full >= full_state_every_) {
        msg.value = ServerMsg::FullState{tick, 0, game_.events, bytes_};
        c.wants_full = false;
        c.last_full = tick;
    } else if (deltas_) {
        kind = SentKind::Delta;
        // Carries the tick of the base, a hash of the whole new state and the patch between them,
        // so a receiver can check both the base it holds and the result.
        msg.value = ServerMsg::Delta{tick,
                                     0,
                                     game_.events,
                                     c.last_tick,
                                     fnv1a_32(bytes_),
                                     write_state_patch(c.last_bytes, bytes_)};
    } else {
        kind = SentKind::Update;
        msg.value = partial_update(c);
    }
    // Recorded for all three kinds and before the link decides on loss. After a lost message the
    // next delta therefore still builds on the state that never arrived.
    c.last_bytes = bytes_;
    c.last_tick = tick;
    c.last_cells = game_.cells;
    return msg;
}

SimServer::SimServer(GameState game, size_t clients, SimServerConfig config, double start)
    : match_(std::move(game), clients, config.full_state_every, config.deltas),
      next_tick_at_(start) {
    for (size_t i = 0; i < clients; ++i) {
        links_.push_back(Link{.down = SimLink<std::vector<uint8_t>>(reseeded(config.to_clients, i)),
                              .up = SimLink<ClientMsg>(reseeded(config.from_clients, i)),
                              .sent = {}});
    }
}

void SimServer::send_from_client(size_t client, double now, ClientMsg msg) {
    (void)links_[client].up.send(now, std::move(msg));
}

std::vector<ServerMsg> SimServer::receive(size_t client, double now) {
    std::vector<ServerMsg> out;
    for (const std::vector<uint8_t>& frame : links_[client].down.receive(now)) {
        // A frame that does not decode is left out of the result without a sign to the caller.
        auto msg = decode_server_msg(frame);
        if (msg) out.push_back(std::move(*msg));
    }
    return out;
}

void SimServer::run_until(double now) {
    // Catches up on every due tick, passing each its own time instead of now. Starting at 0 with
    // 60 ticks a second, a call with 0.04 runs three, due at 0, 0.0167 and 0.0333.
    while (next_tick_at_ <= now) {
        take_client_frames(next_tick_at_);
        match_.step();
        send_states(next_tick_at_);
        next_tick_at_ += TICK_SECONDS;
    }
}

void SimServer::take_client_frames(double at) {
    // Takes frames due by the tick's own time, so one that arrives between two ticks counts from
    // the later.
    for (size_t i = 0; i < links_.size(); ++i)
        for (ClientMsg& msg : links_[i].up.receive(at)) match_.hear(i, msg);
}

void SimServer::send_states(double at) {
    for (size_t i = 0; i < links_.size(); ++i) {
        SentKind kind = SentKind::Full;
        const ServerMsg msg = match_.state_message(i, kind);
        const uint32_t tick = match_.game().steps;
        const bool delivered = links_[i].down.send(at, server_frame(msg));
        // Lost messages are logged too, so the log has one entry for each client and tick.
        links_[i].sent.push_back({tick, kind, !delivered});
    }
}

}  // namespace dunavrel_protocol::testing
