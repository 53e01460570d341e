// How the mother of the mine places its attacks: which cells it may not use, whom it aims at,
// and the four ways it picks warned cells, each kept only when every player on them can get off
// in time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// Placements try this many times before they give up.
inline constexpr int KOVARNA_PLAN_ATTEMPTS = 8;
// In the first attempts loose cells go for the players' own cells first.
inline constexpr int KOVARNA_AIMED_ATTEMPTS = 4;
// The lane chooser examines at most this many lanes.
inline constexpr int KOVARNA_MOST_LANES = 12;
// Column lanes and the arm start below the body's bottom row.
inline constexpr int32_t KOVARNA_FIRST_LANE_ROW = 6;

// A lane two cells wide: two columns below the body, or two rows across the hall.
struct Lane {
    bool vertical = false;
    int32_t index = 0;  // the first column, or the first row
    std::vector<CellXY> cells;
    friend bool operator==(const Lane&, const Lane&) = default;
};

enum class LineOrientation : uint8_t {
    Columns,  // the steam jets
    Drawn,    // the shots: columns or rows by one draw per attempt
};

// The body, a resting hand, what the running boss covers and an enemy of kind 27.
[[nodiscard]] bool kovarna_cell_blocked(const GameState& game, const BossState& boss, int32_t col,
                                        int32_t row);
// Walkable and not blocked.
[[nodiscard]] bool kovarna_cell_usable(const GameState& game, const BossState& boss, int32_t col,
                                       int32_t row);
// The cells of the players that can be hurt (alive, not down, unshielded), in player order.
[[nodiscard]] std::vector<CellXY> vulnerable_player_cells(const GameState& game);
// Whether every warned cell can be left within `aviso` less the reaction slack.
[[nodiscard]] bool kovarna_plan_move(const GameState& game, const BossState& boss,
                                     std::span<const CellXY> cells, uint16_t aviso);
// The free floor of the interior that the boss may use and no blocking stick lies on, in
// row-major order: the loose-cell moves' candidates before their own exclusions.
[[nodiscard]] std::vector<CellXY> kovarna_base_candidates(const GameState& game,
                                                          const BossState& boss);

// Up to `count` loose cells among the candidates (which it reshuffles), each keeping a free
// neighbour outside the pick.
[[nodiscard]] std::optional<std::vector<CellXY>> scatter_cells(GameState& game,
                                                               const BossState& boss,
                                                               std::vector<CellXY> candidates,
                                                               int count, uint16_t aviso,
                                                               bool belt_preference);
// 2 x 2 blocks for up to `hands` hands, near the players and never touching: four cells each.
[[nodiscard]] std::optional<std::vector<CellXY>> pick_hand_blocks(GameState& game,
                                                                  const BossState& boss, int hands,
                                                                  uint16_t aviso);
// Up to `count` whole interior lines, never two neighbours.
[[nodiscard]] std::optional<std::vector<CellXY>> pick_lines(GameState& game, const BossState& boss,
                                                            LineOrientation orientation, int count,
                                                            uint16_t aviso);
// The lane with the most players in it that every player can leave in time.
[[nodiscard]] std::optional<Lane> kovarna_pick_lane(GameState& game, const BossState& boss,
                                                    uint16_t aviso);

}  // namespace dunavrel_core
