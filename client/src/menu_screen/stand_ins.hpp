// Records of the modules the menu screens read that are not built yet: the map thumbnails, the
// arena pictures and the shop's layout. Each is the plain, empty answer until its module lands
// and replaces it. Included through menu_screen.hpp.
#pragma once

#include <cstdint>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::menu_screen {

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
