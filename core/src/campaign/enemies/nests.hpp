// Nests: after every enemy has stepped, each nest counts its children and spawns the next one.
#pragma once

namespace dunavrel_core {

struct GameState;

// The nests in list order (their places taken first): a nest in Roam starts spawning while it
// has fewer than max(`max_gerados`, 1) children; one in NestSpawn draws a kind and a first
// direction and places a child beside itself. Two draws for a nest that spawns from at least
// one kind.
void step_nests(GameState& game);

}  // namespace dunavrel_core
