// Building the one-line messages of the checkers from their pieces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/src/state/text_join.hpp"

namespace dunavrel_core {

// A number in decimal.
[[nodiscard]] inline std::string decimal(int64_t v) {
    return std::to_string(v);
}

}  // namespace dunavrel_core
