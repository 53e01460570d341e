// The GPU side of the image store: textures (and framebuffers for render targets) kept in step
// with `Assets<Image>`, created, re-uploaded or re-created when an image's version changes.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_engine::render {

struct RenderStats;

// A texture with an optional framebuffer that draws into it.
struct GpuTexture {
    GLuint texture = 0;
    GLuint fbo = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    ImageFormat format = ImageFormat::Rgba8Srgb;
    // Levels of storage made for all of them at once (which keeps its shape); 0 when the
    // texture's levels were given one by one, or for a render target.
    uint32_t levels = 0;

    // Makes (or re-makes) a render target of this size and format; true when it changed.
    bool ensure_target(uint32_t width, uint32_t height, ImageFormat format, const Sampler& sampler);
    void release();
};

void apply_sampler(GLuint texture, const Sampler& sampler);

class GpuImages {
  public:
    GpuImages() = default;
    ~GpuImages();
    GpuImages(const GpuImages&) = delete;
    GpuImages& operator=(const GpuImages&) = delete;

    // Brings every texture in step with the store; counts uploads and creations in `stats`.
    void sync(const Assets<Image>& images, RenderStats& stats);
    // What the last sync changed: the images whose pixels (or size or sampler) it uploaded
    // again in the textures they had, and whether it did more than that (an image added or
    // removed, a render target made or changed).
    std::span<const Handle<Image>> repainted() const { return repainted_; }
    bool remade() const { return remade_; }
    // The texture of a live, prepared image; null otherwise.
    const GpuTexture* find(Handle<Image> h) const;
    // Gives the render target of image `h` the texture of `spare`, a target of the same size
    // and format, and `spare` the image's: each framebuffer then draws into its new texture,
    // and the image's is sampled as the image asks. Whatever reads the image finds the new
    // texture. False (nothing changed) when `h` is no such target.
    bool swap_target_texture(Handle<Image> h, GpuTexture& spare);

  private:
    struct Slot {
        uint32_t generation = 0;
        uint64_t version = 0;
        bool live = false;
        GpuTexture gpu;
        Sampler sampler;  // a render target's
    };
    std::vector<Slot> slots_;
    std::vector<Handle<Image>> repainted_;
    bool remade_ = false;
};

}  // namespace dunavrel_engine::render
