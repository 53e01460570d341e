// The shop's layout record, which the screen inputs carry to the shop's builder. The shop computes
// it (`shop::shop_panel_geometry`) and hands the computation over through `ShopGeometryOf`.
// Included through menu_screen.hpp.
#pragma once

#include <cstdint>

namespace dunavrel_client::menu_screen {

// The layout numbers of the shop screen, in logical pixels.
struct ShopGeometry {
    float width = 0.0f;    // the window width given
    float height = 0.0f;   // the window height given
    uint64_t columns = 0;  // card columns of the offer grid
    float card_width = 0.0f;
    float card_height = 0.0f;
    float left = 0.0f;           // left edge of the tab bar and the content
    float content_width = 0.0f;  // C
    float tab_top = 0.0f;
    float tab_height = 0.0f;
    float content_top = 0.0f;
    float content_bottom = 0.0f;
    float side_width = 0.0f;  // the detail column
    float grid_width = 0.0f;
    float gap = 0.0f;           // between cards
    float detail_scale = 0.0f;  // of the card in the offer detail panel
    bool touch = false;
    bool narrow = false;
    friend bool operator==(const ShopGeometry&, const ShopGeometry&) = default;
};

// A seam: the shop's layout computation (touch layout, width, height); none until the shop
// installs it, and the record stays empty.
struct ShopGeometryOf {
    ShopGeometry (*compute)(bool touch, float width, float height) = nullptr;
};

}  // namespace dunavrel_client::menu_screen
