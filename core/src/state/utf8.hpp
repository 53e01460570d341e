// UTF-8 text: validation, decoding, encoding, Unicode white space and trimming, scalar counts,
// the bytes of each scalar, lossy conversion, and characters as messages show them. One policy for
// bad bytes everywhere: a malformed sequence reads as U+FFFD over its longest valid prefix, at
// least one byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_core {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// True when the bytes are well-formed UTF-8: no overlong forms, surrogates or values past
// U+10FFFF.
[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

// Decodes the scalar at `i` (which must be inside the text) and moves `i` past it; a malformed
// sequence gives U+FFFD and moves past its longest valid prefix, so a loop always ends.
[[nodiscard]] char32_t decode_utf8_at(std::string_view text, size_t& i);

// Every scalar of a text, malformed sequences as U+FFFD.
[[nodiscard]] std::vector<char32_t> decode_utf8_text(std::string_view text);

// Appends the UTF-8 form of a scalar; surrogates and values past U+10FFFF are written as U+FFFD.
void append_utf8(std::string& out, char32_t c);

// The longest part of an outside text that goes into a log line, in bytes of the text.
inline constexpr size_t LOG_TEXT_BYTES = 200;
// An outside text (a server's, a file's, a switch's) fit for one log line: control characters
// (C0, DEL, C1), the line and paragraph separators, the bidirectional overrides, backslashes
// and bytes that are not UTF-8 written as \xNN for each byte, so that no text can start a line,
// move the terminal or pass for another; cut after `cap` bytes with the length it had.
[[nodiscard]] std::string log_text(std::string_view text, size_t cap = LOG_TEXT_BYTES);

// The Unicode White_Space property.
[[nodiscard]] bool is_unicode_space(char32_t c);

// The text without Unicode white space at either end.
[[nodiscard]] std::string_view trim_unicode_space(std::string_view text);

// The number of scalars decode_utf8_at reads in the text.
[[nodiscard]] size_t utf8_scalar_count(std::string_view text);

// The text's scalars, each as the bytes decode_utf8_at passes over (a malformed sequence as its
// longest valid prefix), in order; together they are the whole text.
[[nodiscard]] std::vector<std::string_view> utf8_pieces(std::string_view text);

// The byte length of the text's first `count` scalars, the whole text when it has fewer.
[[nodiscard]] size_t utf8_prefix_bytes(std::string_view text, size_t count);

// The bytes as UTF-8 text, each malformed sequence replaced by one U+FFFD.
[[nodiscard]] std::string lossy_utf8(std::string_view bytes);

// A character between single quotes as messages show it: quotes, backslashes and the usual
// escapes escaped, characters that would not print as \u{hex}.
[[nodiscard]] std::string char_literal(char32_t c);

}  // namespace dunavrel_core
