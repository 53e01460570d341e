// Bloom shaders and the mip chain.
#include "engine/src/render/bloom.hpp"

#include <algorithm>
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

const char* const DOWN_PICTURE = R"(uniform sampler2D u_source;
vec3 picture(vec2 p) {
    return texture(u_source, p).rgb;
}
)";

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

GlProgram build(const std::string& fragment) {
    auto program = link_program(FULLSCREEN_VERTEX_SHADER, fragment);
    if (!program) {
        logger("dunavrel_engine::render")->error("bloom shader: {}", program.error());
        return {};
    }
    return std::move(*program);
}

}  // namespace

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

bool BloomPass::init(GLuint empty_vao) {
    vao_ = empty_vao;
    prefilter_ = build(bloom_prefilter_fragment(DOWN_PICTURE));
    down_ = build(bloom_prefilter_fragment(DOWN_PICTURE));
    up_ = build(UP_FRAGMENT);
    up_texel_ = build(UP_TEXEL_FRAGMENT);
    composite_ = build(COMPOSITE_FRAGMENT);
    return prefilter_.id() != 0 && up_.id() != 0 && up_texel_.id() != 0 && composite_.id() != 0;
}

BloomPass::~BloomPass() {
    for (GpuTexture& m : mips_) m.release();
}

void BloomPass::ensure_mips(uint32_t width, uint32_t height, uint32_t max_dimension) {
    if (width == for_width_ && height == for_height_ && max_dimension == for_max_) return;
    for (GpuTexture& m : mips_) m.release();
    mips_.clear();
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
    while (mips_.size() + skipped_ < 8 && w >= 2 && h >= 2) {
        GpuTexture mip;
        mip.ensure_target(w, h, ImageFormat::Rgba16Float, Sampler::linear());
        mips_.push_back(mip);
        w /= 2;
        h /= 2;
    }
}

float BloomPass::level_weight(const Bloom& bloom, uint32_t level) const {
    const auto levels = static_cast<uint32_t>(mips_.size()) + skipped_;
    float w = bloom_mip_weight(bloom, level + skipped_, levels);
    if (level == 0)
        for (uint32_t k = 0; k < skipped_; ++k) w += bloom_mip_weight(bloom, k, levels);
    return w;
}

bool BloomPass::run(const GpuTexture& source, const Bloom& bloom) {
    return run(BloomSource{source.width, source.height, source.texture, nullptr}, bloom);
}

bool BloomPass::run(const BloomSource& source, const Bloom& bloom) {
    const GlProgram& prefilter = source.prefilter != nullptr ? *source.prefilter : prefilter_;
    if (prefilter.id() == 0 || prefilter_.id() == 0 || bloom.intensity <= 0.0f) return false;
    ensure_mips(source.width, source.height, bloom.max_mip_dimension);
    if (mips_.empty()) return false;
    const auto levels = static_cast<uint32_t>(mips_.size());
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    const auto pass = [&](const GlProgram& p, const BloomSource& from, const GpuTexture& to) {
        glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
        glViewport(0, 0, static_cast<GLsizei>(to.width), static_cast<GLsizei>(to.height));
        glUseProgram(p.id());
        glUniform1i(p.uniform("u_source"), 0);
        // Taps a texel apart cover a level twice as fine; from a finer source (the picture
        // into the first level) they spread over the pixel's footprint, a quarter of it out.
        const float spread_x =
            std::max(1.0f, static_cast<float>(from.width) / static_cast<float>(to.width) / 4.0f);
        const float spread_y =
            std::max(1.0f, static_cast<float>(from.height) / static_cast<float>(to.height) / 4.0f);
        glUniform2f(p.uniform("u_texel"), bloom.scale.x * spread_x / static_cast<float>(from.width),
                    bloom.scale.y * spread_y / static_cast<float>(from.height));
        if (from.texture != 0) glBindTexture(GL_TEXTURE_2D, from.texture);
        draw_fullscreen(vao_);
    };
    const auto mip = [&](size_t i) {
        return BloomSource{mips_[i].width, mips_[i].height, mips_[i].texture, nullptr};
    };

    glUseProgram(prefilter.id());
    const float knee = std::max(bloom.prefilter_threshold * bloom.threshold_softness, 1e-4f);
    glUniform4f(prefilter.uniform("u_threshold"), bloom.prefilter_threshold, knee,
                bloom.prefilter_threshold > 0.0f ? 1.0f : 0.0f, 0.0f);
    pass(prefilter, source, mips_[0]);
    glUseProgram(down_.id());
    glUniform4f(down_.uniform("u_threshold"), 0, 0, 0, 0);
    for (uint32_t i = 1; i < levels; ++i) pass(down_, mip(i - 1), mips_[i]);

    // mip[i] = weight_i * mip[i] + tent(mip[i + 1]), from the coarsest up.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
    // Taps one texel apart (the usual scale) take the four-tap form of the tent.
    const GlProgram& up = bloom.scale.x == 1.0f && bloom.scale.y == 1.0f ? up_texel_ : up_;
    for (uint32_t i = levels - 1; i-- > 0;) {
        const float w = level_weight(bloom, i);
        glBlendColor(w, w, w, 1.0f);
        glUseProgram(up.id());
        const bool coarsest = i + 1 == levels - 1;
        glUniform1f(up.uniform("u_scale"), coarsest ? level_weight(bloom, i + 1) : 1.0f);
        pass(up, mip(i + 1), mips_[i]);
    }
    glDisable(GL_BLEND);
    return true;
}

const GpuTexture* BloomPass::result() const {
    return mips_.empty() ? nullptr : &mips_[0];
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
    glBindTexture(GL_TEXTURE_2D, mips_[0].texture);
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
