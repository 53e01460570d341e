// QR code symbols in byte mode: codewords, Reed-Solomon, function patterns, data placement,
// masking with its penalty score, and the picture.
#include "client/src/base/qr/qr.hpp"

#include <algorithm>
#include <cstdlib>

namespace dunavrel_client::qr {

namespace {

// Powers and logarithms of alpha = 2 in GF(256) with the field polynomial x^8+x^4+x^3+x^2+1.
struct GfTables {
    // 255 entries are enough, as the powers of alpha repeat after 255 steps. Zero is no power of
    // alpha, so log[0] has no meaning and must not be used.
    std::array<uint8_t, 255> exp{};
    std::array<uint8_t, 256> log{};
};

constexpr GfTables make_gf_tables() {
    GfTables t;
    uint32_t x = 1;
    for (uint32_t i = 0; i < 255; ++i) {
        t.exp[i] = static_cast<uint8_t>(x);
        t.log[x] = static_cast<uint8_t>(i);
        x <<= 1;
        // Brings x back into eight bits by taking away the field polynomial: 0x80 doubled is
        // 0x100, which becomes 0x1D.
        if ((x & 0x100) != 0) x ^= 0x11D;
    }
    return t;
}

constexpr GfTables GF = make_gf_tables();

// Bits appended most significant first.
struct BitWriter {
    std::vector<uint8_t> bytes;
    size_t length = 0;

