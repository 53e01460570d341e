// 2D meshes and the components that draw them with a material.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {

// Triangles in local units; uv (0, 0) is the top-left of the texture space.
struct Mesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    // A width x height rectangle centred on the origin, uv (0, 0) at its top-left corner.
    static Mesh rectangle(float width, float height) {
        const float hx = width / 2;
        const float hy = height / 2;
        return {{{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}},
                {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                {0, 1, 2, 0, 2, 3}};
    }
};

struct Mesh2d {
    Handle<Mesh> mesh;
};

// Draws the entity's `Mesh2d` with material M (a type registered by `material2d_plugin<M>`).
template <class M>
struct MeshMaterial2d {
    Handle<M> material;
};

}  // namespace dunavrel_engine::render
