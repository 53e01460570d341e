// The seed of a new local match: the seed switch, else the clock and the player count.
#include "client/src/session/session.hpp"

namespace dunavrel_client::session {
namespace {

// An unsigned decimal of 64 bits with at most one leading "+"; none for anything else.
std::optional<uint64_t> parse_seed(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

uint64_t match_seed(const dunavrel_core::env::Environment& env, uint64_t secs, uint32_t nanos,
                    uint8_t players) {
    if (const auto text = dunavrel_core::env::read_env_var(env, "KOVARN_SEED"))
        if (const auto seed = parse_seed(*text)) return *seed;
    return (secs * 1'000'000'000ULL + nanos) ^ (uint64_t{players} * 0x5EED0FFA710000ULL);
}

}  // namespace dunavrel_client::session
