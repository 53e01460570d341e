// Bloom shaders and the mip chain.
#include "engine/src/render/bloom.hpp"

#include <algorithm>
#include <cmath>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::render {
namespace {

// The share of the picture a run's changes may cover for its down-samples to be kept.
constexpr double KEEP_BELOW = 0.75;

// Four bilinear taps around the centre average a 4x4 texel block.
const char* const DOWN_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
uniform vec4 u_threshold;  // threshold, knee, enabled, unused
out vec4 frag_color;
vec3 box(vec2 p) {
    vec3 c = texture(u_source, p + u_texel * vec2(-1.0, -1.0)).rgb;
    c += texture(u_source, p + u_texel * vec2(1.0, -1.0)).rgb;
    c += texture(u_source, p + u_texel * vec2(-1.0, 1.0)).rgb;
    c += texture(u_source, p + u_texel * vec2(1.0, 1.0)).rgb;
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
const char* const UP_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
uniform float u_scale;
out vec4 frag_color;
void main() {
    vec3 c = texture(u_source, uv).rgb * 4.0;
    c += (texture(u_source, uv + vec2(u_texel.x, 0.0)).rgb +
          texture(u_source, uv - vec2(u_texel.x, 0.0)).rgb +
          texture(u_source, uv + vec2(0.0, u_texel.y)).rgb +
          texture(u_source, uv - vec2(0.0, u_texel.y)).rgb) * 2.0;
    c += texture(u_source, uv + u_texel).rgb + texture(u_source, uv - u_texel).rgb +
         texture(u_source, uv + vec2(u_texel.x, -u_texel.y)).rgb +
         texture(u_source, uv + vec2(-u_texel.x, u_texel.y)).rgb;
    frag_color = vec4(c / 16.0 * u_scale, 1.0);
}
)";

// The same tent with its taps one texel apart, in four bilinear taps instead of nine. Along
// each axis the three taps weigh the texels j - 1 .. j + 2 around the point (texel j plus a
// fraction f) by (1 - f, 2 - f, 1 + f, f) / 4; the first pair is one bilinear tap of weight
// (3 - 2f) / 4 placed by the ratio of its two weights, the second pair one of (1 + 2f) / 4.
// Both ways read the same texels, clamped alike at the edges, with the same weights.
const char* const UP_TEXEL_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D u_source;
uniform float u_scale;
out vec4 frag_color;
void main() {
    vec2 size = vec2(textureSize(u_source, 0));
    vec2 q = uv * size - 0.5;
    vec2 j = floor(q);
    vec2 f = q - j;
    vec2 wa = (3.0 - 2.0 * f) * 0.25;
    vec2 wb = (1.0 + 2.0 * f) * 0.25;
    vec2 a = (j - 0.5 + (2.0 - f) / (3.0 - 2.0 * f)) / size;
    vec2 b = (j + 1.5 + f / (1.0 + 2.0 * f)) / size;
    vec3 c = texture(u_source, a).rgb * (wa.x * wa.y) +
             texture(u_source, vec2(b.x, a.y)).rgb * (wb.x * wa.y) +
             texture(u_source, vec2(a.x, b.y)).rgb * (wa.x * wb.y) +
             texture(u_source, b).rgb * (wb.x * wb.y);
    frag_color = vec4(c * u_scale, 1.0);
}
)";

const char* const COMPOSITE_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D u_source;
out vec4 frag_color;
void main() {
    frag_color = vec4(texture(u_source, uv).rgb, 1.0);
}
)";

GlProgram build(const char* fragment) {
    auto program = link_program(FULLSCREEN_VERTEX_SHADER, fragment);
    if (!program) {
        logger("dunavrel_engine::render")->error("bloom shader: {}", program.error());
        return {};
    }
    return std::move(*program);
}

}  // namespace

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

bool BloomPass::init(GLuint empty_vao) {
    vao_ = empty_vao;
    prefilter_ = build(DOWN_FRAGMENT);
    down_ = build(DOWN_FRAGMENT);
    up_ = build(UP_FRAGMENT);
    up_texel_ = build(UP_TEXEL_FRAGMENT);
    composite_ = build(COMPOSITE_FRAGMENT);
    return prefilter_.id() != 0 && up_.id() != 0 && up_texel_.id() != 0 && composite_.id() != 0;
}

