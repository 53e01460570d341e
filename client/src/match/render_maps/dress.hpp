// The writes the animating systems share: each value is written only when it differs from the
// one the piece holds, so that change tracking and the sprite extraction see only real changes.
// And the drawn point of something that moves between the fixed steps.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/src/ecs/mut.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps {

// Shown pieces inherit their parent's visibility.
inline void show(dunavrel_engine::Mut<dunavrel_engine::transform::Visibility>& v, bool shown) {
    using dunavrel_engine::transform::Visibility;
    v.set_if_neq(shown ? Visibility::Inherited : Visibility::Hidden);
}

inline void place(dunavrel_engine::Mut<dunavrel_engine::transform::Transform>& t, float x, float y,
                  float z) {
    const auto& at = t.get().translation;
    if (at.x != x || at.y != y || at.z != z) t->translation = {x, y, z};
}

// The scale across and up; depth stays 1.
inline void scale_to(dunavrel_engine::Mut<dunavrel_engine::transform::Transform>& t, float sx,
                     float sy) {
    const auto& at = t.get().scale;
    if (at.x != sx || at.y != sy || at.z != 1.0f) t->scale = {sx, sy, 1.0f};
}

// The colour with another alpha.
inline dunavrel_engine::render::LinearColor with_alpha(dunavrel_engine::render::LinearColor c,
                                                       float a) {
    c.a = a;
    return c;
}

// A step that moved something further than this in one axis was a jump: it is drawn where it
// is now.
inline constexpr int32_t JUMP = 255;

// The world point (x right, y up) drawn for fixed-point position `now`: blended by `alpha` from
// `prev` when it is known and no jump lies between them.
struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
};
inline WorldPoint drawn_point(std::array<int32_t, 2> now, const std::array<int32_t, 2>* prev,
                              float alpha) {
    const auto fx = static_cast<float>(now[0]), fy = static_cast<float>(now[1]);
    if (prev == nullptr || std::abs((*prev)[0] - now[0]) > JUMP ||
        std::abs((*prev)[1] - now[1]) > JUMP)
        return {fx / 16.0f, -fy / 16.0f};
    const auto px = static_cast<float>((*prev)[0]), py = static_cast<float>((*prev)[1]);
    return {(alpha * fx + (1.0f - alpha) * px) / 16.0f,
            -(alpha * fy + (1.0f - alpha) * py) / 16.0f};
}

}  // namespace dunavrel_client::render_maps
