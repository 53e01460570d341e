// The bloom chain of an HDR window camera: a thresholded down-sample to at most
// `max_mip_dimension`, down-samples to a few pixels, weighted tent up-samples back, and the
// composite into the camera's picture. The levels of a few thousand texels and fewer, and their
// sum, are worked out on the CPU (`BloomTail`) from the first of them read back.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/render/bloom_tail.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/gl_program.hpp"
#include "engine/src/render/gpu_images.hpp"

namespace dunavrel_engine::render {

// The weight of mip `level` of `levels` in the sum (level 0 is the sharpest).
float bloom_mip_weight(const Bloom& bloom, uint32_t level, uint32_t levels);
// How much of the picture stays under its bloom: all of it when the bloom is added, less as
// the intensity rises when it is mixed in.
float bloom_keep(const Bloom& bloom);

// Where a bloom chain takes its light from: a half-float picture, or the program `prefilter`
// (made by `bloom_prefilter_fragment`), which works the picture out from its own inputs (bound
// by the caller on units above 0) over a picture of `width` x `height` pixels.
struct BloomSource {
    uint32_t width = 0;
    uint32_t height = 0;
    GLuint texture = 0;
    const GlProgram* prefilter = nullptr;
};

// The chain's first pass for a picture made by `function`, a GLSL function `vec3
// picture(vec2 p)` of the point p of the picture ((0, 0) its top-left corner, (1, 1) its
// bottom-right).
std::string bloom_prefilter_fragment(std::string_view function);

// A rectangle of texels, x0 <= x < x1 and y0 <= y < y1.
struct BloomTexels {
    uint32_t x0 = 0;
    uint32_t y0 = 0;
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    friend bool operator==(const BloomTexels&, const BloomTexels&) = default;
};

// What a window shows of its bloom, texel by texel, so that a new bloom is shown only where it
// differs from the shown one by a visible amount: a change spreads over the whole chain, but far
// from where the picture changed it is a small fraction of a byte.
class BloomSight {
  public:
    // The bloom just worked out, `width` x `height` texels of linear RGB, row by row.
    void made(uint32_t width, uint32_t height, std::span<const float> rgb);
    // Room for the bloom just worked out, `width` x `height` texels, for the caller to fill in
    // place of `made`.
    std::span<float> make(uint32_t width, uint32_t height);
    // Forgets the bloom worked out last (one was worked out and not read).
    void forget_made() { made_.clear(); }
    // Whether the bloom worked out last is known.
    [[nodiscard]] bool has_made() const { return !made_.empty(); }
    // Whether what the window shows is known, for a bloom of the last one's size.
    [[nodiscard]] bool knows_shown() const {
        return !made_.empty() && shown_.size() == made_.size();
    }
    // The window shows the bloom worked out last everywhere.
    void show_all();
    // The window shows nothing known.
    void forget_shown() { shown_.clear(); }
    // The rectangles of texels where the bloom worked out last may change a byte of what the
    // window shows by more than `byte_step` (added over any picture, after the sRGB curve), apart
    // from one another; those texels are then counted as shown. Needs `knows_shown()`.
    std::vector<BloomTexels> show_changes(float byte_step);

  private:
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    std::vector<float> made_;
    std::vector<float> shown_;
    std::vector<uint8_t> moved_;
};

// Where `BloomPass::run` leaves the bloom: a rectangle of texels of a texture that holds the
// chain's levels side by side.
struct BloomResult {
    GLuint texture = 0;
    GLuint fbo = 0;
    uint32_t texture_width = 0;
    uint32_t texture_height = 0;
    BloomTexels texels;
    [[nodiscard]] uint32_t width() const { return texels.x1 - texels.x0; }
    [[nodiscard]] uint32_t height() const { return texels.y1 - texels.y0; }
};

// GLSL that reads a bloom result: `vec3 bloom_at(vec2 p)` at the point p of the bloom ((0, 0)
// its first texel's corner, (1, 1) its last's), filtered and clamped at its edges as a texture
// of its own would be; `BloomPass::bind_result` sets its uniforms. `alone` reads a result that
// fills a texture of its own (`BloomPass::result_alone`) as it is.
std::string bloom_result_glsl(bool alone = false);

// How a chain lays out its levels: in one texture, each pass reading the level drawn before it
// after a texture barrier, or each level in a texture of its own. A software rasteriser
// finishes all the drawing queued before a barrier, so each barrier holds the CPU until then;
// there a texture of each level lets the chain be queued whole. `Auto` picks by the driver.
enum class BloomLayout { Auto, OneTexture, TexturePerLevel };

class BloomPass {
  public:
    // False when a shader does not build. `OneTexture` needs the driver's texture barrier and
    // falls back to a texture per level without it.
    bool init(GLuint empty_vao, BloomLayout layout = BloomLayout::Auto);
    ~BloomPass();

