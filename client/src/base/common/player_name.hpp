// Cleaning of a typed or stored player name into the form the game server accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunavrel_client::common {

// Keeps ASCII letters and digits, Latin-1 letters and the marks " !'-.?_", collapses white
// space into single spaces, trims, and keeps at most 16 characters; none when nothing is left.
[[nodiscard]] std::optional<std::string> sanitize_player_name(std::string_view text);

}  // namespace dunavrel_client::common
