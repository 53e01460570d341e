// The render clock follows its estimate gently (a rate correction within ±20 %) and jumps only
// when it is far off; the events of the snapshots it reaches are moved out, never copied.
#include "protocol/src/sync/smoothing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/rounding.hpp"

namespace dunavrel_protocol {

namespace {

void advance_render_clock(SyncState& sync, double now, double frame_seconds) {
    // The newest tick plus the ticks elapsed since it arrived, less the delay: newest 100, arrived
    // three ticks ago, gives 103 - RENDER_DELAY_TICKS. The store must not be empty.
    const double estimate = (now - sync.arrival_time) / TICK_SECONDS +
                            static_cast<double>(sync.snapshots.back().tick) - RENDER_DELAY_TICKS;
    if (sync.render_clock_set && std::abs(estimate - sync.render_tick) <= RENDER_RESYNC_TICKS) {
        // Positive when the clock lags, so it runs faster; negative slows it but never turns it
        // back.
        const double c = std::clamp((estimate - sync.render_tick) * RENDER_RATE_GAIN,
                                    -RENDER_RATE_BOUND, RENDER_RATE_BOUND);
        sync.render_tick += frame_seconds / TICK_SECONDS * (1.0 + c);
    } else {
        sync.render_tick = estimate;
        sync.render_clock_set = true;
    }
    // Holds the clock at the newest tick when snapshots stop coming.
    sync.render_tick =
        std::clamp(sync.render_tick, static_cast<double>(sync.snapshots.front().tick),
                   static_cast<double>(sync.snapshots.back().tick));
}

std::optional<LocalPose> local_pose(const SyncState& sync, const StoredSnapshot& to,
                                    double step_fraction) {
    if (!sync.predicted || sync.local_index >= to.game.players.size()) return std::nullopt;
    const dunavrel_core::PlayerState& p = sync.predicted->players[sync.local_index];
    // Either side reporting the player dead ends the predicted pose.
    if (!p.alive || !to.game.players[sync.local_index].alive) return std::nullopt;
    const double w = std::isnan(step_fraction) ? 0.0 : std::clamp(step_fraction, 0.0, 1.0);
    const auto drawn = [&](int32_t prev, int32_t predicted, float offset) {
        // Subtracting as doubles avoids int32 overflow. From 256 to 320 at w 0.5 with offset -8
        // draws 280.
        const double v = prev + w * (static_cast<double>(predicted) - prev) + offset;
        return saturating_round<int32_t>(v);
    };
    return LocalPose{{drawn(sync.prev_local_pos.x, p.x, sync.smooth_offset.x),
                      drawn(sync.prev_local_pos.y, p.y, sync.smooth_offset.y)},
                     p.facing,
                     p.ground};
}

}  // namespace

std::optional<DrawFrame> smooth_positions(SyncState& sync, double now, double frame_seconds,
                                          double step_fraction) {
    rebuild_prediction(sync);
    if (sync.snapshots.empty()) return std::nullopt;
    advance_render_clock(sync, now, frame_seconds);

    auto& snaps = sync.snapshots;
    // Finds the first snapshot at or past the clock.
    size_t k = snaps.size() - 1;
    for (size_t i = 0; i < snaps.size(); ++i) {
        if (static_cast<double>(snaps[i].tick) >= sync.render_tick) {
            k = i;
            break;
        }
    }

    DrawFrame frame;
    // Must run before the erase below, or events of dropped snapshots would be lost; the flag
    // stops kept ones from being handed out twice.
    for (size_t i = 0; i <= k; ++i) {
        StoredSnapshot& s = snaps[i];
        if (s.events_taken) continue;
        s.events_taken = true;
        frame.events.insert(frame.events.end(), std::make_move_iterator(s.events.begin()),
                            std::make_move_iterator(s.events.end()));
        s.events.clear();
    }
    // Keeps the snapshot just before k as the new front. Ticks 10, 12, 14 with the clock at 13
    // give k = 2: 10 goes, 12 and 14 remain, and the factor is 0.5.
    if (k >= 2) snaps.erase(snaps.begin(), snaps.begin() + static_cast<std::ptrdiff_t>(k - 1));

    // These point into the store, so they are set after the erase and hold only until the store
    // next changes.
    frame.from = &snaps.front();
    frame.to = k == 0 ? frame.from : &snaps[1];
    if (frame.from->tick != frame.to->tick) {
        const double f = (sync.render_tick - frame.from->tick) /
                         (static_cast<double>(frame.to->tick) - frame.from->tick);
        frame.factor = static_cast<float>(std::clamp(f, 0.0, 1.0));
    }

    // Decay by elapsed time: two half-length frames shrink the offset as much as one whole frame.
    const double decay = std::exp(frame_seconds / -SMOOTH_DECAY_SECONDS);
    sync.smooth_offset.x = static_cast<float>(sync.smooth_offset.x * decay);
    sync.smooth_offset.y = static_cast<float>(sync.smooth_offset.y * decay);
    frame.local = local_pose(sync, *frame.to, step_fraction);
    return frame;
}

}  // namespace dunavrel_protocol
