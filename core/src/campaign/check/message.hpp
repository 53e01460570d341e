// Building the one-line messages of the checkers from their pieces.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dunavrel_core {

// The pieces joined in order.
[[nodiscard]] inline std::string join_text(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (const std::string_view p : parts) size += p.size();
    std::string out;
    out.reserve(size);
    for (const std::string_view p : parts) out.append(p);
    return out;
}

// A number in decimal.
[[nodiscard]] inline std::string decimal(int64_t v) {
    return std::to_string(v);
}

}  // namespace dunavrel_core