    // Writes the low `count` bits of `value`, opening a zero byte whenever the last one is full.
    // After put(4, 4) and put(5, 8) the bytes are 0x40, 0x50 and the length is 12.
    void put(uint32_t value, uint32_t count) {
        for (uint32_t i = count; i-- > 0;) {
            if (length % 8 == 0) bytes.push_back(0);
            if (((value >> i) & 1U) != 0)
                bytes.back() |= static_cast<uint8_t>(0x80U >> (length % 8));
            ++length;
        }
    }
};

size_t at(uint32_t side, uint32_t row, uint32_t column) {
    return static_cast<size_t>(row) * side + column;
}

// Besides setting the colour, marks the module as taken, so that data placement steps over it and
// masking leaves it alone.
void set_function(QrLayout& s, uint32_t row, uint32_t column, uint8_t dark) {
    s.modules[at(s.side, row, column)] = dark;
    s.function[at(s.side, row, column)] = 1;
}

// The 5 x 5 alignment pattern centred at (centre, centre).
void place_alignment(QrLayout& s, uint32_t centre) {
    for (int32_t dy = -2; dy <= 2; ++dy)
        for (int32_t dx = -2; dx <= 2; ++dx) {
            // The larger of the two distances numbers the square rings: the centre (0) and the
            // edge (2) are dark, ring 1 between them is light.
            const int32_t ring = std::max(std::abs(dx), std::abs(dy));
            set_function(s, centre + dy, centre + dx, ring == 1 ? 0 : 1);
        }
}

// The modules of the two format copies, bit 0 first: around the top-left finder, then split
// between the bottom-left and the top-right ones.
struct FormatPlaces {
    std::array<std::array<uint32_t, 2>, 15> first{};   // (row, column)
    std::array<std::array<uint32_t, 2>, 15> second{};  // (row, column)
};

// The first copy steps over row 6 and column 6, which belong to the timing patterns: bit 6 sits in
// row 7 and bit 8 in column 7. For side 21 the second copy runs along row 8 from column 20 to 13,
// then down column 8 from row 14 to 20.
FormatPlaces format_places(uint32_t side) {
    FormatPlaces p;
    for (uint32_t i = 0; i < 6; ++i) p.first[i] = {i, 8};
    p.first[6] = {7, 8};
    p.first[7] = {8, 8};
    p.first[8] = {8, 7};
    for (uint32_t i = 9; i < 15; ++i) p.first[i] = {8, 14 - i};
    for (uint32_t i = 0; i < 8; ++i) p.second[i] = {8, side - 1 - i};
    for (uint32_t i = 8; i < 15; ++i) p.second[i] = {side - 15 + i, 8};
    return p;
}

}  // namespace

// Takes the first row that fits, so QR_VERSIONS must be sorted by `longest` for the smallest
// symbol to win. The pointer leads into that table, and `QrLayout` keeps it.
const QrVersion* qr_version_for(size_t length) {
    for (const QrVersion& row : QR_VERSIONS)
        if (length <= row.longest) return &row;
    return nullptr;
}

uint8_t gf_multiply(uint8_t a, uint8_t b) {
    if (a == 0 || b == 0) return 0;
    // Multiplies by adding logarithms; the sum can reach 508, so it is reduced to the table's 255
    // entries. 0x80 x 2 adds 7 + 1 = 8, and exp[8] is 0x1D.
    return GF.exp[(GF.log[a] + GF.log[b]) % 255];
}

// Multiplies (x + a^0) up to (x + a^(e-1)) together, giving e + 1 coefficients with the highest
// power first. For e = 2 that is {1, 3, 2}; the leading one is always 1.
std::vector<uint8_t> rs_generator(uint8_t e) {
    std::vector<uint8_t> poly{1};
    for (uint32_t i = 0; i < e; ++i) {
        // poly * (x + a^i): shift up one power, then add a^i times the old coefficients.
        std::vector<uint8_t> next(poly.size() + 1, 0);
        for (size_t j = 0; j < poly.size(); ++j) {
            next[j] ^= poly[j];
            next[j + 1] ^= gf_multiply(poly[j], GF.exp[i]);
        }
        poly = std::move(next);
    }
    return poly;
}

// Polynomial long division done as a shift register: `rem` holds the remainder so far, highest
// power first, and each data byte moves it one place. With e = 0 the result is empty, and the
// guards keep the missing first byte from being read.
std::vector<uint8_t> rs_remainder(std::span<const uint8_t> data, uint8_t e) {
    const std::vector<uint8_t> generator = rs_generator(e);
    std::vector<uint8_t> rem(e, 0);
    for (const uint8_t d : data) {
        // Must be taken before the rotation, which moves rem[0] to the back, where it is then
        // cleared.
        const uint8_t factor = d ^ (e > 0 ? rem[0] : 0);
        std::rotate(rem.begin(), rem.begin() + (e > 0 ? 1 : 0), rem.end());
        if (e > 0) rem.back() = 0;
        // Starts at generator[1], because the leading 1 merely cancels the byte that was shifted
        // out.
        for (size_t j = 0; j < e; ++j) rem[j] ^= gf_multiply(generator[j + 1], factor);
    }
    return rem;
}

// Lays out the mode, the length, the text, the terminator and the padding. The text must fit the
// row: `capacity - bits.length` is unsigned and would wrap. The single letter "A" (0x41) starts
// with the bytes 0x40, 0x14, 0x10.
std::vector<uint8_t> qr_data_codewords(std::span<const uint8_t> text, const QrVersion& row) {
    const size_t capacity = 8U * row.blocks * row.data_per_block;
    BitWriter bits;
    bits.put(0b0100, 4);
    // An 8-bit length field belongs to versions 1 to 9 in byte mode; a higher version would need
    // 16 bits here.
    bits.put(static_cast<uint32_t>(text.size()), 8);
    for (const uint8_t b : text) bits.put(b, 8);
    // The terminator is four zero bits, or fewer when the text leaves less room than that.
    bits.put(0, static_cast<uint32_t>(std::min<size_t>(4, capacity - bits.length)));
    bits.put(0, static_cast<uint32_t>((8 - bits.length % 8) % 8));
    std::vector<uint8_t> out = std::move(bits.bytes);
    // Fills the unused capacity with the two pad bytes in turn, 0xEC first.
    for (bool ec = true; out.size() < capacity / 8; ec = !ec) out.push_back(ec ? 0xEC : 0x11);
    return out;
}

// Takes one byte from each block in turn, so that damage in one spot of the symbol is spread over
// several blocks. Two blocks of three bytes come out as 0, 3, 1, 4, 2, 5, followed by the check
// bytes in the same manner. `data` must hold exactly blocks x data_per_block bytes.
std::vector<uint8_t> qr_interleave(std::span<const uint8_t> data, const QrVersion& row) {
    std::vector<std::vector<uint8_t>> ec;
    for (uint32_t b = 0; b < row.blocks; ++b)
        ec.push_back(rs_remainder(data.subspan(b * row.data_per_block, row.data_per_block),
                                  row.ec_per_block));
    std::vector<uint8_t> out;
    out.reserve(data.size() + static_cast<size_t>(row.blocks) * row.ec_per_block);
    for (uint32_t i = 0; i < row.data_per_block; ++i)
        for (uint32_t b = 0; b < row.blocks; ++b) out.push_back(data[b * row.data_per_block + i]);
    for (uint32_t i = 0; i < row.ec_per_block; ++i)
        for (uint32_t b = 0; b < row.blocks; ++b) out.push_back(ec[b][i]);
    return out;
}

// `column` and `row` name the top-left module of the 7 x 7 finder, the column first. The loops go
// one module further on each side to cover the light separator.
void place_qr_finders(uint32_t side, std::span<uint8_t> modules, std::span<uint8_t> function,
                      int32_t column, int32_t row) {
    const auto n = static_cast<int32_t>(side);
    for (int32_t dy = -1; dy <= 7; ++dy)
        for (int32_t dx = -1; dx <= 7; ++dx) {
            const int32_t r = row + dy;
            const int32_t c = column + dx;
            // The separator sticks out of the symbol at the corners, and that part is dropped.
            if (r < 0 || c < 0 || r >= n || c >= n) continue;
            // Distance from the finder's centre: 4 is the separator, 3 the dark outer ring, 2
            // the light ring and up to 1 the dark centre.
            const int32_t ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            const size_t i = at(side, static_cast<uint32_t>(r), static_cast<uint32_t>(c));
            modules[i] = (ring == 4 || ring == 2) ? 0 : 1;
            function[i] = 1;
        }
}

// Five data bits, level then mask, are followed by a ten-bit BCH remainder, and the whole is XORed
// with a fixed pattern. Level 1 with mask 0 gives data 8, remainder 0x3D6 and the result 0x77C4.
uint16_t qr_format_bits(uint8_t level, uint8_t mask) {
    const uint32_t data = (static_cast<uint32_t>(level & 3U) << 3) | (mask & 7U);
    uint32_t rem = data << 10;
    // Clears bits 14 to 10 from the top by subtracting the shifted generator, which leaves the
    // ten-bit remainder.
    for (int32_t bit = 14; bit >= 10; --bit)
        if (((rem >> bit) & 1U) != 0) rem ^= 0x537U << (bit - 10);
    return static_cast<uint16_t>(((data << 10) | rem) ^ 0x5412U);
}

// Writes the colours only; `qr_layout` has already marked these places as function modules.
void place_qr_format(uint32_t side, std::span<uint8_t> modules, uint16_t bits) {
    const FormatPlaces places = format_places(side);
    for (uint32_t i = 0; i < 15; ++i) {
        const auto dark = static_cast<uint8_t>((bits >> i) & 1U);
        modules[at(side, places.first[i][0], places.first[i][1])] = dark;
        modules[at(side, places.second[i][0], places.second[i][1])] = dark;
    }
}

// The reverse of `place_qr_format`: gives both copies with the XOR pattern still applied, so they
// compare directly with `qr_format_bits`. The modules must be 0 or 1, as the whole byte is shifted
// into place.
std::array<uint16_t, 2> read_qr_format(uint32_t side, std::span<const uint8_t> modules) {
    const FormatPlaces places = format_places(side);
    std::array<uint16_t, 2> out{};
    for (uint32_t i = 0; i < 15; ++i) {
        out[0] |=
            static_cast<uint16_t>(modules[at(side, places.first[i][0], places.first[i][1])] << i);
        out[1] |=
            static_cast<uint16_t>(modules[at(side, places.second[i][0], places.second[i][1])] << i);
    }
    return out;
}

// `i` is the row and `j` the column, counted over the whole symbol. A mask above 7 inverts
// nothing.
bool qr_mask_inverts(uint8_t mask, uint32_t i, uint32_t j) {
    switch (mask) {
        case 0:
            return (i + j) % 2 == 0;
        case 1:
            return i % 2 == 0;
        case 2:
            return j % 3 == 0;
        case 3:
            return (i + j) % 3 == 0;
        case 4:
            return (i / 2 + j / 3) % 2 == 0;
        case 5:
            return (i * j) % 2 + (i * j) % 3 == 0;
        case 6:
            return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
        case 7:
            return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
        default:
            return false;
    }
}

// Adds up the four penalty rules: long runs, finder-like sequences, blocks of one colour and an
// uneven share of dark modules. A lower score means a symbol that is easier to scan.
uint32_t qr_penalty(uint32_t side, std::span<const uint8_t> modules) {
    uint32_t score = 0;
    // Runs and finder-like sequences, along rows (horizontal) and then columns.
    static constexpr std::array<uint8_t, 11> FINDER_THEN_LIGHT{1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
    static constexpr std::array<uint8_t, 11> LIGHT_THEN_FINDER{0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1};
    for (const bool horizontal : {true, false})
        for (uint32_t line = 0; line < side; ++line) {
            const auto get = [&](uint32_t k) {
                return horizontal ? modules[at(side, line, k)] : modules[at(side, k, line)];
            };
            uint32_t run = 0;
            for (uint32_t k = 0; k < side; ++k) {
                run = (k > 0 && get(k) == get(k - 1)) ? run + 1 : 1;
                // Scores a run once, at its last module: five equal modules cost 3, seven cost 5.
                const bool last = k + 1 == side || get(k + 1) != get(k);
                if (last && run >= 5) score += run - 2;
            }
            // Only windows lying wholly inside the line are tested; the quiet zone around the
            // symbol does not count as light modules here.
            for (uint32_t k = 0; k + 11 <= side; ++k) {
                bool a = true;
                bool b = true;
                for (uint32_t t = 0; t < 11; ++t) {
                    a = a && get(k + t) == FINDER_THEN_LIGHT[t];
                    b = b && get(k + t) == LIGHT_THEN_FINDER[t];
                }
                score += (a ? 40 : 0) + (b ? 40 : 0);
            }
        }
    // The 2 x 2 blocks may overlap, so a 3 x 3 area of one colour holds four of them and costs 12.
    for (uint32_t r = 0; r + 1 < side; ++r)
        for (uint32_t c = 0; c + 1 < side; ++c) {
            const uint8_t v = modules[at(side, r, c)];
            if (modules[at(side, r, c + 1)] == v && modules[at(side, r + 1, c)] == v &&
                modules[at(side, r + 1, c + 1)] == v)
                score += 3;
        }
    const auto dark = static_cast<uint64_t>(std::count(modules.begin(), modules.end(), 1));
    // The percentage is cut to a whole number, and so is the division by 5 below: 46 to 54 cost
    // nothing, 43 gives 7 / 5 = 1 and costs 10.
    const auto k = static_cast<int64_t>(100 * dark / (static_cast<uint64_t>(side) * side));
    score += static_cast<uint32_t>(10 * (std::abs(k - 50) / 5));
    return score;
}

uint8_t qr_best_mask(const std::array<uint32_t, 8>& scores) {
    uint8_t best = 0;
    // The strict comparison lets the lowest mask number win a tie.
    for (uint8_t m = 1; m < 8; ++m)
        if (scores[m] < scores[best]) best = m;
    return best;
}

// Builds the symbol before masking. All function modules have to be marked before the codewords
// are placed, since placement finds its way by those marks.
std::optional<QrLayout> qr_layout(std::span<const uint8_t> text) {
    const QrVersion* row = qr_version_for(text.size());
    if (row == nullptr) return std::nullopt;
    QrLayout s;
    s.row = row;
    s.side = 4U * row->version + 17;
    const uint32_t n = s.side;
    s.modules.assign(static_cast<size_t>(n) * n, 0);
    s.function.assign(static_cast<size_t>(n) * n, 0);

    const auto far = static_cast<int32_t>(n - 7);
    place_qr_finders(n, s.modules, s.function, 0, 0);
    place_qr_finders(n, s.modules, s.function, far, 0);
    place_qr_finders(n, s.modules, s.function, 0, far);
    // The timing patterns run between the separators, from module 8 to n - 9, dark at even
    // positions.
    for (uint32_t k = 8; k + 8 < n; ++k) {
        set_function(s, 6, k, k % 2 == 0 ? 1 : 0);
        set_function(s, k, 6, k % 2 == 0 ? 1 : 0);
    }
    // One alignment pattern, centred at side - 7, is right for versions 2 to 6. From version 7 on
    // a symbol also needs further patterns and version information, so QR_VERSIONS may not go past
    // 6 without additions here.
    if (row->version >= 2) place_alignment(s, 4U * row->version + 10);
    set_function(s, 4U * row->version + 9, 8, 1);
    // Only reserves the format modules; their colours depend on the mask and are written in
    // `qr_masked`.
    const FormatPlaces places = format_places(n);
    for (uint32_t i = 0; i < 15; ++i) {
        s.function[at(n, places.first[i][0], places.first[i][1])] = 1;
        s.function[at(n, places.second[i][0], places.second[i][1])] = 1;
    }

    const std::vector<uint8_t> codewords = qr_interleave(qr_data_codewords(text, *row), *row);
    const size_t total_bits = codewords.size() * 8;
    size_t bit = 0;
    bool upward = true;
    // Fills strips two modules wide from the right edge, the right module of each row first, going
    // up and down by turns.
    for (int32_t right = static_cast<int32_t>(n) - 1; right >= 1; right -= 2) {
        if (right == 6) right = 5;  // the vertical timing pattern takes a column of its own
        for (uint32_t step = 0; step < n; ++step) {
            const uint32_t r = upward ? n - 1 - step : step;
            for (int32_t c = right; c >= right - 1; --c) {
                const size_t i = at(n, r, static_cast<uint32_t>(c));
                if (s.function[i] != 0) continue;
                // Modules left over after the last codeword stay light, though they are masked
                // later like the data.
                if (bit < total_bits)
                    s.modules[i] = static_cast<uint8_t>((codewords[bit / 8] >> (7 - bit % 8)) & 1U);
                ++bit;
            }
        }
        upward = !upward;
    }
    return s;
}

std::vector<uint8_t> qr_masked(const QrLayout& layout, uint8_t mask) {
    std::vector<uint8_t> modules = layout.modules;
    for (uint32_t r = 0; r < layout.side; ++r)
        for (uint32_t c = 0; c < layout.side; ++c) {
            const size_t i = at(layout.side, r, c);
            if (layout.function[i] == 0 && qr_mask_inverts(mask, r, c)) modules[i] ^= 1;
        }
    // Comes after the masking because the format bits name the mask that was applied.
    place_qr_format(layout.side, modules, qr_format_bits(layout.row->level, mask));
    return modules;
}

// The layout is built once and masked eight times for scoring, with the format bits in place; the
// winner is then masked afresh. Text too long for every version gives nothing.
std::optional<QrMatrix> encode_qr(std::string_view text) {
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const std::optional<QrLayout> layout = qr_layout(bytes);
    if (!layout) return std::nullopt;
    std::array<uint32_t, 8> scores{};
    for (uint8_t mask = 0; mask < 8; ++mask)
        scores[mask] = qr_penalty(layout->side, qr_masked(*layout, mask));
    return QrMatrix{layout->side, qr_masked(*layout, qr_best_mask(scores))};
}

std::optional<render::Image> qr_picture(const QrMatrix& matrix) {
    // Refuses a matrix whose module count does not match its side, which would otherwise be read
    // out of bounds below.
    if (matrix.side == 0 || matrix.modules.size() != static_cast<size_t>(matrix.side) * matrix.side)
        return std::nullopt;
    const uint32_t size = matrix.side + 2 * QR_QUIET_ZONE;
    render::Image image = render::Image::filled(size, size, QR_LIGHT);
    image.sampler = render::Sampler::nearest();
    // One pixel a module, shifted by the quiet zone on both axes. `set_pixel` is given the column
    // first, while `at` takes the row first.
    for (uint32_t r = 0; r < matrix.side; ++r)
        for (uint32_t c = 0; c < matrix.side; ++c)
            if (matrix.modules[at(matrix.side, r, c)] != 0)
                image.set_pixel(c + QR_QUIET_ZONE, r + QR_QUIET_ZONE, QR_DARK);
    return image;
}

// Adds a new image at each call, even for the same matrix, so a caller should keep the handle.
std::optional<ImageHandle> qr_image(const QrMatrix& matrix, render::Assets<render::Image>& images) {
    std::optional<render::Image> picture = qr_picture(matrix);
    if (!picture) return std::nullopt;
    return images.add(std::move(*picture));
}

}  // namespace dunavrel_client::qr
