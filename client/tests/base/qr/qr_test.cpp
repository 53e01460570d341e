// The QR encoder: sizes by text length, the Reed-Solomon and format vectors of the standard, the
// mask choice, the picture, and a round trip through a real decoder (zbarimg).
#include "client/src/base/qr/qr.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client/tests/support/temp_dir.hpp"
#include "client/tests/support/zbar.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::qr {
namespace {

// One byte per character, so the length asked for is also the byte count that the encoder sees.
// The letters repeat after 26, and the fourteenth is 'n', which the padding test relies on.
std::string text_of(size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

// Level and mask of a 15-bit format word, or -1 when it is none of the 32.
std::pair<int, int> decode_format(uint16_t bits) {
    // Searches backwards: builds the word of each mask for the two levels in use and compares it,
    // so a caller learns level and mask from the bits without unpacking them.
    for (uint8_t level : {QR_LEVEL_M, QR_LEVEL_L})
        for (uint8_t mask = 0; mask < 8; ++mask)
            if (qr_format_bits(level, mask) == bits) return {level, mask};
    return {-1, -1};
}

// The cases sit on both sides of the limits, since a text one byte too long must move to the next
// row of the version table.
TEST(QrEncoder, TextLengthPicksSideAndLevel) {
    struct Case {
        size_t length;
        uint32_t side;
        int level;
    };
    // 14 bytes still fit side 21 and 15 need 25. From 106 to 107 bytes the side stays at 41 and
    // the level drops from M to L instead, which makes room up to 134.
    for (const Case c :
         {Case{0, 21, QR_LEVEL_M}, Case{14, 21, QR_LEVEL_M}, Case{15, 25, QR_LEVEL_M},
          Case{26, 25, QR_LEVEL_M}, Case{27, 29, QR_LEVEL_M}, Case{62, 33, QR_LEVEL_M},
          Case{63, 37, QR_LEVEL_M}, Case{106, 41, QR_LEVEL_M}, Case{107, 41, QR_LEVEL_L},
          Case{134, 41, QR_LEVEL_L}}) {
        SCOPED_TRACE(c.length);
        const auto symbol = encode_qr(text_of(c.length));
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->side, c.side);
        ASSERT_EQ(symbol->modules.size(), size_t{c.side} * c.side);
        // The level is read back from the finished modules, so the check covers what was drawn and
        // not just what was chosen.
        EXPECT_EQ(decode_format(read_qr_format(symbol->side, symbol->modules)[0]).first, c.level);
        const auto picture = qr_picture(*symbol);
        ASSERT_TRUE(picture);
        // Four light modules on each side make the eight extra.
        EXPECT_EQ(picture->width, c.side + 8);
    }
    // One byte beyond the longest row gives no symbol at all, rather than a cut text.
    EXPECT_FALSE(encode_qr(text_of(135)));
    EXPECT_FALSE(encode_qr(text_of(300)));
}

// Ties each row's longest text to its block sizes, so that neither can be edited alone: the
// longest must fit and one byte more must not.
TEST(QrEncoder, VersionRowsHoldTheirLongestText) {
    for (const QrVersion& row : QR_VERSIONS) {
        // In bits, and for data codewords only; error correction is not part of data_per_block.
        const size_t capacity = 8U * row.blocks * row.data_per_block;
        // Four bits of mode, eight of count, then eight per byte. The first row holds 16
        // codewords, 128 bits: 14 bytes take 124 and fit, 15 would take 132.
        EXPECT_LE(4 + 8 + 8 * size_t{row.longest}, capacity) << int(row.version);
        EXPECT_GT(4 + 8 + 8 * (size_t{row.longest} + 1), capacity) << int(row.version);
    }
}

TEST(QrEncoder, DataCodewordsCarryModeCountTerminatorAndPadding) {
    const QrVersion& v1 = QR_VERSIONS[0];
    const std::vector<uint8_t> empty = qr_data_codewords({}, v1);
    // Mode 0100, a count of zero and a four-bit terminator fill 0x40 0x00 exactly; the two padding
    // bytes then alternate up to 16 codewords, beginning with 0xEC.
    EXPECT_EQ(empty, (std::vector<uint8_t>{0x40, 0x00, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                                           0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11}));
    const std::array<uint8_t, 1> a{0x41};
    const std::vector<uint8_t> one = qr_data_codewords(a, v1);
    // The half-byte mode shifts everything by four bits: 0100, 00000001, 01000001 and the
    // terminator 0000 read as 0x40 0x14 0x10, and padding begins after them.
    EXPECT_EQ(std::vector<uint8_t>(one.begin(), one.begin() + 5),
              (std::vector<uint8_t>{0x40, 0x14, 0x10, 0xEC, 0x11}));
    // A full row leaves no room for a terminator beyond the byte boundary.
    const std::string full = text_of(14);
    const std::vector<uint8_t> data = qr_data_codewords(
        std::span(reinterpret_cast<const uint8_t*>(full.data()), full.size()), v1);
    ASSERT_EQ(data.size(), 16U);
    // The 124 bits of mode, count and text end in the middle of the last byte. Its upper half is
    // the low half of 'n' (0x6E), its lower half the terminator, so the byte is 0xE0 and no
    // padding follows.
    EXPECT_EQ(data[15], static_cast<uint8_t>(('n' & 0x0F) << 4));
}

TEST(QrEncoder, InterleavesBlocksByteByByte) {
    const QrVersion& v4 = QR_VERSIONS[3];  // two blocks of 32
    std::vector<uint8_t> data(64);
    // Each byte holds its own index, so a value in the output tells which position it came from.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
    const std::vector<uint8_t> out = qr_interleave(data, v4);
    ASSERT_EQ(out.size(), 64U + 36U);
    // The first byte of each block, then the second of each: block one starts at 0 and block two
    // at 32.
    EXPECT_EQ((std::vector<uint8_t>(out.begin(), out.begin() + 4)),
              (std::vector<uint8_t>{0, 32, 1, 33}));
    // Each block gets its own 18 error correction bytes, computed over its 32 data bytes alone and
    // before any interleaving.
    const std::vector<uint8_t> ec0 = rs_remainder(std::span(data).subspan(0, 32), 18);
    const std::vector<uint8_t> ec1 = rs_remainder(std::span(data).subspan(32, 32), 18);
    EXPECT_EQ(out[64], ec0[0]);
    EXPECT_EQ(out[65], ec1[0]);
    // Error correction starts at 64 and alternates in the same way, so byte 17 of the second block
    // lands at 64 + 2 * 17 + 1 = 99, the last place.
    EXPECT_EQ(out[99], ec1[17]);
}

TEST(QrReedSolomon, MatchesTheStandardsWorkedExample) {
    const std::vector<uint8_t> data{16,  32, 12,  86, 97,  128, 236, 17,
                                    236, 17, 236, 17, 236, 17,  236, 17};
    EXPECT_EQ(rs_remainder(data, 10),
              (std::vector<uint8_t>{165, 36, 212, 193, 237, 54, 199, 135, 44, 85}));
    // The generator's coefficients as powers of alpha.
    const std::vector<uint8_t> generator = rs_generator(10);
    std::vector<int> exponents;
    for (const uint8_t g : generator) {
        int e = 0;
        // Finds the logarithm by counting how often 1 must be doubled in the field to reach the
        // coefficient. This ends only for a non-zero coefficient, as no power of alpha is zero.
        for (uint8_t p = 1; p != g; p = gf_multiply(p, 2)) ++e;
        exponents.push_back(e);
    }
    // Eleven coefficients for ten correction bytes; the leading one is 1, whose exponent is 0.
    EXPECT_EQ(exponents, (std::vector<int>{0, 251, 67, 46, 61, 118, 70, 64, 94, 32, 45}));
}

// The place of a string in its array is the mask number. The strings are read in base 2 with the
// highest bit first.
TEST(QrFormat, BitsOfEveryLevelAndMask) {
    const std::array<const char*, 8> l{"111011111000100", "111001011110011", "111110110101010",
                                       "111100010011101", "110011000101111", "110001100011000",
                                       "110110001000001", "110100101110110"};
    const std::array<const char*, 8> m{"101010000010010", "101000100100101", "101111001111100",
                                       "101101101001011", "100010111111001", "100000011001110",
                                       "100111110010111", "100101010100000"};
    for (uint8_t mask = 0; mask < 8; ++mask) {
        EXPECT_EQ(qr_format_bits(QR_LEVEL_L, mask), std::stoul(l[mask], nullptr, 2)) << int(mask);
        EXPECT_EQ(qr_format_bits(QR_LEVEL_M, mask), std::stoul(m[mask], nullptr, 2)) << int(mask);
    }
}

// Repeats the encoder's choice from the outside: lays the text out again, scores all eight masks
// and expects the winner to be the one that the finished symbol names.
TEST(QrFormat, BothCopiesNameTheMaskTheScoresPick) {
    // The 107-byte text brings in level L; the shorter ones use M.
    for (const std::string& text : {std::string{}, std::string("http://192.168.0.12:8080/c/KQ7M"),
                                    text_of(84), text_of(107)}) {
        SCOPED_TRACE(text.size());
        const auto symbol = encode_qr(text);
        ASSERT_TRUE(symbol);
        const auto copies = read_qr_format(symbol->side, symbol->modules);
        EXPECT_EQ(copies[0], copies[1]);
        const auto [level, mask] = decode_format(copies[0]);
        // Must stop here on -1, because the mask is converted to an unsigned byte below.
        ASSERT_GE(mask, 0);
        const auto layout =
            qr_layout(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        ASSERT_TRUE(layout);
        EXPECT_EQ(level, layout->row->level);
        std::array<uint32_t, 8> scores{};
        // Each mask is scored on a complete grid of its own, made from the unmasked layout.
        for (uint8_t k = 0; k < 8; ++k) scores[k] = qr_penalty(layout->side, qr_masked(*layout, k));
        EXPECT_EQ(qr_best_mask(scores), mask);
        // The whole grid is compared, so the symbol is exactly the layout under the chosen mask.
        EXPECT_EQ(qr_masked(*layout, static_cast<uint8_t>(mask)), symbol->modules);
    }
}

TEST(QrMasks, LowestScoreWinsAndTiesKeepTheLowerMask) {
    // Masks 1 and 2 both score 3, and the earlier one is kept.
    EXPECT_EQ(qr_best_mask({7, 3, 3, 9, 9, 9, 9, 9}), 1);
    EXPECT_EQ(qr_best_mask({5, 5, 5, 5, 5, 5, 5, 5}), 0);
    // A single better score in the last place must still be found.
    EXPECT_EQ(qr_best_mask({5, 5, 5, 5, 5, 5, 5, 4}), 7);
}

TEST(QrMasks, PenaltyCountsRunsSquaresFindersAndBalance) {
    // All light: 21 runs of 21 each way (19 each), 400 squares, 0 % dark.
    const std::vector<uint8_t> light(21 * 21, 0);
    // A run of 21 costs 3 + (21 - 5) + 0 = 19, in 21 rows and 21 columns. There are 20 * 20
    // overlapping squares of two by two at 3 each. No dark at all is ten steps of five points away
    // from half, at 10 each. The sum is 2098.
    EXPECT_EQ(qr_penalty(21, light), 2 * 21 * 19 + 400 * 3 + 100);
    // A checkerboard has no runs, no squares and half of it dark.
    std::vector<uint8_t> board(21 * 21);
    // Row plus column decides the colour, so direct neighbours always differ; 221 of 441 modules
    // are dark.
    for (size_t i = 0; i < board.size(); ++i)
        board[i] = static_cast<uint8_t>((i / 21 + i % 21) % 2 == 0);
    EXPECT_EQ(qr_penalty(21, board), 0U);
    // Eleven rows of one finder-like sequence followed by light: 11 finders in the rows, 11
    // columns that are single runs, 5 equal column pairs of squares, 45 % dark.
    const std::array<uint8_t, 11> row{1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
    std::vector<uint8_t> finders;
    for (int r = 0; r < 11; ++r) finders.insert(finders.end(), row.begin(), row.end());
    // The four light modules at the end of a row are one short of a scoring run. A column's run of
    // 11 costs 3 + 6 = 9. Equal neighbouring columns make 5 squares for each of the 10 pairs of
    // rows. The sum is 699.
    EXPECT_EQ(qr_penalty(11, finders), 11 * 40 + 11 * 9 + 5 * 10 * 3 + 10);
}

TEST(QrMasks, PatternsFollowTheirConditions) {
    struct Case {
        uint8_t mask;
        uint32_t row, column;
        bool inverts;
    };
    // Each mask has a cell that it inverts and one that it leaves, as {mask, row, column}. Mask 1
    // depends on the row alone and mask 2 on the column alone, so swapped arguments would fail.
    // For mask 4 at 2,3 the halves are 2 / 2 + 3 / 3 = 2, which is even.
    for (const Case c :
         {Case{0, 0, 0, true}, Case{0, 0, 1, false}, Case{1, 2, 5, true},  Case{1, 1, 5, false},
          Case{2, 1, 3, true}, Case{2, 1, 4, false}, Case{3, 1, 2, true},  Case{3, 1, 1, false},
          Case{4, 2, 3, true}, Case{4, 2, 6, false}, Case{5, 0, 7, true},  Case{5, 1, 1, false},
          Case{5, 2, 3, true}, Case{6, 1, 1, true},  Case{6, 1, 3, false}, Case{6, 2, 2, false},
          Case{7, 0, 0, true}, Case{7, 1, 1, false}, Case{7, 1, 3, true},  Case{7, 1, 2, false}})
        EXPECT_EQ(qr_mask_inverts(c.mask, c.row, c.column), c.inverts)
            << int(c.mask) << " at " << c.row << "," << c.column;
}

TEST(QrFinders, WriteAClippedFinderWithItsSeparator) {
    constexpr uint32_t side = 21;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{0, 14}}) {
        // Filled with 7, which is neither light nor dark, so a module that was never written
        // cannot pass for a 0 or a 1.
        std::vector<uint8_t> modules(side * side, 7);
        std::vector<uint8_t> function(side * side, 0);
        place_qr_finders(side, modules, function, column, row);
        // The finder is 7 by 7 and its separator lies only on the sides that face into the symbol,
        // so 8 * 8 modules are claimed in a corner.
        EXPECT_EQ(std::count(function.begin(), function.end(), 1), 64);
        const auto get = [&](int c, int r) { return modules[size_t(r) * side + size_t(c)]; };
        // From the outside in: a dark ring, a light ring one module further, and a dark three by
        // three centre that holds both 3,3 and 2,4.
        EXPECT_EQ(get(column, row), 1);
        EXPECT_EQ(get(column + 6, row + 6), 1);
        EXPECT_EQ(get(column + 1, row + 1), 0);
        EXPECT_EQ(get(column + 3, row + 3), 1);
        EXPECT_EQ(get(column + 2, row + 4), 1);
        // The separator follows the finder at 7 when it starts at the edge, and comes before it at
        // 13 when it starts at 14.
        const int sep_c = column == 0 ? 7 : column - 1;
        const int sep_r = row == 0 ? 7 : row - 1;
        EXPECT_EQ(get(sep_c, row + 3), 0);
        EXPECT_EQ(get(column + 3, sep_r), 0);
    }
}

TEST(QrPicture, QuietZoneIsWhiteAndModulesStartAtFourFour) {
    const auto symbol = encode_qr("KQ7M");
    ASSERT_TRUE(symbol);
    const auto picture = qr_picture(*symbol);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 29U);
    ASSERT_EQ(picture->height, 29U);
    EXPECT_EQ(picture->format, render::ImageFormat::Rgba8Srgb);
    EXPECT_EQ(picture->sampler, render::Sampler::nearest());
    for (uint32_t y = 0; y < 29; ++y)
        for (uint32_t x = 0; x < 29; ++x) {
            // The modules take up 4 to 24 in both directions; all else is the light border.
            const bool quiet = x < 4 || y < 4 || x >= 25 || y >= 25;
            // The index into the modules is formed only inside the border, since y - 4 or x - 4
            // would wrap round as an unsigned number outside it.
            const render::Rgba8 want =
                quiet ? QR_LIGHT : (symbol->modules[(y - 4) * 21 + (x - 4)] ? QR_DARK : QR_LIGHT);
            ASSERT_EQ(picture->pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(picture->pixel(4, 4), QR_DARK);  // the finder's corner
    // Twenty modules cannot fill a side of 21, so the count is checked before a picture is drawn;
    // an empty matrix is refused too.
    EXPECT_FALSE(qr_picture(QrMatrix{21, std::vector<uint8_t>(20)}));
    EXPECT_FALSE(qr_picture(QrMatrix{}));
}

TEST(QrPicture, ImageGoesIntoTheStoreOrNowhere) {
    render::Assets<render::Image> images;
    const auto symbol = encode_qr("http://10.0.0.2/c/ABCD");
    ASSERT_TRUE(symbol);
    const auto handle = qr_image(*symbol, images);
    ASSERT_TRUE(handle);
    ASSERT_NE(images.get(*handle), nullptr);
    EXPECT_EQ(images.get(*handle)->width, symbol->side + 8);
    // A matrix that gives no picture gives no handle either.
    EXPECT_FALSE(qr_image(QrMatrix{}, images));
}

// The picture eight pixels a module, as a PNG file.
void write_scaled_png(const render::Image& picture, const std::filesystem::path& file) {
    constexpr uint32_t scale = 8;
    // Used for the height as well, as the pictures passed in are square.
    const uint32_t w = picture.width * scale;
    std::vector<uint8_t> rgba(size_t{w} * w * 4);
    for (uint32_t y = 0; y < w; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            // Whole-number division repeats each source pixel over an 8 by 8 patch: 8 to 15 all
            // read from pixel 1.
            const render::Rgba8 p = picture.pixel(x / scale, y / scale);
            std::copy(p.begin(), p.end(), rgba.begin() + (size_t{y} * w + x) * 4);
        }
    // A failed ASSERT leaves only this helper; the caller then goes on and fails at reading the
    // file.
    ASSERT_TRUE(render::write_png(file.string(), w, w, rgba));
}

TEST(QrRoundTrip, ZbarimgReadsBackEveryLength) {
    // Never skipped: a missing decoder fails the test.
    const std::filesystem::path zbarimg = testing::zbarimg_path();
    ASSERT_FALSE(zbarimg.empty()) << testing::ZBARIMG_MISSING;
    std::vector<std::string> texts;
    // Empty, a single byte, and the lengths on both sides of each limit in the version table, so
    // every size is read by the decoder.
    for (size_t n : {0, 1, 14, 15, 26, 27, 42, 43, 62, 63, 84, 85, 106, 107, 134})
        texts.push_back(text_of(n));
    // Accents, dash and snowman take several bytes each in UTF-8, which checks that the bytes come
    // back unchanged.
    texts.emplace_back("Mina de ouro — ação, ñandú ☃");
    texts.emplace_back("http://192.168.1.20:8080/c/KQ7M");
    texts.emplace_back("https://jogo.dunavrel.example.net/c/ZX4P");
    texts.emplace_back("http://[fd12:3456:789a:1::20]:8443/c/" + std::string("ABCD"));
    const testing::TempDir dir;
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const auto symbol = encode_qr(texts[i]);
        ASSERT_TRUE(symbol);
        const auto picture = qr_picture(*symbol);
        ASSERT_TRUE(picture);
        // The index keeps the names apart, so no case can read a picture left by an earlier one.
        const std::filesystem::path file = dir.path() / ("qr-" + std::to_string(i) + ".png");
        write_scaled_png(*picture, file);
        const auto read = testing::zbar_read(zbarimg, file);
        ASSERT_TRUE(read) << "zbarimg found no symbol";
        EXPECT_EQ(*read, texts[i]);
    }
}

}  // namespace
}  // namespace dunavrel_client::qr
