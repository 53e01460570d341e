// Images: pixel edits, resizing, WebP and PNG decoding (with their errors) and PNG writing.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/src/render/image.hpp"

namespace dunavrel_engine::render {
namespace {

// Builds small pictures in memory and checks what pixel edits, resizing, mip building and the WebP
// and PNG codecs make of them. The gradient supplies pictures whose neighbouring pixels differ,
// and the WebP helper turns one into bytes for the decoder tests. Refusal cases start from a valid
// encoded file and damage it, so decoding gets past the signature before it fails. Channel values
// wrap modulo 256: red at x = 9 is 270, stored as 14. Alpha starts at 200, so small gradients have
// no fully transparent pixel, whose colour WebP's simple lossless encoder may change.
Image gradient(uint32_t w, uint32_t h) {
    Image image = Image::filled(w, h, {0, 0, 0, 255});
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            image.set_pixel(x, y,
                            {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40),
                             static_cast<uint8_t>(x + y), static_cast<uint8_t>(200 + x)});
    return image;
}

std::vector<uint8_t> lossless_webp(const Image& image) {
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(image.data.data(), static_cast<int>(image.width),
                                               static_cast<int>(image.height),
                                               static_cast<int>(image.width * 4), &out);
    // The library allocates the output, so it is copied into the vector first and then released
    // with WebPFree.
    std::vector<uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

TEST(RenderImage, PixelsAreAddressedFromTheTopLeft) {
    Image image = Image::filled(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(image.data.size(), 24u);
    image.set_pixel(2, 1, {9, 8, 7, 6});
    EXPECT_EQ(image.pixel(2, 1), (Rgba8{9, 8, 7, 6}));
    // Rows are packed with four bytes per pixel: (1 * 3 + 2) * 4 = 20.
    EXPECT_EQ(image.data[20], 9);
    EXPECT_EQ(image.pixel(0, 0), (Rgba8{1, 2, 3, 4}));
    // Outside the image: ignored and read as zero.
    image.set_pixel(3, 0, {5, 5, 5, 5});
    EXPECT_EQ(image.pixel(3, 0), (Rgba8{0, 0, 0, 0}));
}

TEST(RenderImage, ResizeKeepsTheOverlapAndClearsTheRest) {
    Image image = gradient(4, 3);
    const Rgba8 kept = image.pixel(1, 1);
    // One side shrinks while the other grows, so rows must move: pixel (1, 1) goes from byte 20 to
    // byte 12. Row 4 did not exist before and must read as zero.
    image.resize(2, 5);
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 5u);
    EXPECT_EQ(image.data.size(), 40u);
    EXPECT_EQ(image.pixel(1, 1), kept);
    EXPECT_EQ(image.pixel(1, 4), (Rgba8{0, 0, 0, 0}));

    // A target holds no pixel bytes, and a resize must change its sides without allocating any.
    Image target = Image::target(480, 270, ImageFormat::Rgba8Srgb);
    target.resize(640, 360);
    EXPECT_TRUE(target.data.empty());
    EXPECT_EQ(target.width, 640u);
}

TEST(RenderImage, MipLevelsHalveDownToOneTexelFilteredInLinearLight) {
    // 6 x 3: levels 3 x 1 and 1 x 1; a column pair averages two texels in linear light.
    Image image = Image::filled(6, 3, {0, 0, 0, 255});
    for (uint32_t y = 0; y < 3; ++y) {
        // The white texels have alpha 0 yet still count in full for the colour, so the filter does
        // not weight colour by alpha.
        image.set_pixel(0, y, {255, 255, 255, 0});
        image.set_pixel(1, y, {0, 0, 0, 255});
    }
    build_mips(image);
    // The list starts at the first halved level; the full-size picture stays in data.
    ASSERT_EQ(image.mips.size(), 2u);
    EXPECT_EQ(image.mips[0].size(), 3u * 1u * 4u);
    EXPECT_EQ(image.mips[1].size(), 4u);
    // Half of white and black in linear light is sRGB 188, not 128; alpha stays linear.
    EXPECT_EQ(image.mips[0][0], 188);
    EXPECT_EQ(image.mips[0][3], 128);
    // The second texel averages columns 2 and 3, which are opaque black, so nothing leaks over
    // from column 1.
    EXPECT_EQ(image.mips[0][4], 0);
    EXPECT_EQ(image.mips[0][7], 255);

    // Unorm values are averaged as they are.
    Image plain = Image::filled(2, 2, {0, 0, 0, 0}, ImageFormat::Rgba8Unorm);
    plain.set_pixel(0, 0, {200, 100, 40, 255});
    build_mips(plain);
    ASSERT_EQ(plain.mips.size(), 1u);
    // The sums are divided by four and rounded to nearest: 200 / 4 = 50, while alpha 255 / 4 =
    // 63.75 becomes 64.
    EXPECT_EQ(plain.mips[0], (std::vector<uint8_t>{50, 25, 10, 64}));

    // A uniform picture keeps its colour on every level; a resize drops the levels.
    Image flat = Image::filled(5, 8, {90, 160, 30, 200});
    // Width reaches 1 before height does and must stay there while height goes on halving. The
    // trip through linear light must also give back the exact bytes at each level.
    build_mips(flat);
    ASSERT_EQ(flat.mips.size(), 3u);  // 2 x 4, 1 x 2, 1 x 1
    for (const auto& level : flat.mips)
        for (size_t i = 0; i < level.size(); i += 4)
            EXPECT_EQ((Rgba8{level[i], level[i + 1], level[i + 2], level[i + 3]}),
                      (Rgba8{90, 160, 30, 200}));
    flat.resize(4, 4);
    EXPECT_TRUE(flat.mips.empty());

    Image target = Image::target(64, 64, ImageFormat::Rgba8Srgb);
    build_mips(target);
    EXPECT_TRUE(target.mips.empty());
}

TEST(RenderImage, LosslessWebpDecodesToTheSamePixels) {
    const Image source = gradient(5, 4);
    const auto decoded = decode_webp(lossless_webp(source), ImageFormat::Rgba8Unorm);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    EXPECT_EQ(decoded->width, 5u);
    EXPECT_EQ(decoded->height, 4u);
    EXPECT_EQ(decoded->format, ImageFormat::Rgba8Unorm);
    // The requested format labels the result without converting it, so the bytes still equal the
    // source.
    EXPECT_EQ(decoded->data, source.data);
}

TEST(RenderImage, BadWebpAndPngInputIsRefused) {
    const std::vector<uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<uint8_t> webp = lossless_webp(gradient(16, 16));
    // The first half keeps the RIFF header, so the data is recognised as WebP and fails later, as
    // corrupt.
    webp.resize(webp.size() / 2);
    std::vector<uint8_t> png = encode_png(16, 16, gradient(16, 16).data);
    // Cuts off the 12-byte IEND chunk and the last 8 bytes of the chunk before it, leaving the
    // signature intact.
    png.resize(png.size() - 20);

    struct Case {
        const char* name;
        bool webp;
        std::vector<uint8_t> bytes;
        DecodeError::Kind kind;
    };
    const Case cases[] = {
        {"empty webp", true, {}, DecodeError::Kind::Empty},
        {"garbage webp", true, garbage, DecodeError::Kind::NotRecognised},
        {"truncated webp", true, webp, DecodeError::Kind::Corrupt},
        {"empty png", false, {}, DecodeError::Kind::Empty},
        {"garbage png", false, garbage, DecodeError::Kind::NotRecognised},
        {"truncated png", false, png, DecodeError::Kind::Corrupt},
    };
    for (const Case& c : cases) {
        const auto result = c.webp ? decode_webp(c.bytes) : decode_png(c.bytes);
        // The error may be read only when there is no value, hence an assert here, which ends the
        // test at the first input that decodes.
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error().kind, c.kind) << c.name;
    }
}

// CRC-32 of PNG chunks.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch: c = 2 gives 1, c = 1 gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

TEST(RenderImage, PngRowsThatCannotFitInTheBytesAreRefusedBeforeAllocating) {
    // A tiny file whose header claims the largest sides: 256 MB of pixels from 70 bytes.
    std::vector<uint8_t> png = encode_png(1, 1, gradient(1, 1).data);
    // PNG stores integers with the high byte first, so i = 0 takes the top eight bits.
    const auto put32 = [&png](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put32(16, MAX_IMAGE_SIDE);  // IHDR width and height
    put32(20, MAX_IMAGE_SIDE);
    // The checksum covers the chunk type and its 13 data bytes, 17 from offset 12, and sits right
    // after them at 29. Left stale, it could get the file refused for the wrong reason.
    put32(29, crc32(png.data() + 12, 17));
    const auto claimed = decode_png(png);
    ASSERT_FALSE(claimed.has_value());
    EXPECT_EQ(claimed.error().kind, DecodeError::Kind::Corrupt);
    // The kind alone is not enough, since a truncated file is also Corrupt; the message shows that
    // the size check refused it.
    EXPECT_EQ(claimed.error().message, "PNG data too short for its size");

    // Rows that compress as well as deflate can still fit.
    const Image black = Image::filled(1024, 1024, {0, 0, 0, 0});
    // Deflate can shrink data about 1032 to 1, so these 4 MB of zeros may come from a few
    // kilobytes. A stricter size check would refuse a valid file.
    const auto decoded = decode_png(encode_png(1024, 1024, black.data));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->data, black.data);
}

TEST(RenderImage, PngFilesRoundTrip) {
    const Image source = gradient(7, 3);
    // The process id keeps test processes running at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("dunavrel_png_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(write_png(path.string(), 7, 3, source.data).has_value());
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // Removed before the checks, so a failed assert leaves no file behind.
    std::filesystem::remove(path);
    const auto decoded = decode_png(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 7u);
    EXPECT_EQ(decoded->data, source.data);

    const auto refused = write_png("/nonexistent-dir/x.png", 7, 3, source.data);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().path, "/nonexistent-dir/x.png");
}

}  // namespace
}  // namespace dunavrel_engine::render
