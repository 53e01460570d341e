// The client's synchronisation state of one online match: the store of states the server
// confirmed, the delta base, the local input log, the predicted match and the smoothing clock.
// Times are the caller's elapsed seconds (f64); nothing here reads a clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/sync/state_patch.hpp"

namespace dunavrel_protocol {

// The store's length: pushing one more drops the oldest snapshot, its untaken events moved to
// the front of the next one's.
inline constexpr size_t SNAPSHOTS_MAX = 120;
// The most untaken events one snapshot holds: past it the oldest go, counted in
// `events_dropped`, so a store that nothing smooths stays bounded.
inline constexpr size_t UNTAKEN_EVENTS_MAX = 4096;
// What the caller logs, once, when `events_dropped` first leaves 0.
inline constexpr const char* EVENTS_DROPPED_LOG =
    "eventos não entregues descartados: a fila passou do limite";
// The round trip assumed until the link has measured one.
inline constexpr double LEAD_SECONDS_DEFAULT = 0.1;
inline constexpr double TICK_SECONDS = 1.0 / dunavrel_core::TICKS_PER_SECOND;

// A confirmed server state at `tick`, with the events the server reported for that tick.
struct StoredSnapshot {
    dunavrel_core::GameState game;
    std::vector<dunavrel_core::GameEvent> events;  // not yet handed out by the smoothing
    uint32_t tick = 0;
    bool events_taken = false;
    friend bool operator==(const StoredSnapshot&, const StoredSnapshot&) = default;
};

// The local input a predicted step used; `tick` is the tick that step produced.
struct InputRecord {
    uint32_t tick = 0;
    uint8_t input = 0;
    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

// Fixed-point units as floats: the correction still to be drawn away.
struct SmoothOffset {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const SmoothOffset&, const SmoothOffset&) = default;
};

// Storage a decoding fills again: the state of the snapshot the store dropped last, its lists'
// capacity kept. It holds no state of the sync, so two sync states compare equal whatever it
// holds.
struct ReusedState {
    dunavrel_core::GameState game;
    std::vector<uint8_t> bytes;  // a delta's patched bytes, before they become the base's
    friend bool operator==(const ReusedState&, const ReusedState&) { return true; }
};

// The running hash marks of the base's bytes (none until a delta was checked against them) and
// those of a delta's patched bytes, before they become the base's. They follow from the bytes,
// so two sync states compare equal whatever they hold.
struct BaseHashMarks {
    HashMarks base;
    HashMarks patched;
    friend bool operator==(const BaseHashMarks&, const BaseHashMarks&) { return true; }
};

struct SyncState {
    std::deque<StoredSnapshot> snapshots;  // oldest first, ticks strictly increasing
    std::deque<InputRecord> input_log;     // tick order
    std::optional<dunavrel_core::GameState> predicted;
    dunavrel_core::FixedPos prev_local_pos{};  // before the last predicted step
    uint32_t base_tick = 0;                    // meaningless without `base_bytes`
    // The encoded bytes of the last full campaign state or of the last applied delta, their
    // decoded state and where each value begins: a delta copies what it leaves unchanged.
    std::optional<std::vector<uint8_t>> base_bytes;
    dunavrel_core::GameState base_game;
    StateOffsets base_offsets{};
    BaseHashMarks base_marks;
    ReusedState spare;
    // The campaign the match plays, handed to every state decoded for it; without one, a
    // campaign level plays the program's own catalogue.
    dunavrel_core::CampaignHandle campaign;
    size_t local_index = 0;     // the local player's index in the state's player list
    double arrival_time = 0.0;  // seconds: when the newest snapshot was stored or refreshed
    double render_tick = 0.0;   // the smoothing clock, in ticks
    SmoothOffset smooth_offset{};
    double lead_seconds = LEAD_SECONDS_DEFAULT;  // the link's last round trip
    uint32_t input_seq = 0;                      // of the last input message
    uint64_t events_dropped = 0;                 // untaken events dropped past the cap
    bool render_clock_set = false;
    bool dirty = false;                 // a snapshot was stored or refreshed since the last rebuild
    bool full_state_requested = false;  // until a campaign full state arrives
    uint8_t last_input = 0;             // the input byte last sent
    friend bool operator==(const SyncState&, const SyncState&) = default;
};

// A new match's state; the local index comes from the server's match start, the campaign from
// whoever starts the match (none for the program's own).
[[nodiscard]] SyncState new_sync_state(size_t local_index,
                                       dunavrel_core::CampaignHandle campaign = nullptr);

}  // namespace dunavrel_protocol
