// A simulated game server for the sync tests and the online stand-in: the match it steps with the
// core's match step (each client's latest input by sequence number, one state message to each
// client a tick: full states, deltas made by the test patch writer, or partial updates), and
// over it a server at 60 ticks a second whose links have seeded latency, jitter and loss.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "core/src/state/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"

namespace dunavrel_protocol::testing {

struct SimLinkConfig {
    double latency = 0.080;  // seconds, one way
    double jitter = 0.030;   // each frame: the latency plus a uniform draw within ±jitter
    double loss = 0.0;       // the share of frames dropped
    uint64_t seed = 1;
};

// One direction of the link. Frames that arrive come in the order they were sent, as over the
// game's WebSocket: a frame delayed by its jitter holds back those behind it.
template <class Frame>
class SimLink {
  public:
    explicit SimLink(SimLinkConfig config) : config_(config), rng_(config.seed) {}

    // False when the frame is lost.
    bool send(double now, Frame frame);
    // The frames arrived by `now`, oldest first.
    [[nodiscard]] std::vector<Frame> receive(double now);

  private:
    struct InFlight {
        double at = 0.0;
        Frame frame;
    };
    double unit();  // a uniform draw in [0, 1)

    SimLinkConfig config_;
    uint64_t rng_;
    std::deque<InFlight> in_flight_;
    double last_at_ = 0.0;
};

enum class SentKind : uint8_t { Full = 0, Delta, Update };

// A state message the server sent one client, and whether the link lost it.
struct SentState {
    uint32_t tick = 0;
    SentKind kind = SentKind::Full;
    bool lost = false;
};

struct SimServerConfig {
    SimLinkConfig to_clients{};
    SimLinkConfig from_clients{};
    uint32_t full_state_every = 60;  // ticks between the full states a client gets unasked
    bool deltas = true;              // between full states: deltas, else partial updates
};

// The server's side of one match, without its links: each client's latest input by sequence
// number, the core's match step, and the state message each client gets after it (full states,
// deltas made by the test patch writer, or partial updates). Client i plays player i.
class SimMatch {
  public:
    SimMatch(dunavrel_core::GameState game, size_t clients, uint32_t full_state_every, bool deltas);

    // A client's message: an input (a newer sequence number than the last replaces its input)
    // or a full-state request; other kinds are not the match's.
    void hear(size_t client, const ClientMsg& msg);
    // The client gets a full state next, as after joining or coming back.
    void want_full(size_t client);
    // The input of a player no client steers (a scripted seat).
    void set_input(size_t client, uint8_t input) { clients_[client].input = input; }
    // Every client's input into its player while human and connected, then one core step.
    void step();
    // The state message of the tick just stepped for a client, and its kind.
    [[nodiscard]] ServerMsg state_message(size_t client, SentKind& kind);

    [[nodiscard]] const dunavrel_core::GameState& game() const { return game_; }
    // A state changed by hand is encoded afresh for the next client that asks.
    [[nodiscard]] dunavrel_core::GameState& game_mut() {
        bytes_valid_ = false;
        return game_;
    }
    // The server's state hash at a tick it reached (its events left out, as the prediction
    // keeps none); 0 for a tick it has not reached.
    [[nodiscard]] uint64_t hash_at(uint32_t tick) const;
    [[nodiscard]] uint32_t input_seq(size_t client) const { return clients_[client].input_seq; }
    [[nodiscard]] size_t full_state_requests(size_t client) const {
        return clients_[client].requests;
    }
    [[nodiscard]] size_t clients() const { return clients_.size(); }

  private:
    struct Client {
        uint8_t input = 0;
        uint32_t input_seq = 0;
        bool wants_full = true;
        uint32_t last_full = 0;
        std::vector<uint8_t> last_bytes;  // of the last state message sent
        uint32_t last_tick = 0;
        std::vector<dunavrel_core::Cell> last_cells;
        size_t requests = 0;
    };
    [[nodiscard]] ServerMsg::Update partial_update(const Client& c) const;

    dunavrel_core::GameState game_;
    uint32_t full_state_every_;
    bool deltas_;
    std::vector<Client> clients_;
    std::map<uint32_t, uint64_t> hashes_;
    std::vector<uint8_t> bytes_;  // the state of the tick just stepped, encoded once
    uint32_t bytes_tick_ = 0;
    bool bytes_valid_ = false;
};

class SimServer {
  public:
    // Client i plays player i, a human. The server's first tick is due at `start`.
    SimServer(dunavrel_core::GameState game, size_t clients, SimServerConfig config,
              double start = 0.0);

    // Runs every tick due by `now`: first the client frames arrived by then, then the step,
    // then one state message to each client.
    void run_until(double now);
    void send_from_client(size_t client, double now, ClientMsg msg);
    // The server frames arrived at this client by `now`, decoded.
    [[nodiscard]] std::vector<ServerMsg> receive(size_t client, double now);

    [[nodiscard]] const dunavrel_core::GameState& game() const { return match_.game(); }
    [[nodiscard]] uint64_t hash_at(uint32_t tick) const { return match_.hash_at(tick); }
    // The state messages sent to a client, in order.
    [[nodiscard]] const std::vector<SentState>& sent(size_t client) const {
        return links_[client].sent;
    }
    [[nodiscard]] size_t full_state_requests(size_t client) const {
        return match_.full_state_requests(client);
    }

  private:
    struct Link {
        SimLink<std::vector<uint8_t>> down;
        SimLink<ClientMsg> up;
        std::vector<SentState> sent;
    };

    void take_client_frames(double at);
    void send_states(double at);

    SimMatch match_;
    std::vector<Link> links_;
    double next_tick_at_;
};

}  // namespace dunavrel_protocol::testing
