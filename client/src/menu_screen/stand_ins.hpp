// Records of the modules the menu screens read that are not built yet: the shop's layout. Each is
// the plain, empty answer until its module lands and replaces it. Included through
// menu_screen.hpp.
#pragma once

#include <cstdint>

namespace dunavrel_client::menu_screen {

// Stands in for the shop's layout record: the fields the scroll rule reads.
struct ShopGeometry {
    uint32_t columns = 1;
    float card_height = 0.0f;
    float row_gap = 0.0f;
    float grid_top = 0.0f;
    float usable_height = 0.0f;
    bool touch = false;
    bool narrow = false;
    friend bool operator==(const ShopGeometry&, const ShopGeometry&) = default;
};

}  // namespace dunavrel_client::menu_screen
