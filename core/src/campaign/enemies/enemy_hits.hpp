// The players the enemies aim at, a roamer's chance stop, and what a blast does to a disguised
// mimic or to the boss.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;

struct PlayerCell {
    uint64_t player = 0;  // index in the player list
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const PlayerCell&, const PlayerCell&) = default;
};

// The players that are alive and not carried (standing on the floor), in list order.
[[nodiscard]] std::vector<PlayerCell> alive_player_cells(std::span<const PlayerState> players);

// The entry of alive_player_cells nearest the cell (Manhattan; the lower index on ties).
[[nodiscard]] std::optional<PlayerCell> nearest_alive_player(std::span<const PlayerState> players,
                                                             int32_t col, int32_t row);

// The player an echo copies: its `target` while that player is alive (carried or not), else the
// living player nearest its cell; none without a living player.
[[nodiscard]] std::optional<uint8_t> copycat_target(std::span<const PlayerState> players,
                                                    const Enemy& enemy);

// A cloud's chance stop: only with timer 0 on a floor, item or gold cell, one draw; below
// `chance` percent it starts its scald warning of `ticks`.
bool try_pause(GameState& game, Enemy& enemy, uint32_t chance, uint16_t ticks);

// Whether an enemy sleeping as a mimic stands on the cell; false outside the campaign.
[[nodiscard]] bool disguised_mimic_at(const GameState& game, int32_t col, int32_t row);

// hit_enemy_at, the tick's hook of modes/campaign.hpp, is defined with these rules.

}  // namespace dunavrel_core
