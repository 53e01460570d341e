// Image pixels, WebP and PNG decoding, PNG writing.
#include "engine/src/render/image.hpp"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dunavrel_engine::render {

// Leaves `mips` empty; only `build_mips` fills them.
Image Image::filled(uint32_t width, uint32_t height, Rgba8 color, ImageFormat format) {
    Image image;
    image.width = width;
    image.height = height;
    image.format = format;
    // Widening to size_t before multiplying keeps the byte count out of 32-bit arithmetic: 40000 x
    // 40000 x 4 is 6.4 billion, past what uint32_t holds.
    image.data.resize(size_t{width} * height * 4);
    for (size_t i = 0; i < image.data.size(); i += 4) std::memcpy(&image.data[i], color.data(), 4);
    return image;
}

// With `data` left empty, `pixel` reads zeros, `set_pixel` does nothing and `build_mips` makes no
// levels.
Image Image::target(uint32_t width, uint32_t height, ImageFormat format) {
    Image image;
    image.width = width;
    image.height = height;
    image.format = format;
    image.render_target = true;
    return image;
}

// Out of range, or on a render target, the result is four zero bytes. The `data.empty()` test is
// needed because a target has a real width and height but no bytes to index.
Rgba8 Image::pixel(uint32_t x, uint32_t y) const {
    Rgba8 out{};
    if (x >= width || y >= height || data.empty()) return out;
    std::memcpy(out.data(), &data[(size_t{y} * width + x) * 4], 4);
    return out;
}

void Image::set_pixel(uint32_t x, uint32_t y, Rgba8 color) {
    if (x >= width || y >= height || data.empty()) return;
    std::memcpy(&data[(size_t{y} * width + x) * 4], color.data(), 4);
}

void Image::resize(uint32_t new_width, uint32_t new_height) {
    if (!render_target) {
        // Rows are copied one by one because their stride changes with the width: going from 4 x 4
        // to 2 x 3 copies 3 rows of 8 bytes, and row 1 moves from byte 16 to byte 8.
        std::vector<uint8_t> next(size_t{new_width} * new_height * 4, 0);
        const uint32_t w = std::min(width, new_width);
        for (uint32_t y = 0; y < std::min(height, new_height); ++y)
            std::memcpy(&next[size_t{y} * new_width * 4], &data[size_t{y} * width * 4],
                        size_t{w} * 4);
        data = std::move(next);
    }
    // The levels were made for the old size, so they are dropped; `build_mips` has to run again to
    // get them back.
    mips.clear();
    width = new_width;
    height = new_height;
}

namespace {

// A channel's byte as linear light, and back: sRGB colour is decoded and encoded, alpha and
// unorm values are scaled. The way back reads a table of 2^16 steps of linear light, finer
// than the smallest step between two sRGB bytes.
struct ChannelCoding {
    std::array<float, 256> to_linear{};
    std::vector<uint8_t> to_byte;

    explicit ChannelCoding(bool srgb) : to_byte(65536) {
        for (size_t i = 0; i < to_linear.size(); ++i) {
            const float c = static_cast<float>(i) / 255.0f;
            // The sRGB curve is a straight line near black and a power above it: byte 10 is 0.039
            // and takes the line to about 0.003, byte 128 is 0.502 and takes the power to about
            // 0.216.
            to_linear[i] = !srgb           ? c
                           : c <= 0.04045f ? c / 12.92f
                                           : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        for (size_t i = 0; i < to_byte.size(); ++i) {
            const float v = static_cast<float>(i) / 65535.0f;
            const float c = !srgb             ? v
                            : v <= 0.0031308f ? v * 12.92f
                                              : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
            // The clamp keeps rounding in `pow` from pushing the top entry past 255, which the
            // cast to a byte would wrap.
            to_byte[i] = static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
        }
    }
    // Rounds to the nearest table entry; the clamp keeps the index within 0 to 65535. The darkest
    // sRGB bytes are 1 / (255 * 12.92) apart in linear light, about 20 entries, so a decoded byte
    // comes back unchanged.
    uint8_t byte_of(float v) const {
        return to_byte[static_cast<size_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f))];
    }
};

// Both tables are built on the first call and only read afterwards. The language makes the
// initialisation of function statics thread-safe, so levels may be built on several threads at
// once.
const ChannelCoding& coding(bool srgb) {
    static const ChannelCoding colour(true);
    static const ChannelCoding plain(false);
    return srgb ? colour : plain;
}

// The texel a sample at `centre` (in texels of a side of `size`) reads first, the one after it
// and the weight of the second, clamped to the edge.
struct Taps {
    uint32_t a = 0;
    uint32_t b = 0;
    float w = 0.0f;
};
// Texel i has its centre at i + 0.5, hence the shift by half. For a side of 8, centre 1.0 gives p
// = 0.5, so texels 0 and 1 at equal weight. A side of 1 gives texel 0 twice; `size` must not be 0,
// or `size - 1` wraps.
Taps taps(float centre, uint32_t size) {
    const float p = std::clamp(centre - 0.5f, 0.0f, static_cast<float>(size - 1));
    Taps t;
    t.a = static_cast<uint32_t>(p);
    t.b = std::min(t.a + 1, size - 1);
    t.w = p - static_cast<float>(t.a);
    return t;
}

