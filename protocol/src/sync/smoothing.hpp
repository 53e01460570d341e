// What a frame draws of an online match: the two confirmed states to draw between on a render
// clock a few ticks behind the server, their events handed out once, and the local player's
// pose from the prediction with its correction drawn away over time.
#pragma once

#include <optional>
#include <vector>

#include "core/src/state/events.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/level_state.hpp"
#include "protocol/src/sync/sync_state.hpp"

namespace dunavrel_protocol {

// The render clock runs this many ticks behind the newest server tick.
inline constexpr double RENDER_DELAY_TICKS = 5.0;
// A larger gap between the render clock and its estimate is closed at once.
inline constexpr double RENDER_RESYNC_TICKS = 30.0;
inline constexpr double RENDER_RATE_GAIN = 0.05;
inline constexpr double RENDER_RATE_BOUND = 0.2;  // the clock runs at 80 % to 120 % speed
inline constexpr double SMOOTH_DECAY_SECONDS = 0.08;

struct LocalPose {
    dunavrel_core::FixedPos pos{};
    dunavrel_core::Direction facing = dunavrel_core::Direction::Down;
    dunavrel_core::Ground motion = dunavrel_core::Ground::OnFloor;
    friend bool operator==(const LocalPose&, const LocalPose&) = default;
};

// `from` and `to` point into the store and stay valid until it changes.
struct DrawFrame {
    std::vector<dunavrel_core::GameEvent> events;  // oldest first, each handed out once
    const StoredSnapshot* from = nullptr;
    const StoredSnapshot* to = nullptr;
    std::optional<LocalPose> local;  // while the local player is predicted and alive
    float factor = 1.0f;             // 0 at `from`, 1 at `to`
};

// Once a frame. `frame_seconds` is the frame's length and `step_fraction` the part of a fixed
// step elapsed since the last one. Nothing while the store is empty. Drops the snapshots the
// render clock has passed, keeping the one it draws from.
[[nodiscard]] std::optional<DrawFrame> smooth_positions(SyncState& sync, double now,
                                                        double frame_seconds, double step_fraction);

}  // namespace dunavrel_protocol
