// 2D materials: a GLSL 330 fragment shader, a std140 uniform block and textures, registered
// per material type so that the renderer can draw every `MeshMaterial2d<M>`.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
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
    // The same images under the same sampler names, in order.
    bool same_as(const MaterialTextures& o) const {
        if (count != o.count) return false;
        for (size_t t = 0; t < count; ++t)
            if (items[t].image != o.items[t].image ||
                std::strcmp(items[t].sampler_name, o.items[t].sampler_name) != 0)
                return false;
        return true;
    }
};

// What a material type provides. The fragment shader is a whole GLSL 330 text; it receives
// `in vec2 uv` ((0, 0) at the mesh's top-left texture corner), writes `out vec4 frag_color`,
// and reads its uniform block `layout(std140) uniform Material`, which holds exactly the bytes
// of `uniform_bytes()`. Changing the asset (`Assets<M>::get_mut`) re-uploads the block; a
// material whose textures are not all on the GPU yet is "not ready" and is not drawn.
// A type may also give `batched_fragment_shader()`: the same shader reading its block, n vec4s
// (n at most `BATCH_BLOCK_VEC4S`), as `flat in vec4 material_0` ... `material_<n-1>` instead of
// the uniform block. Its meshes are then drawn with that shader, and meshes of it that follow one
// another in the draw order with the same textures are drawn in one call.
template <class M>
concept Material2d = requires(const M& m) {
    { M::LABEL } -> std::convertible_to<std::string_view>;
    { M::fragment_shader() } -> std::convertible_to<std::string_view>;
    { m.uniform_bytes() } -> std::convertible_to<std::span<const std::byte>>;
    { m.textures() } -> std::same_as<MaterialTextures>;
};

// A material type may also give `changed_part(before, now, out)`, over two versions of its
// uniform block's bytes: false when the change may show anywhere the material draws, else true
// with the rectangles of texture coordinates (u0, v0, u1, v1) outside which its shader writes
// what it wrote before (none when it writes the same everywhere). A frame drawn in part then
// draws the material's meshes again only there.
using ChangedPart = bool (*)(std::span<const std::byte> before, std::span<const std::byte> now,
                             std::vector<std::array<float, 4>>& out);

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

// A type may also give `window_function()`: its fragment shader's work as a GLSL function
// `vec4 material_color(vec2 uv)` with the block and the samplers it reads, and no `main`, `in`
// or `out`. A mesh of it that is all a blooming window camera draws, over the whole window, is
// then worked out as the frame is presented, straight into the window, instead of into the
// window buffer first; its bloom is worked out from the same function.
//
// Such a type may also give `window_terms_hold(block bytes)`; its window function then also
// holds `vec3 window_base(vec2 uv)` and `void window_terms(vec2 uv, out vec3 times, out vec3
// plus)`, with `material_color(uv).rgb == window_base(uv) * times + plus` for every block that
// `window_terms_hold` accepts. The terms must change smoothly: the renderer works
// them out (with the bloom) at a third of the window's size, and the present then reads
// `window_base` and the two terms where it worked out the whole function. They are kept in
// bytes: `times` within 0 to 2, `plus` (with the bloom) within 0 to 1.
using WindowTermsHold = bool (*)(std::span<const std::byte> uniform);

// The most vec4s a block drawn in batches may hold (each is a vertex attribute).
inline constexpr size_t BATCH_BLOCK_VEC4S = 12;

struct MaterialKind {
    std::string label;
    std::string fragment_shader;
    std::string batched_fragment_shader;  // empty: each mesh is drawn by a call of its own
    CollectMeshes collect = nullptr;
    bool blend = false;  // blends over what lies below (a type opts in with `BLEND = true`)
    ChangedPart changed_part = nullptr;  // none: a change is drawn wherever its meshes are
    std::string window_function;         // empty: always drawn as a mesh
    // Every pixel it draws is opaque, hiding what was drawn there before (`OPAQUE = true`).
    bool opaque = false;
    WindowTermsHold window_terms_hold = nullptr;  // none: the present works out the function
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
    std::string batched;
    if constexpr (requires { M::batched_fragment_shader(); })
        batched = std::string(M::batched_fragment_shader());
    ChangedPart changed_part = nullptr;
    if constexpr (requires { &M::changed_part; }) changed_part = &M::changed_part;
    bool opaque = false;
    if constexpr (requires { M::OPAQUE; }) opaque = M::OPAQUE;
    std::string window_function;
    if constexpr (requires { M::window_function(); })
        window_function = std::string(M::window_function());
    WindowTermsHold window_terms_hold = nullptr;
    if constexpr (requires { &M::window_terms_hold; }) window_terms_hold = &M::window_terms_hold;
    app.world().resource_mut<MaterialKinds>()->kinds.push_back(
        {std::string(M::LABEL), std::string(M::fragment_shader()), std::move(batched),
         &collect_meshes<M>, blend, changed_part, std::move(window_function), opaque,
         window_terms_hold});
}

}  // namespace dunavrel_engine::render
