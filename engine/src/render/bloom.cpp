// Bloom shaders and the mip chain.
#include "engine/src/render/bloom.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/src/ecs/log.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {
namespace {

// Four bilinear taps around the centre average a 4x4 texel block.
const char* const DOWN_HEAD = R"(#version 330 core
in vec2 uv;
uniform vec2 u_texel;
uniform vec4 u_threshold;  // threshold, knee, enabled, unused
out vec4 frag_color;
)";

// Reading a level `name` (`u_name` the texture it lies in): `name_at(p)` at the point p of the
// level, clamped to its outermost texel centres, which a bilinear read turns into what a
// texture of the level alone, clamped at its edges, would give.
// A level that fills a texture of its own (`alone`) is read as it is: the texture clamps at its
// edges, and a software rasteriser spends a good part of a tap on the clamp in the shader.
std::string level_glsl(std::string_view name, bool alone = false) {
    std::string text = R"(uniform sampler2D u_@;
uniform vec4 u_@_area;  // the level's corner and size, in the texture's coordinates
uniform vec4 u_@_edge;  // its outermost texel centres
uniform vec2 u_@_size;  // its size in texels
vec3 @_at(vec2 p) {
)";
    text += alone ? "    return texture(u_@, p).rgb;\n}\n"
                  : "    return texture(u_@, clamp(u_@_area.xy + p * u_@_area.zw, u_@_edge.xy, "
                    "u_@_edge.zw)).rgb;\n}\n";
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, name);
    return text;
}

std::string down_picture() {
    return level_glsl("source") + R"(vec3 picture(vec2 p) {
    return source_at(p);
}
)";
}

const char* const DOWN_MAIN = R"(vec3 box(vec2 p) {
    vec3 c = picture(p + u_texel * vec2(-1.0, -1.0));
    c += picture(p + u_texel * vec2(1.0, -1.0));
    c += picture(p + u_texel * vec2(-1.0, 1.0));
    c += picture(p + u_texel * vec2(1.0, 1.0));
    return c * 0.25;
}
void main() {
    vec3 c = max(box(uv), vec3(0.0));
    if (u_threshold.z > 0.5) {
        float bright = max(c.r, max(c.g, c.b));
        float knee = u_threshold.y;
        float soft = clamp(bright - u_threshold.x + knee, 0.0, 2.0 * knee);
        soft = soft * soft / (4.0 * knee + 1e-5);
        float keep = max(soft, bright - u_threshold.x) / max(bright, 1e-5);
        c *= keep;
    }
    frag_color = vec4(c, 1.0);
}
)";

// A 3x3 tent of bilinear taps `u_texel` apart, scaled; blending adds it to the weighted finer
// mip already in the target.
const char* const UP_FRAGMENT = R"(uniform vec2 u_texel;
uniform float u_scale;
out vec4 frag_color;
void main() {
    vec3 c = source_at(uv) * 4.0;
    c += (source_at(uv + vec2(u_texel.x, 0.0)) + source_at(uv - vec2(u_texel.x, 0.0)) +
          source_at(uv + vec2(0.0, u_texel.y)) + source_at(uv - vec2(0.0, u_texel.y))) * 2.0;
    c += source_at(uv + u_texel) + source_at(uv - u_texel) +
         source_at(uv + vec2(u_texel.x, -u_texel.y)) + source_at(uv + vec2(-u_texel.x, u_texel.y));
    frag_color = vec4(c / 16.0 * u_scale + onto(), 1.0);
}
)";