// One level from the one above it, `sw` x `sh` RGBA bytes, into `dw` x `dh`: each new texel
// reads the old level bilinearly at its own centre (an exact half averages four), in linear
// light.
std::vector<uint8_t> smaller_level(const std::vector<uint8_t>& src, uint32_t sw, uint32_t sh,
                                   uint32_t dw, uint32_t dh, bool srgb) {
    const ChannelCoding& colour = coding(srgb);
    const ChannelCoding& alpha = coding(false);
    std::vector<uint8_t> dst(size_t{dw} * dh * 4);
    // Old texels per new one, not always 2: a side of 5 going to 2 gives 2.5, so new texel 0 is
    // centred at 1.25 and reads texels 0 and 1 with weight 0.75 on the second.
    const float fx = static_cast<float>(sw) / static_cast<float>(dw);
    const float fy = static_cast<float>(sh) / static_cast<float>(dh);
    std::vector<Taps> columns(dw);
    // The horizontal taps are the same for each row, so they are worked out once.
    for (uint32_t x = 0; x < dw; ++x) columns[x] = taps((static_cast<float>(x) + 0.5f) * fx, sw);
    for (uint32_t y = 0; y < dh; ++y) {
        const Taps row = taps((static_cast<float>(y) + 0.5f) * fy, sh);
        const uint8_t* top = &src[size_t{row.a} * sw * 4];
        const uint8_t* bottom = &src[size_t{row.b} * sw * 4];
        uint8_t* out = &dst[size_t{y} * dw * 4];
        for (uint32_t x = 0; x < dw; ++x) {
            const Taps& c = columns[x];
            for (size_t k = 0; k < 4; ++k) {
                const ChannelCoding& code = k == 3 ? alpha : colour;
                const float a = code.to_linear[top[c.a * 4 + k]];
                const float b = code.to_linear[top[c.b * 4 + k]];
                const float d = code.to_linear[bottom[c.a * 4 + k]];
                const float e = code.to_linear[bottom[c.b * 4 + k]];
                // Blends along x in both rows, then along y. Mixing decoded values keeps
                // brightness: equal parts of sRGB bytes 0 and 255 give linear 0.5, written as 188
                // rather than 128.
                const float upper = a + (b - a) * c.w;
                const float lower = d + (e - d) * c.w;
                out[x * 4 + k] = code.byte_of(upper + (lower - upper) * row.w);
            }
        }
    }
    return dst;
}

}  // namespace

void build_mips(Image& image) {
    image.mips.clear();
    // The size test matters because `smaller_level` indexes the pixels without checking. A refused
    // image ends with no levels, not with its old ones.
    if (image.render_target || image.width == 0 || image.height == 0 ||
        image.data.size() < size_t{image.width} * image.height * 4)
        return;
    const bool srgb = image.format == ImageFormat::Rgba8Srgb;
    uint32_t w = image.width;
    uint32_t h = image.height;
    // Runs until both sides are 1; a side that gets there first stays at 1. A 5 x 3 image gives 2
    // x 1, then 1 x 1, and a 1 x 1 image gives none.
    while (w > 1 || h > 1) {
        const uint32_t nw = std::max(w / 2, 1u);
        const uint32_t nh = std::max(h / 2, 1u);
        // The new level is complete before `push_back` can move the vector's storage, so reading
        // from `mips.back()` is sound. `w` and `h` are still the size of that source level here.
        image.mips.push_back(
            smaller_level(image.mips.empty() ? image.data : image.mips.back(), w, h, nw, nh, srgb));
        w = nw;
        h = nh;
    }
}

std::expected<Image, DecodeError> decode_webp(std::span<const uint8_t> bytes, ImageFormat format) {
    if (bytes.empty()) return std::unexpected(DecodeError{DecodeError::Kind::Empty, "no bytes"});
    int w = 0;
    int h = 0;
    // Reads only the header, so the size can be refused before any pixels are allocated.
    if (!WebPGetInfo(bytes.data(), bytes.size(), &w, &h))
        return std::unexpected(DecodeError{DecodeError::Kind::NotRecognised, "not a WebP file"});
    // The sign is tested before the casts, which would turn a negative side into a huge one. The
    // limit caps the buffer at 8192 * 8192 * 4 bytes, 256 MiB, and keeps `stride` well within an
    // int.
    if (w <= 0 || h <= 0 || static_cast<uint32_t>(w) > MAX_IMAGE_SIDE ||
        static_cast<uint32_t>(h) > MAX_IMAGE_SIDE)
        return std::unexpected(DecodeError{DecodeError::Kind::TooLarge, "WebP image too large"});
    Image image;
    image.width = static_cast<uint32_t>(w);
    image.height = static_cast<uint32_t>(h);
    image.format = format;
    image.data.resize(size_t{image.width} * image.height * 4);
    const int stride = w * 4;
    // Decodes straight into the image's own buffer; on failure the partly filled image is dropped
    // with the return. `format` only labels the bytes, which are not converted.
    if (WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.data.data(), image.data.size(),
                           stride) == nullptr)
        return std::unexpected(DecodeError{DecodeError::Kind::Corrupt, "WebP data is corrupt"});
    return image;
}

