// What the enemy step's files share: an enemy's cell and definition, its cell-entry test, the
// timers, and the breadth-first search every enemy walk uses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

struct GameState;
struct Trolley;

namespace enemy_detail {

[[nodiscard]] inline CellXY enemy_cell(const Enemy& e) {
    return {cell_of(e.x), cell_of(e.y)};
}

[[nodiscard]] inline CellXY step_cell(CellXY c, Direction d, int32_t n = 1) {
    return {c.x + n * dir_dx(d), c.y + n * dir_dy(d)};
}

[[nodiscard]] inline bool in_state(const Enemy& e, EnemyState s) {
    return enemy_in(e.state, s);
}

inline void set_state(Enemy& e, EnemyState s) {
    e.state = static_cast<uint8_t>(s);
}

inline void set_state(Enemy& e, EnemyState s, uint16_t timer) {
    e.state = static_cast<uint8_t>(s);
    e.timer = timer;
}

// The heading along the main axis of a difference: vertical only when strictly longer.
[[nodiscard]] constexpr Direction main_axis(int32_t dx, int32_t dy) {
    const int32_t ax = dx < 0 ? -dx : dx;
    const int32_t ay = dy < 0 ? -dy : dy;
    if (ax < ay) return dy > 0 ? Direction::Down : Direction::Up;
    return dx > 0 ? Direction::Right : Direction::Left;
}

// How long a jumper that came down (a spider, a frog, a stowaway off its trolley) stays landed.
inline constexpr uint16_t LANDED_TICKS = 24;

[[nodiscard]] constexpr uint16_t tick_down(uint16_t v) {
    return v > 0 ? static_cast<uint16_t>(v - 1) : 0;
}

// The enemy table of the campaign in use (empty when it failed to load).
[[nodiscard]] std::span<const EnemyDef> enemy_table(const GameState& game);
[[nodiscard]] const EnemyDef* enemy_def_of(const GameState& game, uint8_t kind);

[[nodiscard]] inline uint8_t movement_class(const EnemyDef& def) {
    return static_cast<uint8_t>(def.cerebro);
}

// The enemy's own cell-entry test: its object flag and its brain as the movement class.
[[nodiscard]] bool can_enter(const GameState& game, const EnemyDef& def, CellXY c);
[[nodiscard]] EnemyEntryTest entry_test(const GameState& game, const EnemyDef& def);

// A living player (alive flag only) within `reach` cells, Manhattan, of the cell.
[[nodiscard]] bool living_player_near(const GameState& game, CellXY c, int32_t reach);

// Whether the cell burns now (its flame counter is running).
[[nodiscard]] bool cell_burning(const GameState& game, CellXY c);

// The trolleys of the ramal trick in force: the arena's slot first, then the module's.
[[nodiscard]] std::vector<Trolley>* trolleys_in_force(GameState& game);

struct Found {
    CellXY cell{};
    Direction first = Direction::None;  // None when the goal is the start cell
    uint32_t steps = 0;
};

// Breadth first from `start`: neighbours up, down, left, right that `passable` admits, paths of
// at most `max_steps` steps (none for no limit), the start looked at first. Gives the first
// dequeued cell that meets `goal`, with the first step of its path.
[[nodiscard]] std::optional<Found> search_from(const GameState& game, CellXY start,
                                               std::optional<uint32_t> max_steps,
                                               const std::function<bool(CellXY)>& passable,
                                               const std::function<bool(CellXY)>& goal);

}  // namespace enemy_detail
}  // namespace dunavrel_core
