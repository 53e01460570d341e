// The rules of the arena's small marker layers and drop flights that the tests pin: pictures,
// opacities and the flight's arc.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "client/src/match/render/render.hpp"

namespace dunavrel_client::render {

// A flying item or pile shows its cell's picture, `item_picture` or `gold_picture`.
// Where a flight is drawn at `now`, snapped to quarter units; none once it has landed.
[[nodiscard]] std::optional<std::array<float, 3>> flight_point(const DropFlight& f, float now);

// The opacity of a warning tile over a cell whose blast is `danger` ticks away.
[[nodiscard]] float warn_alpha(uint16_t danger);
// How many cells from a viewer (either axis) a warning tile still shows.
inline constexpr int32_t WARN_REACH = 4;

// The gold-drop dust picture `ticks_left` before the drop.
[[nodiscard]] uint64_t dust_picture(uint32_t ticks_left);
// The crack picture of a dig counter.
[[nodiscard]] uint64_t crack_picture(uint16_t counter);
// The respawn marker's picture at a match step, with `countdown` ticks to the respawn.
[[nodiscard]] uint64_t respawn_picture(uint32_t step, uint16_t countdown);
// A player colour mixed 80 % towards white, sRGB.
[[nodiscard]] std::array<float, 3> respawn_tint(const std::array<float, 3>& colour);

}  // namespace dunavrel_client::render
