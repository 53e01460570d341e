// The seed of a new local match: the seed switch, else the clock and the player count.
#include "client/src/match/session/session.hpp"

#include "client/src/base/common/common.hpp"

namespace dunavrel_client::session {

uint64_t match_seed(const dunavrel_core::env::Environment& env, uint64_t secs, uint32_t nanos,
                    uint8_t players) {
    if (const auto text = dunavrel_core::env::read_env_var(env, "KOVARN_SEED"))
        if (const auto seed = common::env::parse_u64(*text)) return *seed;
    return (secs * 1'000'000'000ULL + nanos) ^ (uint64_t{players} * 0x5EED0FFA710000ULL);
}

}  // namespace dunavrel_client::session
