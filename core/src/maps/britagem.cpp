// "britagem": levers flip the belts, belts carry sticks from centre to centre and push players.
#include <algorithm>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

Direction carried_dir(const Dynamite& d) {
    return static_cast<Direction>(static_cast<uint8_t>(d.variant & 0xFF));
}

bool reversed(const GameState& game) {
    const auto* belts = trick_slot<BeltsState>(game);
    return belts && belts->reversed != 0;
}

void put_on_belt(GameState& game, Dynamite& d) {
    if (d.kind != DynamiteKind::AtRest) return;
    const Direction dir = belt_direction_at(game, cell_of(d.x), cell_of(d.y), reversed(game));
    if (dir == Direction::None) return;
    d.kind = DynamiteKind::OnBelt;
    d.variant = static_cast<uint8_t>(dir);
}

}  // namespace

void lever_hit(GameState& game, int32_t x, int32_t y) {
    auto* belts = trick_slot<BeltsState>(game);
    // The lock makes every hit within 60 ticks of a flip, the same tick's included, count once.
    if (!belts || belts->lock != 0) return;
    belts->reversed = belts->reversed != 0 ? 0 : 1;
    belts->lock = LEVER_LOCK_TICKS;
    game.events.push_back(GameEvent::at(EventKind::BeltsReversed, x, y));
}

void belts_stage(GameState& game) {
    if (auto* belts = trick_slot<BeltsState>(game); belts && belts->lock > 0) --belts->lock;
    for (Dynamite& d : game.dynamite) put_on_belt(game, d);
}

void belt_takes_stick(GameState& game, size_t index) {
    put_on_belt(game, game.dynamite[index]);
}

void belt_carry_stick(GameState& game, int32_t id) {
    const auto index = find_dynamite(game, id);
    if (!index) return;
    Dynamite& d = game.dynamite[*index];
    int32_t budget = BELT_SPEED;
    while (budget > 0) {
        const Direction dir = carried_dir(d);
        const int32_t sgn = dir_dx(dir) + dir_dy(dir);
        if (sgn == 0) return;
        int32_t& along = is_vertical(dir) ? d.y : d.x;
        const int32_t k = (along - cell_centre(cell_of(along))) * sgn;
        int32_t move = 0;
        if (k < 0) {
            move = std::min(budget, -k);
        } else {
            // At or past the centre the stick goes on only into an open cell; else it waits.
            if (!cell_open(game, cell_of(d.x) + dir_dx(dir), cell_of(d.y) + dir_dy(dir))) return;
            move = std::min(budget, CELL_UNITS - k);
        }
        along += sgn * move;
        budget -= move;
        if (!on_centre_line(along)) continue;
        // On a centre the belt there steers; off the belts the stick is at rest again.
        const Direction next = belt_direction_at(game, cell_of(d.x), cell_of(d.y), reversed(game));
        if (next == Direction::None) {
            d.kind = DynamiteKind::AtRest;
            d.variant = 0;
            return;
        }
        d.variant = static_cast<uint8_t>(next);
    }
}

void belt_push_player(GameState& game, size_t player) {
    const PlayerState& p = game.players[player];
    if (!p.alive || p.ground != Ground::OnFloor) return;
    const Direction belt = belt_direction_at(game, cell_of(p.x), cell_of(p.y), reversed(game));
    if (belt == Direction::None) return;
    const bool walking = p.moved && p.last_move_dir != Direction::None;
    const bool along_axis = walking && is_vertical(p.last_move_dir) == is_vertical(belt);
    const int32_t across = is_vertical(belt) ? p.x : p.y;
    const bool centred = on_centre_line(across);
    // A player crossing the belt off its centre line is not carried.
    if (walking && !along_axis && !centred) return;
    move_player(game, player, belt, BELT_SPEED, false, MOVE_HINT_NONE, p.input);
}

}  // namespace dunavrel_core