// The same tent with its taps one texel apart, in four bilinear taps instead of nine. Along
// each axis the three taps weigh the texels j - 1 .. j + 2 around the point (texel j plus a
// fraction f) by (1 - f, 2 - f, 1 + f, f) / 4; the first pair is one bilinear tap of weight
// (3 - 2f) / 4 placed by the ratio of its two weights, the second pair one of (1 + 2f) / 4.
// Both ways read the same texels, clamped alike at the edges, with the same weights.
const char* const UP_TEXEL_FRAGMENT = R"(uniform float u_scale;
out vec4 frag_color;
void main() {
    vec2 size = u_source_size;
    vec2 q = uv * size - 0.5;
    vec2 j = floor(q);
    vec2 f = q - j;
    vec2 wa = (3.0 - 2.0 * f) * 0.25;
    vec2 wb = (1.0 + 2.0 * f) * 0.25;
    vec2 a = (j - 0.5 + (2.0 - f) / (3.0 - 2.0 * f)) / size;
    vec2 b = (j + 1.5 + f / (1.0 + 2.0 * f)) / size;
    vec3 c = source_at(a) * (wa.x * wa.y) + source_at(vec2(b.x, a.y)) * (wb.x * wa.y) +
             source_at(vec2(a.x, b.y)) * (wa.x * wb.y) + source_at(b) * (wb.x * wb.y);
    frag_color = vec4(c * u_scale + onto(), 1.0);
}
)";

// The tent read from a level softened beforehand (`BloomTail::softened`): one bilinear tap.
const char* const UP_SOFTENED_FRAGMENT = R"(uniform float u_scale;
out vec4 frag_color;
void main() {
    frag_color = vec4(source_at(uv) * u_scale + onto(), 1.0);
}
)";

const char* const COMPOSITE_FRAGMENT = R"(in vec2 uv;
out vec4 frag_color;
void main() {
    frag_color = vec4(bloom_at(uv), 1.0);
}
)";

const char* const VERSION = "#version 330 core\n";

// What an up-sample adds to the tent of the coarser level: nothing when blending adds the
// weighted level under it in place, or that level (`here`) weighted, drawn elsewhere.
const char* const BLENDED = R"(vec3 onto() {
    return vec3(0.0);
}
)";
const char* const ONTO = R"(uniform float u_here_weight;
vec3 onto() {
    return here_at(uv) * u_here_weight;
}
)";

std::string up_fragment(const char* main, bool onto) {
    std::string text = VERSION;
    text += level_glsl("source");
    text += "in vec2 uv;\n";
    if (onto) text += level_glsl("here");
    text += onto ? ONTO : BLENDED;
    return text + main;
}

// The gap of never drawn texels between two levels of one texture.
constexpr uint32_t LEVEL_GAP = 1;

// Sets the uniforms of `level_glsl(name)` for `level`.
void level_uniforms(const GlProgram& p, const char* texture, const char* area, const char* edge,
                    const char* size, GLint unit, const BloomResult& level) {
    const auto tw = static_cast<float>(level.texture_width);
    const auto th = static_cast<float>(level.texture_height);
    const BloomTexels& t = level.texels;
    glUniform1i(p.uniform(texture), unit);
    glUniform4f(p.uniform(area), static_cast<float>(t.x0) / tw, static_cast<float>(t.y0) / th,
                static_cast<float>(level.width()) / tw, static_cast<float>(level.height()) / th);
    glUniform4f(p.uniform(edge), (static_cast<float>(t.x0) + 0.5f) / tw,
                (static_cast<float>(t.y0) + 0.5f) / th, (static_cast<float>(t.x1) - 0.5f) / tw,
                (static_cast<float>(t.y1) - 0.5f) / th);
    glUniform2f(p.uniform(size), static_cast<float>(level.width()),
                static_cast<float>(level.height()));
}

// A half float's value.
float half_value(uint16_t h) {
    const uint32_t sign = (uint32_t{h} & 0x8000u) << 16;
    const uint32_t exponent = (uint32_t{h} >> 10) & 0x1fu;
    const uint32_t mantissa = uint32_t{h} & 0x3ffu;
    if (exponent == 0) {
        // Exact: the mantissa times a power of two (a faint glow is full of these, and a call to
        // scale by a power cost more than the rest of the read).
        const float tiny = static_cast<float>(mantissa) * 0x1p-24f;
        return sign != 0 ? -tiny : tiny;
    }
    // Infinities and not-a-numbers keep their kind.
    const uint32_t e = exponent == 0x1fu ? 0xffu : exponent + 112;
    return std::bit_cast<float>(sign | (e << 23) | (mantissa << 13));
}

