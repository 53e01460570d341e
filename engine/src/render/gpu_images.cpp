// Uploading images and making render targets.
#include "engine/src/render/gpu_images.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/src/ecs/log.hpp"
#include "engine/src/render/gl_program.hpp"
#include "engine/src/render/render_stats.hpp"

namespace dunavrel_engine::render {
namespace {

GLenum internal_format(ImageFormat f) {
    switch (f) {
        case ImageFormat::Rgba8Srgb:
            return GL_SRGB8_ALPHA8;
        case ImageFormat::Rgba8Unorm:
            return GL_RGBA8;
        case ImageFormat::Rgba16Float:
            return GL_RGBA16F;
    }
    return GL_RGBA8;
}

// The sizes of an image's mip levels below the first, down to 1 x 1.
std::vector<std::array<uint32_t, 2>> mip_sizes(const Image& image) {
    std::vector<std::array<uint32_t, 2>> sizes;
    for (uint32_t w = image.width, h = image.height; w > 1 || h > 1;) {
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
        sizes.push_back({w, h});
    }
    return sizes;
}

// The levels an image's texture holds: the first, and its mip chain when it is sampled so.
uint32_t levels_of(const Image& image) {
    return image.sampler.mipmaps ? static_cast<uint32_t>(mip_sizes(image).size()) + 1 : 1;
}

// The mip chain of the bound texture: the levels made ahead when the image holds all of them,
// else made here by the driver (which a software rasteriser does slowly, on this thread).
void upload_mips(const Image& image, bool stored) {
    const std::vector<std::array<uint32_t, 2>> sizes = mip_sizes(image);
    const bool ready = image.mips.size() == sizes.size() &&
                       std::ranges::equal(image.mips, sizes, [](const auto& level, const auto& s) {
                           return level.size() == size_t{s[0]} * s[1] * 4;
                       });
    if (!ready) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto level = static_cast<GLint>(i + 1);
        const auto w = static_cast<GLsizei>(sizes[i][0]);
        const auto h = static_cast<GLsizei>(sizes[i][1]);
        if (stored)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.mips[i].data());
        else
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(internal_format(image.format)), w,
                         h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.mips[i].data());
    }
}

// Whether the context makes a texture's storage for all its levels at once: asked of the
// first context once, as every context of the program is made alike.
bool texture_storage() {
    static const bool storage =
        epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    return storage;
}

GLint filter(Filter f, bool mip) {
    if (!mip) return f == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    return f == Filter::Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

GLint wrap(AddressMode m) {
    return m == AddressMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

}  // namespace

void apply_sampler(GLuint texture, const Sampler& s) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(s.mag, false));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(s.min, s.mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(s.address_u));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(s.address_v));
}

bool GpuTexture::ensure_target(uint32_t w, uint32_t h, ImageFormat f, const Sampler& sampler) {
    if (texture != 0 && fbo != 0 && w == width && h == height && f == format) return false;
    release();
    width = w;
    height = h;
    format = f;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage of its one level: a texture given its first level alone gets a whole mip chain
    // from some drivers (the sampler then still asks for mips), a third more memory to clear.
    if (texture_storage()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, internal_format(f), static_cast<GLsizei>(w),
                       static_cast<GLsizei>(h));
    } else {
        const GLenum type = f == ImageFormat::Rgba16Float ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_format(f)),
                     static_cast<GLsizei>(w), static_cast<GLsizei>(h), 0, GL_RGBA, type, nullptr);
    }
    Sampler plain = sampler;
    plain.mipmaps = false;  // a target is drawn every frame; it has no mip chain
    apply_sampler(texture, plain);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        logger("dunavrel_engine::render")
            ->error("render target {}x{} incomplete: {:#x}", w, h, status);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GpuTexture::release() {
    if (!gl_current()) {
        fbo = texture = 0;
        levels = 0;
        return;
    }
    if (fbo != 0) glDeleteFramebuffers(1, &fbo);
    if (texture != 0) glDeleteTextures(1, &texture);
    fbo = 0;
    texture = 0;
    levels = 0;
}

GpuImages::~GpuImages() {
    for (Slot& s : slots_) s.gpu.release();
}

