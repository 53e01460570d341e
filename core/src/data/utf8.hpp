// UTF-8 checks for text read from outside: data files and the names of their paths.
#pragma once

#include <string>
#include <string_view>

namespace dunavrel_core::data {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

// `bytes` as UTF-8 text, each maximal ill-formed sequence replaced by one U+FFFD.
[[nodiscard]] std::string lossy_utf8(std::string_view bytes);

// The number of code points in well-formed UTF-8 text.
[[nodiscard]] size_t utf8_length(std::string_view text);

}  // namespace dunavrel_core::data
