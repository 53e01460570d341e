// Zone and water ambience: the cough of players caught in the battle royale's gas, and the
// splashes of players wading through water, placed around the listener.
#pragma once

#include <cstdint>
#include <vector>

#include "client/src/match/audio/events.hpp"

namespace dunavrel_client::audio {

// The real time from which each player's next gas sound may play.
struct ZoneSoundState {
    std::vector<float> gas_next;
};

// Steps each player has waded since its last splash, and the step counter seen last frame.
struct WaterSoundState {
    std::vector<uint32_t> splash_count;
    uint32_t last_step = 0;
};

void zone_sounds(ZoneSoundState& state, const dunavrel_core::GameState* game,
                 const inputs::Seat& seat, const inputs::ViewRect& view, float now,
                 std::vector<PlaySfxAt>& out);
void water_sounds(WaterSoundState& state, const dunavrel_core::GameState* game,
                  const inputs::Seat& seat, std::vector<PlaySfxAt>& out);

// Update, audio chain step 3.
void play_zone_sounds(dunavrel_engine::SystemCtx& ctx);
// Update, audio chain step 4.
void play_map_ambience(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
