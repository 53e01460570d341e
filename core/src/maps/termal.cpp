// "termal": vents erupt on a fixed cycle and throw the players and sticks on them.
#include <algorithm>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Runs one tick of the vents: vents_stage finds which of them warn or erupt, erupt starts the
// flights, and fly_player then moves every living launched player by one step. A player's flight
// lives in the ride block, which launch fills, fly_player advances and land clears, while ground
// tells who can be launched and who is flying. Sticks only have their flight set up here. Landing
// on a cell, or going on from a blocked one, stuns the vulnerable players in it, with the flyer
// left out by index.
void stun_vulnerable_on(GameState& game, CellXY c, size_t except) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (i == except || !vulnerable(p)) continue;
        if (cell_of(p.x) == c.x && cell_of(p.y) == c.y) stun_player(game, i);
    }
}

// Position, ground and ride are settled before the wall test, so a player killed here already lies
// in the landing cell with no flight left over.
void land(GameState& game, size_t player, CellXY c) {
    PlayerState& p = game.players[player];
    p.x = cell_centre(c.x);
    p.y = cell_centre(c.y);
    p.ground = Ground::OnFloor;
    p.ride = RideBlock{};
    // border_landing can fall back on a cell it has not tested, so a wall is possible. The early
    // return means that such a landing stuns nobody.
    if (game.cell_at(c.x, c.y).kind() == CELL_WALL) {
        kill_player(game, p.slot, {DeathCauseKind::Wall, p.slot});
        return;
    }
    stun_vulnerable_on(game, c, player);
}

void launch(GameState& game, size_t player, const VentCell& vent) {
    // The item is dropped first, while the player still has the old position and is still on the
    // floor.
    drop_carried_item(game, player);
    PlayerState& p = game.players[player];
    // Starting from the vent's centre makes CELL_UNITS of progress end exactly on the next cell's
    // centre, wherever in the cell the player stood.
    p.x = cell_centre(vent.cell.x);
    p.y = cell_centre(vent.cell.y);
    p.moved = false;
    p.ground = Ground::Launched;
    p.ride.fly_left = VENT_PLAYER_CELLS;
    p.ride.fly_len = VENT_PLAYER_CELLS;
    p.ride.flown = 0;
    p.ride.dir = vent.dir;
    p.ride.progress = 0;
    game.events.push_back(GameEvent::of_player(EventKind::PlayerLaunched, p.slot));
}

void erupt(GameState& game, const VentCell& vent) {
    game.events.push_back(GameEvent::at(EventKind::VentErupted, vent.cell.x, vent.cell.y));
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        // Players already in the air are skipped, so a flight passing over another vent is not
        // restarted.
        if (!p.alive || p.ground != Ground::OnFloor) continue;
        if (cell_of(p.x) == vent.cell.x && cell_of(p.y) == vent.cell.y) launch(game, i, vent);
    }
    for (Dynamite& d : game.dynamite) {
        if (d.kind != DynamiteKind::AtRest) continue;
        if (cell_of(d.x) != vent.cell.x || cell_of(d.y) != vent.cell.y) continue;
        // The direction's number is stored as the stick's kind, so both enums must keep matching
        // values for the four directions.
        d.kind = static_cast<DynamiteKind>(static_cast<uint8_t>(vent.dir));
        d.variant = 0;
        d.fly_left = VENT_STICK_CELLS;
        d.fly_len = VENT_STICK_CELLS;
        d.flown = 0;
    }
}

// Without wrap-around: the last free cell behind the border, never the launch cell.
CellXY border_landing(const GameState& game, CellXY c, Direction dir, uint8_t flown) {
    const int32_t dx = dir_dx(dir);
    const int32_t dy = dir_dy(dir);
    // With flown 3 the cells 1 and 2 steps back are tried. If neither is free, the fallback below
    // is the cell 3 steps back, where the flight began.
    for (int32_t k = 1; k < flown; ++k) {
        const CellXY back{c.x - dx * k, c.y - dy * k};
        if (cell_is_free(game, back.x, back.y)) return back;
    }
    return {c.x - dx * flown, c.y - dy * flown};
}

