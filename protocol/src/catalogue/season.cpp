// The mission pick draws from SplitMix64 seeded with the key's FNV-1a hash, the same way as the
// game server, so both show the same missions for a period.
#include "protocol/src/catalogue/season.hpp"

#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::Mode;

struct ModeId {
    std::string_view id;
    Mode mode;
};
constexpr std::array<ModeId, 6> MODE_IDS{{
    {"classic", Mode::Classic},
    {"deathmatch", Mode::Deathmatch},
    {"gold", Mode::GoldRush},
    {"paint", Mode::Paint},
    {"battle_royale", Mode::BattleRoyale},
    {"campaign", Mode::Campaign},
}};

// Draw 1 picks the mode mission among the five match modes.
constexpr uint64_t MISSION_MODES = 5;

}  // namespace

std::array<MissionKind, 3> season_shuffle(std::string_view key) {
    uint64_t state = dunavrel_core::fnv1a64(key);
    const auto mode = static_cast<MissionKind>(dunavrel_core::below(state, MISSION_MODES));
    const bool weekly = key.size() >= 2 && key.starts_with("w:");
    std::vector<MissionKind> pool;
    if (weekly)
        pool = {MISSION_WIN, MISSION_TOP3, MISSION_KILLS, mode};
    else
        pool = {MISSION_PLAY, MISSION_WIN, MISSION_TOP3, MISSION_KILLS, mode};
    std::array<MissionKind, 3> out{};
    size_t next = 0;
    if (weekly) out[next++] = MISSION_PLAY;
    while (next < out.size()) {
        const auto at = static_cast<size_t>(dunavrel_core::below(state, pool.size()));
        out[next++] = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

std::optional<Mode> mode_from_id(std::string_view id) {
    for (const ModeId& m : MODE_IDS)
        if (m.id == id) return m.mode;
    return std::nullopt;
}

uint8_t ranked_mode_from_id(std::string_view id) {
    if (id == "total") return RANKED_TOTAL;
    const std::optional<Mode> mode = mode_from_id(id);
    if (mode && *mode != Mode::Campaign) return static_cast<uint8_t>(*mode);
    return RANKED_NONE;
}

}  // namespace dunavrel_protocol