BloomPass::~BloomPass() {
    for (GpuTexture& m : mips_) m.release();
    for (GpuTexture& m : ups_) m.release();
}

void BloomPass::ensure_mips(uint32_t width, uint32_t height, uint32_t max_dimension) {
    if (width == for_width_ && height == for_height_ && max_dimension == for_max_) return;
    for (GpuTexture& m : mips_) m.release();
    for (GpuTexture& m : ups_) m.release();
    mips_.clear();
    ups_.clear();
    downs_kept_ = false;
    result_ = nullptr;
    for_width_ = width;
    for_height_ = height;
    for_max_ = max_dimension;
    const float fit = static_cast<float>(std::max<uint32_t>(max_dimension, 2)) /
                      static_cast<float>(std::max(width, height));
    const float s = std::min(fit, 0.5f);
    auto w = std::max<uint32_t>(1, static_cast<uint32_t>(std::lround(width * s)));
    auto h = std::max<uint32_t>(1, static_cast<uint32_t>(std::lround(height * s)));
    while (mips_.size() < 8 && w >= 2 && h >= 2) {
        GpuTexture mip;
        mip.ensure_target(w, h, ImageFormat::Rgba16Float, Sampler::linear());
        mips_.push_back(mip);
        w /= 2;
        h /= 2;
    }
    ups_.resize(mips_.size() > 1 ? mips_.size() - 1 : 0);
    for (size_t i = 0; i < ups_.size(); ++i)
        ups_[i].ensure_target(mips_[i].width, mips_[i].height, ImageFormat::Rgba16Float,
                              Sampler::linear());
}

