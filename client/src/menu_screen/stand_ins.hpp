// Records of the modules the menu screens read that are not built yet: the touch module's drag
// scroll, the map thumbnails, the arena pictures and the shop's layout. Each is the plain, empty
// answer until its module lands and replaces it. Included through menu_screen.hpp.
#pragma once

#include <cstdint>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::menu_screen {

// Stands in for `touch::ScrollDrag`: the menu's scroll offset and the drag that moves it.
struct ScrollDrag {
    float offset = 0.0f;  // pixels, never below 0
    uint8_t gesture = 0;  // 0 none, 1 pressed, 2 dragging
    bool request = false;  // asks the next rebuild to bring the focused item into view
    float fling = 0.0f;    // pixels per second left of a released drag
    friend bool operator==(const ScrollDrag&, const ScrollDrag&) = default;
};

// Stands in for `map_thumb::MapThumbs`: every map shows the same blank picture.
struct MapThumbs {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> blank;
};

// Stands in for `arena_picture::ArenaPictures`: every arena shows the same blank picture.
struct ArenaPictures {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> blank;
};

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
