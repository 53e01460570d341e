// Where a bot goes when it has no other plan: towards a team-mate or the zone, away to safety,
// or wandering away from the others; and the small turns and counts its moves need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/bots/cell_tests.hpp"

namespace dunavrel_core {

struct GameState;
struct Dynamite;

// The reached, unthreatened, unblocked cell nearest `target` at least `min_dist` away from it
// (ties: smaller arrival, then window order), only when it is nearer than `from`.
[[nodiscard]] std::optional<CellXY> approach_cell(const BotRoute& route, const ThreatMap& threats,
                                                  CellXY from, CellXY target, int32_t min_dist);

// Towards the nearest team-mate, else back towards the zone; kind 255 when neither applies.
[[nodiscard]] BotGoal fallback_goal(std::span<const PlayerState> players, size_t slot,
                                    const BotRoute& route, const ThreatMap& threats,
                                    const ZoneView& zone);

// The cheapest safe cell to run to (a cell a peer stands on or heads for costs 3 cells more),
// else the reached cell whose threat begins last.
[[nodiscard]] std::optional<CellXY> flee_cell(const BotRoute& route, const ThreatMap& threats,
                                              std::span<const Peer> peers, uint32_t t);

struct WanderCell {
    int32_t score = 0;
    CellXY cell;
};
// Safe cells at least two cells' walk away, scored by their distance from the peers (and the
// paint the bot would gain there).
[[nodiscard]] std::vector<WanderCell> wander_candidates(
    const GameState& game, const BotRoute& route, const ThreatMap& threats, const ZoneView& zone,
    std::span<const Peer> peers, uint32_t t, size_t slot);

// Gold on the cell; in gold rush, 1 on a floor cell a cave-in will fill.
[[nodiscard]] uint8_t gold_value_at(const GameState& game, int32_t col, int32_t row);

// The player's own sticks that count toward its `bombs`.
[[nodiscard]] size_t live_bomb_count(std::span<const Dynamite> dynamite, const PlayerState& p);

// The wanted direction, or the way back to the lane when more than a quarter cell off it.
[[nodiscard]] Direction lane_turn(int32_t x, int32_t y, Direction wanted);
// Back towards the cell centre when more than `tolerance` off it; none when centred.
[[nodiscard]] Direction center_turn(int32_t x, int32_t y, int32_t tolerance);

}  // namespace dunavrel_core