// Reads `level` back into `rgb`, its size, as linear RGB row by row. The levels are read as
// they are kept, in half floats, which a software rasteriser copies out as they lie where it
// converts texel by texel to anything else.
void read_texels(const BloomResult& level, std::span<float> rgb, std::vector<uint16_t>& halves) {
    const size_t texels = size_t{level.width()} * level.height();
    halves.resize(texels * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, level.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(level.texels.x0), static_cast<GLint>(level.texels.y0),
                 static_cast<GLsizei>(level.width()), static_cast<GLsizei>(level.height()), GL_RGBA,
                 GL_HALF_FLOAT, halves.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (size_t i = 0; i < texels; ++i)
        for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = half_value(halves[i * 4 + c]);
}

// A level worth a pass of its own: below it the chain is worked out on the CPU.
constexpr uint64_t DRAWN_LEVEL_TEXELS = 4096;

// Lets the next draw read what the draws before it drew into the framebuffer's own texture.
void texture_barrier() {
    if (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_texture_barrier"))
        glTextureBarrier();
    else
        glTextureBarrierNV();
}

// Whether the driver rasterises on the CPU, where a texture barrier waits for every draw
// queued before it (Mesa's llvmpipe and softpipe do).
bool barrier_waits() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name == nullptr) return false;
    const std::string_view renderer = name;
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

GlProgram build(const std::string& fragment) {
    auto program = link_program(FULLSCREEN_VERTEX_SHADER, fragment);
    if (!program) {
        logger("dunavrel_engine::render")->error("bloom shader: {}", program.error());
        return {};
    }
    return std::move(*program);
}

}  // namespace

std::string bloom_result_glsl(bool alone) {
    return level_glsl("bloom", alone);
}

std::string bloom_prefilter_fragment(std::string_view function) {
    std::string text = DOWN_HEAD;
    text += function;
    text += DOWN_MAIN;
    return text;
}

float bloom_mip_weight(const Bloom& bloom, uint32_t level, uint32_t levels) {
    const float f = levels > 1 ? static_cast<float>(level) / static_cast<float>(levels - 1) : 0;
    // Coarse mips gain up to `low_frequency_boost`; the curvature bends that gain toward the
    // coarsest mips as it nears 1.
    const float curvature = std::clamp(bloom.low_frequency_boost_curvature, 0.0f, 0.999f);
    const float boost = bloom.low_frequency_boost * std::pow(f, 1.0f / (1.0f - curvature));
    // Mips past the high-pass frequency fade out.
    const float cut =
        bloom.high_pass_frequency > 0
            ? 1.0f - std::clamp((f - bloom.high_pass_frequency) / bloom.high_pass_frequency, 0.0f,
                                1.0f)
            : 0.0f;
    return bloom.intensity * (1.0f + boost) * cut;
}

bool BloomPass::init(GLuint empty_vao, BloomLayout layout) {
    vao_ = empty_vao;
    prefilter_ = build(bloom_prefilter_fragment(down_picture()));
    down_ = build(bloom_prefilter_fragment(down_picture()));
    up_ = build(up_fragment(UP_FRAGMENT, false));
    up_texel_ = build(up_fragment(UP_TEXEL_FRAGMENT, false));
    up_onto_ = build(up_fragment(UP_FRAGMENT, true));
    up_texel_onto_ = build(up_fragment(UP_TEXEL_FRAGMENT, true));
    up_softened_ = build(up_fragment(UP_SOFTENED_FRAGMENT, false));
    up_softened_onto_ = build(up_fragment(UP_SOFTENED_FRAGMENT, true));
    const bool barrier = epoxy_gl_version() >= 45 ||
                         epoxy_has_gl_extension("GL_ARB_texture_barrier") ||
                         epoxy_has_gl_extension("GL_NV_texture_barrier");
    one_texture_ = barrier && (layout == BloomLayout::OneTexture ||
                               (layout == BloomLayout::Auto && !barrier_waits()));
    composite_ = build(VERSION + bloom_result_glsl(result_alone()) + COMPOSITE_FRAGMENT);
    return prefilter_.id() != 0 && up_.id() != 0 && up_texel_.id() != 0 && up_onto_.id() != 0 &&
           up_texel_onto_.id() != 0 && up_softened_.id() != 0 && up_softened_onto_.id() != 0 &&
           composite_.id() != 0;
}

BloomPass::~BloomPass() {
    for (GpuTexture& t : textures_) t.release();
    softened_.release();
}

