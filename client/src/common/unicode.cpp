// UTF-8 validation and decoding, and the Unicode white-space table.
#include "client/src/common/unicode.hpp"

#include <cstdint>

namespace dunavrel_client::common::unicode {

namespace {

// Checks, decodes and encodes UTF-8, one scalar value at a time. sequence_length alone judges
// whether bytes are well-formed, and its 0 is read in two ways: is_valid_utf8 stops and returns
// false, while next_scalar yields U+FFFD and steps one byte. trim and scalar_count walk the text
// through next_scalar, so they accept malformed input. sequence_length and next_scalar read the
// byte at `pos` unchecked, so `pos` must be below the text's size.
constexpr char32_t REPLACEMENT = 0xFFFD;

// Length of a well-formed sequence at `pos`, or 0 when the bytes there are malformed.
std::size_t sequence_length(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(s[pos + i]); };
    const std::size_t left = s.size() - pos;
    const uint8_t b0 = byte(0);
    if (b0 < 0x80) return 1;
    // The bound is tested before the read, so a sequence cut off by the end of the text counts as
    // malformed.
    const auto cont = [&](std::size_t i) { return i < left && (byte(i) & 0xC0) == 0x80; };
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII; like stray continuation bytes, they
    // match no range and reach the final 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        // Overlong forms below U+0800 and the surrogates U+D800-U+DFFF are not scalars.
        if (b0 == 0xE0 && byte(1) < 0xA0) return 0;
        if (b0 == 0xED && byte(1) > 0x9F) return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        // After 0xF0 a second byte below 0x90 is an overlong form; after 0xF4 one above 0x8F
        // passes U+10FFFF.
        if (b0 == 0xF0 && byte(1) < 0x90) return 0;
        if (b0 == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t n = sequence_length(bytes, pos);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

char32_t next_scalar(std::string_view text, std::size_t& pos) {
    const std::size_t n = sequence_length(text, pos);
    // Going through uint8_t first keeps a signed char from sign-extending into the high bits.
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(uint8_t(text[pos + i])); };
    char32_t c = REPLACEMENT;
    switch (n) {
        case 1:
            c = byte(0);
            break;
        case 2:
            c = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
            break;
        case 3:
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
            c = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
            break;
        case 4:
            c = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                (byte(3) & 0x3F);
            break;
        default:
            break;
    }
    // A cut-off E2 82 therefore yields U+FFFD twice, once per byte.
    pos += n == 0 ? 1 : n;
    return c;
}

// `c` must be a scalar value: a surrogate would be written as three bytes that is_valid_utf8
// rejects.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool is_whitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The result views the caller's bytes, so it lives only as long as they do.
std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_whitespace(next_scalar(text, next))) break;
        begin = next;
    }
    std::size_t end = begin;
    std::size_t pos = begin;
    while (pos < text.size()) {
        // next_scalar has already moved `pos`, so `end` lands just past the last scalar kept: " a
        // b " gives begin 1, end 4. Text of white space alone never enters this loop and gives an
        // empty view.
        if (!is_whitespace(next_scalar(text, pos))) end = pos;
    }
    return text.substr(begin, end - begin);
}

// Each malformed byte counts as one.
std::size_t scalar_count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) (void)next_scalar(text, pos);
    return count;
}

}  // namespace dunavrel_client::common::unicode
