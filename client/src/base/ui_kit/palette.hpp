// The colours the screens share (sRGB): the texts' white, pale and muted, the kit's gold, the
// green of a done or chosen thing, the sky blue of a notice, and the ranked leagues' colours.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/src/render/math.hpp"

namespace dunavrel_client::ui_kit::palette {

using dunavrel_engine::render::LinearColor;

inline LinearColor white(float alpha = 1.0f) {
    return LinearColor::srgb(1.0f, 1.0f, 1.0f, alpha);
}
inline LinearColor pale() {
    return LinearColor::srgb(0.925f, 0.949f, 0.988f);
}
// The kit's muted text.
inline LinearColor steel() {
    return LinearColor::srgb(168.0f / 255.0f, 182.0f / 255.0f, 210.0f / 255.0f);
}
// The kit's gold.
inline LinearColor gold(float alpha = 1.0f) {
    return LinearColor::srgb(1.0f, 212.0f / 255.0f, 76.0f / 255.0f, alpha);
}
inline LinearColor green(float alpha = 1.0f) {
    return LinearColor::srgb(0.45f, 0.90f, 0.50f, alpha);
}
inline LinearColor sky() {
    return LinearColor::srgb(0.70f, 0.85f, 1.00f);
}

// A league's colour, `league` 0-6 (Gravel to Black Diamond; a larger one as 6).
inline LinearColor league_colour(uint8_t league) {
    static constexpr std::array<std::array<float, 3>, 7> LEAGUES{{
        {0.66f, 0.62f, 0.58f},
        {0.93f, 0.56f, 0.32f},
        {0.56f, 0.70f, 0.90f},
        {0.84f, 0.87f, 0.95f},
        {1.00f, 0.82f, 0.30f},
        {0.42f, 0.92f, 0.96f},
        {0.74f, 0.48f, 1.00f},
    }};
    const auto& c = LEAGUES[std::min<uint8_t>(league, LEAGUES.size() - 1)];
    return LinearColor::srgb(c[0], c[1], c[2]);
}
// A mode not played yet.
inline LinearColor unranked_colour() {
    return LinearColor::srgb(0.60f, 0.57f, 0.68f);
}

}  // namespace dunavrel_client::ui_kit::palette
