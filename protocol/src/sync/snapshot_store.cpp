// The store's rules: one snapshot per tick in increasing order, the delta base that only a
// campaign full state starts and each applied delta moves on, and one full-state request per
// loss of step.
#include "protocol/src/sync/snapshot_store.hpp"

#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "protocol/src/state/game_state.hpp"
#include "protocol/src/state/steppable.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::GameEvent;
using dunavrel_core::GameState;

// Keeps the newest UNTAKEN_EVENTS_MAX; the oldest past it are counted.
void cap_events(SyncState& sync, std::vector<GameEvent>& events) {
    if (events.size() <= UNTAKEN_EVENTS_MAX) return;
    const size_t excess = events.size() - UNTAKEN_EVENTS_MAX;
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(excess));
    sync.events_dropped += excess;
}

void append_events(SyncState& sync, std::vector<GameEvent>& to, std::vector<GameEvent>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    cap_events(sync, to);
}

// The oldest snapshot leaves; what the smoothing has not handed out yet goes to the next one,
// in front of its own.
void drop_oldest(SyncState& sync) {
    StoredSnapshot& oldest = sync.snapshots.front();
    if (!oldest.events_taken && !oldest.events.empty() && sync.snapshots.size() > 1) {
        StoredSnapshot& next = sync.snapshots[1];
        append_events(sync, oldest.events, std::move(next.events));
        next.events = std::move(oldest.events);
        next.events_taken = false;
    }
    sync.spare.game = std::move(oldest.game);
    sync.snapshots.pop_front();
}

StoredSnapshot snapshot_of(const SyncState& sync, GameState game,
                           const std::vector<GameEvent>& events, uint32_t tick) {
    return StoredSnapshot{std::move(game), events, tick, sync.snapshots.empty()};
}

}  // namespace

void push_snapshot(SyncState& sync, StoredSnapshot snapshot, double now) {
    if (!sync.snapshots.empty()) {
        StoredSnapshot& newest = sync.snapshots.back();
        if (newest.tick == snapshot.tick) {
            append_events(sync, newest.events, std::move(snapshot.events));
            std::swap(newest.game, snapshot.game);
            sync.spare.game = std::move(snapshot.game);
            if (!newest.events.empty()) newest.events_taken = false;
            sync.arrival_time = now;
            sync.dirty = true;
            return;
        }
        if (newest.tick > snapshot.tick) return;
    }
    if (sync.snapshots.size() >= SNAPSHOTS_MAX) drop_oldest(sync);
    cap_events(sync, snapshot.events);
    sync.snapshots.push_back(std::move(snapshot));
    sync.arrival_time = now;
    sync.dirty = true;
}

std::expected<void, DecodeError> apply_full_snapshot(SyncState& sync,
                                                     const ServerMsg::FullState& msg, double now) {
    GameState& game = sync.spare.game;
    if (sync.campaign) game.campaign = sync.campaign;
    StateOffsets offsets{};
    if (auto done = decode_server_state_into(msg.state, game, &offsets); !done)
        return std::unexpected(done.error());
    if (game.mode == dunavrel_core::Mode::Campaign) {
        sync.base_bytes = msg.state;
        sync.base_tick = msg.tick;
        sync.base_game = game;
        sync.base_offsets = offsets;
        sync.base_marks.base.at.clear();
        sync.full_state_requested = false;
    }
    push_snapshot(sync, snapshot_of(sync, std::move(game), msg.events, msg.tick), now);
    return {};
}

namespace {

// Patches the base into `out` and checks the hash: the bytes of the new state. With the base's
// hash marks, only what follows the blocks the delta left as they were is hashed again.
std::expected<void, DeltaError> patch_into(std::span<const uint8_t> base_bytes,
                                           const ServerMsg::Delta& msg, std::vector<uint8_t>& out,
                                           BaseHashMarks* marks = nullptr) {
    if (auto done = apply_state_patch_into(base_bytes, msg.patch, out); !done)
        return std::unexpected(DeltaError{.kind = DeltaErrorKind::BadPatch, .patch = done.error()});
    const uint32_t hash =
        marks ? fnv1a_32_marked(out, base_bytes, marks->base, marks->patched) : fnv1a_32(out);
    if (hash != msg.hash)
        return std::unexpected(DeltaError{.kind = DeltaErrorKind::HashMismatch, .hash = hash});
    return {};
}

}  // namespace

std::expected<DecodedDelta, DeltaError> decode_delta_state(std::span<const uint8_t> base_bytes,
                                                           const ServerMsg::Delta& msg) {
    std::vector<uint8_t> bytes;
    if (auto done = patch_into(base_bytes, msg, bytes); !done) return std::unexpected(done.error());
    auto game = decode_server_state(bytes);
    if (!game)
        return std::unexpected(DeltaError{.kind = DeltaErrorKind::BadState, .state = game.error()});
    return DecodedDelta{std::move(bytes), std::move(*game)};
}

std::optional<ClientMsg> apply_delta_snapshot(SyncState& sync, const ServerMsg::Delta& msg,
                                              double now) {
    if (sync.base_bytes && sync.base_tick == msg.base_tick) {
        std::vector<uint8_t>& bytes = sync.spare.bytes;
        if (patch_into(*sync.base_bytes, msg, bytes, &sync.base_marks)) {
            // The base's state turns into the new one where it lies: what the delta left byte
            // for byte is not touched, and the store gets one copy.
            StateOffsets offsets{};
            const DecodedState base{*sync.base_bytes, &sync.base_game, &sync.base_offsets};
            if (decode_server_state_into(bytes, sync.base_game, &offsets, &base)) {
                std::swap(*sync.base_bytes, bytes);
                std::swap(sync.base_marks.base, sync.base_marks.patched);
                sync.base_tick = msg.tick;
                sync.base_offsets = offsets;
                GameState& game = sync.spare.game;
                game = sync.base_game;
                push_snapshot(sync, snapshot_of(sync, std::move(game), msg.events, msg.tick), now);
                return std::nullopt;
            }
            // The base's bytes decoded once, so they decode again to the state they held.
            (void)decode_server_state_into(*sync.base_bytes, sync.base_game);
        }
    }
    if (sync.full_state_requested) return std::nullopt;
    sync.full_state_requested = true;
    return ClientMsg{ClientMsg::RequestFullState{}};
}

void apply_partial_update(SyncState& sync, const ServerMsg::Update& msg, double now) {
    if (sync.snapshots.empty()) return;
    GameState& copy = sync.spare.game;
    copy = sync.snapshots.back().game;
    merge_event_update(msg, copy);
    // What the update wrote must be as steppable as a decoded state.
    if (unsteppable_value(copy)) return;
    push_snapshot(sync, StoredSnapshot{std::move(copy), msg.events, msg.tick, false}, now);
}

}  // namespace dunavrel_protocol
