// 2D materials: a GLSL 330 fragment shader, a std140 uniform block and textures, registered
// per material type so that the renderer can draw every `MeshMaterial2d<M>`.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/mesh.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_engine::render {

// A texture of a material: the name of its `sampler2D` uniform and the image it samples (with
// the image's own sampler).
struct MaterialTexture {
    const char* sampler_name = "";
    Handle<Image> image;
};

struct MaterialTextures {
    std::array<MaterialTexture, 4> items{};
    uint8_t count = 0;
    std::span<const MaterialTexture> view() const { return {items.data(), count}; }
};

// What a material type provides. The fragment shader is a whole GLSL 330 text; it receives
// `in vec2 uv` ((0, 0) at the mesh's top-left texture corner), writes `out vec4 frag_color`,
// and reads its uniform block `layout(std140) uniform Material`, which holds exactly the bytes
// of `uniform_bytes()`. Changing the asset (`Assets<M>::get_mut`) re-uploads the block; a
// material whose textures are not all on the GPU yet is "not ready" and is not drawn.
template <class M>
concept Material2d = requires(const M& m) {
    { M::LABEL } -> std::convertible_to<std::string_view>;
    { M::fragment_shader() } -> std::convertible_to<std::string_view>;
    { m.uniform_bytes() } -> std::convertible_to<std::span<const std::byte>>;
    { m.textures() } -> std::same_as<MaterialTextures>;
};

// One mesh to draw this frame, whatever its material type.
struct MeshDrawItem {
    uint32_t kind = 0;  // index in MaterialKinds
    uint32_t material_index = 0;
    uint32_t material_generation = 0;
    uint64_t material_version = 0;
    std::span<const std::byte> uniform;  // points into the material store; valid this frame
    MaterialTextures textures;
    Handle<Mesh> mesh;
    GlobalTransform transform;
    RenderLayers layers;
};

using CollectMeshes = void (*)(World&, uint32_t kind, std::vector<MeshDrawItem>&);

struct MaterialKind {
    std::string label;
    std::string fragment_shader;
    CollectMeshes collect = nullptr;
    bool blend = false;  // blends over what lies below (a type opts in with `BLEND = true`)
};

// The registered material types, in registration order.
struct MaterialKinds {
    std::vector<MaterialKind> kinds;
};

template <Material2d M>
void collect_meshes(World& world, uint32_t kind, std::vector<MeshDrawItem>& out) {
    const Assets<M>* store = world.get_resource<Assets<M>>();
    if (store == nullptr) return;
    world
        .query<const Mesh2d, const MeshMaterial2d<M>, const GlobalTransform,
               const InheritedVisibility>()
        .each([&](Entity e, const Mesh2d& mesh, const MeshMaterial2d<M>& mat,
                  const GlobalTransform& global, const InheritedVisibility& visible) {
            if (!visible.visible) return;
            const M* material = store->get(mat.material);
            if (material == nullptr) return;
            const RenderLayers* layers = world.get<RenderLayers>(e);
            out.push_back({kind, mat.material.index, mat.material.generation,
                           store->version(mat.material), material->uniform_bytes(),
                           material->textures(), mesh.mesh, global,
                           layers != nullptr ? *layers : RenderLayers{}});
        });
}

// Adds `Assets<M>` and makes the renderer draw `MeshMaterial2d<M>` entities.
template <Material2d M>
void material2d_plugin(App& app) {
    app.init_resource<Assets<M>>();
    app.init_resource<MaterialKinds>();
    bool blend = false;
    if constexpr (requires { M::BLEND; }) blend = M::BLEND;
    app.world().resource_mut<MaterialKinds>()->kinds.push_back(
        {std::string(M::LABEL), std::string(M::fragment_shader()), &collect_meshes<M>, blend});
}

}  // namespace dunavrel_engine::render
