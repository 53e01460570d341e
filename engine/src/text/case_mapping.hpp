// Unicode case mapping and scalar counting of UTF-8 texts, through ICU.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dunavrel_engine::text {

// Full upper case, language-neutral ("ß" becomes "SS").
std::string to_upper(std::string_view utf8);
// Full lower case, language-neutral.
std::string to_lower(std::string_view utf8);
// The number of Unicode scalar values; each malformed byte counts as one.
size_t scalar_count(std::string_view utf8);

}  // namespace dunavrel_engine::text
