// The list panel's own parts: the window of rows it shows and its markers, the players strip's
// chips and the start buttons' gate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::menu {

// The rows the panel shows: the first index and the end, and the markers of rows hidden above
// and below.
struct ListWindow {
    std::size_t first = 0;
    std::size_t end = 0;
    bool more_above = false;
    bool more_below = false;
    friend bool operator==(const ListWindow&, const ListWindow&) = default;
};

[[nodiscard]] ListWindow menu_list_window(std::size_t count, uint64_t focus, uint64_t screen_kind,
                                          bool touch_layout);

// Whether the start buttons of a room can be pressed (outside a room, always).
[[nodiscard]] bool room_search_enabled(const Net& net);

// What chip `slot` of the players strip shows: "1"-"4" for a human, "CPU" for a bot, "-" free.
[[nodiscard]] std::string_view player_chip_text(const session::MatchSetup& setup, uint8_t slot);

// Markers of the panel's widgets that only the panel's own checks look at.
struct PlayerChip {
    uint8_t slot = 0;
};
struct ScrollMarker {};
struct HelpLine {};
struct TextBox {};

}  // namespace dunavrel_client::menu