void BloomPass::ensure_levels(uint32_t width, uint32_t height, uint32_t max_dimension) {
    if (width == for_width_ && height == for_height_ && max_dimension == for_max_) return;
    for (GpuTexture& t : textures_) t.release();
    textures_.clear();
    levels_.clear();
    made_ = {};
    for_width_ = width;
    for_height_ = height;
    for_max_ = max_dimension;
    const float fit = static_cast<float>(std::max<uint32_t>(max_dimension, 2)) /
                      static_cast<float>(std::max(width, height));
    const float s = std::min(fit, 0.5f);
    auto w = std::max<uint32_t>(1, static_cast<uint32_t>(std::lround(width * s)));
    auto h = std::max<uint32_t>(1, static_cast<uint32_t>(std::lround(height * s)));
    // The chain's finest level is not drawn: a glow is soft, and the level below it holds the
    // same light a little softer at a quarter of the pixels. The chain starts there and adds
    // the finest level's weight to its own (`skipped_`).
    skipped_ = 0;
    if (w >= 4 && h >= 4) {
        w /= 2;
        h /= 2;
        skipped_ = 1;
    }
    // In one texture the finest level lies at its corner, the next beside it and the rest in a
    // row under that one, each a gap apart; the result of the chain, as large as the finest
    // level, under the finest level.
    uint32_t texture_width = 0;
    uint32_t texture_height = 0;
    const auto add_texture = [&](uint32_t tw, uint32_t th) {
        GpuTexture t;
        t.ensure_target(tw, th, ImageFormat::Rgba16Float, Sampler::linear());
        // The gaps between the levels are never drawn; they start black.
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        textures_.push_back(t);
    };
    const auto place = [&](Level level) {
        if (!one_texture_) {
            // A texture of its own holds the level at its corner.
            level.texels = {0, 0, level.width(), level.height()};
            level.texture = textures_.size();
            add_texture(level.width(), level.height());
        }
        texture_width = std::max(texture_width, level.texels.x1);
        texture_height = std::max(texture_height, level.texels.y1);
        return level;
    };
    while (levels_.size() + skipped_ < 8 && w >= 2 && h >= 2) {
        Level level{0, {0, 0, w, h}};
        if (one_texture_ && !levels_.empty()) {
            const BloomTexels& last = levels_.back().texels;
            const BloomTexels& second = levels_.size() == 1 ? last : levels_[1].texels;
            if (levels_.size() == 1)
                level.texels = {last.x1 + LEVEL_GAP, 0, last.x1 + LEVEL_GAP + w, h};
            else if (levels_.size() == 2)
                level.texels = {last.x0, last.y1 + LEVEL_GAP, last.x0 + w, last.y1 + LEVEL_GAP + h};
            else
                level.texels = {last.x1 + LEVEL_GAP, second.y1 + LEVEL_GAP, last.x1 + LEVEL_GAP + w,
                                second.y1 + LEVEL_GAP + h};
        }
        levels_.push_back(place(level));
        w /= 2;
        h /= 2;
    }
    finest_ = {};
    if (!levels_.empty()) {
        // The chain of one level is its finest level; else the up-sample into the finest level
        // draws apart from it, which keeps it for the next picture's changes.
        const BloomTexels& l0 = levels_[0].texels;
        const uint32_t h0 = l0.y1 - l0.y0;
        finest_ = levels_.size() == 1
                      ? levels_[0]
                      : place({0, {0, l0.y1 + LEVEL_GAP, l0.x1, l0.y1 + LEVEL_GAP + h0}});
    }
    if (one_texture_ && !levels_.empty()) add_texture(texture_width, texture_height);
    if (!levels_.empty()) result_ = level_result(finest_);
}

BloomResult BloomPass::level_result(const Level& level) const {
    const GpuTexture& t = textures_[level.texture];
    return {t.texture, t.fbo, t.width, t.height, level.texels};
}

float BloomPass::level_weight(const Bloom& bloom, uint32_t level) const {
    const auto levels = static_cast<uint32_t>(levels_.size()) + skipped_;
    float w = bloom_mip_weight(bloom, level + skipped_, levels);
    if (level == 0)
        for (uint32_t k = 0; k < skipped_; ++k) w += bloom_mip_weight(bloom, k, levels);
    return w;
}

