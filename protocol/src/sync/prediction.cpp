// The prediction runs `step_match` and nothing else of the rules: what it knows of the match is
// the newest confirmed state, the local inputs it logged and, for everyone else, the last input
// the server reported.
#include "protocol/src/sync/prediction.hpp"

#include <cmath>
#include <limits>

#include "core/src/match/step.hpp"
#include "protocol/src/sync/rounding.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::FixedPos;
using dunavrel_core::GameState;
using dunavrel_core::PlayerState;

// The core's tape replay leaves a disconnected player's input alone in the same way.
bool input_locked(const PlayerState& p) {
    return p.disconnected != 0;
}

FixedPos position_of(const PlayerState& p) {
    return {p.x, p.y};
}

void drop_prediction(SyncState& sync) {
    sync.predicted.reset();
    sync.input_log.clear();
}

// The players the server runs as bots move on with no input: the prediction has no bots of its
// own, which would draw from the match's generator differently.
void silence_other_bots(GameState& game, size_t local) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        if (i == local || p.is_human()) continue;
        p.bot_memory = {};
        p.bot_memory.goal.kind = dunavrel_core::CONTROL_HUMAN;
        p.input = 0;
    }
}

void step_once(GameState& game) {
    dunavrel_core::step_match(game);
    // Events of predicted steps are never shown: the server's own come with its states.
    game.events.clear();
}

}  // namespace

int64_t prediction_target_tick(const SyncState& sync, double now) {
    if (sync.snapshots.empty()) return 0;
    const double ahead = (now - sync.arrival_time + sync.lead_seconds) / TICK_SECONDS + 1.0;
    const double lead =
        ahead < PREDICTION_LEAD_MAX_TICKS || std::isnan(ahead) ? ahead : PREDICTION_LEAD_MAX_TICKS;
    // At most 20 and at least the type's minimum: the sum stays in range.
    return int64_t{sync.snapshots.back().tick} + saturating_round<int64_t>(lead);
}

std::optional<ClientMsg> advance_prediction(SyncState& sync, uint8_t input, double now) {
    rebuild_prediction(sync);
    std::optional<ClientMsg> msg;
    if (input != sync.last_input) {
        ++sync.input_seq;
        sync.last_input = input;
        msg = ClientMsg{ClientMsg::Input{sync.input_seq, input}};
    }
    if (!sync.predicted) return msg;

    // A target far below the prediction (a clock reading far in the past) means no step.
    int64_t d = 0;
    if (__builtin_sub_overflow(int64_t{sync.predicted->steps}, prediction_target_tick(sync, now),
                               &d))
        d = std::numeric_limits<int64_t>::max();
    const int steps = d > PREDICTION_DEAD_BAND ? 0 : d < -PREDICTION_DEAD_BAND ? 2 : 1;
    for (int i = 0; i < steps; ++i) {
        GameState& game = *sync.predicted;
        // The step keeps the player list; a state that broke that has nobody left to predict.
        if (sync.local_index >= game.players.size()) {
            drop_prediction(sync);
            break;
        }
        PlayerState& local = game.players[sync.local_index];
        sync.prev_local_pos = position_of(local);
        sync.input_log.push_back({game.steps + 1, input});
        if (!input_locked(local)) local.input = input;
        step_once(game);
    }
    return msg;
}

void rebuild_prediction(SyncState& sync) {
    if (!sync.dirty) return;
    sync.dirty = false;
    if (sync.snapshots.empty()) return;

    GameState copy = sync.snapshots.back().game;
    copy.events.clear();
    const size_t local = sync.local_index;
    if (local >= copy.players.size() || !copy.players[local].is_human()) {
        drop_prediction(sync);
        return;
    }
    silence_other_bots(copy, local);

    const uint32_t base = copy.steps;
    // The record in force at the base stays; the ones before it are confirmed.
    while (sync.input_log.size() >= 2 && sync.input_log[1].tick <= base) sync.input_log.pop_front();

    uint32_t k = 0;
    FixedPos old_pos{};
    if (sync.predicted) {
        const uint32_t reached = sync.predicted->steps;
        k = reached > base ? reached - base : 0;
        if (k > PREDICTION_RESIMULATION_MAX) {
            drop_prediction(sync);
            return;
        }
        old_pos = position_of(sync.predicted->players[local]);
    }

    std::optional<uint8_t> current;
    size_t next = 0;
    FixedPos before_last_step = position_of(copy.players[local]);
    for (uint32_t j = 1; j <= k; ++j) {
        while (next < sync.input_log.size() && sync.input_log[next].tick <= base + j)
            current = sync.input_log[next++].input;
        PlayerState& p = copy.players[local];
        if (current && !input_locked(p)) p.input = *current;
        before_last_step = position_of(p);
        step_once(copy);
    }

    const FixedPos now_pos = position_of(copy.players[local]);
    if (sync.predicted && sync.predicted->steps == copy.steps) {
        SmoothOffset& o = sync.smooth_offset;
        o.x += static_cast<float>(int64_t{old_pos.x} - now_pos.x);
        o.y += static_cast<float>(int64_t{old_pos.y} - now_pos.y);
        if (std::hypot(o.x, o.y) > SMOOTH_SNAP_UNITS) o = {};
    } else {
        sync.smooth_offset = {};
    }
    sync.predicted = std::move(copy);
    sync.prev_local_pos = before_last_step;
}

}  // namespace dunavrel_protocol
