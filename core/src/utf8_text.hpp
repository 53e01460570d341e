// UTF-8 decoding and encoding of layout and map texts, and characters as messages show them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_core {

// Decodes one code point at i and advances past it; a malformed sequence gives U+FFFD for its
// longest valid prefix (at least one byte).
[[nodiscard]] char32_t decode_utf8_at(std::string_view s, size_t& i);
// Every code point of a text, malformed sequences as U+FFFD.
[[nodiscard]] std::vector<char32_t> decode_utf8_text(std::string_view text);
// Appends a code point; surrogates and values past U+10FFFF are written as U+FFFD.
void append_utf8_char(std::string& out, char32_t c);
// The Unicode white-space set.
[[nodiscard]] bool is_unicode_space(char32_t c);
// A character between single quotes as messages show it: quotes, backslashes and the usual
// escapes escaped, characters that would not print as \u{hex}.
[[nodiscard]] std::string char_literal(char32_t c);

}  // namespace dunavrel_core
