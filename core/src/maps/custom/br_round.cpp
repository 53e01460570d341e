// A battle-royale round's arena: the match's custom battle-royale map, else a generated one.
#include "core/src/maps/custom/br_round.hpp"

#include <algorithm>

#include "core/src/maps/custom/registry.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/br_generate.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

const CustomMap* battle_royale_custom_map(const GameState& game) {
    if (game.map_choice.tag != MapChoiceTag::Custom) return nullptr;
    const CustomMap* map = played_custom_map(game, game.map_choice.custom);
    return map && map->kind == CustomMapKind::Br ? map : nullptr;
}

}  // namespace

// The same `rng` goes through the spawn pick, the crate rolls, the crate filling and the zone
// chain in that order. Moving a step, or adding a draw, changes the arena that a given generator
// state yields.
GeneratedBrArena custom_br_arena(uint64_t& rng, const CustomMap& map, uint8_t players,
                                 const Rules& rules) {
    const Layout& layout = map.layout;
    const int32_t w = layout.width;
    const int32_t h = layout.height;
    const uint8_t team = rules.team_size == 0 ? 1 : rules.team_size;
    // Rounded up, so a last, incomplete team still gets a spawn: 10 players in teams of 4 make 13
    // / 4 = 3 teams. A team size of 0 was read as 1 above, which also keeps the division defined.
    const size_t teams = (size_t{players} + team - 1) / team;

    GeneratedBrArena out;
    out.width = w;
    out.height = h;
    const size_t area = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
    std::vector<uint8_t> protected_cells(area, 0);
    for (const CellXY& spawn : spread_pick(rng, map.spawn_cells, teams)) {
        const TeamRoom room = cells_toward_centre(w, h, spawn.x, spawn.y, team);
        out.starts.insert(out.starts.end(), room.starts.begin(), room.starts.end());
        for (const CellXY& c : room.room) {
            // Cells of a room outside the grid are skipped; an x equal to `w` would otherwise mark
            // the first cell of the next row.
            if (c.x >= 0 && c.y >= 0 && c.x < w && c.y < h) {
                protected_cells[static_cast<size_t>(c.x) +
                                static_cast<size_t>(c.y) * static_cast<size_t>(w)] = 1;
            }
        }
    }
    // Cuts the places an incomplete last team leaves over: 12 starts for 10 players lose the last
    // two. A shorter list is not filled up.
    if (out.starts.size() > players) out.starts.resize(players);

    out.cells.assign(area, Cell::floor());
    std::vector<size_t> crates;
    for (size_t i = 0; i < area; ++i) {
        const LayoutKind kind = i < layout.cells.size() ? layout.cells[i].kind : LayoutKind::Wall;
        if (kind == LayoutKind::Wall) {
            out.cells[i] = Cell::wall();
        } else if (protected_cells[i]) {
            // Tested after the wall and before the crates: a wall inside a start room stays, while
            // a crate there becomes floor. A Random cell there uses no draw.
            continue;
        } else if (kind == LayoutKind::Crate ||
                   (kind == LayoutKind::Random && below(rng, 100) < map.crate_percent)) {
            out.cells[i] = Cell::empty_crate();
            crates.push_back(i);
        }
    }
    fill_crates(rng, out.cells, std::move(crates), rules);
    out.zone_rects = inward_zone_chain(rng, layout, map.spawn_cells);
    return out;
}

void start_battle_royale_round(GameState& game) {
    // Capped at 255 before the cast, since 256 players would otherwise wrap round to 0.
    const auto players = static_cast<uint8_t>(std::min<size_t>(game.players.size(), UINT8_MAX));
    const CustomMap* map = battle_royale_custom_map(game);
    GeneratedBrArena arena = map ? custom_br_arena(game.rng, *map, players, game.rules)
                                 : generate_br_layout(game.rng, players, game.rules);
    game.cells = std::move(arena.cells);
    game.width = arena.width;
    game.height = arena.height;
    game.spawns = std::move(arena.starts);
    if (auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        // A custom arena leaves its regions empty, so this also clears those of an earlier round.
        br->regions = std::move(arena.regions);
        br->zone_rects = std::move(arena.zone_rects);
        // Counts the rectangles in their new place, because `arena.zone_rects` has just been moved
        // from.
        br->zone_phases = build_zone_phases(br->zone_rects.size());
        br->eliminations.assign(game.players.size(), Elimination{});
        br->radar.reset();
    }
}

}  // namespace dunavrel_core
