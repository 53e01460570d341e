// Questions the views ask about the campaign's enemies.
#include "core/src/campaign/enemy_queries.hpp"

#include <variant>

#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

// Scans the level's enemies for one of the wall-like kind whose position falls in the given cell;
// the state is not looked at, so a passive one counts too.
bool enemy_kind27_at(const GameState& game, int32_t col, int32_t row) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (level == nullptr) return false;
    for (const Enemy& e : level->enemies)
        if (e.kind == ENEMY_KIND_WALL_LIKE && cell_of(e.x) == col && cell_of(e.y) == row)
            return true;
    return false;
}

}  // namespace dunavrel_core
