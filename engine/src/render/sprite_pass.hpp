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
    // How a batch's program samples its pages: with the coordinate's gradient, with the
    // untiled coordinate's gradient (tiled sprites), or the top level alone (a batch drawn no
    // smaller than half its texels, where a mip level below would only blur).
    enum class Sampling : uint8_t { Plain, Tiled, TopLevel };
    static constexpr size_t SAMPLINGS = 3;

    // False (with a log line) when the shaders do not build.
    bool init();
    ~SpritePass();

    // Uploads this camera's instances (once) before its batches are drawn.
    void upload(std::span<const SpriteInstance> instances);
    // Starts a run of batches seen through `view_proj` (after other passes used the GL state).
    void begin(const std::array<float, 16>& view_proj);
    // One batch, after `begin`; returns false when one of its pages is not on the GPU.
    // `top_level`: no sprite of it is drawn smaller than half its texels.
    bool draw(const DrawBatch& batch, const GpuImages& images, bool top_level = false);

  private:
    // The program of batches of one page count and sampling, linked on first use.
    struct Variant {
        GlProgram program;
        GLint view_proj = -1;
        uint64_t matrix_of = 0;  // the run whose matrix it holds
        bool failed = false;
    };
    Variant* variant(size_t pages, Sampling sampling);
    void point_attributes(size_t first);

    std::array<Variant, SAMPLINGS * BATCH_TEXTURES> variants_;
    std::array<float, 16> view_proj_{};
    uint64_t view_ = 0;   // counts the runs begun
    size_t current_ = 0;  // 1 + the index of the bound program, 0 when unknown
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
    bool base_instance_ = false;  // draws start at an instance without moving the pointers
    std::array<GLuint, BATCH_TEXTURES> bound_{};
};

}  // namespace dunavrel_engine::render
