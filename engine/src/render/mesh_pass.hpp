// Drawing 2D meshes with their materials: one program per material type, one uniform buffer
// per material asset (re-uploaded only when the asset's version changes) and cached meshes.
#pragma once

#include <epoxy/gl.h>

#include <array>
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

  private:
    struct Kind {
        GlProgram program;
        GLint view_proj = -1;
        GLint model = -1;
        GLuint block = GL_INVALID_INDEX;
        bool failed = false;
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

    std::vector<Kind> kinds_;
    std::vector<std::vector<Buffer>> buffers_;  // by kind, then material index
    std::vector<GpuMesh> meshes_;
};

}  // namespace dunavrel_engine::render
