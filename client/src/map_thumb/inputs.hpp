// What the thumbnails read of other modules: the built-in arenas, the custom maps the program
// knows and the frame picture of the atlas.
#pragma once

#include <cstdint>

#include "client/src/assets/assets.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/known_maps.hpp"

namespace dunavrel_client::map_thumb::inputs {

inline constexpr uint64_t THUMB_FRAME = assets::UI_FRAMES[1];  // 137

inline const dunavrel_core::CustomMap* find_custom_map(const dunavrel_core::MapId& id) {
    return dunavrel_core::find_custom_map(id);
}

}  // namespace dunavrel_client::map_thumb::inputs
