// The bloom chain of an HDR window camera: a thresholded down-sample to at most
// `max_mip_dimension`, down-samples to a few pixels, weighted tent up-samples back, and the
// composite into the camera's picture.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/src/render/camera.hpp"
#include "engine/src/render/gl_program.hpp"
#include "engine/src/render/gpu_images.hpp"

namespace dunavrel_engine::render {

// The weight of mip `level` of `levels` in the sum (level 0 is the sharpest).
float bloom_mip_weight(const Bloom& bloom, uint32_t level, uint32_t levels);

class BloomPass {
  public:
    bool init(GLuint empty_vao);
    ~BloomPass();

    // Adds the bloom of `source` (a half-float texture) into the framebuffer `target`, both
    // width x height.
    void apply(const GpuTexture& source, GLuint target, const Bloom& bloom);

  private:
    void ensure_mips(uint32_t width, uint32_t height, uint32_t max_dimension);

    GlProgram prefilter_;
    GlProgram down_;
    GlProgram up_;
    GlProgram composite_;
    GLuint vao_ = 0;
    std::vector<GpuTexture> mips_;
    uint32_t for_width_ = 0;
    uint32_t for_height_ = 0;
    uint32_t for_max_ = 0;
};

}  // namespace dunavrel_engine::render