namespace {

// No deflate stream expands more than this: a PNG whose rows could not fit in its bytes is
// refused before its pixels are allocated.
constexpr uint64_t MAX_DEFLATE_RATIO = 1032;

// Views the caller's bytes without owning them. `offset` never passes `bytes.size()`, so the
// subtraction in `read_from_span` cannot wrap.
struct PngReadState {
    std::span<const uint8_t> bytes;
    size_t offset = 0;
};

void read_from_span(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // `png_error` does not return: it ends in `quiet_error`, which jumps back to the `setjmp`, so
    // the copy below is never reached with too few bytes.
    if (state->bytes.size() - state->offset < length) png_error(png, "truncated");
    std::memcpy(out, state->bytes.data() + state->offset, length);
    state->offset += length;
}

void append_to_vector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Has to be passed even though it does nothing: given a null flush function, libpng uses its own,
// which treats the io pointer as a FILE, and here that is a vector.
void no_flush(png_structp) {}

// The caller reports failures itself; libpng's own messages would only go to stderr.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void quiet_warning(png_structp, png_const_charp) {}

}  // namespace

std::expected<Image, DecodeError> decode_png(std::span<const uint8_t> bytes, ImageFormat format) {
    if (bytes.empty()) return std::unexpected(DecodeError{DecodeError::Kind::Empty, "no bytes"});
    // The length is tested first because `png_sig_cmp` reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return std::unexpected(DecodeError{DecodeError::Kind::NotRecognised, "not a PNG file"});
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &quiet_error, &quiet_warning);
    // A null `info` stands for either failure, so one test covers both.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::unexpected(DecodeError{DecodeError::Kind::Corrupt, "libpng unavailable"});
    }
    PngReadState state{bytes, 0};
    // libpng reports errors by longjmp: every object with a destructor is declared before the
    // jump point, so the jump skips none.
    Image image;
    image.format = format;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::unexpected(DecodeError{DecodeError::Kind::Corrupt, "PNG data is corrupt"});
    }
    png_set_read_fn(png, &state, &read_from_span);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::unexpected(DecodeError{DecodeError::Kind::TooLarge, "PNG image too large"});
    }
    // Each row is a filter byte and its packed samples; sides of at most 8192 keep this in range.
    const uint64_t row_bytes = uint64_t{png_get_rowbytes(png, info)} + 1;
    // Uses the row size as stored in the file, before the conversions below. An 8192 x 8192 RGBA
    // image at 8 bits needs 32769 * 8192 bytes of rows, so a file under about 260 KB is refused.
    if (row_bytes * h > uint64_t{bytes.size()} * MAX_DEFLATE_RATIO) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::unexpected(
            DecodeError{DecodeError::Kind::Corrupt, "PNG data too short for its size"});
    }
    // These conversions bring each colour type to four 8-bit channels, which the `w * 4` row
    // stride relies on. The filler adds an opaque alpha only where the file gives none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the conversions to the row layout, so it must come after they are all set and before
    // any row is read.
    png_read_update_info(png, info);
    image.width = w;
    image.height = h;
    image.data.resize(size_t{w} * h * 4);
    rows.resize(h);
    // The rows point into `image.data`, which must not be resized from here on.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = image.data.data() + size_t{y} * w * 4;
    png_read_image(png, rows.data());
    // Reads the chunks after the pixels too, so a file cut off there also fails as corrupt.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

// Each failure returns an empty vector, which `write_png` takes as its error signal.
std::vector<uint8_t> encode_png(uint32_t width, uint32_t height, std::span<const uint8_t> rgba) {
    std::vector<uint8_t> out;
    if (rgba.size() < size_t{width} * height * 4 || width == 0 || height == 0) return out;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &quiet_error, &quiet_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // Declared before the `setjmp` so that a jump does not skip its destructor. The const is cast
    // away only to fit libpng's row type; writing reads the rows.
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba.data() + size_t{y} * width * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Drops what was already appended, so a caller never gets half a PNG.
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, &append_to_vector, &no_flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::expected<void, PngError> write_png(const std::string& path, uint32_t width, uint32_t height,
                                        std::span<const uint8_t> rgba) {
    // Encoding comes before opening, since "wb" empties an existing file: a failed encode leaves
    // that file as it was.
    const std::vector<uint8_t> bytes = encode_png(width, height, rgba);
    if (bytes.empty()) return std::unexpected(PngError{path, "nothing to encode"});
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return std::unexpected(PngError{path, "cannot open for writing"});
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::unexpected(PngError{path, "short write"});
    // `release` gives up ownership first, so the file is not closed twice. Closing flushes
    // buffered bytes, so a full disk may only show here, which is why its result is checked.
    if (std::fclose(file.release()) != 0) return std::unexpected(PngError{path, "close failed"});
    return {};
}

}  // namespace dunavrel_engine::render
