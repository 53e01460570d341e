// Joining the parts of a message in one go: chained operator+ on std::string trips false
// -Wrestrict and -Wstringop-overflow warnings in GCC 12.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dunavrel_core {

[[nodiscard]] inline std::string join_text(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts) out += p;
    return out;
}

}  // namespace dunavrel_core
