// Placement and visibility of entities, and their propagation down the hierarchy: what sprites,
// meshes, UI drawing and game code share, without the renderer.
#pragma once

#include <cmath>

#include "engine/src/app/app.hpp"
#include "engine/src/transform/vec.hpp"

namespace dunavrel_engine::transform {

// Placement relative to the parent (`ChildOf`), or to the world for a root. World y grows
// upward; z orders drawing (larger in front).
struct Transform {
    Vec3 translation;
    float rotation = 0.0f;  // radians, counter-clockwise about z
    Vec3 scale{1.0f, 1.0f, 1.0f};

    static Transform from_xyz(float x, float y, float z) { return {{x, y, z}}; }
    friend bool operator==(const Transform&, const Transform&) = default;
};

// The placement in the world: a 2D affine map (columns (a, b) and (c, d), then the
// translation) and the depth. Written by `propagate_transforms`.
struct GlobalTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;

    static GlobalTransform from(const Transform& t) {
        const float cs = std::cos(t.rotation);
        const float sn = std::sin(t.rotation);
        return {cs * t.scale.x,  sn * t.scale.x,  -sn * t.scale.y, cs * t.scale.y,
                t.translation.x, t.translation.y, t.translation.z};
    }
    // This placement applied after `parent`'s.
    GlobalTransform under(const GlobalTransform& p) const {
        return {p.a * a + p.c * b,
                p.b * a + p.d * b,
                p.a * c + p.c * d,
                p.b * c + p.d * d,
                p.a * x + p.c * y + p.x,
                p.b * x + p.d * y + p.y,
                p.z + z};
    }
    Vec2 apply(Vec2 v) const { return {a * v.x + c * v.y + x, b * v.x + d * v.y + y}; }
    friend bool operator==(const GlobalTransform&, const GlobalTransform&) = default;
};

// Whether an entity is drawn. `Inherited` follows the parent (a root is shown).
enum class Visibility : uint8_t { Inherited, Hidden, Visible };

// The visibility rule: an entity is shown when it says so, or when it inherits and its parent is
// shown. `own` is null for an entity without a `Visibility`, which inherits.
inline bool shown(const Visibility* own, bool parent_shown) {
    const Visibility mode = own != nullptr ? *own : Visibility::Inherited;
    return mode == Visibility::Visible || (mode == Visibility::Inherited && parent_shown);
}

// The outcome of the visibility rules for this frame. Written by `propagate_transforms`.
struct InheritedVisibility {
    bool visible = true;
    friend bool operator==(const InheritedVisibility&, const InheritedVisibility&) = default;
};

// The PostUpdate set in which transforms and visibility propagate; systems that place things
// for this frame's picture run before it.
struct TransformSystems {};

// PostUpdate: gives every entity with a `Transform` its `GlobalTransform` and
// `InheritedVisibility` (inserting them when missing), roots first, then children in order.
// Written only when the value changes.
void propagate_transforms(SystemCtx& ctx);

// Adds `propagate_transforms` to PostUpdate in `TransformSystems`. The render plugin requires it.
void transform_plugin(App& app);

}  // namespace dunavrel_engine::transform
