// The custom-map document: cell access, name tables, grid rows and the UTF-8 helpers.
#include "core/src/maps/custom_doc.hpp"

#include <array>

namespace dunavrel_core {
namespace {

// Converts a map's text to code points and back, and its kinds and themes between names and
// numbers. Layout text is split into rows, decoded and laid end to end, the row-by-row order in
// which `char_at` looks a cell up; `row_text` goes the other way. Faulty UTF-8 becomes U+FFFD
// instead of an error, and a name or number outside its table gives an empty or unknown result
// that the caller must handle.
constexpr char32_t REPLACEMENT = 0xFFFD;

// Index = `CustomMapKind` value. The lookups cast in both directions, so the order has to follow
// the enum.
constexpr std::array<std::string_view, 3> KIND_NAMES = {"arena", "desafio", "br"};

// Index = theme byte 0-8; galeria (255) is handled apart.
constexpr std::array<std::string_view, 9> THEME_NAMES = {
    "paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada", "coracao"};

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Decodes one code point at i and advances past it; a malformed sequence gives U+FFFD for its
// longest valid prefix (at least one byte).
char32_t decode_one(std::string_view s, size_t& i) {
    // The caller must make sure that `i` is inside the text. Stepping forward at once means even a
    // bad byte moves the loop in `decode_utf8_text` along.
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int need = 0;
    // The limits for the next byte. They are narrowed for the second byte only: after E0 and F0 to
    // refuse overlong forms, after ED to refuse surrogates, after F4 to stay within U+10FFFF. The
    // loop then widens them again.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return REPLACEMENT;
    }
    for (int k = 0; k < need; ++k) {
        if (i >= s.size()) return REPLACEMENT;
        const auto b = static_cast<unsigned char>(s[i]);
        // The byte that does not fit is not consumed and starts the next character: E2 82 41 gives
        // U+FFFD and then A.
        if (b < lo || b > hi) return REPLACEMENT;
        // Each following byte adds six bits: for E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++i;
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}

bool is_printable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c >= 0xE000 && c <= 0xF8FF) return false;              // private use
    // The mask ignores the lowest bit and the plane, so it catches the last two code points of
    // every plane, such as U+1FFFE and U+1FFFF.
    if ((c & 0xFFFE) == 0xFFFE || c > 0x10FFFF) return false;  // non-characters
    if (c == 0x2028 || c == 0x2029 || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF) return false;
    return !is_white_space(c) || c == ' ';
}

}  // namespace

char32_t CustomMapDoc::char_at(int32_t x, int32_t y) const {
    // Outside the grid everything reads as wall, so callers can look at neighbours without a
    // bounds check.
    if (!inside(x, y)) return U'#';
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    // `cells` can be shorter than width times height; the missing cells read as wall too.
    return i < cells.size() ? cells[i] : U'#';
}

std::string CustomMapDoc::row_text(int32_t y) const {
    std::string out;
    for (int32_t x = 0; x < width; ++x) append_utf8_char(out, char_at(x, y));
    return out;
}

std::string_view custom_map_kind_name(CustomMapKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < KIND_NAMES.size() ? KIND_NAMES[i] : std::string_view{};
}

std::optional<CustomMapKind> custom_map_kind_by_name(std::string_view name) {
    for (size_t i = 0; i < KIND_NAMES.size(); ++i) {
        if (KIND_NAMES[i] == name) return static_cast<CustomMapKind>(i);
    }
    return std::nullopt;
}

// 255 is a real theme here, not a failure; a name that is not found gives `THEME_UNKNOWN`.
uint8_t theme_by_name(std::string_view name) {
    if (name == "galeria") return 255;
    for (size_t i = 0; i < THEME_NAMES.size(); ++i) {
        if (THEME_NAMES[i] == name) return static_cast<uint8_t>(i);
    }
    return THEME_UNKNOWN;
}

std::string_view theme_name(uint8_t tema) {
    if (tema == 255) return "galeria";
    return tema < THEME_NAMES.size() ? THEME_NAMES[tema] : std::string_view{};
}

// Rows of nothing but white space are dropped, also between other rows, so a row's index can
// differ from its line in the text. "##\r\n\n##\n" gives two rows of two characters.
std::vector<std::vector<char32_t>> split_layout_rows(std::string_view text) {
    std::vector<std::vector<char32_t>> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<char32_t> row = decode_utf8_text(line);
        bool blank = true;
        for (const char32_t c : row) blank = blank && is_white_space(c);
        if (!blank) rows.push_back(std::move(row));
        start = end + 1;
    }
    return rows;
}

// Row lengths are not compared. The result fits a grid only if all rows are equally long; a short
// one would shift all cells after it.
std::vector<char32_t> fill_layout_from_rows(const std::vector<std::vector<char32_t>>& rows) {
    std::vector<char32_t> out;
    for (const auto& row : rows) out.insert(out.end(), row.begin(), row.end());
    return out;
}

std::vector<char32_t> decode_utf8_text(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(decode_one(text, i));
    return out;
}

void append_utf8_char(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form. The length is then chosen by
    // size: U+00E3 takes two bytes, C3 A3.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string char_literal(char32_t c) {
    std::string out = "'";
    switch (c) {
        case U'\'':
            out += "\\'";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\t':
            out += "\\t";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\0':
            out += "\\0";
            break;
        default:
            if (is_printable(c)) {
                append_utf8_char(out, c);
            } else {
                static constexpr char HEX[] = "0123456789abcdef";
                std::string digits;
                // Takes the lowest digit first and puts each next one in front, without leading
                // zeros: 0x1F gives 1f. Zero would give no digits, but it has its own case above.
                for (char32_t v = c; v != 0; v >>= 4) digits.insert(digits.begin(), HEX[v & 0xF]);
                out += "\\u{" + digits + "}";
            }
    }
    out += '\'';
    return out;
}

}  // namespace dunavrel_core
