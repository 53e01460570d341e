// Drawing 2D meshes with their materials: one program per material type, one uniform buffer
// per material asset (re-uploaded only when the asset's version changes) and cached meshes.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/src/render/gl_program.hpp"
#include "engine/src/render/gpu_images.hpp"
#include "engine/src/render/material.hpp"

namespace dunavrel_engine::render {

struct RenderStats;

class MeshPass {
  public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Builds the programs of kinds registered since the last call.
    void prepare_kinds(const MaterialKinds& kinds);
    // Draws one mesh; false when it is not ready (mesh, program or a texture missing).
    bool draw(const MeshDrawItem& item, const Assets<Mesh>& meshes, const GpuImages& images,
              const std::array<float, 16>& view_proj, RenderStats& stats);
    // Whether `draw` (or `draw_run`, for a batched kind) would draw the mesh now.
    [[nodiscard]] bool ready(const MeshDrawItem& item, const Assets<Mesh>& meshes,
                             const GpuImages& images) const;
    // Readies the mesh's material for `program`, a program of the mesh's own function (the
    // kind's `window_function`): its uniform block (uploaded when it changed) at binding 0 and
    // its textures from unit `first_unit` on; false when a texture is missing.
    bool bind_material(const MeshDrawItem& item, const GpuImages& images, const GlProgram& program,
                       GLuint first_unit, RenderStats& stats);
    // Whether meshes of the kind are drawn with its batched shader.
    [[nodiscard]] bool batches(uint32_t kind) const;
    // Draws meshes of one batched kind and one set of textures in one call, in order; returns
    // how many were ready and drawn (none when a texture is missing).
    size_t draw_run(std::span<const MeshDrawItem* const> items, const Assets<Mesh>& meshes,
                    const GpuImages& images, const std::array<float, 16>& view_proj);

  private:
    struct Kind {
        GlProgram program;
        GLint view_proj = -1;
        GLint model = -1;
        GLuint block = GL_INVALID_INDEX;
        bool failed = false;
        // The batched shader, linked when the first mesh shows the block's size.
        std::string batched_fragment;
        GlProgram batched;
        GLint batched_view_proj = -1;
        size_t block_vec4s = 0;
        bool batched_failed = false;
    };
    struct Buffer {
        uint32_t generation = 0;
        uint64_t version = 0;
        GLuint ubo = 0;
    };
    struct GpuMesh {
        uint32_t generation = 0;
        uint64_t version = 0;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei count = 0;
    };

    const GpuMesh* mesh(Handle<Mesh> h, const Assets<Mesh>& meshes);
    // The material's uniform buffer, uploaded when its asset changed.
    GLuint uniform_buffer(const MeshDrawItem& item, RenderStats& stats);
    // The kind's batched program for blocks of `bytes`, linked on first use; null if it fails.
    const GlProgram* batched_program(Kind& kind, size_t bytes);

    std::vector<Kind> kinds_;
    // The vertices of the last run, rebuilt for each.
    GLuint run_vao_ = 0;
    GLuint run_vbo_ = 0;
    GLuint run_ibo_ = 0;
    std::vector<float> run_vertices_;
    std::vector<uint32_t> run_indices_;
    std::vector<std::vector<Buffer>> buffers_;  // by kind, then material index
    std::vector<GpuMesh> meshes_;
};

}  // namespace dunavrel_engine::render
