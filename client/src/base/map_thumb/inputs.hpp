// What the thumbnails read of other modules: the built-in arenas and the frame picture of the
// atlas.
#pragma once

#include <cstdint>

#include "client/src/base/assets/assets.hpp"
#include "core/src/maps/builtin.hpp"

namespace dunavrel_client::map_thumb::inputs {

inline constexpr uint64_t THUMB_FRAME = assets::UI_FRAMES[1];  // 137

}  // namespace dunavrel_client::map_thumb::inputs
