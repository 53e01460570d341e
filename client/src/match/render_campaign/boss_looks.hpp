// What the campaign's effects and lights ask of a boss's look.
#pragma once

#include <cstdint>
#include <vector>

#include "client/src/match/render_campaign/launch.hpp"

namespace dunavrel_client::render_campaign {

// Spawns the look of cue `code` of boss `boss` (0 to 10): its flash standing `rise` over the
// cue cell's foot, its sparks (when `bursts`) about the cell's centre; returns its shake.
float spawn_boss_cue(const launch::Spawner& spawn, uint8_t boss, uint8_t code, draw::Point foot,
                     draw::Point centre, bool bursts);

// Appends the boss's own lights of the frame, from its look.
void append_boss_lights(const dunavrel_core::GameState& game, const dunavrel_core::BossState& boss,
                        std::vector<camera::Light>& out);

}  // namespace dunavrel_client::render_campaign
