// A player's power-ups read as a kit and put back from one.
#include "core/src/state/kit.hpp"

#include "core/src/state/game_types.hpp"

namespace dunavrel_core {

Kit player_kit(const PlayerState& p) {
    return Kit{p.bombs,  p.fire,   p.speed,   p.kick,   p.glove,  p.remote,
               p.pierce, p.powder, p.pickaxe, p.helmet, p.canary, p.boots};
}

void apply_kit(PlayerState& p, const Kit& k) {
    p.bombs = k.bombs;
    p.fire = k.fire;
    p.speed = k.speed;
    p.kick = k.kick;
    p.glove = k.glove;
    p.remote = k.remote;
    p.pierce = k.pierce;
    p.powder = k.powder;
    p.pickaxe = k.pickaxe;
    p.helmet = k.helmet;
    p.canary = k.canary;
    p.boots = k.boots;
}

}  // namespace dunavrel_core
