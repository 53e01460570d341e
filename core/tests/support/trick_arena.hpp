// Matches for the arena-trick tests: a built-in arena cleared of crates, or a drawn layout.
#pragma once

#include <optional>
#include <string_view>

#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/tests/support/tick_builders.hpp"

namespace dunavrel_core::testing {

// The game cell a layout cell starts as, without crates or items.
inline Cell bare_cell(LayoutCell c) {
    switch (c.kind) {
        case LayoutKind::Wall:
            return Cell::wall();
        case LayoutKind::Barrel:
            return Cell::barrel();
        case LayoutKind::Crystal:
            return Cell::crystal(static_cast<CrystalSlant>(c.param));
        case LayoutKind::Lever:
            return Cell::lever();
        case LayoutKind::Prop:
            return Cell::prop();
        default:
            return Cell::floor();
    }
}

// The built-in arena in play, past its countdown, with every crate gone and no events.
inline GameState cleared_arena(ArenaIndex arena, Mode mode = Mode::Classic, uint8_t players = 2) {
    TestMatch m;
    m.arena = arena;
    m.mode = mode;
    m.players = players;
    GameState g = make_match(m);
    finish_countdown(g);
    g.events.clear();
    for (Cell& c : g.cells) {
        if (c.kind() == CELL_CRATE || c.kind() == CELL_ITEM) c = Cell::floor();
    }
    return g;
}

// A drawn layout played as a custom map for the life of this object. `trick` is the layout's
// trick; the grid is the layout's bare cells; players stand on their spawns.
class DrawnArena {
  public:
    DrawnArena(std::string_view text, ArenaIndex trick, Mode mode = Mode::Classic) {
        map_.id.bytes[0] = 0x7e;
        map_.id.bytes[1] = static_cast<uint8_t>(trick);
        map_.layout = test_layout(text);
        TestMatch m;
        m.mode = mode;
        game = make_match(m);
        finish_countdown(game);
        game.events.clear();
        game.map_choice.tag = MapChoiceTag::Custom;
        game.map_choice.custom = map_.id;
        game.custom_map = borrowed_custom_map(map_);
        game.arena = trick;
        game.width = map_.layout.width;
        game.height = map_.layout.height;
        game.cells.clear();
        for (const LayoutCell& c : map_.layout.cells) game.cells.push_back(bare_cell(c));
        game.flames.assign(game.cells.size(), Flame{});
        game.dynamite.clear();
        for (size_t i = 0; i < game.players.size(); ++i) {
            game.players[i].x = cell_centre(map_.layout.spawns[i].x);
            game.players[i].y = cell_centre(map_.layout.spawns[i].y);
        }
        game.map = new_trick_state(game, trick);
    }
    DrawnArena(const DrawnArena&) = delete;
    DrawnArena& operator=(const DrawnArena&) = delete;

    GameState game;

  private:
    CustomMap map_;
};

// Places a player on a cell's centre.
inline void put_player(GameState& g, size_t slot, int32_t x, int32_t y) {
    g.players[slot].x = cell_centre(x);
    g.players[slot].y = cell_centre(y);
}

}  // namespace dunavrel_core::testing
