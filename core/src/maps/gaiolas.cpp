// "gaiolas": cage lifts carry a player or a stick from one end cell to the other.
#include <cstdlib>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Takes each lift from idle through closing and travel to arrival. lift_player_entry and
// lift_takes_stick load a ready lift through close_on, lifts_stage counts the ride down and calls
// arrive at zero, and empty_lift makes it idle again. The lifts live in the CagesState slot beside
// step_off, a mask with one bit per player slot from slot_bit (slot 3 gives 8, slots from 32 up
// give none). Arrival sets the bit and standing off the lift ends clears it, so a rider is not
// carried straight back.
uint32_t slot_bit(uint8_t slot) {
    return slot < 32 ? uint32_t{1} << slot : 0;
}

// Two bosses hold the lifts shut on their levels.
bool lifts_closed_by_boss(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return false;
    const BossKind kind = level->boss->kind;
    return kind == BossKind::MaoDoPoco || kind == BossKind::MaeKovarna;
}

const CellXY* end_at(const CageLift& lift, int32_t x, int32_t y) {
    for (const CellXY& e : lift.ends) {
        if (e.x == x && e.y == y) return &e;
    }
    return nullptr;
}

// Expects from to be one of the two ends and makes the other the destination. The caller sets the
// load itself; this fills in only the route and the timers.
void close_on(GameState& game, CageLift& lift, CellXY from) {
    lift.origin = from;
    lift.dest = lift.ends[0] == from ? lift.ends[1] : lift.ends[0];
    lift.ride_started = game.tick;
    lift.ride_a = RIDE_CLOSE_TICKS;
    lift.ride_b = RIDE_TRAVEL_TICKS;
    game.events.push_back(GameEvent::at(EventKind::CageClosed, from.x, from.y));
}

// An idle lift carries nothing: what it carried and where is forgotten with the load, so the
// state holds only what still means something.
void empty_lift(CageLift& lift) {
    CageLift idle;
    idle.ends = lift.ends;
    idle.cooldown = lift.cooldown;
    idle.broken = lift.broken;
    lift = idle;
}

bool usable(const GameState& game, CellXY c) {
    return game.cell_at(c.x, c.y).kind() != CELL_WALL;
}

// More than a question: every blocking stick on the cell has its remote cleared, which is why the
// loop does not stop at the first one found.
bool arrival_blocked(GameState& game, CellXY c) {
    bool blocked = game.flames[cell_index(c.x, c.y, game.width)].burn > 0;
    for (Dynamite& d : game.dynamite) {
        if (!is_blocking_dynamite(d) || cell_of(d.x) != c.x || cell_of(d.y) != c.y) continue;
        // The stick in the way burns its fuse, so that the lift gets through.
        d.remote = 0;
        blocked = true;
    }
    return blocked;
}

// Tries the destination, then falls back to the origin if the destination has become wall. With
// both walled the load is lost: a player dies, a stick is removed without a blast.
void arrive(GameState& game, size_t index) {
    CageLift& lift = trick_slot<CagesState>(game)->lifts[index];
    const bool dest_ok = usable(game, lift.dest);
    if (!dest_ok && !usable(game, lift.origin)) {
        if (lift.state == CageLoad::Player) {
            kill_player(game, lift.player, {DeathCauseKind::Wall, lift.player});
        } else if (const auto d = find_dynamite(game, lift.dynamite)) {
            game.dynamite.erase(game.dynamite.begin() + static_cast<std::ptrdiff_t>(*d));
        }
        empty_lift(trick_slot<CagesState>(game)->lifts[index]);
        return;
    }
    const CellXY at = dest_ok ? lift.dest : lift.origin;
    // Leaves the load aboard with both timers at 0, so lifts_stage calls again on its next pass
    // until the cell is clear.
    if (arrival_blocked(game, at)) return;
    if (lift.state == CageLoad::Player) {
        PlayerState& p = game.players[lift.player];
        p.x = cell_centre(at.x);
        p.y = cell_centre(at.y);
        p.ground = Ground::OnFloor;
        p.ride = RideBlock{};
        trick_slot<CagesState>(game)->step_off |= slot_bit(p.slot);
        // The ride sets the position directly, so the paint hook is told of the arrival cell here.
        if (game.mode == Mode::Paint && p.roller_ticks > 0)
            paint_hooks.player_entered_cell(game, lift.player);
    } else if (const auto d = find_dynamite(game, lift.dynamite)) {
        Dynamite& stick = game.dynamite[*d];
        stick.kind = DynamiteKind::AtRest;
        stick.variant = 0;
        stick.x = cell_centre(at.x);
        stick.y = cell_centre(at.y);
    }
    CageLift& done = trick_slot<CagesState>(game)->lifts[index];
    game.events.push_back(GameEvent::at(EventKind::CageArrived, at.x, at.y));
    empty_lift(done);
    // Set after empty_lift, which carries the old cooldown over. A broken lift gets none.
    done.cooldown = done.broken != 0 ? 0 : LIFT_COOLDOWN_TICKS;
}

