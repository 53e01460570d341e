// The stowaway: it boards a passing trolley, rides it, and jumps off at a player nearby.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/planned_moves.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// Carries the stowaway from boarding to landing. stowaway_board puts it on a trolley and keeps
// that trolley's list index in `target`; stowaway_ride then copies the trolley's position on each
// call and, with a living player within JUMP_REACH, fixes a goal cell and starts the warning.
// stowaway_jump_warn goes on following the trolley until the warning runs out, then lands the
// rider on the goal. A lost trolley, an expired ride or a blocked goal ends in get_off instead.
constexpr uint16_t RIDE_TICKS = 900;
constexpr int32_t BOARD_REACH = HALF_CELL - 1;
constexpr int32_t JUMP_REACH = 2;

// The trolley the rider is on, when it is still in the list and not gone.
const Trolley* ridden(GameState& game, const Enemy& rider) {
    // `target` is an index, so it is checked against the list's present size before use; a
    // negative one means no trolley.
    const std::vector<Trolley>* trolleys = trolleys_in_force(game);
    if (!trolleys || rider.target < 0 || static_cast<size_t>(rider.target) >= trolleys->size())
        return nullptr;
    const Trolley& t = (*trolleys)[static_cast<size_t>(rider.target)];
    return t.stopped == 0 ? &t : nullptr;
}

void get_off(Enemy& rider, const EnemyDef& def) {
    // A trolley can be between two cells, so the rider is snapped to the centre of the cell it is
    // in before it roams again.
    rider.x = cell_centre(cell_of(rider.x));
    rider.y = cell_centre(cell_of(rider.y));
    set_state(rider, EnemyState::Roam, 0);
    rider.ride_cooldown = def.recarga;
}

// Towards the player along the main axis first, then the other three nearest landing first.
std::array<Direction, 4> jump_order(const Enemy& rider, CellXY at, CellXY player) {
    // On the player's own cell there is no main axis, so the rider's facing goes first.
    const Direction first = at == player ? rider.dir : main_axis(player.x - at.x, player.y - at.y);
    std::array<Direction, 4> order{first};
    size_t n = 1;
    for (const Direction d : DIRECTIONS) {
        if (d != first) order[n++] = d;
    }
    // Only the last three are sorted, by how near a two-cell jump ends; ties keep their order.
    // With the player one cell right and one below and Right first, down lands 2 cells from the
    // player and precedes up and left, which land 4 away.
    std::stable_sort(order.begin() + 1, order.end(), [&](Direction a, Direction b) {
        return manhattan(step_cell(at, a, 2), player) < manhattan(step_cell(at, b, 2), player);
    });
    return order;
}

}  // namespace

bool stowaway_board(GameState& game, Enemy& rider) {
    const std::vector<Trolley>* trolleys = trolleys_in_force(game);
    if (!trolleys) return false;
    for (size_t i = 0; i < trolleys->size(); ++i) {
        const Trolley& t = (*trolleys)[i];
        if (t.countdown != 0 || t.stopped != 0) continue;
        // The first trolley in list order within reach on both axes is taken, not the nearest.
        if (std::abs(t.x - rider.x) > BOARD_REACH || std::abs(t.y - rider.y) > BOARD_REACH)
            continue;
        set_state(rider, EnemyState::Riding, RIDE_TICKS);
        rider.target = static_cast<int16_t>(i);
        rider.dir = t.dir;
        rider.x = t.x;
        rider.y = t.y;
        const CellXY at = enemy_cell(rider);
        game.events.push_back(GameEvent::at(EventKind::StowawayBoarded, at.x, at.y));
        return true;
    }
    return false;
}

void stowaway_ride(GameState& game, Enemy& rider, const EnemyDef& def, bool expired) {
    const Trolley* t = ridden(game, rider);
    if (!t) {
        get_off(rider, def);
        return;
    }
    rider.x = t->x;
    rider.y = t->y;
    rider.dir = t->dir;
    // Checked after the position is copied, so the rider gets off in the trolley's current cell.
    if (expired) {
        get_off(rider, def);
        return;
    }
    const CellXY at = enemy_cell(rider);
    std::optional<PlayerCell> near;
    for (const PlayerCell& p : alive_player_cells(game.players)) {
        const int32_t d = manhattan({p.col, p.row}, at);
        if (d > JUMP_REACH) continue;
        if (!near || d < manhattan({near->col, near->row}, at)) near = p;
    }
    if (!near) return;
    for (const Direction d : jump_order(rider, at, {near->col, near->row})) {
        const CellXY middle = step_cell(at, d);
        const CellXY landing = step_cell(at, d, 2);
        // The cell jumped over may hold anything but a wall; only the landing has to be enterable.
        // If no direction fits, the ride simply goes on.
        if (!game.in_grid(middle.x, middle.y) ||
            game.cell_at(middle.x, middle.y).kind() == CELL_WALL) {
            continue;
        }
        if (!can_enter(game, def, landing)) continue;
        set_state(rider, EnemyState::JumpWarn, def.aviso);
        rider.goal_col = landing.x;
        rider.goal_row = landing.y;
        return;
    }
}

void stowaway_jump_warn(GameState& game, Enemy& rider, const EnemyDef& def, bool expired) {
    if (const Trolley* t = ridden(game, rider)) {
        rider.x = t->x;
        rider.y = t->y;
    }
    if (!expired) return;
    // The goal was chosen when the warning began and may have been blocked since, so it is tested
    // again.
    if (!can_enter(game, def, {rider.goal_col, rider.goal_row})) {
        get_off(rider, def);
        return;
    }
    rider.x = cell_centre(rider.goal_col);
    rider.y = cell_centre(rider.goal_row);
    set_state(rider, EnemyState::Landed, LANDED_TICKS);
    game.events.push_back(GameEvent::at(EventKind::StowawayJumped, rider.goal_col, rider.goal_row));
}

}  // namespace dunavrel_core
