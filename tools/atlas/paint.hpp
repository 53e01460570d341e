// The painters of the atlas pictures, one family per file.
#pragma once

#include "tools/atlas/canvas.hpp"
#include "tools/atlas/catalogue.hpp"

namespace dunavrel_tools::atlas {

// Draws the picture of sprite index `index` (of kind `pic`) filling the canvas.
void paint_picture(Canvas& c, Picture pic, uint32_t index);

// Families.
bool paint_world(Canvas& c, Picture pic, uint32_t index);
bool paint_people(Canvas& c, Picture pic, uint32_t index);
bool paint_creatures(Canvas& c, Picture pic, uint32_t index);
bool paint_ui(Canvas& c, Picture pic, uint32_t index);

// Shared pieces.
void draw_flame_blob(Canvas& c, int cx, int cy, int rx, int ry, uint32_t seed, int stage);
void draw_dynamite(Canvas& c, int cx, int base_y, int scale, uint32_t frame);
void draw_item_symbol(Canvas& c, uint32_t item, int cx, int cy, int s);
void draw_crystal(Canvas& c, int cx, int base_y, int h, Rgba col);
// An opaque mine gallery with a miner in front: story pictures and the lobby backgrounds.
void paint_scene(Canvas& c, uint32_t seed);

struct MinerLook {
    uint32_t race = 0;  // 0 human, 1 dwarf, 2 elf, 3 goblin
    Rgba outfit{0xd8, 0xd8, 0xd8, 255};
    Rgba hat{0xe8, 0xb8, 0x3a, 255};
    uint32_t hat_style = 0;  // 0 helmet with lamp, 1 cap, 2 wide hat, 3 bandana
    uint32_t mood = 0;
};
enum MinerLayer : uint32_t {
    LAYER_BACK = 1,
    LAYER_BODY = 2,
    LAYER_OUTFIT = 4,
    LAYER_FACE = 8,
    LAYER_HAT = 16,
    LAYER_ALL = 31,
};
// One frame (0..67) of a miner in a canvas of about 64 x 96, feet at the bottom.
void draw_miner(Canvas& c, const MinerLook& look, uint32_t frame, uint32_t layers, int scale = 1);

}  // namespace dunavrel_tools::atlas
