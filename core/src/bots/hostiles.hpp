// The hostile list of a bot: rivals it may catch, and the campaign's dangerous enemies with
// where their walk takes them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/src/bots/threat_map.hpp"

namespace dunavrel_core {

struct GameState;
struct PlayerState;

// Rivals (another slot and another team) that a blast could catch now, standing inside the
// window, in slot order.
[[nodiscard]] std::vector<CellXY> enemy_player_positions(std::span<const PlayerState> players,
                                                         size_t slot, const GameState& game,
                                                         const ThreatWindow& window);

// On campaign levels: every enemy that can hurt, with the cell its walk reaches in 150 ticks
// for the plain walkers, then the boss's attack cells.
void add_enemy_threats(const GameState& game, std::vector<CellXY>& hostiles);

}  // namespace dunavrel_core
