// UTF-8 text under one policy for bad bytes, and characters as messages show them.
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {

namespace {

// Reads UTF-8 through one decoder, read_sequence, which gives a code point, the bytes it spans and
// whether they were well formed. Validation, decoding, counting, splitting, trimming, lossy
// conversion and log text step through a text by that span. The span is at least one byte, so
// these loops end on any input, and they agree on where a malformed sequence stops. append_utf8
// goes the other way, from code point to bytes, and char_literal uses it for characters that
// print. Nothing is kept between calls.
constexpr std::string_view REPLACEMENT_BYTES = "\xEF\xBF\xBD";

// The defaults are the answer for a byte that cannot start a sequence. `valid` is needed besides
// `c`, because a well-formed U+FFFD in the text decodes to the same character as a malformed
// sequence.
struct Sequence {
    char32_t c = REPLACEMENT_CHARACTER;
    size_t length = 1;  // bytes it spans
    bool valid = false;
};

// The sequence at `i` (inside the text). A malformed one is U+FFFD over its longest valid prefix
// (at least one byte), as the Unicode standard recommends.
Sequence read_sequence(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};
    int need = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    char32_t cp = 0;
    // C0 and C1 could only start overlong forms, so the range begins at C2. They end in the last
    // branch, with stray continuation bytes and F5 to FF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // no overlong forms
        if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return {};
    }
    size_t n = 1;
    // `lo` and `hi` are narrowed for the second byte only and widened again after it. E2 82 AC
    // starts with cp = 0x2, becomes 0x82 and then 0x20AC.
    for (int k = 0; k < need; ++k) {
        if (i + n >= s.size()) return {REPLACEMENT_CHARACTER, n, false};
        const auto b = static_cast<unsigned char>(s[i + n]);
        // The byte that does not fit is left out of the length, so the next read starts on it: E2
        // 82 41 gives U+FFFD over two bytes and then the letter A.
        if (b < lo || b > hi) return {REPLACEMENT_CHARACTER, n, false};
        cp = (cp << 6) | (b & 0x3F);
        ++n;
        lo = 0x80;
        hi = 0xBF;
    }
    return {cp, n, true};
}

struct Range {
    char32_t lo, hi;
};

// Code points an error message shows as \u{...} rather than as themselves: controls, white
// space other than the space, format characters, combining marks, private use and
// non-characters. Unassigned code points are shown as themselves.
constexpr Range UNPRINTABLE[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},
    {0x0483, 0x0489},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},
    {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x20D0, 0x20FF},   {0x3000, 0x3000},   {0xD800, 0xF8FF},
    {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

bool is_printable(char32_t c) {
    // The mask drops the lowest bit and the plane, so 0x1FFFE and 0x1FFFF both give 0xFFFE.
    if ((c & 0xFFFE) == 0xFFFE) return false;  // the two non-characters ending every plane
    for (const Range& r : UNPRINTABLE) {
        if (c >= r.lo && c <= r.hi) return false;
    }
    return true;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const Sequence seq = read_sequence(bytes, i);
        if (!seq.valid) return false;
        i += seq.length;
    }
    return true;
}

char32_t decode_utf8_at(std::string_view text, size_t& i) {
    const Sequence seq = read_sequence(text, i);
    i += seq.length;
    return seq.c;
}

std::vector<char32_t> decode_utf8_text(std::string_view text) {
    std::vector<char32_t> out;
    // A scalar takes at least one byte, so the byte count is enough room for all of them.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(decode_utf8_at(text, i));
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    // Replaced before the length is chosen, so such a value goes out as the three bytes of U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT_CHARACTER;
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

namespace {

// A scalar a log line shows as its bytes.
bool hidden_in_logs(char32_t c) {
    // The backslash is here because it opens the escapes: a text that spells out \x0a is written
    // \x5cx0a, while a real line feed is written \x0a.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == '\\' || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string log_text(std::string_view text, size_t cap) {
    constexpr std::string_view HEX = "0123456789abcdef";
    const bool cut = text.size() > cap;
    // `end` is lowered while it points at a continuation byte, by four bytes at most, so a long
    // run of stray ones is not dropped whole. With a cap of 200 and a three-byte character at
    // bytes 198 to 200, it stops at 198.
    size_t end = cut ? cap : text.size();
    // A cut between the bytes of one character leaves the character out.
    while (cut && end > 0 && end + 4 > cap &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    const std::string_view shown = text.substr(0, end);
    std::string out;
    out.reserve(shown.size() + 16);
    for (size_t i = 0; i < shown.size();) {
        const size_t start = i;
        const Sequence seq = read_sequence(shown, i);
        i += seq.length;
        if (seq.valid && !hidden_in_logs(seq.c)) {
            out.append(shown.substr(start, seq.length));
            continue;
        }
        // Escapes the bytes of the sequence rather than its code point: U+202E becomes
        // \xe2\x80\xae.
        for (size_t b = start; b < i; ++b) {
            const auto byte = static_cast<unsigned char>(shown[b]);
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    // The count is that of the whole text, not of the part shown.
    if (cut) out += "… (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool is_unicode_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view trim_unicode_space(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        // Decoding moves `next`, not `begin`, so the first character that is not white space stays
        // in the result.
        size_t next = begin;
        if (!is_unicode_space(decode_utf8_at(text, next))) break;
        begin = next;
    }
    size_t end = begin;
    // Runs forward because sequences are decoded from their first byte. `end` moves past each
    // character that is not white space, so spaces inside the text stay and trailing ones fall
    // off. A malformed sequence reads as U+FFFD and is kept; a text of white space alone gives an
    // empty view.
    for (size_t pos = begin; pos < text.size();) {
        if (!is_unicode_space(decode_utf8_at(text, pos))) end = pos;
    }
    return text.substr(begin, end - begin);
}

size_t utf8_scalar_count(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) i += read_sequence(text, i).length;
    return count;
}

// The pieces are views into the caller's bytes and must not outlive them.
std::vector<std::string_view> utf8_pieces(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = read_sequence(text, i).length;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

size_t utf8_prefix_bytes(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) i += read_sequence(text, i).length;
    return i;
}

std::string lossy_utf8(std::string_view bytes) {
    std::string out;
    // Only a starting size: one bad byte grows to the three of U+FFFD.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Sequence seq = read_sequence(bytes, i);
        if (seq.valid) {
            out.append(bytes.substr(i, seq.length));
        } else {
            out += REPLACEMENT_BYTES;
        }
        i += seq.length;
    }
    return out;
}

// The character between single quotes, escaped as a character literal.
std::string char_literal(char32_t c) {
    std::string out = "'";
    switch (c) {
        case '\'':
            out += "\\'";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            if (is_printable(c)) {
                append_utf8(out, c);
            } else {
                static constexpr char HEX[] = "0123456789abcdef";
                std::string digits;
                // Takes the lowest digit first and puts each new one in front: 0x200B gives b, 0b,
                // 00b, 200b. Zero would give no digits, but it has its own case above.
                for (char32_t v = c; v != 0; v >>= 4) digits.insert(digits.begin(), HEX[v & 0xF]);
                out += "\\u{" + digits + "}";
            }
    }
    out += '\'';
    return out;
}

}  // namespace dunavrel_core
