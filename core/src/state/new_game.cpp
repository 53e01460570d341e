// The setup questions of a match that the rules below the match ask: a life's start levels and
// a battle-royale map's seats.
#include "core/src/state/new_game.hpp"

#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

namespace {

constexpr uint8_t ARSENAL_SPEED = 3;

}  // namespace

StartLevels rules_start_levels(const Rules& rules, Mode mode) {
    if (!rules.arsenal) return {1, 2, 0};
    return {BOMBS_CAP, mode_traits(mode).fire_cap, ARSENAL_SPEED};
}

uint8_t br_map_capacity(int32_t side) {
    switch (side) {
        case 31:
            return 8;
        case 45:
            return 16;
        case 55:
            return 24;
        case 63:
            return 32;
        default:
            return 0;
    }
}

StartLevels item_limits(const GameState& game) {
    if (const Kit* kit = level_hooks.start_kit(game)) return {kit->bombs, kit->fire, kit->speed};
    return rules_start_levels(game.rules, game.mode);
}

}  // namespace dunavrel_core
