// The lights of the arena: the four breathing lights outside its walls and the lights of
// everything that glows in it, with the frame-wide look of the light map by effects level.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/src/match/render/inputs.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::session {
struct Interp;
}

namespace dunavrel_client::render {

// The light colour of a scenery theme (255 the default galeria, else 0-8); any other theme
// lights as the default.
[[nodiscard]] std::array<float, 3> theme_light_colour(uint8_t theme);

// The arena lights breathe by 5 % with the sine `s` of the time, in steps of a quarter of the
// sine (BREATH_STEPS_PER_UNIT a unit of it): a step moves the light map by less than a byte, so
// the breath looks as smooth as a continuous one, and the lit picture changes a few times a
// second instead of every frame. The lower pair (`lower`) steps half a step off the
// upper one, so that no two lights of a side step in the same frame.
inline constexpr float BREATH_STEPS_PER_UNIT = 4.0f;
[[nodiscard]] float breath(float s, bool lower);

// Appends the four arena lights; none at effects 0 or in battle royale. `t` real seconds.
void arena_lights(const dunavrel_core::GameState& game, uint8_t effects, float t,
                  std::vector<camera::Light>& out);

// The frame-wide values of the light map for the effects level and pause.
void light_map_look(uint8_t effects, bool paused, camera::Lighting& lighting);

// Appends the lamps, fires, dynamite, floor glows and respawn points in view.
void dynamic_lights(const dunavrel_core::GameState& game, const session::Interp& interp,
                    const camera::View& view, uint8_t effects, float t,
                    std::vector<camera::Light>& out);

}  // namespace dunavrel_client::render
