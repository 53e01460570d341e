// One row of a text table: its text in Portuguese, English and Spanish, in that order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace dunavrel_client::texts {

inline constexpr std::size_t LANGUAGE_COUNT = 3;

// Indexed by language slot: 0 Portuguese, 1 English, 2 Spanish.
using TextRow = std::array<std::string_view, LANGUAGE_COUNT>;

}  // namespace dunavrel_client::texts
