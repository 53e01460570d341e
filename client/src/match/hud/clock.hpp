// What the match clock says, in which colour, and whether its badge pulses.
#pragma once

#include <cstdint>
#include <string>

#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::hud {

struct ClockView {
    std::string text;  // empty hides the badge
    dunavrel_engine::render::LinearColor colour;
    bool pulse = false;
};

// "M:SS" of whole seconds.
[[nodiscard]] std::string minutes_seconds(uint32_t secs);

// The clock of the match in the language (0 Portuguese, 1 English, 2 Spanish).
[[nodiscard]] ClockView clock_view(const dunavrel_core::GameState& game, uint8_t lang);

// The badge's scale at real time `t` seconds.
[[nodiscard]] float badge_scale(bool pulse, float t);

}  // namespace dunavrel_client::hud