bool BloomPass::run(const GpuTexture& source, const Bloom& bloom,
                    std::optional<std::span<const BloomTexels>> changed) {
    return run(BloomSource{source.width, source.height, source.texture, nullptr}, bloom, changed);
}

std::vector<BloomTexels> BloomPass::finest_reach(std::span<const BloomTexels> changed,
                                                 uint32_t width, uint32_t height,
                                                 const Bloom& bloom) const {
    std::vector<BloomTexels> reach;
    const Level& l0 = levels_[0];
    const float to_x = static_cast<float>(l0.width()) / static_cast<float>(width);
    const float to_y = static_cast<float>(l0.height()) / static_cast<float>(height);
    // A texel's taps lie `spread` pixels either side of its centre, each reading the pixels
    // within one of it; the picture worked out from its inputs reads theirs within a pixel of
    // the point too. A texel more either way for rounding.
    const float spread_x = std::max(1.0f, 1.0f / to_x / 4.0f) * std::abs(bloom.scale.x) + 2.0f;
    const float spread_y = std::max(1.0f, 1.0f / to_y / 4.0f) * std::abs(bloom.scale.y) + 2.0f;
    const auto texel = [](float at, uint32_t size) {
        return static_cast<uint32_t>(std::clamp(at, 0.0f, static_cast<float>(size)));
    };
    for (const BloomTexels& r : changed) {
        if (r.x1 <= r.x0 || r.y1 <= r.y0) continue;
        const BloomTexels t{
            texel(std::floor((static_cast<float>(r.x0) - spread_x) * to_x - 0.5f) - 1.0f,
                  l0.width()),
            texel(std::floor((static_cast<float>(r.y0) - spread_y) * to_y - 0.5f) - 1.0f,
                  l0.height()),
            texel(std::ceil((static_cast<float>(r.x1) + spread_x) * to_x + 0.5f) + 1.0f,
                  l0.width()),
            texel(std::ceil((static_cast<float>(r.y1) + spread_y) * to_y + 0.5f) + 1.0f,
                  l0.height())};
        if (t.x1 > t.x0 && t.y1 > t.y0) reach.push_back(t);
    }
    return reach;
}

