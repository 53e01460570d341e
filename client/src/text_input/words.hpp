// The text fields' own words in Portuguese, English and Spanish. Data only.
#pragma once

#include <array>
#include <string_view>

namespace dunavrel_client::text_input {

// Shown while an e-mailed sign-in code is being checked.
inline constexpr std::array<std::string_view, 3> CHECKING = {"Conferindo…", "Checking…",
                                                             "Comprobando…"};

}  // namespace dunavrel_client::text_input
