// Estopim's grid searches: its snapshot of the danger, where it may walk, the plant check with
// its own way out, the plant spot, the flight from a blast, the return cell after a vanish, and
// the steps it loiters with. None of them changes the game.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/files/move_def.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// A pending blast with no known time (a stick kept for the detonator) is taken to come this soon.
inline constexpr uint16_t ESTOPIM_UNTIMED_BLAST = 90;
// Estopim never lays a blast within this many ticks of another on the same cells.
inline constexpr int32_t ESTOPIM_BLAST_GAP = 90;
// Ticks of reaction its routes allow on top of the walk.
inline constexpr int32_t ESTOPIM_ROUTE_SLACK = 20;
// The return searches walk at this speed.
inline constexpr int32_t ESTOPIM_RETURN_SPEED = 11;
inline constexpr uint16_t NO_BLAST = 0xFFFF;

struct ViewPlayer {
    int32_t x = 0;  // fixed point
    int32_t y = 0;
    CellXY cell{};
};

// One decision's snapshot of the arena.
struct DangerView {
    const GameState* game = nullptr;
    std::vector<uint16_t> danger;     // ticks until a pending blast reaches each cell; NO_BLAST
    std::vector<ViewPlayer> players;  // alive and not down, in player order: they block cells
    std::vector<CellXY> targets;      // of those, the unshielded ones
    int32_t ticks_per_cell = 0;
    // 0 outside the grid.
    [[nodiscard]] uint16_t at(CellXY c) const;
    [[nodiscard]] bool safe(CellXY c) const { return at(c) == NO_BLAST; }
};

[[nodiscard]] DangerView build_danger_view(const GameState& game, int32_t speed);

[[nodiscard]] bool walkable_for_estopim(const DangerView& view, CellXY c);

// The blast cells of a dynamite Estopim may lay there, with its own way out in time; none when
// the cell takes no stick, the blast would reach a barrel or another blast, or no way out is.
[[nodiscard]] std::optional<std::vector<CellXY>> plan_dynamite_at(const DangerView& view, CellXY c,
                                                                  uint8_t power, uint16_t fuse);

[[nodiscard]] bool blast_overlaps_pending(const DangerView& view, std::span<const CellXY> cells,
                                          uint32_t fuse);

struct Route {
    int32_t depth = 0;
    uint8_t first = 255;  // a Direction; 255 at the start itself
};
inline constexpr uint8_t ROUTE_HERE = 255;
inline constexpr uint8_t ROUTE_NONE = 254;

// The nearest cell off every pending blast and off `blast`, crossing `blast` only before `fuse`.
[[nodiscard]] std::optional<Route> escape_route_from(const DangerView& view, CellXY start,
                                                     std::span<const CellXY> blast, uint16_t fuse);

// Whether a route gets off the blast before a fuse of `fuse` ends, with the reaction slack.
[[nodiscard]] bool route_in_time(const DangerView& view, const std::optional<Route>& route,
                                 uint16_t fuse);

// How near a planted blast must come to its target: onto the cell or beside it (Easy and
// Normal), or onto the cell itself (Hard).
enum class CatchReach : uint8_t { Beside, Onto };
[[nodiscard]] CatchReach catch_reach(uint8_t difficulty);

// Whether the blast reaches the cell, or one beside it when `reach` allows.
[[nodiscard]] bool blast_catches(CellXY target, std::span<const CellXY> blast, CatchReach reach);

// The first step towards a cell within 3 steps whose planted dynamite would catch the target;
// ROUTE_HERE for the boss's own cell, ROUTE_NONE when there is none.
[[nodiscard]] uint8_t find_plant_step(const DangerView& view, CellXY boss, CellXY target,
                                      const file::Plantar& plant, CatchReach reach);

// The nearest cell with no pending blast.
[[nodiscard]] std::optional<Route> flee_step(const DangerView& view, CellXY boss);

struct ReturnChoice {
    CellXY cell{};
    std::vector<CellXY> extras;  // dynamite cells besides the return cell
    bool chosen = false;         // false: no candidate, back where it vanished, no dynamite
};
// Where a vanished Estopim comes back, `ticks_left` before it does. Draws once when there are
// candidates.
[[nodiscard]] ReturnChoice choose_return_cell(GameState& game, const BossState& boss,
                                              const file::Sumir& vanish, uint16_t ticks_left);

// The blast cells of the return dynamites; none while no return cell is chosen.
[[nodiscard]] std::optional<std::vector<CellXY>> return_blast_cells(const GameState& game,
                                                                    const BossState& boss,
                                                                    uint8_t power);

// Directions whose neighbour is walkable and safe and takes the boss away from the target
// (`away`) or towards it.
[[nodiscard]] std::vector<Direction> steps_changing_distance(const DangerView& view, CellXY boss,
                                                             CellXY target, bool away);
[[nodiscard]] std::vector<Direction> safe_steps(const DangerView& view, CellXY boss);
// Steps keeping the distance to the target within [near, far] that bring a barrel nearer.
[[nodiscard]] std::vector<Direction> steps_toward_barrels(const DangerView& view, CellXY boss,
                                                          CellXY target, int32_t near, int32_t far,
                                                          std::span<const CellXY> barrels);

// 99 for an empty list.
[[nodiscard]] int32_t min_manhattan(std::span<const CellXY> cells, CellXY c);

// Every standing barrel of the grid, row-major.
[[nodiscard]] std::vector<CellXY> standing_barrels(const GameState& game);

[[nodiscard]] inline CellXY step_from(CellXY c, Direction d) {
    return {c.x + dir_dx(d), c.y + dir_dy(d)};
}

}  // namespace dunavrel_core