void fly_player(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    RideBlock& r = p.ride;
    // A player flies as a stick does, the last step ending the cell exactly.
    const int32_t step = std::min(FLIGHT_SPEED, CELL_UNITS - r.progress);
    p.x += dir_dx(r.dir) * step;
    p.y += dir_dy(r.dir) * step;
    r.progress += step;
    // Borders, wrapping and landing are looked at only once a whole cell is done, when the player
    // stands on a centre.
    if (r.progress < CELL_UNITS) return;

    r.flown = saturating_inc(r.flown);
    CellXY c{cell_of(p.x), cell_of(p.y)};
    if (!mode_traits(game.mode).flights_wrap) {
        if (on_outer_ring(game, c.x, c.y)) {
            land(game, player, border_landing(game, c, r.dir, r.flown));
            return;
        }
    } else if (wrap_at_edge(game, c, r.dir)) {
        p.x = cell_centre(c.x);
        p.y = cell_centre(c.y);
    }
    // fly_left counts the cell just finished: from 3 it goes to 2, then 1, and the third cell
    // falls through to the landing code.
    if (r.fly_left >= 2) {
        --r.fly_left;
        r.progress = 0;
        return;
    }
    if (cell_is_free(game, c.x, c.y)) {
        land(game, player, c);
        return;
    }
    // flown is not reset when a flight is extended, so this bounds flights that keep ending on
    // blocked cells.
    if (r.flown >= FLIGHT_MAX_CELLS) {
        land(game, player, nearest_free_cell(game, c.x, c.y));
        return;
    }
    stun_vulnerable_on(game, c, player);
    PlayerState& still = game.players[player];
    // A blocked end cell extends the flight by one cell, after which the landing is tried again.
    still.ride.fly_left = 1;
    still.ride.fly_len = 1;
    still.ride.progress = 0;
}

}  // namespace

// Gives 0 on the eruption tick itself. With period 10, offset 3 and phase 1, due is (5 + 3) % 10 =
// 8, so tick 6 gives 2, tick 8 gives 0 and tick 9 gives 9. Periods under 3 count as 2, which keeps
// half at 1 and the modulo away from zero.
uint32_t ticks_to_eruption(const VentCycle& cycle, uint8_t phase, uint32_t tick) {
    const uint32_t period = cycle.period < 3 ? 2 : cycle.period;
    const uint32_t half = cycle.period < 3 ? 1 : cycle.period / 2;
    const uint32_t due = (phase * half + cycle.offset) % period;
    // Adding period before subtracting keeps the unsigned value from wrapping below zero.
    return (period + due - tick % period) % period;
}

void vents_stage(GameState& game) {
    const VentCycle cycle = vent_cycle(game);
    // A vent's phase is (x + y) mod 2, so on a tick when neither phase warns or erupts the
    // layout's vents need not be looked at.
    const auto acts = [&](uint8_t phase) {
        const uint32_t r = ticks_to_eruption(cycle, phase, game.tick);
        return r == 0 || r == VENT_WARNING_TICKS;
    };
    if (acts(0) || acts(1)) {
        for (const VentCell& vent : active_vents(game)) {
            const uint32_t r = ticks_to_eruption(cycle, vent.phase, game.tick);
            if (r == VENT_WARNING_TICKS) {
                game.events.push_back(
                    GameEvent::at(EventKind::VentWarning, vent.cell.x, vent.cell.y));
            }
            if (r == 0) erupt(game, vent);
        }
    }
    // This comes after the eruptions, so a player launched on this tick also takes the first step
    // of the flight on it.
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (p.alive && p.ground == Ground::Launched) fly_player(game, i);
    }
}

}  // namespace dunavrel_core
