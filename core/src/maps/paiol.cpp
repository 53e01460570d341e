// "paiol": a barrel reached by a blast turns into a short-fused stick of the blast's owner.
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"

namespace dunavrel_core {

void barrel_hit(GameState& game, int32_t x, int32_t y, uint8_t owner) {
    game.cells[cell_index(x, y, game.width)] = Cell::floor();
    Dynamite d = new_stick(game, x, y);
    d.fuse = BARREL_FUSE_TICKS;
    d.power = BARREL_POWER;
    d.owner = owner;
    d.barrel = 1;
    game.dynamite.push_back(d);
    game.events.push_back(GameEvent::at(EventKind::BarrelLit, x, y));
}

}  // namespace dunavrel_core
