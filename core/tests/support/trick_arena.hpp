// Matches for the arena-trick tests: a built-in arena cleared of crates, or a drawn layout.
#pragma once

#include <optional>
#include <string_view>

#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/tests/support/tick_builders.hpp"

namespace dunavrel_core::testing {

// The game cell a layout cell starts as, without crates or items.
Cell bare_cell(LayoutCell c);

// The built-in arena in play, past its countdown, with every crate gone and no events.
GameState cleared_arena(ArenaIndex arena, Mode mode = Mode::Classic, uint8_t players = 2);

// A drawn layout played as a custom map for the life of this object. `trick` is the layout's
// trick; the grid is the layout's bare cells; players stand on their spawns.
class DrawnArena {
  public:
    DrawnArena(std::string_view text, ArenaIndex trick, Mode mode = Mode::Classic);
    DrawnArena(const DrawnArena&) = delete;
    DrawnArena& operator=(const DrawnArena&) = delete;

    GameState game;

  private:
    CustomMap map_;
};

// Places a player on a cell's centre.
void put_player(GameState& g, size_t slot, int32_t x, int32_t y);

}  // namespace dunavrel_core::testing
