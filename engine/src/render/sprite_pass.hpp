// Drawing sprite batches as instanced quads, one draw per batch.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <span>

#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/gl_program.hpp"
#include "engine/src/render/gpu_images.hpp"

namespace dunavrel_engine::render {

class SpritePass {
  public:
    // False (with a log line) when the shaders do not build.
    bool init();
    ~SpritePass();

    // Uploads this camera's instances (once) before its batches are drawn.
    void upload(std::span<const SpriteInstance> instances);
    // Binds the program for a run of batches seen through `view_proj`.
    void begin(const std::array<float, 16>& view_proj);
    // One batch, after `begin`; returns false when one of its pages is not on the GPU.
    bool draw(const DrawBatch& batch, const GpuImages& images);

  private:
    void point_attributes(size_t first);

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
    GLint view_proj_loc_ = -1;
    bool base_instance_ = false;  // draws start at an instance without moving the pointers
    std::array<GLuint, BATCH_TEXTURES> bound_{};
};

}  // namespace dunavrel_engine::render
