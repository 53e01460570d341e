// A threat map as text, for golden dumps: a picture of the window, then each threatened or
// barred cell with its window; and one cell's window for the tests that check cells.
#pragma once

#include <string>

#include "core/src/bots/threat_map.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core::testing {

// Picture: '#' a wall, 'x' barred, '!' deadly from now (from 0), '*' deadly later, '.' safe;
// then lines "x,y from-until" ("good" for deadly for good), with " barred" where it applies.
[[nodiscard]] std::string threat_map_text(const GameState& game, const ThreatMap& map);

// One cell's window: "from-until" ("good" for deadly for good), "none" when it is not deadly.
[[nodiscard]] std::string threat_window_text(const ThreatMap& map, CellXY c);

// The window over the whole arena.
[[nodiscard]] inline ThreatWindow whole_window(const GameState& game) {
    return {0, 0, game.width, game.height};
}

}  // namespace dunavrel_core::testing
