// What the hand in the well tells the computer players: the cells its hands are about to hit,
// the danger of the hands and the sweep, and how one of them sends a stick up to the eye.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// A stick that rides up a cage goes off this long after it enters (door, trip and fuse), and
// one sent before the eye opens must go off inside the window.
inline constexpr uint16_t POCO_LATEST_SEND_TICKS = 194;
// Ticks of an open window in which a stick laid now still goes off inside it.
inline constexpr uint16_t POCO_OPEN_SEND_TICKS = 225;
// A stick of the advised player with fewer fuse ticks left than this is left alone.
inline constexpr uint16_t POCO_KICK_FUSE_TICKS = 60;

// Where a bot kicks a stick into a cage from: standing on `second` with the stick on `first`, a
// step towards `dir` pushes it into the cage behind.
struct KickSpot {
    Direction dir = Direction::Up;
    CellXY first{};
    CellXY second{};
    friend bool operator==(const KickSpot&, const KickSpot&) = default;
};

// The kick spots around a cage, tried Left (Right when the cage lies right of the body's centre
// column), then Down, then Up; a spot needs both cells in the arena, on free floor and off the
// cages.
[[nodiscard]] std::vector<KickSpot> poco_next_free_cell(const GameState& game,
                                                        const BossState& boss, CellXY cage);

// The spot whose first cell is nearest the player, the earliest on ties, among those with no
// cell under a down hand or warned; none when every spot is.
[[nodiscard]] std::optional<KickSpot> nearest_kick_spot(std::span<const KickSpot> spots,
                                                        const BossState& boss,
                                                        std::span<const CellXY> warned,
                                                        CellXY player);

// The lower cage whose stick rides up beside the eye: the partner of the cage under it.
[[nodiscard]] std::optional<CellXY> poco_target_cage(const GameState& game, const BossState& boss);

// Whether a stick sent now through the cage at (col, row) goes off while the eye is open.
[[nodiscard]] bool poco_cage_timing_ok(const GameState& game, const BossState& boss,
                                       const BossDef& def, int32_t col, int32_t row);

[[nodiscard]] std::optional<WarningCells> poco_warning_cells(const GameState& game,
                                                             const BossState& boss);
void poco_add_danger_cells(const GameState& game, const BossState& boss,
                           std::vector<DangerWindow>& out);
// Advice for the first living bot in slot order; no advice for anyone else.
[[nodiscard]] BotAdvice poco_bot_hint(const GameState& game, const BossState& boss,
                                      const BossDef& def, uint8_t player);

}  // namespace dunavrel_core