bool BloomPass::run(const BloomSource& source, const Bloom& bloom,
                    std::optional<std::span<const BloomTexels>> changed) {
    const GlProgram& prefilter = source.prefilter != nullptr ? *source.prefilter : prefilter_;
    if (prefilter.id() == 0 || prefilter_.id() == 0 || bloom.intensity <= 0.0f) return false;
    ensure_levels(source.width, source.height, bloom.max_mip_dimension);
    if (levels_.empty()) return false;
    // The finest level holds the last picture's light where the picture is the same; a new
    // size, source or way of taking the light works it out whole.
    const Made made{source.width,
                    source.height,
                    prefilter.id(),
                    bloom.prefilter_threshold,
                    bloom.threshold_softness,
                    bloom.scale.x,
                    bloom.scale.y,
                    bloom.max_mip_dimension};
    std::vector<BloomTexels> part;
    const bool in_part = changed && made_ == made;
    if (in_part) part = finest_reach(*changed, source.width, source.height, bloom);
    made_ = made;
    const auto levels = static_cast<uint32_t>(levels_.size());
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    GLuint bound = 0;
    const auto pass = [&](const GlProgram& p, const BloomResult& from, const Level& to,
                          bool bordered = false) {
        const GLuint fbo = textures_[to.texture].fbo;
        if (fbo != bound) {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            bound = fbo;
        } else if (&p != &prefilter) {
            // The pass reads a level a pass before it drew into this texture.
            texture_barrier();
        }
        glViewport(static_cast<GLint>(to.texels.x0), static_cast<GLint>(to.texels.y0),
                   static_cast<GLsizei>(to.width()), static_cast<GLsizei>(to.height()));
        glUseProgram(p.id());
        level_uniforms(p, "u_source", "u_source_area", "u_source_edge", "u_source_size", 0, from);
        // Read as far as the centres of the border round it.
        if (bordered)
            glUniform4f(p.uniform("u_source_edge"), 0.5f / static_cast<float>(from.texture_width),
                        0.5f / static_cast<float>(from.texture_height),
                        1.0f - 0.5f / static_cast<float>(from.texture_width),
                        1.0f - 0.5f / static_cast<float>(from.texture_height));
        // Taps a texel apart cover a level twice as fine; from a finer source (the picture
        // into the first level) they spread over the pixel's footprint, a quarter of it out.
        const auto from_width = static_cast<float>(from.width());
        const auto from_height = static_cast<float>(from.height());
        const float spread_x = std::max(1.0f, from_width / static_cast<float>(to.width()) / 4.0f);
        const float spread_y = std::max(1.0f, from_height / static_cast<float>(to.height()) / 4.0f);
        glUniform2f(p.uniform("u_texel"), bloom.scale.x * spread_x / from_width,
                    bloom.scale.y * spread_y / from_height);
        if (from.texture != 0) glBindTexture(GL_TEXTURE_2D, from.texture);
        draw_fullscreen(vao_);
    };

    glUseProgram(prefilter.id());
    const float knee = std::max(bloom.prefilter_threshold * bloom.threshold_softness, 1e-4f);
    glUniform4f(prefilter.uniform("u_threshold"), bloom.prefilter_threshold, knee,
                bloom.prefilter_threshold > 0.0f ? 1.0f : 0.0f, 0.0f);
    const BloomResult picture{
        source.texture, 0, source.width, source.height, {0, 0, source.width, source.height}};
    if (!in_part) {
        pass(prefilter, picture, levels_[0]);
    } else {
        // Nothing the picture's changes reach: the bloom is the one worked out last.
        if (part.empty()) return true;
        glEnable(GL_SCISSOR_TEST);
        for (const BloomTexels& t : part) {
            glScissor(static_cast<GLint>(levels_[0].texels.x0 + t.x0),
                      static_cast<GLint>(levels_[0].texels.y0 + t.y0),
                      static_cast<GLsizei>(t.x1 - t.x0), static_cast<GLsizei>(t.y1 - t.y0));
            pass(prefilter, picture, levels_[0]);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // Taps one texel apart (the usual scale) take the four-tap form of the tent, and the chain
    // from its first small level on is worked out on the CPU.
    const bool texel_taps = bloom.scale.x == 1.0f && bloom.scale.y == 1.0f;
    const uint32_t drawn = texel_taps ? tail_from() : levels;
    glUseProgram(down_.id());
    glUniform4f(down_.uniform("u_threshold"), 0, 0, 0, 0);
    for (uint32_t i = 1; i < std::min(drawn + 1, levels); ++i)
        pass(down_, level_result(levels_[i - 1]), levels_[i]);
    if (drawn < levels) {
        if (!work_out_tail(bloom, drawn)) return false;
        // The next pass reads what was written, not drawn.
        bound = 0;
    }

    // level[i] = weight_i * level[i] + tent(level[i + 1]), from the coarsest up.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
    const GlProgram& up = texel_taps ? up_texel_ : up_;
    const GlProgram& onto = texel_taps ? up_texel_onto_ : up_onto_;
    for (uint32_t i = std::min(drawn, levels - 1); i-- > 0;) {
        const float w = level_weight(bloom, i);
        // The sum worked out on the CPU comes softened, read in one tap.
        const bool softened = i + 1 == drawn;
        // The finest level is kept: its sum is drawn beside it.
        const GlProgram& p = softened ? (i == 0 ? up_softened_onto_ : up_softened_)
                             : i == 0 ? onto
                                      : up;
        if (i == 0) {
            glDisable(GL_BLEND);
            glUseProgram(p.id());
            glUniform1f(p.uniform("u_here_weight"), w);
            // In one texture the level beside it is read on the same unit.
            const GLint unit = one_texture_ && !softened ? 0 : 1;
            const GpuTexture& here = textures_[levels_[0].texture];
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, here.texture);
            glActiveTexture(GL_TEXTURE0);
            level_uniforms(p, "u_here", "u_here_area", "u_here_edge", "u_here_size", unit,
                           level_result(levels_[0]));
        } else {
            glBlendColor(w, w, w, 1.0f);
            glUseProgram(p.id());
        }
        // The coarsest level drawn is weighted here; the sum worked out on the CPU is already.
        const bool coarsest = i + 1 == levels - 1 && drawn == levels;
        glUniform1f(p.uniform("u_scale"), coarsest ? level_weight(bloom, i + 1) : 1.0f);
        const Level& to = i == 0 ? finest_ : levels_[i];
        if (softened)
            pass(p, softened_result(), to, true);
        else
            pass(p, level_result(levels_[i + 1]), to);
    }
    glDisable(GL_BLEND);
    return true;
}

const BloomResult* BloomPass::result() const {
    return levels_.empty() ? nullptr : &result_;
}

void BloomPass::bind_result(const GlProgram& program, GLuint unit) const {
    if (levels_.empty()) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, result_.texture);
    glActiveTexture(GL_TEXTURE0);
    level_uniforms(program, "u_bloom", "u_bloom_area", "u_bloom_edge", "u_bloom_size",
                   static_cast<GLint>(unit), result_);
}

