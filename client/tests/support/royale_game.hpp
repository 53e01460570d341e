// Small battle-royale match states for the overlays' tests: players on cells, teams and zone
// phases.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/src/state/game.hpp"

namespace dunavrel_client::testing {

// A player on the centre of cell (col, row).
inline dunavrel_core::PlayerState at(int32_t col, int32_t row, uint8_t team = 0,
                                     bool alive = true) {
    dunavrel_core::PlayerState p;
    p.x = col * 256 + 128;
    p.y = row * 256 + 128;
    p.team = team;
    p.alive = alive;
    return p;
}

// A 63 x 63 battle royale of these players in slot order.
inline dunavrel_core::GameState royale(std::vector<dunavrel_core::PlayerState> players,
                                       uint8_t team_size = 1,
                                       std::vector<dunavrel_core::ZonePhase> phases = {}) {
    dunavrel_core::GameState g;
    g.mode = dunavrel_core::Mode::BattleRoyale;
    g.width = 63;
    g.height = 63;
    g.rules.team_size = team_size;
    dunavrel_core::BattleRoyaleState br;
    br.zone_phases = std::move(phases);
    g.mode_state = br;
    g.players = std::move(players);
    for (std::size_t i = 0; i < g.players.size(); ++i) g.players[i].slot = static_cast<uint8_t>(i);
    g.phase = dunavrel_core::MatchPhase::playing();
    return g;
}

}  // namespace dunavrel_client::testing
