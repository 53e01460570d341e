// Read-mostly questions about a match's grid and layout, and the two cell changes bosses make.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/boss_questions.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_core {

struct GameState;
struct PlayerState;
struct Dynamite;

// --- Game cells ---

// The game cell at (x, y); a wall outside the grid.
[[nodiscard]] Cell game_cell(const GameState& game, int32_t x, int32_t y);

// Dynamite at rest, sliding or on a belt occupies its cell.
[[nodiscard]] bool is_blocking_dynamite(const Dynamite& d);
[[nodiscard]] bool blocking_dynamite_at(const GameState& game, int32_t x, int32_t y);

// Whether a living boss covers the cell (never while it is dying, nor without a boss). Answered
// by the level's boss through its behaviour (boss_questions), like vent_cycle.
[[nodiscard]] inline bool living_boss_covers(const GameState& game, int32_t x, int32_t y) {
    return boss_questions.covers_cell(game, x, y);
}

// Whether a campaign enemy sleeping as a mimic stands on the cell.
[[nodiscard]] bool sleeping_mimic_at(const GameState& game, int32_t x, int32_t y);

// Inside the grid, floor/item/gold, no blocking dynamite, and on a campaign level no living
// boss body and no sleeping mimic.
[[nodiscard]] bool cell_is_free(const GameState& game, int32_t x, int32_t y);

// Whether the cell lies on the grid's outermost rows and columns.
[[nodiscard]] bool on_outer_ring(const GameState& game, int32_t x, int32_t y);

// Where modes whose flights wrap carry a flight entering an edge row or column in `dir`: the
// opposite edge. Gives whether it wrapped; `c` is left alone otherwise.
bool wrap_at_edge(const GameState& game, CellXY& c, Direction dir);

// The free cell nearest to (x, y) by Manhattan distance, first in row-major order on ties;
// (x, y) itself when no cell is free.
[[nodiscard]] CellXY nearest_free_cell(const GameState& game, int32_t x, int32_t y);

// Iterator steps: each looks from `index` on, gives the next matching cell and moves `index`
// past it; none when the walk is over.
// Floor with no blocking dynamite, no live flame, no living boss cover, no sleeping mimic.
[[nodiscard]] std::optional<CellXY> free_floor_cell_next(const GameState& game, int32_t& index);
// Floor cells of a rectangle, rows from the top; `index` counts cells within the rectangle.
[[nodiscard]] std::optional<CellXY> cell_rect_next(const GameState& game, int32_t x0, int32_t y0,
                                                   int32_t w, int32_t h, int32_t& index);
// Barrels of a run of cell indexes [index, end).
[[nodiscard]] std::optional<CellXY> grid_line_next(const GameState& game, int32_t& index,
                                                   int32_t end);
// Cells of the 5 x 5 block around (cx, cy) that pass a boss's cell test; `index` counts 0-24.
[[nodiscard]] std::optional<CellXY> row_range_cells_next(
    int32_t cx, int32_t cy, int32_t& index, const std::function<bool(int32_t, int32_t)>& test);

// --- Arena tricks ---

// Whether dynamite may be placed on a cell: not on a cage lift's end cell on "gaiolas".
[[nodiscard]] bool special_map_cell(const GameState& game, int32_t x, int32_t y);

struct LiftReady {
    bool ready = false;
    size_t lift = 0;
};
// For an end cell of a cage lift: whether the lift is idle, cooled down and not broken.
[[nodiscard]] LiftReady cage_lift_ready(const GameState& game, int32_t x, int32_t y);

struct LiftView {
    uint8_t state =
        0;  // 0 ready, 1 loading end while the first timer runs, 2 riding, 3 cooling, 4 broken
    uint16_t timer = 0;  // the cooldown (state 3) or the first ride timer (state 1)
};
// For drawing: the state of the lift with an end at the cell; none when no lift ends there.
[[nodiscard]] std::optional<LiftView> lift_state_at(const GameState& game, int32_t x, int32_t y);

[[nodiscard]] bool soaked_list_contains(const GameState& game, int32_t dynamite_id);

// The direction a belt carries at the cell (its upstream direction when reversed); None off a
// belt, on a wall, and in battle royale.
[[nodiscard]] Direction belt_direction_at(const GameState& game, int32_t x, int32_t y,
                                          bool reversed);
