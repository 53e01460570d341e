// The map banner of the start countdown: its opacity, the colours at that opacity and the box's
// top margin.
#pragma once

#include <cstdint>

#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::hud {

// The banner's opacity: full until 110 ticks of countdown are left, fading to nothing at 90; 0
// outside the countdown and in battle royale.
[[nodiscard]] float banner_opacity(const dunavrel_core::GameState& game);

[[nodiscard]] dunavrel_engine::render::LinearColor banner_text_colour(float a);
[[nodiscard]] dunavrel_engine::render::LinearColor banner_background(float a);

// The box's top margin: 16 in round 1, 30 from round 2 on.
[[nodiscard]] float banner_margin(const dunavrel_core::GameState& game);

}  // namespace dunavrel_client::hud
