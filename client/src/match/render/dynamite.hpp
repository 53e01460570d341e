// The rules of a stick's sprite: whether it shows, its picture and its tint and pulse.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/match/render/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::render {

// A lift of the cage shaft carries the stick with its ride counter running: the ride shows it.
[[nodiscard]] bool cage_ride_shows(const dunavrel_core::GameState& game, int32_t id);

// Hidden in a cage that does not show its ride, and in the hands of a holder the cage hides.
[[nodiscard]] bool dynamite_shown(const dunavrel_core::GameState& game,
                                  const dunavrel_core::Dynamite& d);

// The sprite index: the barrel's two frames, else the kind's three fuse frames (the worn look's
// for regular dynamite), slowed threefold while wet.
[[nodiscard]] uint32_t dynamite_picture(const dunavrel_core::Dynamite& d, uint32_t tick, bool wet,
                                        std::optional<looks::CosmeticRow> look);

struct DynamiteTint {
    dunavrel_engine::render::LinearColor color;
    float pulse = 1.0f;  // the scale factor of the last ticks of the fuse
};
// `effects` 0 minimal, 1 low, 2 high.
[[nodiscard]] DynamiteTint dynamite_tint(const dunavrel_core::Dynamite& d, uint32_t tick, bool wet,
                                         uint8_t effects);

}  // namespace dunavrel_client::render
