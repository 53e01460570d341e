// Standings of a round: one record per player with the mode's score and a placement.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dunavrel_core {

struct GameState;
struct PlayerState;
struct BattleRoyaleState;

struct RoundResult {
    int32_t score = 0;
    uint32_t time = 0;  // tick of the round, or of the player's death in battle royale
    uint16_t kills = 0;
    uint16_t deaths = 0;
    uint16_t self_kills = 0;
    uint16_t best_streak = 0;
    uint16_t gold_picked = 0;
    uint16_t gold_spilled = 0;
    uint8_t slot = 0;
    uint8_t placement = 0;  // 1 = first
    uint8_t gold_bag = 0;
    friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

// The score the mode ranks a player by: round wins, points, banked gold, painted cells, else
// kills; 0 for a slot past the mode's tables.
[[nodiscard]] int32_t mode_score(const GameState& game, const PlayerState& p);

// One record per player, in display order.
[[nodiscard]] std::vector<RoundResult> round_results(const GameState& game);

// Placement (1 = first) of the slot's team in battle royale.
[[nodiscard]] uint8_t team_placement(const BattleRoyaleState& br, uint8_t slot);

// Living players (downed players are alive).
[[nodiscard]] int count_alive(const GameState& game);

// Distinct `team` values among the living players (downed players are alive).
[[nodiscard]] int count_alive_teams(const GameState& game);

// The indices holding the highest score, ascending.
[[nodiscard]] std::vector<size_t> top_indices(std::span<const int32_t> scores);

}  // namespace dunavrel_core
