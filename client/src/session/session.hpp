// The running match: the match state and the local players steered on this device.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/game.hpp"

namespace dunavrel_client::session {

// A resource that exists only while a match runs.
struct Match {
    dunavrel_core::GameState game;
    std::vector<uint8_t> local_players;  // player slots steered here, player 0 first
};

}  // namespace dunavrel_client::session