bool BloomPass::read_result(std::span<float> rgb) const {
    if (levels_.empty() || rgb.size() != size_t{result_.width()} * result_.height() * 3)
        return false;
    read_texels(result_, rgb, halves_);
    return true;
}

uint32_t BloomPass::tail_from() const {
    const auto levels = static_cast<uint32_t>(levels_.size());
    // A chain of one level has no sum to work out.
    if (levels < 2) return levels;
    uint32_t from = 0;
    while (from + 1 < levels &&
           uint64_t{levels_[from].width()} * levels_[from].height() > DRAWN_LEVEL_TEXELS)
        ++from;
    return from;
}

bool BloomPass::work_out_tail(const Bloom& bloom, uint32_t from) {
    const BloomResult level = level_result(levels_[from]);
    tail_read_.resize(size_t{level.width()} * level.height() * 3);
    read_texels(level, tail_read_, halves_);
    tail_sizes_.clear();
    tail_weights_.clear();
    for (auto i = from; i < levels_.size(); ++i) {
        tail_sizes_.push_back({levels_[i].width(), levels_[i].height()});
        tail_weights_.push_back(level_weight(bloom, i));
    }
    const std::span<const float> sum = tail_.sum(tail_read_, tail_sizes_, tail_weights_);
    if (sum.empty()) return false;
    if (from == 0) {
        glBindTexture(GL_TEXTURE_2D, result_.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(result_.texels.x0),
                        static_cast<GLint>(result_.texels.y0),
                        static_cast<GLsizei>(result_.width()),
                        static_cast<GLsizei>(result_.height()), GL_RGB, GL_FLOAT, sum.data());
        return true;
    }
    // A finer level reads the sum softened, with its border.
    const std::span<const float> soft = tail_.softened();
    softened_.ensure_target(level.width() + 2, level.height() + 2, ImageFormat::Rgba16Float,
                            Sampler::linear());
    glBindTexture(GL_TEXTURE_2D, softened_.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(softened_.width),
                    static_cast<GLsizei>(softened_.height), GL_RGB, GL_FLOAT, soft.data());
    return true;
}

BloomResult BloomPass::softened_result() const {
    // The sum lies inside the border.
    return {softened_.texture,
            softened_.fbo,
            softened_.width,
            softened_.height,
            {1, 1, softened_.width - 1, softened_.height - 1}};
}

float bloom_keep(const Bloom& bloom) {
    if (bloom.composite == BloomComposite::Additive) return 1.0f;
    return 1.0f - std::clamp(bloom.intensity, 0.0f, 1.0f);
}

void BloomPass::apply(const GpuTexture& source, GLuint target, const Bloom& bloom) {
    if (!run(source, bloom)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, static_cast<GLsizei>(source.width), static_cast<GLsizei>(source.height));
    glEnable(GL_BLEND);
    const float keep = bloom_keep(bloom);
    glBlendColor(keep, keep, keep, 1.0f);
    glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
    glUseProgram(composite_.id());
    bind_result(composite_, 0);
    draw_fullscreen(vao_);
    glDisable(GL_BLEND);
}

