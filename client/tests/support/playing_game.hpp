// A match of the simulation core past its start countdown, for the tests that feed its
// events and players to the client.
#pragma once

#include <cstdint>

#include "core/src/state/new_game.hpp"

namespace dunavrel_client::testing {

// `players` players of `mode` from seed 3, in play.
inline dunavrel_core::GameState playing_game(dunavrel_core::Mode mode, uint8_t players = 4) {
    dunavrel_core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    dunavrel_core::GameState g = dunavrel_core::new_game(setup, 3);
    g.phase = dunavrel_core::MatchPhase::playing();
    return g;
}

}  // namespace dunavrel_client::testing
