// Small UTF-8 helpers: validation, decoding, Unicode white space and trimming.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dunavrel_client::common::unicode {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

// Decodes the scalar value starting at `pos` and moves `pos` past it. A malformed sequence
// yields U+FFFD and moves past one byte, so callers never loop forever on bad input.
[[nodiscard]] char32_t next_scalar(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a scalar value.
void append_utf8(std::string& out, char32_t c);

// The Unicode White_Space property.
[[nodiscard]] bool is_whitespace(char32_t c);

// The text without Unicode white space at either end.
[[nodiscard]] std::string_view trim(std::string_view text);

// Number of scalar values in the text.
[[nodiscard]] std::size_t scalar_count(std::string_view text);

}  // namespace dunavrel_client::common::unicode