void GpuImages::sync(const Assets<Image>& images, RenderStats& stats) {
    if (slots_.size() < images.capacity()) slots_.resize(images.capacity());
    repainted_.clear();
    remade_ = false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const Handle<Image> h = i < images.capacity() ? images.handle_at(i) : Handle<Image>{};
        if (h.is_null()) {
            if (slot.live) {
                slot.gpu.release();
                remade_ = true;
            }
            slot.live = false;
            continue;
        }
        const uint64_t version = images.version(h);
        if (slot.live && slot.generation == h.generation && slot.version == version) continue;
        const Image& image = *images.get(h);
        // The same image painted again keeps its texture (and any draws of it stay valid). An
        // empty image filled in place (an atlas page that arrives after its sprites) is painted
        // again too: it drew nothing, so only where it is drawn shows anything new.
        const bool repaint = slot.live && slot.generation == h.generation && !image.render_target &&
                             slot.gpu.fbo == 0 && image.width != 0 && image.height != 0;
        if (repaint)
            repainted_.push_back(h);
        else
            remade_ = true;
        if (slot.live && slot.generation != h.generation) slot.gpu.release();
        slot.live = true;
        slot.generation = h.generation;
        slot.version = version;
        if (image.width == 0 || image.height == 0) {
            slot.gpu.release();
            continue;
        }
        if (image.render_target) {
            slot.sampler = image.sampler;
            if (slot.gpu.ensure_target(image.width, image.height, image.format, image.sampler))
                ++stats.target_creations;
            else
                apply_sampler(slot.gpu.texture, image.sampler);
            continue;
        }
        GpuTexture& gpu = slot.gpu;
        if (gpu.fbo != 0) gpu.release();
        const uint32_t levels = levels_of(image);
        const bool same_shape = gpu.texture != 0 && gpu.width == image.width &&
                                gpu.height == image.height && gpu.format == image.format &&
                                (gpu.levels == 0 || gpu.levels == levels);
        // Storage made for all levels at once keeps its shape: a new one needs a new texture,
        // which the draws find as they found the old one (a repaint stays a repaint).
        if (!same_shape && gpu.levels != 0) gpu.release();
        const bool complete = image.data.size() >= size_t{image.width} * image.height * 4;
        const void* pixels = complete ? image.data.data() : nullptr;
        const bool fresh = gpu.texture == 0;
        if (fresh) glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A new texture gets storage for all its levels at once: a driver left to guess them
        // from the first one may allocate and copy the texture again as the others arrive.
        if (fresh && pixels != nullptr && texture_storage()) {
            glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels),
                           internal_format(image.format), static_cast<GLsizei>(image.width),
                           static_cast<GLsizei>(image.height));
            gpu.levels = levels;
        }
        if ((same_shape || gpu.levels != 0) && pixels != nullptr) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(image.width),
                            static_cast<GLsizei>(image.height), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        } else if (gpu.levels == 0) {
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_format(image.format)),
                         static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        }
        gpu.width = image.width;
        gpu.height = image.height;
        gpu.format = image.format;
        if (image.sampler.mipmaps) upload_mips(image, gpu.levels != 0);
        apply_sampler(gpu.texture, image.sampler);
        ++stats.texture_uploads;
    }
}

bool GpuImages::swap_target_texture(Handle<Image> h, GpuTexture& spare) {
    if (find(h) == nullptr) return false;
    Slot& slot = slots_[h.index];
    GpuTexture& gpu = slot.gpu;
    if (gpu.fbo == 0 || spare.fbo == 0 || spare.texture == 0 || spare.width != gpu.width ||
        spare.height != gpu.height || spare.format != gpu.format)
        return false;
    std::swap(gpu.texture, spare.texture);
    for (const GpuTexture* t : {&gpu, &spare}) {
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Sampler plain = slot.sampler;
    plain.mipmaps = false;  // as `ensure_target` made it
    apply_sampler(gpu.texture, plain);
    return true;
}

const GpuTexture* GpuImages::find(Handle<Image> h) const {
    if (h.is_null() || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    if (!s.live || s.generation != h.generation || s.gpu.texture == 0) return nullptr;
    return &s.gpu;
}

}  // namespace dunavrel_engine::render
