// Match setups and the maps the match-creation tests start from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/campaign/level_start.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing::setup_maps {

// Only the first two bytes are set here, so ids with different `n` differ and two calls with the
// same `n` name the same map.
inline MapId map_id(uint8_t n) {
    MapId id;
    id.bytes[0] = 0x51;  // the match-setup tests' maps
    id.bytes[1] = n;
    return id;
}

// Sets only the tag and the field that goes with it; `custom` keeps its default.
inline MapChoice fixed(ArenaIndex a) {
    MapChoice c;
    c.tag = MapChoiceTag::Fixed;
    c.builtin = a;
    return c;
}

inline MapChoice random_choice() {
    MapChoice c;
    c.tag = MapChoiceTag::Random;
    return c;
}

inline MapChoice custom(const MapId& id) {
    MapChoice c;
    c.tag = MapChoiceTag::Custom;
    c.custom = id;
    return c;
}

// Rules come from the same defaults as TestMatch, so a setup differs from them only where a test
// changes it.
inline MatchSetup setup_of(Mode mode, uint8_t players, uint8_t bots = 0,
                           MapChoice choice = fixed(ArenaIndex::Galeria)) {
    MatchSetup s;
    s.rules = TestMatch::default_rules();
    s.mode = mode;
    s.players = players;
    s.bots = bots;
    s.map_choice = choice;
    return s;
}

// A square of Random cells inside a wall border.
inline Layout square_layout(int32_t side) {
    Layout l;
    l.width = side;
    l.height = side;
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            // With side 11, rows and columns 0 and 10 are wall and a 9 x 9 block of Random cells
            // is left inside. A side of 1 or 2 is all wall.
            const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            l.cells.push_back({border ? LayoutKind::Wall : LayoutKind::Random, 0});
        }
    }
    // Must follow the loops, since it is worked out from the finished row-by-row cell list. The
    // result is dereferenced unchecked, so the side has to be one that layout_grid accepts.
    l.features = *layout_grid(side, side, l.cells);
    return l;
}

// A battle-royale map of that side with `spawns` start points along row 5.
inline CustomMap br_map(const MapId& id, int32_t side, size_t spawns) {
    CustomMap m;
    m.id = id;
    m.kind = CustomMapKind::Br;
    m.layout = square_layout(side);
    m.crate_percent = 50;
    // Start points run right from column 2. To keep them off the border, `side` must be at least 7
    // and `spawns` at most side - 3: on side 11, eight spawns take columns 2 to 9, next to the
    // wall at 10.
    for (size_t i = 0; i < spawns; ++i) m.spawn_cells.push_back({2 + static_cast<int32_t>(i), 5});
    return m;
}

// The grid is the first built-in arena's whatever `base_arena` says; that argument is only
// recorded. Spawn cells are copied from the same layout, so the two agree.
inline CustomMap arena_map(const MapId& id, uint8_t crate_percent, uint8_t base_arena) {
    CustomMap m;
    m.id = id;
    m.kind = CustomMapKind::Arena;
    m.layout = builtin_arenas()[0].layout;
    m.spawn_cells.assign(m.layout.spawns.begin(), m.layout.spawns.end());
    m.crate_percent = crate_percent;
    m.base_arena = base_arena;
    m.theme = 6;
    return m;
}

inline CampaignLevel plain_level() {
    CampaignLevel level;
    level.layout = builtin_arenas()[0].layout;
    return level;
}

}  // namespace dunavrel_core::testing::setup_maps