    // Works out the bloom of `source` (a half-float texture) into `result()`, which is then
    // added to the picture as `picture x bloom_keep + result` (sampled bilinearly over it);
    // false when there is none to add. With `changed`, the rectangles of pixels where the
    // picture differs from the one of the last run, the chain's finest level is worked out
    // again only as far as they reach, when the last run was of the same size and kind.
    bool run(const GpuTexture& source, const Bloom& bloom,
             std::optional<std::span<const BloomTexels>> changed = std::nullopt);
    bool run(const BloomSource& source, const Bloom& bloom,
             std::optional<std::span<const BloomTexels>> changed = std::nullopt);
    [[nodiscard]] const BloomResult* result() const;
    // Whether the result fills a texture of its own, once `init` has picked the layout.
    [[nodiscard]] bool result_alone() const { return !one_texture_; }
    // Binds the result to texture unit `unit` for `program`, in use, which reads it through
    // `bloom_result_glsl`.
    void bind_result(const GlProgram& program, GLuint unit) const;
    // Reads the result back, `result()->width()` x `result()->height()` texels of linear RGB,
    // row by row, into `rgb`; false when there is none or `rgb` is not its size.
    bool read_result(std::span<float> rgb) const;
    // `run`, then adds the result into the framebuffer `target`, as large as `source`.
    void apply(const GpuTexture& source, GLuint target, const Bloom& bloom);

  private:
    // A level of the chain: where it lies in which of `textures_`.
    struct Level {
        size_t texture = 0;
        BloomTexels texels;
        [[nodiscard]] uint32_t width() const { return texels.x1 - texels.x0; }
        [[nodiscard]] uint32_t height() const { return texels.y1 - texels.y0; }
    };
    void ensure_levels(uint32_t width, uint32_t height, uint32_t max_dimension);
    // The weight of the chain's `level`, counting the levels it leaves out.
    float level_weight(const Bloom& bloom, uint32_t level) const;
    [[nodiscard]] BloomResult level_result(const Level& level) const;
    // The first level the chain works out on the CPU, all of them when none is.
    [[nodiscard]] uint32_t tail_from() const;
    // Reads the level `from` back and works the chain's sum out from it down: into the result
    // for the finest level, which is kept; else softened into a texture of its own, which the
    // level above reads in one tap.
    bool work_out_tail(const Bloom& bloom, uint32_t from);
    // Where a sum worked out on the CPU lies, softened, for a finer level to read.
    [[nodiscard]] BloomResult softened_result() const;
    // The texels of the finest level that the pixels `changed` of a picture of `width` x
    // `height` reach.
    [[nodiscard]] std::vector<BloomTexels> finest_reach(std::span<const BloomTexels> changed,
                                                        uint32_t width, uint32_t height,
                                                        const Bloom& bloom) const;
    // What the finest level was worked out from.
    struct Made {
        uint32_t width = 0;
        uint32_t height = 0;
        GLuint prefilter = 0;
        float threshold = 0;
        float softness = 0;
        float scale_x = 0;
        float scale_y = 0;
        uint32_t max_dimension = 0;
        friend bool operator==(const Made&, const Made&) = default;
    };

    GlProgram prefilter_;
    GlProgram down_;
    GlProgram up_;
    GlProgram up_texel_;
    GlProgram up_onto_;
    GlProgram up_texel_onto_;
    GlProgram up_softened_;
    GlProgram up_softened_onto_;
    GlProgram composite_;
    GLuint vao_ = 0;
    // Whether a pass may read a level of the texture it draws into, after a texture barrier:
    // then every level lies in one texture, drawn without switching framebuffers; else each
    // level has a texture of its own.
    bool one_texture_ = false;
    std::vector<GpuTexture> textures_;
    std::vector<Level> levels_;
    // Where the chain's sum at the finest level lies.
    Level finest_;
    BloomResult result_;
    BloomTail tail_;
    GpuTexture softened_;
    std::vector<float> tail_read_;
    // Texels read back as they are kept.
    mutable std::vector<uint16_t> halves_;
    std::vector<BloomLevelSize> tail_sizes_;
    std::vector<float> tail_weights_;
    Made made_;
    uint32_t for_width_ = 0;
    uint32_t for_height_ = 0;
    uint32_t for_max_ = 0;
    // Finer levels of the chain left out, their weight given to the finest drawn.
    uint32_t skipped_ = 0;
};

}  // namespace dunavrel_engine::render
