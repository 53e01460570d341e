// The hub's palette and the colour helpers its files share.
#pragma once

#include "client/src/editor/editor.hpp"
#include "client/src/editor/inputs.hpp"

namespace dunavrel_client::editor::hub {

namespace palette {
using dunavrel_engine::render::LinearColor;
// The palette functions return a fresh value, so a caller can fade or mix its copy without
// changing the colour for others.
inline LinearColor panel() {
    return LinearColor::srgb_u8(22, 30, 48);
}
inline LinearColor light() {
    return LinearColor::srgb_u8(236, 242, 252);
}
inline LinearColor muted() {
    return LinearColor::srgb_u8(168, 182, 210);
}
inline LinearColor amber() {
    return LinearColor::srgb_u8(255, 212, 76);
}
inline LinearColor warning() {
    return LinearColor::srgb_u8(255, 128, 102);
}
inline LinearColor failure() {
    // Fractions here, not bytes: scaled by 255 they come to 255, 127.5 and 102, practically the
    // same colour as warning().
    return LinearColor::srgb(1.0f, 0.5f, 0.4f);
}
}  // namespace palette

using inputs::mix_srgb;
using inputs::with_alpha;

}  // namespace dunavrel_client::editor::hub
