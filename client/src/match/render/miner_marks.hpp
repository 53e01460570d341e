// The rules of the sprites that follow the miners: celebration frames, ring colours, bag
// pictures and flash, the roller icon's blink.
#pragma once

#include <cstddef>
#include <cstdint>

#include "client/src/match/render/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::render {

// The worn celebration's six frames at 8 a second; a row past the catalogue plays the first.
[[nodiscard]] uint32_t celebration_frame(looks::CosmeticRow row, float seconds);
// The player's colour at alpha 0.85.
[[nodiscard]] dunavrel_engine::render::LinearColor ring_colour(const dunavrel_core::GameState& game,
                                                               size_t player);
// Small from 1 gold, medium from 5, large from 10.
[[nodiscard]] uint32_t bag_picture(uint8_t gold);
// A full bag (10 or more) flashes over-bright gold every other 8 ticks.
[[nodiscard]] dunavrel_engine::render::LinearColor bag_colour(uint8_t gold, uint32_t tick);
// Steady from 120 ticks left, blinking 6 ticks off and 6 on below.
[[nodiscard]] bool roller_icon_shown(uint16_t roller_ticks, uint32_t tick);

}  // namespace dunavrel_client::render