bool BloomPass::run(const GpuTexture& source, const Bloom& bloom,
                    std::optional<std::span<const std::array<int32_t, 4>>> changed) {
    if (prefilter_.id() == 0 || bloom.intensity <= 0.0f) return false;
    ensure_mips(source.width, source.height, bloom.max_mip_dimension);
    if (mips_.empty()) return false;
    const auto levels = static_cast<uint32_t>(mips_.size());
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    // The down-samples depend on the picture, the threshold and the taps' spacing alone.
    const bool same_downs =
        downs_kept_ && downs_of_.prefilter_threshold == bloom.prefilter_threshold &&
        downs_of_.threshold_softness == bloom.threshold_softness && downs_of_.scale == bloom.scale;
    const bool in_part = changed.has_value() && same_downs;
    downs_kept_ = false;
    downs_of_ = bloom;
    rects_.clear();
    double changed_pixels = 0.0;
    if (changed)
        for (const auto& r : *changed) {
            if (!(r[0] < r[2] && r[1] < r[3])) continue;
            rects_.push_back(r);
            changed_pixels += static_cast<double>(r[2] - r[0]) * static_cast<double>(r[3] - r[1]);
        }
    if (!in_part) rects_.clear();
    // Keeping the down-samples for the next run costs a copy of each level, which pays while
    // the frames change a small part of the picture; a frame drawn whole, or changed over most
    // of it, sums the levels in place, as the next run works them out whole.
    const double pixels = static_cast<double>(source.width) * static_cast<double>(source.height);
    const bool keep = changed.has_value() && changed_pixels < KEEP_BELOW * pixels;

    // The texels of `to` whose taps reach into the rectangles `rects_` of `from`: a texel reads
    // four bilinear taps `scale` texels of `from` off its centre, each reaching one texel on.
    const auto reach = [&](const GpuTexture& from, const GpuTexture& to) {
        next_rects_.clear();
        const float rx = static_cast<float>(to.width) / static_cast<float>(from.width);
        const float ry = static_cast<float>(to.height) / static_cast<float>(from.height);
        const float mx = std::fabs(bloom.scale.x) + 2.0f;
        const float my = std::fabs(bloom.scale.y) + 2.0f;
        for (const auto& r : rects_) {
            const auto lo = [](float v, uint32_t size) {
                return static_cast<int32_t>(
                    std::clamp(std::floor(v) - 1.0f, 0.0f, static_cast<float>(size)));
            };
            const auto hi = [](float v, uint32_t size) {
                return static_cast<int32_t>(
                    std::clamp(std::ceil(v) + 1.0f, 0.0f, static_cast<float>(size)));
            };
            const std::array<int32_t, 4> t{lo((static_cast<float>(r[0]) - mx) * rx, to.width),
                                           lo((static_cast<float>(r[1]) - my) * ry, to.height),
                                           hi((static_cast<float>(r[2]) + mx) * rx, to.width),
                                           hi((static_cast<float>(r[3]) + my) * ry, to.height)};
            if (t[0] < t[2] && t[1] < t[3]) next_rects_.push_back(t);
        }
        std::swap(rects_, next_rects_);
    };
    const auto bind = [&](const GlProgram& p, const GpuTexture& from, const GpuTexture& to) {
        glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
        glViewport(0, 0, static_cast<GLsizei>(to.width), static_cast<GLsizei>(to.height));
        glUseProgram(p.id());
        glUniform1i(p.uniform("u_source"), 0);
        glUniform2f(p.uniform("u_texel"), bloom.scale.x / static_cast<float>(from.width),
                    bloom.scale.y / static_cast<float>(from.height));
        glBindTexture(GL_TEXTURE_2D, from.texture);
    };
    const auto pass = [&](const GlProgram& p, const GpuTexture& from, const GpuTexture& to) {
        bind(p, from, to);
        draw_fullscreen(vao_);
    };
    // A down-sample: whole, or (drawn without blending, so rectangles may overlap) within the
    // texels that the changes of the level above reach.
    const auto down_pass = [&](const GlProgram& p, const GpuTexture& from, const GpuTexture& to) {
        if (!in_part) {
            pass(p, from, to);
            return;
        }
        reach(from, to);
        if (rects_.empty()) return;
        bind(p, from, to);
        glEnable(GL_SCISSOR_TEST);
        for (const auto& r : rects_) {
            glScissor(r[0], r[1], r[2] - r[0], r[3] - r[1]);
            draw_fullscreen(vao_);
        }
        glDisable(GL_SCISSOR_TEST);
    };

    glUseProgram(prefilter_.id());
    const float knee = std::max(bloom.prefilter_threshold * bloom.threshold_softness, 1e-4f);
    glUniform4f(prefilter_.uniform("u_threshold"), bloom.prefilter_threshold, knee,
                bloom.prefilter_threshold > 0.0f ? 1.0f : 0.0f, 0.0f);
    down_pass(prefilter_, source, mips_[0]);
    glUseProgram(down_.id());
    glUniform4f(down_.uniform("u_threshold"), 0, 0, 0, 0);
    for (uint32_t i = 1; i < levels; ++i) down_pass(down_, mips_[i - 1], mips_[i]);
    downs_kept_ = keep;
    result_ = keep && !ups_.empty() ? &ups_[0] : &mips_[0];

    // up[i] = weight_i * down[i] + tent(up[i + 1]), from the coarsest up, whose sum is its own
    // down-sample: the tent blended over the level's down-sample, in place or over a copy.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
    // Taps one texel apart (the usual scale) take the four-tap form of the tent.
    const GlProgram& up = bloom.scale.x == 1.0f && bloom.scale.y == 1.0f ? up_texel_ : up_;
    for (uint32_t i = levels - 1; i-- > 0;) {
        if (keep) {
            const auto w_px = static_cast<GLint>(mips_[i].width);
            const auto h_px = static_cast<GLint>(mips_[i].height);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, mips_[i].fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ups_[i].fbo);
            glBlitFramebuffer(0, 0, w_px, h_px, 0, 0, w_px, h_px, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        const float w = bloom_mip_weight(bloom, i, levels);
        glBlendColor(w, w, w, 1.0f);
        glUseProgram(up.id());
        const bool coarsest = i + 1 == levels - 1;
        glUniform1f(up.uniform("u_scale"),
                    coarsest ? bloom_mip_weight(bloom, i + 1, levels) : 1.0f);
        if (keep)
            pass(up, coarsest ? mips_[i + 1] : ups_[i + 1], ups_[i]);
        else
            pass(up, mips_[i + 1], mips_[i]);
    }
    glDisable(GL_BLEND);
    return true;
}

const GpuTexture* BloomPass::result() const {
    return mips_.empty() ? nullptr : result_;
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
    glUniform1i(composite_.uniform("u_source"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, result()->texture);
    draw_fullscreen(vao_);
    glDisable(GL_BLEND);
}

}  // namespace dunavrel_engine::render
