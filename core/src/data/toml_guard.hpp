// The check a text passes before toml++ parses it: input that would take the library's
// unchecked branches is refused with a read error instead.
#pragma once

#include <string_view>

#include "core/src/data/read_error.hpp"

namespace dunavrel_core::data {

// Refuses, placed where it stands: a non-ASCII byte outside strings and comments (toml++ 3.3
// tests such characters for white space through an unreachable branch), a table header with
// no key after its brackets, a `}` where an array expects a value, and a non-ASCII character
// right after a backslash of a multi-line basic string or after its line-ending backslash.
// Once the text stops being a TOML prefix this reader follows (a quote where no string can
// start), every later non-ASCII byte is refused. Every valid TOML 1.0 text passes.
[[nodiscard]] ReadStatus check_toml_text(std::string_view text);

}  // namespace dunavrel_core::data