std::span<float> BloomSight::make(uint32_t width, uint32_t height) {
    if (width != width_ || height != height_) shown_.clear();
    width_ = width;
    height_ = height;
    made_.resize(size_t{width} * height * 3);
    return made_;
}

void BloomSight::made(uint32_t width, uint32_t height, std::span<const float> rgb) {
    const std::span<float> into = make(width, height);
    if (rgb.size() == into.size())
        std::ranges::copy(rgb, into.begin());
    else
        made_.clear();
}

void BloomSight::show_all() {
    shown_ = made_;
}

std::vector<BloomTexels> BloomSight::show_changes(float byte_step) {
    std::vector<BloomTexels> rects;
    if (!knows_shown()) return rects;
    // Texels are looked at in tiles, a rectangle a run of tiles along a row joined with the
    // same run in the row above.
    constexpr uint32_t TILE = 4;
    const uint32_t tiles_x = (width_ + TILE - 1) / TILE;
    const uint32_t tiles_y = (height_ + TILE - 1) / TILE;
    moved_.assign(size_t{tiles_x} * tiles_y, 0);
    // The window adds the bloom, magnified bilinearly (a mix of four texels), over a picture
    // that is not negative. The curve is steepest nearest black, so a change d of a bloom of at
    // least `low` moves a byte by at most 255 * (curve(low + d) - curve(low)), and nowhere by
    // more than 255 * 12.92 * d.
    const float never = byte_step / (255.0f * 12.92f);
    const auto at = [&](const std::vector<float>& v, uint32_t x, uint32_t y, uint32_t c) {
        return v[(size_t{y} * width_ + x) * 3 + c];
    };
    for (uint32_t y = 0; y < height_; ++y)
        for (uint32_t x = 0; x < width_; ++x) {
            uint8_t& tile = moved_[size_t{y / TILE} * tiles_x + x / TILE];
            if (tile != 0) continue;
            for (uint32_t c = 0; c < 3 && tile == 0; ++c) {
                const float d = std::abs(at(made_, x, y, c) - at(shown_, x, y, c));
                if (d <= never) continue;
                float low = std::numeric_limits<float>::infinity();
                for (uint32_t ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, height_ - 1); ++ny)
                    for (uint32_t nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, width_ - 1); ++nx)
                        low = std::min({low, at(made_, nx, ny, c), at(shown_, nx, ny, c)});
                low = std::clamp(low, 0.0f, 1.0f);
                const float step =
                    255.0f * (linear_to_srgb(std::min(low + d, 1.0f)) - linear_to_srgb(low));
                // Not a number counts as a change.
                if (!(step <= byte_step)) tile = 1;
            }
        }
    std::vector<BloomTexels> open;
    std::vector<BloomTexels> row;
    std::vector<BloomTexels> next;
    for (uint32_t ty = 0; ty < tiles_y; ++ty) {
        row.clear();
        for (uint32_t tx = 0; tx < tiles_x; ++tx) {
            if (moved_[size_t{ty} * tiles_x + tx] == 0) continue;
            const uint32_t x0 = tx * TILE;
            while (tx + 1 < tiles_x && moved_[size_t{ty} * tiles_x + tx + 1] != 0) ++tx;
            row.push_back({x0, ty * TILE, std::min((tx + 1) * TILE, width_),
                           std::min((ty + 1) * TILE, height_)});
        }
        // A run under one of the same columns grows it; the others close.
        next.clear();
        for (BloomTexels& r : row) {
            const auto above = std::ranges::find_if(
                open, [&](const BloomTexels& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
            if (above != open.end()) {
                r.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(r);
        }
        rects.insert(rects.end(), open.begin(), open.end());
        std::swap(open, next);
    }
    rects.insert(rects.end(), open.begin(), open.end());
    for (const BloomTexels& r : rects)
        for (uint32_t y = r.y0; y < r.y1; ++y)
            std::copy_n(
                made_.begin() + static_cast<std::ptrdiff_t>((size_t{y} * width_ + r.x0) * 3),
                (r.x1 - r.x0) * 3,
                shown_.begin() + static_cast<std::ptrdiff_t>((size_t{y} * width_ + r.x0) * 3));
    return rects;
}

}  // namespace dunavrel_engine::render
