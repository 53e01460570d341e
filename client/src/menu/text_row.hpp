// One text of the menu's tables in Portuguese, English and Spanish, and the pick by language.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_client::menu {

// Slot 0 Portuguese, 1 English, 2 Spanish.
using TextRow = std::array<std::string_view, 3>;

// Language 0 reads Portuguese, 1 English, any other Spanish.
template <class Language>
[[nodiscard]] constexpr std::string_view pick(const TextRow& row, Language lang) {
    const auto slot = static_cast<uint8_t>(lang);
    return row[slot < 2 ? slot : 2];
}

}  // namespace dunavrel_client::menu
