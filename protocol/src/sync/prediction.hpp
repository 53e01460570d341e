// Running the local player ahead of the server: a copy of the newest confirmed state stepped
// by the core's own match step with the logged local inputs, paced towards a target a round
// trip ahead, and rebuilt whenever the server confirms a state.
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/sync/sync_state.hpp"

namespace dunavrel_protocol {

// Ticks the target runs ahead of the newest server tick, at most (one more is added to the lead).
inline constexpr double PREDICTION_LEAD_MAX_TICKS = 20.0;
// Within this many ticks of its target the prediction takes one step a fixed step.
inline constexpr int64_t PREDICTION_DEAD_BAND = 2;
// A prediction further ahead of the newest server state is dropped with its input log.
inline constexpr uint32_t PREDICTION_RESIMULATION_MAX = 60;
// A larger correction of the local player is not smoothed but snaps at once.
inline constexpr float SMOOTH_SNAP_UNITS = 384.0f;

// One fixed step: rebuilds when a snapshot arrived, steps the prediction zero, one or two
// times, and gives the input message when the input byte changed (with or without a
// prediction). `input` is the first local player's byte; `now` the elapsed seconds.
[[nodiscard]] std::optional<ClientMsg> advance_prediction(SyncState& sync, uint8_t input,
                                                          double now);

// Rebuilds the prediction from the newest snapshot when `dirty`, re-running the logged inputs
// up to the tick it had reached; drops it when its local player is missing or computer-driven
// there, or when it ran more than PREDICTION_RESIMULATION_MAX ticks ahead.
void rebuild_prediction(SyncState& sync);

// The tick the prediction steps towards: 0 with an empty store.
[[nodiscard]] int64_t prediction_target_tick(const SyncState& sync, double now);

}  // namespace dunavrel_protocol
