// Images: pixels made at run time or decoded from WebP/PNG, render targets, and samplers.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {

enum class ImageFormat : uint8_t {
    Rgba8Srgb,    // 8-bit sRGB colour, linear alpha; sampling returns linear values
    Rgba8Unorm,   // 8-bit values sampled as they are
    Rgba16Float,  // half floats, for HDR render targets only
};

enum class Filter : uint8_t { Nearest, Linear };
enum class AddressMode : uint8_t { ClampToEdge, Repeat };

struct Sampler {
    Filter mag = Filter::Linear;
    Filter min = Filter::Linear;
    bool mipmaps = false;  // builds and samples a mip chain (linear between levels)
    AddressMode address_u = AddressMode::ClampToEdge;
    AddressMode address_v = AddressMode::ClampToEdge;

    static Sampler linear() { return {}; }
    static Sampler nearest() { return {Filter::Nearest, Filter::Nearest}; }
    friend bool operator==(const Sampler&, const Sampler&) = default;
};

using Rgba8 = std::array<uint8_t, 4>;

// An image asset. Pixel images hold RGBA8 rows from the top; render targets hold no pixels
// and only name their size and format. Taking an image through `Assets::get_mut` marks it for
// re-upload (or, for a render target, re-creation at its new size).
struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    ImageFormat format = ImageFormat::Rgba8Srgb;
    bool render_target = false;
    Sampler sampler;
    std::vector<uint8_t> data;  // width * height * 4 bytes for pixel images
    // Levels 1, 2, ... down to 1 x 1 of a pixel image sampled with mipmaps, made ahead by
    // `build_mips` (off the thread that draws); empty, the renderer makes them as it uploads.
    std::vector<std::vector<uint8_t>> mips;

    // A pixel image filled with one colour.
    static Image filled(uint32_t width, uint32_t height, Rgba8 color,
                        ImageFormat format = ImageFormat::Rgba8Srgb);
    // A render target (Rgba8Srgb, Rgba8Unorm or Rgba16Float).
    static Image target(uint32_t width, uint32_t height, ImageFormat format);

    Rgba8 pixel(uint32_t x, uint32_t y) const;
    void set_pixel(uint32_t x, uint32_t y, Rgba8 color);
    // New size; a pixel image keeps the overlapping pixels and fills the rest with zero.
    void resize(uint32_t width, uint32_t height);
};

// Fills `image.mips` from its pixels as the renderer would make them: each level half the one
// above (sides rounded down, at least 1), filtered bilinearly in linear light (an sRGB image's
// colour is decoded first, alpha is linear). Nothing for a render target or an empty image.
void build_mips(Image& image);

struct DecodeError {
    enum class Kind : uint8_t { Empty, NotRecognised, Corrupt, TooLarge };
    Kind kind;
    std::string message;
};

// Sides larger than this are refused when decoding.
inline constexpr uint32_t MAX_IMAGE_SIDE = 8192;

// A WebP file (lossy or lossless) as an RGBA8 image in `format`.
[[nodiscard]] std::expected<Image, DecodeError> decode_webp(
    std::span<const uint8_t> bytes, ImageFormat format = ImageFormat::Rgba8Srgb);
// A PNG file (any colour type, 8 or 16 bits) as an RGBA8 image in `format`.
[[nodiscard]] std::expected<Image, DecodeError> decode_png(
    std::span<const uint8_t> bytes, ImageFormat format = ImageFormat::Rgba8Srgb);

struct PngError {
    std::string path;
    std::string reason;
};

// Writes RGBA8 rows from the top as an 8-bit RGBA PNG file.
[[nodiscard]] std::expected<void, PngError> write_png(const std::string& path, uint32_t width,
                                                      uint32_t height,
                                                      std::span<const uint8_t> rgba);
// The same file in memory.
[[nodiscard]] std::vector<uint8_t> encode_png(uint32_t width, uint32_t height,
                                              std::span<const uint8_t> rgba);

}  // namespace dunavrel_engine::render
