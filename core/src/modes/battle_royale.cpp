// Battle royale: team start rooms and the round set-up on a layout.
#include "core/src/modes/battle_royale.hpp"

#include "core/src/game.hpp"
#include "core/src/round_start.hpp"

namespace dunavrel_core {

TeamRoom cells_toward_centre(int32_t width, int32_t height, int32_t x, int32_t y, uint8_t n) {
    const int32_t sx = x < width / 2 ? 1 : -1;
    const int32_t sy = y < height / 2 ? 1 : -1;
    const CellXY c0{x, y};
    const CellXY c1{x + sx, y};
    const CellXY c2{x + 2 * sx, y};
    const CellXY c3{x + 3 * sx, y};
    const CellXY next_row{x, y + sy};
    switch (n) {
        case 1:
            return {{c0}, {c0, c1, next_row}};
        case 2:
            return {{c0, c1}, {c0, c1, next_row, c2}};
        default:
            return {{c0, c1, next_row, c2}, {c0, c1, next_row, c2, c3}};
    }
}

void battle_royale_round_on_layout(GameState& game) {
    build_arena_round(game);
    const size_t layout_spawns = game.spawns.size();
    for (size_t i = layout_spawns; layout_spawns > 0 && i < game.players.size(); ++i) {
        game.spawns.push_back(game.spawns[i % layout_spawns]);
    }
    if (auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        br->regions.clear();
        br->zone_rects.clear();
        br->zone_phases.clear();
        br->eliminations.assign(game.players.size(), Elimination{});
        br->radar.reset();
    }
}

}  // namespace dunavrel_core
