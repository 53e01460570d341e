// The instanced sprite shader and its draws.
#include "engine/src/render/sprite_pass.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::render {
namespace {

const char* const SPRITE_VERTEX = R"(#version 330 core
layout(location = 0) in vec4 a_axes;
layout(location = 1) in vec4 a_origin;
layout(location = 2) in vec4 a_uv_rect;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_tiles;
uniform mat4 u_view_proj;
out vec2 v_local;
flat out vec4 v_rect;
out vec4 v_color;
flat out vec4 v_tiles;
flat out int v_slot;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vec2 world = a_origin.xy + a_axes.xy * corner.x + a_axes.zw * corner.y;
    gl_Position = u_view_proj * vec4(world, a_origin.z, 1.0);
    v_local = vec2(corner.x, 1.0 - corner.y);
    v_rect = a_uv_rect;
    v_color = a_color;
    v_tiles = a_tiles;
    v_slot = int(a_origin.w + 0.5);
}
)";

// Tiling repeats the frame inside its rectangle; the gradient of the untiled coordinate keeps
// the texture unit from picking a tiny mip level at the seams. A batch without tiled sprites
// samples with the coordinate's own gradient, which is the same there and lets a software
// rasteriser pick the level per block of pixels instead of per pixel. A batch samples up to
// eight pages, so that sprites of a few pages in any depth order still draw in one call; each
// count of pages has its own program, since a software rasteriser samples every page a switch
// names for every pixel.
const char* const SPRITE_FRAGMENT_HEAD = R"(#version 330 core
in vec2 v_local;
flat in vec4 v_rect;
in vec4 v_color;
flat in vec4 v_tiles;
flat in int v_slot;
out vec4 frag_color;
)";

const char* const TILED_MAIN = R"(
void main() {
    vec2 t = v_local;
    vec2 reps = vec2(v_tiles.x > 0.0 ? v_tiles.x : 1.0, v_tiles.y > 0.0 ? v_tiles.y : 1.0);
    vec2 span = (v_rect.zw - v_rect.xy) * reps;
    if (v_tiles.x > 0.0) t.x = fract(t.x * v_tiles.x);
    if (v_tiles.y > 0.0) t.y = fract(t.y * v_tiles.y);
    if (v_tiles.z > 0.5) t.x = 1.0 - t.x;
    if (v_tiles.w > 0.5) t.y = 1.0 - t.y;
    vec2 uv = mix(v_rect.xy, v_rect.zw, t);
    vec2 g = v_local * span;
    frag_color = page(uv, dFdx(g), dFdy(g)) * v_color;
}
)";

const char* const PLAIN_MAIN = R"(
void main() {
    vec2 t = v_local;
    if (v_tiles.z > 0.5) t.x = 1.0 - t.x;
    if (v_tiles.w > 0.5) t.y = 1.0 - t.y;
    frag_color = page(mix(v_rect.xy, v_rect.zw, t)) * v_color;
}
)";

// A batch drawn no smaller than half its pages' texels reads the top level of its
// pages: the level every filter picks at a texel a pixel or larger, and below that the texels
// that a picture drawn texel for pixel and then scaled down would mix. It is named as a
// constant, so that a software rasteriser need not work it out per pixel.
const char* const TOP_LEVEL_MAIN = R"(
void main() {
    vec2 t = v_local;
    if (v_tiles.x > 0.0) t.x = fract(t.x * v_tiles.x);
    if (v_tiles.y > 0.0) t.y = fract(t.y * v_tiles.y);
    if (v_tiles.z > 0.5) t.x = 1.0 - t.x;
    if (v_tiles.w > 0.5) t.y = 1.0 - t.y;
    frag_color = page(mix(v_rect.xy, v_rect.zw, t)) * v_color;
}
)";

// The fragment shader of a batch of `pages` pages (1 to 8) that samples as `sampling` says.
// GLSL 330 indexes sampler arrays by constants only, hence the switch.
std::string sprite_fragment(size_t pages, SpritePass::Sampling sampling) {
    const bool tiled = sampling == SpritePass::Sampling::Tiled;
    const bool top = sampling == SpritePass::Sampling::TopLevel;
    const std::string args = tiled ? "uv, gx, gy" : top ? "uv, 0.0" : "uv";
    const std::string call = tiled ? "textureGrad" : top ? "textureLod" : "texture";
    const auto sample = [&](size_t i) {
        return call + "(u_pages[" + std::to_string(i) + "], " + args + ")";
    };
    std::string s = SPRITE_FRAGMENT_HEAD;
    s += "uniform sampler2D u_pages[" + std::to_string(pages) + "];\n";
    s += tiled ? "vec4 page(vec2 uv, vec2 gx, vec2 gy) {\n" : "vec4 page(vec2 uv) {\n";
    if (pages == 1) {
        s += "    return " + sample(0) + ";\n";
    } else {
        s += "    switch (v_slot) {\n";
        for (size_t i = 0; i + 1 < pages; ++i)
            s += "        case " + std::to_string(i) + ": return " + sample(i) + ";\n";
        s += "        default: return " + sample(pages - 1) + ";\n    }\n";
    }
    s += "}\n";
    s += tiled ? TILED_MAIN : top ? TOP_LEVEL_MAIN : PLAIN_MAIN;
    return s;
}

void attribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, 1);
}

}  // namespace

bool SpritePass::init() {
    // The one-page program is linked now, so that a context that cannot build it fails at
    // start; the others are linked when a batch first needs them.
    for (const Sampling sampling : {Sampling::Plain, Sampling::Tiled, Sampling::TopLevel})
        if (variant(1, sampling) == nullptr) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    base_instance_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
    return true;
}

SpritePass::Variant* SpritePass::variant(size_t pages, Sampling sampling) {
    const size_t index = (pages - 1) * SAMPLINGS + static_cast<size_t>(sampling);
    Variant& v = variants_[index];
    if (v.program.id() != 0) return &v;
    if (v.failed) return nullptr;
    auto program = link_program(SPRITE_VERTEX, sprite_fragment(pages, sampling));
    if (!program) {
        logger("dunavrel_engine::render")
            ->error("sprite shader of {} pages, sampling {}: {}", pages, static_cast<int>(sampling),
                    program.error());
        v.failed = true;
        return nullptr;
    }
    v.program = std::move(*program);
    v.view_proj = v.program.uniform("u_view_proj");
    glUseProgram(v.program.id());
    const std::array<GLint, BATCH_TEXTURES> units{0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(v.program.uniform("u_pages"), static_cast<GLsizei>(pages), units.data());
    current_ = index + 1;
    v.matrix_of = 0;
    return &v;
}

SpritePass::~SpritePass() {
    if (!gl_current()) return;
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void SpritePass::upload(std::span<const SpriteInstance> instances) {
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const size_t bytes = instances.size_bytes();
    // A fresh store each time lets the driver keep drawing from the previous one.
    if (bytes > capacity_) capacity_ = bytes + bytes / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void SpritePass::begin(const std::array<float, 16>& view_proj) {
    view_proj_ = view_proj;
    ++view_;
    current_ = 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    bound_.fill(0);
    if (base_instance_) point_attributes(0);
}

void SpritePass::point_attributes(size_t first) {
    const size_t base = first * sizeof(SpriteInstance);
    attribute(0, 4, base + offsetof(SpriteInstance, axis_x));
    attribute(1, 4, base + offsetof(SpriteInstance, origin));
    attribute(2, 4, base + offsetof(SpriteInstance, uv_rect));
    attribute(3, 4, base + offsetof(SpriteInstance, color));
    attribute(4, 4, base + offsetof(SpriteInstance, tiles));
}

bool SpritePass::draw(const DrawBatch& batch, const GpuImages& images, bool top_level) {
    for (uint8_t i = 0; i < batch.image_count; ++i)
        if (images.find(batch.images[i]) == nullptr) return false;
    const size_t pages = std::clamp<size_t>(batch.image_count, 1, BATCH_TEXTURES);
    const Sampling sampling = top_level     ? Sampling::TopLevel
                              : batch.tiled ? Sampling::Tiled
                                            : Sampling::Plain;
    Variant* v = variant(pages, sampling);
    if (v == nullptr) return false;
    const size_t index = static_cast<size_t>(v - variants_.data());
    if (current_ != index + 1) {
        glUseProgram(v->program.id());
        current_ = index + 1;
    }
    if (v->matrix_of != view_) {
        glUniformMatrix4fv(v->view_proj, 1, GL_FALSE, view_proj_.data());
        v->matrix_of = view_;
    }
    for (uint8_t i = 0; i < batch.image_count; ++i) {
        const GLuint texture = images.find(batch.images[i])->texture;
        if (bound_[i] == texture) continue;
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, texture);
        bound_[i] = texture;
    }
    glActiveTexture(GL_TEXTURE0);
    const auto count = static_cast<GLsizei>(batch.count);
    if (base_instance_) {
        glDrawArraysInstancedBaseInstance(GL_TRIANGLE_STRIP, 0, 4, count, batch.first);
    } else {
        // GL 3.3 has no base instance: the batch's first instance is reached by the offsets.
        point_attributes(batch.first);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    }
    return true;
}

}  // namespace dunavrel_engine::render
