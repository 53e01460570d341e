// The level's floor kit given to a player when he starts, comes back or is revived, and the
// kits the campaign collects from a level in play.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/src/state/kit.hpp"

namespace dunavrel_core {

struct GameState;

// Copies the level's floor (`piso`) into the player at `index`: its abilities, the detonator
// before the drill before the powder, and its three levels. Nothing outside a campaign level or
// when the level cannot be found.
void apply_level_player_setup(GameState& game, uint8_t index);

// What the campaign keeps of the level being played, per player slot: the kits it brought in
// and the kits it still holds (none for a slot without one), the tick, the alternative exit and
// the lives.
struct RunKits {
    std::array<std::optional<Kit>, 4> start{};
    std::array<std::optional<Kit>, 4> now{};
    uint32_t tick = 0;
    uint8_t alt_exit = 0;
    uint8_t lives_start = 0;
    uint8_t lives_now = 0;
    friend bool operator==(const RunKits&, const RunKits&) = default;
};

// Recomputes `kits.now`, the lives, the alternative-exit flag and the tick from the match: each
// kit keeps only what the player still has (his floor's when he is dead) and the lower levels.
// Gives whether the kits, the lives or the flag changed. Nothing outside a campaign level.
bool collect_run_kits(RunKits& kits, const GameState& game);

}  // namespace dunavrel_core
