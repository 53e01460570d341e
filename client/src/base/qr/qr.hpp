// The client's own QR code encoder: a short text (the phone-pad join link) in byte mode as a
// symbol of version 1 to 6, and the symbol as a small picture with its quiet zone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::qr {

namespace render = dunavrel_engine::render;
using ImageHandle = render::Handle<render::Image>;

// The two-bit error-correction indicators written into the format information.
inline constexpr uint8_t QR_LEVEL_M = 0b00;
inline constexpr uint8_t QR_LEVEL_L = 0b01;

// One symbol size the encoder can make; every block of a row has the same size.
struct QrVersion {
    uint8_t version = 0;
    uint8_t level = 0;
    uint8_t blocks = 0;
    uint8_t data_per_block = 0;
    uint8_t ec_per_block = 0;
    uint16_t longest = 0;  // bytes: the largest n with 4 + 8 + 8n <= 8 * blocks * data_per_block
};

// Tried top to bottom: a text takes the first row whose longest text it does not exceed.
inline constexpr std::array<QrVersion, 7> QR_VERSIONS{{
    {1, QR_LEVEL_M, 1, 16, 10, 14},
    {2, QR_LEVEL_M, 1, 28, 16, 26},
    {3, QR_LEVEL_M, 1, 44, 26, 42},
    {4, QR_LEVEL_M, 2, 32, 18, 62},
    {5, QR_LEVEL_M, 2, 43, 24, 84},
    {6, QR_LEVEL_M, 4, 27, 16, 106},
    {6, QR_LEVEL_L, 2, 68, 18, 134},
}};

// The row a text of `length` bytes uses; none past the last row.
[[nodiscard]] const QrVersion* qr_version_for(size_t length);

// A finished symbol: side x side modules, row-major from the top, 1 dark and 0 light.
struct QrMatrix {
    uint32_t side = 0;
    std::vector<uint8_t> modules;
    friend bool operator==(const QrMatrix&, const QrMatrix&) = default;
};

// The symbol before masking: its modules, and beside them 1 for every function module (finders,
// separators, timing, alignment, the dark module and the reserved format information).
struct QrLayout {
    const QrVersion* row = nullptr;
    uint32_t side = 0;
    std::vector<uint8_t> modules;
    std::vector<uint8_t> function;
};

// Reed-Solomon over GF(256) with the field polynomial 0x11D and alpha 2.
[[nodiscard]] uint8_t gf_multiply(uint8_t a, uint8_t b);
// The generator (x - a^0)(x - a^1)...(x - a^(e-1)): e + 1 coefficients, highest power first
// (the first is always 1).
[[nodiscard]] std::vector<uint8_t> rs_generator(uint8_t e);
// The e error-correction codewords of a block: the remainder of data * x^e by the generator.
[[nodiscard]] std::vector<uint8_t> rs_remainder(std::span<const uint8_t> data, uint8_t e);

// The data codewords of a text in its row, and all codewords interleaved block by block.
[[nodiscard]] std::vector<uint8_t> qr_data_codewords(std::span<const uint8_t> text,
                                                     const QrVersion& row);
[[nodiscard]] std::vector<uint8_t> qr_interleave(std::span<const uint8_t> data,
                                                 const QrVersion& row);

// Writes one finder with its light separator; (column, row) is the finder's top-left module.
// The 9 x 9 area around it is clipped to the matrix; every written module becomes a function one.
void place_qr_finders(uint32_t side, std::span<uint8_t> modules, std::span<uint8_t> function,
                      int32_t column, int32_t row);

// The 15 format bits of a level and mask: BCH (15, 5) with generator 0x537, XORed with 0x5412.
[[nodiscard]] uint16_t qr_format_bits(uint8_t level, uint8_t mask);
// Both copies of the format information, bit 0 of `bits` at each copy's first module.
void place_qr_format(uint32_t side, std::span<uint8_t> modules, uint16_t bits);
// The two copies as read back from a symbol, each with bit 0 first.
[[nodiscard]] std::array<uint16_t, 2> read_qr_format(uint32_t side,
                                                     std::span<const uint8_t> modules);

// Whether mask pattern `mask` inverts the module at (row, column).
[[nodiscard]] bool qr_mask_inverts(uint8_t mask, uint32_t row, uint32_t column);
// The penalty score of a masked symbol: long runs, 2 x 2 squares, finder-like sequences and the
// balance of dark modules.
[[nodiscard]] uint32_t qr_penalty(uint32_t side, std::span<const uint8_t> modules);
// The mask of the lowest score; on equal scores the lower mask.
[[nodiscard]] uint8_t qr_best_mask(const std::array<uint32_t, 8>& scores);

// The unmasked symbol of a text with all its data placed; none over 134 bytes.
[[nodiscard]] std::optional<QrLayout> qr_layout(std::span<const uint8_t> text);
// A copy of the layout's modules with `mask` applied to the data and the format written.
[[nodiscard]] std::vector<uint8_t> qr_masked(const QrLayout& layout, uint8_t mask);

// The symbol of the text's bytes, taken as they are; none over 134 bytes.
[[nodiscard]] std::optional<QrMatrix> encode_qr(std::string_view text);

inline constexpr uint32_t QR_QUIET_ZONE = 4;
inline constexpr render::Rgba8 QR_DARK{16, 20, 34, 255};
inline constexpr render::Rgba8 QR_LIGHT{255, 255, 255, 255};

// The symbol as an sRGB picture, one pixel a module inside a light band 4 modules wide, sampled
// nearest so the modules stay sharp at any scale; none for a matrix whose modules do not fill it.
[[nodiscard]] std::optional<render::Image> qr_picture(const QrMatrix& matrix);
// The picture stored among the images; none when the picture cannot be made.
[[nodiscard]] std::optional<ImageHandle> qr_image(const QrMatrix& matrix,
                                                  render::Assets<render::Image>& images);

}  // namespace dunavrel_client::qr
