// Scripted inputs for battle-royale runs: head for the zone, go to a downed team-mate, lay sticks.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core::testing {

// The input byte that walks a player toward a cell, the longer axis first.
inline uint8_t walk_toward(const PlayerState& p, CellXY target) {
    const int32_t dx = cell_centre(target.x) - p.x;
    const int32_t dy = cell_centre(target.y) - p.y;
    if (dx == 0 && dy == 0) return 0;
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? INPUT_RIGHT : INPUT_LEFT;
    return dy > 0 ? INPUT_DOWN : INPUT_UP;
}

// Writes every player's input for the next step. The script reads the state, as a player
// would, and hashes the tick and slot for its wobble; it never touches the match generator.
inline void script_br_inputs(GameState& g, uint64_t script_seed) {
    const uint32_t next_tick = g.tick + 1;
    ZoneRect z = zone_rect_at(g, next_tick);
    if (const auto next = next_zone_rect(g, next_tick)) z = *next;
    const CellXY middle{z.x + z.w / 2, z.y + z.h / 2};
    for (size_t i = 0; i < g.players.size(); ++i) {
        PlayerState& p = g.players[i];
        p.input = 0;
        if (!p.standing()) continue;
        const uint64_t h = splitmix_mix(script_seed ^ (uint64_t{next_tick} << 8) ^ i);
        const PlayerState* mate = nullptr;
        for (const PlayerState& q : g.players) {
            if (&q != &p && q.team == p.team && q.alive && q.downed()) mate = &q;
        }
        if (mate) {
            p.input = walk_toward(p, {cell_of(mate->x), cell_of(mate->y)});
            continue;
        }
        if (h % 5 == 0) {
            p.input = static_cast<uint8_t>(1u << ((h >> 8) % 4));
        } else if (h % 3 != 0) {
            p.input = walk_toward(p, middle);
        }
        if ((h >> 16) % 250 == 0) p.input |= INPUT_ACTION;
    }
}

}  // namespace dunavrel_core::testing
