// The online sync fed a sequence of server frames between its fixed steps and frames. The first
// byte is the local player's index; then each step is an operation byte, a two-byte length (low
// byte first) and that many bytes: a server frame for the store, a fixed step with an input byte,
// or a frame with its length. Whatever arrives, the store keeps its order and length, a refused
// state changes nothing but the request flag, and the prediction always holds its local player.
#include <algorithm>
#include <cstdint>
#include <span>
#include <variant>

#include "fuzz/check.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/smoothing.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/tests/support/store_feed.hpp"

namespace {

using namespace dunavrel_protocol;

constexpr int MAX_STEPS = 48;

void check_store(const SyncState& sync) {
    FUZZ_CHECK(sync.snapshots.size() <= SNAPSHOTS_MAX, "the store keeps its length");
    for (size_t i = 1; i < sync.snapshots.size(); ++i)
        FUZZ_CHECK(sync.snapshots[i - 1].tick < sync.snapshots[i].tick, "ticks increase");
    if (sync.predicted)
        FUZZ_CHECK(sync.local_index < sync.predicted->players.size(),
                   "the prediction holds its local player");
}

void feed(SyncState& sync, std::span<const uint8_t> frame, double now) {
    const auto msg = decode_server_msg(frame);
    if (!msg) return;
    const SyncState before = sync;
    const testing::StoreFeed fed = testing::feed_store(sync, *msg, now);
    bool refused = fed.refused;
    if (const auto* d = std::get_if<ServerMsg::Delta>(&msg->value)) {
        const bool fits = before.base_bytes && before.base_tick == d->base_tick &&
                          decode_delta_state(*before.base_bytes, *d).has_value();
        refused = !fits;
        FUZZ_CHECK(!fed.reply || (!fits && !before.full_state_requested),
                   "one request per loss, for a delta that does not fit");
    }
    if (refused) {
        SyncState flagless = sync;
        flagless.full_state_requested = before.full_state_requested;
        FUZZ_CHECK(flagless == before, "a refusal changes nothing but the request flag");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    SyncState sync = new_sync_state(data[0] % 4);
    std::span<const uint8_t> rest(data + 1, size - 1);
    double now = 1.0;
    for (int step = 0; step < MAX_STEPS && rest.size() >= 3; ++step) {
        const uint8_t op = rest[0];
        const size_t len =
            std::min<size_t>(size_t{rest[1]} | size_t{rest[2]} << 8, rest.size() - 3);
        const auto payload = rest.subspan(3, len);
        rest = rest.subspan(3 + len);
        now += TICK_SECONDS;
        switch (op % 3) {
            case 0:
                feed(sync, payload, now);
                break;
            case 1:
                (void)advance_prediction(sync, payload.empty() ? 0 : payload[0], now);
                break;
            default: {
                const double frame_seconds = payload.empty() ? TICK_SECONDS : payload[0] / 1000.0;
                const auto frame = smooth_positions(sync, now, frame_seconds, (op >> 2) / 63.0);
                if (frame) {
                    FUZZ_CHECK(frame->factor >= 0.0f && frame->factor <= 1.0f, "a factor in 0-1");
                    FUZZ_CHECK(frame->from == &sync.snapshots.front(), "from the oldest");
                }
            }
        }
        check_store(sync);
    }
    return 0;
}
