// The screen system's own state between frames and the panels' slide-in.
#pragma once

#include <optional>

#include "client/src/shell/menu_screen/menu_screen.hpp"

namespace dunavrel_client::menu_screen {

// The system-local state of the screen system, kept as a resource.
struct ScreenSystemState {
    std::optional<menu::MenuScreen> transition;  // the screen whose slide-in runs
    float transition_start = 0.0f;
    std::optional<ShopGeometry> shop_geometry;
    std::optional<ShopMemory> shop_memory;
};

// The slide-in of the menu panels at `t` seconds after it started: the translation down and
// the scale.
struct SlideIn {
    float offset_y = 0.0f;
    float scale = 1.0f;
    friend bool operator==(const SlideIn&, const SlideIn&) = default;
};

[[nodiscard]] SlideIn slide_in_at(float seconds);

}  // namespace dunavrel_client::menu_screen
