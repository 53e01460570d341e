// "ramal": trolleys run the rails between stations, pick sticks up and run players over.
#include <cstdlib>
#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Drives the trolleys and what they touch. On each pass trolleys_stage either counts a waiting
// trolley down or moves it through run, then lets board pick up sticks near it; trolley_collisions
// hits players close to a moving trolley, and follow_trolley brings a carried stick to its
// trolley's position. The trolleys live in the TrolleysState slot, and a carried stick is tied to
// its trolley by the list index kept in its variant, so the order of that list must not change
// while sticks ride.
bool outside_or_wall(const GameState& game, int32_t x, int32_t y) {
    return game.cell_at(x, y).kind() == CELL_WALL;
}

bool moving(const Trolley& t) {
    return t.countdown == 0 && t.stopped == 0;
}

// Both distances must be strictly under half a cell; exactly half a cell apart is no contact.
bool near(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return std::abs(ax - bx) < HALF_CELL && std::abs(ay - by) < HALF_CELL;
}

void unload(GameState& game, size_t trolley) {
    // The sticks fall into the wall with their trolley: gone, without a blast.
    std::erase_if(game.dynamite, [&](const Dynamite& d) {
        return d.kind == DynamiteKind::OnTrolley && static_cast<size_t>(d.variant) == trolley;
    });
}

// On a track cell: the first connection that does not lead back, else back.
Direction ramal_steer(const GameState& game, const Trolley& t) {
    const auto feature = map_cell_at(game, cell_of(t.x), cell_of(t.y));
    if (!feature || feature->tag != FeatureTag::Track) return t.dir;
    for (const Direction d : DIRECTIONS) {
        // Bit d of a marks a connection in direction d: 5 has bits 0 and 2 set. The order of
        // DIRECTIONS decides at a junction, so going straight on has no priority.
        if (d != opposite(t.dir) && (feature->a >> static_cast<uint8_t>(d) & 1) != 0) return d;
    }
    // A dead end turns the trolley round; a cell with no connection at all leaves its direction as
    // it was.
    return (feature->a >> static_cast<uint8_t>(opposite(t.dir)) & 1) != 0 ? opposite(t.dir) : t.dir;
}

bool on_station_centre(const GameState& game, const Trolley& t) {
    if (!on_centre_line(t.x) || !on_centre_line(t.y)) return false;
    const auto feature = map_cell_at(game, cell_of(t.x), cell_of(t.y));
    return feature && feature->tag == FeatureTag::Track && feature->b == 1;
}

void run(GameState& game, Trolley& t) {
    // Steering and the wall check happen only on a cell centre. TROLLEY_SPEED must therefore bring
    // trolleys exactly onto centres, or they would run past turns and stations.
    if (on_centre_line(t.x) && on_centre_line(t.y)) {
        t.dir = ramal_steer(game, t);
        const int32_t ax = cell_of(t.x) + dir_dx(t.dir);
        const int32_t ay = cell_of(t.y) + dir_dy(t.dir);
        if (outside_or_wall(game, ax, ay)) {
            // Nothing in this file clears the flag, so the trolley stays here for good.
            t.stopped = 1;
            return;
        }
    }
    t.x += dir_dx(t.dir) * TROLLEY_SPEED;
    t.y += dir_dy(t.dir) * TROLLEY_SPEED;
    // Checked after the step, so the wait begins on arrival and the next pass takes the first tick
    // off it.
    if (on_station_centre(game, t)) t.countdown = STATION_TICKS;
}

void board(GameState& game, const Trolley& t, size_t index) {
    for (Dynamite& d : game.dynamite) {
        if (!is_blocking_dynamite(d) || !near(d.x, d.y, t.x, t.y)) continue;
        d.kind = DynamiteKind::OnTrolley;
        d.variant = static_cast<int32_t>(index);
        d.x = t.x;
        d.y = t.y;
        game.events.push_back(GameEvent::bomb_boarded(static_cast<uint8_t>(index)));
    }
}

}  // namespace

void trolleys_stage(GameState& game) {
    auto* state = trick_slot<TrolleysState>(game);
    if (!state) return;
    for (size_t i = 0; i < state->trolleys.size(); ++i) {
        Trolley& t = state->trolleys[i];
        // Comes before the stopped check, so a trolley already at a standstill also loses its
        // sticks when its cell turns to wall.
        if (outside_or_wall(game, cell_of(t.x), cell_of(t.y))) {
            t.stopped = 1;
            unload(game, i);
            continue;
        }
        if (t.stopped != 0) continue;
        if (t.countdown != 0) {
            --t.countdown;
            // The warning is given once per wait, and only if the countdown started above this
            // value.
            if (t.countdown == DEPARTURE_WARNING_TICKS) {
                game.events.push_back(GameEvent::trolley_departs(static_cast<uint8_t>(i)));
            }
            // A countdown going from 1 to 0 falls through, so the trolley leaves in that same
            // pass.
            if (t.countdown != 0) continue;
        }
        run(game, t);
        // A trolley that has just reached a station or stopped at a wall takes nothing aboard.
        if (moving(t)) board(game, t, i);
    }
}

void trolley_collisions(GameState& game) {
    const auto* state = trick_slot<TrolleysState>(game);
    if (!state) return;
    // Every victim is found before anyone is hit.
    std::vector<size_t> hit;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!vulnerable(p)) continue;
        for (const Trolley& t : state->trolleys) {
            if (moving(t) && near(p.x, p.y, t.x, t.y)) {
                hit.push_back(i);
                // One entry per player, so two trolleys at once still make a single hit.
                break;
            }
        }
    }
    const bool campaign = on_campaign_level(game);
    for (const size_t i : hit) {
        if (campaign && helmet_takes_hit(game, i)) continue;
        const PlayerState& p = game.players[i];
        // The victim's own slot is passed as the one responsible, so no other player is named for
        // the death.
        down_or_kill_player(game, p.slot, DeathCauseKind::Trolley, p.slot);
    }
}

void follow_trolley(GameState& game, int32_t id) {
    const auto* state = trick_slot<TrolleysState>(game);
    if (!state) return;
    for (Dynamite& d : game.dynamite) {
        if (d.id != id) continue;
        const auto index = static_cast<size_t>(d.variant);
        // An index outside the list leaves the stick where it is; a negative variant turns into a
        // huge size_t and ends here too.
        if (index >= state->trolleys.size()) return;
        d.x = state->trolleys[index].x;
        d.y = state->trolleys[index].y;
        return;
    }
}

}  // namespace dunavrel_core