// A player who died, left the cage or has no slot, or a stick that is gone or no longer caged,
// frees the lift instead of being hauled on.
bool load_gone(const GameState& game, const CageLift& lift) {
    if (lift.state == CageLoad::Player) {
        if (!game.has_slot(lift.player)) return true;
        const PlayerState& p = game.players[lift.player];
        return !p.alive || p.ground != Ground::InCage;
    }
    const auto d = find_dynamite(game, lift.dynamite);
    return !d || game.dynamite[*d].kind != DynamiteKind::InCage;
}

}  // namespace

void lift_player_entry(GameState& game, size_t player) {
    auto* cages = trick_slot<CagesState>(game);
    if (!cages) return;
    PlayerState& p = game.players[player];
    if (!p.alive || p.ground != Ground::OnFloor) return;
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    const LiftReady ready = cage_lift_ready(game, cx, cy);
    // The index is checked against the list before use, so an answer that names no lift counts as
    // standing off the ends.
    const bool on_end =
        ready.lift < cages->lifts.size() && end_at(cages->lifts[ready.lift], cx, cy) != nullptr;
    if (!on_end) {
        // Stepping off is what permits the next ride; a player who stays on the arrival end keeps
        // the bit and is refused below.
        cages->step_off &= ~slot_bit(p.slot);
        return;
    }
    if (!ready.ready || (cages->step_off & slot_bit(p.slot)) != 0) return;
    // Both axes must be within reach of the centre, because the player is then snapped onto it.
    if (std::abs(p.x - cell_centre(cx)) > LIFT_ENTRY_REACH ||
        std::abs(p.y - cell_centre(cy)) > LIFT_ENTRY_REACH || lifts_closed_by_boss(game)) {
        return;
    }
    CageLift& lift = cages->lifts[ready.lift];
    lift.state = CageLoad::Player;
    lift.player = p.slot;
    close_on(game, lift, {cx, cy});
    p.x = cell_centre(cx);
    p.y = cell_centre(cy);
    p.moved = false;
    p.ground = Ground::InCage;
    // The player carries a copy of the ride for others to read; lifts_stage refreshes its timers
    // on each pass.
    p.ride.ride_a = lift.ride_a;
    p.ride.ride_b = lift.ride_b;
    p.ride.dest_x = lift.dest.x;
    p.ride.dest_y = lift.dest.y;
}

void lift_takes_stick(GameState& game, size_t index) {
    Dynamite& d = game.dynamite[index];
    // Only a stick at rest on both centre lines is taken, so one still sliding through the cell is
    // left alone.
    if (d.kind != DynamiteKind::AtRest || !on_centre_line(d.x) || !on_centre_line(d.y)) return;
    const CellXY c{cell_of(d.x), cell_of(d.y)};
    const LiftReady ready = cage_lift_ready(game, c.x, c.y);
    auto* cages = trick_slot<CagesState>(game);
    if (!ready.ready || !cages) return;
    CageLift& lift = cages->lifts[ready.lift];
    lift.state = CageLoad::Dynamite;
    lift.dynamite = d.id;
    d.kind = DynamiteKind::InCage;
    d.variant = 0;
    close_on(game, lift, c);
}

// Asks the same readiness question as lift_takes_stick.
bool lift_stops_slide(const GameState& game, const Dynamite& d) {
    return cage_lift_ready(game, cell_of(d.x), cell_of(d.y)).ready;
}

void lifts_stage(GameState& game) {
    auto* cages = trick_slot<CagesState>(game);
    if (!cages) return;
    for (size_t i = 0; i < cages->lifts.size(); ++i) {
        CageLift& lift = trick_slot<CagesState>(game)->lifts[i];
        // One walled end breaks the lift, and nothing here mends it. A ride already under way
        // still goes on to arrive, which picks the end that is left.
        if (lift.broken == 0 && (!usable(game, lift.ends[0]) || !usable(game, lift.ends[1]))) {
            lift.broken = 1;
            lift.cooldown = 0;
        }
        if (lift.state == CageLoad::Idle) {
            if (lift.cooldown > 0) --lift.cooldown;
            continue;
        }
        // Comes before the timers, since the code below indexes the players by the lift's load
        // without checking the slot again.
        if (load_gone(game, lift)) {
            empty_lift(lift);
            continue;
        }
        // The closing tick itself does not count, and ride_a runs out before ride_b starts. With 2
        // and 3 and a close at tick 100, ride_a is 0 at tick 102 and ride_b at 105, when the lift
        // arrives.
        if (game.tick > lift.ride_started) {
            if (lift.ride_a > 0) {
                --lift.ride_a;
            } else if (lift.ride_b > 0) {
                --lift.ride_b;
            }
        }
        if (lift.state == CageLoad::Player) {
            game.players[lift.player].ride.ride_a = lift.ride_a;
            game.players[lift.player].ride.ride_b = lift.ride_b;
        }
        if (lift.ride_a == 0 && lift.ride_b == 0) arrive(game, i);
    }
}

}  // namespace dunavrel_core
