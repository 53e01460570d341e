// What the audio systems read of other modules, in one place: the effect volume setting.
#pragma once

#include <cstdint>

#include "client/src/settings/settings.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::audio::inputs {

// The effect volume step (0 to 10); the settings' own default while no settings are loaded.
inline uint8_t sfx_volume(const dunavrel_engine::World& world) {
    const auto* settings = world.get_resource<settings::Settings>();
    return settings != nullptr ? settings->sfx_volume : settings::Settings{}.sfx_volume;
}

}  // namespace dunavrel_client::audio::inputs