// Whether the belts trick (either slot) runs backwards.
[[nodiscard]] bool belts_reversed(const GameState& game);

// Ticks to move one cell from (x, y) towards `dir` at `ticks_per_cell` (at least 1), belts
// counted.
[[nodiscard]] int32_t move_step_ticks(const GameState& game, int32_t x, int32_t y, Direction dir,
                                      int32_t ticks_per_cell);
// The same from the belt directions of the two cells, for callers that know them already.
[[nodiscard]] int32_t belt_step_ticks(Direction here, Direction next, Direction dir,
                                      int32_t ticks_per_cell);

// The player's own speed in fixed-point units per tick.
[[nodiscard]] int32_t player_base_speed(const PlayerState& p);
// The speed at the player's cell: two thirds (at least 5) on water, once per water trick, and
// again when the campaign marks the player slow.
[[nodiscard]] int32_t player_speed_at(const GameState& game, const PlayerState& p);

struct VentCycle {
    uint32_t period = 480;  // ticks
    uint32_t offset = 240;
};
// The vents' cycle: the level boss's spawn cycle where it has one, else the default.
[[nodiscard]] inline VentCycle vent_cycle(const GameState& game) {
    return boss_questions.vent_cycle(game);
}

struct VentCell {
    CellXY cell{};
    Direction dir = Direction::Up;
    uint8_t phase = 0;  // (x + y) mod 2
};
// Vents of the layout whose game cell is not a wall; none in battle royale.
[[nodiscard]] std::vector<VentCell> active_vents(const GameState& game);

// --- Layout cells (row-major) ---

[[nodiscard]] std::vector<CellXY> cells_equal_to(const Layout& layout, LayoutCell cell);
[[nodiscard]] std::optional<CellXY> equal_cells_next(const Layout& layout, LayoutCell cell,
                                                     int32_t& index);
// The cells of the 3 x 3 block around (x, y) inside the layout that are not walls.
[[nodiscard]] std::vector<CellXY> non_wall_cells(const Layout& layout, int32_t x, int32_t y);
[[nodiscard]] std::vector<CellXY> prop_cells(const Layout& layout);
[[nodiscard]] std::vector<CellXY> vent_cells(const Layout& layout);
// Target cells whose game cell is still a crate.
[[nodiscard]] int target_cells(const GameState& game);
// On a campaign level, the first Cart cell.
[[nodiscard]] std::optional<CellXY> layout_cart_cells(const GameState& game);
// Layout cells that are not Wall, Crystal or Lever: what paint can cover.
[[nodiscard]] int open_cell_count(const Layout& layout);
// Over cells of a layout text (rows of characters), the next whose character is a spawn digit
// "1"-"4" not yet in `taken`.
[[nodiscard]] std::optional<CellXY> next_spawn_char_cell(std::span<const std::u32string> rows,
                                                         std::span<const CellXY> cells,
                                                         std::span<const CellXY> taken,
                                                         size_t& index);

// --- Changes made for bosses ---

// A floor cell becomes an empty crate; on "escorada" it gets a rubble mark.
void fill_cell(GameState& game, int32_t x, int32_t y);
// A prop becomes floor; on "escorada" it leaves the hit props, loses its rubble mark and waits
// 1800 ticks to be rebuilt.
void clear_cell_kind13(GameState& game, int32_t x, int32_t y);

// --- Predictions for bots and bosses ---

struct CellHazard {
    std::vector<CellXY> cells;  // the barrel's cell (a blast of power 3) or a collapse area
    bool barrel = false;        // a barrel's blast at `start`; else a collapse from start to end
    uint32_t start = 0;
    uint32_t end = 0;
};
// What follows when a blast reaches a cell at tick offset c.
[[nodiscard]] std::optional<CellHazard> bot_cell_hazards(const GameState& game, int32_t x,
                                                         int32_t y, uint32_t c);

struct StampPiece {
    CellXY a{};
    CellXY b{};
    uint8_t param = 0;
};
// The candidate nearest to the target among those whose two cells pass the test and avoid the
// exclusions, started by the first acceptable one whose parameter is not 255.
[[nodiscard]] std::optional<StampPiece> stamp_placements(
    std::span<const StampPiece> candidates, CellXY target, std::span<const CellXY> excluded,
    const std::function<bool(int32_t, int32_t)>& test);

}  // namespace dunavrel_core
